#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/time.h"

namespace quorvel {

// Every function here that can fail raises QuorvelError of kind FileSystem whose message names
// the path (UTF-8) and the system's reason, as "Cannot <act> <path>: <reason>"; none lets a
// std::filesystem::filesystem_error through. Each one that changes what is on disk passes a
// write point of base/fault_injection.h first, so that a test can make it fail as the system
// would.

// Closing through the deleter ignores errors: it suits files that are only read and the clean-up
// after a failure. A file that was written is closed with closeFile, which checks.
struct FileCloser {
    void operator()(std::FILE* file) const noexcept {
        if (file != nullptr) std::fclose(file);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens a file with fopen-style `mode` ("rb", "wb", "r+b"); any path, also a wide one on
// Windows. Fails with a file-system error that names the path and the system's reason.
FilePtr openFile(const std::filesystem::path& path, const char* mode);

// Closes `file`, opened from `path`, and fails when the close reports an error (for a written
// file: data that could not be written). The handle is closed either way.
void closeFile(FilePtr file, const std::filesystem::path& path);

// Writes `size` bytes at `data` to `file` (opened from `path`) and fails with "Cannot write
// <path>: <reason>" unless all of them were taken.
void writeBytes(std::FILE* file, const std::filesystem::path& path, const void* data,
                std::size_t size);

// Hands what the stream `file` (opened from `path`) still buffers to the system, without
// waiting for the disk; fails with "Cannot write <path>: <reason>".
void flushFile(std::FILE* file, const std::filesystem::path& path);

// Makes the content written to `file` (opened from `path`) durable on disk: flushes the stream,
// then fsync / _commit. A file that cannot be synchronised at all (a pipe, a terminal, a device
// such as /dev/null) has nothing to make durable and is no failure.
void flushToDisk(std::FILE* file, const std::filesystem::path& path);

// The position in `file` (opened from `path`) and a jump to one, with 64-bit offsets on every
// platform.
std::uint64_t fileTell(std::FILE* file, const std::filesystem::path& path);
void fileSeek(std::FILE* file, const std::filesystem::path& path, std::uint64_t offset);

// A file-system error "<what> <path>: <reason>", the reason being errno `code` or `error`.
[[noreturn]] void raiseFileError(const std::string& what, const std::filesystem::path& path,
                                 int code);
[[noreturn]] void raiseFileError(const std::string& what, const std::filesystem::path& path,
                                 const std::error_code& error);

// Reads a whole (small) file as bytes.
std::string readWholeFile(const std::filesystem::path& path);

// Writes `content` to `path`, replacing it, flushed to disk.
void writeWholeFile(const std::filesystem::path& path, std::string_view content);

// --- Checked file-system operations ----------------------------------------------------------
// What is at a path is looked at without following a link there (fileExists, isRegularFile,
// listRegularFiles, removeFileIfPresent): backups are untrusted input, and a link inside one is
// never taken for the file it points to. The others say when they follow one.

// Creates `folder` and any missing parents; a folder (or a link to one) already there is fine.
void createDirectories(const std::filesystem::path& folder);

// Creates the one folder `folder`, whose parent must exist. Returns true when this call created
// it and false when something (a folder or anything else) is already at that path, so that a
// caller can try another name.
bool createDirectory(const std::filesystem::path& folder);

// What copyFile does when `to` already exists.
enum class IfExists { Fail, Replace };

// Copies the content of the file `from` (a link is followed) to `to`. With IfExists::Fail an
// existing `to` is left as it is and the copy fails ("Cannot copy <from> to <to>: <reason>").
void copyFile(const std::filesystem::path& from, const std::filesystem::path& to,
              IfExists ifExists);

// Renames the file `from` to `to`, replacing a file at `to` (on Windows too). Fails with
// "Cannot rename <from> to <to>: <reason>".
void renameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes the file, link or empty folder at `path`. Returns true when it removed something and
// false when nothing was there (also when a parent is missing or is no folder).
bool removeFileIfPresent(const std::filesystem::path& path);

// Removes `path` with everything inside it, as far as possible, and reports nothing: for
// destructors and clean-up after a failure, where the first error is the one worth reporting.
void removeAllNoThrow(const std::filesystem::path& path) noexcept;

// The regular files directly inside `folder` (no sub-folders, no links, not recursive), sorted
// ascending by path code unit by code unit, so that upper-case names come first.
std::vector<std::filesystem::path> listRegularFiles(const std::filesystem::path& folder);

// When the file at `path` (a link is followed) was last written, as an instant in UTC.
Instant lastWriteTime(const std::filesystem::path& path);

// Whether anything is at `path`: a file, a folder, a link (even one that leads nowhere). False
// when nothing is there, also when a parent is missing or is no folder.
bool fileExists(const std::filesystem::path& path);

// Whether `path` is a regular file itself (a link to one is not). False when nothing is there.
bool isRegularFile(const std::filesystem::path& path);

// Whether `a` and `b` name the same existing file or folder (links followed, hard links
// recognised). False when either does not exist.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// The system's folder for temporary files (TMPDIR, TEMP and the like, else a default); it must
// exist and be a folder. On Windows, where the system does not tell which folder it tried, the
// error gives the reason alone.
std::filesystem::path temporaryFolder();

}  // namespace quorvel
