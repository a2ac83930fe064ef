#include "domain/merge/internal/merge_context.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "base/error.h"
#include "domain/merge/internal/table_merger.h"
#include "infrastructure/crypto/crypto.h"

namespace quorvel::detail {

using sqlite::Row;
using sqlite::Value;

std::string MergeContext::newGuid() {
    if (!random)
        random = secureRandom();
    std::string hex = _randomHex(random, 32);
    // Version 4, and the variant of RFC 4122 (8, 9, a or b).
    hex[12] = '4';
    hex[16] = "89ab"[random() & 3];
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
           hex.substr(16, 4) + "-" + hex.substr(20);
}

MergeContext::MergeContext(sqlite::Database& database, std::filesystem::path output,
                           MergeReport& mergeReport, CancelFlag cancel)
    : db(database),
      outputDir(std::move(output)),
      report(mergeReport),
      conflicts(database, mergeReport, cancel),
      _cancel(std::move(cancel)) {}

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
    statement(name, sql).run(params);
}

void MergeContext::execPrepared(const std::string& name, std::string_view sql,
                                std::initializer_list<Value> params) {
    execPrepared(name, sql, std::span<const Value>(params.begin(), params.size()));
}

sqlite::Statement& MergeContext::statement(const std::string& name, std::string_view sql) {
    auto it = _statements.find(name);
    if (it == _statements.end()) {
        it = _statements.emplace(name, db.prepare(sql)).first;
    }
    return it->second;
}

std::vector<Row> MergeContext::queryPrepared(const std::string& name, std::string_view sql,
                                             std::initializer_list<Value> params) {
    sqlite::Statement& cached = statement(name, sql);
    cached.reset();
    cached.bindAll(std::span<const Value>(params.begin(), params.size()));
    std::vector<Row> rows;
    while (cached.step())
        rows.push_back(cached.row());
    cached.reset();
    return rows;
}

void MergeContext::disposeStatements() noexcept {
    _statements.clear();
    conflicts.disposeStatements();
}

void MergeContext::checkCancelled() const {
    _throwIfCancelled(_cancel);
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

namespace {

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// SQLite compares identifiers (and type names) without regard to ASCII case.
bool sameIdentifier(const Value& name, std::string_view expected) {
    return name.isText() && name.text().size() == expected.size() &&
           std::equal(expected.begin(), expected.end(), name.text().begin(),
                      [](char a, char b) { return asciiLower(a) == asciiLower(b); });
}

// Whether `column` stands for the rowid of `table`: the whole primary key of a rowid table,
// declared INTEGER. Rows are stored in its order, so it finds its one row without an index, and
// an index led by it would only be a second copy. In a table WITHOUT ROWID, or declared other
// than INTEGER, such a key has an index of its own.
bool isRowidAlias(sqlite::Database& db, std::string_view table, std::string_view column) {
    const Value name{std::string(table)};
    const auto keys = db.query("SELECT name, type FROM pragma_table_info(?) WHERE pk > 0;", {name});
    if (keys.size() != 1 || !sameIdentifier(keys.front().at(0), column) ||
        !sameIdentifier(keys.front().at(1), "INTEGER"))
        return false;
    return db.query("SELECT 1 FROM pragma_index_list(?) WHERE origin = 'pk';", {name}).empty();
}

}  // namespace

bool _hasIndexLedBy(sqlite::Database& db, std::string_view table,
                    const std::vector<std::string_view>& columns) {
    // A partial index finds only some of the rows.
    for (const Row& index : db.query("SELECT name FROM pragma_index_list(?) WHERE partial = 0;",
                                     {Value(std::string(table))})) {
        const auto indexed = db.query("SELECT name FROM pragma_index_info(?) ORDER BY seqno;",
                                      {index.at(0)});
        if (indexed.size() < columns.size())
            continue;
        bool leads = true;
        for (std::size_t i = 0; i < columns.size() && leads; ++i)
            leads = sameIdentifier(indexed[i].at(0), columns[i]);
        if (leads)
            return true;
    }
    return false;
}

std::vector<std::string> _createMissingIndexes(MergeContext& context,
                                               const std::vector<LookupIndex>& needed) {
    std::vector<std::string> created;
    for (const LookupIndex& index : needed) {
        if (!context.tableExists(index.table) || index.columns.empty())
            continue;
        if (isRowidAlias(context.db, index.table, index.columns.front()) ||
            _hasIndexLedBy(context.db, index.table, index.columns))
            continue;
        std::string name = "quorvel_lookup_" + std::to_string(created.size());
        std::string columns;
        for (std::string_view column : index.columns) {
            columns += (columns.empty() ? "" : ", ") + sqlite::quoteIdentifier(column);
        }
        context.db.exec("CREATE INDEX " + sqlite::quoteIdentifier(name) + " ON " +
                        sqlite::quoteIdentifier(index.table) + " (" + columns + ");");
        created.push_back(std::move(name));
    }
    return created;
}

}  // namespace quorvel::detail
