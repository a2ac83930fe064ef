/*
 * Converts UTC instants to calendar fields and dates to day numbers by integer arithmetic. Both
 * directions start the year on 1 March, so a leap day falls last, and split days into 400-year
 * eras of 146097 days. Rounding down through floorDiv keeps dates before 1970 and before year 0
 * correct.
 */
#include "base/time.h"

namespace quorvel {

namespace {

CivilTime civilFromMicros(std::int64_t micros) {
    const std::int64_t perDay = 86'400'000'000LL;
    // Rounding down keeps rest within 0..perDay-1: micros -1 gives day -1 and 23:59:59.999999,
    // where truncation would give a negative time.
    std::int64_t days = floorDiv(micros, perDay);
    std::int64_t rest = micros - days * perDay;

    // Civil-from-days, after H. Hinnant's public-domain date algorithms.
    days += 719468;
    const std::int64_t era = floorDiv(days, 146097);
    const std::int64_t doe = days - era * 146097;
    // The corrections take out leap days, keeping yoe in 0..399 even on an era's last day.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0; day 0 has doy 306, so mp is 10, m is 1 and the year goes up by
    // one.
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

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // Division truncates towards zero, so an inexact negative quotient is one too high: -7 / 2
    // gives -3, corrected to -4. b must not be 0.
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // Fold the month into 1..12 first, carrying whole years.
    const std::int64_t monthIndex = month - 1;
    // Month 0 has index -1, giving month 12 of the year before.
    year += floorDiv(monthIndex, 12);
    const std::int64_t m = monthIndex - floorDiv(monthIndex, 12) * 12 + 1;

    const std::int64_t y = m <= 2 ? year - 1 : year;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The day is added linearly at the end, so any out-of-range day rolls over.
    return era * 146097 + doe - 719468 + (day - 1);
}

CivilTime toUtcCivil(Instant instant) {
    return civilFromMicros(instant.time_since_epoch().count());
}

}  // namespace quorvel
