#pragma once

#include <optional>
#include <string>

namespace quorvel::test {

// Sets the process's local time zone (the TZ variable, POSIX form or a zone name) for the life
// of the object and restores the previous setting afterwards. Only where the platform reads TZ
// through tzset; elsewhere `supported()` is false and nothing changes.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const std::string& zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    static bool supported();

  private:
    std::optional<std::string> _previous;
};

// Central European time with its daylight-saving rule, spelled out so that no time-zone
// database is needed: UTC+1, UTC+2 from the last Sunday of March 02:00 to the last Sunday of
// October 03:00.
inline constexpr const char* kBerlinTimeZone = "CET-1CEST,M3.5.0,M10.5.0/3";

}  // namespace quorvel::test
