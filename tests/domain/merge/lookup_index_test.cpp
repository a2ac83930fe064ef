#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "domain/merge/jw_merge_engine.h"
#include "domain/merge/merger_harness.h"

namespace quorvel::test {
namespace {

using sqlite::Value;

// The real schema with every CREATE INDEX taken out: the tables keep their constraints.
std::string withoutIndexes(Schema schema) {
    static const std::regex kIndex(R"(CREATE\s+(UNIQUE\s+)?INDEX[^;]*;)");
    return std::regex_replace(schemaSql(schema), kIndex, "");
}

// Every merger's lookups, as the driver collects them.
std::vector<detail::LookupIndex> allLookups() {
    std::vector<detail::LookupIndex> lookups;
    for (const auto& merger : detail::tableMergers([] { return 0; })) {
        for (auto& index : merger->lookupIndexes())
            lookups.push_back(std::move(index));
    }
    return lookups;
}

std::string queryPlan(sqlite::Database& db, const std::string& sql) {
    std::string plan;
    for (const sqlite::Row& row : db.query("EXPLAIN QUERY PLAN " + sql))
        plan += row["detail"].textForm() + "\n";
    return plan;
}

TEST(LookupIndexes, AreMadeWhereMissingAndOnlyThere) {
    MergerHarness bare(BackupBuilder(Schema::Real14).schemaSql(withoutIndexes(Schema::Real14)));
    EXPECT_NE(queryPlan(bare.db(), "DELETE FROM BlockRange WHERE UserMarkId = 1;")
                  .find("SCAN BlockRange"),
              std::string::npos);
    const auto made = detail::_createMissingIndexes(bare.context(), allLookups());
    EXPECT_FALSE(made.empty());
    for (const auto& index : allLookups())
        EXPECT_TRUE(detail::_hasIndexLedBy(bare.db(), index.table, index.columns)) << index.table;
    // The statements run per row now find their rows through an index.
    for (const std::string sql :
         {"DELETE FROM BlockRange WHERE UserMarkId = 1;",
          "SELECT COALESCE(MAX(Position), -1) FROM TagMap WHERE TagId = 1;",
          "SELECT TagId FROM TagMap WHERE NoteId = 1;",
          "UPDATE InputField SET Value = 'a' WHERE LocationId = 1 AND TextTag = 't';"}) {
        EXPECT_EQ(queryPlan(bare.db(), sql).find("SCAN"), std::string::npos)
            << sql << "\n" << queryPlan(bare.db(), sql);
    }

    MergerHarness real(BackupBuilder(Schema::Real14));
    EXPECT_TRUE(detail::_createMissingIndexes(real.context(), allLookups()).empty());
}

// Two devices' backups on a schema without indexes, with a highlight and a note edited on
// both: the merge gives the rows it gives on the real schema, and the merged schema is the
// base's exactly.
TEST(LookupIndexes, AMergeWithoutIndexesKeepsTheBasesSchemaAndItsResult) {
    const auto backup = [](const std::string& schema, const std::string& time, int offset,
                           int color, const std::string& text) {
        const std::string id = std::to_string(offset);
        return BackupBuilder(Schema::Real14)
            .schemaSql(schema)
            .lastModified(time)
            .sql("INSERT INTO Location (LocationId, BookNumber, ChapterNumber, IssueTagNumber, "
                 "KeySymbol, MepsLanguage, Type) VALUES (" + id + ", 43, 3, 0, 'nwtsty', 0, 0);"
                 "INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, "
                 "UserMarkGuid, Version) VALUES (" + id + ", " + std::to_string(color) + ", " +
                 id + ", 0, 'mark-1', 1);"
                 "INSERT INTO BlockRange (BlockRangeId, BlockType, Identifier, StartToken, "
                 "EndToken, UserMarkId) VALUES (" + id + ", 2, 16, " + std::to_string(color) +
                 ", 20, " + id + ");"
                 "INSERT INTO Note (NoteId, Guid, LocationId, Title, Content, LastModified) "
                 "VALUES (" + id + ", 'note-1', " + id + ", 'Love', '" + text + "', '" + time +
                 "');");
    };
    const auto merged = [&](const std::string& schema, TempDir& dir) {
        const auto newer = backup(schema, "2024-06-01T00:00:00Z", 1, 1, "newer").build(dir / "a.jwlibrary");
        const auto older = backup(schema, "2024-05-01T00:00:00Z", 7, 2, "older").build(dir / "b.jwlibrary");
        MergeOptions options;
        options.conflictPolicy = ConflictPolicy::KeepBoth;
        JwMergeEngine engine([](double, const std::string&) {}, std::move(options));
        const MergeReport report = engine.merge({older, newer}, dir / "out.jwlibrary", dir / "work");
        EXPECT_EQ(report.conflicts.size(), 2u);
        return openBackup(dir / "out.jwlibrary");
    };
    const std::string bareSchema = withoutIndexes(Schema::Real14);
    TempDir bareDir;
    TempDir realDir;
    OpenedBackup bare = merged(bareSchema, bareDir);
    OpenedBackup real = merged(schemaSql(Schema::Real14), realDir);

    const std::string rows =
        "SELECT group_concat(x, ' | ') FROM (SELECT ColorIndex || '/' || StartToken AS x FROM "
        "UserMark JOIN BlockRange USING (UserMarkId) UNION ALL SELECT Content FROM (SELECT "
        "Content FROM Note ORDER BY NoteId));";
    EXPECT_EQ(scalar(bare.db, rows), scalar(real.db, rows));
    EXPECT_EQ(scalar(bare.db, rows), Value("1/1 | newer | older"));

    OpenedBackup base = openBackup(bareDir / "a.jwlibrary");
    const std::string schema =
        "SELECT group_concat(type || ' ' || name || ' ' || IFNULL(sql, ''), char(10)) FROM "
        "(SELECT * FROM sqlite_master ORDER BY type, name);";
    EXPECT_EQ(scalar(bare.db, schema), scalar(base.db, schema));
    EXPECT_EQ(scalar(bare.db, "PRAGMA integrity_check;"), Value("ok"));
}

}  // namespace
}  // namespace quorvel::test
