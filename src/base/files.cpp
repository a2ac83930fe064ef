#include "base/files.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "base/error.h"
#include "base/paths.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace quorvel {

FilePtr openFile(const std::filesystem::path& path, const char* mode) {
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

void flushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) {
        throw QuorvelError(ErrorKind::FileSystem,
                           std::string("Cannot write file: ") + std::strerror(errno));
    }
#ifdef _WIN32
    _commit(_fileno(file));
#else
    ::fsync(::fileno(file));
#endif
}

std::uint64_t fileTell(std::FILE* file) {
#ifdef _WIN32
    const std::int64_t pos = _ftelli64(file);
#else
    const std::int64_t pos = ftello(file);
#endif
    if (pos < 0) {
        throw QuorvelError(ErrorKind::FileSystem, std::string("Cannot seek: ") + std::strerror(errno));
    }
    return static_cast<std::uint64_t>(pos);
}

void fileSeek(std::FILE* file, std::uint64_t offset) {
#ifdef _WIN32
    const int rc = _fseeki64(file, static_cast<std::int64_t>(offset), SEEK_SET);
#else
    const int rc = fseeko(file, static_cast<off_t>(offset), SEEK_SET);
#endif
    if (rc != 0) {
        throw QuorvelError(ErrorKind::FileSystem, std::string("Cannot seek: ") + std::strerror(errno));
    }
}

void raiseFileError(const std::string& what, const std::filesystem::path& path, int code) {
    throw QuorvelError(ErrorKind::FileSystem,
                       what + " " + pathToUtf8(path) + ": " + std::strerror(code));
}

std::string readWholeFile(const std::filesystem::path& path) {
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

void writeWholeFile(const std::filesystem::path& path, std::string_view content) {
    FilePtr file = openFile(path, "wb");
    if (!content.empty() && std::fwrite(content.data(), 1, content.size(), file.get()) != content.size()) {
        raiseFileError("Cannot write", path, errno);
    }
    flushToDisk(file.get());
    if (std::fclose(file.release()) != 0) {
        raiseFileError("Cannot write", path, errno);
    }
}

}  // namespace quorvel
