#include "infrastructure/platform/leftovers.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "base/paths.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

// A merge's start in milliseconds, with "_<n>" when two merges started in the same one.
constexpr std::string_view kStamp = "0123456789_-";
constexpr std::string_view kHex = "0123456789abcdef";
// What QTemporaryDir puts for "XXXXXX", which names result folders of earlier versions too.
constexpr std::string_view kLettersAndDigits =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Folders first, so that a dead work folder goes with its lock file before lone lock files are
// looked at.
constexpr std::array<LeftoverName, 5> kTable{{
    {LeftoverKind::WorkFolder, true, "quorvel_", kStamp, 0, "", LeftoverOwner::LockBeside},
    {LeftoverKind::ResultFolder, true, "Quorvel-", kLettersAndDigits, 6, "",
     LeftoverOwner::LockInside},
    {LeftoverKind::CheckFolder, true, "quorvel-check-", kLettersAndDigits, 6, "",
     LeftoverOwner::LockInside},
    {LeftoverKind::PartialFile, false, ".quorvel-", kHex, 12, ".partial",
     LeftoverOwner::LockItself},
    {LeftoverKind::WorkLock, false, "quorvel_", kStamp, 0, ".lock", LeftoverOwner::LockItself},
}};

bool fits(const LeftoverName& row, std::string_view name) {
    if (name.size() <= row.prefix.size() + row.suffix.size() || !name.starts_with(row.prefix) ||
        !name.ends_with(row.suffix)) {
        return false;
    }
    const std::string_view middle =
        name.substr(row.prefix.size(), name.size() - row.prefix.size() - row.suffix.size());
    if (row.length != 0 && middle.size() != row.length) {
        return false;
    }
    return std::all_of(middle.begin(), middle.end(),
                       [&row](char c) { return row.characters.find(c) != std::string_view::npos; });
}

// Removes `path` with everything in it; whether nothing is left there.
bool removeAllQuietly(const fs::path& path) noexcept {
    try {
        std::error_code error;
        fs::remove_all(path, error);
        return !error;
    } catch (...) {
        return false;
    }
}

// Removes an owned folder whose lock `lock` the caller holds. Its content goes while the lock is
// still held; the lock file and the folder only once all else went, so that a folder that
// could not be emptied keeps a lock file that a later look finds free. Windows removes a file
// still open only when it is closed, which is why the lock is dropped before its file goes.
void removeOwnedFolder(const fs::path& folder, FileLock lock) noexcept {
    try {
        bool emptied = true;
        std::vector<fs::path> entries;
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            if (it->path().filename() != fs::path(kOwnedFolderLockName)) {
                entries.push_back(it->path());
            }
        }
        emptied = !error;
        for (const fs::path& entry : entries) {
            emptied = removeAllQuietly(entry) && emptied;
        }
        lock.release();
        if (emptied) {
            std::error_code ignored;
            fs::remove(folder / kOwnedFolderLockName, ignored);
            fs::remove(folder, ignored);
        }
    } catch (...) {
        // What stays is found again by a later look.
    }
}

// Removes the entry `path` of `row` when its owner is dead.
void removeIfDead(const LeftoverName& row, const fs::path& path) {
    switch (row.owner) {
        case LeftoverOwner::LockBeside: {
            fs::path lockPath = path;
            lockPath += ".lock";
            if (auto lock = FileLock::tryAcquire(lockPath)) {
                removeAllQuietly(path);
                // Removed while still held, so that no new owner takes the name in between.
                removeAllQuietly(lockPath);
            }
            break;
        }
        case LeftoverOwner::LockItself:
            // Not made anew when its owner has just renamed or removed it.
            if (auto lock = FileLock::tryAcquireExisting(path)) {
                std::error_code ignored;
                fs::remove(path, ignored);
            }
            break;
        case LeftoverOwner::LockInside:
            // Never made here: a folder whose owner has not locked it yet stays.
            if (auto lock = FileLock::tryAcquireExisting(path / kOwnedFolderLockName)) {
                removeOwnedFolder(path, std::move(*lock));
            }
            break;
    }
}

}  // namespace

std::span<const LeftoverName> leftoverNames() {
    return kTable;
}

const LeftoverName& leftoverName(LeftoverKind kind) {
    for (const LeftoverName& row : kTable) {
        if (row.kind == kind) {
            return row;
        }
    }
    throw QuorvelError(ErrorKind::State, "No leftover name of this kind.");
}

std::optional<LeftoverKind> matchLeftover(std::string_view name) {
    for (const LeftoverName& row : kTable) {
        if (fits(row, name)) {
            return row.kind;
        }
    }
    return std::nullopt;
}

std::string newLeftoverName(LeftoverKind kind) {
    const LeftoverName& row = leftoverName(kind);
    if (row.length == 0) {
        throw QuorvelError(ErrorKind::State, "Leftover names of this kind are not random.");
    }
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, row.characters.size() - 1);
    std::string name(row.prefix);
    for (std::size_t i = 0; i < row.length; ++i) {
        name += row.characters[pick(device)];
    }
    name += row.suffix;
    return name;
}

void removeLeftovers(const fs::path& folder) noexcept {
    removeLeftovers(folder,
                    {LeftoverKind::WorkFolder, LeftoverKind::WorkLock, LeftoverKind::PartialFile,
                     LeftoverKind::ResultFolder, LeftoverKind::CheckFolder});
}

void removeLeftovers(const fs::path& folder, std::initializer_list<LeftoverKind> kinds) noexcept {
    try {
        // Listed first and removed after, so that removing does not disturb the listing.
        std::vector<std::pair<std::size_t, fs::path>> found;
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            try {
                const std::optional<LeftoverKind> kind = matchLeftover(fileNameUtf8(it->path()));
                if (!kind || std::find(kinds.begin(), kinds.end(), *kind) == kinds.end()) {
                    continue;
                }
                const auto row = static_cast<std::size_t>(
                    std::find_if(kTable.begin(), kTable.end(),
                                 [&](const LeftoverName& r) { return r.kind == *kind; }) -
                    kTable.begin());
                // Links are never followed: one named like ours may lead to anybody's files.
                std::error_code typeError;
                const fs::file_type type = it->symlink_status(typeError).type();
                if (!typeError && type == (kTable[row].folder ? fs::file_type::directory
                                                              : fs::file_type::regular)) {
                    found.emplace_back(row, it->path());
                }
            } catch (const std::exception&) {
                // A name this system cannot show as UTF-8 is none of ours.
            }
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [row, path] : found) {
            try {
                removeIfDead(kTable[row], path);
            } catch (const std::exception&) {
                // One that cannot be looked at stays; the others still go.
            }
        }
    } catch (...) {
        // Leftovers are no reason to fail whatever is starting.
    }
}

OwnedFolder::OwnedFolder(fs::path path, FileLock lock, AtEnd atEnd)
    : _path(std::move(path)), _lock(std::move(lock)), _atEnd(atEnd) {}

OwnedFolder OwnedFolder::create(const fs::path& parent, LeftoverKind kind, AtEnd atEnd) {
    const LeftoverName& row = leftoverName(kind);
    if (row.owner != LeftoverOwner::LockInside) {
        throw QuorvelError(ErrorKind::Argument, "An owned folder must be of a kind locked inside.");
    }
    // A name taken, or a folder whose lock a removeLeftovers took before this call could:
    // another name. Running out of names takes a full folder or a broken random source.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = parent / pathFromUtf8(newLeftoverName(kind));
        if (!createDirectory(candidate)) {
            continue;
        }
        std::optional<FileLock> lock;
        try {
#ifndef _WIN32
            // What a merge works on is the user's study data: for their eyes only, whatever
            // the umask (a folder in Windows' temporary folder is the user's own already).
            std::error_code error;
            std::filesystem::permissions(candidate, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, error);
            if (error)
                raiseFileError("Cannot make private", candidate, error);
#endif
            lock = FileLock::tryAcquire(candidate / kOwnedFolderLockName);
        } catch (...) {
            removeAllQuietly(candidate);
            throw;
        }
        if (lock) {
            return OwnedFolder(candidate, std::move(*lock), atEnd);
        }
    }
    raiseFileError("Cannot create folder",
                   parent / pathFromUtf8(std::string(row.prefix) + "XXXXXX"), EEXIST);
}

OwnedFolder::OwnedFolder(OwnedFolder&& other) noexcept
    : _path(std::exchange(other._path, {})), _lock(std::move(other._lock)), _atEnd(other._atEnd) {
    other._lock.reset();
}

OwnedFolder& OwnedFolder::operator=(OwnedFolder&& other) noexcept {
    if (this != &other) {
        _end();
        _path = std::exchange(other._path, {});
        _lock = std::move(other._lock);
        other._lock.reset();
        _atEnd = other._atEnd;
    }
    return *this;
}

OwnedFolder::~OwnedFolder() {
    _end();
}

void OwnedFolder::_end() noexcept {
    if (_atEnd == AtEnd::Remove) {
        removeNow();
    } else {
        release();
    }
}

void OwnedFolder::release() noexcept {
    _lock.reset();
    _path.clear();
}

void OwnedFolder::removeNow() noexcept {
    if (_path.empty() || !_lock) {
        return;
    }
    removeOwnedFolder(_path, std::move(*_lock));
    _lock.reset();
    _path.clear();
}

}  // namespace quorvel
