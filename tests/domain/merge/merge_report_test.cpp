#include "domain/merge/merge_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

std::string describe(const std::vector<CategorySummary>& summaries) {
    std::string text;
    for (const CategorySummary& s : summaries) {
        text += s.label + " (" + std::to_string(s.added) + " added, " + std::to_string(s.updated) +
                " updated); ";
    }
    return text;
}

TEST(MergeReport, StartsEmpty) {
    const MergeReport report;
    EXPECT_TRUE(report.tables().empty());
    EXPECT_TRUE(report.warnings.empty());
    EXPECT_TRUE(report.sources.empty());
    EXPECT_TRUE(report.categorySummaries().empty());
}

TEST(MergeReport, CountsReturnsTheSameCountersForATable) {
    MergeReport report;
    TableCounts& first = report.counts("Note");
    first.added = 2;
    TableCounts& second = report.counts("Note");
    EXPECT_EQ(&first, &second);
    second.updated += 1;
    EXPECT_EQ(report.counts("Note"), (TableCounts{2, 1, 0}));
    ASSERT_EQ(report.tables().size(), 1u);

    // A table that no merger touched has no entry.
    EXPECT_EQ(report.find("UserMark"), nullptr);
    EXPECT_EQ(report.tables().size(), 1u);
}

TEST(MergeReport, CountersStayInPlaceWhenMoreTablesAreAdded) {
    MergeReport report;
    TableCounts& location = report.counts("Location");
    for (int i = 0; i < 100; ++i) {
        report.counts("Table" + std::to_string(i)).added = i;
    }
    location.skipped = 7;
    EXPECT_EQ(report.counts("Location").skipped, 7);
}

TEST(MergeReport, TablesKeepTheOrderOfTheirFirstCount) {
    MergeReport report;
    for (const char* table : {"Location", "IndependentMedia", "UserMark", "Location", "Note"}) {
        report.counts(table).added += 1;
    }
    std::vector<std::string> names;
    for (const auto& [name, counts] : report.tables()) {
        names.push_back(name);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Location", "IndependentMedia", "UserMark", "Note"}));
    EXPECT_EQ(report.find("Location")->added, 2);
}

TEST(MergeReport, TableCountsTextForm) {
    EXPECT_EQ((TableCounts{}).toString(), "added: 0, updated: 0, skipped: 0");
    EXPECT_EQ((TableCounts{12, 3, 1045}).toString(), "added: 12, updated: 3, skipped: 1045");
}

struct Bump {
    const char* table;
    std::int64_t added;
    std::int64_t updated;
    std::int64_t skipped;
};

struct SummaryCase {
    const char* name;
    std::vector<Bump> bumps;
    std::vector<CategorySummary> expected;
};

TEST(MergeReport, CategorySummaries) {
    const std::vector<SummaryCase> cases{
        {"only skipped counters", {{"Note", 0, 0, 4}, {"Location", 0, 0, 9}}, {}},
        {"notes, highlights and other data in category order",
         {{"Note", 3, 0, 0}, {"UserMark", 0, 2, 0}, {"Location", 5, 0, 0}, {"InputField", 0, 0, 0}},
         {{"Notes", 3, 0}, {"Highlights", 0, 2}, {"Other data", 5, 0}}},
        {"a category with only zero sums is left out and its tables are not other data",
         {{"Tag", 0, 0, 3}, {"TagMap", 0, 0, 0}, {"IndependentMedia", 1, 0, 0}},
         {{"Other data", 1, 0}}},
        {"every category, counters summed within each",
         {{"InputField", 1, 1, 0},
          {"Bookmark", 2, 0, 0},
          {"BlockRange", 4, 0, 0},
          {"UserMark", 1, 3, 0},
          {"TagMap", 6, 0, 0},
          {"Tag", 1, 0, 0},
          {"PlaylistItem", 2, 0, 0},
          {"PlaylistItemMarker", 3, 1, 0},
          {"Note", 0, 5, 1},
          {"Location", 7, 0, 2},
          {"IndependentMedia", 0, 2, 0}},
         {{"Notes", 0, 5},
          {"Highlights", 5, 3},
          {"Bookmarks", 2, 0},
          {"Tags", 7, 0},
          {"Playlists", 5, 1},
          {"Other data", 8, 3}}},
        {"a table of no category is other data",
         {{"SomethingNew", 0, 1, 0}, {"Bookmark", 0, 0, 5}},
         {{"Other data", 0, 1}}},
        {"every playlist table counts as playlists",
         {{"PlaylistItemAccuracy", 1, 0, 0},
          {"PlaylistItemIndependentMediaMap", 1, 0, 0},
          {"PlaylistItemLocationMap", 1, 0, 0},
          {"PlaylistItemMarkerBibleVerseMap", 1, 0, 0},
          {"PlaylistItemMarkerParagraphMap", 0, 1, 0}},
         {{"Playlists", 4, 1}}},
    };
    for (const SummaryCase& c : cases) {
        MergeReport report;
        for (const Bump& bump : c.bumps) {
            TableCounts& counts = report.counts(bump.table);
            counts.added += bump.added;
            counts.updated += bump.updated;
            counts.skipped += bump.skipped;
        }
        EXPECT_EQ(describe(report.categorySummaries()), describe(c.expected)) << c.name;
        // Computed afresh each time, never stored.
        EXPECT_EQ(report.categorySummaries(), report.categorySummaries()) << c.name;
    }
}

TEST(MergeReport, SummariesFollowLaterChanges) {
    MergeReport report;
    report.counts("Note").added = 1;
    EXPECT_EQ(describe(report.categorySummaries()), "Notes (1 added, 0 updated); ");
    report.counts("Bookmark").updated = 2;
    EXPECT_EQ(describe(report.categorySummaries()),
              "Notes (1 added, 0 updated); Bookmarks (0 added, 2 updated); ");
}

TEST(MergeReport, IsAPlainValue) {
    MergeReport report;
    report.counts("Note").added = 1;
    report.warnings.push_back("A warning.");
    report.sources.push_back(SourceSummary{"/in/a.jwlibrary", Instant{}, 14, false});
    MergeReport copy = report;
    EXPECT_EQ(copy, report);
    copy.counts("Note").added = 2;
    EXPECT_EQ(report.counts("Note").added, 1);
    EXPECT_NE(copy, report);
}

}  // namespace
}  // namespace quorvel
