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

std::string_view itemKindLabel(ItemKind kind) {
    switch (kind) {
        case ItemKind::Notes:
            return "Notes";
        case ItemKind::Highlights:
            return "Highlights";
        case ItemKind::Bookmarks:
            return "Bookmarks";
        case ItemKind::InputFields:
            return "Input fields";
        case ItemKind::Tags:
            return "Tags";
        case ItemKind::TaggedItems:
            return "Tagged items";
        case ItemKind::Playlists:
            return "Playlists";
        case ItemKind::PlaylistItems:
            break;
    }
    return "Playlist items";
}

namespace {

constexpr std::size_t kItemKindCount = static_cast<std::size_t>(ItemKind::PlaylistItems) + 1;

// The kind each row of `table` is, unless a merger said otherwise of some of them; none for
// the tables that only place or link things.
std::optional<ItemKind> kindOfRows(std::string_view table) {
    static constexpr std::array<std::pair<std::string_view, ItemKind>, 7> kTables = {{
        {"Note", ItemKind::Notes},
        {"UserMark", ItemKind::Highlights},
        {"Bookmark", ItemKind::Bookmarks},
        {"InputField", ItemKind::InputFields},
        {"Tag", ItemKind::Tags},
        {"TagMap", ItemKind::TaggedItems},
        {"PlaylistItem", ItemKind::PlaylistItems},
    }};
    for (const auto& [name, kind] : kTables) {
        if (name == table)
            return kind;
    }
    return std::nullopt;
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

TableCounts& MergeReport::countsSeenAs(std::string_view table, std::optional<ItemKind> kind) {
    for (SeenAs& entry : _seenAs) {
        if (entry.table == table && entry.kind == kind)
            return entry.counts;
    }
    _seenAs.push_back({std::string(table), kind, TableCounts{}});
    return _seenAs.back().counts;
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

std::vector<ItemCount> MergeReport::itemCounts() const {
    std::array<ItemCount, kItemKindCount> totals{};
    for (std::size_t i = 0; i < kItemKindCount; ++i)
        totals[i].kind = static_cast<ItemKind>(i);
    const auto add = [&totals](ItemKind kind, const TableCounts& counts, std::int64_t sign) {
        ItemCount& total = totals[static_cast<std::size_t>(kind)];
        total.added += sign * counts.added;
        total.updated += sign * counts.updated;
    };
    for (const auto& [table, counts] : _tables) {
        if (const auto kind = kindOfRows(table))
            add(*kind, counts, 1);
    }
    // Rows a merger saw as something else move from their table's kind to theirs.
    for (const SeenAs& entry : _seenAs) {
        if (const auto from = kindOfRows(entry.table))
            add(*from, entry.counts, -1);
        if (entry.kind)
            add(*entry.kind, entry.counts, 1);
    }
    std::vector<ItemCount> result;
    for (const ItemCount& total : totals) {
        if (total.added > 0 || total.updated > 0)
            result.push_back(total);
    }
    return result;
}

bool MergeReport::nothingNew() const {
    return categorySummaries().empty() && conflicts.empty() && warnings.empty() &&
           deletions.empty();
}

}  // namespace quorvel
