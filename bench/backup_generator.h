#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel::bench {

// The shape of a set of synthetic backups, as if one person used JW Library on several
// devices: every backup holds the rows and media common to all devices (the same GUIDs, keys
// and file hashes; a share of them edited on one device only, with a higher Version or a later
// LastModified) and rows and media of its own.
struct BackupSetShape {
    int backups = 3;
    // Multiplies every row count below; 1 gives the full-size set.
    double scale = 1.0;
    // Media bytes in each backup (incompressible), whatever the scale.
    std::int64_t mediaMegabytes = 300;
    // Share of each device's rows and media that all devices have in common.
    double sharedFraction = 0.6;
    // Share of the common rows that one device has edited.
    double editedFraction = 0.1;
    std::uint64_t seed = 20261215;
    // Whether the databases keep the real schema's indexes; without them, the tables, triggers
    // and rows are the same.
    bool indexes = true;
    // Whether the tables keep their primary keys and unique constraints. Without them (and
    // without any index) every id is a plain column rather than the rowid, so that nothing but
    // a scan finds a row by its id; the columns, triggers and rows are the same.
    bool keys = true;

    // Row counts of one backup at scale 1.
    std::int64_t locations = 20'000;
    std::int64_t userMarks = 100'000;  // two block ranges each
    std::int64_t notes = 50'000;
    std::int64_t tags = 200;
    std::int64_t tagMaps = 20'000;  // on notes and locations; playlist items add theirs
    std::int64_t bookmarks = 1'000;
    std::int64_t playlistItems = 500;
    std::int64_t inputFields = 2'000;

    // One line that names every parameter; a folder generated with another description is
    // generated again.
    std::string describe() const;
};

// Makes sure `folder` holds the backups of `shape` and returns their paths, in device order.
// Generation is deterministic: the same shape gives the same files in each backup (and, in the
// same time zone, byte-identical archives, since ZIP entry dates are local time). A folder
// that already holds a complete set of the same shape is reused as it is. Progress lines go to
// `log`.
std::vector<std::filesystem::path> ensureBackupSet(const std::filesystem::path& folder,
                                                   const BackupSetShape& shape, std::ostream& log);

// Copies of `lastMerge` as if restored on `devices` devices and used for a while since, one
// backup each, written into `folder` (replaced when there) and returned in device order.
// Device i (0-based) has deleted the notes and highlights whose rowid % 100 is i % 50 (about
// 1 % of each, with the highlights' block ranges, the deleted notes' tag assignments and the
// links of kept notes to deleted highlights), has edited the content of the notes whose rowid
// % 100 is 50 + i % 50, and has written `newNotes` notes of its own. Its database and manifest
// say it changed last i + 1 hours after the last merge, so that the devices' recency order is
// defined. Ids stay as restored: that is what tells a merge these devices descend from it.
std::vector<std::filesystem::path> makeRestoredDevices(const std::filesystem::path& lastMerge,
                                                       int devices, std::int64_t newNotes,
                                                       const std::filesystem::path& folder,
                                                       std::ostream& log);

}  // namespace quorvel::bench
