#include "domain/merge/timestamps.h"

#include <cstdio>

namespace quorvel {

namespace {

// The latest instant the backups' own readers accept, 8.64e15 ms either side of the epoch.
constexpr std::int64_t kMaxMicros = 8'640'000'000'000'000'000LL;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

class Cursor {
  public:
    explicit Cursor(std::string_view text) : _text(text) {}

    bool atEnd() const { return _pos == _text.size(); }
    char peek() const { return atEnd() ? '\0' : _text[_pos]; }
    bool accept(char c) {
        if (peek() == c && !atEnd()) {
            ++_pos;
            return true;
        }
        return false;
    }
    bool twoDigits(int& out) {
        if (_pos + 2 > _text.size() || !isDigit(_text[_pos]) || !isDigit(_text[_pos + 1])) {
            return false;
        }
        out = (_text[_pos] - '0') * 10 + (_text[_pos + 1] - '0');
        _pos += 2;
        return true;
    }
    // The next two characters are digits (without consuming them).
    bool digitsAhead(std::size_t offset) const {
        return _pos + offset + 2 <= _text.size() && isDigit(_text[_pos + offset]) &&
               isDigit(_text[_pos + offset + 1]);
    }
    std::size_t position() const { return _pos; }
    std::string_view text() const { return _text; }
    void skip(std::size_t n) { _pos += n; }

  private:
    std::string_view _text;
    std::size_t _pos = 0;
};

struct Fields {
    std::int64_t year = 0;
    int month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t micros = 0;
    bool hasZone = false;
    int zoneSign = 1, zoneHours = 0, zoneMinutes = 0;
};

// Everything after the year; the optional parts are taken greedily, which is the only way
// they can match since each starts with a character the previous part cannot end with.
bool parseRest(Cursor& c, Fields& f) {
    c.accept('-');
    if (!c.twoDigits(f.month))
        return false;
    c.accept('-');
    if (!c.twoDigits(f.day))
        return false;
    if (c.atEnd())
        return true;
    if (c.peek() == 'T' || (c.peek() == ' ' && c.digitsAhead(1))) {
        c.skip(1);
        if (!c.twoDigits(f.hour))
            return false;
        const bool minuteAhead = c.digitsAhead(0) || (c.peek() == ':' && c.digitsAhead(1));
        if (minuteAhead) {
            c.accept(':');
            c.twoDigits(f.minute);
            const bool secondAhead = c.digitsAhead(0) || (c.peek() == ':' && c.digitsAhead(1));
            if (secondAhead) {
                c.accept(':');
                c.twoDigits(f.second);
                const std::string_view text = c.text();
                if ((c.peek() == '.' || c.peek() == ',') && c.position() + 1 < text.size() &&
                    isDigit(text[c.position() + 1])) {
                    c.skip(1);
                    std::int64_t micros = 0;
                    int digits = 0;
                    while (!c.atEnd() && isDigit(c.peek())) {
                        if (digits < 6) {
                            micros = micros * 10 + (c.peek() - '0');
                            ++digits;
                        }
                        c.skip(1);
                    }
                    for (; digits < 6; ++digits)
                        micros *= 10;
                    f.micros = micros;
                }
            }
        }
        if (c.atEnd())
            return true;
        // Zone, optionally after one blank.
        if (c.peek() == ' ')
            c.skip(1);
        if (c.accept('Z') || c.accept('z')) {
            f.hasZone = true;
        } else if (c.peek() == '+' || c.peek() == '-') {
            f.zoneSign = c.peek() == '-' ? -1 : 1;
            c.skip(1);
            if (!c.twoDigits(f.zoneHours))
                return false;
            if (c.digitsAhead(0) || (c.peek() == ':' && c.digitsAhead(1))) {
                c.accept(':');
                c.twoDigits(f.zoneMinutes);
            }
            f.hasZone = true;
        } else {
            return false;
        }
    }
    return c.atEnd();
}

std::string twoDigit(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

std::string formatCivil(const CivilTime& t, bool withMicros) {
    std::string text = std::to_string(t.year) + "-" + twoDigit(t.month) + "-" + twoDigit(t.day) +
                       "T" + twoDigit(t.hour) + ":" + twoDigit(t.minute) + ":" + twoDigit(t.second);
    if (withMicros && t.microsecond != 0) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, ".%06d", t.microsecond);
        text += buffer;
    }
    return text + "Z";
}

}  // namespace

std::optional<Instant> parseTimestamp(std::string_view text) {
    // The year takes four to six digits; as with a greedy pattern, the longest year that lets
    // the rest of the text match wins.
    std::size_t signLength = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    std::size_t available = 0;
    while (signLength + available < text.size() && isDigit(text[signLength + available]) &&
           available < 6) {
        ++available;
    }
    for (std::size_t yearDigits = available; yearDigits >= 4; --yearDigits) {
        Fields f;
        std::int64_t year = 0;
        for (std::size_t i = 0; i < yearDigits; ++i) {
            year = year * 10 + (text[signLength + i] - '0');
        }
        f.year = (signLength == 1 && text[0] == '-') ? -year : year;
        Cursor rest(text.substr(signLength + yearDigits));
        if (!parseRest(rest, f)) {
            continue;
        }
        const std::int64_t days = daysFromCivil(f.year, f.month, f.day);
        std::int64_t seconds = days * 86400 + f.hour * 3600LL + f.minute * 60LL + f.second;
        if (f.hasZone) {
            seconds -= f.zoneSign * (f.zoneHours * 3600LL + f.zoneMinutes * 60LL);
        } else {
            seconds = localWallToUtcSeconds(seconds);
        }
        // Checked before scaling: a year far out would overflow the microsecond count.
        if (seconds > kMaxMicros / 1'000'000LL || seconds < -kMaxMicros / 1'000'000LL) {
            return std::nullopt;
        }
        const std::int64_t micros = seconds * 1'000'000LL + f.micros;
        if (micros > kMaxMicros || micros < -kMaxMicros) {
            return std::nullopt;
        }
        return Instant(std::chrono::microseconds(micros));
    }
    return std::nullopt;
}

std::string formatUtcSeconds(std::chrono::system_clock::time_point time) {
    return formatCivil(toUtcCivil(toInstant(time)), false);
}

std::string formatUtcMicros(Instant instant) {
    return formatCivil(toUtcCivil(instant), true);
}

std::string formatUtcDate(std::chrono::system_clock::time_point time) {
    const CivilTime t = toUtcCivil(toInstant(time));
    return std::to_string(t.year) + "-" + twoDigit(t.month) + "-" + twoDigit(t.day);
}

}  // namespace quorvel
