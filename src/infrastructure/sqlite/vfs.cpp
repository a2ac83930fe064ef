#include "infrastructure/sqlite/vfs.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string_view>

#include "base/error.h"
#include "base/fault_injection.h"
#include "base/paths.h"

namespace quorvel::sqlite::detail {

namespace {

constexpr const char* kVfsName = "quorvel";

thread_local std::optional<FileFailure> lastFailure;

// The default VFS this one passes every call on to.
sqlite3_vfs* realVfs = nullptr;

// A file of this VFS: its own header, then the real VFS's file in the bytes that follow.
struct ShimFile {
    sqlite3_file base;  // first, so that SQLite's pointer is also ours
    sqlite3_file* real;
    const char* name;  // valid until the file is closed; null for a nameless temporary file
};

ShimFile* shim(sqlite3_file* file) {
    return reinterpret_cast<ShimFile*>(file);
}
sqlite3_file* real(sqlite3_file* file) {
    return shim(file)->real;
}

std::filesystem::path pathOf(const char* name) {
    return name != nullptr ? pathFromUtf8(name) : std::filesystem::path();
}

// Keeps a failure for the error message that SQLite's result code `rc` alone cannot give. The
// reason is the errno value `systemCode`, else (on Windows) the system's last error, else
// SQLite's text for `rc`. Nothing may leave here into SQLite's C code: running out of memory
// only costs the message its detail.
void remember(std::string_view what, const char* name, int systemCode, int rc) noexcept {
    try {
        std::string reason;
        if (systemCode != 0) {
            reason = std::strerror(systemCode);
        }
#ifdef _WIN32
        if (reason.empty()) {
            char text[512] = {};
            realVfs->xGetLastError(realVfs, static_cast<int>(sizeof text) - 1, text);
            reason = text;
        }
#endif
        if (reason.empty()) {
            reason = sqlite3_errstr(rc);
        }
        lastFailure = FileFailure{std::string(what), pathOf(name), std::move(reason)};
    } catch (...) {
        lastFailure.reset();
    }
}

// The errno value the write point `what` on the file `name` must fail with, or 0.
int injectedFault(std::string_view what, const char* name) noexcept {
    if (!faultInjectionArmed()) {
        return 0;
    }
    try {
        return faultCode(what, pathOf(name));
    } catch (...) {
        return 0;
    }
}

// Runs a write-side operation on the file `name`: the write point first, then the real call.
// `failWith` turns an injected errno value into the result code the real VFS gives for it.
template <typename Call, typename FailWith>
int writeSide(std::string_view what, const char* name, FailWith failWith, Call call) noexcept {
    if (const int code = injectedFault(what, name)) {
        const int rc = failWith(code);
        remember(what, name, code, rc);
        return rc;
    }
    errno = 0;
    const int rc = call();
    if (rc != SQLITE_OK) {
        remember(what, name, errno, rc);
    }
    return rc;
}

int fullOr(int code, int ioError) {
    return code == ENOSPC ? SQLITE_FULL : ioError;
}

// --- file methods ---------------------------------------------------------------------------

int fileClose(sqlite3_file* file) {
    const int rc = real(file)->pMethods->xClose(real(file));
    file->pMethods = nullptr;
    return rc;
}
int fileRead(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return real(file)->pMethods->xRead(real(file), data, amount, offset);
}
int fileWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    return writeSide(
        "write", shim(file)->name, [](int code) { return fullOr(code, SQLITE_IOERR_WRITE); },
        [&] { return real(file)->pMethods->xWrite(real(file), data, amount, offset); });
}
int fileTruncate(sqlite3_file* file, sqlite3_int64 size) {
    return writeSide(
        "truncate", shim(file)->name, [](int code) { return fullOr(code, SQLITE_IOERR_TRUNCATE); },
        [&] { return real(file)->pMethods->xTruncate(real(file), size); });
}
int fileSync(sqlite3_file* file, int flags) {
    // The real VFS reports any failed fsync as SQLITE_IOERR_FSYNC, a full disk included.
    return writeSide(
        "sync", shim(file)->name, [](int) { return SQLITE_IOERR_FSYNC; },
        [&] { return real(file)->pMethods->xSync(real(file), flags); });
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return real(file)->pMethods->xFileSize(real(file), size);
}
int fileLock(sqlite3_file* file, int level) {
    return real(file)->pMethods->xLock(real(file), level);
}
int fileUnlock(sqlite3_file* file, int level) {
    return real(file)->pMethods->xUnlock(real(file), level);
}
int fileCheckReservedLock(sqlite3_file* file, int* out) {
    return real(file)->pMethods->xCheckReservedLock(real(file), out);
}
int fileControl(sqlite3_file* file, int op, void* arg) {
    return real(file)->pMethods->xFileControl(real(file), op, arg);
}
int fileSectorSize(sqlite3_file* file) {
    return real(file)->pMethods->xSectorSize(real(file));
}
int fileDeviceCharacteristics(sqlite3_file* file) {
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}
int fileShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** out) {
    return real(file)->pMethods->xShmMap(real(file), page, pageSize, extend, out);
}
int fileShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* file) {
    real(file)->pMethods->xShmBarrier(real(file));
}
int fileShmUnmap(sqlite3_file* file, int deleteFlag) {
    return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}
int fileFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return real(file)->pMethods->xFetch(real(file), offset, amount, out);
}
int fileUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return real(file)->pMethods->xUnfetch(real(file), offset, page);
}

// One table per version the real file may have: SQLite calls the later methods only when the
// version says they are there, so each file gets the version of the file it wraps.
constexpr sqlite3_io_methods methodsOfVersion(int version) {
    return {version,
            fileClose,
            fileRead,
            fileWrite,
            fileTruncate,
            fileSync,
            fileSize,
            fileLock,
            fileUnlock,
            fileCheckReservedLock,
            fileControl,
            fileSectorSize,
            fileDeviceCharacteristics,
            fileShmMap,
            fileShmLock,
            fileShmBarrier,
            fileShmUnmap,
            fileFetch,
            fileUnfetch};
}
constexpr sqlite3_io_methods kMethods[] = {methodsOfVersion(1), methodsOfVersion(2),
                                           methodsOfVersion(3)};

const sqlite3_io_methods* methodsLike(const sqlite3_io_methods* realMethods) {
    const int version = realMethods->iVersion < 1   ? 1
                        : realMethods->iVersion > 3 ? 3
                                                    : realMethods->iVersion;
    return &kMethods[version - 1];
}

// --- VFS methods ----------------------------------------------------------------------------

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    ShimFile* f = shim(file);
    f->base.pMethods = nullptr;
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->real->pMethods = nullptr;
    f->name = name;
    const auto call = [&] { return realVfs->xOpen(realVfs, name, f->real, flags, outFlags); };
    const int rc = (flags & SQLITE_OPEN_CREATE) != 0
                       ? writeSide(
                             "open", name, [](int) { return SQLITE_CANTOPEN; }, call)
                       : call();
    // SQLite closes a file whose open failed when the file has methods, so it must have ours
    // exactly when the real one has its own.
    if (f->real->pMethods != nullptr) {
        f->base.pMethods = methodsLike(f->real->pMethods);
    }
    return rc;
}

int vfsDelete(sqlite3_vfs*, const char* name, int syncDirectory) {
    if (const int code = injectedFault("remove", name)) {
        remember("remove", name, code, SQLITE_IOERR_DELETE);
        return SQLITE_IOERR_DELETE;
    }
    errno = 0;
    const int rc = realVfs->xDelete(realVfs, name, syncDirectory);
    // A file that was not there is no failure: SQLite asks to remove files that may be absent.
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_DELETE_NOENT) {
        remember("remove", name, errno, rc);
    }
    return rc;
}

int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return realVfs->xAccess(realVfs, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return realVfs->xFullPathname(realVfs, name, size, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* name) {
    return realVfs->xDlOpen(realVfs, name);
}
void vfsDlError(sqlite3_vfs*, int size, char* out) {
    realVfs->xDlError(realVfs, size, out);
}
void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return realVfs->xDlSym(realVfs, handle, symbol);
}
void vfsDlClose(sqlite3_vfs*, void* handle) {
    realVfs->xDlClose(realVfs, handle);
}
int vfsRandomness(sqlite3_vfs*, int size, char* out) {
    return realVfs->xRandomness(realVfs, size, out);
}
int vfsSleep(sqlite3_vfs*, int micros) {
    return realVfs->xSleep(realVfs, micros);
}
int vfsCurrentTime(sqlite3_vfs*, double* out) {
    return realVfs->xCurrentTime(realVfs, out);
}
int vfsGetLastError(sqlite3_vfs*, int size, char* out) {
    return realVfs->xGetLastError(realVfs, size, out);
}
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return realVfs->xCurrentTimeInt64(realVfs, out);
}
int vfsSetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
    return realVfs->xSetSystemCall(realVfs, name, call);
}
sqlite3_syscall_ptr vfsGetSystemCall(sqlite3_vfs*, const char* name) {
    return realVfs->xGetSystemCall(realVfs, name);
}
const char* vfsNextSystemCall(sqlite3_vfs*, const char* name) {
    return realVfs->xNextSystemCall(realVfs, name);
}

sqlite3_vfs shimVfs;

void registerVfs() {
    realVfs = sqlite3_vfs_find(nullptr);
    if (realVfs == nullptr) {
        throw QuorvelError(ErrorKind::State, "SQLite has no default file layer.");
    }
    shimVfs = sqlite3_vfs{};
    shimVfs.iVersion = realVfs->iVersion < 3 ? realVfs->iVersion : 3;
    shimVfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + realVfs->szOsFile;
    shimVfs.mxPathname = realVfs->mxPathname;
    shimVfs.zName = kVfsName;
    shimVfs.xOpen = vfsOpen;
    shimVfs.xDelete = vfsDelete;
    shimVfs.xAccess = vfsAccess;
    shimVfs.xFullPathname = vfsFullPathname;
    shimVfs.xDlOpen = vfsDlOpen;
    shimVfs.xDlError = vfsDlError;
    shimVfs.xDlSym = vfsDlSym;
    shimVfs.xDlClose = vfsDlClose;
    shimVfs.xRandomness = vfsRandomness;
    shimVfs.xSleep = vfsSleep;
    shimVfs.xCurrentTime = vfsCurrentTime;
    shimVfs.xGetLastError = vfsGetLastError;
    if (shimVfs.iVersion >= 2) {
        shimVfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    }
    if (shimVfs.iVersion >= 3) {
        shimVfs.xSetSystemCall = vfsSetSystemCall;
        shimVfs.xGetSystemCall = vfsGetSystemCall;
        shimVfs.xNextSystemCall = vfsNextSystemCall;
    }
    const int rc = sqlite3_vfs_register(&shimVfs, 0);
    if (rc != SQLITE_OK) {
        throw QuorvelError(ErrorKind::State, std::string("Cannot register SQLite's file layer: ") +
                                                 sqlite3_errstr(rc));
    }
}

}  // namespace

const char* vfsName() {
    static std::once_flag once;
    std::call_once(once, registerVfs);
    return kVfsName;
}

std::optional<FileFailure> takeLastFileFailure() noexcept {
    std::optional<FileFailure> failure = std::move(lastFailure);
    lastFailure.reset();
    return failure;
}

void forgetFileFailures() noexcept {
    lastFailure.reset();
}

}  // namespace quorvel::sqlite::detail
