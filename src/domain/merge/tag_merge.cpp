#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "domain/merge/internal/row_columns.h"
#include "domain/merge/internal/row_statement.h"
#include "domain/merge/internal/source_rows.h"
#include "domain/merge/internal/table_merger.h"

namespace quorvel::detail {

namespace {

using sqlite::Row;
using sqlite::Value;

constexpr std::array<std::string_view, 3> kColumns = {"TagId", "Type", "Name"};
enum { kId, kType, kName };

// Tags: identified by Type and Name, exactly and case-sensitively ("Study" and "study", or one
// name under two types, are different tags). A new one is inserted with a new id.
class TagMerger : public TableMerger {
  public:
    void loadBase(MergeContext& context) override {
        _ids.load(context, "Tag", "TagId");
        if (!context.tableExists("Tag"))
            return;
        RowColumns columns(kColumns);
        context.db.forEach("SELECT TagId, Type, Name FROM Tag;", {}, [&](const Row& row) {
            columns.attach(row);
            _idsByKey[identity(columns, row)] = columns.integer(row, kId, "Tag");
        });
    }

    void merge(MergeContext& context, Source& source, SourceMaps& maps) override {
        const SourceRows rows(context, source, "Tag");
        if (!rows.present())
            return;
        TableCounts& counts = context.report.counts("Tag", ReportCategory::Tags);
        const auto insert = RowStatement::insert(context, source, "insertTag", "Tag", kColumns);

        RowColumns columns(kColumns);
        std::vector<Value> params;

        rows.forEach(columns, [&](const Row& row) {
            const std::int64_t sourceId = columns.integer(row, kId, "Tag");
            std::string key = identity(columns, row);

            if (const auto known = _idsByKey.find(key); known != _idsByKey.end()) {
                maps.tags[sourceId] = known->second;
                ++counts.skipped;
                return;
            }
            const std::int64_t newId = _ids.next();
            params.clear();
            params.emplace_back(newId);
            params.push_back(columns.get(row, kType));
            params.push_back(columns.get(row, kName));
            insert.run(params, row);
            _idsByKey.insert_or_assign(std::move(key), newId);
            maps.tags[sourceId] = newId;
            ++counts.added;
            // A tag of type 2 is what the app shows as a playlist.
            if (const Value& type = columns.get(row, kType);
                type.isInteger() && type.integer() == 2)
                ++context.report.countsSeenAs("Tag", ItemKind::Playlists).added;
        });
    }

  private:
    static std::string identity(const RowColumns& columns, const Row& row) {
        return _keyText(columns.get(row, kType)) + kKeySeparator +
               _keyText(columns.get(row, kName));
    }

    IdCounter _ids;
    std::unordered_map<std::string, std::int64_t> _idsByKey;
};

}  // namespace

std::unique_ptr<TableMerger> makeTagMerger() {
    return std::make_unique<TagMerger>();
}

}  // namespace quorvel::detail
