#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "infrastructure/platform/clock.h"

struct zip;

namespace quorvel {

// One file entry of an input archive.
struct ArchiveMember {
    std::uint64_t index = 0;  // its place in the archive's directory
    std::uint64_t size = 0;   // its uncompressed size
};

// An input archive opened for reading. Its directory is read once, when it is opened; the file
// stays open until the last holder lets go. Safe to use from several threads at once: each read
// takes a handle of its own.
class ArchiveInput {
public:
    // Fails with a format error when the file is not a ZIP archive, with a file-system error
    // when it cannot be opened.
    static std::shared_ptr<const ArchiveInput> open(const std::filesystem::path& archiveFile);
    ~ArchiveInput();
    ArchiveInput(const ArchiveInput&) = delete;
    ArchiveInput& operator=(const ArchiveInput&) = delete;

    const std::filesystem::path& path() const { return _path; }

    // The file entries under the names they are unpacked as: the last component of the entry
    // name, with backslashes read as separators. Entries whose name component is empty, "." or
    // ".." or is no plain relative name are left out, and of several entries with the same
    // name the last one counts.
    const std::map<std::string, ArchiveMember>& files() const { return _files; }

    // Unpacks the file entries whose name `wanted` accepts (all when it is empty) into
    // `destination`, created with its parents, in archive order; returns the paths written,
    // one per entry. Fails with the reader's error for an unsupported method or damaged data,
    // with a file-system error when a file cannot be written.
    std::vector<std::filesystem::path>
    extract(const std::filesystem::path& destination,
            const std::function<bool(const std::string&)>& wanted = {}) const;

    class Handle;

private:
    explicit ArchiveInput(std::filesystem::path path) : _path(std::move(path)) {}
    Handle _acquire() const;

    std::filesystem::path _path;
    std::map<std::string, ArchiveMember> _files;
    // Handles not in use; a read takes one, or opens another when none is free.
    mutable std::mutex _mutex;
    mutable std::vector<zip*> _idle;

    friend class JwLibraryArchive;
};

// One entry of an archive being packed: a file on disk, or a file entry of an input archive.
struct PackEntry {
    std::string name;  // UTF-8
    std::filesystem::path file;
    std::shared_ptr<const ArchiveInput> archive;
    std::string member;  // a name of archive->files()
};

// Unpacks and packs the .jwlibrary container (a ZIP archive). Stateless; one constant
// instance serves every call. Both directions stream each entry through fixed-size buffers,
// so memory use does not grow with the size of the backup.
class JwLibraryArchive {
public:
    JwLibraryArchive() : _clock(systemClock()) {}
    explicit JwLibraryArchive(Clock clock) : _clock(std::move(clock)) {}

    // Unpacks every file entry of `archiveFile` directly into `destination` (created with its
    // parents) under the entry's last name component; folder structure is dropped, and of
    // several entries with the same last component the last one wins. Entries whose name
    // component is empty, "." or ".." or would land outside `destination` are skipped.
    // Returns the paths written, in archive order.
    // Fails with a format error when the file is not a ZIP archive or yields no file; with the
    // reader's error for an unsupported method or damaged data; with a file-system error when
    // a file cannot be read or written. What was written so far stays (the caller owns the
    // folder).
    std::vector<std::filesystem::path> extract(const std::filesystem::path& archiveFile,
                                               const std::filesystem::path& destination) const;

    // `extract` limited to the file entries whose last name component is one of `names`: the
    // same entries land under the same names, so that a check of a backup sees what a merge
    // would. Returns the paths written, possibly none; fails as `extract` does otherwise.
    std::vector<std::filesystem::path> extractNamed(const std::filesystem::path& archiveFile,
                                                    const std::filesystem::path& destination,
                                                    const std::set<std::string>& names) const;

    // Packs the plain files directly inside `folder` (no sub-folders, no links) into
    // `outputFile`, in ascending order of their paths, each DEFLATE-compressed at level 1 with
    // the current local time as its date. The header layout is fixed: version needed and
    // made by 20 (host 0), UTF-8 flag on every entry, mode 0644, no extra fields, comments or
    // data descriptors, sizes and CRC in the local headers, Zip64 records only past the
    // classic limits. `outputFile` is replaced atomically: the archive is written beside it and
    // renamed into place, so a failure never leaves a partial file at that path.
    // `beforeReplace`, when given, runs once on the calling thread after the archive is
    // completely written, flushed to disk and closed, right before the rename: the caller's last
    // chance to call the packing off. When it throws, the written archive is deleted,
    // `outputFile` is left as it was and the exception propagates unchanged; once it has
    // returned, only the rename itself can still fail.
    // The archive is written under a name ".quorvel-<random>.partial" beside `outputFile`,
    // locked (FileLock) for as long as it is written, so that `removeAbandonedPartials` never
    // takes it for one a dead packer left.
    // Fails with a file-system error naming the path when a file or folder cannot be listed,
    // read, created, written or renamed.
    // `beforeEachEntry`, when given, runs on the calling thread before each entry is written, so
    // that a long packing can be called off between entries; when it throws, the packing ends
    // like a failure (nothing at `outputFile` changes) and the exception propagates unchanged.
    void compressDirectory(const std::filesystem::path& folder,
                           const std::filesystem::path& outputFile,
                           const std::function<void()>& beforeReplace = {},
                           const std::function<void()>& beforeEachEntry = {}) const;

    // `compressDirectory` for a list of entries, written in the order given. An entry taken
    // from an input archive where it is DEFLATE-compressed is copied as its compressed bytes,
    // with the CRC and sizes that archive records, and checked against that CRC while it is
    // copied: data that does not match fails the packing with a format error naming the entry
    // and its archive. Entries stored without compression or by another method are
    // DEFLATE-compressed like files.
    void pack(const std::vector<PackEntry>& entries, const std::filesystem::path& outputFile,
              const std::function<void()>& beforeReplace = {},
              const std::function<void()>& beforeEachEntry = {}) const;

private:
    Clock _clock;
};

// Deletes the ".quorvel-*.partial" files in `folder` that no packer holds: those left behind by
// a process that died while packing. Files it cannot delete are left; never fails.
void removeAbandonedPartials(const std::filesystem::path& folder) noexcept;

}  // namespace quorvel
