#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quorvel::test {

// One entry of a hand-made ZIP archive (written with libzip, not with the code under test).
struct ZipEntry {
    enum class Method { Store, Deflate, Bzip2 };
    // What the external attributes say the entry is. `Unix*` kinds are stamped as made on a Unix
    // host with that file type and mode; `UnixUntyped` carries mode bits without a file type;
    // `Dos` is stamped as made on an MS-DOS host with attributes 0, so that only a trailing "/"
    // in the name can mark a folder.
    enum class Kind { UnixFile, UnixDirectory, UnixSymlink, UnixUntyped, Dos };

    std::string name;
    std::string content;
    Method method = Method::Deflate;
    Kind kind = Kind::UnixFile;
};

// Writes `entries` in order into a new archive at `file`. libzip refuses two entries of the
// same name, so such an archive has to come from a file in tests/data.
void writeZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries);

// The entry names of an archive in central-directory order, as libzip reads them.
std::vector<std::string> zipEntryNames(const std::filesystem::path& file);

// The raw fields of an archive, parsed by hand so that tests can check every header field the
// packer writes. Meant for small archives: the whole file is read into memory.
struct ZipLayout {
    struct LocalHeader {
        std::uint64_t offset = 0;  // of the signature
        std::uint16_t versionNeeded = 0;
        std::uint16_t flags = 0;
        std::uint16_t method = 0;
        std::uint16_t dosTime = 0;
        std::uint16_t dosDate = 0;
        std::uint32_t crc = 0;
        std::uint32_t compressedSize = 0;
        std::uint32_t uncompressedSize = 0;
        std::string name;
        std::string extra;
        std::uint64_t dataOffset = 0;  // first byte after the header
    };
    struct CentralHeader {
        std::uint16_t versionMadeBy = 0;
        std::uint16_t versionNeeded = 0;
        std::uint16_t flags = 0;
        std::uint16_t method = 0;
        std::uint16_t dosTime = 0;
        std::uint16_t dosDate = 0;
        std::uint32_t crc = 0;
        std::uint32_t compressedSize = 0;
        std::uint32_t uncompressedSize = 0;
        std::string name;
        std::string extra;
        std::string comment;
        std::uint16_t diskStart = 0;
        std::uint16_t internalAttributes = 0;
        std::uint32_t externalAttributes = 0;
        std::uint32_t localOffset = 0;
    };
    struct EndRecord {
        std::uint64_t offset = 0;  // of the signature
        std::uint16_t disk = 0;
        std::uint16_t directoryDisk = 0;
        std::uint16_t entriesOnDisk = 0;
        std::uint16_t entries = 0;
        std::uint32_t directorySize = 0;
        std::uint32_t directoryOffset = 0;
        std::string comment;
        // The Zip64 end record, when a locator precedes the end record.
        bool zip64 = false;
        std::uint64_t zip64Entries = 0;
        std::uint64_t zip64DirectorySize = 0;
        std::uint64_t zip64DirectoryOffset = 0;
    };

    std::string bytes;  // the whole file
    std::vector<CentralHeader> central;
    std::vector<LocalHeader> local;  // one per central header, in the same order
    EndRecord end;

    // The stored compressed data of entry `index` (taken from the local header's sizes).
    std::string compressedData(std::size_t index) const;
    // The entry's content, inflated from raw DEFLATE data (method 8 only).
    std::string inflated(std::size_t index) const;
};

// Parses `file`; throws std::runtime_error when a signature or length does not fit.
ZipLayout readZipLayout(const std::filesystem::path& file);

// Raw DEFLATE data (no zlib header) of `content` at `level`, as zlib makes it in one pass with
// the default window and memory settings.
std::string rawDeflate(const std::string& content, int level);

// The CRC-32 that ZIP headers carry.
std::uint32_t crc32Of(const std::string& content);

}  // namespace quorvel::test
