#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "base/error.h"
#include "domain/merge/table_mergers.h"
#include "merger_fixture.h"

namespace quorvel::test {
namespace {

using detail::IdMap;
using sqlite::Value;

// A bookmark as (LocationId, PublicationLocationId, Slot).
struct Mark {
    std::int64_t location;
    std::int64_t publication;
    std::int64_t slot;
    auto operator<=>(const Mark&) const = default;
};

// Locations 1..12 exist on both sides and map to themselves; source location 13 is not mapped,
// and source location 14 is a second copy of publication 1 that the location merge folded into
// the destination's location 1.
constexpr std::int64_t kUnmappedLocation = 13;
constexpr std::int64_t kFoldedLocation = 14;

IdMap identityLocations() {
    IdMap map;
    for (std::int64_t id = 1; id <= 12; ++id)
        map[id] = id;
    map[kFoldedLocation] = 1;
    return map;
}

BackupBuilder& addSourceOnlyLocations(BackupBuilder& builder) {
    for (const std::int64_t id : {kUnmappedLocation, kFoldedLocation}) {
        builder.row("Location", {{"LocationId", id},
                                 {"DocumentId", 5000 + id},
                                 {"KeySymbol", "w"},
                                 {"MepsLanguage", 0},
                                 {"Type", 0}});
    }
    return builder;
}

BackupBuilder withBookmarks(Schema schema, const std::vector<Mark>& marks) {
    BackupBuilder builder(schema);
    addDocumentLocations(builder, 1, 12);
    std::int64_t id = 1;
    for (const Mark& mark : marks) {
        builder.row("Bookmark", {{"BookmarkId", id++},
                                 {"LocationId", mark.location},
                                 {"PublicationLocationId", mark.publication},
                                 {"Slot", mark.slot},
                                 {"Title", "Bookmark " + std::to_string(mark.location)},
                                 {"BlockType", 0}});
    }
    return builder;
}

std::set<Mark> bookmarksOf(sqlite::Database& db) {
    std::set<Mark> marks;
    for (const auto& row :
         db.query("SELECT LocationId, PublicationLocationId, Slot FROM Bookmark;")) {
        marks.insert({row["LocationId"].integer(), row["PublicationLocationId"].integer(),
                      row["Slot"].integer()});
    }
    return marks;
}

std::vector<Mark> fullPublication(std::int64_t publication, std::int64_t firstLocation,
                                  std::int64_t slots) {
    std::vector<Mark> marks;
    for (std::int64_t slot = 0; slot < slots; ++slot) {
        marks.push_back({firstLocation + slot, publication, slot});
    }
    return marks;
}

struct SlotCase {
    std::string name;
    std::vector<Mark> destination;
    std::vector<Mark> source;
    std::vector<Mark> added;  // the rows the merge must add, beside the destination's own
    std::int64_t skipped;
};

std::vector<SlotCase> slotCases() {
    return {
        {"FreeSlotIsKept", {}, {{2, 1, 3}}, {{2, 1, 3}}, 0},
        {"SameBookmarkInSameSlotIsSkipped", {{2, 1, 3}}, {{2, 1, 3}}, {}, 1},
        {"ClashMovesToLowestFreeSlot", {{2, 1, 3}}, {{4, 1, 3}}, {{4, 1, 0}}, 0},
        {"ClashPassesOverTakenLowSlots",
         {{2, 1, 0}, {3, 1, 1}, {5, 1, 3}},
         {{4, 1, 3}},
         {{4, 1, 2}},
         0},
        {"ClashTakesTheLastFreeSlot", fullPublication(1, 2, 9), {{12, 1, 4}}, {{12, 1, 9}}, 0},
        {"FullPublicationSkipsTheBookmark", fullPublication(1, 2, 10), {{12, 1, 4}}, {}, 1},
        {"FullPublicationStillTakesOtherPublications",
         fullPublication(1, 2, 10),
         {{12, 1, 4}, {12, 6, 4}},
         {{12, 6, 4}},
         1},
        {"ClashesWithinOneSource",
         {{8, 1, 0}},
         {{2, 1, 5}, {4, kFoldedLocation, 5}},
         {{2, 1, 5}, {4, 1, 1}},
         0},
        {"SameSlotOfAnotherPublicationIsFree", {{2, 1, 3}}, {{4, 6, 3}}, {{4, 6, 3}}, 0},
        {"SameLocationInAnotherSlotIsAddedAgain",
         {{2, 1, 3}, {4, 1, 5}},
         {{2, 1, 5}},
         {{2, 1, 0}},
         0},
        {"UnmappedPublicationIsSkipped", {}, {{2, kUnmappedLocation, 0}}, {}, 1},
        {"UnmappedLocationIsSkipped", {}, {{kUnmappedLocation, 1, 0}}, {}, 1},
    };
}

TEST(BookmarkMerge, SlotClashesOnEverySchema) {
    for (const Schema schema : {Schema::Real13, Schema::Real14, Schema::Real16, Schema::Minimal}) {
        for (const SlotCase& c : slotCases()) {
            SCOPED_TRACE(c.name + " on the " + schemaName(schema) + " schema");
            BackupBuilder sourceBuilder = withBookmarks(schema, c.source);
            addSourceOnlyLocations(sourceBuilder);
            MergerFixture f;
            f.open(withBookmarks(schema, c.destination), sourceBuilder);

            detail::_mergeBookmarks(*f.context, *f.source, identityLocations());

            std::set<Mark> expected(c.destination.begin(), c.destination.end());
            expected.insert(c.added.begin(), c.added.end());
            EXPECT_EQ(bookmarksOf(f.destination), expected);
            const auto added = static_cast<std::int64_t>(c.added.size());
            EXPECT_EQ(countsOf(f.report, "Bookmark"), (TableCounts{added, 0, c.skipped}));
            EXPECT_EQ(f.context->lastBookmarkId,
                      static_cast<std::int64_t>(c.destination.size()) + added);
            if (schema != Schema::Minimal)
                f.expectSoundDatabase();
        }
    }
}

TEST(BookmarkMerge, NewRowsTakeNextIdsAndCopyTheirValues) {
    BackupBuilder destination(Schema::Real16);
    addDocumentLocations(destination, 1, 12);
    destination.row("Bookmark", {{"BookmarkId", 7},
                                 {"LocationId", 2},
                                 {"PublicationLocationId", 1},
                                 {"Slot", 0},
                                 {"Title", "Mine"},
                                 {"BlockType", 0}});
    BackupBuilder source(Schema::Real16);
    addDocumentLocations(source, 1, 12);
    source.row("Bookmark", {{"BookmarkId", 1},
                            {"LocationId", 3},
                            {"PublicationLocationId", 1},
                            {"Slot", 0},
                            {"Title", "Genesis 1"},
                            {"Snippet", "In the beginning"},
                            {"BlockType", 2},
                            {"BlockIdentifier", 4}});
    source.row("Bookmark", {{"BookmarkId", 2},
                            {"LocationId", 5},
                            {"PublicationLocationId", 4},
                            {"Slot", 9},
                            {"Title", "Psalms"},
                            {"BlockType", 0}});
    MergerFixture f;
    f.open(destination, source);
    IdMap locations = identityLocations();
    locations[4] = 11;  // the source's publication 4 is the destination's 11

    detail::_mergeBookmarks(*f.context, *f.source, locations);

    const auto rows = f.destination.query(
        "SELECT BookmarkId, LocationId, PublicationLocationId, Slot, Title, Snippet, BlockType, "
        "BlockIdentifier FROM Bookmark WHERE BookmarkId > 7 ORDER BY BookmarkId;");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].values(),
              (std::vector<Value>{8, 3, 1, 1, "Genesis 1", "In the beginning", 2, 4}));
    EXPECT_EQ(rows[1].values(), (std::vector<Value>{9, 5, 11, 9, "Psalms", nullptr, 0, nullptr}));
    EXPECT_TRUE(f.context->bookmarkSlots.contains("11:9"));
    f.expectSoundDatabase();
}

TEST(BookmarkMerge, ReportEntryFollowsTheSourceTable) {
    {
        SCOPED_TRACE("empty Bookmark table creates a zero entry");
        MergerFixture f;
        f.open(BackupBuilder(Schema::Minimal), BackupBuilder(Schema::Minimal));
        detail::_mergeBookmarks(*f.context, *f.source, {});
        ASSERT_NE(f.report.find("Bookmark"), nullptr);
        EXPECT_EQ(*f.report.find("Bookmark"), TableCounts{});
    }
    {
        SCOPED_TRACE("no Bookmark table leaves the report alone");
        MergerFixture f;
        f.open(BackupBuilder(Schema::Minimal),
               BackupBuilder(Schema::Minimal).sql("DROP TABLE Bookmark;"));
        detail::_mergeBookmarks(*f.context, *f.source, {});
        EXPECT_EQ(f.report.find("Bookmark"), nullptr);
    }
}

TEST(BookmarkMerge, NullSlotFailsTheMerge) {
    MergerFixture f;
    f.open(BackupBuilder(Schema::Minimal),
           BackupBuilder(Schema::Minimal)
               .sql("INSERT INTO Bookmark (BookmarkId, LocationId, PublicationLocationId, Slot) "
                    "VALUES (1, 1, 1, NULL);"));
    try {
        detail::_mergeBookmarks(*f.context, *f.source, {{1, 1}});
        FAIL() << "a NULL Slot was accepted";
    } catch (const QuorvelError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Type);
        EXPECT_EQ(error.message(), "Bookmark.Slot must be an integer, but is NULL.");
    }
}

// Columns of a newer schema that both sides have are carried over; a column only the
// destination has keeps its default.
TEST(BookmarkMerge, CarriesOverColumnsBothTablesHave) {
    MergerFixture f;
    f.open(BackupBuilder(Schema::Minimal)
               .sql("ALTER TABLE Bookmark ADD COLUMN Color INTEGER;"
                    "ALTER TABLE Bookmark ADD COLUMN Pinned INTEGER DEFAULT 7;"
                    "ALTER TABLE InputField ADD COLUMN Kind TEXT DEFAULT 'plain';"),
           BackupBuilder(Schema::Minimal)
               .sql("ALTER TABLE Bookmark ADD COLUMN Color INTEGER;"
                    "ALTER TABLE Bookmark ADD COLUMN SourceOnly TEXT;"
                    "INSERT INTO Bookmark VALUES (1, 1, 1, 0, 'T', NULL, 0, NULL, 3, 'x');"
                    "INSERT INTO InputField VALUES (1, 'tag', 'v');"));
    detail::_mergeBookmarks(*f.context, *f.source, {{1, 1}});
    detail::_mergeInputFields(*f.context, *f.source, {{1, 1}});
    EXPECT_EQ(f.destination.query("SELECT Color, Pinned FROM Bookmark;").at(0).values(),
              (std::vector<Value>{3, 7}));
    EXPECT_EQ(scalar(f.destination, "SELECT Kind FROM InputField;"), Value("plain"));
    EXPECT_EQ(f.context->cachedStatementCount(), 2u);
}

TEST(BookmarkMerge, StatementIsPreparedOncePerMerge) {
    MergerFixture f;
    f.open(BackupBuilder(Schema::Minimal),
           BackupBuilder(Schema::Minimal)
               .sql("INSERT INTO Bookmark VALUES (1, 1, 1, 0, 'T', NULL, 0, NULL);"
                    "INSERT INTO Bookmark VALUES (2, 2, 1, 0, 'U', NULL, 0, NULL);"));
    // The same source merged twice stands for two sources of one merge.
    detail::_mergeBookmarks(*f.context, *f.source, {{1, 1}, {2, 2}});
    detail::_mergeBookmarks(*f.context, *f.source, {{1, 1}, {2, 5}});
    EXPECT_EQ(f.context->cachedStatementCount(), 1u);
    EXPECT_EQ(countsOf(f.report, "Bookmark"), (TableCounts{3, 0, 1}));
}

// --- Input fields ----------------------------------------------------------------------------

struct Field {
    std::int64_t location;
    std::string textTag;
    std::string value;
    auto operator<=>(const Field&) const = default;
};

BackupBuilder withFields(Schema schema, const std::vector<Field>& fields) {
    BackupBuilder builder(schema);
    addDocumentLocations(builder, 1, 12);
    for (const Field& field : fields) {
        builder.row(
            "InputField",
            {{"LocationId", field.location}, {"TextTag", field.textTag}, {"Value", field.value}});
    }
    return builder;
}

std::set<Field> fieldsOf(sqlite::Database& db) {
    std::set<Field> fields;
    for (const auto& row : db.query("SELECT LocationId, TextTag, Value FROM InputField;")) {
        fields.insert({row["LocationId"].integer(), row["TextTag"].text(), row["Value"].text()});
    }
    return fields;
}

struct FieldCase {
    std::string name;
    std::vector<Field> destination;
    std::vector<Field> source;
    std::vector<Field> added;
    std::int64_t skipped;
};

TEST(InputFieldMerge, FieldsAddedOrKept) {
    const std::vector<FieldCase> cases = {
        {"NewFieldIsAdded", {}, {{2, "tt12", "yes"}}, {{2, "tt12", "yes"}}, 0},
        {"PresentFieldKeepsTheDestinationValue",
         {{2, "tt12", "mine"}},
         {{2, "tt12", "theirs"}},
         {},
         1},
        {"SameTagInAnotherLocationIsAdded",
         {{2, "tt12", "mine"}},
         {{3, "tt12", "theirs"}},
         {{3, "tt12", "theirs"}},
         0},
        {"OtherTagInSameLocationIsAdded",
         {{2, "tt12", "mine"}},
         {{2, "tt13", "x"}},
         {{2, "tt13", "x"}},
         0},
        {"UnmappedLocationIsSkipped", {}, {{kUnmappedLocation, "tt1", "x"}}, {}, 1},
    };
    for (const Schema schema : {Schema::Real13, Schema::Real14, Schema::Real16}) {
        for (const FieldCase& c : cases) {
            SCOPED_TRACE(c.name + " on the " + schemaName(schema) + " schema");
            BackupBuilder sourceBuilder = withFields(schema, {});
            addSourceOnlyLocations(sourceBuilder);
            for (const Field& field : c.source) {
                sourceBuilder.row("InputField", {{"LocationId", field.location},
                                                 {"TextTag", field.textTag},
                                                 {"Value", field.value}});
            }
            MergerFixture f;
            f.open(withFields(schema, c.destination), sourceBuilder);

            detail::_mergeInputFields(*f.context, *f.source, identityLocations());

            std::set<Field> expected(c.destination.begin(), c.destination.end());
            expected.insert(c.added.begin(), c.added.end());
            EXPECT_EQ(fieldsOf(f.destination), expected);
            EXPECT_EQ(countsOf(f.report, "InputField"),
                      (TableCounts{static_cast<std::int64_t>(c.added.size()), 0, c.skipped}));
            f.expectSoundDatabase();
        }
    }
}

TEST(InputFieldMerge, TwoSourceLocationsOntoOneDestinationLocationAddOnce) {
    // Two source locations that the location merge folded into one give the same key.
    MergerFixture f;
    f.open(withFields(Schema::Real16, {}),
           withFields(Schema::Real16, {{2, "tt1", "first"}, {3, "tt1", "second"}}));
    detail::_mergeInputFields(*f.context, *f.source, {{2, 5}, {3, 5}});
    EXPECT_EQ(fieldsOf(f.destination), (std::set<Field>{{5, "tt1", "first"}}));
    EXPECT_EQ(countsOf(f.report, "InputField"), (TableCounts{1, 0, 1}));
}

TEST(InputFieldMerge, MissingTableOnEitherSideLeavesTheReportAlone) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"SourceWithoutTable", "", "DROP TABLE InputField;"},
        {"DestinationWithoutTable", "DROP TABLE InputField;", ""},
    };
    for (const auto& [name, destinationSql, sourceSql] : cases) {
        SCOPED_TRACE(name);
        MergerFixture f;
        f.open(BackupBuilder(Schema::Minimal).sql(destinationSql),
               BackupBuilder(Schema::Minimal)
                   .sql(sourceSql.empty() ? "INSERT INTO InputField (LocationId, TextTag, Value) "
                                            "VALUES (1, 'a', 'b');"
                                          : sourceSql));
        detail::_mergeInputFields(*f.context, *f.source, {{1, 1}});
        EXPECT_EQ(f.report.find("InputField"), nullptr);
        EXPECT_TRUE(f.report.warnings.empty());
    }
}

}  // namespace
}  // namespace quorvel::test
