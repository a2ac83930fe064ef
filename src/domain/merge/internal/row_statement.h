#pragma once

// Insert and update statements whose column lists follow the tables of a merge. Every merger
// writes the columns it knows; columns that both the source and the destination table have
// beyond those are carried over unchanged, so that a backup of a newer schema loses nothing.
// With no extra columns the statements are exactly the fixed ones of each merger.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "domain/merge/internal/merge_context.h"
#include "domain/merge/internal/source.h"
#include "infrastructure/sqlite/database.h"

namespace quorvel::detail {

// One cached statement of a merger, set up for the current source. Cheap to make once per
// source and table; runs through the context's statement cache.
class RowStatement {
public:
    enum class OnConflict { Fail, Ignore };

    // "INSERT [OR IGNORE] INTO table (c1, ..., e1, ...) VALUES (?, ...);" cached as `name`, where
    // c1... are `columns` and e1... the extra columns.
    static RowStatement insert(MergeContext& context, Source& source, std::string name,
                               std::string_view table, std::span<const std::string_view> columns,
                               OnConflict onConflict = OnConflict::Fail);

    // "UPDATE table SET s1 = ?, ..., e1 = ?, ... WHERE key = ?;" cached as `name`, where s1...
    // are `set` and e1... the extra columns beyond `known` (the merger's full column list).
    static RowStatement update(MergeContext& context, Source& source, std::string name,
                               std::string_view table, std::span<const std::string_view> known,
                               std::span<const std::string_view> set, std::string_view keyColumn);

    // Runs the statement with `params` (the values of the named columns, in order) followed by
    // the extra columns' values from the source row `row` (NULL where it lacks one). `params`
    // is the caller's reusable buffer and is changed.
    void run(std::vector<sqlite::Value>& params, const sqlite::Row& row) const;
    // The same for an update: `key` is bound last, to the key column.
    void run(std::vector<sqlite::Value>& params, const sqlite::Row& row,
             const sqlite::Value& key) const;

    // Appends the extra columns' values of the source row `row` to `values`, for a row whose
    // values are kept and written later with `runValues`.
    void appendExtras(std::vector<sqlite::Value>& values, const sqlite::Row& row) const;
    // Runs the statement with `params` holding every value, the extra columns' included.
    void runValues(std::span<const sqlite::Value> params) const;

    // The extra columns, in ascending name order.
    const std::vector<std::string>& extras() const noexcept { return _extras; }
    // The name the statement is cached under: the base name alone when there are no extra
    // columns, else the base name, "|" and the extra columns joined by ",".
    const std::string& name() const noexcept { return _name; }
    const std::string& sql() const noexcept { return _sql; }

private:
    RowStatement(MergeContext& context, std::vector<std::string> extras, std::string name);

    MergeContext* _context;
    std::vector<std::string> _extras;
    std::string _name;
    std::string _sql;
};

// The columns of `table` that the source and the destination both have and that are not in
// `known`, in ascending name order (stable across sources, so one statement serves them all).
std::vector<std::string> _sharedExtraColumns(MergeContext& context, Source& source,
                                             std::string_view table,
                                             std::span<const std::string_view> known);

}  // namespace quorvel::detail
