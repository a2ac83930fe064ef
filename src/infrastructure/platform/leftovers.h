#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "infrastructure/platform/file_lock.h"

namespace quorvel {

// The files and folders that Quorvel makes in the temporary folder and beside its outputs, and
// that a process which dies leaves behind. Every one is named by exactly one row of one table,
// and every one is owned through a FileLock, so that a later start tells what a live process
// holds (kept) from what a dead one left (removed).
enum class LeftoverKind {
    WorkFolder,    // a merge's work folder "quorvel_<ms>" (or "quorvel_<ms>_<n>")
    WorkLock,      // its lock file "quorvel_<ms>.lock" beside it, left alone when the folder went
    PartialFile,   // a file being written beside its target: ".quorvel-<12 hex digits>.partial"
    ResultFolder,  // a window's folder for its merged backup: "Quorvel-<6 letters or digits>"
    CheckFolder,   // a window's scratch folder for checking a backup: "quorvel-check-<6 ...>"
};

// How a live owner is told from a dead one.
enum class LeftoverOwner {
    // The lock file "<name>.lock" beside the entry, taken before the entry is made and held
    // until it is gone; an entry without one is dead.
    LockBeside,
    // A lock on the file itself, taken before it is written.
    LockItself,
    // The lock file kOwnedFolderLockName inside the folder, taken right after the folder is
    // made. A folder without one is left alone: it may be one being made this very moment.
    LockInside,
};

// One row of the table: the name "<prefix><middle><suffix>", where the middle is `length`
// characters (any number from 1 when 0) taken from `characters`.
struct LeftoverName {
    LeftoverKind kind;
    bool folder;  // a folder (true) or a regular file; links and other kinds never match
    std::string_view prefix;
    std::string_view characters;
    std::size_t length;
    std::string_view suffix;
    LeftoverOwner owner;
};

// The lock file inside a LockInside folder.
inline constexpr std::string_view kOwnedFolderLockName = ".quorvel.lock";

// Every row of the table, one per kind, in the order removeLeftovers looks at them: folders
// before the lock files that may stay from them.
std::span<const LeftoverName> leftoverNames();

// The row of `kind`.
const LeftoverName& leftoverName(LeftoverKind kind);

// The row whose pattern the file name `name` (one path component, UTF-8) fits, or none. Whether
// the entry is a file or a folder is not looked at here.
std::optional<LeftoverKind> matchLeftover(std::string_view name);

// A fresh name of `kind` with a random middle (PartialFile, ResultFolder, CheckFolder); a
// StateError for the kinds whose middle is no random text.
std::string newLeftoverName(LeftoverKind kind);

// Removes from `folder` (not recursive) every entry of the table whose owner is dead, a folder
// with everything in it, and of a work folder its lock file too. Never touches an entry whose
// owner lives, a name outside the table, or a link. Never fails: what cannot be looked at or
// removed stays, for a later call. The second form looks at the given kinds only.
void removeLeftovers(const std::filesystem::path& folder) noexcept;
void removeLeftovers(const std::filesystem::path& folder,
                     std::initializer_list<LeftoverKind> kinds) noexcept;

// A new folder that this process owns while the object lives: "<prefix><6 random letters or
// digits>" of a LockInside kind (ResultFolder, CheckFolder), with the lock file
// kOwnedFolderLockName inside it held until the object ends, so that removeLeftovers in any
// process leaves it alone meanwhile and removes it once its owner is gone (also after a crash).
// Movable, not copyable; one thread at a time.
class OwnedFolder {
  public:
    // What the end of the object does to the folder.
    enum class AtEnd {
        Keep,    // drops the lock only; the folder and its content stay until a removeLeftovers
        Remove,  // removes the folder with everything in it
    };

    // Makes the folder inside the existing folder `parent` under a name no entry there has.
    // Fails with a FileSystem error naming the path when it cannot be made or locked
    // ("Cannot create folder <path>: <reason>"); nothing is left then. An ArgumentError for a
    // kind that is no LockInside folder.
    static OwnedFolder create(const std::filesystem::path& parent, LeftoverKind kind,
                              AtEnd atEnd = AtEnd::Keep);

    OwnedFolder(OwnedFolder&& other) noexcept;
    // Ends the folder this object held first, as its destructor would.
    OwnedFolder& operator=(OwnedFolder&& other) noexcept;
    OwnedFolder(const OwnedFolder&) = delete;
    OwnedFolder& operator=(const OwnedFolder&) = delete;
    // As `atEnd` says; nothing for a moved-from or ended object.
    ~OwnedFolder();

    // The folder; empty once the object was moved from, released or removed.
    const std::filesystem::path& path() const noexcept { return _path; }

    // Drops the lock and leaves the folder as it is: from now on the next removeLeftovers of
    // its parent removes it. The object no longer owns anything.
    void release() noexcept;

    // Removes the folder with everything in it now. What cannot be removed stays with its lock
    // file, dropped, for a later removeLeftovers. The object no longer owns anything.
    void removeNow() noexcept;

  private:
    OwnedFolder(std::filesystem::path path, FileLock lock, AtEnd atEnd);
    void _end() noexcept;

    std::filesystem::path _path;
    std::optional<FileLock> _lock;
    AtEnd _atEnd = AtEnd::Keep;
};

}  // namespace quorvel
