#include "domain/merge/internal/source.h"

#include "base/error.h"
#include "base/files.h"
#include "base/paths.h"
#include "domain/merge/backup_manifest.h"
#include "domain/merge/internal/merge_context.h"
#include "domain/merge/timestamps.h"

namespace quorvel::detail {

namespace fs = std::filesystem;
using sqlite::Database;
using sqlite::Value;

std::string Source::fileName() const {
    return fileNameUtf8(path);
}

const std::set<std::string>& inputDatabaseFiles() {
    static const std::set<std::string> kNames = {"userData.db", "userData.db-wal",
                                                 "userData.db-shm", "userData.db-journal",
                                                 "manifest.json"};
    return kNames;
}

std::vector<fs::path> unpackInputDatabase(const ArchiveInput& input, const fs::path& folder) {
    return input.extract(
        folder, [](const std::string& name) { return inputDatabaseFiles().contains(name); });
}

std::unique_ptr<Source> openSource(const fs::path& path, const fs::path& folder) {
    auto source = std::make_unique<Source>();
    source->path = path;
    source->folder = folder;
    const fs::path database = folder / "userData.db";
    if (!fileExists(database)) {
        throw QuorvelError(ErrorKind::Format, "No userData.db found inside " + pathToUtf8(path) +
                                                  " - not a user data backup.");
    }
    source->db = Database::open(database, Database::Mode::ReadOnly);
    source->lastModified = lastWriteTime(path);

    const fs::path manifestFile = folder / "manifest.json";
    if (fileExists(manifestFile)) {
        const BackupManifest manifest = BackupManifest::fromJsonString(readWholeFile(manifestFile));
        source->schemaVersion = manifest.schemaVersion;
        source->deviceName = manifest.deviceName;
        if (const auto parsed = manifest.parsedLastModified()) {
            source->lastModified = *parsed;
            source->recencySource = RecencySource::Manifest;
        }
    }
    source->tables = _tableNames(source->db);
    if (source->hasTable("LastModified")) {
        const auto rows = source->db.query("SELECT LastModified FROM LastModified LIMIT 1;");
        if (!rows.empty()) {
            const Value& value = rows.front().at(0);
            const std::string text = value.isNull() ? std::string() : value.textForm();
            if (const auto parsed = parseTimestamp(text)) {
                source->lastModified = *parsed;
                source->recencySource = RecencySource::Database;
            }
        }
    }
    return source;
}

}  // namespace quorvel::detail
