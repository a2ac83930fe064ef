#include "domain/merge/internal/merge_context.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "base/error.h"
#include "domain/merge/internal/table_merger.h"
#include "support/backup_builder.h"
#include "support/expect_error.h"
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
        return *context;
    }

    TempDir dir;
    Database db;
    MergeReport report;
    std::unique_ptr<MergeContext> context;
};

TEST_F(MergeContextTest, IdCountersFollowTheHighestIdAndMissingTablesGiveZero) {
    MergeContext& c =
        open(BackupBuilder(Schema::Minimal)
                 .sql("INSERT INTO UserMark (UserMarkId, LocationId, UserMarkGuid, "
                      "Version) VALUES (1, 1, 'a', 1), (7, 1, 'c', 3), (2, 1, 'b', 1);"
                      "DROP TABLE Bookmark;"));
    IdCounter marks;
    marks.load(c, "UserMark", "UserMarkId");
    EXPECT_EQ(marks.last(), 7);
    EXPECT_EQ(marks.next(), 8);
    EXPECT_EQ(marks.next(), 9);
    EXPECT_EQ(marks.last(), 9);

    EXPECT_FALSE(c.tableExists("Bookmark"));
    IdCounter bookmarks;
    bookmarks.load(c, "Bookmark", "BookmarkId");
    EXPECT_EQ(bookmarks.last(), 0);
    EXPECT_EQ(bookmarks.next(), 1);

    IdCounter notes;
    notes.load(c, "Note", "NoteId");  // present but empty
    EXPECT_EQ(notes.last(), 0);
    EXPECT_EQ(notes.next(), 1);
}

TEST_F(MergeContextTest, IdCounterRefusesToGoPastTheLargestInteger) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    MergeContext& c = open(BackupBuilder(Schema::Minimal)
                               .sql("INSERT INTO Tag (TagId, Type, Name) VALUES (3, 1, 'a'), (" +
                                    std::to_string(kLargest) + ", 1, 'b');"));
    IdCounter tags;
    tags.load(c, "Tag", "TagId");
    EXPECT_EQ(tags.last(), kLargest);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            tags.next();
            ADD_FAILURE() << "an id past the largest integer was handed out";
        } catch (const QuorvelError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::State);
            EXPECT_EQ(error.message(),
                      "No new number is left for the table Tag: the largest one, "
                      "9223372036854775807, is in use.");
        }
    }
    EXPECT_EQ(tags.last(), kLargest);
}

TEST_F(MergeContextTest, StatementCacheReusesTheFirstTextOfAName) {
    MergeContext& c = open(BackupBuilder(Schema::Minimal));
    c.execPrepared("insertTag", "INSERT INTO Tag (TagId, Type, Name) VALUES (?, ?, ?);",
                   {1, 1, "One"});
    // Same name, other text: the cached statement runs.
    c.execPrepared("insertTag", "DELETE FROM Tag;", {2, 1, "Two"});
    EXPECT_EQ(test::countRows(db, "Tag"), 2);
    EXPECT_EQ(c.cachedStatementCount(), 1u);

    // A failing run leaves the statement usable.
    EXPECT_TRUE(test::failsWith(
        [&] {
            c.execPrepared("insertTag", "", {1, 1, "Duplicate id"});
        },
        ErrorKind::Sqlite, "UNIQUE constraint failed: Tag.TagId"));
    c.execPrepared("insertTag", "", {3, Value(), Value()});
    EXPECT_EQ(test::countRows(db, "Tag"), 3);
    // Values keep their storage class.
    EXPECT_EQ(test::scalar(db, "SELECT typeof(Type) FROM Tag WHERE TagId = 3;"), Value("null"));

    c.disposeStatements();
    c.disposeStatements();
    EXPECT_EQ(c.cachedStatementCount(), 0u);
    c.execPrepared("insertTag", "INSERT INTO Tag (TagId, Type, Name) VALUES (?, ?, ?);",
                   {4, 1, "Four"});
    EXPECT_EQ(test::countRows(db, "Tag"), 4);
}

TEST_F(MergeContextTest, PlaylistSignaturesIgnoreIdsAndLinkOrder) {
    // Two items with the same content whose links are stored in another order, and a third
    // that differs in one marker.
    BackupBuilder builder(Schema::Minimal);
    builder.sql(
        "INSERT INTO Location (LocationId, KeySymbol, MepsLanguage, Type, DocumentId) VALUES (1, "
        "'w', 0, 0, 100), (2, 'w', 0, 0, 200);"
        "INSERT INTO IndependentMedia (IndependentMediaId, FilePath, Hash) VALUES (1, 'a.jpg', "
        "'hb'), (2, 'b.jpg', 'ha');"
        "INSERT INTO PlaylistItem (PlaylistItemId, Label, StartTrimOffsetTicks, "
        "EndTrimOffsetTicks, Accuracy, EndAction) VALUES"
        " (10, 'Clip', 5, NULL, 1, 0), (20, 'Clip', 5, NULL, 2, 0), (30, 'Clip', 5, NULL, 1, 0);"
        "INSERT INTO PlaylistItemIndependentMediaMap (PlaylistItemId, IndependentMediaId, "
        "DurationTicks) VALUES (10, 1, 0), (10, 2, 0), (20, 2, 0), (20, 1, 0), (30, 1, 0), (30, 2, "
        "0);"
        "INSERT INTO PlaylistItemLocationMap (PlaylistItemId, LocationId) VALUES (10, 2), (10, 1), "
        "(20, 1), (20, 2), (30, 1), (30, 2);"
        "INSERT INTO PlaylistItemMarker (PlaylistItemMarkerId, PlaylistItemId, Label, "
        "StartTimeTicks, DurationTicks) VALUES"
        " (1, 10, 'b', 2, 1), (2, 10, 'a', 1, 1), (3, 20, 'a', 1, 1), (4, 20, 'b', 2, 1), (5, 30, "
        "'a', 1, 1), (6, 30, 'b', 2, 9);");
    builder.writeDatabase(dir / "userData.db");
    db = Database::open(dir / "userData.db", Database::Mode::ReadOnly);

    const auto signatures = _playlistSignatures(db, LocationKeyForm::Plain);

    ASSERT_EQ(signatures.size(), 3u);
    EXPECT_EQ(signatures[0].first, 10);
    EXPECT_EQ(signatures[0].second, signatures[1].second);
    EXPECT_NE(signatures[0].second, signatures[2].second);
    const std::string expected = std::string("Clip") + kSignatureSeparator + "5" +
                                 kSignatureSeparator + "null" + kSignatureSeparator + "0" +
                                 kSignatureSeparator + "ha,hb" + kSignatureSeparator +
                                 std::string(
                                     "\0\x01\0\x01"
                                     "100\x01"
                                     "\0\x01"
                                     "\0\x01"
                                     "w\x01"
                                     "0\x01"
                                     "0",
                                     17) +
                                 "," +
                                 std::string(
                                     "\0\x01\0\x01"
                                     "200\x01"
                                     "\0\x01"
                                     "\0\x01"
                                     "w\x01"
                                     "0\x01"
                                     "0",
                                     17) +
                                 kSignatureSeparator + "a|1|1,b|2|1";
    EXPECT_EQ(signatures[0].second, expected);
}

TEST(LocationKey, WritesNullAsZeroCharacterAndJoinsEightValues) {
    TempDir dir;
    Database db = Database::open(dir / "k.db", Database::Mode::ReadWriteCreate);
    const auto rows = db.query(
        "SELECT 1 AS BookNumber, 3 AS ChapterNumber, NULL AS DocumentId, NULL AS Track, NULL AS "
        "IssueTagNumber,"
        " 'abc' AS KeySymbol, 0 AS MepsLanguage, 0 AS Type, 'ignored' AS Title;");
    const std::string expected{
        "1\x01"
        "3\x01"
        "\0\x01"
        "\0\x01"
        "\0\x01"
        "abc\x01"
        "0\x01"
        "0",
        17};
    EXPECT_EQ(_locationKey(rows.at(0), LocationKeyForm::Plain), expected);
}

}  // namespace
}  // namespace quorvel::detail
