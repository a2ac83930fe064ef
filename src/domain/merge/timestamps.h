#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "infrastructure/platform/clock.h"

namespace quorvel {

// Reads an ISO 8601 date or date-time as the backups write them: a year of four to six digits
// with an optional sign, month and day with optional "-", then optionally "T" or a blank and a
// time (hours, optional minutes, optional seconds, optional fraction after "." or ","; minutes
// and seconds optionally after ":"), then optionally a zone ("Z", or "+"/"-" with hours and
// optional minutes), optionally after a blank. The whole text must match. Without a zone the
// text is local time. Fields out of range roll over into the next unit (month 13, hour 24);
// fraction digits past the sixth are dropped. Any other text gives no instant.
std::optional<Instant> parseTimestamp(std::string_view text);

// "YYYY-MM-DDTHH:MM:SSZ" in UTC, no fraction: the form written into databases and manifests.
std::string formatUtcSeconds(std::chrono::system_clock::time_point time);

// "YYYY-MM-DDTHH:MM:SSZ", or "YYYY-MM-DDTHH:MM:SS.ffffffZ" when the instant has a fraction.
std::string formatUtcMicros(Instant instant);

// "YYYY-MM-DD" of the UTC date.
std::string formatUtcDate(std::chrono::system_clock::time_point time);

}  // namespace quorvel
