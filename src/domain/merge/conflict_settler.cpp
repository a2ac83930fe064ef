#include "domain/merge/internal/conflict_settler.h"

#include <algorithm>

#include "base/error.h"
#include "domain/merge/internal/row_helpers.h"
#include "domain/merge/timestamps.h"

namespace quorvel::detail {

namespace {

using sqlite::Value;

// The key of a record among the conflicts: its table and identity.
std::string recordKey(std::string_view table, std::string_view identity) {
    std::string key;
    key.reserve(table.size() + 1 + identity.size());
    key.append(table).append(1, kKeySeparator).append(identity);
    return key;
}

// What the user sees of a version: its title and text.
std::uint64_t versionDigest(const ConflictVersion& version) {
    const Value title(version.title);
    const Value text(version.text);
    return _contentDigest({&title, &text});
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

ConflictSettler::ConflictSettler(sqlite::Database& db, MergeReport& report, CancelFlag cancel)
    : _db(db), _report(report), _cancel(std::move(cancel)) {}

void ConflictSettler::disposeStatements() noexcept {
    _locations.finalize();
}

void _throwIfCancelled(const CancelFlag& cancel) {
    if (cancel && cancel->load(std::memory_order_relaxed)) {
        throw QuorvelError(ErrorKind::Cancelled, "The merge was cancelled.");
    }
}

void ConflictSettler::setPolicy(ConflictPolicy policy, ConflictResolver resolver,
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

void ConflictSettler::setSourceIndex(const Source& source, int index) {
    _sourceIndexes[&source] = index;
    _versions.erase(&source);
}

ConflictOutcome ConflictSettler::settle(Conflict conflict) {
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
        _throwIfCancelled(_cancel);
        const ConflictChoice choice = _resolver(conflict);
        // The resolver returns at once when the merge is cancelled while it waits; its answer
        // then counts for nothing.
        _throwIfCancelled(_cancel);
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
    _report.conflicts.push_back(std::move(conflict));
    return outcome;
}

const ConflictDecision* ConflictSettler::decisionFor(const std::string& record,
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

const ConflictDecision* ConflictSettler::decisionFor(std::string_view table,
                                                  std::string_view identity,
                                                  int incomingSource) const {
    return decisionFor(recordKey(table, identity), incomingSource);
}

ConflictPlace ConflictSettler::place(const Value& locationId) {
    if (!locationId.isInteger())
        return {};
    if (!_hasLocations)
        _hasLocations = _tableNames(_db).contains("Location");
    if (!*_hasLocations)
        return {};
    const auto known = _places.find(locationId.integer());
    if (known != _places.end())
        return known->second;
    ConflictPlace place;
    if (_locations.isFinalized())
        _locations = _db.prepare("SELECT * FROM Location WHERE LocationId = ?;");
    _locations.reset();
    _locations.bind(1, locationId);
    if (_locations.step())
        place = _placeOfLocation(_locations.row());
    _locations.reset();
    _places.emplace(locationId.integer(), place);
    return place;
}

const ConflictVersion& ConflictSettler::versionFrom(const Source* origin) {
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

}  // namespace quorvel::detail
