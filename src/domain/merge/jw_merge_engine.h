#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/time.h"
#include "domain/merge/conflict.h"
#include "domain/merge/merge_report.h"

namespace quorvel {

// What a merge uses besides its inputs; the defaults are those of a real merge.
struct MergeOptions {
    // The device name written into the merged backup's manifest (the settings' default).
    std::string deviceName = "Quorvel";
    // Numbers 0 to 15 for the random prefixes of clashing media names; empty: the system's
    // secure random source.
    std::function<int()> random;
    // "Now", for the database stamp, the manifest and the archive's entry times; empty: the
    // system clock.
    Clock clock;
    // When set to true by another thread, the merge stops at the next row or step, cleans up
    // like any failure, and fails with a Cancelled error. Once the merged file has been put in
    // place the merge no longer stops: it reports success.
    std::shared_ptr<const std::atomic<bool>> cancel;
    // Called with the finished report once the merged archive is written, right before it
    // replaces the output: the place for work that must succeed for the merge to count (a
    // report file beside it). If it throws, the merge fails with that error and the output
    // stays as it was.
    std::function<void(const MergeReport& report)> beforeOutputReplaced;
    // How conflicts are settled. Under Newest the merged database is the one every earlier
    // merge gave; conflicts are recorded in the report under every policy.
    ConflictPolicy conflictPolicy = ConflictPolicy::Newest;
    // Decides each conflict under the Ask policy (required there; unused otherwise).
    ConflictResolver resolveConflict;
    // Decisions applied without asking, under every policy, to the conflicts they match (see
    // ConflictDecision): those of an earlier merge of the same inputs (decisionsOf its report)
    // make a merge under Newest repeat what the user chose then.
    std::vector<ConflictDecision> decisions;
    // The merged backup the inputs descend from: the last merge, restored since on the devices
    // the inputs come from. Records of it that an input restored from it no longer holds, and
    // that no input changed since, are left out of the merged backup (see ancestor.h for the
    // rule); the report lists them. Only read, like the inputs. None: every record of every
    // input is kept, as in every merge before.
    std::optional<std::filesystem::path> ancestor;
    // The folder of the ProvenanceStore (provenance.h): the ancestor's provenance is looked up
    // there, by its database's hash, and this merge's is kept there right before the output is
    // put in place (a failure to keep it is a warning, not a failed merge). None: nothing is
    // kept, and an ancestor proves nothing, so nothing is taken as deleted.
    std::optional<std::filesystem::path> provenanceFolder;
};

// Merges two or more .jwlibrary backups into one. The newest input (by its database's
// LastModified, else its manifest's date, else the file time) becomes the base; every other
// input is merged into a copy of it, newest first, one transaction per input. The inputs are
// only read. One engine per merge; `merge` runs on the calling thread and calls `onProgress`
// synchronously on it.
class JwMergeEngine {
public:
    // Receives every progress step: a fraction from 0 to 1 and the step (which a caller that
    // only prints it may take as its English text).
    using ProgressCallback = std::function<void(double fraction, const ProgressStep& step)>;

    explicit JwMergeEngine(ProgressCallback onProgress, MergeOptions options = {});

    // Writes the merged backup to `outputPath` (replaced atomically; missing parent folders are
    // created) and returns what was done. Works in a folder "quorvel_<ms>" inside `workRoot`,
    // which is deleted before returning, on success and on failure. Fails with an argument
    // error for fewer than two inputs or an output that is one of the inputs, and otherwise
    // with the error that stopped it (format, type, state, SQLite, file system, cancelled); on
    // failure nothing is written at `outputPath`. An error raised while checking, opening,
    // unpacking or reading one input, or while merging one input into the base, carries that
    // input's path (QuorvelError::input); errors about the output, the work folder, the merged
    // result or its packing carry none, and neither does a Cancelled error.
    MergeReport merge(const std::vector<std::filesystem::path>& inputPaths,
                      const std::filesystem::path& outputPath,
                      const std::filesystem::path& workRoot);

private:
    ProgressCallback _onProgress;
    MergeOptions _options;
};

// Deletes what merges whose process died left in `folder`: work folders "quorvel_<ms>" (with
// their lock files) and partial archives ".quorvel-*.partial" that no running merge holds (the
// rows of those kinds in infrastructure/platform/leftovers.h). Every merge does this for its
// work root and its output's folder as it starts. Never fails: what cannot be deleted stays.
void removeAbandonedMergeFiles(const std::filesystem::path& folder) noexcept;

}  // namespace quorvel
