#include "infrastructure/platform/pending_file.h"

#include <system_error>

#include "base/error.h"
#include "base/files.h"
#include "base/paths.h"
#include "infrastructure/platform/leftovers.h"

namespace quorvel {

namespace fs = std::filesystem;

PendingFile::PendingFile(const fs::path& target) : _target(target) {
    _path = target.parent_path() / pathFromUtf8(newLeftoverName(LeftoverKind::PartialFile));
    // What replaces the target is a file of the user's, readable as their other files are.
    auto lock = FileLock::tryAcquire(_path, FileLock::Access::Shared);
    if (!lock) {
        throw QuorvelError(ErrorKind::FileSystem,
                           "Cannot write " + pathToUtf8(_path) + ": another process holds it");
    }
    _lock.emplace(std::move(*lock));
}

PendingFile::~PendingFile() {
    if (!_committed) {
        // Removed while still locked, so that no other writer takes the name in between.
        std::error_code ignored;
        fs::remove(_path, ignored);
    }
}

void PendingFile::commit() {
    renameFile(_path, _target);
    _committed = true;
    _lock.reset();
}

}  // namespace quorvel
