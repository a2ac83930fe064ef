#pragma once

// Deletions: records of the last merge that a backup restored from it no longer holds. A merge
// given that last merge (its ancestor) leaves such a record out of the merged backup when no
// input changed it since, so that what the user deleted on one device does not come back from
// another. Every deletion is on record in the report, and a decision can keep the record back.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/merge/conflict.h"

namespace quorvel {

// What was deleted.
enum class DeletionKind {
    Note,
    Highlight,
    Bookmark,
    InputField,
    TagAssignment,  // a tag taken off a note or a place
};

// One record of the ancestor that a backup restored from it deleted.
struct Deletion {
    DeletionKind kind = DeletionKind::Note;
    // The record as decisions name it: its table ("Note", "UserMark", "Bookmark", "InputField"
    // or "TagMap") and its identity there: a note's or a highlight's GUID, a bookmark's
    // "slot <n> in location <n>", an input field's "<TextTag> in location <n>", a tag
    // assignment's "tag <name> on note <GUID>" or "tag <name> on location <n>" (n: a LocationId
    // of the ancestor, so that the identity is the same at every merge since that ancestor).
    std::string table;
    std::string identity;
    ConflictPlace place;  // where it sat, as the ancestor's Location row holds it
    // The backup that deleted it (the first in the caller's order, when several did): its file
    // name, device name and index among the merge's inputs.
    std::string backup;
    std::string device;
    int source = -1;
    std::string title;  // a note's or a bookmark's title; a tag assignment's tag name
    // What the record held in the ancestor: a note's content, a field's value, a bookmark's
    // snippet, a highlight's colour and ranges, what a tag was on.
    std::string text;
    // The user kept it back (a decision), so the merged backup holds it.
    bool kept = false;
    // A highlight's look, of which `text` is the English form.
    std::optional<HighlightLook> highlight = std::nullopt;

    bool operator==(const Deletion&) const = default;
};

// Why an input does or does not count as restored from the ancestor.
enum class DescentReason {
    Restored,        // it holds what the last merge brought to its inputs
    NoRecord,        // the last merge left no record of what it brought to its inputs (made
                     // by another program, an older Quorvel or on another computer)
    TooFewRecords,   // the last merge holds too few records to tell
    NothingBrought,  // the last merge brought nothing to any of its inputs: nothing to tell by
    HoldsTooLittle,  // it holds too small a share of the last merge's records
    LacksBrought,    // it lacks what the last merge brought to one of its inputs
    LacksNew,        // it lacks the last merge's fresh records: what was written or brought
                     // back since the merge before it
    WentBack,        // it lacks what an earlier merge brought to its device, as a device that
                     // went back to an older backup of its own does
};

// How one input stands to the ancestor.
struct AncestorInput {
    int source = -1;            // its index among the merge's inputs
    std::string backup;         // its file name
    bool descends = false;      // it was restored from the ancestor (see ancestor.h)
    DescentReason reason = DescentReason::NoRecord;
    // The ancestor's records it holds; of an input that a sample of the ancestor's notes and
    // highlights already showed not restored from it, the share of the sample it holds, scaled
    // to all of the ancestor's records.
    std::size_t held = 0;
    // For LacksBrought: of the `brought` records the last merge brought to one of its inputs,
    // this input lacks `lacked`. For LacksNew: of the
    // last merge's `brought` fresh records, it lacks `lacked`. For WentBack: of the `brought` records an earlier merge brought
    // to its device (that the last merge still holds), it lacks `lacked`. `broughtTo` names that input (its device, else its backup);
    // empty when it is this input's own device. `broughtKind` when they are all of one kind.
    std::size_t lacked = 0;
    std::size_t brought = 0;
    std::string broughtTo;
    std::optional<DeletionKind> broughtKind = std::nullopt;
    bool operator==(const AncestorInput&) const = default;
};

// The ancestor a merge was given and what came of it.
struct AncestorSummary {
    std::string path;        // as given, UTF-8
    std::string time;        // its database's time ("YYYY-MM-DDTHH:MM:SSZ"), empty if unknown
    std::size_t records = 0;  // the records it holds of the kinds deletions are looked for in
    bool provenance = false;  // what it brought to its inputs is on record (provenance.h)
    std::vector<AncestorInput> inputs;  // in the caller's order
    bool operator==(const AncestorSummary&) const = default;
};

// "Note", "Highlight", "Bookmark", "Input field", "Tag assignment".
std::string_view deletionKindLabel(DeletionKind kind);

// The decision that keeps `deletion`'s record back at a merge of the same inputs and ancestor.
ConflictDecision keepDecisionFor(const Deletion& deletion);

// One line of the summary about an ancestor.
struct AncestorLine {
    enum class Kind {
        NoRecord,       // the ancestor's provenance is not on record: nothing is deleted
        TooFewRecords,  // the ancestor holds too few records to tell: nothing is deleted
        NothingBrought,  // the ancestor brought nothing to its inputs: nothing is deleted
        Restored,       // `name`, an input, counts as restored from it
        NotRestored,    // `name`, an input, holds too little of it to count as restored
        LacksBrought,   // `name`, an input, lacks `lacked` of the `brought` records the
                        // ancestor brought to `broughtTo` (empty: to `name` itself)
        LacksNew,       // `name`, an input, lacks `lacked` of the ancestor's `brought` fresh
                        // records
        WentBack,       // `name`, an input, lacks `lacked` of the `brought` records an earlier
                        // merge brought to it
        StayDeleted,    // `counts` of records deleted on `name` (a device or backup) stay deleted
    };
    Kind kind = Kind::NoRecord;
    std::string name;
    // By DeletionKind, for StayDeleted.
    std::array<std::size_t, 5> counts{};
    // For LacksBrought, LacksNew and WentBack; `broughtKind` none: records of several kinds.
    std::size_t lacked = 0;
    std::size_t brought = 0;
    std::string broughtTo;
    std::optional<DeletionKind> broughtKind = std::nullopt;

    std::size_t total() const;
    // "5 notes and 20 highlights deleted on Phone since your last merge stay deleted." and the
    // like.
    std::string englishText() const;
    bool operator==(const AncestorLine&) const = default;
};

// The summary about an ancestor: one line when it proves nothing (no provenance, too few
// records, nothing brought), else a line per input saying whether it counts as restored and why not; then, per
// backup that deleted records, what stays deleted. None without an ancestor.
std::vector<AncestorLine> ancestorSummary(const std::optional<AncestorSummary>& ancestor,
                                          const std::vector<Deletion>& deletions);

// The same lines in English ("tablet.jwlibrary was not restored from your last merge, so
// nothing it lacks is taken as deleted.").
std::vector<std::string> ancestorSummaryLines(const std::optional<AncestorSummary>& ancestor,
                                              const std::vector<Deletion>& deletions);

}  // namespace quorvel
