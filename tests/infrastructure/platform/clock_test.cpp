/*
 * Checks the calendar arithmetic in both directions, from a civil date to days since 1970 and from
 * an instant to civil fields in UTC or local time. Expected day counts come from the chrono
 * calendar, so the conversion is not tested against itself. The local-time test depends on a fixed
 * zone and is skipped where none can be set.
 */
#include "infrastructure/platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "support/time_zone.h"

namespace quorvel {
namespace {

using namespace std::chrono;

// Takes real dates only; the rolled-over inputs below are paired with the valid date they should
// equal.
std::int64_t days(int y, unsigned m, unsigned d) {
    return sys_days{year{y} / month{m} / day{d}}.time_since_epoch().count();
}

// Signed fields let a case hold a zero or negative month, which the unsigned parameters of `days`
// could not.
struct DaysCase {
    std::int64_t year, month, day;
    std::int64_t expected;
};

TEST(Clock, DaysFromCivilRollsOverMonthsAndDays) {
    // Month 0 is December of the year before, so month -11 of 2024 is January 2023. Day 366
    // counted from 1 December 2024 lies 365 days on, at 1 December 2025.
    const std::vector<DaysCase> cases{
        {1970, 1, 1, 0},
        {2000, 3, 1, days(2000, 3, 1)},
        {2024, 2, 29, days(2024, 2, 29)},
        {1900, 3, 1, days(1900, 3, 1)},
        {-44, 3, 15, days(-44, 3, 15)},
        {2024, 13, 1, days(2025, 1, 1)},
        {2024, 25, 1, days(2026, 1, 1)},
        {2024, 0, 10, days(2023, 12, 10)},
        {2024, -11, 1, days(2023, 1, 1)},
        {2024, 3, 0, days(2024, 2, 29)},
        {2023, 3, 0, days(2023, 2, 28)},
        {2024, 1, 32, days(2024, 2, 1)},
        {2024, 12, 366, days(2025, 12, 1)},
    };
    for (const DaysCase& c : cases) {
        EXPECT_EQ(daysFromCivil(c.year, c.month, c.day), c.expected)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(Clock, UtcCivilTimeOfInstants) {
    // Instants before 1970 must round down: cutting towards zero would give second 0 of 1970 with
    // a negative microsecond.
    const CivilTime before = toUtcCivil(Instant(microseconds(-1)));
    EXPECT_EQ(before.year, 1969);
    EXPECT_EQ(before.month, 12);
    EXPECT_EQ(before.day, 31);
    EXPECT_EQ(before.hour, 23);
    EXPECT_EQ(before.minute, 59);
    EXPECT_EQ(before.second, 59);
    EXPECT_EQ(before.microsecond, 999999);

    const CivilTime leap =
        toUtcCivil(Instant(sys_days{2024y / February / 29} + 13h + 14min + 15s + 16us));
    EXPECT_EQ(leap.year, 2024);
    EXPECT_EQ(leap.month, 2);
    EXPECT_EQ(leap.day, 29);
    EXPECT_EQ(leap.hour, 13);
    EXPECT_EQ(leap.minute, 14);
    EXPECT_EQ(leap.second, 15);
    EXPECT_EQ(leap.microsecond, 16);
}

TEST(Clock, LocalTimeFollowsTheZoneAndItsDaylightSaving) {
    if (!test::ScopedTimeZone::supported()) {
        GTEST_SKIP() << "The local time zone cannot be fixed on this platform";
    }
    const test::ScopedTimeZone berlin(test::kBerlinTimeZone);
    const auto secondsAt = [](sys_seconds t) { return t.time_since_epoch().count(); };
    EXPECT_EQ(localUtcOffsetSeconds(secondsAt(sys_days{2024y / January / 15})), 3600);
    EXPECT_EQ(localUtcOffsetSeconds(secondsAt(sys_days{2024y / July / 15})), 7200);
    // The change happens at 01:00 UTC on the last Sunday of March.
    EXPECT_EQ(localUtcOffsetSeconds(secondsAt(sys_days{2024y / March / 31} + 59min + 59s)), 3600);
    EXPECT_EQ(localUtcOffsetSeconds(secondsAt(sys_days{2024y / March / 31} + 1h)), 7200);

    // One hour ahead of UTC, 23:30 becomes 00:30, which carries into the day, the month and the
    // year.
    const CivilTime local = toLocalCivil(Instant(sys_days{2024y / December / 31} + 23h + 30min));
    EXPECT_EQ(local.year, 2025);
    EXPECT_EQ(local.month, 1);
    EXPECT_EQ(local.day, 1);
    EXPECT_EQ(local.hour, 0);
    EXPECT_EQ(local.minute, 30);
}

}  // namespace
}  // namespace quorvel
