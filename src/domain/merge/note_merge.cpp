#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "domain/merge/row_columns.h"
#include "domain/merge/row_statement.h"
#include "domain/merge/table_merger.h"

namespace quorvel::detail {

namespace {

using sqlite::Row;
using sqlite::Value;

constexpr std::array<std::string_view, 10> kColumns = {
    "NoteId",  "Guid",         "UserMarkId", "LocationId", "Title",
    "Content", "LastModified", "Created",    "BlockType",  "BlockIdentifier"};
enum {
    kId,
    kGuid,
    kUserMark,
    kLocation,
    kTitle,
    kContent,
    kLastModified,
    kCreated,
    kBlockType,
    kBlockIdentifier
};
constexpr std::array<std::string_view, 7> kUpdateColumns = {
    "UserMarkId", "LocationId", "Title", "Content", "LastModified", "BlockType", "BlockIdentifier"};

constexpr std::size_t kCheckInterval = 4096;

// A reference translated through `map`: NULL when the source holds NULL or an id the map lacks.
Value mapNullable(const Value& id, const IdMap& map) {
    if (!id.isInteger())
        return Value();
    const auto found = map.find(id.integer());
    return found == map.end() ? Value() : Value(found->second);
}

// Notes: identified by their Guid. One the destination holds is replaced by a source's copy
// edited later (by LastModified); a new one is inserted. References to highlights and
// locations are translated; one that did not come over becomes NULL.
class NoteMerger : public TableMerger {
  public:
    void loadBase(MergeContext& context) override {
        _ids.load(context, "Note", "NoteId");
        if (!context.tableExists("Note"))
            return;
        // Backups from before notes kept their creation time lack the column that every
        // insert writes.
        if (!_columnNames(context.db, "Note").contains("Created")) {
            context.db.exec("ALTER TABLE Note ADD COLUMN Created TEXT;");
        }
        RowColumns columns(kColumns);
        context.db.forEach("SELECT NoteId, Guid, LastModified FROM Note;", {}, [&](const Row& row) {
            columns.attach(row);
            _byGuid[identity(columns, row)] =
                Known{columns.integer(row, kId, "Note"), _parseTs(columns.get(row, kLastModified))};
        });
    }

    void merge(MergeContext& context, Source& source, SourceMaps& maps) override {
        if (!source.hasTable("Note"))
            return;
        TableCounts& counts = context.report.counts("Note", ReportCategory::Notes);
        const bool sourceHasCreated = _columnNames(source.db, "Note").contains("Created");
        const auto insert = RowStatement::insert(context, source, "insertNote", "Note", kColumns);
        const auto update = RowStatement::update(context, source, "updateNote", "Note", kColumns,
                                                 kUpdateColumns, "NoteId");

        RowColumns columns(kColumns);
        std::vector<Value> params;
        std::size_t rowCount = 0;

        source.db.forEach("SELECT * FROM Note;", {}, [&](const Row& row) {
            if (++rowCount % kCheckInterval == 0)
                context.checkCancelled();
            columns.attach(row);
            const std::int64_t sourceId = columns.integer(row, kId, "Note");
            const std::string& guid = identity(columns, row);
            Value userMark = mapNullable(columns.get(row, kUserMark), maps.userMarks);
            Value location = mapNullable(columns.get(row, kLocation), maps.locations);
            const Value& lastModified = columns.get(row, kLastModified);

            if (const auto known = _byGuid.find(guid); known != _byGuid.end()) {
                const std::int64_t destinationId = known->second.id;
                maps.notes[sourceId] = destinationId;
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
                    update.run(params, row, Value(destinationId));
                    known->second = Known{destinationId, sourceTime};
                    ++counts.updated;
                } else {
                    ++counts.skipped;
                }
                return;
            }

            const std::int64_t newId = _ids.next();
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
            insert.run(params, row);
            _byGuid.insert_or_assign(guid, Known{newId, _parseTs(lastModified)});
            maps.notes[sourceId] = newId;
            ++counts.added;
        });
    }

    std::vector<RepairStatement> repairStatements() const override {
        return {
            {{"Note"},
             "UPDATE Note SET UserMarkId = NULL WHERE UserMarkId IS NOT NULL AND UserMarkId NOT "
             "IN (SELECT UserMarkId FROM UserMark);"},
            {{"Note"},
             "UPDATE Note SET LocationId = NULL WHERE LocationId IS NOT NULL AND LocationId NOT "
             "IN (SELECT LocationId FROM Location);"},
        };
    }

  private:
    // A note the destination holds; `lastModified` is absent when its LastModified is NULL or
    // not a timestamp.
    struct Known {
        std::int64_t id = 0;
        std::optional<Instant> lastModified;
    };

    static const std::string& identity(const RowColumns& columns, const Row& row) {
        return columns.text(row, kGuid, "Note");
    }

    IdCounter _ids;
    std::unordered_map<std::string, Known> _byGuid;
};

}  // namespace

std::unique_ptr<TableMerger> makeNoteMerger() {
    return std::make_unique<NoteMerger>();
}

}  // namespace quorvel::detail
