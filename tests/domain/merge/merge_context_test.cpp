#include "domain/merge/merge_context.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "support/backup_builder.h"
#include "support/temp_dir.h"

namespace quorvel::detail {
namespace {

namespace fs = std::filesystem;
using sqlite::Database;
using sqlite::Value;
using test::BackupBuilder;
using test::Schema;
using test::TempDir;

// A destination database written by the builder and opened as the merge opens it.
class MergeContextTest : public ::testing::Test {
protected:
    MergeContext& open(const BackupBuilder& builder) {
        builder.writeDatabase(dir / "userData.db");
        db = Database::open(dir / "userData.db", Database::Mode::ReadWrite);
        context = std::make_unique<MergeContext>(db, dir.path(), report);
        context->loadBaseIndexes();
        return *context;
    }

    TempDir dir;
    Database db;
    MergeReport report;
    std::unique_ptr<MergeContext> context;
};

std::string key(std::initializer_list<std::string_view> parts, char separator = kKeySeparator) {
    std::string text;
    bool first = true;
    for (std::string_view part : parts) {
        if (!first) text += separator;
        first = false;
        text += part;
    }
    return text;
}

TEST_F(MergeContextTest, CountersFollowTheHighestIdAndMissingTablesGiveZero) {
    MergeContext& c = open(BackupBuilder(Schema::Minimal)
                               .sql("INSERT INTO UserMark (UserMarkId, LocationId, UserMarkGuid, Version) VALUES (1, 1, 'a', 1), (2, 1, 'b', 1), (7, 1, 'c', 3);"
                                    "DROP TABLE Bookmark;"));
    EXPECT_EQ(c.lastUserMarkId, 7);
    EXPECT_EQ(c.lastBookmarkId, 0);
    EXPECT_FALSE(c.tableExists("Bookmark"));
    EXPECT_TRUE(c.bookmarkSlots.empty());
    EXPECT_EQ(c.lastNoteId, 0);  // present but empty
    EXPECT_EQ(c.userMarksByGuid.at("c").id, 7);
    EXPECT_EQ(c.userMarksByGuid.at("c").version, 3);
}

TEST_F(MergeContextTest, IndexesEveryTableByItsIdentityKey) {
    MergeContext& c = open(BackupBuilder(Schema::Minimal).sql(
        "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, KeySymbol, MepsLanguage, Type) VALUES (4, 1, 3, 'abc', 0, 0);"
        "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, KeySymbol, MepsLanguage, Type) VALUES (9, 1, 3, 'abc', 0, 0);"
        "INSERT INTO Note (NoteId, Guid, LastModified) VALUES (3, 'g1', '2024-05-29T16:20:13+0200'), (4, 'g2', NULL), (5, 'g3', 'soon');"
        "INSERT INTO Tag (TagId, Type, Name) VALUES (2, 1, 'Study');"
        "INSERT INTO TagMap (TagMapId, PlaylistItemId, LocationId, NoteId, TagId, Position) VALUES (1, NULL, 5, 9, 2, 0), (2, NULL, NULL, 9, 2, 1), (3, NULL, NULL, NULL, 2, 2);"
        "INSERT INTO Bookmark (BookmarkId, LocationId, PublicationLocationId, Slot) VALUES (1, 4, 9, 3);"
        "INSERT INTO InputField (LocationId, TextTag, Value) VALUES (4, 'tt1', 'x');"
        "INSERT INTO IndependentMedia (IndependentMediaId, FilePath, Hash) VALUES (6, 'a.jpg', 'h1');"
        "INSERT INTO PlaylistItemAccuracy (PlaylistItemAccuracyId, Description) VALUES (1, 'Accurate');"));

    // Two rows with the same key: the later one stays.
    const std::string locationKey{"1\x01" "3\x01" "\0\x01" "\0\x01" "\0\x01" "abc\x01" "0\x01" "0", 17};
    EXPECT_EQ(c.locationIdsByKey.size(), 1u);
    EXPECT_EQ(c.locationIdsByKey.at(locationKey), 9);
    EXPECT_EQ(c.lastLocationId, 9);

    EXPECT_EQ(c.notesByGuid.at("g1").id, 3);
    ASSERT_TRUE(c.notesByGuid.at("g1").lastModified.has_value());
    EXPECT_FALSE(c.notesByGuid.at("g2").lastModified.has_value());
    EXPECT_FALSE(c.notesByGuid.at("g3").lastModified.has_value());

    EXPECT_EQ(c.tagIdsByKey.at(key({"1", "Study"})), 2);
    // The playlist item, then the location, then the note is the assignment's target.
    EXPECT_EQ(c.tagMapKeys, (std::unordered_set<std::string>{key({"2", "l5"}), key({"2", "n9"})}));
    EXPECT_EQ(c.bookmarkSlots.at("9:3"), 4);
    EXPECT_TRUE(c.inputFieldKeys.contains(key({"4", "tt1"})));
    EXPECT_EQ(c.mediaByHash.at("h1").filePath, "a.jpg");
    EXPECT_TRUE(c.mediaFilePaths.contains("a.jpg"));
    EXPECT_EQ(c.accuracyIdsByDescription.at("Accurate"), 1);
}

TEST_F(MergeContextTest, NullInARequiredColumnFailsWithATypeError) {
    BackupBuilder builder(Schema::Minimal);
    builder.sql("INSERT INTO UserMark (UserMarkId, LocationId, UserMarkGuid, Version) VALUES (1, 1, 'a', NULL);");
    builder.writeDatabase(dir / "userData.db");
    db = Database::open(dir / "userData.db", Database::Mode::ReadWrite);
    MergeContext c(db, dir.path(), report);
    try {
        c.loadBaseIndexes();
        ADD_FAILURE() << "loading should fail";
    } catch (const QuorvelError& error) {
        EXPECT_EQ(error.describe(), "TypeError: UserMark.Version must be an integer, but is NULL.");
    }
}

TEST_F(MergeContextTest, NextTagPositionAsksTheDatabaseOncePerTag) {
    MergeContext& c = open(BackupBuilder(Schema::Minimal)
                               .sql("INSERT INTO TagMap (TagMapId, NoteId, TagId, Position) VALUES (1, 1, 3, 4);"));
    EXPECT_EQ(c.nextTagPosition(8), 0);
    EXPECT_EQ(c.nextTagPosition(8), 1);
    EXPECT_EQ(c.nextTagPosition(3), 5);
    // A row written behind the context's back is not seen: the position comes from the cache.
    db.exec("INSERT INTO TagMap (TagMapId, NoteId, TagId, Position) VALUES (2, 2, 3, 50);");
    EXPECT_EQ(c.nextTagPosition(3), 6);
    EXPECT_EQ(c.nextTagPosition(8), 2);
}

TEST_F(MergeContextTest, StatementCacheReusesTheFirstTextOfAName) {
    MergeContext& c = open(BackupBuilder(Schema::Minimal));
    c.execPrepared("insertTag", "INSERT INTO Tag (TagId, Type, Name) VALUES (?, ?, ?);", {1, 1, "One"});
    // Same name, other text: the cached statement runs.
    c.execPrepared("insertTag", "DELETE FROM Tag;", {2, 1, "Two"});
    EXPECT_EQ(test::countRows(db, "Tag"), 2);
    EXPECT_EQ(c.cachedStatementCount(), 1u);

    // A failing run leaves the statement usable.
    EXPECT_THROW(c.execPrepared("insertTag", "", {1, 1, "Duplicate id"}), sqlite::SqliteError);
    c.execPrepared("insertTag", "", {3, Value(), Value()});
    EXPECT_EQ(test::countRows(db, "Tag"), 3);
    // Values keep their storage class.
    EXPECT_EQ(test::scalar(db, "SELECT typeof(Type) FROM Tag WHERE TagId = 3;"), Value("null"));

    c.disposeStatements();
    c.disposeStatements();
    EXPECT_EQ(c.cachedStatementCount(), 0u);
    c.execPrepared("insertTag", "INSERT INTO Tag (TagId, Type, Name) VALUES (?, ?, ?);", {4, 1, "Four"});
    EXPECT_EQ(test::countRows(db, "Tag"), 4);
}

TEST_F(MergeContextTest, PlaylistSignaturesIgnoreIdsAndLinkOrder) {
    // Two items with the same content whose links are stored in another order, and a third
    // that differs in one marker.
    BackupBuilder builder(Schema::Minimal);
    builder.sql(
        "INSERT INTO Location (LocationId, KeySymbol, MepsLanguage, Type, DocumentId) VALUES (1, 'w', 0, 0, 100), (2, 'w', 0, 0, 200);"
        "INSERT INTO IndependentMedia (IndependentMediaId, FilePath, Hash) VALUES (1, 'a.jpg', 'hb'), (2, 'b.jpg', 'ha');"
        "INSERT INTO PlaylistItem (PlaylistItemId, Label, StartTrimOffsetTicks, EndTrimOffsetTicks, Accuracy, EndAction) VALUES"
        " (10, 'Clip', 5, NULL, 1, 0), (20, 'Clip', 5, NULL, 2, 0), (30, 'Clip', 5, NULL, 1, 0);"
        "INSERT INTO PlaylistItemIndependentMediaMap (PlaylistItemId, IndependentMediaId, DurationTicks) VALUES (10, 1, 0), (10, 2, 0), (20, 2, 0), (20, 1, 0), (30, 1, 0), (30, 2, 0);"
        "INSERT INTO PlaylistItemLocationMap (PlaylistItemId, LocationId) VALUES (10, 2), (10, 1), (20, 1), (20, 2), (30, 1), (30, 2);"
        "INSERT INTO PlaylistItemMarker (PlaylistItemMarkerId, PlaylistItemId, Label, StartTimeTicks, DurationTicks) VALUES"
        " (1, 10, 'b', 2, 1), (2, 10, 'a', 1, 1), (3, 20, 'a', 1, 1), (4, 20, 'b', 2, 1), (5, 30, 'a', 1, 1), (6, 30, 'b', 2, 9);");
    builder.writeDatabase(dir / "userData.db");
    db = Database::open(dir / "userData.db", Database::Mode::ReadOnly);

    const auto signatures = _playlistSignatures(db, false);

    ASSERT_EQ(signatures.size(), 3u);
    EXPECT_EQ(signatures[0].first, 10);
    EXPECT_EQ(signatures[0].second, signatures[1].second);
    EXPECT_NE(signatures[0].second, signatures[2].second);
    const std::string expected =
        std::string("Clip") + kSignatureSeparator + "5" + kSignatureSeparator + "null" + kSignatureSeparator + "0" +
        kSignatureSeparator + "ha,hb" + kSignatureSeparator +
        std::string("\0\x01\0\x01" "100\x01" "\0\x01" "\0\x01" "w\x01" "0\x01" "0", 17) + "," +
        std::string("\0\x01\0\x01" "200\x01" "\0\x01" "\0\x01" "w\x01" "0\x01" "0", 17) +
        kSignatureSeparator + "a|1|1,b|2|1";
    EXPECT_EQ(signatures[0].second, expected);
}

TEST(LocationKey, WritesNullAsZeroCharacterAndJoinsEightValues) {
    TempDir dir;
    Database db = Database::open(dir / "k.db", Database::Mode::ReadWriteCreate);
    const auto rows = db.query(
        "SELECT 1 AS BookNumber, 3 AS ChapterNumber, NULL AS DocumentId, NULL AS Track, NULL AS IssueTagNumber,"
        " 'abc' AS KeySymbol, 0 AS MepsLanguage, 0 AS Type, 'ignored' AS Title;");
    const std::string expected{"1\x01" "3\x01" "\0\x01" "\0\x01" "\0\x01" "abc\x01" "0\x01" "0", 17};
    EXPECT_EQ(_locationKey(rows.at(0), false), expected);
}

}  // namespace
}  // namespace quorvel::detail
