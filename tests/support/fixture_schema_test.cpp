// The fixture schemas must refuse and allow what real JW Library databases refuse and allow;
// these tests pin that down so that tests built on them mean something.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "infrastructure/sqlite/database.h"
#include "support/backup_builder.h"
#include "support/expect_error.h"
#include "support/temp_dir.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;
using sqlite::Database;
using sqlite::Value;

// Builds small databases in each fixture schema and checks, through plain SQL, what each one
// accepts, refuses and contains. Most tests call seededDatabase, which builds one master file per
// schema in the test's temporary folder and hands out a private copy per call, so a test may
// change its database freely. Expectations are kept in tables of cases that the tests loop over,
// with schemaName labelling failures and also naming the master files. Two tests use BackupBuilder
// directly instead, because they look at a database without the seeded rows or at the layout of
// schema 8, which those rows do not fit. In the tests the temporary folder is declared before the
// databases in it, so it is destroyed after they are closed.
const char* schemaName(Schema schema) {
    switch (schema) {
        case Schema::Real8:
            return "real 8";
        case Schema::Real13:
            return "real 13";
        case Schema::Real14:
            return "real 14";
        case Schema::Real16:
            return "real 16";
        case Schema::Minimal:
            return "minimal";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new Schema gets no name here.
    return "?";
}

// A fresh copy of a database of `schema` holding a few rows the cases below refer to. The first
// copy of each schema in `dir` is built; the others are copied from it.
Database seededDatabase(const TempDir& dir, Schema schema) {
    // The schema's name is part of the file name, as in "real 13.seeded", so two schemas sharing a
    // name would share one master file and the second would be tested with the first one's tables.
    const fs::path seeded = dir / (std::string(schemaName(schema)) + ".seeded");
    // Counts over the whole test program and is never reset, so every call gets a new file name.
    // That matters because copy_file throws when its target already exists.
    static int copies = 0;
    const fs::path file = dir / ("copy-" + std::to_string(++copies) + ".db");
    const auto open = [&file] {
        Database db = Database::open(file, Database::Mode::ReadWrite);
        db.exec("PRAGMA synchronous = OFF;");  // scratch files need no durability
        return db;
    };
    // The master is only ever copied here and never opened for a test, so what one case changes
    // cannot reach the next one.
    if (fs::exists(seeded)) {
        fs::copy_file(seeded, file);
        return open();
    }
    // Parents are inserted before the rows that point at them. The study tag takes TagId 2 because
    // the real schemas already hold the Favorite tag as 1. Location 2 leaves Track NULL while
    // location 3 fills it, so that one can be repeated and the other cannot. The tag entry takes
    // position 0 of tag 2, which cases that test another rule must avoid.
    BackupBuilder(schema)
        .sql(
            "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, KeySymbol, MepsLanguage,"
            " Type) VALUES (1, 43, 3, 'nwtsty', 0, 0);"
            "INSERT INTO Location (LocationId, DocumentId, KeySymbol, IssueTagNumber, MepsLanguage,"
            " Type) VALUES (2, 1102021, 'w', 20240100, 0, 0);"
            "INSERT INTO Location (LocationId, DocumentId, Track, KeySymbol, IssueTagNumber,"
            " MepsLanguage, Type) VALUES (3, 5, 1, 'sjj', 0, 0, 2);"
            "INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, UserMarkGuid,"
            " Version) VALUES (1, 1, 1, 0, 'um-1', 1);"
            "INSERT INTO Note (NoteId, Guid, LocationId) VALUES (1, 'n-1', 1);"
            "INSERT INTO Tag (TagId, Type, Name) VALUES (2, 1, 'Study');"
            "INSERT INTO TagMap (TagMapId, NoteId, TagId, Position) VALUES (1, 1, 2, 0);"
            "INSERT INTO IndependentMedia (IndependentMediaId, OriginalFilename, FilePath,"
            " MimeType, Hash) VALUES (1, 'a.jpg', 'A.jpeg', 'image/jpeg', 'h1');"
            "INSERT INTO PlaylistItem (PlaylistItemId, Label, Accuracy, EndAction)"
            " VALUES (1, 'Item', 1, 0);"
            "INSERT INTO PlaylistItemMarker (PlaylistItemMarkerId, PlaylistItemId, Label,"
            " StartTimeTicks, DurationTicks, EndTransitionDurationTicks)"
            " VALUES (1, 1, 'm', 0, 10, 0);"
            "INSERT INTO PlaylistItemIndependentMediaMap (PlaylistItemId, IndependentMediaId,"
            " DurationTicks) VALUES (1, 1, 100);"
            "INSERT INTO Bookmark (BookmarkId, LocationId, PublicationLocationId, Slot, Title)"
            " VALUES (1, 1, 2, 0, 'b');"
            "INSERT INTO InputField (LocationId, TextTag, Value) VALUES (2, 'tt1', 'v');")
        .writeDatabase(seeded);
    fs::copy_file(seeded, file);
    return open();
}

// Stands for "the statement is accepted". It works as a marker because an expected refusal is
// always a non-empty text.
constexpr const char* kOk = "";
// Only the start of SQLite's message, which goes on with the name or the expression of the
// constraint. Cases using it therefore prove that some CHECK refused the row, not which one, so
// each statement should break just the rule it is named after.
constexpr const char* kCheck = "CHECK constraint failed";

// One statement with its expected answer per real schema. A statement runs against the seeded rows
// alone, never against what another case left behind, so it must bring any further rows it needs
// itself.
struct ConstraintCase {
    const char* name;
    const char* sql;
    // What each real schema answers: "" when the statement succeeds, else the start of the
    // error message. The minimal schema accepts every statement.
    const char* v13;
    // Differs from the other two where schema 14 alone has a rule: a playlist item entered twice
    // under one tag is refused here and accepted by 13 and 16.
    const char* v14;
    // Differs from 13 and 14 for a repeated media location, where the rule is an index and SQLite
    // words the error differently.
    const char* v16;
};

// Runs every case against every schema on a copy of its own. A case passes when the statement is
// accepted and "" was expected, or when it is refused with a message that starts with the expected
// text.
TEST(FixtureSchemas, RealSchemasEnforceWhatRealDatabasesEnforce) {
    // SQLite lists the columns in the order the constraint declares them, so this text pins that
    // order as well as the columns.
    const char* bibleGroup =
        "UNIQUE constraint failed: Location.BookNumber, Location.ChapterNumber, "
        "Location.KeySymbol, Location.MepsLanguage, Location.Type";
    // Used for schemas 13 and 14, where the rule is on plain columns and SQLite can name them.
    const char* mediaGroup =
        "UNIQUE constraint failed: Location.KeySymbol, Location.IssueTagNumber, "
        "Location.MepsLanguage, Location.DocumentId, Location.Track, Location.Type";
    // SQLite names the index instead of its columns when the index is built on expressions, which
    // is how schema 16 can treat NULL and '' alike.
    const char* mediaIndex = "UNIQUE constraint failed: index 'IX_Location_Media'";
    // Each statement is shaped to meet one rule only. For example, tagging note 1 again uses
    // position 1, because position 0 is taken and would trip the position rule instead. Tagging a
    // location twice needs two rows in one statement, at positions 1 and 2, since no location is
    // tagged in the seed. The repeated Bible chapter with no language also needs two rows: SQLite
    // counts NULLs as different from each other in a UNIQUE constraint, so both go in.
    const std::vector<ConstraintCase> cases{
        {"Bible chapter twice",
         "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, KeySymbol, MepsLanguage, "
         "Type) VALUES (10, 43, 3, 'nwtsty', 0, 0);",
         bibleGroup, bibleGroup, bibleGroup},
        {"a NULL column lets the Bible group repeat",
         "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, KeySymbol, Type) "
         "VALUES (10, 43, 3, 'nwtsty', 0), (11, 43, 3, 'nwtsty', 0);",
         kOk, kOk, kOk},
        {"media location twice",
         "INSERT INTO Location (LocationId, DocumentId, Track, KeySymbol, IssueTagNumber, "
         "MepsLanguage, Type) VALUES (10, 5, 1, 'sjj', 0, 0, 2);",
         mediaGroup, mediaGroup, mediaIndex},
        {"a NULL Track lets the media group repeat",
         "INSERT INTO Location (LocationId, DocumentId, KeySymbol, IssueTagNumber, MepsLanguage, "
         "Type) VALUES (10, 1102021, 'w', 20240100, 0, 0);",
         kOk, kOk, kOk},
        {"IssueTagNumber is required",
         "INSERT INTO Location (LocationId, DocumentId, IssueTagNumber, Type) VALUES (10, 7, NULL, "
         "0);",
         "NOT NULL constraint failed: Location.IssueTagNumber",
         "NOT NULL constraint failed: Location.IssueTagNumber",
         "NOT NULL constraint failed: Location.IssueTagNumber"},
        {"a document location needs a document, track or book",
         "INSERT INTO Location (LocationId, KeySymbol, Type) VALUES (10, 'w', 0);", kCheck, kCheck,
         kCheck},
        {"a Bible location has no book",
         "INSERT INTO Location (LocationId, KeySymbol, BookNumber, Type) VALUES (10, 'nwt', 5, 1);",
         kCheck, kCheck, kCheck},
        {"a media location has no chapter",
         "INSERT INTO Location (LocationId, KeySymbol, ChapterNumber, Track, Type) "
         "VALUES (10, 'sjj', 2, 1, 3);",
         kCheck, kCheck, kCheck},
        {"highlight GUIDs are unique",
         "INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, UserMarkGuid, "
         "Version) VALUES (2, 1, 1, 0, 'um-1', 1);",
         "UNIQUE constraint failed: UserMark.UserMarkGuid",
         "UNIQUE constraint failed: UserMark.UserMarkGuid",
         "UNIQUE constraint failed: UserMark.UserMarkGuid"},
        {"block type is 1 or 2",
         "INSERT INTO BlockRange (BlockRangeId, BlockType, Identifier, UserMarkId) "
         "VALUES (1, 3, 1, 1);",
         kCheck, kCheck, kCheck},
        {"note GUIDs are unique", "INSERT INTO Note (NoteId, Guid) VALUES (2, 'n-1');",
         "UNIQUE constraint failed: Note.Guid", "UNIQUE constraint failed: Note.Guid",
         "UNIQUE constraint failed: Note.Guid"},
        {"a note of block type 0 has no block identifier",
         "INSERT INTO Note (NoteId, Guid, BlockType, BlockIdentifier) VALUES (2, 'n-2', 0, 4);",
         kCheck, kCheck, kCheck},
        {"a note of block type 1 needs a block identifier",
         "INSERT INTO Note (NoteId, Guid, BlockType) VALUES (2, 'n-2', 1);", kCheck, kCheck,
         kCheck},
        {"a note's LastModified is required",
         "INSERT INTO Note (NoteId, Guid, LastModified) VALUES (2, 'n-2', NULL);",
         "NOT NULL constraint failed: Note.LastModified",
         "NOT NULL constraint failed: Note.LastModified",
         "NOT NULL constraint failed: Note.LastModified"},
        {"tags are unique by type and name",
         "INSERT INTO Tag (TagId, Type, Name) VALUES (3, 0, 'Favorite');",
         "UNIQUE constraint failed: Tag.Type, Tag.Name",
         "UNIQUE constraint failed: Tag.Type, Tag.Name",
         "UNIQUE constraint failed: Tag.Type, Tag.Name"},
        {"tag types are 0, 1 and 2", "INSERT INTO Tag (TagId, Type, Name) VALUES (3, 3, 'x');",
         kCheck, kCheck, kCheck},
        {"tag names are not empty", "INSERT INTO Tag (TagId, Type, Name) VALUES (3, 1, '');",
         kCheck, kCheck, kCheck},
        {"a tag entry needs a target",
         "INSERT INTO TagMap (TagMapId, TagId, Position) VALUES (2, 2, 1);", kCheck, kCheck,
         kCheck},
        {"a tag entry has only one target",
         "INSERT INTO TagMap (TagMapId, NoteId, LocationId, TagId, Position) "
         "VALUES (2, 1, 1, 2, 1);",
         kCheck, kCheck, kCheck},
        {"positions are unique per tag",
         "INSERT INTO TagMap (TagMapId, LocationId, TagId, Position) VALUES (2, 1, 2, 0);",
         "UNIQUE constraint failed: TagMap.TagId, TagMap.Position",
         "UNIQUE constraint failed: TagMap.TagId, TagMap.Position",
         "UNIQUE constraint failed: TagMap.TagId, TagMap.Position"},
        {"a note is tagged once per tag",
         "INSERT INTO TagMap (TagMapId, NoteId, TagId, Position) VALUES (2, 1, 2, 1);",
         "UNIQUE constraint failed: TagMap.TagId, TagMap.NoteId",
         "UNIQUE constraint failed: TagMap.TagId, TagMap.NoteId",
         "UNIQUE constraint failed: TagMap.TagId, TagMap.NoteId"},
        {"a location is tagged once per tag",
         "INSERT INTO TagMap (TagMapId, LocationId, TagId, Position) VALUES (2, 1, 2, 1), "
         "(3, 1, 2, 2);",
         "UNIQUE constraint failed: TagMap.TagId, TagMap.LocationId",
         "UNIQUE constraint failed: TagMap.TagId, TagMap.LocationId",
         "UNIQUE constraint failed: TagMap.TagId, TagMap.LocationId"},
        {"a playlist item is tagged once per tag only on iOS",
         "INSERT INTO TagMap (TagMapId, PlaylistItemId, TagId, Position) VALUES (2, 1, 2, 1), "
         "(3, 1, 2, 2);",
         kOk, "UNIQUE constraint failed: TagMap.TagId, TagMap.PlaylistItemId", kOk},
        {"one bookmark per slot of a publication",
         "INSERT INTO Bookmark (BookmarkId, LocationId, PublicationLocationId, Slot, Title) "
         "VALUES (2, 1, 2, 0, 'c');",
         "UNIQUE constraint failed: Bookmark.PublicationLocationId, Bookmark.Slot",
         "UNIQUE constraint failed: Bookmark.PublicationLocationId, Bookmark.Slot",
         "UNIQUE constraint failed: Bookmark.PublicationLocationId, Bookmark.Slot"},
        {"one input field per location and tag",
         "INSERT INTO InputField (LocationId, TextTag, Value) VALUES (2, 'tt1', 'w');",
         "UNIQUE constraint failed: InputField.LocationId, InputField.TextTag",
         "UNIQUE constraint failed: InputField.LocationId, InputField.TextTag",
         "UNIQUE constraint failed: InputField.LocationId, InputField.TextTag"},
        {"media file paths are unique",
         "INSERT INTO IndependentMedia (IndependentMediaId, OriginalFilename, FilePath, MimeType, "
         "Hash) VALUES (2, 'b.jpg', 'A.jpeg', 'image/jpeg', 'h2');",
         "UNIQUE constraint failed: IndependentMedia.FilePath",
         "UNIQUE constraint failed: IndependentMedia.FilePath",
         "UNIQUE constraint failed: IndependentMedia.FilePath"},
        {"media hashes are not empty",
         "INSERT INTO IndependentMedia (IndependentMediaId, OriginalFilename, FilePath, MimeType, "
         "Hash) VALUES (2, 'b.jpg', 'B.jpeg', 'image/jpeg', '');",
         kCheck, kCheck, kCheck},
        {"accuracy descriptions are unique",
         "INSERT INTO PlaylistItemAccuracy (PlaylistItemAccuracyId, Description) "
         "VALUES (3, 'Accurate');",
         "UNIQUE constraint failed: PlaylistItemAccuracy.Description",
         "UNIQUE constraint failed: PlaylistItemAccuracy.Description",
         "UNIQUE constraint failed: PlaylistItemAccuracy.Description"},
        {"playlist labels are not empty",
         "INSERT INTO PlaylistItem (PlaylistItemId, Label, Accuracy, EndAction) "
         "VALUES (2, '', 1, 0);",
         kCheck, kCheck, kCheck},
        {"end actions are 0 to 3",
         "INSERT INTO PlaylistItem (PlaylistItemId, Label, Accuracy, EndAction) "
         "VALUES (2, 'x', 1, 4);",
         kCheck, kCheck, kCheck},
        {"one marker per start time of an item",
         "INSERT INTO PlaylistItemMarker (PlaylistItemMarkerId, PlaylistItemId, Label, "
         "StartTimeTicks, DurationTicks, EndTransitionDurationTicks) VALUES (2, 1, 'n', 0, 5, 0);",
         "UNIQUE constraint failed: PlaylistItemMarker.PlaylistItemId, "
         "PlaylistItemMarker.StartTimeTicks",
         "UNIQUE constraint failed: PlaylistItemMarker.PlaylistItemId, "
         "PlaylistItemMarker.StartTimeTicks",
         "UNIQUE constraint failed: PlaylistItemMarker.PlaylistItemId, "
         "PlaylistItemMarker.StartTimeTicks"},
        {"map tables have composite primary keys",
         "INSERT INTO PlaylistItemIndependentMediaMap (PlaylistItemId, IndependentMediaId, "
         "DurationTicks) VALUES (1, 1, 200);",
         "UNIQUE constraint failed: PlaylistItemIndependentMediaMap.PlaylistItemId, "
         "PlaylistItemIndependentMediaMap.IndependentMediaId",
         "UNIQUE constraint failed: PlaylistItemIndependentMediaMap.PlaylistItemId, "
         "PlaylistItemIndependentMediaMap.IndependentMediaId",
         "UNIQUE constraint failed: PlaylistItemIndependentMediaMap.PlaylistItemId, "
         "PlaylistItemIndependentMediaMap.IndependentMediaId"},
        {"foreign keys are not enforced unless turned on",
         "INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, UserMarkGuid, "
         "Version) VALUES (2, 1, 999, 0, 'um-2', 1);",
         kOk, kOk, kOk},
        {"LastModified refuses inserts", "INSERT INTO LastModified (LastModified) VALUES ('x');",
         "INSERT INTO LastModified not allowed", "INSERT INTO LastModified not allowed",
         "INSERT INTO LastModified not allowed"},
        {"LastModified refuses deletes", "DELETE FROM LastModified;",
         "DELETE FROM LastModified not allowed", "DELETE FROM LastModified not allowed",
         "DELETE FROM LastModified not allowed"},
        {"LastModified takes updates", "UPDATE LastModified SET LastModified = 'x';", kOk, kOk,
         kOk},
    };
    // Shared by all the cases, so each schema is built once and then only copied.
    TempDir dir;
    for (const Schema schema : {Schema::Real13, Schema::Real14, Schema::Real16, Schema::Minimal}) {
        for (const ConstraintCase& c : cases) {
            // The minimal schema has no column in the table of cases and falls through to kOk:
            // whatever the real ones refuse, it must accept.
            const char* expected = schema == Schema::Real13   ? c.v13
                                   : schema == Schema::Real14 ? c.v14
                                   : schema == Schema::Real16 ? c.v16
                                                              : kOk;
            const std::string label = std::string(schemaName(schema)) + ": " + c.name;
            // A fresh copy per case is needed because many statements insert the same row number.
            // The NULL-language case leaves locations 10 and 11 behind, and on a shared database
            // the next insert of location 10 would fail on its primary key instead of the rule
            // under test.
            Database db = seededDatabase(dir, schema);
            try {
                db.exec(c.sql);
                // Reached only when exec did not throw, so any non-empty expectation is a failure
                // here. The macro compares the characters, not the pointers.
                EXPECT_STREQ(expected, kOk) << label << ": the statement was accepted";
            } catch (const sqlite::SqliteError& error) {
                // Needed besides the comparison below: with "" expected, that one compares two
                // empty strings and passes, so only this line reports a refusal nobody expected.
                EXPECT_NE(std::string(expected), kOk) << label << ": " << error.message();
                // Cuts the message to the length of the expected text. A message shorter than that
                // is kept whole and simply compares unequal.
                EXPECT_EQ(error.message().substr(0, std::string(expected).size()), expected)
                    << label;
            }
        }
    }
}

// Pins that these tables are declared WITHOUT ROWID, so that code reading rowid from them fails on
// the fixtures too. SQLite rejects the name while preparing the query, so it does not matter that
// some of the tables are empty.
TEST(FixtureSchemas, MapTablesHaveNoRowid) {
    const std::vector<std::string> maps{
        "PlaylistItemIndependentMediaMap", "PlaylistItemLocationMap",
        "PlaylistItemMarkerBibleVerseMap", "PlaylistItemMarkerParagraphMap"};
    TempDir dir;
    for (const Schema schema : {Schema::Real13, Schema::Real14, Schema::Real16}) {
        Database db = seededDatabase(dir, schema);
        for (const std::string& table : maps) {
            // The table name is joined into the text because SQLite cannot bind an identifier as a
            // parameter. If the table had a rowid, the query would succeed and failsWith would
            // report that no error was thrown.
            EXPECT_TRUE(failsWith([&] { db.query("SELECT rowid FROM " + table + ";"); },
                                  ErrorKind::Sqlite, "no such column: rowid"))
                << schemaName(schema) << ": " << table;
        }
    }
}

// Checks the rows a real schema brings by itself, before any test adds its own. It therefore
// builds the file without seededDatabase, whose extra tag and note would break the counts.
TEST(FixtureSchemas, NewDatabasesHoldTheSeededRows) {
    TempDir dir;
    for (const Schema schema : {Schema::Real13, Schema::Real14, Schema::Real16}) {
        SCOPED_TRACE(schemaName(schema));
        const fs::path file = dir / (std::string(schemaName(schema)) + "-empty.db");
        // The time carries an offset of two hours, and the check at the end expects the very same
        // text, so converting it to UTC on the way would fail.
        BackupBuilder(schema).lastModified("2023-04-28T23:18:00+02:00").writeDatabase(file);
        Database db = Database::open(file, Database::Mode::ReadOnly);
        const auto tags = db.query("SELECT TagId, Type, Name FROM Tag;");
        // Asserts rather than expects, because the lines after it index into the result and must
        // not run on an empty one.
        ASSERT_EQ(tags.size(), 1u);
        EXPECT_EQ(tags[0]["TagId"], Value(1));
        EXPECT_EQ(tags[0]["Type"], Value(0));
        EXPECT_EQ(tags[0]["Name"], Value("Favorite"));
        const auto accuracy = db.query(
            "SELECT PlaylistItemAccuracyId AS id, Description FROM PlaylistItemAccuracy ORDER BY "
            "id;");
        ASSERT_EQ(accuracy.size(), 2u);
        EXPECT_EQ(accuracy[0]["Description"], Value("Accurate"));
        EXPECT_EQ(accuracy[1]["id"], Value(2));
        EXPECT_EQ(accuracy[1]["Description"], Value("NeedsUserVerification"));
        // Joins the times of all rows with commas, so a second row with a time would change the
        // text: one comparison checks both the value and that it stands alone.
        EXPECT_EQ(scalar(db, "SELECT group_concat(LastModified) FROM LastModified;"),
                  Value("2023-04-28T23:18:00+02:00"));
        EXPECT_EQ(countRows(db, "Note"), 0);
    }
}

// What sets one schema apart from the others. Both sets are compared for equality, so a table or
// trigger too many fails just as a missing one does.
struct VersionCase {
    Schema schema;
    std::int64_t userVersion;
    std::set<std::string> extraTables;     // besides the tables the merge uses
    std::set<std::string> stampingTables;  // tables whose changes stamp LastModified
};

// Reads the version, the tables and the triggers from the database itself. The seeded rows do not
// affect any of the three.
TEST(FixtureSchemas, VersionsDifferAsTheAppsDo) {
    const std::set<std::string> core{"BlockRange", "Bookmark", "IndependentMedia", "Note",
                                     "Tag",        "TagMap",   "UserMark"};
    // Works on a copy of `core`, so each case adds its own tables without changing the set the
    // others and the filter below rely on.
    auto with = [&core](std::initializer_list<const char*> more) {
        std::set<std::string> tables = core;
        for (const char* table : more)
            tables.insert(table);
        return tables;
    };
    // Edits to InputField stamp the time in 13 and 14 but not in 16, and edits to PlaylistItem do
    // so in 14 alone. The minimal schema has no such triggers and keeps 0, the version SQLite
    // gives a new database.
    const std::vector<VersionCase> cases{
        {Schema::Real13, 13, {"android_metadata"}, with({"InputField"})},
        {Schema::Real14, 14, {"grdb_migrations"}, with({"InputField", "PlaylistItem"})},
        {Schema::Real16, 16, {"android_metadata"}, core},
        {Schema::Minimal, 0, {}, {}},
    };
    TempDir dir;
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(schemaName(c.schema));
        Database db = seededDatabase(dir, c.schema);
        EXPECT_EQ(scalar(db, "PRAGMA user_version;"), Value(c.userVersion));

        std::set<std::string> extra;
        for (const auto& row : db.query("SELECT name FROM sqlite_master WHERE type = 'table';")) {
            const std::string name = row["name"].text();
            // Drops the known tables and keeps the rest. Anything starting with "Playlist" is
            // passed over, while a table SQLite adds for itself, such as sqlite_sequence for
            // AUTOINCREMENT, would count as extra.
            if (!name.starts_with("Playlist") && name != "Location" && name != "InputField" &&
                name != "LastModified" && !core.contains(name)) {
                extra.insert(name);
            }
        }
        EXPECT_EQ(extra, c.extraTables);

        std::set<std::string> stamping;
        // Triggers are recognised by the start of their name, and tbl_name gives the table each
        // one watches. A table may have several, for inserts, updates and deletes, and counts
        // once.
        for (const auto& row :
             db.query("SELECT DISTINCT tbl_name FROM sqlite_master WHERE type = 'trigger' AND "
                      "name LIKE 'TR_Update_LastModified_%';")) {
            stamping.insert(row["tbl_name"].text());
        }
        EXPECT_EQ(stamping, c.stampingTables);
    }
}

// The tables and columns the merge reads or writes; the minimal schema has exactly these, the
// real ones at least these.
const std::map<std::string, std::set<std::string>>& usedColumns() {
    // Static, so the map is built on the first call and the returned reference stays valid for the
    // rest of the program. A column the merge starts to use has to be added here and to the
    // minimal schema together, or the exact comparison fails.
    static const std::map<std::string, std::set<std::string>> columns{
        {"Location",
         {"LocationId", "BookNumber", "ChapterNumber", "DocumentId", "Track", "IssueTagNumber",
          "KeySymbol", "MepsLanguage", "Type", "Title"}},
        {"UserMark",
         {"UserMarkId", "ColorIndex", "LocationId", "StyleIndex", "UserMarkGuid", "Version"}},
        {"BlockRange",
         {"BlockRangeId", "BlockType", "Identifier", "StartToken", "EndToken", "UserMarkId"}},
        {"Note",
         {"NoteId", "Guid", "UserMarkId", "LocationId", "Title", "Content", "LastModified",
          "Created", "BlockType", "BlockIdentifier"}},
        {"Tag", {"TagId", "Type", "Name"}},
        {"TagMap", {"TagMapId", "PlaylistItemId", "LocationId", "NoteId", "TagId", "Position"}},
        {"Bookmark",
         {"BookmarkId", "LocationId", "PublicationLocationId", "Slot", "Title", "Snippet",
          "BlockType", "BlockIdentifier"}},
        {"InputField", {"LocationId", "TextTag", "Value"}},
        {"IndependentMedia",
         {"IndependentMediaId", "OriginalFilename", "FilePath", "MimeType", "Hash"}},
        {"PlaylistItemAccuracy", {"PlaylistItemAccuracyId", "Description"}},
        {"PlaylistItem",
         {"PlaylistItemId", "Label", "StartTrimOffsetTicks", "EndTrimOffsetTicks", "Accuracy",
          "EndAction", "ThumbnailFilePath"}},
        {"PlaylistItemIndependentMediaMap",
         {"PlaylistItemId", "IndependentMediaId", "DurationTicks"}},
        {"PlaylistItemLocationMap",
         {"PlaylistItemId", "LocationId", "MajorMultimediaType", "BaseDurationTicks"}},
        {"PlaylistItemMarker",
         {"PlaylistItemMarkerId", "PlaylistItemId", "Label", "StartTimeTicks", "DurationTicks",
          "EndTransitionDurationTicks"}},
        {"PlaylistItemMarkerBibleVerseMap", {"PlaylistItemMarkerId", "VerseId"}},
        {"PlaylistItemMarkerParagraphMap",
         {"PlaylistItemMarkerId", "MepsDocumentId", "ParagraphIndex",
          "MarkerIndexWithinParagraph"}},
        {"LastModified", {"LastModified"}},
    };
    return columns;
}

// Gives an empty set for a table that does not exist, since SQLite then returns no rows rather
// than an error. The test of schema 8 uses this to show that a table is absent.
std::set<std::string> columnsOf(Database& db, const std::string& table) {
    std::set<std::string> names;
    for (const auto& row : db.query("SELECT name FROM pragma_table_info(?);", {table})) {
        names.insert(row["name"].text());
    }
    return names;
}

// Holds the minimal schema to exactly the listed columns and the real ones to at least those. Code
// that passes on the minimal schema thus uses no column a real one lacks.
TEST(FixtureSchemas, EverySchemaHasTheColumnsTheMergeUses) {
    TempDir dir;
    for (const Schema schema : {Schema::Real13, Schema::Real14, Schema::Real16, Schema::Minimal}) {
        Database db = seededDatabase(dir, schema);
        for (const auto& [table, columns] : usedColumns()) {
            const std::set<std::string> present = columnsOf(db, table);
            if (schema == Schema::Minimal) {
                // Equality fails in both directions: for a column missing from the minimal schema
                // and for one it has beyond the list.
                EXPECT_EQ(present, columns) << schemaName(schema) << ": " << table;
                continue;
            }
            for (const std::string& column : columns) {
                // Checked one column at a time so that a failure names the column. A missing table
                // shows up as a failure for each of its columns.
                EXPECT_TRUE(present.contains(column))
                    << schemaName(schema) << ": " << table << "." << column;
            }
        }
    }
    // These two columns are why the media rule of 16 differs from the older one; the test after
    // this relies on them.
    Database v16 = seededDatabase(dir, Schema::Real16);
    const std::set<std::string> location = columnsOf(v16, "Location");
    EXPECT_TRUE(location.contains("Specialty"));
    EXPECT_TRUE(location.contains("Edition"));
    Database v14 = seededDatabase(dir, Schema::Real14);
    EXPECT_FALSE(columnsOf(v14, "Location").contains("Specialty"));
}

// Pins both sides of the index: a row equal to location 3 except for '' in place of NULL is
// refused, and one that differs by a real value is accepted.
TEST(FixtureSchemas, TheMediaIndexOfSchema16ReadsNullAsEmpty) {
    TempDir dir;
    Database db = seededDatabase(dir, Schema::Real16);
    // Location 3 has NULL Specialty and Edition; '' is the same to the index, 'x' is not.
    EXPECT_TRUE(failsWith(
        [&] {
            // Edition is left out and stays NULL, so Specialty is the only difference from
            // location 3. Under a plain UNIQUE constraint the NULLs would have let this row in.
            db.exec(
                "INSERT INTO Location (LocationId, DocumentId, Track, KeySymbol, "
                "IssueTagNumber, MepsLanguage, Type, Specialty) "
                "VALUES (10, 5, 1, 'sjj', 0, 0, 2, '');");
        },
        ErrorKind::Sqlite, "UNIQUE constraint failed: index 'IX_Location_Media'"));
    db.exec(
        "INSERT INTO Location (LocationId, DocumentId, Track, KeySymbol, IssueTagNumber, "
        "MepsLanguage, Type, Edition) VALUES (11, 5, 1, 'sjj', 0, 0, 2, 'x');");
    // Three seeded locations and the accepted one make 4, which also shows that the refused insert
    // left nothing behind.
    EXPECT_EQ(countRows(db, "Location"), 4);
}

// Writes its own rows, since this layout names the accuracy column AccuracyStatement and keeps an
// item's media in PlaylistMedia.
TEST(FixtureSchemas, Schema8IsTheOlderLayout) {
    TempDir dir;
    const fs::path file = dir / "v8.db";
    BackupBuilder(Schema::Real8)
        .lastModified("2022-05-01T10:00:00Z")
        .sql(
            "INSERT INTO Location (LocationId, KeySymbol, MepsLanguage, DocumentId, Type) "
            "VALUES (1, 'w', 0, 1102021, 0);"
            "INSERT INTO Note (NoteId, Guid, LocationId) VALUES (1, 'n-1', 1);"
            "INSERT INTO PlaylistMedia (PlaylistMediaId, MediaType, Label, Filename) "
            "VALUES (1, 1, 'Photo', 'a.jpg');"
            "INSERT INTO PlaylistItem (PlaylistItemId, Label, AccuracyStatement, EndAction, "
            "PlaylistMediaId) VALUES (1, 'Item', 0, 0, 1);")
        .writeDatabase(file);
    // Opened for writing because the test goes on to insert rows.
    Database db = Database::open(file, Database::Mode::ReadWrite);
    EXPECT_EQ(scalar(db, "PRAGMA user_version;"), Value(8));
    EXPECT_FALSE(columnsOf(db, "Note").contains("Created"));
    EXPECT_FALSE(columnsOf(db, "PlaylistItem").contains("ThumbnailFilePath"));
    // Empty means that the whole table is absent, not just its columns.
    EXPECT_TRUE(columnsOf(db, "PlaylistItemAccuracy").empty());
    EXPECT_TRUE(columnsOf(db, "TagMap").contains("NoteId"));
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger';"), Value(0));
    // Unlike the newer real schemas, this one starts without the Favorite tag.
    EXPECT_EQ(countRows(db, "Tag"), 0);
    // Without triggers LastModified keeps the chosen time and takes more rows.
    EXPECT_EQ(scalar(db, "SELECT LastModified FROM LastModified;"), Value("2022-05-01T10:00:00Z"));
    // The time has to be read before this insert, while the table still has a single row. The
    // newer real schemas refuse the same kind of statement through a trigger.
    db.exec("INSERT INTO LastModified DEFAULT VALUES;");
    EXPECT_EQ(countRows(db, "LastModified"), 2);
    // Its language column is required.
    EXPECT_TRUE(failsWith(
        [&] {
            // Leaves out only MepsLanguage. The newer real schemas accept a location without it,
            // as the NULL case of the Bible group shows.
            db.exec(
                "INSERT INTO Location (LocationId, KeySymbol, DocumentId, Type) "
                "VALUES (2, 'w', 5, 0);");
        },
        ErrorKind::Sqlite, "NOT NULL constraint failed: Location.MepsLanguage"));
}

}  // namespace
}  // namespace quorvel::test
