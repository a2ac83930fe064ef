#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <ostream>
#include <set>
#include <string>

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
    auto& source = harness.addSource(BackupBuilder(Schema::Real14).sql(
        kBoth +
        "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, IssueTagNumber, KeySymbol, "
        "MepsLanguage, Type) VALUES (2, 1, 2, 0, 'nwtsty', 0, 0);"
        "UPDATE UserMark SET Version = 2;"
        "INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, UserMarkGuid, "
        "Version) VALUES (2, 1, 2, 0, 'm2', 1);"
        "INSERT INTO BlockRange (BlockRangeId, BlockType, Identifier, UserMarkId) VALUES (1, 1, 1, 1);"
        "UPDATE Note SET LastModified = '2024-02-01T00:00:00Z';"
        "INSERT INTO Note (NoteId, Guid, LastModified) VALUES (2, 'n2', '2024-01-01T00:00:00Z');"
        "INSERT INTO Tag (TagId, Type, Name) VALUES (2, 1, 'Study');"
        "INSERT INTO TagMap (TagMapId, NoteId, TagId, Position) VALUES (1, 2, 2, 0);"));

    harness.inTransaction([&] {
        auto& context = harness.context();
        const IdMap locations = _mergeLocations(context, source);
        const IdMap marks = _mergeUserMarks(context, source, locations);
        const IdMap notes = _mergeNotes(context, source, locations, marks);
        const IdMap tags = _mergeTags(context, source);
        _mergeTagMaps(context, source, tags, notes, locations, IdMap{});
    });

    EXPECT_EQ(harness.context().cachedStatementCount(), 9u);
    EXPECT_EQ(preparedTexts(harness.db()),
              (std::set<std::string>{
                  "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, DocumentId, Track, IssueTagNumber, KeySymbol, MepsLanguage, Type, Title) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                  "INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, UserMarkGuid, Version) VALUES (?, ?, ?, ?, ?, ?);",
                  "UPDATE UserMark SET ColorIndex = ?, LocationId = ?, StyleIndex = ?, Version = ? WHERE UserMarkId = ?;",
                  "DELETE FROM BlockRange WHERE UserMarkId = ?;",
                  "INSERT INTO BlockRange (BlockRangeId, BlockType, Identifier, StartToken, EndToken, UserMarkId) VALUES (?, ?, ?, ?, ?, ?);",
                  "INSERT INTO Note (NoteId, Guid, UserMarkId, LocationId, Title, Content, LastModified, Created, BlockType, BlockIdentifier) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                  "UPDATE Note SET UserMarkId = ?, LocationId = ?, Title = ?, Content = ?, LastModified = ?, BlockType = ?, BlockIdentifier = ? WHERE NoteId = ?;",
                  "INSERT INTO Tag (TagId, Type, Name) VALUES (?, ?, ?);",
                  "INSERT INTO TagMap (TagMapId, PlaylistItemId, LocationId, NoteId, TagId, Position) VALUES (?, ?, ?, ?, ?, ?);"}));
    EXPECT_EQ(*harness.report.find("UserMark"), (TableCounts{1, 1, 0}));
    EXPECT_EQ(*harness.report.find("Note"), (TableCounts{1, 1, 0}));
    harness.expectConsistent();
}

// Each merger stops within a few thousand rows once the caller asks the merge to stop.
struct CancelCase {
    const char* name;
    std::string rows;  // 5,000 rows of the merger's table, numbered by `n`
    void (*run)(detail::MergeContext&, detail::Source&);
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class CancelledMerger : public ::testing::TestWithParam<CancelCase> {};

TEST_P(CancelledMerger, StopsWithACancelledError) {
    MergerHarness harness(BackupBuilder(Schema::Minimal));
    auto& source = harness.addSource(BackupBuilder(Schema::Minimal).sql(
        "WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 5000) " +
        GetParam().rows + ";"));
    auto stop = std::make_shared<std::atomic<bool>>(true);
    detail::MergeContext context(harness.db(), std::filesystem::path(), harness.report, stop);
    context.loadBaseIndexes();
    try {
        harness.inTransaction([&] { GetParam().run(context, source); });
        FAIL() << "the merger ran to its end";
    } catch (const QuorvelError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Cancelled);
    }
}

const IdMap kIdentity = [] {
    IdMap map;
    for (std::int64_t i = 1; i <= 5000; ++i) map[i] = i;
    return map;
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, CancelledMerger,
    ::testing::Values(
        CancelCase{"Locations",
                   "INSERT INTO Location (LocationId, DocumentId, KeySymbol, Type) SELECT n, n, 'w', 0 FROM numbers",
                   [](detail::MergeContext& c, detail::Source& s) { _mergeLocations(c, s); }},
        CancelCase{"Highlights",
                   "INSERT INTO UserMark (UserMarkId, LocationId, UserMarkGuid, Version) SELECT n, n, 'g' || n, 1 FROM numbers",
                   [](detail::MergeContext& c, detail::Source& s) { _mergeUserMarks(c, s, kIdentity); }},
        CancelCase{"Notes",
                   "INSERT INTO Note (NoteId, Guid) SELECT n, 'g' || n FROM numbers",
                   [](detail::MergeContext& c, detail::Source& s) { _mergeNotes(c, s, kIdentity, kIdentity); }},
        CancelCase{"Tags",
                   "INSERT INTO Tag (TagId, Type, Name) SELECT n, 1, 't' || n FROM numbers",
                   [](detail::MergeContext& c, detail::Source& s) { _mergeTags(c, s); }},
        CancelCase{"TagAssignments",
                   "INSERT INTO TagMap (TagMapId, NoteId, TagId, Position) SELECT n, n, 1, n FROM numbers",
                   [](detail::MergeContext& c, detail::Source& s) {
                       _mergeTagMaps(c, s, IdMap{{1, 1}}, kIdentity, IdMap{}, IdMap{});
                   }}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel::test
