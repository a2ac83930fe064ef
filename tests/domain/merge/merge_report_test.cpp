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
    ReportCategory category;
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
        {"only skipped counters", {{"Note", ReportCategory::Notes, 0, 0, 4}, {"Location", ReportCategory::Other, 0, 0, 9}}, {}},
        {"notes, highlights and other data in category order",
         {{"Note", ReportCategory::Notes, 3, 0, 0}, {"UserMark", ReportCategory::Highlights, 0, 2, 0}, {"Location", ReportCategory::Other, 5, 0, 0}, {"InputField", ReportCategory::Other, 0, 0, 0}},
         {{"Notes", 3, 0}, {"Highlights", 0, 2}, {"Other data", 5, 0}}},
        {"a category with only zero sums is left out and its tables are not other data",
         {{"Tag", ReportCategory::Tags, 0, 0, 3}, {"TagMap", ReportCategory::Tags, 0, 0, 0}, {"IndependentMedia", ReportCategory::Other, 1, 0, 0}},
         {{"Other data", 1, 0}}},
        {"every category, counters summed within each",
         {{"InputField", ReportCategory::Other, 1, 1, 0},
          {"Bookmark", ReportCategory::Bookmarks, 2, 0, 0},
          {"BlockRange", ReportCategory::Highlights, 4, 0, 0},
          {"UserMark", ReportCategory::Highlights, 1, 3, 0},
          {"TagMap", ReportCategory::Tags, 6, 0, 0},
          {"Tag", ReportCategory::Tags, 1, 0, 0},
          {"PlaylistItem", ReportCategory::Playlists, 2, 0, 0},
          {"PlaylistItemMarker", ReportCategory::Playlists, 3, 1, 0},
          {"Note", ReportCategory::Notes, 0, 5, 1},
          {"Location", ReportCategory::Other, 7, 0, 2},
          {"IndependentMedia", ReportCategory::Other, 0, 2, 0}},
         {{"Notes", 0, 5},
          {"Highlights", 5, 3},
          {"Bookmarks", 2, 0},
          {"Tags", 7, 0},
          {"Playlists", 5, 1},
          {"Other data", 8, 3}}},
        {"a table filed under no category is other data",
         {{"SomethingNew", ReportCategory::Other, 0, 1, 0}, {"Bookmark", ReportCategory::Bookmarks, 0, 0, 5}},
         {{"Other data", 0, 1}}},
        {"every table filed under playlists counts there",
         {{"PlaylistItemAccuracy", ReportCategory::Playlists, 1, 0, 0},
          {"PlaylistItemIndependentMediaMap", ReportCategory::Playlists, 1, 0, 0},
          {"PlaylistItemLocationMap", ReportCategory::Playlists, 1, 0, 0},
          {"PlaylistItemMarkerBibleVerseMap", ReportCategory::Playlists, 1, 0, 0},
          {"PlaylistItemMarkerParagraphMap", ReportCategory::Playlists, 0, 1, 0}},
         {{"Playlists", 4, 1}}},
    };
    for (const SummaryCase& c : cases) {
        MergeReport report;
        for (const Bump& bump : c.bumps) {
            TableCounts& counts = report.counts(bump.table, bump.category);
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
    report.counts("Note", ReportCategory::Notes).added = 1;
    EXPECT_EQ(describe(report.categorySummaries()), "Notes (1 added, 0 updated); ");
    report.counts("Bookmark", ReportCategory::Bookmarks).updated = 2;
    EXPECT_EQ(describe(report.categorySummaries()),
              "Notes (1 added, 0 updated); Bookmarks (0 added, 2 updated); ");
}

TEST(MergeReport, ATableKeepsTheCategoryItWasFiledUnder) {
    MergeReport report;
    report.counts("Location").added = 1;
    EXPECT_EQ(report.categoryOf("Location"), ReportCategory::Other);
    report.counts("Note", ReportCategory::Notes).added = 2;
    // Counting again without a category keeps the table where it was filed.
    report.counts("Note").added += 1;
    EXPECT_EQ(report.categoryOf("Note"), ReportCategory::Notes);
    EXPECT_EQ(report.categoryOf("NeverCounted"), ReportCategory::Other);
    EXPECT_EQ(describe(report.categorySummaries()),
              "Notes (3 added, 0 updated); Other data (1 added, 0 updated); ");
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
