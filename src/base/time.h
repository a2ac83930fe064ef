#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace quorvel {

// An instant in UTC at microsecond precision.
using Instant = std::chrono::sys_time<std::chrono::microseconds>;

inline Instant toInstant(std::chrono::system_clock::time_point time) {
    return std::chrono::time_point_cast<std::chrono::microseconds>(time);
}

// The source of "now"; tests replace it to fix the time.
using Clock = std::function<std::chrono::system_clock::time_point()>;

// A calendar date and time of day, without zone.
struct CivilTime {
    std::int64_t year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;
};

// Days since 1970-01-01 of a proleptic Gregorian date; month and day may lie outside their
// usual ranges and roll over (month 13 is January of the next year, day 0 the last of the
// previous month).
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day);

// The calendar date and time of an instant in UTC.
CivilTime toUtcCivil(Instant instant);

// Integer division rounding towards negative infinity.
std::int64_t floorDiv(std::int64_t a, std::int64_t b);

}  // namespace quorvel
