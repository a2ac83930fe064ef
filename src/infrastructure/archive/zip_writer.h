#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "infrastructure/platform/clock.h"

namespace quorvel {

// Writes a ZIP archive entry by entry over zlib, streaming each file through fixed buffers.
// The layout is fixed: every entry DEFLATE level 1, UTF-8 flag set, version made by 20 on host
// 0, version needed 20 (45 for an entry that needs Zip64), external attributes 0644 << 16, no
// extra fields but Zip64 where a size, an offset or the entry count needs it, no comments, no
// data descriptors: sizes and CRC are written back into each local header once known.
// The output file must be seekable. Not thread-safe.
class ZipWriter {
public:
    explicit ZipWriter(std::FILE* output) : _out(output) {}

    // Adds `source` as entry `name` (UTF-8) dated `localTime` (MS-DOS resolution).
    void addFile(const std::string& name, const std::filesystem::path& source,
                 const CivilTime& localTime);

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

    void write(const void* data, std::size_t size);
    std::uint64_t position();
    void seek(std::uint64_t offset);

    std::FILE* _out;
    std::vector<Entry> _entries;
    std::vector<unsigned char> _inBuffer;
    std::vector<unsigned char> _outBuffer;
};

}  // namespace quorvel
