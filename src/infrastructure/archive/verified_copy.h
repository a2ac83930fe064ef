#pragma once

#include <filesystem>
#include <functional>

namespace quorvel {

// Copies the merged backup `source` to `target`, replacing a file there, so that `target` ends
// up holding exactly the bytes of `source` or stays as it was. The copy is written beside the
// target as a PendingFile (".quorvel-<random>.partial", locked while written), in 1 MiB blocks,
// hashing (SHA-256) and counting the source's bytes as they are read; it is flushed to disk,
// closed, then read back and compared by size and SHA-256 before it is renamed over the target.
// A system that reports success for data it did not store is caught by that comparison, as far
// as reading back shows it.
//
// Fails, with the target untouched and no partial file left:
// - "Cannot write <target>: it is the merged backup itself" (FileSystem) when `target` is the
//   same file as `source`, before anything is written;
// - "Cannot write <target>: the written copy does not match the merged backup" (FileSystem)
//   when the copy read back differs;
// - "Cannot read <source>: <reason>" when the source cannot be read;
// - otherwise "Cannot write <target>: <reason>", the system's reason of whichever step of
//   writing, syncing, reading back or renaming the copy failed ("Cannot write <target>: No
//   space left on device"): the copy beside the target is no file the user knows of.
// Every change on disk passes a write point of base/fault_injection.h. Any thread.
// `beforeCheck`, when given, runs once on the calling thread with the path of the copy when it
// is written, flushed and closed, right before it is read back: where a test stands in for a
// disk that lost data. An exception from it ends the copy like a failure and propagates.
void copyFileVerified(const std::filesystem::path& source, const std::filesystem::path& target,
                      const std::function<void(const std::filesystem::path&)>& beforeCheck = {});

}  // namespace quorvel
