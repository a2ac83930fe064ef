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
// An input descends from the ancestor (it was restored from it) when all of these hold:
//   - the ancestor holds at least 10 such records;
//   - the input holds at least 90 % of them;
//   - it holds at least 5 of the ancestor's notes and highlights, and at least 95 % of those it
//     holds sit under the same NoteId or UserMarkId as in the ancestor: a restored database
//     keeps the ancestor's rows as they were, while a device that merely shares records got
//     them under numbers of its own;
//   - the notes and highlights of the ancestor that it lacks are not exactly the ancestor's
//     newest rows of their table (the ids above all those it holds): that is what a device
//     that was the base of the last merge, and never restored it, lacks.
// Anything weaker counts as not descending, and such an input adds as if there were no
// ancestor. A wrong "descends" would delete records; a wrong "does not" only brings deleted
// records back, as a merge without an ancestor does.
//
// A record of the ancestor that a descending input lacks is deleted when every input that
// still holds it holds it as the ancestor did (a note's title and content, a highlight's
// colour, style, version and ranges, a bookmark's place, title, snippet and block, a field's
// value). When an input changed it since, the deletion and the edit conflict; the newest rule
// keeps the edit. A tag assignment of a note that the same input lacks follows its note.

#include <functional>
#include <vector>

#include "domain/merge/internal/merge_context.h"
#include "domain/merge/internal/source.h"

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
void settleDeletions(MergeContext& context, Source& ancestor, const std::vector<Source*>& inputs,
                     const Source& base, const std::function<void(double)>& onProgress);

}  // namespace quorvel::detail
