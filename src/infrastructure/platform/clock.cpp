/*
 * Converts between UTC and local time by way of one offset, found by asking the C library for both
 * readings of the same instant.
 */
#include "infrastructure/platform/clock.h"

#include <ctime>

namespace quorvel {

Clock systemClock() {
    return [] { return std::chrono::system_clock::now(); };
}

CivilTime toLocalCivil(Instant instant) {
    const std::int64_t micros = instant.time_since_epoch().count();
    // Rounds down, so one microsecond before 1970 belongs to second -1, not 0.
    const std::int64_t offset = localUtcOffsetSeconds(floorDiv(micros, 1'000'000));
    return toUtcCivil(instant + std::chrono::seconds(offset));
}

std::int64_t localUtcOffsetSeconds(std::int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    std::tm utc{};
#ifdef _WIN32
    if (localtime_s(&local, &t) != 0 || gmtime_s(&utc, &t) != 0) {
        return 0;
    }
#else
    if (localtime_r(&t, &local) == nullptr || gmtime_r(&t, &utc) == nullptr) {
        return 0;
    }
#endif
    const auto secondsOf = [](const std::tm& tm) {
        return daysFromCivil(tm.tm_year + 1900LL, tm.tm_mon + 1LL, tm.tm_mday) * 86400 +
               tm.tm_hour * 3600LL + tm.tm_min * 60LL + tm.tm_sec;
    };
    // Counting days keeps this right across midnight: 23:00 UTC and 01:00 the next day differ by
    // 7200.
    return secondsOf(local) - secondsOf(utc);
}

std::int64_t localWallToUtcSeconds(std::int64_t wallSeconds) {
    // Two rounds settle on the right offset except inside a daylight-saving gap, where any
    // nearby instant is as good as another.
    const std::int64_t first = wallSeconds - localUtcOffsetSeconds(wallSeconds);
    // Where -5 h becomes -4 h at 07:00 UTC, wall time 03:30 first gives 08:30, whose offset then
    // yields the correct 07:30.
    return wallSeconds - localUtcOffsetSeconds(first);
}

}  // namespace quorvel
