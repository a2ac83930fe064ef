#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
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

constexpr std::string_view kRangesOfMark =
    "SELECT BlockType, Identifier, StartToken, EndToken FROM BlockRange WHERE UserMarkId = ? "
    "ORDER BY BlockType, Identifier, StartToken, EndToken;";

// What a user sees of a highlight, for a conflict: "colour 2, version 3; paragraph 4: words
// 1-12; verse 5: words 1-3", from its block ranges `rows` (read with kRangesOfMark).
std::string describeHighlight(const Value& color, std::int64_t version,
                              const std::vector<Row>& rows) {
    std::string text = "colour " + (color.isNull() ? std::string("none") : color.textForm()) +
                       ", version " + std::to_string(version);
    const auto word = [](const Value& token) {
        return token.isInteger() ? std::to_string(token.integer() + 1) : token.textForm();
    };
    for (const Row& range : rows) {
        const Value& type = range.at(0);
        text += "; ";
        text += type == Value(1) ? "paragraph " : type == Value(2) ? "verse " : "block ";
        text += range.at(1).textForm() + ": words " + word(range.at(2)) + "-" + word(range.at(3));
    }
    return text;
}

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
        const auto rangeDigests = context.tableExists("BlockRange")
                                      ? digestRanges(context.db)
                                      : std::unordered_map<std::int64_t, std::uint64_t>{};
        RowColumns columns(kMarkColumns);
        context.db.forEach(
            "SELECT UserMarkId, UserMarkGuid, Version, ColorIndex FROM UserMark;", {},
            [&](const Row& row) {
                columns.attach(row);
                const std::int64_t id = columns.integer(row, kId, "UserMark");
                const auto ranges = rangeDigests.find(id);
                _byGuid[identity(columns, row)] =
                    Known{id, columns.integer(row, kVersion, "UserMark"), columns.get(row, kColor),
                          ranges == rangeDigests.end() ? 0 : ranges->second, context.base};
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
    // A highlight the destination holds: the Version and ColorIndex its row now has, the digest
    // of its block ranges and the backup its version came from.
    struct Known {
        std::int64_t id = 0;
        std::int64_t version = 0;
        Value color;
        std::uint64_t ranges = 0;
        const Source* origin = nullptr;
    };

    // UserMarkId -> digest of the set of its block ranges (0 for none), over all of `db`.
    static std::unordered_map<std::int64_t, std::uint64_t> digestRanges(sqlite::Database& db) {
        std::unordered_map<std::int64_t, std::uint64_t> digests;
        RowColumns columns(kRangeColumns);
        db.forEach("SELECT UserMarkId, BlockType, Identifier, StartToken, EndToken FROM "
                   "BlockRange;",
                   {}, [&](const Row& row) {
                       columns.attach(row);
                       digests[columns.integer(row, kMark, "BlockRange")] += rangeDigest(columns, row);
                   });
        return digests;
    }

    // The digest of one range; a set's digest is the sum of its ranges', whatever their order.
    static std::uint64_t rangeDigest(const RowColumns& columns, const Row& row) {
        return _contentDigest({&columns.get(row, kRangeType), &columns.get(row, kIdentifier),
                               &columns.get(row, kStart), &columns.get(row, kEnd)});
    }

    // The conflict between the destination's highlight `known` and the source's `row`; reads
    // the ranges of both, the source's through `sourceRanges` (prepared on first use).
    Conflict conflict(MergeContext& context, Source& source, sqlite::Statement& sourceRanges,
                      const Known& known, const Row& row, const RowColumns& columns,
                      std::int64_t version, std::int64_t destinationLocation) const;

    static const std::string& identity(const RowColumns& columns, const Row& row) {
        return columns.text(row, kGuid, "UserMark");
    }

    void copyBlockRanges(MergeContext& context, Source& source, const RangesToCopy& rangesToCopy,
                         const std::unordered_map<std::int64_t, Known*>& knownOf);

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
    // The source's range digests, read when a highlight the destination holds first comes.
    std::optional<std::unordered_map<std::int64_t, std::uint64_t>> sourceRanges;
    const auto sourceRangesOf = [&](std::int64_t sourceId) -> std::uint64_t {
        if (!sourceRanges) {
            sourceRanges = source.hasTable("BlockRange")
                               ? digestRanges(source.db)
                               : std::unordered_map<std::int64_t, std::uint64_t>{};
        }
        const auto found = sourceRanges->find(sourceId);
        return found == sourceRanges->end() ? 0 : found->second;
    };
    sqlite::Statement sourceRangeQuery;
    // Destination highlight -> its entry, for those whose ranges the source's replace.
    std::unordered_map<std::int64_t, Known*> knownOf;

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
            if (!hasLocation) {
                ++markCounts.skipped;
                return;
            }
            bool keepSource = known->second.version < version;
            if (known->second.version != version || known->second.color != columns.get(row, kColor) ||
                known->second.ranges != sourceRangesOf(sourceId)) {
                const ConflictOutcome outcome =
                    context.settle(conflict(context, source, sourceRangeQuery, known->second, row,
                                            columns, version, location->second));
                keepSource = outcome == ConflictOutcome::KeptIncoming;
            }
            if (keepSource) {
                params.clear();
                params.push_back(columns.get(row, kColor));
                params.emplace_back(location->second);
                params.push_back(columns.get(row, kStyle));
                params.emplace_back(version);
                update.run(params, row, Value(destinationId));
                context.execPrepared("deleteBlockRangesForMark",
                                     "DELETE FROM BlockRange WHERE UserMarkId = ?;",
                                     {Value(destinationId)});
                known->second = Known{destinationId, version, columns.get(row, kColor), 0, &source};
                knownOf[destinationId] = &known->second;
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
        const auto inserted =
            _byGuid.insert_or_assign(guid, Known{newId, version, columns.get(row, kColor), 0, &source})
                .first;
        knownOf[newId] = &inserted->second;
        userMarkMap[sourceId] = newId;
        rangesToCopy.set(newId, sourceId);
        ++markCounts.added;
    });

    if (!rangesToCopy.empty() && source.hasTable("BlockRange")) {
        copyBlockRanges(context, source, rangesToCopy, knownOf);
    }
}

Conflict UserMarkMerger::conflict(MergeContext& context, Source& source,
                                  sqlite::Statement& sourceRanges, const Known& known,
                                  const Row& row, const RowColumns& columns, std::int64_t version,
                                  std::int64_t destinationLocation) const {
    Conflict result;
    result.kind = ConflictKind::Highlight;
    result.table = "UserMark";
    result.identity = columns.text(row, kGuid, "UserMark");
    result.place = context.place(Value(destinationLocation));
    result.newest = known.version < version ? ConflictSide::Incoming : ConflictSide::Existing;
    result.existing = MergeContext::versionFrom(known.origin);
    result.existing.text = describeHighlight(
        known.color, known.version,
        context.tableExists("BlockRange")
            ? context.queryPrepared("rangesOfConflict", kRangesOfMark, {Value(known.id)})
            : std::vector<Row>{});
    std::vector<Row> incomingRanges;
    if (source.hasTable("BlockRange")) {
        if (sourceRanges.isFinalized())
            sourceRanges = source.db.prepare(kRangesOfMark);
        sourceRanges.reset();
        sourceRanges.bindAll(std::vector<Value>{Value(columns.integer(row, kId, "UserMark"))});
        while (sourceRanges.step())
            incomingRanges.push_back(sourceRanges.row());
        sourceRanges.reset();
    }
    result.incoming = MergeContext::versionFrom(&source);
    result.incoming.text = describeHighlight(columns.get(row, kColor), version, incomingRanges);
    return result;
}

void UserMarkMerger::copyBlockRanges(MergeContext& context, Source& source,
                                     const RangesToCopy& rangesToCopy,
                                     const std::unordered_map<std::int64_t, Known*>& knownOf) {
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
        // The copied ranges are the highlight's set from now on.
        if (const auto known = knownOf.find(entries[place->second].first); known != knownOf.end())
            known->second->ranges += rangeDigest(rangeColumns, row);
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
