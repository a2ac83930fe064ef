#pragma once

// Insert and update statements whose column lists follow the tables of a merge. Every merger
// writes the columns it knows; columns that both the source and the destination table have
// beyond those are carried over unchanged, so that a backup of a newer schema loses nothing.
// With no extra columns the statements are exactly the fixed ones of each merger.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "domain/merge/merge_context.h"
#include "domain/merge/table_mergers.h"

namespace quorvel::detail {

// The columns of `table` that the source and the destination both have and that are not in
// `known`, in ascending name order (stable across sources, so one statement serves them all).
std::vector<std::string> _sharedExtraColumns(MergeContext& context, Source& source,
                                             std::string_view table,
                                             std::span<const std::string_view> known);

// "INSERT [OR IGNORE] INTO table (c1, c2, ..., e1, ...) VALUES (?, ?, ...);"
std::string _insertSql(std::string_view table, std::span<const std::string_view> columns,
                       std::span<const std::string> extras, bool orIgnore = false);

// "UPDATE table SET c1 = ?, ..., e1 = ?, ... WHERE key = ?;"
std::string _updateSql(std::string_view table, std::span<const std::string_view> columns,
                       std::span<const std::string> extras, std::string_view keyColumn);

// The cache name of a statement for a set of extra columns: the base name alone when there are
// none, else the base name, "|" and the extra columns joined by ",".
std::string _statementName(std::string_view baseName, std::span<const std::string> extras);

// Appends the values of `extras` from a source row (NULL when the row lacks one).
void _appendExtraValues(std::vector<sqlite::Value>& params, const sqlite::Row& row,
                        std::span<const std::string> extras);

}  // namespace quorvel::detail
