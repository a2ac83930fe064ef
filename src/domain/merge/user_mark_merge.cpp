#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "domain/merge/row_columns.h"
#include "domain/merge/row_statement.h"
#include "domain/merge/table_merger.h"

namespace quorvel::detail {

namespace {

using sqlite::Row;
using sqlite::Value;

constexpr std::array<std::string_view, 6> kMarkColumns = {
    "UserMarkId", "ColorIndex", "LocationId", "StyleIndex", "UserMarkGuid", "Version"};
enum { kId, kColor, kLocation, kStyle, kGuid, kVersion };
constexpr std::array<std::string_view, 4> kMarkUpdateColumns = {"ColorIndex", "LocationId",
                                                                "StyleIndex", "Version"};
constexpr std::array<std::string_view, 6> kRangeColumns = {
    "BlockRangeId", "BlockType", "Identifier", "StartToken", "EndToken", "UserMarkId"};
enum { kRangeId, kRangeType, kIdentifier, kStart, kEnd, kMark };
// The columns of a range that are copied as they are.
constexpr std::size_t kCopiedRangeColumns = kEnd - kRangeType + 1;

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

// Highlights (UserMark) and their block ranges: a highlight is identified by its
// UserMarkGuid. One the destination holds is replaced by a source's copy of higher Version,
// block ranges and all; a new one is inserted with its block ranges.
class UserMarkMerger : public TableMerger {
  public:
    void loadBase(MergeContext& context) override {
        _markIds.load(context, "UserMark", "UserMarkId");
        _rangeIds.load(context, "BlockRange", "BlockRangeId");
        if (!context.tableExists("UserMark"))
            return;
        RowColumns columns(kMarkColumns);
        context.db.forEach(
            "SELECT UserMarkId, UserMarkGuid, Version FROM UserMark;", {}, [&](const Row& row) {
                columns.attach(row);
                _byGuid[identity(columns, row)] = Known{columns.integer(row, kId, "UserMark"),
                                                        columns.integer(row, kVersion, "UserMark")};
            });
    }

    void merge(MergeContext& context, Source& source, SourceMaps& maps) override;

    std::vector<RepairStatement> repairStatements() const override {
        return {
            {{"UserMark"},
             "DELETE FROM UserMark WHERE LocationId NOT IN (SELECT LocationId FROM Location);"},
            {{"BlockRange"},
             "DELETE FROM BlockRange WHERE UserMarkId NOT IN (SELECT UserMarkId FROM UserMark);"},
        };
    }

  private:
    // A highlight the destination holds, with the Version its row now has.
    struct Known {
        std::int64_t id = 0;
        std::int64_t version = 0;
    };

    static const std::string& identity(const RowColumns& columns, const Row& row) {
        return columns.text(row, kGuid, "UserMark");
    }

    void copyBlockRanges(MergeContext& context, Source& source, const RangesToCopy& rangesToCopy);

    IdCounter _markIds;
    IdCounter _rangeIds;
    std::unordered_map<std::string, Known> _byGuid;
};

void UserMarkMerger::merge(MergeContext& context, Source& source, SourceMaps& maps) {
    if (!source.hasTable("UserMark")) {
        return;
    }
    TableCounts& markCounts = context.report.counts("UserMark", ReportCategory::Highlights);
    context.report.counts("BlockRange", ReportCategory::Highlights);
    RangesToCopy rangesToCopy;
    const IdMap& locationMap = maps.locations;
    IdMap& userMarkMap = maps.userMarks;

    const auto insert =
        RowStatement::insert(context, source, "insertUserMark", "UserMark", kMarkColumns);
    const auto update = RowStatement::update(context, source, "updateUserMark", "UserMark",
                                             kMarkColumns, kMarkUpdateColumns, "UserMarkId");

    RowColumns columns(kMarkColumns);
    std::vector<Value> params;
    std::size_t rowCount = 0;

    source.db.forEach("SELECT * FROM UserMark;", {}, [&](const Row& row) {
        if (++rowCount % kCheckInterval == 0)
            context.checkCancelled();
        columns.attach(row);
        const std::int64_t sourceId = columns.integer(row, kId, "UserMark");
        const std::string& guid = identity(columns, row);
        const std::int64_t sourceLocationId = columns.integer(row, kLocation, "UserMark");
        // Every row must carry its version, not only those whose GUID is already known: a
        // highlight without one could never be ordered against its copies on other devices.
        const std::int64_t version = columns.integer(row, kVersion, "UserMark");
        const auto location = locationMap.find(sourceLocationId);
        const bool hasLocation = location != locationMap.end();

        if (const auto known = _byGuid.find(guid); known != _byGuid.end()) {
            const std::int64_t destinationId = known->second.id;
            userMarkMap[sourceId] = destinationId;
            if (known->second.version < version && hasLocation) {
                params.clear();
                params.push_back(columns.get(row, kColor));
                params.emplace_back(location->second);
                params.push_back(columns.get(row, kStyle));
                params.emplace_back(version);
                update.run(params, row, Value(destinationId));
                context.execPrepared("deleteBlockRangesForMark",
                                     "DELETE FROM BlockRange WHERE UserMarkId = ?;",
                                     {Value(destinationId)});
                known->second = Known{destinationId, version};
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

        const std::int64_t newId = _markIds.next();
        params.clear();
        params.emplace_back(newId);
        params.push_back(columns.get(row, kColor));
        params.emplace_back(location->second);
        params.push_back(columns.get(row, kStyle));
        params.emplace_back(guid);
        params.emplace_back(version);
        insert.run(params, row);
        _byGuid.insert_or_assign(guid, Known{newId, version});
        userMarkMap[sourceId] = newId;
        rangesToCopy.set(newId, sourceId);
        ++markCounts.added;
    });

    if (!rangesToCopy.empty() && source.hasTable("BlockRange")) {
        copyBlockRanges(context, source, rangesToCopy);
    }
}

void UserMarkMerger::copyBlockRanges(MergeContext& context, Source& source,
                                     const RangesToCopy& rangesToCopy) {
    TableCounts& rangeCounts = context.report.counts("BlockRange", ReportCategory::Highlights);

    // Only the ranges of highlights that were added or updated are kept in memory: their values
    // one range after the other (the four copied columns, then the carried-over ones), each
    // tagged with its highlight's place in rangesToCopy, so that one stable sort puts them in
    // the order of the highlights and, within one highlight, of the source's rows.
    std::unordered_map<std::int64_t, std::size_t> placeOfSource;
    const auto& entries = rangesToCopy.entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        placeOfSource.emplace(entries[i].second, i);

    const auto insert =
        RowStatement::insert(context, source, "insertBlockRange", "BlockRange", kRangeColumns);

    RowColumns rangeColumns(kRangeColumns);
    const std::size_t stride = kCopiedRangeColumns + insert.extras().size();
    std::vector<Value> values;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;  // (place, first value)
    std::size_t rowCount = 0;
    source.db.forEach("SELECT * FROM BlockRange;", {}, [&](const Row& row) {
        if (++rowCount % kCheckInterval == 0)
            context.checkCancelled();
        rangeColumns.attach(row);
        const std::int64_t markId = rangeColumns.integer(row, kMark, "BlockRange");
        const auto place = placeOfSource.find(markId);
        if (place == placeOfSource.end())
            return;
        ranges.emplace_back(place->second, values.size());
        for (std::size_t i = kRangeType; i <= kEnd; ++i)
            values.push_back(rangeColumns.get(row, i));
        insert.appendExtras(values, row);
    });
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    rowCount = 0;
    std::vector<Value> params;
    constexpr auto kCopied = static_cast<std::ptrdiff_t>(kCopiedRangeColumns);
    for (const auto& [place, first] : ranges) {
        if (++rowCount % kCheckInterval == 0)
            context.checkCancelled();
        const auto range = values.begin() + static_cast<std::ptrdiff_t>(first);
        params.clear();
        params.emplace_back(_rangeIds.next());
        params.insert(params.end(), range, range + kCopied);
        params.emplace_back(entries[place].first);
        params.insert(params.end(), range + kCopied, range + static_cast<std::ptrdiff_t>(stride));
        insert.runValues(params);
        ++rangeCounts.added;
    }
}

}  // namespace

std::unique_ptr<TableMerger> makeUserMarkMerger() {
    return std::make_unique<UserMarkMerger>();
}

}  // namespace quorvel::detail
