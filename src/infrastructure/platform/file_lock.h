#pragma once

#include <filesystem>
#include <optional>

namespace quorvel {

// An exclusive lock on a file that the operating system drops when its holder ends, however it
// ends (a crash, a kill, a power loss). Marks files and folders that a running merge owns, so
// that a later merge can tell them from what a dead one left behind.
//
// The lock is advisory: it keeps out other FileLocks (in this process too), not readers or
// writers of the file. Not copyable; movable.
class FileLock {
  public:
    // How a file the lock makes may be read by others.
    enum class Access {
        Private,  // by its owner alone (a lock file, a work file)
        Shared,   // as any new file of the user, as their umask says (a file for them to keep)
    };

    // Locks `path`, creating an empty file there when there is none. None when someone else
    // holds the lock. Fails with a FileSystem error when the file cannot be opened or created.
    static std::optional<FileLock> tryAcquire(const std::filesystem::path& path,
                                              Access access = Access::Private);

    // Locks the file already at `path`, never making one: for looking at another holder's lock
    // file without leaving one behind. None when there is no file there (nor its folder) or
    // someone else holds the lock. Changes nothing on disk, so it passes no write point. Fails
    // with a FileSystem error when the file is there but cannot be opened.
    static std::optional<FileLock> tryAcquireExisting(const std::filesystem::path& path);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // Drops the lock (and closes the file); harmless to call twice.
    void release() noexcept;

  private:
#ifdef _WIN32
    using Handle = void*;
#else
    using Handle = int;
#endif
    explicit FileLock(Handle handle) : _handle(handle) {}
    static std::optional<FileLock> lockFile(const std::filesystem::path& path, bool create,
                                            Access access);
    Handle _handle;
    bool _held = true;
};

}  // namespace quorvel
