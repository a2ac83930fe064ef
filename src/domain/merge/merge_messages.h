#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

// What a merge tells its user is kept as a kind and its parameters, not as a sentence: the
// window phrases it in the user's language, while the command line and the report phrase it in
// English with the functions below, word for word as they always have.

// Something a merge dropped, mended or could not do, that the user should know of.
enum class WarningKind {
    OrphansRepaired,            // count: orphaned records repaired
    ForeignKeysReported,        // count: problems; args: the first problem
    LastMergeUnreadable,        // args: the last merge's file name, the reason
    DatabaseRebuilt,            // args: the damaged backup's file name, the damage
    BookmarkLeftOut,            // args: bookmark title, file name, publication (empty: unknown)
    TagAssignmentsLegacy,       // args: file name
    MediaNoPlace,               // args: file name
    MediaFileMissing,           // args: media file path, file name
    PlaylistsOlderSchema,       // args: file name
    PlaylistsUnsupportedLayout, // args: file name
    ThumbnailMissing,           // args: playlist item label, file name, thumbnail
    LocationNotMerged,          // count: the location's id; args: file name
    HighlightSkipped,           // args: the highlight's GUID
    ProvenanceNotKept,          // args: the reason
};

struct Warning {
    WarningKind kind = WarningKind::OrphansRepaired;
    std::vector<std::string> args;  // UTF-8, in the order the kind's comment lists them
    std::int64_t count = 0;

    // The English sentence ("Repaired 2 orphaned record(s) inherited from the source backups.").
    std::string englishText() const;
    bool operator==(const Warning&) const = default;
};

// The English sentences of `warnings`, in order.
std::vector<std::string> englishTexts(const std::vector<Warning>& warnings);

// The step a merge is at, for its progress.
enum class ProgressStage {
    Reading,     // name: the file being read
    Comparing,   // with the last merge
    Preparing,   // the merged database, after the comparison
    Merging,     // name: the backup being merged in
    Repairing,   // orphaned records
    Finalising,  // the database
    Optimising,  // the database
    Packing,     // the manifest and the archive
    Rebuilding,  // a damaged database
    Done,        // the merged backup is in place
};

struct ProgressStep {
    ProgressStep() = default;
    ProgressStep(ProgressStage stage, std::string name = {})  // NOLINT: braces build one
        : stage(stage), name(std::move(name)) {}

    ProgressStage stage = ProgressStage::Reading;
    std::string name;  // UTF-8 file name, for the stages that name one

    // "Reading phone.jwlibrary", "Finalising database"...
    std::string englishText() const;
    // Callers that only print the step take it as its English text.
    operator std::string() const { return englishText(); }  // NOLINT: implicit by design
    bool operator==(const ProgressStep&) const = default;
};

}  // namespace quorvel
