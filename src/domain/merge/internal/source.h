#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/time.h"
#include "domain/merge/backup_check.h"
#include "infrastructure/archive/jwlibrary_archive.h"
#include "infrastructure/sqlite/database.h"

namespace quorvel::detail {

// One opened input backup.
struct Source {
    std::filesystem::path path;      // the input path as given
    std::filesystem::path folder;    // where its database and manifest are unpacked
    std::shared_ptr<const ArchiveInput> archive;  // its archive, for its media; may be null
    sqlite::Database db;             // its userData.db, read-only
    std::set<std::string> tables;    // the tables of db
    Instant lastModified{};          // recency by which the inputs are ordered
    RecencySource recencySource = RecencySource::File;  // where lastModified came from
    std::int64_t schemaVersion = 14;
    std::string deviceName;          // from its manifest; empty without one
    bool closed = false;             // db was closed early (the base)

    // The file name of the input (last component of `path`), used in messages.
    std::string fileName() const;
    bool hasTable(std::string_view name) const { return tables.contains(std::string(name)); }
};

// The files of an input that are unpacked to read it, by a merge and by the check of a backup
// alike, so that both see the same recency: its database with whatever journal came with it
// (a write-ahead log may hold its newest rows) and its manifest. The rest stays in its archive.
const std::set<std::string>& inputDatabaseFiles();

// Unpacks the inputDatabaseFiles() of `input` into `folder` (created with its parents), under
// the names ArchiveInput::extract gives; returns the paths written, possibly none. Fails as
// ArchiveInput::extract does.
std::vector<std::filesystem::path> unpackInputDatabase(const ArchiveInput& input,
                                                       const std::filesystem::path& folder);

// Opens the input `path` whose archive was extracted into `folder`: its database read-only,
// its manifest's schema version, and its recency (the database's LastModified, else the
// manifest's date, else the file's modification time). Fails with a format error when the
// folder holds no userData.db.
std::unique_ptr<Source> openSource(const std::filesystem::path& path,
                                   const std::filesystem::path& folder);

}  // namespace quorvel::detail
