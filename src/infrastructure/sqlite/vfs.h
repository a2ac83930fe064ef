#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quorvel::sqlite::detail {

// The VFS that every connection of ours opens with: the system's default VFS, registered
// beside it (never as the default) on first use under the returned name. Each write,
// truncation, sync, creating open and removal of a file passes a write point of
// base/fault_injection.h first, so that a test can make SQLite's own error path run with
// SQLITE_FULL or an I/O error; disarmed, that costs one relaxed atomic load. The VFS also
// keeps the last of those operations that failed on this thread, for error messages.
const char* vfsName();

// A failed file operation: what was tried ("write", "sync", ...), on which file (empty for
// one of SQLite's nameless temporary files) and the system's reason.
struct FileFailure {
    std::string what;
    std::filesystem::path path;
    std::string reason;
};

// The last file operation of the VFS that failed on this thread since the last call of either
// function below, if any; forgets it.
std::optional<FileFailure> takeLastFileFailure() noexcept;

// Forgets the failure kept on this thread: called before each statement runs, so that a failure
// SQLite got over is never taken for the cause of a later error.
void forgetFileFailures() noexcept;

}  // namespace quorvel::sqlite::detail
