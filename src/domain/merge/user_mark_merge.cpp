#include <array>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "domain/merge/row_columns.h"
#include "domain/merge/statement_builder.h"
#include "domain/merge/table_mergers.h"

namespace quorvel::detail {

namespace {

using sqlite::Row;
using sqlite::Value;

constexpr std::array<std::string_view, 6> kUserMarkInsertColumns = {
    "UserMarkId", "ColorIndex", "LocationId", "StyleIndex", "UserMarkGuid", "Version"};
constexpr std::array<std::string_view, 4> kUserMarkUpdateColumns = {"ColorIndex", "LocationId",
                                                                    "StyleIndex", "Version"};
constexpr std::array<std::string_view, 6> kBlockRangeInsertColumns = {
    "BlockRangeId", "BlockType", "Identifier", "StartToken", "EndToken", "UserMarkId"};

constexpr std::size_t kCheckInterval = 4096;

// Destination highlight -> source highlight whose block ranges it receives, in the order the
// highlights were first added or updated. Storing a destination id again replaces its source
// and keeps its place.
class RangesToCopy {
public:
    void set(std::int64_t destinationId, std::int64_t sourceId) {
        const auto [it, inserted] = _positions.try_emplace(destinationId, _entries.size());
        if (inserted) {
            _entries.emplace_back(destinationId, sourceId);
        } else {
            _entries[it->second].second = sourceId;
        }
    }
    bool empty() const noexcept { return _entries.empty(); }
    const std::vector<std::pair<std::int64_t, std::int64_t>>& entries() const noexcept {
        return _entries;
    }

private:
    std::vector<std::pair<std::int64_t, std::int64_t>> _entries;
    std::unordered_map<std::int64_t, std::size_t> _positions;
};

}  // namespace

IdMap _mergeUserMarks(MergeContext& context, Source& source, const IdMap& locationMap) {
    IdMap userMarkMap;
    if (!source.hasTable("UserMark")) {
        return userMarkMap;
    }
    TableCounts& markCounts = context.report.counts("UserMark");
    TableCounts& rangeCounts = context.report.counts("BlockRange");
    RangesToCopy rangesToCopy;

    const std::vector<std::string> markExtras =
        _sharedExtraColumns(context, source, "UserMark", kUserMarkInsertColumns);
    const std::string insertName = _statementName("insertUserMark", markExtras);
    const std::string insertSql = _insertSql("UserMark", kUserMarkInsertColumns, markExtras);
    const std::string updateName = _statementName("updateUserMark", markExtras);
    const std::string updateSql =
        _updateSql("UserMark", kUserMarkUpdateColumns, markExtras, "UserMarkId");

    enum { kId, kColor, kLocation, kStyle, kGuid, kVersion };
    RowColumns columns{"UserMarkId", "ColorIndex", "LocationId",
                       "StyleIndex", "UserMarkGuid", "Version"};
    std::vector<Value> params;
    std::size_t rowCount = 0;

    source.db.forEach("SELECT * FROM UserMark;", {}, [&](const Row& row) {
        if (++rowCount % kCheckInterval == 0) context.checkCancelled();
        columns.attach(row);
        const std::int64_t sourceId = columns.integer(row, kId, "UserMark");
        const std::string& guid = columns.text(row, kGuid, "UserMark");
        const std::int64_t sourceLocationId = columns.integer(row, kLocation, "UserMark");
        // Every row must carry its version, not only those whose GUID is already known: a
        // highlight without one could never be ordered against its copies on other devices.
        const std::int64_t version = columns.integer(row, kVersion, "UserMark");
        const auto location = locationMap.find(sourceLocationId);
        const bool hasLocation = location != locationMap.end();

        if (const auto known = context.userMarksByGuid.find(guid);
            known != context.userMarksByGuid.end()) {
            const std::int64_t destinationId = known->second.id;
            userMarkMap[sourceId] = destinationId;
            if (known->second.version < version && hasLocation) {
                params.clear();
                params.push_back(columns.get(row, kColor));
                params.emplace_back(location->second);
                params.push_back(columns.get(row, kStyle));
                params.emplace_back(version);
                _appendExtraValues(params, row, markExtras);
                params.emplace_back(destinationId);
                context.execPrepared(updateName, updateSql, params);
                context.execPrepared("deleteBlockRangesForMark",
                                     "DELETE FROM BlockRange WHERE UserMarkId = ?;",
                                     {Value(destinationId)});
                known->second = UserMarkRef{destinationId, version};
                rangesToCopy.set(destinationId, sourceId);
                ++markCounts.updated;
            } else {
                ++markCounts.skipped;
            }
            return;
        }

        if (!hasLocation) {
            context.report.warnings.push_back("Highlight " + guid +
                                              " skipped: its location could not be merged.");
            ++markCounts.skipped;
            return;
        }

        const std::int64_t newId = ++context.lastUserMarkId;
        params.clear();
        params.emplace_back(newId);
        params.push_back(columns.get(row, kColor));
        params.emplace_back(location->second);
        params.push_back(columns.get(row, kStyle));
        params.emplace_back(guid);
        params.emplace_back(version);
        _appendExtraValues(params, row, markExtras);
        context.execPrepared(insertName, insertSql, params);
        context.userMarksByGuid.insert_or_assign(guid, UserMarkRef{newId, version});
        userMarkMap[sourceId] = newId;
        rangesToCopy.set(newId, sourceId);
        ++markCounts.added;
    });

    if (rangesToCopy.empty() || !source.hasTable("BlockRange")) {
        return userMarkMap;
    }

    // Only the ranges of highlights that were added or updated are kept in memory.
    std::unordered_set<std::int64_t> wanted;
    for (const auto& [destinationId, sourceId] : rangesToCopy.entries()) wanted.insert(sourceId);

    const std::vector<std::string> rangeExtras =
        _sharedExtraColumns(context, source, "BlockRange", kBlockRangeInsertColumns);
    const std::string rangeName = _statementName("insertBlockRange", rangeExtras);
    const std::string rangeSql = _insertSql("BlockRange", kBlockRangeInsertColumns, rangeExtras);

    enum { kRangeType, kIdentifier, kStart, kEnd, kMark };
    RowColumns rangeColumns{"BlockType", "Identifier", "StartToken", "EndToken", "UserMarkId"};
    // Per source highlight, the values of its ranges in source order, one range after the
    // other: the four copied columns, then the carried-over ones.
    const std::size_t stride = 4 + rangeExtras.size();
    std::unordered_map<std::int64_t, std::vector<Value>> groups;
    rowCount = 0;
    source.db.forEach("SELECT * FROM BlockRange;", {}, [&](const Row& row) {
        if (++rowCount % kCheckInterval == 0) context.checkCancelled();
        rangeColumns.attach(row);
        const std::int64_t markId = rangeColumns.integer(row, kMark, "BlockRange");
        if (!wanted.contains(markId)) return;
        std::vector<Value>& values = groups[markId];
        for (std::size_t i = kRangeType; i <= kEnd; ++i) values.push_back(rangeColumns.get(row, i));
        _appendExtraValues(values, row, rangeExtras);
    });

    rowCount = 0;
    for (const auto& [destinationId, sourceId] : rangesToCopy.entries()) {
        const auto group = groups.find(sourceId);
        if (group == groups.end()) continue;
        for (auto range = group->second.begin(); range != group->second.end(); range += stride) {
            if (++rowCount % kCheckInterval == 0) context.checkCancelled();
            params.clear();
            params.emplace_back(++context.lastBlockRangeId);
            params.insert(params.end(), range, range + 4);
            params.emplace_back(destinationId);
            params.insert(params.end(), range + 4, range + stride);
            context.execPrepared(rangeName, rangeSql, params);
            ++rangeCounts.added;
        }
    }
    return userMarkMap;
}

}  // namespace quorvel::detail
