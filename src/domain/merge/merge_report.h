#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <deque>
#include <vector>

#include "base/time.h"
#include "domain/merge/conflict.h"

namespace quorvel {

// Row counters of one table.
struct TableCounts {
    std::int64_t added = 0;    // rows inserted into the destination
    std::int64_t updated = 0;  // destination rows changed in place with newer data
    std::int64_t skipped = 0;  // source rows left out (already present, or not mergeable)

    std::string toString() const;
    bool operator==(const TableCounts&) const = default;
};

// The lines of the summary shown to the user, in the order shown. Each table merger files its
// tables under one of them; a table filed under none counts as other data.
enum class ReportCategory { Notes, Highlights, Bookmarks, Tags, Playlists, Other };

// "Notes", "Highlights", "Bookmarks", "Tags", "Playlists", "Other data".
std::string_view categoryLabel(ReportCategory category);

// One input backup as the merge saw it.
struct SourceSummary {
    std::string path;  // the input path as given, UTF-8
    Instant lastModified{};
    std::int64_t schemaVersion = 0;
    bool isBase = false;
    bool operator==(const SourceSummary&) const = default;
};

// One line of the summary shown to the user.
struct CategorySummary {
    std::string label;
    std::int64_t added = 0;
    std::int64_t updated = 0;
    bool operator==(const CategorySummary&) const = default;
};

// What one merge did. A plain value: filled on the merge's thread, then handed over whole.
class MergeReport {
public:
    using TableEntry = std::pair<std::string, TableCounts>;

    // The counters of `table`, created zeroed on first use; the reference stays valid for the
    // life of the report. A table first counted without a category is other data.
    TableCounts& counts(std::string_view table);
    // The same, filing `table` under `category`.
    TableCounts& counts(std::string_view table, ReportCategory category);

    // The category `table` is filed under.
    ReportCategory categoryOf(std::string_view table) const;

    // Tables in the order in which they were first counted.
    const std::deque<TableEntry>& tables() const noexcept { return _tables; }
    // The counters of `table`, or null when no merger touched it.
    const TableCounts* find(std::string_view table) const;

    // The report grouped by category, in the order of ReportCategory; categories with nothing
    // added or updated are left out.
    std::vector<CategorySummary> categorySummaries() const;

    // Whether the merge brought nothing: no row added or updated, no conflict met and no
    // warning given (a warning tells of something dropped or mended). Only then may a summary
    // say that every input held the same data as the newest one.
    bool nothingNew() const;

    std::vector<std::string> warnings;
    std::vector<SourceSummary> sources;  // ascending recency, the base last
    // Every conflict the merge met, in the order met, with what was kept.
    std::vector<Conflict> conflicts;

    bool operator==(const MergeReport&) const = default;

private:
    std::deque<TableEntry> _tables;
    std::vector<std::pair<std::string, ReportCategory>> _categories;
};

}  // namespace quorvel
