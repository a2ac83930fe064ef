#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "domain/merge/jw_merge_engine.h"
#include "domain/merge/merger_harness.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;
using sqlite::Value;

// The real schema with every CREATE INDEX taken out: the tables keep their constraints.
std::string withoutIndexes(Schema schema) {
    static const std::regex kIndex(R"(CREATE\s+(UNIQUE\s+)?INDEX[^;]*;)");
    return std::regex_replace(schemaSql(schema), kIndex, "");
}

// The real schema with no index and no key of any kind: no PRIMARY KEY, UNIQUE or FOREIGN KEY,
// and no table WITHOUT ROWID, so that every id is a plain column that only a scan finds a row
// by. Columns, checks, triggers and seeded rows stay.
std::string withoutKeys(Schema schema) {
    static const std::regex kTableKey(
        R"(,\s*(CONSTRAINT\s+\w+\s+)?(PRIMARY\s+KEY|UNIQUE)\s*\([^)]*\))");
    static const std::regex kForeignKey(
        R"(,\s*FOREIGN\s+KEY\s*\([^)]*\)\s*REFERENCES\s+\w+\s*\([^)]*\))");
    static const std::regex kColumnKey(R"(\s+(PRIMARY\s+KEY|UNIQUE)\b)");
    static const std::regex kWithoutRowid(R"(\)\s*WITHOUT\s+ROWID)");
    std::string sql = std::regex_replace(withoutIndexes(schema), kTableKey, "");
    sql = std::regex_replace(sql, kForeignKey, "");
    sql = std::regex_replace(sql, kColumnKey, "");
    return std::regex_replace(sql, kWithoutRowid, ")");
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

// Whether `sql` finds its rows through an index or the rowid rather than by reading the whole
// table.
bool findsByIndex(sqlite::Database& db, const std::string& sql) {
    return queryPlan(db, sql).find(" USING ") != std::string::npos;
}

// "Table(Column, ...)" of every index named quorvel_lookup_N in `db`.
std::set<std::string> temporaryIndexes(sqlite::Database& db) {
    std::set<std::string> found;
    for (const sqlite::Row& index :
         db.query("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND name LIKE "
                  "'quorvel\\_lookup\\_%' ESCAPE '\\';")) {
        std::string columns;
        for (const sqlite::Row& column :
             db.query("SELECT name FROM pragma_index_info(?) ORDER BY seqno;", {index.at(0)}))
            columns += (columns.empty() ? "" : ", ") + column.at(0).text();
        found.insert(index.at(1).text() + "(" + columns + ")");
    }
    return found;
}

// The statements the mergers run on the destination for one row, finding it by its id.
const char* const kLookupsById[] = {
    "SELECT * FROM Location WHERE LocationId = 1;",
    "UPDATE UserMark SET ColorIndex = 1 WHERE UserMarkId = 1;",
    "SELECT StartToken FROM BlockRange WHERE UserMarkId = 1;",
    "DELETE FROM BlockRange WHERE UserMarkId = 1;",
    "UPDATE Note SET Title = 'a' WHERE NoteId = 1;",
    "SELECT Title, Content FROM Note WHERE NoteId = 1;",
    "SELECT COALESCE(MAX(Position), -1) FROM TagMap WHERE TagId = 1;",
    "SELECT TagId FROM TagMap WHERE NoteId = 1;",
    "UPDATE Bookmark SET Title = 'a' WHERE BookmarkId = 1;",
    "SELECT Value FROM InputField WHERE LocationId = 1 AND TextTag = 't';",
    "UPDATE InputField SET Value = 'a' WHERE LocationId = 1 AND TextTag = 't';",
};

// Without indexes, or without keys too, a lookup by id scans its whole table until the missing
// indexes are made; on the real schema every lookup has its index or is by the rowid, and
// nothing is made.
TEST(LookupIndexes, AreMadeWhereMissingAndOnlyThere) {
    for (const bool keys : {true, false}) {
        MergerHarness bare(BackupBuilder(Schema::Real14)
                               .schemaSql(keys ? withoutIndexes(Schema::Real14)
                                               : withoutKeys(Schema::Real14)));
        for (const std::string sql : kLookupsById) {
            if (!keys || sql.find("BlockRange") != std::string::npos) {
                EXPECT_FALSE(findsByIndex(bare.db(), sql)) << sql;
            }
        }
        const auto made = detail::_createMissingIndexes(bare.context(), allLookups());
        EXPECT_EQ(made.size(), temporaryIndexes(bare.db()).size());
        for (const std::string sql : kLookupsById)
            EXPECT_TRUE(findsByIndex(bare.db(), sql)) << sql << "\n" << queryPlan(bare.db(), sql);
    }

    MergerHarness real(BackupBuilder(Schema::Real14));
    for (const std::string sql : kLookupsById)
        EXPECT_TRUE(findsByIndex(real.db(), sql)) << sql;
    EXPECT_TRUE(detail::_createMissingIndexes(real.context(), allLookups()).empty());
    EXPECT_TRUE(temporaryIndexes(real.db()).empty());
}

// Which lookups of a table get an index: none led by its rowid, none that an index (the one of
// a key included) already leads with, in any letter case; one where nothing but a partial index
// would serve, or nothing at all.
TEST(LookupIndexes, SkipTheRowidAndColumnsAnIndexLeadsWith) {
    struct Case {
        const char* schema;
        std::vector<std::string_view> columns;
        bool made;
    };
    const Case cases[] = {
        {"CREATE TABLE T (Id INTEGER NOT NULL PRIMARY KEY, V);", {"Id"}, false},
        {"CREATE TABLE T (Id integer PRIMARY KEY, V);", {"id"}, false},
        {"CREATE TABLE T (Id INTEGER, V);", {"Id"}, true},
        {"CREATE TABLE T (Id INT PRIMARY KEY, V);", {"Id"}, false},  // not the rowid: its key's index
        {"CREATE TABLE T (Id INTEGER PRIMARY KEY, V) WITHOUT ROWID;", {"Id"}, false},
        {"CREATE TABLE T (Id INTEGER, V, PRIMARY KEY (Id, V));", {"Id"}, false},
        {"CREATE TABLE T (V INTEGER, Id INTEGER, PRIMARY KEY (V, Id));", {"Id"}, true},
        {"CREATE TABLE T (Id INTEGER PRIMARY KEY, V);", {"Id", "V"}, false},
        {"CREATE TABLE T (Id INTEGER PRIMARY KEY, V);", {"V", "Id"}, true},
        {"CREATE TABLE T (Id INTEGER, V); CREATE INDEX I ON T (id, V);", {"Id"}, false},
        {"CREATE TABLE T (Id INTEGER, V); CREATE INDEX I ON T (V, Id);", {"Id"}, true},
        {"CREATE TABLE T (Id INTEGER, V); CREATE INDEX I ON T (Id) WHERE V > 0;", {"Id"}, true},
        {"CREATE TABLE U (Id INTEGER, V);", {"Id"}, false},  // no table T
    };
    for (const Case& c : cases) {
        MergerHarness harness(BackupBuilder(Schema::Minimal).schemaSql(c.schema));
        const auto made = detail::_createMissingIndexes(harness.context(), {{"T", c.columns}});
        EXPECT_EQ(made.size(), c.made ? 1u : 0u) << c.schema;
        if (harness.context().tableExists("T")) {
            std::string where;
            for (std::string_view column : c.columns)
                where += (where.empty() ? "" : " AND ") + std::string(column) + " = 1";
            EXPECT_TRUE(findsByIndex(harness.db(), "SELECT * FROM T WHERE " + where + ";"))
                << c.schema;
        }
    }
}

// "Table(Column, ...)" of a lookup, as temporaryIndexes writes an index.
std::string describe(const detail::LookupIndex& lookup) {
    std::string columns;
    for (std::string_view column : lookup.columns)
        columns += (columns.empty() ? "" : ", ") + std::string(column);
    return std::string(lookup.table) + "(" + columns + ")";
}

// Two devices' backups, with a highlight and a note edited on both, on the real schema, without
// its indexes and without its keys too: while the sources are merged the destination has an
// index for every lookup it lacked, the ids that are rowids excepted; afterwards it has none,
// its schema is the base's exactly, and its rows are those of the real schema's merge.
TEST(LookupIndexes, AMergeMakesTheMissingOnesAndLeavesTheBasesSchemaAndItsResult) {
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
    std::set<std::string> everyLookup;
    for (const auto& lookup : allLookups())
        everyLookup.insert(describe(lookup));
    struct Layout {
        std::string schema;
        std::set<std::string> madeForTheMerge;
    };
    const Layout layouts[] = {
        {schemaSql(Schema::Real14), {}},
        {withoutIndexes(Schema::Real14), {"BlockRange(UserMarkId)", "TagMap(NoteId)"}},
        {withoutKeys(Schema::Real14), everyLookup},
    };
    for (const Layout& layout : layouts) {
        TempDir dir;
        const auto newer =
            backup(layout.schema, "2024-06-01T00:00:00Z", 1, 1, "newer").build(dir / "a.jwlibrary");
        const auto older =
            backup(layout.schema, "2024-05-01T00:00:00Z", 7, 2, "older").build(dir / "b.jwlibrary");
        // The destination as the older backup's merge into it begins.
        std::optional<std::set<std::string>> during;
        const auto look = [&](double, const std::string& step) {
            if (step.rfind("Merging ", 0) != 0 || during)
                return;
            for (const auto& entry : fs::recursive_directory_iterator(dir / "work")) {
                if (entry.path().filename() == "userData.db" &&
                    entry.path().parent_path().filename() == "out") {
                    auto db = sqlite::Database::open(entry.path(), sqlite::Database::Mode::ReadOnly);
                    during = temporaryIndexes(db);
                }
            }
        };
        MergeOptions options;
        options.conflictPolicy = ConflictPolicy::KeepBoth;
        JwMergeEngine engine(look, std::move(options));
        const MergeReport report = engine.merge({older, newer}, dir / "out.jwlibrary", dir / "work");
        EXPECT_EQ(report.conflicts.size(), 2u);
        ASSERT_TRUE(during.has_value());
        EXPECT_EQ(*during, layout.madeForTheMerge);

        OpenedBackup merged = openBackup(dir / "out.jwlibrary");
        OpenedBackup base = openBackup(dir / "a.jwlibrary");
        EXPECT_TRUE(temporaryIndexes(merged.db).empty());
        const std::string schema =
            "SELECT group_concat(type || ' ' || name || ' ' || IFNULL(sql, ''), char(10)) FROM "
            "(SELECT * FROM sqlite_master ORDER BY type, name);";
        EXPECT_EQ(scalar(merged.db, schema), scalar(base.db, schema));
        EXPECT_EQ(scalar(merged.db, "PRAGMA integrity_check;"), Value("ok"));

        // The same rows on every layout.
        EXPECT_EQ(scalar(merged.db,
                         "SELECT group_concat(x, ' | ') FROM (SELECT ColorIndex || '/' || "
                         "StartToken AS x FROM UserMark JOIN BlockRange USING (UserMarkId) UNION "
                         "ALL SELECT Content FROM (SELECT "
                         "Content FROM Note ORDER BY NoteId));"),
                  Value("1/1 | newer | older"));
    }
}

}  // namespace
}  // namespace quorvel::test
