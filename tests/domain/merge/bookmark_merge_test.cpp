#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "domain/merge/merger_fixture.h"
#include "domain/merge/internal/table_merger.h"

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

// The maps the location merger leaves, for the mergers after it.
detail::SourceMaps withLocations(IdMap locations) {
    detail::SourceMaps maps;
    maps.locations = std::move(locations);
    return maps;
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
            // A bookmark of a publication no case uses, merged afterwards.
            auto& probe = f.addSource(withBookmarks(schema, {{12, 10, 0}}));
            auto& merger = f.loadMerger(detail::makeBookmarkMerger());

            f.merge(merger, withLocations(identityLocations()));

            std::set<Mark> expected(c.destination.begin(), c.destination.end());
            expected.insert(c.added.begin(), c.added.end());
            EXPECT_EQ(bookmarksOf(f.destination), expected);
            const auto added = static_cast<std::int64_t>(c.added.size());
            EXPECT_EQ(countsOf(f.report, "Bookmark"), (TableCounts{added, 0, c.skipped}));
            // Only added rows spend ids: the next bookmark takes the one after them.
            f.merge(merger, withLocations(identityLocations()), &probe);
            EXPECT_EQ(scalar(f.destination,
                             "SELECT BookmarkId FROM Bookmark WHERE PublicationLocationId = 10;"),
                      Value(static_cast<std::int64_t>(c.destination.size()) + added + 1));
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
    // Another bookmark for the slot the first merge fills.
    BackupBuilder later(Schema::Real16);
    addDocumentLocations(later, 1, 12);
    later.row("Bookmark", {{"BookmarkId", 1},
                           {"LocationId", 6},
                           {"PublicationLocationId", 4},
                           {"Slot", 9},
                           {"Title", "Psalms 2"},
                           {"BlockType", 0}});
    MergerFixture f;
    f.open(destination, source);
    auto& laterSource = f.addSource(later);
    IdMap locations = identityLocations();
    locations[4] = 11;  // the source's publication 4 is the destination's 11
    auto& merger = f.loadMerger(detail::makeBookmarkMerger());

    f.merge(merger, withLocations(locations));

    const auto rows = f.destination.query(
        "SELECT BookmarkId, LocationId, PublicationLocationId, Slot, Title, Snippet, BlockType, "
        "BlockIdentifier FROM Bookmark WHERE BookmarkId > 7 ORDER BY BookmarkId;");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].values(),
              (std::vector<Value>{8, 3, 1, 1, "Genesis 1", "In the beginning", 2, 4}));
    EXPECT_EQ(rows[1].values(), (std::vector<Value>{9, 5, 11, 9, "Psalms", nullptr, 0, nullptr}));
    // The slot just filled is taken for the merges after: the later bookmark goes to the lowest
    // free slot of its publication.
    f.merge(merger, withLocations(locations), &laterSource);
    EXPECT_EQ(f.destination
                  .query("SELECT BookmarkId, LocationId, PublicationLocationId, Slot FROM Bookmark "
                         "WHERE BookmarkId > 9;")
                  .at(0)
                  .values(),
              (std::vector<Value>{10, 6, 11, 0}));
    EXPECT_EQ(countsOf(f.report, "Bookmark"), (TableCounts{3, 0, 0}));
    f.expectSoundDatabase();
}

TEST(BookmarkMerge, ReportEntryFollowsTheSourceTable) {
    {
        SCOPED_TRACE("empty Bookmark table creates a zero entry");
        MergerFixture f;
        f.open(BackupBuilder(Schema::Minimal), BackupBuilder(Schema::Minimal));
        f.merge(f.loadMerger(detail::makeBookmarkMerger()));
        ASSERT_NE(f.report.find("Bookmark"), nullptr);
        EXPECT_EQ(*f.report.find("Bookmark"), TableCounts{});
    }
    {
        SCOPED_TRACE("no Bookmark table leaves the report alone");
        MergerFixture f;
        f.open(BackupBuilder(Schema::Minimal),
               BackupBuilder(Schema::Minimal).sql("DROP TABLE Bookmark;"));
        f.merge(f.loadMerger(detail::makeBookmarkMerger()));
        EXPECT_EQ(f.report.find("Bookmark"), nullptr);
    }
}

TEST(BookmarkMerge, NullSlotFailsTheMerge) {
    MergerFixture f;
    f.open(BackupBuilder(Schema::Minimal),
           BackupBuilder(Schema::Minimal)
               .sql("INSERT INTO Bookmark (BookmarkId, LocationId, PublicationLocationId, Slot) "
                    "VALUES (1, 1, 1, NULL);"));
    auto& merger = f.loadMerger(detail::makeBookmarkMerger());
    try {
        f.merge(merger, withLocations({{1, 1}}));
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
    f.merge(f.loadMerger(detail::makeBookmarkMerger()), withLocations({{1, 1}}));
    f.merge(f.loadMerger(detail::makeInputFieldMerger()), withLocations({{1, 1}}));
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
    auto& merger = f.loadMerger(detail::makeBookmarkMerger());
    // The same source merged twice stands for two sources of one merge.
    f.merge(merger, withLocations({{1, 1}, {2, 2}}));
    f.merge(merger, withLocations({{1, 1}, {2, 5}}));
    EXPECT_EQ(f.context->cachedStatementCount(), 1u);
    EXPECT_EQ(countsOf(f.report, "Bookmark"), (TableCounts{3, 0, 1}));
}

}  // namespace
}  // namespace quorvel::test
