#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/buffer.h"
#include "infrastructure/platform/clock.h"

namespace quorvel {

// Writes a ZIP archive entry by entry over zlib, streaming each file through fixed buffers;
// compressed data larger than a few MiB waits in a spool file in `spoolFolder`. Data that is
// already DEFLATE-compressed, with its CRC and sizes known, is copied as it is, straight into
// the output, and inflated to nowhere on a thread of its own to check it against its CRC.
// The layout is fixed: every entry DEFLATE level 1, UTF-8 flag set, version made by 20 on host
// 0, version needed 20 (45 for an entry that needs Zip64), external attributes 0644 << 16, no
// extra fields but Zip64 where a size, an offset or the entry count needs it, no comments, no
// data descriptors: each entry is compressed before its local header is written, so the header
// carries its sizes and CRC. One writer is used from one thread; it runs its own workers.
// Failures to read, write or spool are file-system errors naming the file concerned.
class ZipWriter {
public:
    // Writes to `output`, which the caller owns, flushes and closes; `outputPath` is the file it
    // was opened from, named in error messages. Spool files go to `spoolFolder`, by default the
    // system's temporary folder.
    ZipWriter(std::FILE* output, std::filesystem::path outputPath,
              std::filesystem::path spoolFolder = {});
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Adds `source` as entry `name` (UTF-8) dated `localTime` (MS-DOS resolution).
    void addFile(const std::string& name, const std::filesystem::path& source,
                 const CivilTime& localTime);

    // Fills the buffer with up to `capacity` more bytes and returns how many; 0 at the end.
    // Throws on failure.
    using ByteReader = std::function<std::size_t(unsigned char* buffer, std::size_t capacity)>;

    // What DEFLATE data copied as it is inflates to.
    struct RawDeflate {
        std::uint32_t crc = 0;
        std::uint64_t compressedSize = 0;
        std::uint64_t uncompressedSize = 0;
    };

    struct FileEntry {
        std::string name;  // UTF-8
        // The file whose content is compressed, unless `open` is given.
        std::filesystem::path source;
        // Makes the reader of the content, called once when the entry is taken up: on a worker
        // thread for content to be compressed, on the calling thread for raw data.
        std::function<ByteReader()> open = {};
        // When set, `open` yields DEFLATE data that is written as it is. Data that does not
        // inflate to exactly this CRC and size fails the entry with a format error.
        std::optional<RawDeflate> raw = {};
        // Where the content comes from, for error messages ("entry x of y.zip").
        std::string origin = {};
    };
    // Adds the entries in the given order, compressing a few of them at once on worker threads;
    // raw entries are copied on the calling thread. Returns once every raw entry is checked.
    // `takeTime` gives each entry's date when its file is taken up; it is called from the
    // worker threads, one call at a time. `beforeEachEntry`, when given, runs on the calling
    // thread before each entry is written; when it throws, the workers are stopped and joined
    // and the exception propagates unchanged.
    void addFiles(const std::vector<FileEntry>& files, const std::function<CivilTime()>& takeTime,
                  const std::function<void()>& beforeEachEntry = {});

    // Writes the central directory and the end records.
    void finish();

private:
    struct Entry {
        std::string name;
        std::uint16_t dosTime = 0;
        std::uint16_t dosDate = 0;
        std::uint32_t crc = 0;
        std::uint64_t compressedSize = 0;
        std::uint64_t uncompressedSize = 0;
        std::uint64_t offset = 0;
        bool zip64Local = false;
    };

    struct Compressed;
    class RawCheck;
    static Compressed _compress(const FileEntry& file, const std::filesystem::path& spoolFolder,
                                ByteBuffer& input, ByteBuffer& output);
    Entry _header(const std::string& name, const CivilTime& localTime, std::uint32_t crc,
                  std::uint64_t compressedSize, std::uint64_t uncompressedSize);
    void _append(const std::string& name, const CivilTime& localTime, Compressed& data);
    void _appendRaw(const FileEntry& file, const CivilTime& localTime, RawCheck& check);
    void write(const void* data, std::size_t size);
    std::uint64_t position();

    std::FILE* _out;
    std::filesystem::path _outputPath;
    std::filesystem::path _spoolFolder;
    std::vector<Entry> _entries;
    ByteBuffer _input;   // buffers of addFile, reused from entry to entry
    ByteBuffer _output;
};

}  // namespace quorvel
