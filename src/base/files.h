#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace quorvel {

struct FileCloser {
    void operator()(std::FILE* file) const noexcept {
        if (file != nullptr) std::fclose(file);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens a file with fopen-style `mode` ("rb", "wb", "r+b"); any path, also a wide one on
// Windows. Fails with a file-system error that names the path and the system's reason.
FilePtr openFile(const std::filesystem::path& path, const char* mode);

// Makes the file's written content durable on disk (fsync / FlushFileBuffers).
void flushToDisk(std::FILE* file);

// The position in a file and a jump to one, with 64-bit offsets on every platform.
std::uint64_t fileTell(std::FILE* file);
void fileSeek(std::FILE* file, std::uint64_t offset);

// A file-system error naming `path` and the reason of errno `code`.
[[noreturn]] void raiseFileError(const std::string& what, const std::filesystem::path& path,
                                 int code);

// Reads a whole (small) file as bytes.
std::string readWholeFile(const std::filesystem::path& path);

// Writes `content` to `path`, replacing it, flushed to disk.
void writeWholeFile(const std::filesystem::path& path, std::string_view content);

}  // namespace quorvel
