#include "domain/merge/merge_context.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string_view>

#include "base/error.h"
#include "domain/merge/table_merger.h"
#include "domain/merge/timestamps.h"
#include "infrastructure/crypto/crypto.h"

namespace quorvel::detail {

namespace {

using sqlite::Row;
using sqlite::Value;

std::uint64_t mix(std::uint64_t digest, std::uint64_t value) {
    return digest ^ (value + 0x9e3779b97f4a7c15ULL + (digest << 6) + (digest >> 2));
}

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

// The key of a record among the conflicts: its table and identity.
std::string recordKey(std::string_view table, std::string_view identity) {
    std::string key;
    key.reserve(table.size() + 1 + identity.size());
    key.append(table).append(1, kKeySeparator).append(identity);
    return key;
}

// What the user sees of a version: its title and text.
std::uint64_t versionDigest(const ConflictVersion& version) {
    const std::hash<std::string_view> hash;
    return mix(mix(0xcbf29ce484222325ULL, hash(version.title)), hash(version.text));
}

bool contains(const std::vector<std::uint64_t>& digests, std::uint64_t digest) {
    return std::find(digests.begin(), digests.end(), digest) != digests.end();
}

void remember(std::vector<std::uint64_t>& digests, std::uint64_t digest) {
    if (!contains(digests, digest))
        digests.push_back(digest);
}

}  // namespace

void _requireResolver(ConflictPolicy policy, const ConflictResolver& resolver) {
    if (policy == ConflictPolicy::Ask && !resolver) {
        throw QuorvelError(ErrorKind::Argument,
                           "A merge that asks about conflicts needs someone to answer.");
    }
}

void MergeContext::setConflictPolicy(ConflictPolicy policy, ConflictResolver resolver,
                                     std::vector<ConflictDecision> decisions) {
    _requireResolver(policy, resolver);
    _conflictPolicy = policy;
    _resolver = std::move(resolver);
    _newestForRest = false;
    _decided.clear();
    _decisions.clear();
    for (ConflictDecision& decision : decisions) {
        std::string key = recordKey(decision.table, decision.identity);
        _decisions[std::move(key)].push_back(std::move(decision));
    }
}

void MergeContext::setSourceIndex(const Source& source, int index) {
    _sourceIndexes[&source] = index;
    _versions.erase(&source);
}

ConflictOutcome MergeContext::settle(Conflict conflict) {
    conflict.outcome = conflict.newest == ConflictSide::Existing ? ConflictOutcome::KeptExisting
                                                                 : ConflictOutcome::KeptIncoming;
    conflict.decider = ConflictDecider::NewestRule;
    const std::string key = recordKey(conflict.table, conflict.identity);
    const auto decided = _decided.find(key);
    const bool earlierChoice = decided != _decided.end();
    conflict.existingIsChoice = earlierChoice;
    const std::uint64_t incoming = versionDigest(conflict.incoming);
    const auto keepChoice = [&conflict] {
        conflict.outcome = ConflictOutcome::KeptExisting;
        conflict.decider = ConflictDecider::EarlierChoice;
    };
    const auto decideBy = [&conflict](ConflictOutcome outcome) {
        conflict.outcome = outcome;
        conflict.decider = ConflictDecider::User;
    };
    bool asked = false;

    if (const ConflictDecision* decision = decisionFor(key, conflict.incoming.source)) {
        decideBy(decision->keptSource == conflict.incoming.source ? ConflictOutcome::KeptIncoming
                 : decision->keptSource == -1 && conflict.canKeepBoth
                     ? ConflictOutcome::KeptBoth
                     : ConflictOutcome::KeptExisting);
    } else if (earlierChoice && contains(decided->second, incoming)) {
        keepChoice();
    } else if (_conflictPolicy == ConflictPolicy::Ask && _resolver &&
               (earlierChoice || !_newestForRest)) {
        checkCancelled();
        const ConflictChoice choice = _resolver(conflict);
        // The resolver returns at once when the merge is cancelled while it waits; its answer
        // then counts for nothing.
        checkCancelled();
        asked = true;
        switch (choice) {
            case ConflictChoice::KeepExisting:
                decideBy(ConflictOutcome::KeptExisting);
                break;
            case ConflictChoice::KeepIncoming:
                decideBy(ConflictOutcome::KeptIncoming);
                break;
            case ConflictChoice::KeepBoth:
                if (conflict.canKeepBoth) {
                    decideBy(ConflictOutcome::KeptBoth);
                } else if (earlierChoice) {
                    keepChoice();
                }
                break;
            case ConflictChoice::NewestForRest:
                _newestForRest = true;
                // The newest rule settles only records the user has not decided.
                if (earlierChoice)
                    keepChoice();
                break;
        }
    } else if (earlierChoice) {
        keepChoice();
    } else if (_conflictPolicy == ConflictPolicy::KeepBoth && conflict.canKeepBoth) {
        conflict.outcome = ConflictOutcome::KeptBoth;
        conflict.decider = ConflictDecider::KeepBothPolicy;
    }

    if (conflict.decider == ConflictDecider::User) {
        std::vector<std::uint64_t>& seen = _decided[key];
        remember(seen, versionDigest(conflict.existing));
        remember(seen, incoming);
    } else if (asked && earlierChoice) {
        remember(decided->second, incoming);
    }
    const ConflictOutcome outcome = conflict.outcome;
    report.conflicts.push_back(std::move(conflict));
    return outcome;
}

const ConflictDecision* MergeContext::decisionFor(const std::string& record,
                                                  int incomingSource) const {
    if (_decisions.empty())
        return nullptr;
    const auto found = _decisions.find(record);
    if (found == _decisions.end())
        return nullptr;
    for (const ConflictDecision& decision : found->second) {
        if (decision.incomingSource == incomingSource)
            return &decision;
    }
    return nullptr;
}

const ConflictDecision* MergeContext::decisionFor(std::string_view table,
                                                  std::string_view identity,
                                                  int incomingSource) const {
    return decisionFor(recordKey(table, identity), incomingSource);
}

ConflictPlace MergeContext::place(const Value& locationId) {
    if (!locationId.isInteger() || !tableExists("Location"))
        return {};
    const auto known = _places.find(locationId.integer());
    if (known != _places.end())
        return known->second;
    ConflictPlace place;
    const auto rows =
        queryPrepared("locationOfConflict", "SELECT * FROM Location WHERE LocationId = ?;", {locationId});
    if (!rows.empty())
        place = _placeOfLocation(rows.front());
    _places.emplace(locationId.integer(), place);
    return place;
}

const ConflictVersion& MergeContext::versionFrom(const Source* origin) {
    const auto [entry, added] = _versions.try_emplace(origin);
    if (added && origin != nullptr) {
        entry->second.backup = origin->fileName();
        entry->second.device = origin->deviceName;
        entry->second.time = formatUtcSeconds(origin->lastModified);
        const auto index = _sourceIndexes.find(origin);
        if (index != _sourceIndexes.end())
            entry->second.source = index->second;
    }
    return entry->second;
}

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

ConflictPlace _placeOfLocation(const Row& row) {
    const auto text = [&row](std::string_view column) {
        return row.has(column) ? _displayText(row[column]) : std::string();
    };
    const auto number = [&row](std::string_view column) -> std::optional<std::int64_t> {
        if (!row.has(column) || !row[column].isInteger())
            return std::nullopt;
        return row[column].integer();
    };
    ConflictPlace place;
    place.keySymbol = text("KeySymbol");
    place.issueTagNumber = number("IssueTagNumber");
    place.bookNumber = number("BookNumber");
    place.chapterNumber = number("ChapterNumber");
    place.documentId = number("DocumentId");
    place.title = text("Title");
    return place;
}

std::string _displayText(const Value& value) {
    return value.isNull() ? std::string() : value.textForm();
}

std::uint64_t _contentDigest(std::initializer_list<const Value*> values) {
    std::uint64_t digest = 0xcbf29ce484222325ULL;
    for (const Value* value : values) {
        digest = mix(digest, static_cast<std::uint64_t>(value->type()) + 1);
        switch (value->type()) {
            case Value::Type::Null:
                break;
            case Value::Type::Integer:
                digest = mix(digest, std::hash<std::int64_t>{}(value->integer()));
                break;
            case Value::Type::Real:
                digest = mix(digest, std::hash<double>{}(value->real()));
                break;
            case Value::Type::Text:
                digest = mix(digest, std::hash<std::string_view>{}(value->text()));
                break;
            case Value::Type::Blob: {
                const auto& bytes = value->blob().bytes;
                digest = mix(digest, std::hash<std::string_view>{}(std::string_view(
                                         reinterpret_cast<const char*>(bytes.data()), bytes.size())));
                break;
            }
        }
    }
    return digest;
}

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
