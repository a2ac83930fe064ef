#pragma once

// Merging since the last merge. Given the merged backup that the inputs descend from (their
// ancestor), a merge tells a record a device deleted since from one the device never had, and
// leaves the deleted one out of the merged backup.
//
// The records looked at are notes and highlights (by GUID), bookmarks (by their publication's
// place and slot), input fields (by their document's place and text tag) and tag assignments
// of notes and places (by the tag's type and name and what it tags). Playlists, tags and media
// are never taken as deleted.
//
// An input descends from the ancestor (it was restored from it) only on proof. The proof is
// what the ancestor's own merge brought to each of its inputs (its provenance, provenance.h): a
// device restored from the ancestor holds all of it, less what it deleted since, while a device
// that never restored it lacks all that the merge brought it. So an input descends when all of
// these hold:
//   - the ancestor's provenance is on record (without it nothing descends);
//   - the ancestor holds at least kMinAncestorRecords such records;
//   - the input holds at least kMinHeldPercent of them;
//   - for every input of the ancestor's merge to which it brought anything, the input holds
//     what it brought, but for at most kMaxBroughtMissingPercent of it, rounded down (none of
//     a handful). What was brought includes the newer versions the merge gave records an
//     input held: an input holds such a record only in that version;
//   - the input holds the records the ancestor holds and the ancestor's own ancestor did not
//     (its fresh records), but for at most kMaxBroughtMissingPercent of them: a device that
//     restored the merge before lacks what was written, or brought back, since;
//   - the input holds what each earlier merge in the ancestor's line (the merges it was made
//     since) brought to the input's device, and what was fresh in it, as far as the ancestor
//     still holds it and did not bring it again, but for at most kWentBackLackedPercent of it:
//     a device that went back to a backup of its own from before such a merge, or restored
//     only a merge before it, lacks all of it; one that deleted a few of those records since
//     lacks a few.
// An ancestor whose merge brought nothing to any input proves nothing: its inputs each held all
// it holds, and a device that restored it cannot be told from one that merely held the same.
// Anything weaker counts as not descending, and such an input adds as if there were no
// ancestor. A wrong "descends" would delete records; a wrong "does not" only brings deleted
// records back, as a merge without an ancestor does.
//
// A record of the ancestor that a descending input lacks is deleted when the ancestor's merge
// brought it to none of its inputs and it is none of the ancestor's fresh records (of those, an
// input that merely held most of them may lack some it never had), and every input that still holds it holds it as the
// ancestor did (a note's title and content, a highlight's
// colour, style, version and ranges, a bookmark's place, title, snippet and block, a field's
// value). When an input changed it since, the deletion and the edit conflict; the newest rule
// keeps the edit. A tag assignment of a note that the same input lacks follows its note.

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "domain/merge/internal/merge_context.h"
#include "domain/merge/internal/source.h"
#include "domain/merge/provenance.h"

namespace quorvel::detail {

// Finds the inputs that descend from `ancestor` and the records they deleted since, settles
// the conflicts of records deleted on one input and edited on another, and removes the
// deleted records, with their dependants (a note's tag assignments, a highlight's ranges and
// the notes' links to it), from every input that holds them: from `context.db` for `base`,
// whose database it is, and from the unpacked copies of the others, which are reopened
// read-only after. Fills the report's ancestor summary and deletions; a decision whose kept
// input is not the deleting one keeps a record back. `inputs` are in the caller's order (their
// indexes are the sources of versions and deletions). `onProgress` receives the share done.
// Call before the table mergers load the destination.
// `provenance` is what the ancestor's merge brought to its inputs; none when it is not on
// record, and then nothing is taken as deleted. `earlier` is the provenance of the merges the
// ancestor was made since, newest first (ProvenanceStore::before).
void settleDeletions(MergeContext& context, Source& ancestor,
                     const std::optional<MergeProvenance>& provenance,
                     const std::vector<MergeProvenance>& earlier,
                     const std::vector<Source*>& inputs, const Source& base,
                     const std::function<void(double)>& onProgress);

// One record of a database, found by the digest of its identity: its rowid there and a digest
// of what a user sees of it, which tells versions apart within one run (it is not kept).
struct TrackedVersion {
    std::int64_t rowId = 0;
    std::uint64_t version = 0;
};

// The records of one database that deletions are looked for in, by DeletionKind, by the digest
// of each one's identity (identityDigest): what a merge's provenance is made of. Read in one
// pass over each table. `tick` is called now and then, for a cancel check.
using TrackedVersions = std::array<std::unordered_map<std::uint64_t, TrackedVersion>, 5>;
TrackedVersions trackedVersions(sqlite::Database& db, const std::function<void()>& tick);

// The identities alone, for a database whose versions are not needed.
using TrackedIdentities = std::array<std::unordered_set<std::uint64_t>, 5>;
TrackedIdentities trackedIdentities(sqlite::Database& db, const std::function<void()>& tick);

// The records of a merge's `result` that its ancestor, which held `ancestor`, did not hold,
// sorted (MergeProvenance::fresh).
std::array<std::vector<std::uint64_t>, 5> freshRecords(const TrackedVersions& result,
                                                      const TrackedIdentities& ancestor);

// Notes in `brought[i]` what a merge whose result, `merged`, holds `result` brought to its
// input i, which held `inputs[i]`: the records of the result the input lacked, and those it held
// in another version, with the result's version as a lasting digest (read from `merged`).
void noteBrought(sqlite::Database& merged, const TrackedVersions& result,
                 const std::vector<TrackedVersions>& inputs, std::vector<BroughtRecords>& brought);

}  // namespace quorvel::detail
