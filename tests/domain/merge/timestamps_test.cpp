#include "domain/merge/timestamps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/time_zone.h"

namespace quorvel {
namespace {

using namespace std::chrono;
using test::ScopedTimeZone;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Days since 1970-01-01 of a date whose month and day may lie outside their ranges, computed with
// the standard library's calendar (shifted by whole 400-year cycles for years it cannot hold).
std::int64_t referenceDays(std::int64_t y, std::int64_t m, std::int64_t d) {
    const std::int64_t cycles = floorDiv(y - 2000, 400);
    const year_month firstOfYear{year{static_cast<int>(y - cycles * 400)}, January};
    const year_month ym = firstOfYear + months{m - 1};
    return (sys_days{ym / 1}.time_since_epoch().count()) + cycles * 146097 + (d - 1);
}

Instant utc(std::int64_t y, std::int64_t m, std::int64_t d, std::int64_t h = 0, std::int64_t mi = 0,
            std::int64_t s = 0, std::int64_t us = 0) {
    const std::int64_t secondsSinceEpoch = referenceDays(y, m, d) * 86400 + h * 3600 + mi * 60 + s;
    return Instant(microseconds(secondsSinceEpoch * 1'000'000 + us));
}

std::string show(const std::optional<Instant>& instant) {
    return instant ? formatUtcMicros(*instant) + " (" +
                         std::to_string(instant->time_since_epoch().count()) + " us)"
                   : "none";
}

// The accepted form, written as one regular expression. Quantifiers are greedy and the engine
// backtracks, so the year takes the most digits that still let the whole text match.
const std::regex& timestampRule() {
    static const std::regex rule(R"(([+-]?)(\d{4,6})-?(\d{2})-?(\d{2}))"
                                 R"((?:[T ](\d{2})(?::?(\d{2})(?::?(\d{2})(?:[.,](\d+))?)?)?)"
                                 R"((?: ?(?:([Zz])|([+-])(\d{2})(?::?(\d{2}))?))?)?)");
    return rule;
}

// What the rule says a text means, read from the regular expression's groups: the instant, or
// none when the text does not match. Texts without a zone are read as UTC (callers fix TZ).
std::optional<Instant> byRule(const std::string& text) {
    std::smatch m;
    if (!std::regex_match(text, m, timestampRule())) {
        return std::nullopt;
    }
    const auto number = [&m](int group) {
        return m[group].matched ? std::stoll(m[group].str()) : 0LL;
    };
    const std::int64_t y = (m[1].str() == "-" ? -1 : 1) * number(2);
    std::int64_t seconds = referenceDays(y, number(3), number(4)) * 86400 + number(5) * 3600 +
                           number(6) * 60 + number(7);
    if (m[10].matched) {
        seconds -= (m[10].str() == "-" ? -1 : 1) * (number(11) * 3600 + number(12) * 60);
    }
    std::string fraction = m[8].str().substr(0, 6);
    fraction.resize(6, '0');
    const std::int64_t micros = seconds * 1'000'000 + std::stoll(fraction);
    // Instants exist only within 8.64e15 ms of the epoch.
    if (seconds > 8'640'000'000'000 || seconds < -8'640'000'000'000 ||
        micros > 8'640'000'000'000'000'000 || micros < -8'640'000'000'000'000'000) {
        return std::nullopt;
    }
    return Instant(microseconds(micros));
}

struct AcceptedCase {
    const char* text;
    Instant expected;
};

// Texts without a zone are local time; these tables run with the local zone set to UTC.
const std::vector<AcceptedCase>& acceptedCases() {
    static const std::vector<AcceptedCase> cases{
        // Zones as real backups write them.
        {"2024-11-04T14:49:33Z", utc(2024, 11, 4, 14, 49, 33)},
        {"2024-11-04T14:49:33z", utc(2024, 11, 4, 14, 49, 33)},
        {"2024-05-29T16:20:13+0200", utc(2024, 5, 29, 14, 20, 13)},
        {"2023-04-28T23:18:00+02:00", utc(2023, 4, 28, 21, 18, 0)},
        {"2024-11-04T13:59:01-03:00", utc(2024, 11, 4, 16, 59, 1)},
        {"2024-11-04T13:59:01+02", utc(2024, 11, 4, 11, 59, 1)},
        {"2024-11-04T13:59:01+0230", utc(2024, 11, 4, 11, 29, 1)},
        {"2024-11-04T13:59:01+00:00", utc(2024, 11, 4, 13, 59, 1)},
        {"2024-11-04T13:59:01-0000", utc(2024, 11, 4, 13, 59, 1)},
        // A blank before the zone, a blank instead of "T".
        {"2024-11-04T13:59:01 +02:00", utc(2024, 11, 4, 11, 59, 1)},
        {"2024-11-04T13:59:01 Z", utc(2024, 11, 4, 13, 59, 1)},
        {"2024-11-04 13:59:01Z", utc(2024, 11, 4, 13, 59, 1)},
        {"2024-11-04 13:59:01 -03:00", utc(2024, 11, 4, 16, 59, 1)},
        // Optional separators and optional time parts.
        {"20241104T135901Z", utc(2024, 11, 4, 13, 59, 1)},
        {"2024-1104T13:5901Z", utc(2024, 11, 4, 13, 59, 1)},
        {"2024-11-04T13Z", utc(2024, 11, 4, 13)},
        {"2024-11-04T1359Z", utc(2024, 11, 4, 13, 59)},
        {"2024-11-04T13:59+01:00", utc(2024, 11, 4, 12, 59)},
        {"2024-11-04", utc(2024, 11, 4)},
        {"2024-11-04T13", utc(2024, 11, 4, 13)},
        // An hour followed by "-30" is an hour with the zone -30:00.
        {"2024-01-05T12-30", utc(2024, 1, 6, 18)},
        // Fractions: "." or ",", microseconds kept, digits past the sixth dropped.
        {"2024-11-04T13:59:01.5Z", utc(2024, 11, 4, 13, 59, 1, 500000)},
        {"2024-11-04T13:59:01,25Z", utc(2024, 11, 4, 13, 59, 1, 250000)},
        {"2024-11-04T13:59:01.000001Z", utc(2024, 11, 4, 13, 59, 1, 1)},
        {"2024-11-04T13:59:01.123456789Z", utc(2024, 11, 4, 13, 59, 1, 123456)},
        {"2023-06-14T16:56:06.1471719-03:00", utc(2023, 6, 14, 19, 56, 6, 147171)},
        {"2024-11-04T13:59:01.9999999", utc(2024, 11, 4, 13, 59, 1, 999999)},
        // Fields out of range roll over into the next unit.
        {"2024-13-01T00:00:00Z", utc(2025, 1, 1)},
        {"2024-00-10T00:00:00Z", utc(2023, 12, 10)},
        {"2024-02-30T00:00:00Z", utc(2024, 3, 1)},
        {"2024-01-32T00:00:00Z", utc(2024, 2, 1)},
        {"2024-03-00T00:00:00Z", utc(2024, 2, 29)},
        {"2024-01-15T24:00:00Z", utc(2024, 1, 16)},
        {"2024-01-15T23:60:00Z", utc(2024, 1, 16)},
        {"2024-01-15T23:59:60Z", utc(2024, 1, 16)},
        {"2024-12-31T99:99:99Z", utc(2024, 12, 31, 99, 99, 99)},
        {"2024-11-04T00:00:00+99:99", utc(2024, 11, 4, -99, -99)},
        {"2023-99-99", utc(2023, 99, 99)},
        // Years of five and six digits, with and without sign; the year takes as many digits as
        // still let the rest match.
        {"+2024-11-04T00:00:00Z", utc(2024, 11, 4)},
        {"-2024-11-04T00:00:00Z", utc(-2024, 11, 4)},
        {"12024-01-01T00:00:00Z", utc(12024, 1, 1)},
        {"+12024-01-01T00:00:00Z", utc(12024, 1, 1)},
        {"012024-01-01T00:00:00Z", utc(12024, 1, 1)},
        {"-002024-01-01T00:00:00Z", utc(-2024, 1, 1)},
        {"+202401-01-01T00:00:00Z", utc(202401, 1, 1)},
        {"2024011512", utc(202401, 15, 12)},
        {"2024011512T06Z", utc(202401, 15, 12, 6)},
        {"20240115T12Z", utc(2024, 1, 15, 12)},
        {"202401-15", utc(2024, 1, 15)},
        // The edges of the representable range, 8.64e15 ms either side of the epoch.
        {"+275760-09-13T00:00:00Z", utc(275760, 9, 13)},
        {"-271821-04-20T00:00:00Z", utc(-271821, 4, 20)},
    };
    return cases;
}

const std::vector<std::string>& refusedCases() {
    static const std::vector<std::string> cases{
        "",
        " ",
        "Z",
        "2024",
        "2024-11",
        "202411",
        "24-11-04",
        "2024-1-04",
        "2024-11-4",
        "2024/11/04",
        "2024--11-04",
        "2024-11--04",
        "++2024-11-04",
        "1234567-01-01",
        "２０２４-11-04",
        "2024-11-04T",
        "2024-11-04T1",
        "2024-11-04T13:5",
        "2024-11-04T13:59:0",
        "2024-11-04T13::59",
        "2024-11-04T13:59::01",
        "2024-11-04T13:59:01.",
        "2024-11-04T13:59:01.Z",
        "2024-11-04T13.5Z",
        "2024-11-04T13:59.5Z",
        "2024-11-04t13:59:01Z",
        "2024-11-04_13:59:01Z",
        "2024-11-04  13:59:01Z",
        "2024-11-04Z",
        "2024-11-04 Z",
        "2024-11-04+02:00",
        "2024-11-04T13:59:01  Z",
        "2024-11-04T13:59:01ZZ",
        "2024-11-04T13:59:01UTC",
        "2024-11-04T13:59:01+2",
        "2024-11-04T13:59:01+020",
        "2024-11-04T13:59:01+02:",
        "2024-11-04T13:59:01+02:0",
        "2024-11-04T13:59:01+02::00",
        "2024-11-04T13:59:01+02:00:00",
        " 2024-11-04",
        "2024-11-04 ",
        "2024-11-04T13:59:01Z ",
        "2024-11-04T13:59:01Z\n",
        std::string("2024-11-04\0", 11),
        "202401151Z",
        // Past the representable range.
        "+275760-09-13T00:00:00.001Z",
        "-271821-04-19T23:59:59Z",
        "+999999-12-31T23:59:59Z",
        "-999999-01-01T00:00:00Z",
        "999999-12-31",
    };
    return cases;
}

class TimestampsInUtc : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!ScopedTimeZone::supported()) {
            GTEST_SKIP() << "The local time zone cannot be fixed on this platform";
        }
        _zone.emplace("UTC0");
    }
    std::optional<ScopedTimeZone> _zone;
};

TEST_F(TimestampsInUtc, AcceptedTextsGiveTheirInstant) {
    for (const AcceptedCase& c : acceptedCases()) {
        EXPECT_EQ(show(parseTimestamp(c.text)), show(c.expected)) << "text: \"" << c.text << "\"";
    }
}

TEST_F(TimestampsInUtc, RefusedTextsGiveNoInstant) {
    for (const std::string& text : refusedCases()) {
        EXPECT_EQ(show(parseTimestamp(text)), "none") << "text: \"" << text << "\"";
    }
}

TEST_F(TimestampsInUtc, TablesAgreeWithTheRegularExpression) {
    for (const AcceptedCase& c : acceptedCases()) {
        EXPECT_EQ(show(byRule(c.text)), show(c.expected)) << "text: \"" << c.text << "\"";
    }
    for (const std::string& text : refusedCases()) {
        // The regular expression cannot see the range limit; everything else it must refuse.
        const bool outOfRange = text.find("27") == 1 || text.find("999999") != std::string::npos;
        if (!outOfRange) {
            EXPECT_FALSE(std::regex_match(text, timestampRule())) << "text: \"" << text << "\"";
        }
        EXPECT_EQ(show(byRule(text)), "none") << "text: \"" << text << "\"";
    }
}

// Every combination of a set of pieces, each valid or not, read by the parser and by the rule.
TEST_F(TimestampsInUtc, CombinationsOfPiecesAgreeWithTheRegularExpression) {
    const std::vector<std::string> years{"2024",   "+2024",   "-0044", "12024",
                                         "202401", "-202401", "999",   "1234567"};
    const std::vector<std::string> months{"-01", "12", "-13", "00", "-1"};
    const std::vector<std::string> days{"-15", "31", "-00", "5"};
    const std::vector<std::string> times{"",        "T12",        " 12",
                                         "T12:30",  "T1230",      "T12:30:45",
                                         "T123045", "T12:3045.5", "T12:30:45,123456789",
                                         "T24:00",  "T12:3",      "t12",
                                         "T12:30.5"};
    const std::vector<std::string> zones{"",       "Z",       "z",  " Z",  "+02",   "+0200",
                                         "-03:30", " +02:00", "+2", "  Z", "+02:0", "-1"};
    int accepted = 0;
    int total = 0;
    for (const auto& y : years) {
        for (const auto& mo : months) {
            for (const auto& d : days) {
                for (const auto& t : times) {
                    for (const auto& z : zones) {
                        const std::string text = y + mo + d + t + z;
                        const std::optional<Instant> expected = byRule(text);
                        ASSERT_EQ(show(parseTimestamp(text)), show(expected))
                            << "text: \"" << text << "\"";
                        accepted += expected ? 1 : 0;
                        ++total;
                    }
                }
            }
        }
    }
    // The pieces must give both outcomes in quantity, or the comparison proves little.
    EXPECT_GT(accepted, total / 10);
    EXPECT_LT(accepted, total - total / 10);
}

struct LocalCase {
    const char* text;
    Instant expected;
};

TEST(TimestampsLocalTime, TextsWithoutZoneAreReadInTheLocalZone) {
    if (!ScopedTimeZone::supported()) {
        GTEST_SKIP() << "The local time zone cannot be fixed on this platform";
    }
    const ScopedTimeZone berlin(test::kBerlinTimeZone);
    const std::vector<LocalCase> cases{
        {"2024-01-15T12:00:00", utc(2024, 1, 15, 11)},
        {"2024-07-15T12:00:00", utc(2024, 7, 15, 10)},
        {"2024-07-15 12:00", utc(2024, 7, 15, 10)},
        {"2024-07-15T12:00:00.25", utc(2024, 7, 15, 10, 0, 0, 250000)},
        {"2024-07-15", utc(2024, 7, 14, 22)},
        {"2024-01-15", utc(2024, 1, 14, 23)},
        // Around the spring change (02:00 CET becomes 03:00 CEST on 31 March 2024).
        {"2024-03-31T01:30:00", utc(2024, 3, 31, 0, 30)},
        {"2024-03-31T03:30:00", utc(2024, 3, 31, 1, 30)},
        // Around the autumn change (03:00 CEST becomes 02:00 CET on 27 October 2024).
        {"2024-10-27T01:30:00", utc(2024, 10, 26, 23, 30)},
        {"2024-10-27T03:30:00", utc(2024, 10, 27, 2, 30)},
        // Rolled-over fields are local time too: 24:00 on 30 March is 00:00 on the 31st (CET).
        {"2024-03-30T24:00:00", utc(2024, 3, 30, 23)},
        // A text with a zone ignores the local zone.
        {"2024-07-15T12:00:00Z", utc(2024, 7, 15, 12)},
        {"2024-07-15T12:00:00+05:00", utc(2024, 7, 15, 7)},
    };
    for (const LocalCase& c : cases) {
        EXPECT_EQ(show(parseTimestamp(c.text)), show(c.expected)) << "text: \"" << c.text << "\"";
    }

    // 02:30 on the autumn day happens twice; either reading is right.
    const std::optional<Instant> repeated = parseTimestamp("2024-10-27T02:30:00");
    ASSERT_TRUE(repeated.has_value());
    EXPECT_TRUE(*repeated == utc(2024, 10, 27, 0, 30) || *repeated == utc(2024, 10, 27, 1, 30))
        << show(repeated);
    // 02:30 on the spring day never happens; any instant of the skipped hour's surroundings
    // will do.
    const std::optional<Instant> skipped = parseTimestamp("2024-03-31T02:30:00");
    ASSERT_TRUE(skipped.has_value());
    EXPECT_GE(*skipped, utc(2024, 3, 31, 0, 30)) << show(skipped);
    EXPECT_LE(*skipped, utc(2024, 3, 31, 1, 30)) << show(skipped);
}

TEST(TimestampsLocalTime, ZoneWestOfUtc) {
    if (!ScopedTimeZone::supported()) {
        GTEST_SKIP() << "The local time zone cannot be fixed on this platform";
    }
    const ScopedTimeZone saoPaulo("<-03>3");
    EXPECT_EQ(show(parseTimestamp("2024-07-15T22:30:00")), show(utc(2024, 7, 16, 1, 30)));
    EXPECT_EQ(show(parseTimestamp("2024-07-15")), show(utc(2024, 7, 15, 3)));
}

system_clock::time_point at(Instant instant) {
    return time_point_cast<system_clock::duration>(instant);
}

struct FormatCase {
    Instant instant;
    const char* seconds;  // formatUtcSeconds
    const char* micros;   // formatUtcMicros
    const char* date;     // formatUtcDate
};

TEST(TimestampsFormat, UtcTextsArePaddedAndKeepOnlyWholeSecondsOrMicroseconds) {
    const std::vector<FormatCase> cases{
        {utc(2031, 3, 7, 9, 5, 2), "2031-03-07T09:05:02Z", "2031-03-07T09:05:02Z", "2031-03-07"},
        {utc(2031, 3, 7, 9, 5, 2, 999999), "2031-03-07T09:05:02Z", "2031-03-07T09:05:02.999999Z",
         "2031-03-07"},
        {utc(2024, 11, 4, 14, 49, 33, 1), "2024-11-04T14:49:33Z", "2024-11-04T14:49:33.000001Z",
         "2024-11-04"},
        {utc(2024, 11, 4, 14, 49, 33, 500000), "2024-11-04T14:49:33Z",
         "2024-11-04T14:49:33.500000Z", "2024-11-04"},
        {utc(1970, 1, 1), "1970-01-01T00:00:00Z", "1970-01-01T00:00:00Z", "1970-01-01"},
        {utc(1969, 12, 31, 23, 59, 59, 500000), "1969-12-31T23:59:59Z",
         "1969-12-31T23:59:59.500000Z", "1969-12-31"},
        {utc(2024, 12, 31, 23, 59, 59), "2024-12-31T23:59:59Z", "2024-12-31T23:59:59Z",
         "2024-12-31"},
    };
    for (const FormatCase& c : cases) {
        const std::string name = c.micros;
        EXPECT_EQ(formatUtcSeconds(at(c.instant)), c.seconds) << name;
        EXPECT_EQ(formatUtcMicros(c.instant), c.micros) << name;
        EXPECT_EQ(formatUtcDate(at(c.instant)), c.date) << name;
        // What is written reads back as the same instant.
        EXPECT_EQ(show(parseTimestamp(c.micros)), show(c.instant)) << name;
    }
}

// Instants beyond the system clock's range (a few centuries around 1970 with nanosecond
// ticks) still have a text form: the year in plain decimal, without padding or "+".
TEST(TimestampsFormat, FarYearsAreWrittenInPlainDecimal) {
    const std::vector<std::pair<Instant, const char*>> cases{
        {utc(999, 1, 2, 3, 4, 5), "999-01-02T03:04:05Z"},
        {utc(12024, 10, 20, 10, 20, 30, 7), "12024-10-20T10:20:30.000007Z"},
        {utc(275760, 9, 13), "275760-09-13T00:00:00Z"},
        {utc(-44, 3, 15, 12), "-44-03-15T12:00:00Z"},
    };
    for (const auto& [instant, text] : cases) {
        EXPECT_EQ(formatUtcMicros(instant), text);
    }
}

TEST(TimestampsFormat, WritingDoesNotDependOnTheLocalZone) {
    if (!ScopedTimeZone::supported()) {
        GTEST_SKIP() << "The local time zone cannot be fixed on this platform";
    }
    const ScopedTimeZone berlin(test::kBerlinTimeZone);
    const Instant instant = utc(2024, 7, 15, 23, 30, 0);
    EXPECT_EQ(formatUtcSeconds(at(instant)), "2024-07-15T23:30:00Z");
    EXPECT_EQ(formatUtcDate(at(instant)), "2024-07-15");
}

}  // namespace
}  // namespace quorvel
