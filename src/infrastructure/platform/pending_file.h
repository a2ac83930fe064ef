#pragma once

#include <filesystem>
#include <optional>

#include "infrastructure/platform/file_lock.h"

namespace quorvel {

// A file written beside its target under a fresh name ".quorvel-<12 hex digits>.partial" (a
// PartialFile of leftovers.h) and renamed over the target once complete, so that the target
// is replaced in one step or not at all. The file is locked from before it is made until it is
// renamed or removed, so that removeLeftovers never takes one being written for one that a
// dead process left. It gets the permissions of any new file of the user (their umask), not the
// target's. Removed by the destructor unless it was committed. Neither copyable nor
// movable; one thread at a time.
class PendingFile {
  public:
    // Takes (locks and makes empty) a fresh name in the folder of `target`, which must exist
    // (the current folder when `target` names none). The short fixed-length name fits wherever
    // the target's name fits. Fails with a FileSystem error naming the file when it cannot be
    // made.
    explicit PendingFile(const std::filesystem::path& target);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    const std::filesystem::path& path() const { return _path; }
    const std::filesystem::path& target() const { return _target; }

    // Renames the file over the target (renameFile of base/files.h) and lets go of it. Fails
    // with that error, the file staying for the destructor to remove.
    void commit();

  private:
    std::filesystem::path _target;
    std::filesystem::path _path;
    std::optional<FileLock> _lock;
    bool _committed = false;
};

}  // namespace quorvel
