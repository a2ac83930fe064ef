#pragma once

// Conflicts: two versions of one record that differ in what the user sees, met while merging,
// and a bookmark that finds no free slot. Every one is recorded in the report with both
// versions and what the merge kept, whatever the policy.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// How the merge settles conflicts.
enum class ConflictPolicy {
    Newest,    // the newest version stays (the rule of every merge so far)
    KeepBoth,  // notes: the version that would be replaced stays as a note of its own;
               // everything else: as Newest
    Ask,       // the caller's resolver decides each conflict
};

// "newest", "keep-both", "ask".
std::string_view conflictPolicyName(ConflictPolicy policy);
// The policy of a name above, or none.
std::optional<ConflictPolicy> parseConflictPolicy(std::string_view name);

enum class ConflictKind {
    Note,        // Title or Content differ
    Highlight,   // ColorIndex, Version or the set of block ranges differ
    InputField,  // Value differs
    Bookmark,    // no free slot was left among the ten of its publication
};

// Where the record sits, as the destination's Location row holds it. Missing values are none
// or empty.
struct ConflictPlace {
    std::string keySymbol;
    std::optional<std::int64_t> issueTagNumber;
    std::optional<std::int64_t> bookNumber;
    std::optional<std::int64_t> chapterNumber;
    std::optional<std::int64_t> documentId;
    std::string title;

    bool operator==(const ConflictPlace&) const = default;
};

// One version of a conflicting record.
struct ConflictVersion {
    std::string backup;  // the file name of the backup it came from
    std::string device;  // that backup's device name, from its manifest
    // When it was last changed: a note's LastModified as stored; for the other kinds, which
    // keep no time of their own, the backup's time ("YYYY-MM-DDTHH:MM:SSZ").
    std::string time;
    std::string title;  // a note's or a bookmark's title; empty for the other kinds
    // What the user sees: a note's content, a field's value, a bookmark's snippet, or for a
    // highlight its colour, version and ranges ("colour 2 · version 3 · paragraph 4: words 1-12").
    std::string text;

    bool operator==(const ConflictVersion&) const = default;
};

// Which of the two versions: the one the merged database held when the conflict was met, or
// the one of the backup being merged into it.
enum class ConflictSide { Existing, Incoming };

// What the merge kept.
enum class ConflictOutcome {
    KeptExisting,
    KeptIncoming,
    KeptBoth,  // notes only: the replaced version stays as a note of its own
};

// Who decided.
enum class ConflictDecider {
    NewestRule,      // the newest version, by policy or by "the newest for all that remain"
    KeepBothPolicy,  // the keep-both policy, for a note
    User,            // the resolver's answer
};

// One conflict as the report keeps it.
struct Conflict {
    ConflictKind kind = ConflictKind::Note;
    std::string table;  // "Note", "UserMark", "InputField" or "Bookmark"
    // The record's identity: a note's or a highlight's GUID, an input field's "<TextTag>", a
    // bookmark's "slot <n>" (the place names its location or publication).
    std::string identity;
    ConflictPlace place;
    ConflictVersion existing;
    ConflictVersion incoming;
    ConflictSide newest = ConflictSide::Existing;  // the version the newest rule keeps
    bool canKeepBoth = false;                      // true for notes
    ConflictOutcome outcome = ConflictOutcome::KeptExisting;
    ConflictDecider decider = ConflictDecider::NewestRule;

    bool operator==(const Conflict&) const = default;
};

// An answer of the resolver.
enum class ConflictChoice {
    KeepExisting,
    KeepIncoming,
    KeepBoth,       // notes only; for other kinds it counts as the newest
    NewestForRest,  // this one and every later conflict of the merge: the newest
};

// Decides one conflict under the Ask policy. Called on the merge's thread with the conflict as
// it will be recorded (outcome and decider not yet set); may block. When the merge's cancel
// flag is set while it waits, it should return at once (with any answer): the merge then ends
// as cancelled without using the answer. May throw to fail the merge.
using ConflictResolver = std::function<ConflictChoice(const Conflict& conflict)>;

// "Note", "Highlight", "Input field", "Bookmark".
std::string_view conflictKindLabel(ConflictKind kind);

// The summary lines of `conflicts`, one per kind that had any, in the order of ConflictKind:
// "3 notes had different versions; the newest was kept." and the like.
std::vector<std::string> conflictSummaryLines(const std::vector<Conflict>& conflicts);

}  // namespace quorvel
