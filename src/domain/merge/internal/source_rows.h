#pragma once

// The one loop by which the table mergers read a source's rows: whether there is a table to
// read, the SELECT, the cancel flag read every so many rows, and the columns attached to each
// row.

#include <cstddef>
#include <string>
#include <string_view>

#include "domain/merge/internal/merge_context.h"
#include "domain/merge/internal/row_columns.h"
#include "domain/merge/internal/source.h"
#include "infrastructure/sqlite/database.h"

namespace quorvel::detail {

// The rows of one table of a source, as one merger reads them.
class SourceRows {
  public:
    // Which side must have the table for its rows to be merged.
    enum class Needs { Source, SourceAndDestination };
    // Rows read between two looks at the cancel flag.
    static constexpr std::size_t kRowsPerCancelCheck = 4096;

    SourceRows(MergeContext& context, Source& source, std::string_view table,
               Needs needs = Needs::Source)
        : _context(context), _source(source), _table(table),
          _present(source.hasTable(table) &&
                   (needs == Needs::Source || context.tableExists(table))) {}

    // Whether there are rows to merge: the table is where `needs` asks for it.
    bool present() const { return _present; }

    // Hands every row to `each`, in the order `orderBy` gives (the table's own order when
    // empty). `rowsPerCancelCheck` is smaller where one row costs much. Nothing happens when
    // the table is not present.
    template <typename Each>
    void forEach(Each&& each, std::string_view orderBy = {},
                 std::size_t rowsPerCancelCheck = kRowsPerCancelCheck) const {
        if (!_present)
            return;
        std::string sql = "SELECT * FROM " + std::string(_table);
        if (!orderBy.empty())
            sql += " ORDER BY " + std::string(orderBy);
        sql += ';';
        std::size_t handled = 0;
        _source.db.forEach(sql, {}, [&](const sqlite::Row& row) {
            if (++handled % rowsPerCancelCheck == 0)
                _context.checkCancelled();
            each(row);
        });
    }

    // The same, with `columns` attached to each row before `each` reads it.
    template <typename Each>
    void forEach(RowColumns& columns, Each&& each, std::string_view orderBy = {},
                 std::size_t rowsPerCancelCheck = kRowsPerCancelCheck) const {
        forEach(
            [&](const sqlite::Row& row) {
                columns.attach(row);
                each(row);
            },
            orderBy, rowsPerCancelCheck);
    }

  private:
    MergeContext& _context;
    Source& _source;
    std::string_view _table;
    bool _present;
};

}  // namespace quorvel::detail
