#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "domain/merge/conflict.h"
#include "domain/merge/merge_report.h"
#include "domain/merge/internal/source.h"
#include "infrastructure/sqlite/database.h"

namespace quorvel::detail {

// Shared flag through which the caller of a merge asks it to stop.
using CancelFlag = std::shared_ptr<const std::atomic<bool>>;

// Raises a Cancelled error when the caller of the merge asked it to stop through `cancel`.
void _throwIfCancelled(const CancelFlag& cancel);

// Fails with an Argument error when `policy` asks the user and there is no `resolver`.
void _requireResolver(ConflictPolicy policy, const ConflictResolver& resolver);

// How the conflicts of one merge are settled and recorded: the policy and its resolver, the
// decisions handed over, the records the user decided so far and "the newest for the rest";
// with the places and versions that conflicts show, each made once. Lives on the merge's
// thread, beside the destination `db`, whose Location rows give the places; its statement must
// be disposed of before `db` is closed.
class ConflictSettler {
public:
    ConflictSettler(sqlite::Database& db, MergeReport& report, CancelFlag cancel);
    ConflictSettler(const ConflictSettler&) = delete;
    ConflictSettler& operator=(const ConflictSettler&) = delete;

    // How conflicts are settled from now on: `decisions` first, then the policy. Ask needs a
    // resolver (see _requireResolver). Forgets the records decided so far.
    void setPolicy(ConflictPolicy policy, ConflictResolver resolver = {},
                   std::vector<ConflictDecision> decisions = {});

    // Names `source` the input at `index` in the merge's inputs as the caller gave them: the
    // versions that come from it carry that index. Call before the first conflict.
    void setSourceIndex(const Source& source, int index);

    // Settles `conflict` (its versions as versionFrom makes them) and records it with its
    // outcome in the report; returns the outcome, KeptBoth only for a conflict that can keep
    // both. In this order:
    // - a decision handed to setPolicy for its record and incoming input;
    // - on a record the user decided earlier in this merge (by an answer or a decision), an
    //   incoming version the user saw then keeps the existing one (EarlierChoice);
    // - under Ask, the resolver's answer (after which a cancel that came while it waited ends
    //   the merge); after "the newest for the rest" only records the user decided are asked;
    // - on a record the user decided, the existing version, their choice (EarlierChoice);
    // - keep-both for a conflict that can keep both under that policy; else the newest rule.
    // A record counts as decided once the user's answer or a decision settled a conflict on it;
    // the versions it remembers are compared by title and text.
    ConflictOutcome settle(Conflict conflict);

    // The decision handed to setPolicy for the record `identity` of `table` whose incoming
    // version comes from the input `incomingSource`, if one was.
    const ConflictDecision* decisionFor(std::string_view table, std::string_view identity,
                                        int incomingSource) const;

    // Where the destination's location `locationId` sits, read once per location; empty for
    // NULL or a location the destination lacks.
    ConflictPlace place(const sqlite::Value& locationId);

    // A version that came from `origin`: its file name, device name, time (the backup's) and
    // input index; empty and -1 when the origin is unknown. Made once per backup.
    const ConflictVersion& versionFrom(const Source* origin);

    // Finalises the statement that reads places; harmless to call twice.
    void disposeStatements() noexcept;

private:
    // The decision for the conflict on `record` (its table, kKeySeparator, its identity) whose
    // incoming version comes from the input `incomingSource`, if one was handed over.
    const ConflictDecision* decisionFor(const std::string& record, int incomingSource) const;

    sqlite::Database& _db;
    MergeReport& _report;
    CancelFlag _cancel;
    ConflictPolicy _conflictPolicy = ConflictPolicy::Newest;
    ConflictResolver _resolver;
    bool _newestForRest = false;
    // Table, kKeySeparator, identity -> the decisions for that record.
    std::unordered_map<std::string, std::vector<ConflictDecision>> _decisions;
    // Table, kKeySeparator, identity of each record the user decided -> digests of the versions
    // of it they have seen (kept and rejected).
    std::unordered_map<std::string, std::vector<std::uint64_t>> _decided;
    std::optional<bool> _hasLocations;
    sqlite::Statement _locations;
    std::unordered_map<std::int64_t, ConflictPlace> _places;
    std::unordered_map<const Source*, ConflictVersion> _versions;
    std::unordered_map<const Source*, int> _sourceIndexes;
};

}  // namespace quorvel::detail
