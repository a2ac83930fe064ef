#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "infrastructure/platform/clock.h"

namespace quorvel {

// The content of a backup's manifest.json.
struct BackupManifest {
    std::string name = "Unknown backup";
    std::string creationDate;
    std::int64_t version = 1;
    std::int64_t type = 0;
    std::string lastModifiedDate;
    std::string deviceName = "Unknown device";
    std::string databaseName = "userData.db";
    std::string hash;
    std::int64_t schemaVersion = 14;

    // Parses manifest.json text. Keys that are absent or null take the defaults above, unknown
    // keys are ignored, numbers with a fraction are truncated toward zero. Invalid JSON fails
    // with a format error, a value of the wrong JSON type with a type error.
    static BackupManifest fromJsonString(std::string_view text);

    // The manifest of a newly merged backup, dated `now` (UTC).
    static BackupManifest forMergedBackup(std::string hash, std::string deviceName,
                                          std::string name, std::int64_t schemaVersion,
                                          std::chrono::system_clock::time_point now =
                                              std::chrono::system_clock::now());

    // Pretty-printed JSON: two-blank indentation, keys in the fixed order of the format, no
    // newline after the final brace.
    std::string toJsonString() const;

    // lastModifiedDate as an instant; none when it is empty or not a timestamp.
    std::optional<Instant> parsedLastModified() const;

    bool operator==(const BackupManifest&) const = default;
};

}  // namespace quorvel
