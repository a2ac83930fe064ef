#include "infrastructure/platform/clock.h"

#include <ctime>

namespace quorvel {

namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

CivilTime civilFromMicros(std::int64_t micros) {
    const std::int64_t perDay = 86'400'000'000LL;
    std::int64_t days = floorDiv(micros, perDay);
    std::int64_t rest = micros - days * perDay;

    // Civil-from-days, after H. Hinnant's public-domain date algorithms.
    days += 719468;
    const std::int64_t era = floorDiv(days, 146097);
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);

    CivilTime civil;
    civil.year = y;
    civil.month = static_cast<int>(m);
    civil.day = static_cast<int>(d);
    civil.hour = static_cast<int>(rest / 3'600'000'000LL);
    rest %= 3'600'000'000LL;
    civil.minute = static_cast<int>(rest / 60'000'000LL);
    rest %= 60'000'000LL;
    civil.second = static_cast<int>(rest / 1'000'000LL);
    civil.microsecond = static_cast<int>(rest % 1'000'000LL);
    return civil;
}

}  // namespace

Clock systemClock() {
    return [] { return std::chrono::system_clock::now(); };
}

std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // Fold the month into 1..12 first, carrying whole years.
    const std::int64_t monthIndex = month - 1;
    year += floorDiv(monthIndex, 12);
    const std::int64_t m = monthIndex - floorDiv(monthIndex, 12) * 12 + 1;

    const std::int64_t y = m <= 2 ? year - 1 : year;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + (day - 1);
}

CivilTime toUtcCivil(Instant instant) {
    return civilFromMicros(instant.time_since_epoch().count());
}

CivilTime toLocalCivil(Instant instant) {
    const std::int64_t micros = instant.time_since_epoch().count();
    const std::int64_t offset = localUtcOffsetSeconds(floorDiv(micros, 1'000'000));
    return civilFromMicros(micros + offset * 1'000'000);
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
    return secondsOf(local) - secondsOf(utc);
}

std::int64_t localWallToUtcSeconds(std::int64_t wallSeconds) {
    // Two rounds settle on the right offset except inside a daylight-saving gap, where any
    // nearby instant is as good as another.
    const std::int64_t first = wallSeconds - localUtcOffsetSeconds(wallSeconds);
    return wallSeconds - localUtcOffsetSeconds(first);
}

}  // namespace quorvel
