#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "domain/merge/statement_builder.h"
#include "domain/merge/table_mergers.h"

namespace quorvel::detail {

namespace {

using sqlite::Row;
using sqlite::Value;

// Rows handled between two looks at the cancel flag.
constexpr std::int64_t kCancelCheckInterval = 1024;

// The tables without which neither side has playlists in the layout merged here.
constexpr std::array<std::string_view, 5> kPlaylistTables = {
    "PlaylistItem", "PlaylistItemAccuracy", "PlaylistItemIndependentMediaMap",
    "PlaylistItemLocationMap", "PlaylistItemMarker"};

constexpr std::array<std::string_view, 2> kAccuracyColumns = {"PlaylistItemAccuracyId",
                                                              "Description"};
constexpr std::array<std::string_view, 7> kItemColumns = {
    "PlaylistItemId", "Label",     "StartTrimOffsetTicks", "EndTrimOffsetTicks",
    "Accuracy",       "EndAction", "ThumbnailFilePath"};
constexpr std::array<std::string_view, 3> kMediaLinkColumns = {
    "PlaylistItemId", "IndependentMediaId", "DurationTicks"};
constexpr std::array<std::string_view, 4> kLocationLinkColumns = {
    "PlaylistItemId", "LocationId", "MajorMultimediaType", "BaseDurationTicks"};
constexpr std::array<std::string_view, 6> kMarkerColumns = {
    "PlaylistItemMarkerId", "PlaylistItemId", "Label",
    "StartTimeTicks",       "DurationTicks",  "EndTransitionDurationTicks"};
constexpr std::array<std::string_view, 2> kVerseMapColumns = {"PlaylistItemMarkerId", "VerseId"};
constexpr std::array<std::string_view, 4> kParagraphMapColumns = {
    "PlaylistItemMarkerId", "MepsDocumentId", "ParagraphIndex", "MarkerIndexWithinParagraph"};

// One insert statement of this merger with the columns carried over for the current source.
struct Insert {
    Insert(MergeContext& context, Source& source, std::string_view table,
           std::span<const std::string_view> columns, std::string_view baseName, bool orIgnore)
        : extras(_sharedExtraColumns(context, source, table, columns)),
          name(_statementName(baseName, extras)),
          sql(_insertSql(table, columns, extras, orIgnore)) {}

    // Runs the statement with `params` (the named columns) and the extra columns of `row`.
    void run(MergeContext& context, std::vector<Value>& params, const Row& row) const {
        _appendExtraValues(params, row, extras);
        context.execPrepared(name, sql, params);
    }

    std::vector<std::string> extras;
    std::string name;
    std::string sql;
};

// The rows of a child table grouped by the id of their parent, each group in the order read.
// Rows without an integer parent id belong to no parent and are left out.
using RowsByParent = std::unordered_map<std::int64_t, std::vector<Row>>;

RowsByParent readGrouped(Source& source, std::string_view table, std::string_view parentColumn) {
    RowsByParent groups;
    source.db.forEach("SELECT * FROM " + std::string(table) + ";", {}, [&](const Row& row) {
        const Value& parent = row[parentColumn];
        if (parent.isInteger()) {
            groups[parent.integer()].push_back(row);
        }
    });
    return groups;
}

const std::vector<Row>& rowsOf(const RowsByParent& groups, std::int64_t parentId) {
    static const std::vector<Row> kNone;
    const auto found = groups.find(parentId);
    return found == groups.end() ? kNone : found->second;
}

}  // namespace

IdMap _mergePlaylists(MergeContext& context, Source& source, const IdMap& locationMap,
                      const MediaMaps& mediaMaps) {
    IdMap playlistItemMap;

    bool bothHavePlaylists = true;
    for (std::string_view table : kPlaylistTables) {
        bothHavePlaylists =
            bothHavePlaylists && source.hasTable(table) && context.tableExists(table);
    }
    if (!bothHavePlaylists) {
        if (source.hasTable("PlaylistItem") || source.hasTable("PlaylistMedia")) {
            context.report.warnings.push_back(
                "Playlists in " + source.fileName() +
                " use an older database schema and were skipped; notes, highlights, tags and "
                "bookmarks were merged normally.");
        }
        return playlistItemMap;
    }
    const auto itemColumns = _columnNames(source.db, "PlaylistItem");
    if (!itemColumns.contains("ThumbnailFilePath") || !itemColumns.contains("Accuracy")) {
        context.report.warnings.push_back("Playlists in " + source.fileName() +
                                          " use an unsupported PlaylistItem layout and were "
                                          "skipped.");
        return playlistItemMap;
    }

    TableCounts& counts = context.report.counts("PlaylistItem");
    std::vector<Value> params;

    // Accuracy values are matched by their description, the only thing they carry.
    const Insert insertAccuracy(context, source, "PlaylistItemAccuracy", kAccuracyColumns,
                                "insertAccuracy", false);
    IdMap accuracyMap;
    source.db.forEach("SELECT * FROM PlaylistItemAccuracy;", {}, [&](const Row& row) {
        const std::int64_t sourceId =
            _requireInteger(row, "PlaylistItemAccuracy", "PlaylistItemAccuracyId");
        const std::string& description = _requireText(row, "PlaylistItemAccuracy", "Description");
        auto known = context.accuracyIdsByDescription.find(description);
        if (known == context.accuracyIdsByDescription.end()) {
            const std::int64_t accuracyId = ++context.lastPlaylistItemAccuracyId;
            params.clear();
            params.emplace_back(accuracyId);
            params.emplace_back(description);
            insertAccuracy.run(context, params, row);
            known = context.accuracyIdsByDescription.emplace(description, accuracyId).first;
        }
        accuracyMap[sourceId] = known->second;
    });

    std::unordered_map<std::int64_t, std::string> signatures;
    for (auto& [itemId, signature] : _playlistSignatures(source.db)) {
        signatures[itemId] = std::move(signature);
    }

    // Links and markers are read once per table and handed out per item, rather than queried
    // item by item.
    const RowsByParent mediaLinks =
        readGrouped(source, "PlaylistItemIndependentMediaMap", "PlaylistItemId");
    const RowsByParent locationLinks =
        readGrouped(source, "PlaylistItemLocationMap", "PlaylistItemId");
    const RowsByParent markers = readGrouped(source, "PlaylistItemMarker", "PlaylistItemId");
    const bool hasVerseMaps = source.hasTable("PlaylistItemMarkerBibleVerseMap");
    const bool hasParagraphMaps = source.hasTable("PlaylistItemMarkerParagraphMap");
    const RowsByParent verseMaps =
        hasVerseMaps
            ? readGrouped(source, "PlaylistItemMarkerBibleVerseMap", "PlaylistItemMarkerId")
            : RowsByParent{};
    const RowsByParent paragraphMaps =
        hasParagraphMaps
            ? readGrouped(source, "PlaylistItemMarkerParagraphMap", "PlaylistItemMarkerId")
            : RowsByParent{};

    const Insert insertItem(context, source, "PlaylistItem", kItemColumns, "insertPlaylistItem",
                            false);
    const Insert insertMediaLink(context, source, "PlaylistItemIndependentMediaMap",
                                 kMediaLinkColumns, "insertPlaylistMediaMap", true);
    const Insert insertLocationLink(context, source, "PlaylistItemLocationMap",
                                    kLocationLinkColumns, "insertPlaylistLocationMap", true);
    const Insert insertMarker(context, source, "PlaylistItemMarker", kMarkerColumns,
                              "insertPlaylistMarker", false);
    const Insert insertVerseMap(context, source, "PlaylistItemMarkerBibleVerseMap",
                                kVerseMapColumns, "insertMarkerVerseMap", true);
    const Insert insertParagraphMap(context, source, "PlaylistItemMarkerParagraphMap",
                                    kParagraphMapColumns, "insertMarkerParagraphMap", true);

    std::int64_t handled = 0;
    source.db.forEach("SELECT * FROM PlaylistItem;", {}, [&](const Row& row) {
        if (++handled % kCancelCheckInterval == 0) {
            context.checkCancelled();
        }
        const std::int64_t sourceId = _requireInteger(row, "PlaylistItem", "PlaylistItemId");
        std::string key;
        if (auto found = signatures.find(sourceId); found != signatures.end()) {
            key = std::move(found->second);
        } else {
            key = "item:" + std::to_string(sourceId);
        }
        if (const auto known = context.playlistItemIdsBySignature.find(key);
            known != context.playlistItemIdsBySignature.end()) {
            playlistItemMap[sourceId] = known->second;
            ++counts.skipped;
            return;
        }

        const std::string& label = _requireText(row, "PlaylistItem", "Label");
        const std::int64_t sourceAccuracy = _requireInteger(row, "PlaylistItem", "Accuracy");
        const auto accuracy = accuracyMap.find(sourceAccuracy);
        Value thumbnail = row["ThumbnailFilePath"];
        if (thumbnail.isText()) {
            if (const auto renamed = mediaMaps.pathMap.find(thumbnail.text());
                renamed != mediaMaps.pathMap.end()) {
                thumbnail = Value(renamed->second);
            }
        }

        const std::int64_t itemId = ++context.lastPlaylistItemId;
        params.clear();
        params.emplace_back(itemId);
        params.emplace_back(label);
        params.push_back(row["StartTrimOffsetTicks"]);
        params.push_back(row["EndTrimOffsetTicks"]);
        params.emplace_back(accuracy == accuracyMap.end() ? sourceAccuracy : accuracy->second);
        params.push_back(row["EndAction"]);
        params.push_back(std::move(thumbnail));
        insertItem.run(context, params, row);
        context.playlistItemIdsBySignature[std::move(key)] = itemId;
        playlistItemMap[sourceId] = itemId;
        ++counts.added;

        for (const Row& link : rowsOf(mediaLinks, sourceId)) {
            const std::int64_t mediaId =
                _requireInteger(link, "PlaylistItemIndependentMediaMap", "IndependentMediaId");
            const auto mapped = mediaMaps.idMap.find(mediaId);
            if (mapped == mediaMaps.idMap.end()) {
                continue;
            }
            params.clear();
            params.emplace_back(itemId);
            params.emplace_back(mapped->second);
            params.push_back(link["DurationTicks"]);
            insertMediaLink.run(context, params, link);
        }

        for (const Row& link : rowsOf(locationLinks, sourceId)) {
            const std::int64_t locationId =
                _requireInteger(link, "PlaylistItemLocationMap", "LocationId");
            const auto mapped = locationMap.find(locationId);
            if (mapped == locationMap.end()) {
                continue;
            }
            params.clear();
            params.emplace_back(itemId);
            params.emplace_back(mapped->second);
            params.push_back(link["MajorMultimediaType"]);
            params.push_back(link["BaseDurationTicks"]);
            insertLocationLink.run(context, params, link);
        }

        for (const Row& marker : rowsOf(markers, sourceId)) {
            const std::int64_t sourceMarkerId =
                _requireInteger(marker, "PlaylistItemMarker", "PlaylistItemMarkerId");
            const std::int64_t markerId = ++context.lastPlaylistItemMarkerId;
            params.clear();
            params.emplace_back(markerId);
            params.emplace_back(itemId);
            params.push_back(marker["Label"]);
            params.push_back(marker["StartTimeTicks"]);
            params.push_back(marker["DurationTicks"]);
            params.push_back(marker["EndTransitionDurationTicks"]);
            insertMarker.run(context, params, marker);

            for (const Row& verse : rowsOf(verseMaps, sourceMarkerId)) {
                params.clear();
                params.emplace_back(markerId);
                params.push_back(verse["VerseId"]);
                insertVerseMap.run(context, params, verse);
            }
            for (const Row& paragraph : rowsOf(paragraphMaps, sourceMarkerId)) {
                params.clear();
                params.emplace_back(markerId);
                params.push_back(paragraph["MepsDocumentId"]);
                params.push_back(paragraph["ParagraphIndex"]);
                params.push_back(paragraph["MarkerIndexWithinParagraph"]);
                insertParagraphMap.run(context, params, paragraph);
            }
        }
    });
    return playlistItemMap;
}

}  // namespace quorvel::detail
