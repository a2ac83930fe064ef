#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "domain/merge/merger_fixture.h"
#include "domain/merge/merger_harness.h"

namespace quorvel::test {
namespace {

using detail::IdMap;

// The texts of every statement still prepared on `db`.
std::set<std::string> preparedTexts(sqlite::Database& db) {
    std::set<std::string> texts;
    for (sqlite3_stmt* statement = sqlite3_next_stmt(db.handle(), nullptr); statement != nullptr;
         statement = sqlite3_next_stmt(db.handle(), statement)) {
        texts.insert(sqlite3_sql(statement));
    }
    return texts;
}

const std::string kBoth =
    "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, IssueTagNumber, KeySymbol, "
    "MepsLanguage, Type) VALUES (1, 1, 1, 0, 'nwtsty', 0, 0);"
    "INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, UserMarkGuid, Version) "
    "VALUES (1, 1, 1, 0, 'm1', 1);"
    "INSERT INTO Note (NoteId, Guid, LastModified) VALUES (1, 'n1', '2024-01-01T00:00:00Z');";

TEST(MergerStatements, WithoutExtraColumnsTheStatementsAreTheFixedOnes) {
    MergerHarness harness(BackupBuilder(Schema::Real14).sql(kBoth));
    auto& source = harness.addSource(
        BackupBuilder(Schema::Real14)
            .sql(kBoth +
                 "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, IssueTagNumber, "
                 "KeySymbol, "
                 "MepsLanguage, Type) VALUES (2, 1, 2, 0, 'nwtsty', 0, 0);"
                 "UPDATE UserMark SET Version = 2;"
                 "INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, "
                 "UserMarkGuid, "
                 "Version) VALUES (2, 1, 2, 0, 'm2', 1);"
                 "INSERT INTO BlockRange (BlockRangeId, BlockType, Identifier, UserMarkId) VALUES "
                 "(1, 1, 1, 1);"
                 "UPDATE Note SET LastModified = '2024-02-01T00:00:00Z';"
                 "INSERT INTO Note (NoteId, Guid, LastModified) VALUES (2, 'n2', "
                 "'2024-01-01T00:00:00Z');"
                 "INSERT INTO Tag (TagId, Type, Name) VALUES (2, 1, 'Study');"
                 "INSERT INTO TagMap (TagMapId, NoteId, TagId, Position) VALUES (1, 2, 2, 0);"));

    std::vector<detail::TableMerger*> mergers;
    for (auto make : {detail::makeLocationMerger, detail::makeUserMarkMerger,
                      detail::makeNoteMerger, detail::makeTagMerger, detail::makeTagMapMerger}) {
        mergers.push_back(&harness.loadMerger(make()));
    }

    harness.inTransaction([&] {
        detail::SourceMaps maps;
        for (detail::TableMerger* merger : mergers) {
            maps = harness.merge(*merger, source, std::move(maps));
        }
    });

    // The raised highlight is a conflict too, whose record reads the destination's version;
    // its place is read by the conflict settler's own statement, listed below but not cached.
    EXPECT_EQ(harness.context().cachedStatementCount(), 10u);
    EXPECT_EQ(
        preparedTexts(harness.db()),
        (std::set<std::string>{
            "SELECT * FROM Location WHERE LocationId = ?;",
            "SELECT BlockType, Identifier, StartToken, EndToken FROM BlockRange WHERE UserMarkId = "
            "?;",
            "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, DocumentId, Track, "
            "IssueTagNumber, KeySymbol, MepsLanguage, Type, Title) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?);",
            "INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, UserMarkGuid, "
            "Version) VALUES (?, ?, ?, ?, ?, ?);",
            "UPDATE UserMark SET ColorIndex = ?, LocationId = ?, StyleIndex = ?, Version = ? WHERE "
            "UserMarkId = ?;",
            "DELETE FROM BlockRange WHERE UserMarkId = ?;",
            "INSERT INTO BlockRange (BlockRangeId, BlockType, Identifier, StartToken, EndToken, "
            "UserMarkId) VALUES (?, ?, ?, ?, ?, ?);",
            "INSERT INTO Note (NoteId, Guid, UserMarkId, LocationId, Title, Content, LastModified, "
            "Created, BlockType, BlockIdentifier) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
            "UPDATE Note SET UserMarkId = ?, LocationId = ?, Title = ?, Content = ?, LastModified "
            "= ?, BlockType = ?, BlockIdentifier = ? WHERE NoteId = ?;",
            "INSERT INTO Tag (TagId, Type, Name) VALUES (?, ?, ?);",
            "INSERT INTO TagMap (TagMapId, PlaylistItemId, LocationId, NoteId, TagId, Position) "
            "VALUES (?, ?, ?, ?, ?, ?);"}));
    EXPECT_EQ(*harness.report.find("UserMark"), (TableCounts{1, 1, 0}));
    EXPECT_EQ(*harness.report.find("Note"), (TableCounts{1, 1, 0}));
    harness.expectConsistent();
}

TEST(TableMergers, EachFindsTheDestinationsRowsUnderOtherIds) {
    // The destination holds one row of every kind (and a second location with the same key,
    // the later of which stands for it); the source holds the same rows under other ids.
    MergerHarness harness(
        BackupBuilder(Schema::Minimal)
            .sql("INSERT INTO Location (LocationId, BookNumber, ChapterNumber, KeySymbol, "
                 "MepsLanguage, "
                 "Type) VALUES (4, 1, 3, 'abc', 0, 0), (9, 1, 3, 'abc', 0, 0);"
                 "INSERT INTO IndependentMedia (IndependentMediaId, FilePath, Hash) VALUES (6, "
                 "'a.jpg', 'h1');"
                 "INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, "
                 "UserMarkGuid, "
                 "Version) VALUES (7, 1, 9, 0, 'um', 2);"
                 "INSERT INTO Note (NoteId, Guid, LastModified) VALUES (3, 'g1', "
                 "'2024-05-29T16:20:13+0200');"
                 "INSERT INTO Tag (TagId, Type, Name) VALUES (2, 1, 'Study');"
                 "INSERT INTO PlaylistItemAccuracy (PlaylistItemAccuracyId, Description) VALUES "
                 "(1, 'Accurate');"
                 "INSERT INTO PlaylistItem (PlaylistItemId, Label, Accuracy, EndAction) VALUES (1, "
                 "'Clip', 1, 0);"
                 "INSERT INTO PlaylistItemIndependentMediaMap (PlaylistItemId, IndependentMediaId) "
                 "VALUES (1, 6);"
                 "INSERT INTO TagMap (TagMapId, NoteId, TagId, Position) VALUES (1, 3, 2, 0);"
                 "INSERT INTO Bookmark (BookmarkId, LocationId, PublicationLocationId, Slot) "
                 "VALUES (1, 9, 9, 3);"
                 "INSERT INTO InputField (LocationId, TextTag, Value) VALUES (9, 'tt1', 'x');"));
    auto& source = harness.addSource(
        BackupBuilder(Schema::Minimal)
            .sql(
                "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, KeySymbol, "
                "MepsLanguage, "
                "Type) VALUES (40, 1, 3, 'abc', 0, 0);"
                "INSERT INTO IndependentMedia (IndependentMediaId, FilePath, Hash) VALUES (60, "
                "'b.jpg', 'h1');"
                "INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, "
                "UserMarkGuid, "
                "Version) VALUES (70, 4, 40, 0, 'um', 2);"
                "INSERT INTO Note (NoteId, Guid, Content, LastModified) VALUES (30, 'g1', 'other', "
                "'2024-05-29T14:20:13Z');"
                "INSERT INTO Tag (TagId, Type, Name) VALUES (20, 1, 'Study');"
                "INSERT INTO PlaylistItemAccuracy (PlaylistItemAccuracyId, Description) VALUES (5, "
                "'Accurate');"
                "INSERT INTO PlaylistItem (PlaylistItemId, Label, Accuracy, EndAction) VALUES (11, "
                "'Clip', 5, 0);"
                "INSERT INTO PlaylistItemIndependentMediaMap (PlaylistItemId, IndependentMediaId) "
                "VALUES (11, 60);"
                "INSERT INTO TagMap (TagMapId, NoteId, TagId, Position) VALUES (10, 30, 20, 0);"
                "INSERT INTO Bookmark (BookmarkId, LocationId, PublicationLocationId, Slot) VALUES "
                "(5, 40, 40, 3);"
                "INSERT INTO InputField (LocationId, TextTag, Value) VALUES (40, 'tt1', 'y');"));
    std::vector<detail::TableMerger*> mergers;
    for (auto& merger : detail::tableMergers(countingRandom()))
        mergers.push_back(&harness.loadMerger(std::move(merger)));

    const detail::SourceMaps maps = harness.inTransaction([&] {
        detail::SourceMaps sourceMaps;
        for (detail::TableMerger* merger : mergers) {
            sourceMaps = harness.merge(*merger, source, std::move(sourceMaps));
        }
        return sourceMaps;
    });

    EXPECT_EQ(maps.locations, (IdMap{{40, 9}}));
    EXPECT_EQ(maps.media.idMap, (IdMap{{60, 6}}));
    EXPECT_EQ(maps.media.pathMap,
              (std::unordered_map<std::string, std::string>{{"b.jpg", "a.jpg"}}));
    EXPECT_EQ(maps.userMarks, (IdMap{{70, 7}}));
    EXPECT_EQ(maps.notes, (IdMap{{30, 3}}));
    EXPECT_EQ(maps.tags, (IdMap{{20, 2}}));
    EXPECT_EQ(maps.playlistItems, (IdMap{{11, 1}}));
    for (const auto& [table, counts] : harness.report.tables()) {
        const TableCounts expected{0, 0, table == "BlockRange" ? 0 : 1};
        EXPECT_EQ(counts, expected) << table;
    }
    EXPECT_EQ(harness.report.tables().size(), 10u);  // the nine mergers' tables and BlockRange
    for (const char* table :
         {"Location", "IndependentMedia", "UserMark", "Note", "Tag", "PlaylistItem",
          "PlaylistItemAccuracy", "TagMap", "Bookmark", "InputField"}) {
        EXPECT_EQ(countRows(harness.db(), table), std::string_view(table) == "Location" ? 2 : 1)
            << table;
    }
    EXPECT_TRUE(harness.report.warnings.empty());
}

const IdMap kIdentity = [] {
    IdMap map;
    for (std::int64_t i = 1; i <= 5000; ++i)
        map[i] = i;
    return map;
}();

// Each merger stops within a few thousand rows once the caller asks the merge to stop.
struct CancelCase {
    const char* name;
    std::string rows;  // 5,000 rows of the merger's table, numbered by `n`
    std::unique_ptr<detail::TableMerger> (*make)();
};

void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << c.name;
}

class CancelledMerger : public ::testing::TestWithParam<CancelCase> {};

TEST_P(CancelledMerger, StopsWithACancelledError) {
    MergerHarness harness(BackupBuilder(Schema::Minimal));
    auto& source = harness.addSource(BackupBuilder(Schema::Minimal)
                                         .sql("WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL "
                                              "SELECT n + 1 FROM numbers WHERE n < 5000) " +
                                              GetParam().rows + ";"));
    auto stop = std::make_shared<std::atomic<bool>>(true);
    detail::MergeContext context(harness.db(), harness.outputDir(), harness.report, stop);
    const auto merger = GetParam().make();
    merger->loadBase(context);
    // Every reference of the source is mapped, so that each merger handles its rows in full.
    detail::SourceMaps maps;
    maps.locations = maps.userMarks = maps.notes = maps.tags = maps.playlistItems = kIdentity;
    maps.media.idMap = kIdentity;
    try {
        harness.inTransaction([&] { merger->merge(context, source, maps); });
        FAIL() << "the merger ran to its end";
    } catch (const QuorvelError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Cancelled);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CancelledMerger,
    ::testing::Values(
        CancelCase{"Locations",
                   "INSERT INTO Location (LocationId, DocumentId, KeySymbol, Type) SELECT n, n, "
                   "'w', 0 FROM numbers",
                   detail::makeLocationMerger},
        CancelCase{"Media",
                   "INSERT INTO IndependentMedia (IndependentMediaId, FilePath, Hash) SELECT n, "
                   "'f' || n, 'h' || n FROM numbers",
                   [] { return detail::makeIndependentMediaMerger(countingRandom()); }},
        CancelCase{"Highlights",
                   "INSERT INTO UserMark (UserMarkId, LocationId, UserMarkGuid, Version) SELECT n, "
                   "n, 'g' || n, 1 FROM numbers",
                   detail::makeUserMarkMerger},
        CancelCase{"Notes", "INSERT INTO Note (NoteId, Guid) SELECT n, 'g' || n FROM numbers",
                   detail::makeNoteMerger},
        CancelCase{"Tags", "INSERT INTO Tag (TagId, Type, Name) SELECT n, 1, 't' || n FROM numbers",
                   detail::makeTagMerger},
        CancelCase{"Playlists",
                   "INSERT INTO PlaylistItem (PlaylistItemId, Label, Accuracy, EndAction) SELECT "
                   "n, 'p' || n, 1, 0 FROM numbers",
                   detail::makePlaylistMerger},
        CancelCase{
            "TagAssignments",
            "INSERT INTO TagMap (TagMapId, NoteId, TagId, Position) SELECT n, n, 1, n FROM numbers",
            detail::makeTagMapMerger},
        CancelCase{"Bookmarks",
                   "INSERT INTO Bookmark (BookmarkId, LocationId, PublicationLocationId, Slot) "
                   "SELECT n, n, n, 0 FROM numbers",
                   detail::makeBookmarkMerger},
        CancelCase{"InputFields",
                   "INSERT INTO InputField (LocationId, TextTag, Value) SELECT n, 't' || n, 'v' "
                   "FROM numbers",
                   detail::makeInputFieldMerger}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel::test
