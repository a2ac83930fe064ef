#include "domain/merge/merge_report.h"

#include <algorithm>
#include <array>
#include <set>

namespace quorvel {

std::string_view categoryLabel(ReportCategory category) {
    switch (category) {
        case ReportCategory::Notes:
            return "Notes";
        case ReportCategory::Highlights:
            return "Highlights";
        case ReportCategory::Bookmarks:
            return "Bookmarks";
        case ReportCategory::Tags:
            return "Tags";
        case ReportCategory::Playlists:
            return "Playlists";
        case ReportCategory::Other:
            break;
    }
    return "Other data";
}

std::string TableCounts::toString() const {
    return "added: " + std::to_string(added) + ", updated: " + std::to_string(updated) +
           ", skipped: " + std::to_string(skipped);
}

TableCounts& MergeReport::counts(std::string_view table) {
    for (auto& entry : _tables) {
        if (entry.first == table) {
            return entry.second;
        }
    }
    _tables.emplace_back(std::string(table), TableCounts{});
    return _tables.back().second;
}

TableCounts& MergeReport::counts(std::string_view table, ReportCategory category) {
    const auto filed = std::find_if(_categories.begin(), _categories.end(),
                                    [table](const auto& entry) { return entry.first == table; });
    if (filed == _categories.end()) {
        _categories.emplace_back(std::string(table), category);
    } else {
        filed->second = category;
    }
    return counts(table);
}

ReportCategory MergeReport::categoryOf(std::string_view table) const {
    for (const auto& [name, category] : _categories) {
        if (name == table)
            return category;
    }
    return ReportCategory::Other;
}

const TableCounts* MergeReport::find(std::string_view table) const {
    for (const auto& entry : _tables) {
        if (entry.first == table) {
            return &entry.second;
        }
    }
    return nullptr;
}

std::vector<CategorySummary> MergeReport::categorySummaries() const {
    std::vector<CategorySummary> result;
    for (ReportCategory category :
         {ReportCategory::Notes, ReportCategory::Highlights, ReportCategory::Bookmarks,
          ReportCategory::Tags, ReportCategory::Playlists, ReportCategory::Other}) {
        CategorySummary summary{std::string(categoryLabel(category))};
        for (const auto& [table, counts] : _tables) {
            if (categoryOf(table) == category) {
                summary.added += counts.added;
                summary.updated += counts.updated;
            }
        }
        if (summary.added > 0 || summary.updated > 0) {
            result.push_back(std::move(summary));
        }
    }
    return result;
}

bool MergeReport::nothingNew() const {
    return categorySummaries().empty() && conflicts.empty() && warnings.empty();
}

}  // namespace quorvel
