#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/time.h"
#include "domain/merge/conflict.h"
#include "domain/merge/merge_report.h"
#include "domain/merge/source.h"
#include "infrastructure/sqlite/database.h"

namespace quorvel::detail {

// Separators of identity keys: fields of a key, fields of a playlist item signature.
inline constexpr char kKeySeparator = '\x01';
inline constexpr char kSignatureSeparator = '\x02';

// Shared flag through which the caller of a merge asks it to stop.
using CancelFlag = std::shared_ptr<const std::atomic<bool>>;

// What every table merger of one merge shares: the destination connection and its folder, the
// report, the cancel flag and the statement cache. The identity indexes and id counters belong
// to the table mergers themselves. Lives on the merge's thread; one context per merge. The
// context does not own `db` or `report`; its cached statements must be disposed of before `db`
// is closed.
class MergeContext {
public:
    MergeContext(sqlite::Database& db, std::filesystem::path outputDir, MergeReport& report,
                 CancelFlag cancel = {});
    ~MergeContext();
    MergeContext(const MergeContext&) = delete;
    MergeContext& operator=(const MergeContext&) = delete;

    sqlite::Database& db;
    std::filesystem::path outputDir;
    MergeReport& report;

    // A file of the merged backup that passes from an input archive as it is.
    struct PassedFile {
        std::shared_ptr<const ArchiveInput> archive;
        std::string member;  // its name in archive->files()
    };
    // The merged backup's files besides those in `outputDir`, by their name in the backup.
    std::map<std::string, PassedFile> passedFiles;

    // The destination's table names, read on first use and kept for the whole merge.
    const std::set<std::string>& tables();
    bool tableExists(std::string_view name);

    // Runs the statement cached under `name`, preparing `sql` the first time the name is used
    // (later calls ignore `sql`). Parameters bind by position with their storage class.
    // Errors are raised; the cached statement stays usable.
    void execPrepared(const std::string& name, std::string_view sql,
                      std::span<const sqlite::Value> params);
    void execPrepared(const std::string& name, std::string_view sql,
                      std::initializer_list<sqlite::Value> params);

    // The rows of the statement cached under `name`, prepared from `sql` on first use, like
    // execPrepared.
    std::vector<sqlite::Row> queryPrepared(const std::string& name, std::string_view sql,
                                           std::initializer_list<sqlite::Value> params);

    // The statement cached under `name`, prepared from `sql` on first use, for a caller that
    // binds and steps it itself (and resets it when done).
    sqlite::Statement& statement(const std::string& name, std::string_view sql);

    // Finalises every cached statement; harmless to call twice.
    void disposeStatements() noexcept;

    // Raises a Cancelled error when the caller asked the merge to stop.
    void checkCancelled() const;

    std::size_t cachedStatementCount() const noexcept { return _statements.size(); }

    // --- Conflicts ---------------------------------------------------------------------------

    // The backup every row of the destination comes from until a source changes it; none in
    // tests that merge into a bare database.
    const Source* base = nullptr;
    // Numbers 0 to 15 for new GUIDs; empty: the system's secure random source.
    std::function<int()> random;

    // How conflicts are settled from now on: `decisions` first, then the policy. Ask needs a
    // resolver (see _requireResolver). Forgets the records decided so far.
    void setConflictPolicy(ConflictPolicy policy, ConflictResolver resolver = {},
                           std::vector<ConflictDecision> decisions = {});

    // Names `source` the input at `index` in the merge's inputs as the caller gave them: the
    // versions that come from it carry that index. Call before the first conflict.
    void setSourceIndex(const Source& source, int index);

    // Settles `conflict` (its versions as versionFrom makes them) and records it with its
    // outcome in the report; returns the outcome, KeptBoth only for a conflict that can keep
    // both. In this order:
    // - a decision handed to setConflictPolicy for its record and incoming input;
    // - on a record the user decided earlier in this merge (by an answer or a decision), an
    //   incoming version the user saw then keeps the existing one (EarlierChoice);
    // - under Ask, the resolver's answer (after which a cancel that came while it waited ends
    //   the merge); after "the newest for the rest" only records the user decided are asked;
    // - on a record the user decided, the existing version, their choice (EarlierChoice);
    // - keep-both for a conflict that can keep both under that policy; else the newest rule.
    // A record counts as decided once the user's answer or a decision settled a conflict on it;
    // the versions it remembers are compared by title and text.
    ConflictOutcome settle(Conflict conflict);

    // Where the destination's location `locationId` sits, read once per location; empty for
    // NULL or a location the destination lacks.
    ConflictPlace place(const sqlite::Value& locationId);

    // A version that came from `origin`: its file name, device name, time (the backup's) and
    // input index; empty and -1 when the origin is unknown. Made once per backup.
    const ConflictVersion& versionFrom(const Source* origin);

    // A new random GUID in the lowercase 8-4-4-4-12 form of a version 4 UUID.
    std::string newGuid();

    // The decision handed to setConflictPolicy for the record `identity` of `table` whose
    // incoming version comes from the input `incomingSource`, if one was.
    const ConflictDecision* decisionFor(std::string_view table, std::string_view identity,
                                        int incomingSource) const;

private:
    // The decision for the conflict on `record` (recordKey) whose incoming version comes from
    // the input `incomingSource`, if one was handed over.
    const ConflictDecision* decisionFor(const std::string& record, int incomingSource) const;

    std::unordered_map<std::string, sqlite::Statement> _statements;
    std::optional<std::set<std::string>> _tables;
    CancelFlag _cancel;
    ConflictPolicy _conflictPolicy = ConflictPolicy::Newest;
    ConflictResolver _resolver;
    bool _newestForRest = false;
    // Table, kKeySeparator, identity -> the decisions for that record.
    std::unordered_map<std::string, std::vector<ConflictDecision>> _decisions;
    // Table, kKeySeparator, identity of each record the user decided -> digests of the versions
    // of it they have seen (kept and rejected).
    std::unordered_map<std::string, std::vector<std::uint64_t>> _decided;
    std::unordered_map<std::int64_t, ConflictPlace> _places;
    std::unordered_map<const Source*, ConflictVersion> _versions;
    std::unordered_map<const Source*, int> _sourceIndexes;
};

// The id counter of one table: the largest id in use, and the next one to hand out.
class IdCounter {
public:
    // Starts from the largest integer of `column` in the destination's `table` (0 when the table
    // is missing or holds no integer there).
    void load(MergeContext& context, std::string_view table, std::string_view column);

    // The next free id. Fails with a State error when the largest id is the largest integer
    // SQLite can hold, rather than wrapping around onto ids in use.
    std::int64_t next();

    std::int64_t last() const noexcept { return _last; }

private:
    std::string _table;
    std::int64_t _last = 0;
};

// --- Helpers shared by the driver and the table mergers -------------------------------------

// The names of a database's tables.
std::set<std::string> _tableNames(sqlite::Database& db);
// The column names of a table; empty when the table does not exist.
std::set<std::string> _columnNames(sqlite::Database& db, std::string_view table);

// The text form of a value inside a key: integer in decimal, text unchanged, NULL as "null".
std::string _keyText(const sqlite::Value& value);

// Reads a column that must hold an integer (a NULL or another class fails the merge).
std::int64_t _requireInteger(const sqlite::Row& row, std::string_view table,
                             std::string_view column);
// Reads a column that must hold a text (a NULL or another class fails the merge).
const std::string& _requireText(const sqlite::Row& row, std::string_view table,
                                std::string_view column);

// A digest of the given values, storage class and content alike, for telling whether two
// versions of a row show the same thing: equal values give equal digests within one process,
// and different ones differ but for a chance too small to matter.
std::uint64_t _contentDigest(std::initializer_list<const sqlite::Value*> values);

// Where a row of a Location table sits, as a conflict shows it.
ConflictPlace _placeOfLocation(const sqlite::Row& row);

// The text a user sees of a value in a conflict: its text form, and nothing for NULL.
std::string _displayText(const sqlite::Value& value);

// Fails with an Argument error when `policy` asks the user and there is no `resolver`.
void _requireResolver(ConflictPolicy policy, const ConflictResolver& resolver);

// The timestamp rule of the engine: NULL or a text that is not a timestamp gives none.
std::optional<Instant> _parseTs(const sqlite::Value& value);

// Fails with a State error saying that no new number is left for `what` ("the table Note"):
// the largest integer SQLite can hold is in use, and counting on would wrap around onto numbers
// in use.
[[noreturn]] void _numbersExhausted(std::string_view what);

}  // namespace quorvel::detail
