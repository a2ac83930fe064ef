#include "infrastructure/archive/verified_copy.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/buffer.h"
#include "base/error.h"
#include "base/files.h"
#include "base/paths.h"
#include "infrastructure/crypto/crypto.h"
#include "infrastructure/platform/pending_file.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBlockSize = 1 << 20;

struct Content {
    std::uint64_t size = 0;
    std::string sha256;
};

// Reads `file` to its end through `buffer`, handing every block to `consume`; returns what was
// read.
template <typename Consume>
Content readThrough(std::FILE* file, const fs::path& path, Buffer<char>& buffer,
                    Consume&& consume) {
    Content content;
    Sha256 digest;
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
        digest.update(buffer.data(), got);
        content.size += got;
        consume(buffer.data(), got);
    }
    if (std::ferror(file)) {
        raiseFileError("Cannot read", path, errno);
    }
    content.sha256 = digest.finishHex();
    return content;
}

// Writes `in` (from `source`) beside `target`, reads it back and checks it, then renames it
// over `target`; see copyFileVerified.
void copyThroughPendingFile(FilePtr& in, const fs::path& source, const fs::path& target,
                             Buffer<char>& buffer,
                             const std::function<void(const fs::path&)>& beforeCheck) {
    PendingFile pending(target);
    FilePtr out = openFile(pending.path(), "wb");
    const Content copied =
        readThrough(in.get(), source, buffer, [&](const char* data, std::size_t size) {
            writeBytes(out.get(), pending.path(), data, size);
        });
    in.reset();
    flushToDisk(out.get(), pending.path());
    closeFile(std::move(out), pending.path());
    if (beforeCheck) {
        beforeCheck(pending.path());
    }

    FilePtr written = openFile(pending.path(), "rb");
    const Content check =
        readThrough(written.get(), pending.path(), buffer, [](const char*, std::size_t) {});
    written.reset();
    if (check.size != copied.size || check.sha256 != copied.sha256) {
        throw QuorvelError(ErrorKind::FileSystem,
                           "Cannot write " + pathToUtf8(target) +
                               ": the written copy does not match the merged backup");
    }
    pending.commit();
}

}  // namespace

void copyFileVerified(const fs::path& source, const fs::path& target,
                      const std::function<void(const fs::path&)>& beforeCheck) {
    if (sameFile(source, target)) {
        throw QuorvelError(ErrorKind::FileSystem, "Cannot write " + pathToUtf8(target) +
                                                      ": it is the merged backup itself");
    }
    Buffer<char> buffer(kBlockSize);
    FilePtr in = openFile(source, "rb");
    try {
        copyThroughPendingFile(in, source, target, buffer, beforeCheck);
    } catch (const QuorvelError& error) {
        // The copy beside the target is a detail of how it is written: whatever step of
        // writing it failed, the user tried to write the target, and the system's reason is
        // what tells why.
        const std::string readingSource = "Cannot read " + pathToUtf8(source) + ": ";
        const std::string& message = error.message();
        const auto reason = message.rfind(": ");
        if (error.kind() != ErrorKind::FileSystem || message.rfind(readingSource, 0) == 0 ||
            message.rfind("Cannot write " + pathToUtf8(target) + ": ", 0) == 0 ||
            reason == std::string::npos) {
            throw;
        }
        throw QuorvelError(ErrorKind::FileSystem,
                           "Cannot write " + pathToUtf8(target) + message.substr(reason));
    }
}

}  // namespace quorvel
