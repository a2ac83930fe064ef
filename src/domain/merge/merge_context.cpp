#include "domain/merge/merge_context.h"

#include <limits>

#include "base/error.h"
#include "domain/merge/timestamps.h"

namespace quorvel::detail {

namespace {

using sqlite::Row;
using sqlite::Value;

std::string_view storageClassName(const Value& value) {
    switch (value.type()) {
        case Value::Type::Null:
            return "NULL";
        case Value::Type::Integer:
            return "an integer";
        case Value::Type::Real:
            return "a real number";
        case Value::Type::Text:
            return "a text";
        case Value::Type::Blob:
            return "a blob";
    }
    return "unknown";
}

[[noreturn]] void wrongClass(std::string_view table, std::string_view column,
                             std::string_view expected, const Value& value) {
    throw QuorvelError(ErrorKind::Type, std::string(table) + "." + std::string(column) +
                                            " must be " + std::string(expected) + ", but is " +
                                            std::string(storageClassName(value)) + ".");
}

}  // namespace

MergeContext::MergeContext(sqlite::Database& database, std::filesystem::path output,
                           MergeReport& mergeReport, CancelFlag cancel)
    : db(database), outputDir(std::move(output)), report(mergeReport), _cancel(std::move(cancel)) {}

MergeContext::~MergeContext() {
    disposeStatements();
}

const std::set<std::string>& MergeContext::tables() {
    if (!_tables) {
        _tables = _tableNames(db);
    }
    return *_tables;
}

bool MergeContext::tableExists(std::string_view name) {
    const auto& names = tables();
    return names.find(std::string(name)) != names.end();
}

void MergeContext::execPrepared(const std::string& name, std::string_view sql,
                                std::span<const Value> params) {
    auto it = _statements.find(name);
    if (it == _statements.end()) {
        it = _statements.emplace(name, db.prepare(sql)).first;
    }
    it->second.run(params);
}

void MergeContext::execPrepared(const std::string& name, std::string_view sql,
                                std::initializer_list<Value> params) {
    execPrepared(name, sql, std::span<const Value>(params.begin(), params.size()));
}

void MergeContext::disposeStatements() noexcept {
    _statements.clear();
}

void MergeContext::checkCancelled() const {
    if (_cancel && _cancel->load(std::memory_order_relaxed)) {
        throw QuorvelError(ErrorKind::Cancelled, "The merge was cancelled.");
    }
}

std::set<std::string> _tableNames(sqlite::Database& db) {
    std::set<std::string> names;
    db.forEach("SELECT name FROM sqlite_master WHERE type = 'table';", {},
               [&names](const Row& row) {
                   const Value& name = row["name"];
                   if (name.isText())
                       names.insert(name.text());
               });
    return names;
}

std::set<std::string> _columnNames(sqlite::Database& db, std::string_view table) {
    std::set<std::string> names;
    db.forEach("PRAGMA table_info(" + sqlite::quoteIdentifier(table) + ");", {},
               [&names](const Row& row) {
                   const Value& name = row["name"];
                   if (name.isText())
                       names.insert(name.text());
               });
    return names;
}

std::string _keyText(const Value& value) {
    return value.textForm();
}

std::int64_t _requireInteger(const Row& row, std::string_view table, std::string_view column) {
    const Value& value = row[column];
    if (!value.isInteger()) {
        wrongClass(table, column, "an integer", value);
    }
    return value.integer();
}

const std::string& _requireText(const Row& row, std::string_view table, std::string_view column) {
    const Value& value = row[column];
    if (!value.isText()) {
        wrongClass(table, column, "a text", value);
    }
    return value.text();
}

std::optional<Instant> _parseTs(const Value& value) {
    if (!value.isText()) {
        return std::nullopt;
    }
    return parseTimestamp(value.text());
}

void _numbersExhausted(std::string_view what) {
    throw QuorvelError(ErrorKind::State,
                       "No new number is left for " + std::string(what) + ": the largest one, " +
                           std::to_string(std::numeric_limits<std::int64_t>::max()) +
                           ", is in use.");
}

void IdCounter::load(MergeContext& context, std::string_view table, std::string_view column) {
    _table = std::string(table);
    _last = 0;
    if (!context.tableExists(table)) {
        return;
    }
    const auto rows = context.db.query("SELECT MAX(" + sqlite::quoteIdentifier(column) +
                                       ") AS m FROM " + sqlite::quoteIdentifier(table) + ";");
    const Value& m = rows.at(0)["m"];
    _last = m.isInteger() ? m.integer() : 0;
}

std::int64_t IdCounter::next() {
    if (_last == std::numeric_limits<std::int64_t>::max()) {
        _numbersExhausted("the table " + _table);
    }
    return ++_last;
}

}  // namespace quorvel::detail
