/*
 * Checks the backup fixtures by writing them into a temporary folder and reading them back, mostly
 * through openBackup and the small read helpers, so that writer and reader are held against one
 * another. Where unpacking would hide the property under test, such as the order of archive
 * entries or raw bytes, the written file is read directly instead. Each test has its own TempDir,
 * so the tests share no files and can run in any order.
 */
#include "support/backup_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "support/expect_error.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;
using sqlite::Blob;
using sqlite::Value;

TEST(BackupBuilder, DefaultBackupIsARealSchema14BackupWithAMatchingManifest) {
    TempDir dir;
    const fs::path archive = BackupBuilder().build(dir / "default.jwlibrary");
    OpenedBackup backup = openBackup(archive);
    // The whole list is compared, so a stray file packed along with these two, such as a journal
    // left beside the database, fails here as well.
    EXPECT_EQ(backup.entryNames, (std::vector<std::string>{"manifest.json", "userData.db"}));
    ASSERT_TRUE(backup.db.isOpen());
    EXPECT_EQ(scalar(backup.db, "PRAGMA user_version;"), Value(14));
    EXPECT_EQ(scalar(backup.db, "SELECT LastModified FROM LastModified;"),
              Value(kDefaultLastModified));

    const BackupManifest manifest = backup.manifest();
    EXPECT_EQ(manifest.lastModifiedDate, kDefaultLastModified);
    EXPECT_EQ(manifest.schemaVersion, 14);
    EXPECT_EQ(manifest.databaseName, "userData.db");
    EXPECT_EQ(manifest.deviceName, "Test device");
    // The hash is taken again from the extracted copy. It differs if the database was written to
    // after the manifest was made, or was changed on its way through the archive.
    EXPECT_EQ(manifest.hash, sha256Hex(backup.folder / "userData.db"));
    EXPECT_EQ(manifest.hash.size(), 64u);
    // Keys in a phone's order, not in the order Quorvel writes them.
    EXPECT_LT(backup.manifestText.find("\"databaseName\""),
              backup.manifestText.find("\"lastModifiedDate\""));
}

// The note refers to Location 7, which only works because `row` and `sql` steps run in the order
// they were given. Mixing both kinds here shows that they share one sequence.
TEST(BackupBuilder, RowsKeepTheirValuesAndLastModifiedKeepsTheChosenTime) {
    TempDir dir;
    const fs::path archive =
        BackupBuilder(Schema::Real16)
            .lastModified("2024-05-29T16:20:13+0200")
            .row("Location", {{"LocationId", 7},
                              {"KeySymbol", "nwtsty"},
                              {"MepsLanguage", 0},
                              {"Type", 0},
                              {"BookNumber", 43},
                              {"ChapterNumber", 3},
                              {"Title", nullptr}})
            .sql(
                "INSERT INTO Note (NoteId, Guid, LocationId, LastModified, Created) "
                "VALUES (1, 'n-1', 7, '2024-01-01T00:00:00Z', '2023-01-01T00:00:00Z');")
            .row("Tag", {{"TagId", 5}, {"Type", 1}, {"Name", "Study"}})
            .build(dir / "a.jwlibrary");
    OpenedBackup backup = openBackup(archive);
    // The Note and Tag triggers did not overwrite the chosen time: they came after the rows.
    EXPECT_EQ(scalar(backup.db, "SELECT LastModified FROM LastModified;"),
              Value("2024-05-29T16:20:13+0200"));
    // Holding the triggers back must not lose them: the finished database has to carry the
    // schema's full set.
    EXPECT_EQ(scalar(backup.db, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger';"),
              Value(23));
    // The nullptr must arrive as SQL NULL and not as an empty text, for which IS NULL would give
    // 0.
    EXPECT_EQ(scalar(backup.db, "SELECT Title IS NULL FROM Location WHERE LocationId = 7;"),
              Value(1));
    EXPECT_EQ(scalar(backup.db, "SELECT Name FROM Tag WHERE TagId = 5;"), Value("Study"));
    EXPECT_EQ(backup.manifest().schemaVersion, 16);
    EXPECT_EQ(backup.manifest().lastModifiedDate, "2024-05-29T16:20:13+0200");
}

// SQLite converts values on insert by the column's declared type: the text "7" would become the
// integer 7 in an INTEGER column. Columns without a type leave values alone, so typeof shows the
// class the builder really bound.
TEST(BackupBuilder, ValuesKeepTheirStorageClassInUntypedColumns) {
    TempDir dir;
    const fs::path file = dir / "userData.db";
    BackupBuilder(Schema::Minimal)
        .row("Location", {{"LocationId", 1},
                          {"BookNumber", 1.5},
                          {"ChapterNumber", Blob{{1, 2}}},
                          {"KeySymbol", "7"},
                          {"Type", std::int64_t{0}},
                          {"Title", nullptr}})
        .writeDatabase(file);
    sqlite::Database db = sqlite::Database::open(file, sqlite::Database::Mode::ReadOnly);
    const auto rows = db.query(
        "SELECT typeof(BookNumber) AS a, typeof(ChapterNumber) AS b, typeof(KeySymbol) AS c, "
        "typeof(Type) AS d, typeof(Title) AS e FROM Location;");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].values(), (std::vector<Value>{"real", "blob", "text", "integer", "null"}));
}

TEST(BackupBuilder, LastModifiedTableCanBeEmptyOrHoldSeveralRows) {
    TempDir dir;
    // The two cases have 0 and 2 rows, which also gives the files distinct names, rows0.db and
    // rows2.db.
    for (const std::vector<Value>& rows :
         {std::vector<Value>{},
          std::vector<Value>{"2024-01-01T00:00:00Z", "2025-01-01T00:00:00Z"}}) {
        const fs::path file = dir / ("rows" + std::to_string(rows.size()) + ".db");
        BackupBuilder(Schema::Real14).lastModifiedRows(rows).writeDatabase(file);
        sqlite::Database db = sqlite::Database::open(file, sqlite::Database::Mode::ReadOnly);
        EXPECT_EQ(countRows(db, "LastModified"), static_cast<std::int64_t>(rows.size()));
    }
    // Without the refusing triggers (minimal schema) even a NULL row can be made.
    const fs::path file = dir / "null.db";
    // The list {nullptr} is one row holding NULL, not an empty list, so the query below finds a
    // row and gives 1.
    BackupBuilder(Schema::Minimal).lastModifiedRows({nullptr}).writeDatabase(file);
    sqlite::Database db = sqlite::Database::open(file, sqlite::Database::Mode::ReadOnly);
    EXPECT_EQ(scalar(db, "SELECT LastModified IS NULL FROM LastModified;"), Value(1));
}

// The script is awkward on purpose: a comment stands before CREATE, two spaces separate CREATE and
// TRIGGER, and the trigger body has a semicolon of its own. Were the trigger created where it
// stands, it would refuse the builder's LastModified row and the build would fail.
TEST(BackupBuilder, RawSchemaRunsItsTriggersLast) {
    TempDir dir;
    const fs::path file = dir / "raw.db";
    BackupBuilder()
        .schemaSql(
            "CREATE TABLE LastModified (LastModified TEXT);\n"
            "/* refuses every insert */ CREATE  TRIGGER refuse BEFORE INSERT ON LastModified\n"
            "  BEGIN SELECT RAISE(FAIL, 'no'); END;\n"
            "-- a legacy layout\n"
            "CREATE TABLE TagMap (TagMapId INTEGER PRIMARY KEY, TagId, Position);")
        .userVersion(8)
        .sql("INSERT INTO TagMap VALUES (1, 1, 0);")
        .writeDatabase(file);
    // Opened for writing because the last check inserts a row to prove that the trigger exists and
    // fires.
    sqlite::Database db = sqlite::Database::open(file, sqlite::Database::Mode::ReadWrite);
    EXPECT_EQ(scalar(db, "PRAGMA user_version;"), Value(8));
    EXPECT_EQ(scalar(db, "SELECT LastModified FROM LastModified;"), Value(kDefaultLastModified));
    EXPECT_EQ(countRows(db, "TagMap"), 1);
    // The trigger's own message, as SQLite reports it.
    EXPECT_EQ(failure([&] { db.exec("INSERT INTO LastModified VALUES ('x');"); }).describe(),
              "SqliteError: no");
}

// Every block opens its own backup and closes it at the closing brace, so the three cases do not
// touch each other.
TEST(BackupBuilder, ManifestPartsCanBeChosenReplacedOrLeftOut) {
    TempDir dir;
    {
        OpenedBackup backup = openBackup(BackupBuilder(Schema::Minimal)
                                             .manifestLastModified(std::nullopt)
                                             .manifestSchemaVersion(11)
                                             .deviceName("Pixel")
                                             .manifestName("B.jwlibrary")
                                             .manifestHash("abc")
                                             .build(dir / "chosen.jwlibrary"));
        const auto json = nlohmann::json::parse(backup.manifestText);
        EXPECT_FALSE(json["userDataBackup"].contains("lastModifiedDate"));
        EXPECT_EQ(json["userDataBackup"]["schemaVersion"], 11);
        EXPECT_EQ(json["userDataBackup"]["deviceName"], "Pixel");
        EXPECT_EQ(json["userDataBackup"]["hash"], "abc");
        EXPECT_EQ(json["name"], "B.jwlibrary");
        // The database still holds the builder's time.
        EXPECT_EQ(scalar(backup.db, "SELECT LastModified FROM LastModified;"),
                  Value(kDefaultLastModified));
    }
    {
        OpenedBackup backup =
            openBackup(BackupBuilder().manifestText("[1, 2]").build(dir / "raw.jwlibrary"));
        EXPECT_EQ(backup.manifestText, "[1, 2]");
        // The builder writes the text unchecked. The error only comes when manifest() parses it,
        // which is why openBackup above succeeds.
        EXPECT_TRUE(failsWith([&] { backup.manifest(); }, ErrorKind::Type,
                              "Manifest must be a JSON object"));
    }
    {
        OpenedBackup backup =
            openBackup(BackupBuilder().noManifest().build(dir / "none.jwlibrary"));
        EXPECT_EQ(backup.entryNames, (std::vector<std::string>{"userData.db"}));
        EXPECT_EQ(backup.manifestText, "");
    }
}

TEST(BackupBuilder, DatabaseCanBeReplacedOrLeftOut) {
    TempDir dir;
    OpenedBackup text =
        openBackup(BackupBuilder().databaseBytes("not a database").build(dir / "text.jwlibrary"));
    EXPECT_EQ(text.fileBytes("userData.db"), "not a database");
    // The default hash covers whatever bytes were written as userData.db, even when they are no
    // database.
    EXPECT_EQ(text.manifest().hash, sha256Hex(text.folder / "userData.db"));

    OpenedBackup none = openBackup(BackupBuilder().noDatabase().build(dir / "none.jwlibrary"));
    EXPECT_EQ(none.entryNames, (std::vector<std::string>{"manifest.json"}));
    EXPECT_FALSE(none.db.isOpen());
}

TEST(BackupBuilder, MediaAndExtraEntries) {
    TempDir dir;
    // The explicit length 4 and the 100 zero bytes make a value that contains NUL characters. Code
    // that treated it as a C string anywhere on the way would cut it after four bytes.
    const std::string jpeg = std::string("\xFF\xD8\xFF\xE0", 4) + std::string(100, '\0');
    OpenedBackup packed = openBackup(BackupBuilder()
                                         .media("5C2E9A3B-1D4F-4E5A-9B8C-7D6E5F4A3B2C.jpeg", jpeg)
                                         .media("default_thumbnail.png", "png")
                                         .build(dir / "media.jwlibrary"));
    EXPECT_EQ(packed.entryNames,
              (std::vector<std::string>{"5C2E9A3B-1D4F-4E5A-9B8C-7D6E5F4A3B2C.jpeg",
                                        "default_thumbnail.png", "manifest.json", "userData.db"}));
    EXPECT_EQ(packed.fileBytes("5C2E9A3B-1D4F-4E5A-9B8C-7D6E5F4A3B2C.jpeg"), jpeg);

    const fs::path extra = BackupBuilder()
                               .entry({"media/nested.jpg", "n", ZipEntry::Method::Store})
                               .entry({"..", "unsafe"})
                               .build(dir / "extra.jwlibrary");
    // The names are read from the archive itself, since extraction changes them. The folder's
    // files come first, then the extra entries in the order they were added, not sorted.
    EXPECT_EQ(zipEntryNames(extra),
              (std::vector<std::string>{"manifest.json", "userData.db", "media/nested.jpg", ".."}));
    OpenedBackup unpacked = openBackup(extra);
    // Extraction drops the folder part of a name, so media/nested.jpg is found as nested.jpg. The
    // entry named .. does not make openBackup fail.
    EXPECT_EQ(unpacked.fileBytes("nested.jpg"), "n");

    const fs::path raw = BackupBuilder().archiveBytes("PK? no").build(dir / "raw.jwlibrary");
    // These bytes are no archive that could be unpacked, so the file is compared as it is.
    EXPECT_EQ(readWholeFile(raw), "PK? no");
}

TEST(BackupBuilder, WalFlaggedDatabasesArePackedWithoutSideFiles) {
    TempDir dir;
    const fs::path archive = BackupBuilder().walFlag().build(dir / "wal.jwlibrary");
    // SQLite keeps -wal and -shm files beside a WAL database while it is in use. Neither may end
    // up in the archive.
    EXPECT_EQ(zipEntryNames(archive), (std::vector<std::string>{"manifest.json", "userData.db"}));
    OpenedBackup backup = openBackup(archive);
    // WAL mode is recorded in the database file itself, so it is still reported after packing,
    // unpacking and opening anew.
    EXPECT_EQ(scalar(backup.db, "PRAGMA journal_mode;"), Value("wal"));
}

TEST(BackupBuilder, OneBuilderWritesEqualCopies) {
    TempDir dir;
    // The builder is const, so the test compiles only as long as writing needs no change to it.
    // Equal hashes further ask that the database bytes depend on nothing but the builder's
    // settings.
    const BackupBuilder builder =
        BackupBuilder(Schema::Real13)
            .sql("INSERT INTO Tag (TagId, Type, Name) VALUES (2, 1, 'x');");
    builder.writeFolder(dir / "one");
    builder.writeFolder(dir / "two");
    EXPECT_EQ(readWholeFile(dir / "one" / "manifest.json"),
              readWholeFile(dir / "two" / "manifest.json"));
    EXPECT_EQ(sha256Hex(dir / "one" / "userData.db"), sha256Hex(dir / "two" / "userData.db"));
    EXPECT_EQ(folderEntries(dir / "one"),
              (std::vector<std::string>{"manifest.json", "userData.db"}));
}

TEST(TempDirHelper, DeletesItsFolderWithEverythingInIt) {
    fs::path kept;
    {
        TempDir dir;
        kept = dir.path();
        dir.write("a/b/c.txt", "x");
        // Without write permission on folder a, POSIX systems refuse to delete what is in it, so
        // the cleanup has to cope with a read-only folder.
        fs::permissions(dir / "a", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(dir.list(), std::vector<std::string>{"a"});
        // Both objects end at the closing brace. The move must hand over the folder, path
        // included, and leave `dir` with nothing that hinders the deletion.
        TempDir moved = std::move(dir);
        EXPECT_EQ(moved.path(), kept);
    }
    EXPECT_FALSE(fs::exists(kept));
}

}  // namespace
}  // namespace quorvel::test
