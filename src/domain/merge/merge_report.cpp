#include "domain/merge/merge_report.h"

#include <algorithm>
#include <array>
#include <set>

namespace quorvel {

namespace {

struct Category {
    std::string_view label;
    std::vector<std::string_view> tables;
};

const std::array<Category, 5>& namedCategories() {
    static const std::array<Category, 5> categories{{
        {"Notes", {"Note"}},
        {"Highlights", {"UserMark", "BlockRange"}},
        {"Bookmarks", {"Bookmark"}},
        {"Tags", {"Tag", "TagMap"}},
        {"Playlists",
         {"PlaylistItem", "PlaylistItemAccuracy", "PlaylistItemIndependentMediaMap",
          "PlaylistItemLocationMap", "PlaylistItemMarker", "PlaylistItemMarkerBibleVerseMap",
          "PlaylistItemMarkerParagraphMap"}},
    }};
    return categories;
}

}  // namespace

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

const TableCounts* MergeReport::find(std::string_view table) const {
    for (const auto& entry : _tables) {
        if (entry.first == table) {
            return &entry.second;
        }
    }
    return nullptr;
}

std::vector<CategorySummary> MergeReport::categorySummaries() const {
    std::set<std::string_view> claimed;
    std::vector<CategorySummary> result;
    for (const Category& category : namedCategories()) {
        CategorySummary summary{std::string(category.label)};
        for (std::string_view table : category.tables) {
            if (const TableCounts* counts = find(table)) {
                summary.added += counts->added;
                summary.updated += counts->updated;
                claimed.insert(table);
            }
        }
        if (summary.added > 0 || summary.updated > 0) {
            result.push_back(std::move(summary));
        }
    }
    CategorySummary other{"Other data"};
    for (const auto& [table, counts] : _tables) {
        if (!claimed.contains(table)) {
            other.added += counts.added;
            other.updated += counts.updated;
        }
    }
    if (other.added > 0 || other.updated > 0) {
        result.push_back(std::move(other));
    }
    return result;
}

}  // namespace quorvel
