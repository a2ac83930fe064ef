// parseTimestamp against the form its header describes, written independently as one regular
// expression, and the formatters on every instant it gives: what is written in UTC reads back
// as the same instant.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "base/time.h"
#include "domain/merge/timestamps.h"
#include "fuzz_check.h"

namespace {

using namespace std::chrono;
using quorvel::Instant;
using quorvel::fuzz::fail;
using quorvel::fuzz::require;

constexpr std::int64_t kLimitSeconds = 8'640'000'000'000;  // 8.64e15 ms either side of 1970
// Texts without a zone are local time; the zone fixed below is one or two hours ahead of UTC.
constexpr std::int64_t kMaxLocalOffset = 7200;
// Longer texts are still parsed, but the regular expression is only asked about short ones.
constexpr std::size_t kReferenceLength = 96;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Days since 1970-01-01, month and day out of range rolling over, from the standard library's
// calendar (shifted by whole 400-year cycles for years it cannot hold).
std::int64_t referenceDays(std::int64_t y, std::int64_t m, std::int64_t d) {
    const std::int64_t cycles = floorDiv(y - 2000, 400);
    const year_month firstOfYear{year{static_cast<int>(y - cycles * 400)}, January};
    const year_month ym = firstOfYear + months{m - 1};
    return sys_days{ym / 1}.time_since_epoch().count() + cycles * 146097 + (d - 1);
}

struct Reading {
    bool zoned = false;
    std::int64_t seconds = 0;  // as UTC when there is no zone
    std::int64_t micros = 0;   // the fraction
};

// The accepted form; greedy quantifiers with backtracking give the year the most digits that
// still let the whole text match.
std::optional<Reading> byRule(const std::string& text) {
    static const std::regex rule(R"(([+-]?)(\d{4,6})-?(\d{2})-?(\d{2}))"
                                 R"((?:[T ](\d{2})(?::?(\d{2})(?::?(\d{2})(?:[.,](\d+))?)?)?)"
                                 R"((?: ?(?:([Zz])|([+-])(\d{2})(?::?(\d{2}))?))?)?)");
    std::smatch m;
    if (!std::regex_match(text, m, rule)) {
        return std::nullopt;
    }
    const auto number = [&m](int group) {
        return m[group].matched ? std::stoll(m[group].str()) : 0LL;
    };
    Reading r;
    const std::int64_t y = (m[1].str() == "-" ? -1 : 1) * number(2);
    r.seconds = referenceDays(y, number(3), number(4)) * 86400 + number(5) * 3600 +
                number(6) * 60 + number(7);
    r.zoned = m[9].matched || m[10].matched;
    if (m[10].matched) {
        r.seconds -= (m[10].str() == "-" ? -1 : 1) * (number(11) * 3600 + number(12) * 60);
    }
    std::string fraction = m[8].str().substr(0, 6);
    fraction.resize(6, '0');
    r.micros = std::stoll(fraction);
    return r;
}

std::optional<Instant> inRange(std::int64_t seconds, std::int64_t micros) {
    if (seconds > kLimitSeconds || seconds < -kLimitSeconds) {
        return std::nullopt;
    }
    const std::int64_t total = seconds * 1'000'000 + micros;
    if (total > kLimitSeconds * 1'000'000 || total < -kLimitSeconds * 1'000'000) {
        return std::nullopt;
    }
    return Instant(microseconds(total));
}

std::string show(const std::optional<Instant>& instant) {
    return instant ? std::to_string(instant->time_since_epoch().count()) + " us" : "none";
}

void compareWithRule(const std::string& text, const std::optional<Instant>& parsed) {
    const std::optional<Reading> reading = byRule(text);
    if (!reading) {
        if (parsed) {
            fail("\"" + text + "\" does not have the form but gave " + show(parsed));
        }
        return;
    }
    if (reading->zoned) {
        const std::optional<Instant> expected = inRange(reading->seconds, reading->micros);
        if (parsed != expected) {
            fail("\"" + text + "\" gave " + show(parsed) + ", the rule says " + show(expected));
        }
        return;
    }
    // Local time: the instant lies the zone's offset before the same wall time read as UTC.
    // Within that offset of the limits either answer is right.
    const std::int64_t s = reading->seconds;
    if (!parsed) {
        if (s <= kLimitSeconds - kMaxLocalOffset && s >= -kLimitSeconds + kMaxLocalOffset) {
            fail("\"" + text + "\" has the form and lies within the limits but gave none");
        }
        return;
    }
    const std::int64_t asUtc = s * 1'000'000 + reading->micros;
    const std::int64_t offset = asUtc - parsed->time_since_epoch().count();
    if (offset != 0 && offset != 3'600'000'000 && offset != 7'200'000'000) {
        fail("\"" + text + "\" read as local time is " + std::to_string(offset) +
             " us before UTC, not a whole offset of the zone");
    }
}

void checkRoundTrips(const std::string& text, Instant instant) {
    const std::int64_t us = instant.time_since_epoch().count();
    require(us <= kLimitSeconds * 1'000'000 && us >= -kLimitSeconds * 1'000'000,
            "an accepted instant lies within the limits");

    // Years of fewer than four digits are written in plain decimal ("999-01-02..."), which is
    // no timestamp the parser takes; every other year is read back.
    const std::int64_t year = quorvel::toUtcCivil(instant).year;
    const std::string micros = quorvel::formatUtcMicros(instant);
    if (year >= 1000 || year <= -1000) {
        const auto again = quorvel::parseTimestamp(micros);
        if (again != instant) {
            fail("\"" + text + "\" is " + show(instant) + ", written as \"" + micros +
                 "\", read back as " + show(again));
        }
    }

    // The system clock's time points hold about 292 years either side of 1970.
    constexpr std::int64_t kClockRange = 9'000'000'000'000'000;  // microseconds, ~285 years
    if (us > kClockRange || us < -kClockRange) {
        return;
    }
    const auto time = time_point_cast<system_clock::duration>(instant);
    const std::string seconds = quorvel::formatUtcSeconds(time);
    const auto wholeSeconds = quorvel::parseTimestamp(seconds);
    if (wholeSeconds != Instant(floor<std::chrono::seconds>(instant))) {
        fail("\"" + text + "\" written to the second as \"" + seconds + "\" reads back as " +
             show(wholeSeconds));
    }
    const std::string date = quorvel::formatUtcDate(time);
    const auto midnight = quorvel::parseTimestamp(date + "T00:00:00Z");
    if (midnight != Instant(floor<days>(instant))) {
        fail("\"" + text + "\" has the UTC date \"" + date + "\", whose midnight reads as " +
             show(midnight));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A zone with daylight-saving time, spelled out so that no time-zone database is needed,
    // makes texts without a zone go through the local-time conversion with both offsets.
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<Instant> parsed = quorvel::parseTimestamp(text);
    if (size <= kReferenceLength) {
        compareWithRule(text, parsed);
    }
    if (parsed) {
        checkRoundTrips(text, *parsed);
    }
    return 0;
}
