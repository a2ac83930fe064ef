#include "domain/merge/internal/row_statement.h"

#include <algorithm>

namespace quorvel::detail {

namespace {

// "c1, c2, ..." with the extra columns quoted: their names come from the backups' own schemas,
// so they are quoted as identifiers rather than trusted as SQL.
template <typename Add>
void forEachColumn(std::span<const std::string_view> columns,
                   const std::vector<std::string>& extras, Add add) {
    for (std::string_view column : columns)
        add(std::string(column));
    for (const std::string& column : extras)
        add(sqlite::quoteIdentifier(column));
}

std::string cacheName(std::string baseName, const std::vector<std::string>& extras) {
    if (!extras.empty()) {
        baseName += "|";
        for (std::size_t i = 0; i < extras.size(); ++i) {
            if (i > 0)
                baseName += ",";
            baseName += extras[i];
        }
    }
    return baseName;
}

}  // namespace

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

RowStatement::RowStatement(MergeContext& context, std::vector<std::string> extras, std::string name)
    : _context(&context), _extras(std::move(extras)), _name(cacheName(std::move(name), _extras)) {}

RowStatement RowStatement::insert(MergeContext& context, Source& source, std::string name,
                                  std::string_view table, std::span<const std::string_view> columns,
                                  OnConflict onConflict) {
    RowStatement statement(context, _sharedExtraColumns(context, source, table, columns),
                           std::move(name));
    std::string names;
    std::string marks;
    forEachColumn(columns, statement._extras, [&](const std::string& column) {
        if (!names.empty()) {
            names += ", ";
            marks += ", ";
        }
        names += column;
        marks += "?";
    });
    statement._sql =
        std::string(onConflict == OnConflict::Ignore ? "INSERT OR IGNORE INTO " : "INSERT INTO ") +
        std::string(table) + " (" + names + ") VALUES (" + marks + ");";
    return statement;
}

RowStatement RowStatement::update(MergeContext& context, Source& source, std::string name,
                                  std::string_view table, std::span<const std::string_view> known,
                                  std::span<const std::string_view> set,
                                  std::string_view keyColumn) {
    RowStatement statement(context, _sharedExtraColumns(context, source, table, known),
                           std::move(name));
    std::string assignments;
    forEachColumn(set, statement._extras, [&](const std::string& column) {
        if (!assignments.empty())
            assignments += ", ";
        assignments += column;
        assignments += " = ?";
    });
    statement._sql = "UPDATE " + std::string(table) + " SET " + assignments + " WHERE " +
                     std::string(keyColumn) + " = ?;";
    return statement;
}

void RowStatement::appendExtras(std::vector<sqlite::Value>& values, const sqlite::Row& row) const {
    for (const std::string& column : _extras) {
        values.push_back(row[column]);
    }
}

void RowStatement::runValues(std::span<const sqlite::Value> params) const {
    _context->execPrepared(_name, _sql, params);
}

void RowStatement::run(std::vector<sqlite::Value>& params, const sqlite::Row& row) const {
    appendExtras(params, row);
    runValues(params);
}

void RowStatement::run(std::vector<sqlite::Value>& params, const sqlite::Row& row,
                       const sqlite::Value& key) const {
    appendExtras(params, row);
    params.push_back(key);
    runValues(params);
}

}  // namespace quorvel::detail
