#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "domain/merge/backup_manifest.h"
#include "infrastructure/sqlite/database.h"
#include "infrastructure/sqlite/value.h"
#include "support/temp_dir.h"
#include "support/value_printer.h"
#include "support/zip_fixture.h"

namespace quorvel::test {

// The database layouts in tests/data. The real ones declare every table, constraint, index and
// trigger of a JW Library database of that schema version (and its seeded rows); 8 is the
// older layout (no Note.Created, older playlist tables, no triggers). The minimal one declares
// only the tables and columns the merge uses, with no constraints.
enum class Schema { Real8, Real13, Real14, Real16, Minimal };

// A file in tests/data.
std::filesystem::path testDataPath(std::string_view name);
// The SQL text of a fixture schema.
std::string schemaSql(Schema schema);

// Column name and value of one row, each value with its own storage class.
using Columns = std::vector<std::pair<std::string, sqlite::Value>>;

inline constexpr const char* kDefaultLastModified = "2024-06-01T12:00:00Z";

// Writes test backups: a userData.db made from a fixture schema (or raw SQL) and chosen rows, a
// manifest.json, media files, all packed into a .jwlibrary. Every part can be left out or
// replaced by raw bytes to make a broken backup. A builder is a plain value; building does not
// change it, so one builder can write several copies.
//
//     BackupBuilder()                                   // real schema 14
//         .lastModified("2024-11-04T14:49:33Z")         // LastModified row and manifest
//         .row("Location", {{"LocationId", 1}, {"KeySymbol", "nwtsty"}, {"MepsLanguage", 0},
//                           {"Type", 0}, {"BookNumber", 43}, {"ChapterNumber", 3}})
//         .sql("INSERT INTO Note (NoteId, Guid, LocationId) VALUES (1, 'n-1', 1);")
//         .media("photo.jpg", "\xFF\xD8...")
//         .build(dir / "a.jwlibrary");
//
// The database is written in this order: the schema without its triggers (seeded rows
// included), the LastModified rows, the rows of `sql` and `row` in the order given, then the
// schema's triggers, so that the triggers neither refuse the LastModified row nor overwrite it
// with the current time; then the user_version, then the WAL flag.
class BackupBuilder {
  public:
    explicit BackupBuilder(Schema schema = Schema::Real14);

    // --- database ---
    // Replaces the fixture schema by `sql` (its CREATE TRIGGER statements still run last).
    BackupBuilder& schemaSql(std::string sql);
    // PRAGMA user_version; by default whatever the schema sets (8, 13, 14, 16; none for minimal).
    BackupBuilder& userVersion(std::int64_t version);
    // Statements run after the schema and before its triggers.
    BackupBuilder& sql(std::string statements);
    // One INSERT into `table` with the given columns, values bound with their storage class.
    BackupBuilder& row(std::string table, Columns columns);
    // The value of the LastModified row and of the manifest's lastModifiedDate.
    BackupBuilder& lastModified(std::string text);
    // Exactly these rows in the LastModified table (none, one or several; any storage class).
    // Without this call the table holds one row, the text of `lastModified`. Ignored when the
    // schema has no LastModified table.
    BackupBuilder& lastModifiedRows(std::vector<sqlite::Value> rows);
    // Leaves the database in WAL journal mode (the flag in its file header) when done.
    BackupBuilder& walFlag(bool on = true);
    // userData.db holds these bytes instead of a database (for example a text file).
    BackupBuilder& databaseBytes(std::string bytes);
    // No userData.db at all.
    BackupBuilder& noDatabase();

    // --- manifest ---
    // The manifest's lastModifiedDate alone (std::nullopt: key left out).
    BackupBuilder& manifestLastModified(std::optional<std::string> text);
    // The manifest's schemaVersion; by default the user_version the database ends up with
    // (14 when it has none).
    BackupBuilder& manifestSchemaVersion(std::int64_t version);
    BackupBuilder& manifestName(std::string name);
    BackupBuilder& deviceName(std::string name);
    // The manifest's hash; by default the SHA-256 of the written userData.db.
    BackupBuilder& manifestHash(std::string hash);
    // manifest.json holds exactly this text.
    BackupBuilder& manifestText(std::string text);
    BackupBuilder& noManifest();

    // --- other files ---
    // A top-level file of the backup (a media file, default_thumbnail.png, ...).
    BackupBuilder& media(std::string name, std::string bytes);
    // An extra archive entry with any name, method and kind. A builder with extra entries packs
    // its archive with libzip instead of the program's own packer: first the folder's files in
    // ascending order, then these entries in the order given.
    BackupBuilder& entry(ZipEntry entry);
    // The .jwlibrary file holds exactly these bytes; everything else is ignored.
    BackupBuilder& archiveBytes(std::string bytes);

    // --- output ---
    // Writes only the database to `file` (replacing it).
    void writeDatabase(const std::filesystem::path& file) const;
    // Writes userData.db, manifest.json and the media files into `folder` (created if needed).
    void writeFolder(const std::filesystem::path& folder) const;
    // Writes the .jwlibrary to `archive` (parents created) and returns its path.
    std::filesystem::path build(const std::filesystem::path& archive) const;

    // The manifest text that `writeFolder` would write for a database with this hash and
    // user_version; empty when there is no manifest.
    std::string manifestJson(const std::string& databaseHash, std::int64_t userVersion) const;

  private:
    struct RowInsert {
        std::string table;
        Columns columns;
    };
    using Step = std::variant<std::string, RowInsert>;

    Schema _schema;
    std::optional<std::string> _schemaSql;
    std::optional<std::int64_t> _userVersion;
    std::vector<Step> _steps;
    std::string _lastModified = kDefaultLastModified;
    std::optional<std::vector<sqlite::Value>> _lastModifiedRows;
    bool _wal = false;
    std::optional<std::string> _databaseBytes;
    bool _database = true;

    std::optional<std::string> _manifestLastModified;
    bool _manifestLastModifiedSet = false;
    std::optional<std::int64_t> _manifestSchemaVersion;
    std::string _manifestName = "UserdataBackup_2024-06-01_Test.jwlibrary";
    std::string _deviceName = "Test device";
    std::optional<std::string> _manifestHash;
    std::optional<std::string> _manifestText;
    bool _manifest = true;

    std::vector<std::pair<std::string, std::string>> _media;
    std::vector<ZipEntry> _entries;
    std::optional<std::string> _archiveBytes;
};

// A .jwlibrary unpacked for assertions: its files extracted into a temporary folder (with the
// program's own extractor), its entry names in archive order, its manifest text and its
// database opened read-only. Everything is released when the object goes away.
struct OpenedBackup {
    TempDir folder;  // first member: deleted last, after the database is closed
    std::vector<std::string> entryNames;
    std::string manifestText;  // empty when the archive holds no manifest.json
    sqlite::Database db;       // not open when the archive holds no userData.db

    BackupManifest manifest() const { return BackupManifest::fromJsonString(manifestText); }
    bool hasFile(const std::string& name) const;
    std::string fileBytes(const std::string& name) const;
};
OpenedBackup openBackup(const std::filesystem::path& archive);

// Small read helpers for assertions.
std::int64_t countRows(sqlite::Database& db, std::string_view table);
// The first column of the first row of `sql` (NULL when there is no row).
sqlite::Value scalar(sqlite::Database& db, std::string_view sql);

// The rows of twelve notes on John 3, note-1 to note-12 ("Note k", "content k"), less the one
// numbered `omit` (0: none): a backup of a device, or of the merge it was restored from.
std::string notesSql(int omit = 0);

// SHA-256 of a file's bytes, 64 lower-case hexadecimal digits.
std::string sha256Hex(const std::filesystem::path& file);

// Runs `sql` on a new database: every statement except CREATE TRIGGER first, then `between`,
// then the triggers. The builder's way of loading a schema; exposed for tests that build a
// database without a backup around it.
void applySchema(sqlite::Database& db, std::string_view sql,
                 const std::function<void(sqlite::Database&)>& between);

}  // namespace quorvel::test
