#include "support/backup_builder.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "infrastructure/archive/jwlibrary_archive.h"
#include "base/files.h"
#include "base/paths.h"
#include "infrastructure/crypto/crypto.h"

#ifndef QUORVEL_TEST_DATA_DIR
#error "QUORVEL_TEST_DATA_DIR must name the tests/data folder"
#endif

namespace quorvel::test {

namespace fs = std::filesystem;

namespace {

// The statement text after leading blanks and comments.
std::string_view statementStart(std::string_view sql) {
    while (!sql.empty()) {
        if (std::isspace(static_cast<unsigned char>(sql.front()))) {
            sql.remove_prefix(1);
        } else if (sql.starts_with("--")) {
            const auto end = sql.find('\n');
            sql.remove_prefix(end == std::string_view::npos ? sql.size() : end + 1);
        } else if (sql.starts_with("/*")) {
            const auto end = sql.find("*/");
            sql.remove_prefix(end == std::string_view::npos ? sql.size() : end + 2);
        } else {
            break;
        }
    }
    return sql;
}

bool isCreateTrigger(std::string_view sql) {
    std::string words;
    for (char c : statementStart(sql).substr(0, 40)) {
        words += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    std::string collapsed;
    for (char c : words) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!collapsed.empty() && collapsed.back() != ' ')
                collapsed += ' ';
        } else {
            collapsed += c;
        }
    }
    return collapsed.starts_with("CREATE TRIGGER ") ||
           collapsed.starts_with("CREATE TEMP TRIGGER ") ||
           collapsed.starts_with("CREATE TEMPORARY TRIGGER ");
}

std::string quoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

bool hasTable(sqlite::Database& db, const std::string& table) {
    return !db.query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?;", {table})
                .empty();
}

void removeDatabaseFiles(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        fs::remove(fs::path(file) += suffix, ignored);
    }
}

}  // namespace

fs::path testDataPath(std::string_view name) {
    return pathFromUtf8(QUORVEL_TEST_DATA_DIR) / pathFromUtf8(name);
}

std::string schemaSql(Schema schema) {
    switch (schema) {
        case Schema::Real8:
            return readWholeFile(testDataPath("schema-real-v8.sql"));
        case Schema::Real13:
            return readWholeFile(testDataPath("schema-real-v13.sql"));
        case Schema::Real14:
            return readWholeFile(testDataPath("schema-real-v14.sql"));
        case Schema::Real16:
            return readWholeFile(testDataPath("schema-real-v16.sql"));
        case Schema::Minimal:
            return readWholeFile(testDataPath("schema-minimal.sql"));
    }
    throw std::logic_error("Unknown schema");
}

void applySchema(sqlite::Database& db, std::string_view sql,
                 const std::function<void(sqlite::Database&)>& between) {
    std::vector<std::string> triggers;
    const std::string text(sql);
    const char* rest = text.c_str();
    while (*rest != '\0') {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(db.handle(), rest, -1, &raw, &tail);
        if (rc != SQLITE_OK) {
            db.raise(rc);
        }
        const std::string_view statement(rest, static_cast<std::size_t>(tail - rest));
        rest = tail;
        if (raw == nullptr) {
            continue;  // only blanks or comments
        }
        sqlite::Statement owned(db.handle(), raw);
        if (isCreateTrigger(statement)) {
            triggers.emplace_back(statement);
            continue;
        }
        while (owned.step()) {
        }
    }
    if (between) {
        between(db);
    }
    for (const std::string& trigger : triggers) {
        db.exec(trigger);
    }
}

BackupBuilder::BackupBuilder(Schema schema) : _schema(schema) {}

BackupBuilder& BackupBuilder::schemaSql(std::string sql) {
    _schemaSql = std::move(sql);
    return *this;
}
BackupBuilder& BackupBuilder::userVersion(std::int64_t version) {
    _userVersion = version;
    return *this;
}
BackupBuilder& BackupBuilder::sql(std::string statements) {
    _steps.emplace_back(std::move(statements));
    return *this;
}
BackupBuilder& BackupBuilder::row(std::string table, Columns columns) {
    _steps.emplace_back(RowInsert{std::move(table), std::move(columns)});
    return *this;
}
BackupBuilder& BackupBuilder::lastModified(std::string text) {
    _lastModified = std::move(text);
    return *this;
}
BackupBuilder& BackupBuilder::lastModifiedRows(std::vector<sqlite::Value> rows) {
    _lastModifiedRows = std::move(rows);
    return *this;
}
BackupBuilder& BackupBuilder::walFlag(bool on) {
    _wal = on;
    return *this;
}
BackupBuilder& BackupBuilder::databaseBytes(std::string bytes) {
    _databaseBytes = std::move(bytes);
    return *this;
}
BackupBuilder& BackupBuilder::noDatabase() {
    _database = false;
    return *this;
}
BackupBuilder& BackupBuilder::manifestLastModified(std::optional<std::string> text) {
    _manifestLastModified = std::move(text);
    _manifestLastModifiedSet = true;
    return *this;
}
BackupBuilder& BackupBuilder::manifestSchemaVersion(std::int64_t version) {
    _manifestSchemaVersion = version;
    return *this;
}
BackupBuilder& BackupBuilder::manifestName(std::string name) {
    _manifestName = std::move(name);
    return *this;
}
BackupBuilder& BackupBuilder::deviceName(std::string name) {
    _deviceName = std::move(name);
    return *this;
}
BackupBuilder& BackupBuilder::manifestHash(std::string hash) {
    _manifestHash = std::move(hash);
    return *this;
}
BackupBuilder& BackupBuilder::manifestText(std::string text) {
    _manifestText = std::move(text);
    return *this;
}
BackupBuilder& BackupBuilder::noManifest() {
    _manifest = false;
    return *this;
}
BackupBuilder& BackupBuilder::media(std::string name, std::string bytes) {
    _media.emplace_back(std::move(name), std::move(bytes));
    return *this;
}
BackupBuilder& BackupBuilder::entry(ZipEntry entry) {
    _entries.push_back(std::move(entry));
    return *this;
}
BackupBuilder& BackupBuilder::archiveBytes(std::string bytes) {
    _archiveBytes = std::move(bytes);
    return *this;
}

void BackupBuilder::writeDatabase(const fs::path& file) const {
    removeDatabaseFiles(file);
    {
        sqlite::Database db = sqlite::Database::open(file, sqlite::Database::Mode::ReadWriteCreate);
        // A test file needs no durability; one transaction without syncs keeps building fast.
        db.exec("PRAGMA synchronous = OFF; BEGIN;");
        const std::string sql = _schemaSql ? *_schemaSql : test::schemaSql(_schema);
        applySchema(db, sql, [this](sqlite::Database& target) {
            if (hasTable(target, "LastModified")) {
                const std::vector<sqlite::Value> rows =
                    _lastModifiedRows ? *_lastModifiedRows
                                      : std::vector<sqlite::Value>{sqlite::Value(_lastModified)};
                sqlite::Statement insert =
                    target.prepare("INSERT INTO LastModified (LastModified) VALUES (?);");
                for (const sqlite::Value& value : rows) {
                    insert.run(std::span<const sqlite::Value>(&value, 1));
                }
            }
            for (const Step& step : _steps) {
                if (const auto* statements = std::get_if<std::string>(&step)) {
                    target.exec(*statements);
                    continue;
                }
                const auto& insert = std::get<RowInsert>(step);
                std::string names;
                std::string marks;
                std::vector<sqlite::Value> values;
                for (const auto& [column, value] : insert.columns) {
                    names += (names.empty() ? "" : ", ") + quoteIdentifier(column);
                    marks += marks.empty() ? "?" : ", ?";
                    values.push_back(value);
                }
                const std::string sql = "INSERT INTO " + quoteIdentifier(insert.table) + " (" +
                                        names + ") VALUES (" + marks + ");";
                target.prepare(sql).run(values);
            }
        });
        if (_userVersion) {
            db.exec("PRAGMA user_version = " + std::to_string(*_userVersion) + ";");
        }
        db.exec("COMMIT;");
        if (_wal) {
            db.exec("PRAGMA journal_mode = WAL;");
        }
    }
    // Closing the last connection folds the WAL back into the file; nothing else may stay
    // beside it.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        fs::remove(fs::path(file) += suffix, ignored);
    }
}

std::string BackupBuilder::manifestJson(const std::string& databaseHash,
                                        std::int64_t userVersion) const {
    if (_manifestText) {
        return *_manifestText;
    }
    if (!_manifest) {
        return {};
    }
    // Keys in the order a phone writes them, not the order Quorvel writes.
    nlohmann::ordered_json backup = nlohmann::ordered_json::object();
    backup["databaseName"] = "userData.db";
    backup["hash"] = _manifestHash ? *_manifestHash : databaseHash;
    backup["schemaVersion"] = _manifestSchemaVersion ? *_manifestSchemaVersion : userVersion;
    backup["deviceName"] = _deviceName;
    const std::optional<std::string> lastModified =
        _manifestLastModifiedSet ? _manifestLastModified : std::optional(_lastModified);
    if (lastModified) {
        backup["lastModifiedDate"] = *lastModified;
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["name"] = _manifestName;
    root["creationDate"] = _lastModified.substr(0, 10);
    root["version"] = 1;
    root["type"] = 0;
    root["userDataBackup"] = std::move(backup);
    return root.dump();
}

void BackupBuilder::writeFolder(const fs::path& folder) const {
    fs::create_directories(folder);
    const fs::path database = folder / "userData.db";
    std::string hash;
    std::int64_t version = 14;
    if (_databaseBytes) {
        writeWholeFile(database, *_databaseBytes);
        hash = sha256Hex(database);
    } else if (_database) {
        writeDatabase(database);
        hash = sha256Hex(database);
        sqlite::Database db = sqlite::Database::open(database, sqlite::Database::Mode::ReadOnly);
        const sqlite::Value userVersion = scalar(db, "PRAGMA user_version;");
        if (userVersion.isInteger() && userVersion.integer() != 0) {
            version = userVersion.integer();
        }
    }
    if (_manifestText || _manifest) {
        writeWholeFile(folder / "manifest.json", manifestJson(hash, version));
    }
    for (const auto& [name, bytes] : _media) {
        writeWholeFile(folder / pathFromUtf8(name), bytes);
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        fs::remove(fs::path(database) += suffix, ignored);
    }
}

fs::path BackupBuilder::build(const fs::path& archive) const {
    if (!archive.parent_path().empty()) {
        fs::create_directories(archive.parent_path());
    }
    if (_archiveBytes) {
        writeWholeFile(archive, *_archiveBytes);
        return archive;
    }
    TempDir staging;
    const fs::path folder = staging / "backup";
    writeFolder(folder);
    if (_entries.empty()) {
        JwLibraryArchive().compressDirectory(folder, archive);
        return archive;
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        files.push_back(file.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<ZipEntry> entries;
    for (const fs::path& file : files) {
        entries.push_back(ZipEntry{fileNameUtf8(file), readWholeFile(file)});
    }
    entries.insert(entries.end(), _entries.begin(), _entries.end());
    writeZip(archive, entries);
    return archive;
}

bool OpenedBackup::hasFile(const std::string& name) const {
    return fs::is_regular_file(folder / pathFromUtf8(name));
}

std::string OpenedBackup::fileBytes(const std::string& name) const {
    return readWholeFile(folder / pathFromUtf8(name));
}

OpenedBackup openBackup(const fs::path& archive) {
    OpenedBackup opened;
    JwLibraryArchive().extract(archive, opened.folder.path());
    opened.entryNames = zipEntryNames(archive);
    if (opened.hasFile("manifest.json")) {
        opened.manifestText = opened.fileBytes("manifest.json");
    }
    if (opened.hasFile("userData.db")) {
        opened.db =
            sqlite::Database::open(opened.folder / "userData.db", sqlite::Database::Mode::ReadOnly);
    }
    return opened;
}

std::int64_t countRows(sqlite::Database& db, std::string_view table) {
    return scalar(db, "SELECT count(*) FROM " + quoteIdentifier(std::string(table)) + ";")
        .integer();
}

std::string notesSql(int omit) {
    std::string sql =
        "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, KeySymbol, MepsLanguage, "
        "Type, Title) VALUES (1, 43, 3, 'nwtsty', 0, 0, 'John 3');";
    for (int k = 1; k <= 12; ++k) {
        if (k == omit)
            continue;
        sql += "INSERT INTO Note (NoteId, Guid, LocationId, Title, Content, LastModified, Created, "
               "BlockType) VALUES (" + std::to_string(k) + ", 'note-" + std::to_string(k) +
               "', 1, 'Note " + std::to_string(k) + "', 'content " + std::to_string(k) +
               "', '2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z', 0);";
    }
    return sql;
}

sqlite::Value scalar(sqlite::Database& db, std::string_view sql) {
    const std::vector<sqlite::Row> rows = db.query(sql);
    if (rows.empty() || rows.front().size() == 0) {
        return sqlite::Value();
    }
    return rows.front().at(0);
}

// The core's digest (OpenSSL, or CNG on Windows); crypto_test holds it to published test
// vectors on every platform, so the builder can trust it.
std::string sha256Hex(const fs::path& file) { return sha256FileHex(file); }

}  // namespace quorvel::test
