#include <gtest/gtest.h>
#include <sqlite3.h>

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

}  // namespace
}  // namespace quorvel::test
