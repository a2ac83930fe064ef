#include <array>
#include <string_view>
#include <vector>

#include "domain/merge/row_columns.h"
#include "domain/merge/statement_builder.h"
#include "domain/merge/table_mergers.h"

namespace quorvel::detail {

namespace {

using sqlite::Row;
using sqlite::Value;

constexpr std::array<std::string_view, 3> kTagInsertColumns = {"TagId", "Type", "Name"};
constexpr std::array<std::string_view, 6> kTagMapInsertColumns = {
    "TagMapId", "PlaylistItemId", "LocationId", "NoteId", "TagId", "Position"};

constexpr std::size_t kCheckInterval = 4096;

}  // namespace

IdMap _mergeTags(MergeContext& context, Source& source) {
    IdMap tagIdMap;
    if (!source.hasTable("Tag")) {
        return tagIdMap;
    }
    TableCounts& counts = context.report.counts("Tag");

    const std::vector<std::string> extras =
        _sharedExtraColumns(context, source, "Tag", kTagInsertColumns);
    const std::string name = _statementName("insertTag", extras);
    const std::string sql = _insertSql("Tag", kTagInsertColumns, extras);

    enum { kId, kType, kName };
    RowColumns columns{"TagId", "Type", "Name"};
    std::vector<Value> params;
    std::size_t rowCount = 0;

    source.db.forEach("SELECT * FROM Tag;", {}, [&](const Row& row) {
        if (++rowCount % kCheckInterval == 0) context.checkCancelled();
        columns.attach(row);
        const std::int64_t sourceId = columns.integer(row, kId, "Tag");
        const Value& type = columns.get(row, kType);
        const Value& tagName = columns.get(row, kName);
        // Exact and case-sensitive: "Study" and "study", or one name under two types, are
        // different tags.
        std::string key = _keyText(type) + kKeySeparator + _keyText(tagName);

        if (const auto known = context.tagIdsByKey.find(key); known != context.tagIdsByKey.end()) {
            tagIdMap[sourceId] = known->second;
            ++counts.skipped;
            return;
        }
        const std::int64_t newId = ++context.lastTagId;
        params.clear();
        params.emplace_back(newId);
        params.push_back(type);
        params.push_back(tagName);
        _appendExtraValues(params, row, extras);
        context.execPrepared(name, sql, params);
        context.tagIdsByKey.insert_or_assign(std::move(key), newId);
        tagIdMap[sourceId] = newId;
        ++counts.added;
    });
    return tagIdMap;
}

void _mergeTagMaps(MergeContext& context, Source& source, const IdMap& tagIdMap,
                   const IdMap& noteMap, const IdMap& locationMap, const IdMap& playlistItemMap) {
    if (!source.hasTable("TagMap")) {
        return;
    }
    if (!_columnNames(source.db, "TagMap").contains("NoteId")) {
        context.report.warnings.push_back(
            "Tag assignments in " + source.fileName() +
            " use a legacy TagMap layout and were skipped (tags and notes themselves were merged).");
        return;
    }
    TableCounts& counts = context.report.counts("TagMap");

    const std::vector<std::string> extras =
        _sharedExtraColumns(context, source, "TagMap", kTagMapInsertColumns);
    const std::string name = _statementName("insertTagMap", extras);
    const std::string sql = _insertSql("TagMap", kTagMapInsertColumns, extras);

    enum { kTag, kNote, kLocation, kPlaylistItem };
    RowColumns columns{"TagId", "NoteId", "LocationId", "PlaylistItemId"};
    std::vector<Value> params;
    std::size_t rowCount = 0;

    // Read in each tag's order, so that the new assignments of a tag keep their order among
    // themselves when they are appended after the destination's.
    source.db.forEach("SELECT * FROM TagMap ORDER BY TagId, Position;", {}, [&](const Row& row) {
        if (++rowCount % kCheckInterval == 0) context.checkCancelled();
        columns.attach(row);
        const std::int64_t sourceTagId = columns.integer(row, kTag, "TagMap");
        const auto tag = tagIdMap.find(sourceTagId);
        if (tag == tagIdMap.end()) {
            ++counts.skipped;
            return;
        }

        // The first target column that is set decides; a target that did not come over drops
        // the assignment even if another column is set too.
        static constexpr std::array<std::pair<int, char>, 3> kTargets = {
            {{kNote, 'n'}, {kLocation, 'l'}, {kPlaylistItem, 'p'}}};
        const std::array<const IdMap*, 3> maps = {&noteMap, &locationMap, &playlistItemMap};
        std::size_t chosen = kTargets.size();
        for (std::size_t i = 0; i < kTargets.size(); ++i) {
            if (!columns.get(row, static_cast<std::size_t>(kTargets[i].first)).isNull()) {
                chosen = i;
                break;
            }
        }
        if (chosen == kTargets.size()) {
            ++counts.skipped;
            return;
        }
        const Value& sourceTarget =
            columns.get(row, static_cast<std::size_t>(kTargets[chosen].first));
        const IdMap& map = *maps[chosen];
        const auto target = sourceTarget.isInteger() ? map.find(sourceTarget.integer()) : map.end();
        if (target == map.end()) {
            ++counts.skipped;
            return;
        }

        const std::int64_t tagId = tag->second;
        const std::int64_t targetId = target->second;
        std::string key = std::to_string(tagId);
        key += kKeySeparator;
        key += kTargets[chosen].second;
        key += std::to_string(targetId);
        if (context.tagMapKeys.contains(key)) {
            ++counts.skipped;
            return;
        }

        const std::int64_t position = context.nextTagPosition(tagId);
        const std::int64_t newId = ++context.lastTagMapId;
        params.clear();
        params.emplace_back(newId);
        params.push_back(chosen == 2 ? Value(targetId) : Value());
        params.push_back(chosen == 1 ? Value(targetId) : Value());
        params.push_back(chosen == 0 ? Value(targetId) : Value());
        params.emplace_back(tagId);
        params.emplace_back(position);
        _appendExtraValues(params, row, extras);
        context.execPrepared(name, sql, params);
        context.tagMapKeys.insert(std::move(key));
        ++counts.added;
    });
}

}  // namespace quorvel::detail
