#include "infrastructure/platform/file_lock.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include "base/fault_injection.h"
#include "base/files.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace quorvel {

std::optional<FileLock> FileLock::tryAcquire(const std::filesystem::path& path, Access access) {
    // Making the lock file is a write like any other.
    faultPoint("open", path);
    return lockFile(path, true, access);
}

std::optional<FileLock> FileLock::tryAcquireExisting(const std::filesystem::path& path) {
    return lockFile(path, false, Access::Private);
}

std::optional<FileLock> FileLock::lockFile(const std::filesystem::path& path, bool create,
                                           [[maybe_unused]] Access access) {
#ifdef _WIN32
    // Sharing everything, so that the holder itself may write, rename and delete the file
    // through other handles while it is locked.
    HANDLE handle =
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    create ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (!create && (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)) {
            return std::nullopt;
        }
        raiseFileError("Cannot lock", path,
                       std::error_code(static_cast<int>(error), std::system_category()));
    }
    // Windows locks are mandatory for the bytes they cover, so the lock covers one byte far
    // beyond any content: writes of the file's own holder stay possible.
    OVERLAPPED where{};
    where.Offset = 0xFFFFFFFEu;
    where.OffsetHigh = 0x7FFFFFFFu;
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where)) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
            return std::nullopt;
        }
        raiseFileError("Cannot lock", path,
                       std::error_code(static_cast<int>(error), std::system_category()));
    }
    return FileLock(handle);
#else
    // A shared file gets what the user's umask leaves of read and write for all.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0),
                          access == Access::Shared ? 0666 : 0600);
    if (fd < 0) {
        if (!create && (errno == ENOENT || errno == ENOTDIR)) {
            return std::nullopt;
        }
        raiseFileError("Cannot lock", path, errno);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return std::nullopt;
        }
        raiseFileError("Cannot lock", path, error);
    }
    return FileLock(fd);
#endif
}

FileLock::FileLock(FileLock&& other) noexcept
    : _handle(other._handle), _held(std::exchange(other._held, false)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        _handle = other._handle;
        _held = std::exchange(other._held, false);
    }
    return *this;
}

FileLock::~FileLock() {
    release();
}

void FileLock::release() noexcept {
    if (!_held)
        return;
    _held = false;
#ifdef _WIN32
    CloseHandle(_handle);
#else
    ::close(_handle);
#endif
}

}  // namespace quorvel
