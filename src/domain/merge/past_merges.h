#pragma once

// The merged backups the user saved last, kept so that the next merge can tell what was deleted
// since (see ancestor.h): each one as a small backup of its database and manifest only, without
// its media, which the merge never reads of an ancestor.

#include <cstddef>
#include <filesystem>
#include <vector>

#include "base/time.h"

namespace quorvel {

// One remembered merge.
struct PastMerge {
    std::filesystem::path path;  // a backup that MergeOptions::ancestor takes
    Instant time{};              // when the merge was made (its database's time), to the ms

    bool operator==(const PastMerge&) const = default;
};

// The remembered merges in one folder of their own, as "merge-<UTC ms>.jwlibrary" files named
// by the merge's time. Nothing but this store writes there; what else it finds there is a
// leftover of a remembering that was cut short. One thread at a time.
class PastMerges {
  public:
    // How many merges are kept; remembering one more deletes the oldest.
    static constexpr std::size_t kKept = 5;

    // The folder is made when the first merge is remembered.
    explicit PastMerges(std::filesystem::path folder) : _folder(std::move(folder)) {}

    const std::filesystem::path& folder() const { return _folder; }

    // Keeps the database and the manifest of the merged backup `mergedBackup` (no media) as a
    // backup in the folder, under the name of its database's time: written under a temporary
    // name, opened and read there, and only then given its name, so that a remembered merge is
    // always one a merge can read. The same merge remembered again (another copy saved)
    // replaces the first. Then only the newest kKept stay. Returns the remembered one. Fails
    // with a QuorvelError: a format error when `mergedBackup` is no backup, a file-system
    // error when a file cannot be read or written; nothing new is left in the folder then.
    PastMerge remember(const std::filesystem::path& mergedBackup);

    // The remembered merges, newest first; none when the folder is missing.
    std::vector<PastMerge> list() const;

    // Deletes every remembered merge and whatever else is in the folder, then the folder.
    // Fails with a file-system error when a remembered merge cannot be deleted.
    void forget();

  private:
    std::filesystem::path _folder;
};

}  // namespace quorvel
