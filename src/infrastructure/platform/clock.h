#pragma once

#include <cstdint>

#include "base/time.h"

namespace quorvel {

// The system's clock.
Clock systemClock();

// The calendar date and time of an instant in the local time zone.
CivilTime toLocalCivil(Instant instant);

// The offset of local time from UTC, in seconds, at the given UTC instant (0 when the
// platform cannot tell).
std::int64_t localUtcOffsetSeconds(std::int64_t utcSeconds);

// The instant at which the local wall clock shows `wallSeconds` (seconds since 1970-01-01 read
// as local time).
std::int64_t localWallToUtcSeconds(std::int64_t wallSeconds);

}  // namespace quorvel
