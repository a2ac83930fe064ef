#include <array>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "domain/merge/row_columns.h"
#include "domain/merge/row_statement.h"
#include "domain/merge/table_merger.h"

namespace quorvel::detail {

namespace {

using sqlite::Row;
using sqlite::Value;

constexpr std::array<std::string_view, 3> kColumns = {"LocationId", "TextTag", "Value"};
enum { kLocation, kTextTag, kValue };

// Rows handled between two looks at the cancel flag.
constexpr std::int64_t kCancelCheckInterval = 4096;

// The identity of an input field: its location and its text tag.
std::string identity(const Value& location, const Value& textTag) {
    return _keyText(location) + kKeySeparator + _keyText(textTag);
}

// Input fields (filled-in answers): identified by location and text tag. A field the
// destination holds keeps its value; a new one is inserted.
class InputFieldMerger : public TableMerger {
  public:
    void loadBase(MergeContext& context) override {
        if (!context.tableExists("InputField"))
            return;
        RowColumns columns(kColumns);
        context.db.forEach("SELECT LocationId, TextTag FROM InputField;", {}, [&](const Row& row) {
            columns.attach(row);
            _keys.insert(identity(columns.get(row, kLocation), columns.get(row, kTextTag)));
        });
    }

    void merge(MergeContext& context, Source& source, SourceMaps& maps) override {
        if (!source.hasTable("InputField") || !context.tableExists("InputField"))
            return;
        TableCounts& counts = context.report.counts("InputField", ReportCategory::Other);
        const auto insert =
            RowStatement::insert(context, source, "insertInputField", "InputField", kColumns);

        RowColumns columns(kColumns);
        std::vector<Value> params;
        std::int64_t handled = 0;
        source.db.forEach("SELECT * FROM InputField;", {}, [&](const Row& row) {
            if (++handled % kCancelCheckInterval == 0) {
                context.checkCancelled();
            }
            columns.attach(row);
            const auto location =
                maps.locations.find(columns.integer(row, kLocation, "InputField"));
            if (location == maps.locations.end()) {
                ++counts.skipped;
                return;
            }
            const Value mappedLocation(location->second);
            const Value& textTag = columns.get(row, kTextTag);
            std::string key = identity(mappedLocation, textTag);
            if (_keys.contains(key)) {
                ++counts.skipped;  // the destination's value stays
                return;
            }
            params.clear();
            params.push_back(mappedLocation);
            params.push_back(textTag);
            params.push_back(columns.get(row, kValue));
            insert.run(params, row);
            _keys.insert(std::move(key));
            ++counts.added;
        });
    }

    std::vector<RepairStatement> repairStatements() const override {
        return {
            {{"InputField"},
             "DELETE FROM InputField WHERE LocationId NOT IN (SELECT LocationId FROM Location);"},
        };
    }

  private:
    std::unordered_set<std::string> _keys;
};

}  // namespace

std::unique_ptr<TableMerger> makeInputFieldMerger() {
    return std::make_unique<InputFieldMerger>();
}

}  // namespace quorvel::detail
