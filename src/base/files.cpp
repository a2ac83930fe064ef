#include "base/files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/error.h"
#include "base/fault_injection.h"
#include "base/paths.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace quorvel {

namespace fs = std::filesystem;

namespace {

// The status of `path` itself (followLinks false) or of what it leads to. Nothing there, a
// missing parent and a parent that is no folder all read as not_found; any other error fails.
fs::file_status statusOf(const fs::path& path, bool followLinks) {
    std::error_code error;
    const fs::file_status status =
        followLinks ? fs::status(path, error) : fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return status;
    }
    if (error) {
        raiseFileError("Cannot test", path, error);
    }
    return status;
}

#ifdef _WIN32
std::error_code lastSystemError() {
    return std::error_code(static_cast<int>(GetLastError()), std::system_category());
}
#endif

}  // namespace

FilePtr openFile(const fs::path& path, const char* mode) {
    // Only a mode that creates or truncates changes the disk by opening.
    if (std::strpbrk(mode, "wa") != nullptr) {
        faultPoint("open", path);
    }
#ifdef _WIN32
    std::wstring wideMode(mode, mode + std::strlen(mode));
    std::FILE* file = _wfopen(path.c_str(), wideMode.c_str());
#else
    std::FILE* file = std::fopen(path.c_str(), mode);
#endif
    if (file == nullptr) {
        raiseFileError("Cannot open", path, errno);
    }
    return FilePtr(file);
}

void closeFile(FilePtr file, const fs::path& path) {
    if (!file) {
        return;
    }
    // A failing close still releases the handle.
    const int injected = faultCode("write", path);
    if (std::fclose(file.release()) != 0 || injected != 0) {
        raiseFileError("Cannot write", path, injected != 0 ? injected : errno);
    }
}

void writeBytes(std::FILE* file, const fs::path& path, const void* data, std::size_t size) {
    if (size == 0) {
        return;
    }
    faultPoint("write", path);
    if (std::fwrite(data, 1, size, file) != size) {
        raiseFileError("Cannot write", path, errno);
    }
}

void flushFile(std::FILE* file, const fs::path& path) {
    faultPoint("write", path);
    if (std::fflush(file) != 0) {
        raiseFileError("Cannot write", path, errno);
    }
}

void flushToDisk(std::FILE* file, const fs::path& path) {
    flushFile(file, path);
    faultPoint("sync", path);
#ifdef _WIN32
    const int rc = _commit(_fileno(file));
#else
    const int rc = ::fsync(::fileno(file));
#endif
    // EINVAL: the file is of a kind that cannot be synchronised, so nothing is lost.
    if (rc != 0 && errno != EINVAL) {
        raiseFileError("Cannot sync", path, errno);
    }
}

std::uint64_t fileTell(std::FILE* file, const fs::path& path) {
#ifdef _WIN32
    const std::int64_t pos = _ftelli64(file);
#else
    const std::int64_t pos = ftello(file);
#endif
    if (pos < 0) {
        raiseFileError("Cannot seek in", path, errno);
    }
    return static_cast<std::uint64_t>(pos);
}

void fileSeek(std::FILE* file, const fs::path& path, std::uint64_t offset) {
    // A seek first writes out what the stream buffers, so it fails as a write would.
    faultPoint("seek in", path);
#ifdef _WIN32
    const int rc = _fseeki64(file, static_cast<std::int64_t>(offset), SEEK_SET);
#else
    const int rc = fseeko(file, static_cast<off_t>(offset), SEEK_SET);
#endif
    if (rc != 0) {
        raiseFileError("Cannot seek in", path, errno);
    }
}

void raiseFileError(const std::string& what, const fs::path& path, int code) {
    throw QuorvelError(ErrorKind::FileSystem,
                       what + " " + pathToUtf8(path) + ": " + std::strerror(code));
}

void raiseFileError(const std::string& what, const fs::path& path, const std::error_code& error) {
    throw QuorvelError(ErrorKind::FileSystem,
                       what + " " + pathToUtf8(path) + ": " + error.message());
}

std::string readWholeFile(const fs::path& path) {
    FilePtr file = openFile(path, "rb");
    std::string content;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        content.append(buffer, n);
    }
    if (std::ferror(file.get())) {
        raiseFileError("Cannot read", path, errno);
    }
    return content;
}

void writeWholeFile(const fs::path& path, std::string_view content) {
    FilePtr file = openFile(path, "wb");
    writeBytes(file.get(), path, content.data(), content.size());
    flushToDisk(file.get(), path);
    closeFile(std::move(file), path);
}

void createDirectories(const fs::path& folder) {
    faultPoint("create folder", folder);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        raiseFileError("Cannot create folder", folder, error);
    }
}

bool createDirectory(const fs::path& folder) {
    faultPoint("create folder", folder);
    std::error_code error;
    const bool created = fs::create_directory(folder, error);
    // An existing folder gives false without an error; anything else there gives "file exists".
    if (error && error != std::errc::file_exists) {
        raiseFileError("Cannot create folder", folder, error);
    }
    return created && !error;
}

void copyFile(const fs::path& from, const fs::path& to, IfExists ifExists) {
    const fs::copy_options options = ifExists == IfExists::Replace
                                         ? fs::copy_options::overwrite_existing
                                         : fs::copy_options::none;
    std::error_code error;
    if (const int injected = faultCode("copy", to)) {
        error = std::error_code(injected, std::generic_category());
    } else {
#ifdef _WIN32
        // MinGW's std::filesystem::copy_file refuses to replace an existing file even when told
        // to; the system's own copy does it, and keeps the file's attributes as a copy should.
        (void)options;
        if (!CopyFileW(from.c_str(), to.c_str(), ifExists == IfExists::Fail)) {
            error = lastSystemError();
        }
#else
        if (!fs::copy_file(from, to, options, error) && !error) {
            error = std::make_error_code(std::errc::file_exists);
        }
#endif
    }
    if (error) {
        throw QuorvelError(ErrorKind::FileSystem, "Cannot copy " + pathToUtf8(from) + " to " +
                                                      pathToUtf8(to) + ": " + error.message());
    }
}

void renameFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (const int injected = faultCode("rename", to)) {
        error = std::error_code(injected, std::generic_category());
    } else {
#ifdef _WIN32
        // The one call that replaces an existing file by another in one step. WRITE_THROUGH:
        // it returns only once the move is on disk.
        if (!MoveFileExW(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            error = lastSystemError();
        }
#else
        fs::rename(from, to, error);
#endif
    }
    if (error) {
        throw QuorvelError(ErrorKind::FileSystem, "Cannot rename " + pathToUtf8(from) + " to " +
                                                      pathToUtf8(to) + ": " + error.message());
    }
}

bool removeFileIfPresent(const fs::path& path) {
    faultPoint("remove", path);
    std::error_code error;
    const bool removed = fs::remove(path, error);
    if (error && error != std::errc::no_such_file_or_directory &&
        error != std::errc::not_a_directory) {
        raiseFileError("Cannot remove", path, error);
    }
    return removed;
}

void removeAllNoThrow(const fs::path& path) noexcept {
    // Even the error_code form may run out of memory; a clean-up must not end the program.
    try {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    } catch (...) {
    }
}

std::vector<fs::path> listRegularFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        const fs::file_status status = it->symlink_status(typeError);
        if (status.type() == fs::file_type::regular) {
            files.push_back(it->path());
        } else if (typeError && status.type() != fs::file_type::not_found) {
            raiseFileError("Cannot test", it->path(), typeError);
        }
    }
    if (error) {
        raiseFileError("Cannot list", folder, error);
    }
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
    return files;
}

Instant lastWriteTime(const fs::path& path) {
#ifdef _WIN32
    // The library's time comes from _wstat, in whole seconds; the file system keeps 100 ns.
    // Opened for its attributes alone (any folder too), following a link.
    HANDLE handle = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    FILETIME written{};
    const bool ok = handle != INVALID_HANDLE_VALUE && GetFileTime(handle, nullptr, nullptr, &written);
    const std::error_code error = ok ? std::error_code() : lastSystemError();
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
    }
    if (!ok) {
        raiseFileError("Cannot read the modification time of", path, error);
    }
    // 100 ns ticks since 1601-01-01; 11644473600 s lie between that and 1970-01-01.
    const std::int64_t ticks =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(written.dwHighDateTime) << 32) |
                                  written.dwLowDateTime);
    return Instant(std::chrono::microseconds(floorDiv(ticks - 116444736000000000LL, 10)));
#else
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path, error);
    if (error) {
        raiseFileError("Cannot read the modification time of", path, error);
    }
    return std::chrono::time_point_cast<std::chrono::microseconds>(
        std::chrono::file_clock::to_sys(time));
#endif
}

bool fileExists(const fs::path& path) {
    return statusOf(path, false).type() != fs::file_type::not_found;
}

bool isRegularFile(const fs::path& path) {
    return statusOf(path, false).type() == fs::file_type::regular;
}

bool sameFile(const fs::path& a, const fs::path& b) {
    if (statusOf(a, true).type() == fs::file_type::not_found ||
        statusOf(b, true).type() == fs::file_type::not_found) {
        return false;
    }
    std::error_code error;
    const bool same = fs::equivalent(a, b, error);
    if (error) {
        throw QuorvelError(ErrorKind::FileSystem, "Cannot compare " + pathToUtf8(a) + " with " +
                                                      pathToUtf8(b) + ": " + error.message());
    }
    return same;
}

fs::path temporaryFolder() {
    std::error_code error;
    fs::path folder = fs::temp_directory_path(error);
    if (!error) {
        return folder;
    }
#ifndef _WIN32
    // The library's error does not say which folder it tried: the first of these variables that
    // is set, in the order it looks them up, else /tmp.
    for (const char* name : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        if (const char* value = std::getenv(name)) {
            raiseFileError("Cannot use the temporary folder", fs::path(value), error);
        }
    }
    raiseFileError("Cannot use the temporary folder", fs::path("/tmp"), error);
#else
    throw QuorvelError(ErrorKind::FileSystem,
                       "Cannot find the temporary folder: " + error.message());
#endif
}

}  // namespace quorvel
