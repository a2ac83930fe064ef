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

constexpr std::array<std::string_view, 10> kInsertColumns = {
    "NoteId", "Guid",         "UserMarkId", "LocationId", "Title",
    "Content", "LastModified", "Created",   "BlockType",  "BlockIdentifier"};
constexpr std::array<std::string_view, 7> kUpdateColumns = {
    "UserMarkId", "LocationId", "Title", "Content", "LastModified", "BlockType", "BlockIdentifier"};

constexpr std::size_t kCheckInterval = 4096;

// A reference translated through `map`: NULL when the source holds NULL or an id the map lacks.
Value mapNullable(const Value& id, const IdMap& map) {
    if (!id.isInteger()) return Value();
    const auto found = map.find(id.integer());
    return found == map.end() ? Value() : Value(found->second);
}

}  // namespace

IdMap _mergeNotes(MergeContext& context, Source& source, const IdMap& locationMap,
                  const IdMap& userMarkMap) {
    IdMap noteMap;
    if (!source.hasTable("Note")) {
        return noteMap;
    }
    TableCounts& counts = context.report.counts("Note");
    const bool sourceHasCreated = _columnNames(source.db, "Note").contains("Created");

    const std::vector<std::string> extras =
        _sharedExtraColumns(context, source, "Note", kInsertColumns);
    const std::string insertName = _statementName("insertNote", extras);
    const std::string insertSql = _insertSql("Note", kInsertColumns, extras);
    const std::string updateName = _statementName("updateNote", extras);
    const std::string updateSql = _updateSql("Note", kUpdateColumns, extras, "NoteId");

    enum { kId, kGuid, kUserMark, kLocation, kTitle, kContent, kLastModified, kCreated, kBlockType,
           kBlockIdentifier };
    RowColumns columns{"NoteId", "Guid",         "UserMarkId", "LocationId", "Title",
                       "Content", "LastModified", "Created",   "BlockType",  "BlockIdentifier"};
    std::vector<Value> params;
    std::size_t rowCount = 0;

    source.db.forEach("SELECT * FROM Note;", {}, [&](const Row& row) {
        if (++rowCount % kCheckInterval == 0) context.checkCancelled();
        columns.attach(row);
        const std::int64_t sourceId = columns.integer(row, kId, "Note");
        const std::string& guid = columns.text(row, kGuid, "Note");
        Value userMark = mapNullable(columns.get(row, kUserMark), userMarkMap);
        Value location = mapNullable(columns.get(row, kLocation), locationMap);
        const Value& lastModified = columns.get(row, kLastModified);

        if (const auto known = context.notesByGuid.find(guid); known != context.notesByGuid.end()) {
            const std::int64_t destinationId = known->second.id;
            noteMap[sourceId] = destinationId;
            const std::optional<Instant> sourceTime = _parseTs(lastModified);
            const std::optional<Instant>& destinationTime = known->second.lastModified;
            if (sourceTime && (!destinationTime || *destinationTime < *sourceTime)) {
                params.clear();
                params.push_back(std::move(userMark));
                params.push_back(std::move(location));
                params.push_back(columns.get(row, kTitle));
                params.push_back(columns.get(row, kContent));
                params.push_back(lastModified);
                params.push_back(columns.get(row, kBlockType));
                params.push_back(columns.get(row, kBlockIdentifier));
                _appendExtraValues(params, row, extras);
                params.emplace_back(destinationId);
                context.execPrepared(updateName, updateSql, params);
                known->second = NoteRef{destinationId, sourceTime};
                ++counts.updated;
            } else {
                ++counts.skipped;
            }
            return;
        }

        const std::int64_t newId = ++context.lastNoteId;
        params.clear();
        params.emplace_back(newId);
        params.emplace_back(guid);
        params.push_back(std::move(userMark));
        params.push_back(std::move(location));
        params.push_back(columns.get(row, kTitle));
        params.push_back(columns.get(row, kContent));
        params.push_back(lastModified);
        // A backup from before notes kept their creation time: the last edit is the best
        // creation time it knows.
        params.push_back(sourceHasCreated ? columns.get(row, kCreated) : lastModified);
        params.push_back(columns.get(row, kBlockType));
        params.push_back(columns.get(row, kBlockIdentifier));
        _appendExtraValues(params, row, extras);
        context.execPrepared(insertName, insertSql, params);
        context.notesByGuid.insert_or_assign(guid, NoteRef{newId, _parseTs(lastModified)});
        noteMap[sourceId] = newId;
        ++counts.added;
    });
    return noteMap;
}

}  // namespace quorvel::detail
