#include "domain/merge/statement_builder.h"

#include <algorithm>

namespace quorvel::detail {


std::vector<std::string> _sharedExtraColumns(MergeContext& context, Source& source,
                                             std::string_view table,
                                             std::span<const std::string_view> known) {
    const auto sourceColumns = _columnNames(source.db, table);
    const auto destinationColumns = _columnNames(context.db, table);
    std::vector<std::string> extras;
    for (const std::string& column : sourceColumns) {
        const bool isKnown = std::find(known.begin(), known.end(), column) != known.end();
        if (!isKnown && destinationColumns.contains(column)) {
            extras.push_back(column);
        }
    }
    return extras;  // std::set iterates in ascending order
}

std::string _insertSql(std::string_view table, std::span<const std::string_view> columns,
                       std::span<const std::string> extras, bool orIgnore) {
    std::string names;
    std::string marks;
    const auto add = [&](std::string_view column) {
        if (!names.empty()) {
            names += ", ";
            marks += ", ";
        }
        names += column;
        marks += "?";
    };
    // Extra column names come from the backups' own schemas, so they are quoted as identifiers
    // rather than trusted as SQL.
    for (std::string_view column : columns) add(column);
    for (const std::string& column : extras) add(sqlite::quoteIdentifier(column));
    return std::string(orIgnore ? "INSERT OR IGNORE INTO " : "INSERT INTO ") + std::string(table) +
           " (" + names + ") VALUES (" + marks + ");";
}

std::string _updateSql(std::string_view table, std::span<const std::string_view> columns,
                       std::span<const std::string> extras, std::string_view keyColumn) {
    std::string assignments;
    const auto add = [&](std::string_view column) {
        if (!assignments.empty()) assignments += ", ";
        assignments += column;
        assignments += " = ?";
    };
    for (std::string_view column : columns) add(column);
    for (const std::string& column : extras) add(sqlite::quoteIdentifier(column));
    return "UPDATE " + std::string(table) + " SET " + assignments + " WHERE " +
           std::string(keyColumn) + " = ?;";
}

std::string _statementName(std::string_view baseName, std::span<const std::string> extras) {
    std::string name(baseName);
    if (!extras.empty()) {
        name += "|";
        for (std::size_t i = 0; i < extras.size(); ++i) {
            if (i > 0) name += ",";
            name += extras[i];
        }
    }
    return name;
}

void _appendExtraValues(std::vector<sqlite::Value>& params, const sqlite::Row& row,
                        std::span<const std::string> extras) {
    for (const std::string& column : extras) {
        params.push_back(row[column]);
    }
}

}  // namespace quorvel::detail
