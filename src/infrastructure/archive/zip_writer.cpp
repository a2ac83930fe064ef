#include "infrastructure/archive/zip_writer.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>

#include "domain/error.h"
#include "infrastructure/platform/files.h"

namespace quorvel {

namespace {

constexpr std::size_t kBufferSize = 1 << 20;
constexpr std::uint64_t kMax32 = 0xFFFFFFFFu;
constexpr std::uint64_t kMax16 = 0xFFFFu;
constexpr std::uint16_t kVersionMadeBy = 20;  // 2.0, host 0 (MS-DOS)
constexpr std::uint16_t kVersionNeeded = 20;
constexpr std::uint16_t kVersionNeededZip64 = 45;
constexpr std::uint16_t kFlagUtf8 = 0x0800;
constexpr std::uint16_t kMethodDeflate = 8;
constexpr std::uint32_t kExternalAttributes = 0644u << 16;

class Bytes {
public:
    Bytes& u16(std::uint64_t v) {
        for (int i = 0; i < 2; ++i) _b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& u32(std::uint64_t v) {
        for (int i = 0; i < 4; ++i) _b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& u64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) _b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& text(const std::string& s) {
        _b.insert(_b.end(), s.begin(), s.end());
        return *this;
    }
    const std::vector<unsigned char>& data() const { return _b; }

private:
    std::vector<unsigned char> _b;
};

std::uint16_t dosTime(const CivilTime& t) {
    if (t.year < 1980) return 0;
    return static_cast<std::uint16_t>((t.hour << 11) | (t.minute << 5) | (t.second / 2));
}

std::uint16_t dosDate(const CivilTime& t) {
    if (t.year < 1980) return static_cast<std::uint16_t>((1 << 5) | 1);
    const std::int64_t year = t.year > 2107 ? 2107 : t.year;
    return static_cast<std::uint16_t>(((year - 1980) << 9) | (t.month << 5) | t.day);
}

// Deflate's worst case is a little above the input size; an entry that might cross 4 GiB gets
// Zip64 sizes in its local header, decided before its data is written.
bool mayNeedZip64(std::uint64_t size) {
    const std::uint64_t worst = size + (size >> 12) + (size >> 14) + (size >> 25) + 64;
    return worst >= kMax32;
}

}  // namespace

void ZipWriter::write(const void* data, std::size_t size) {
    if (size != 0 && std::fwrite(data, 1, size, _out) != size) {
        throw QuorvelError(ErrorKind::FileSystem,
                           std::string("Cannot write archive: ") + std::strerror(errno));
    }
}

std::uint64_t ZipWriter::position() { return fileTell(_out); }

void ZipWriter::seek(std::uint64_t offset) { fileSeek(_out, offset); }

void ZipWriter::addFile(const std::string& name, const std::filesystem::path& source,
                        const CivilTime& localTime) {
    if (_inBuffer.empty()) {
        _inBuffer.resize(kBufferSize);
        _outBuffer.resize(kBufferSize);
    }
    FilePtr in = openFile(source, "rb");

    Entry entry;
    entry.name = name;
    entry.dosTime = dosTime(localTime);
    entry.dosDate = dosDate(localTime);
    entry.offset = position();
    std::error_code sizeError;
    const std::uint64_t expectedSize = std::filesystem::file_size(source, sizeError);
    entry.zip64Local = !sizeError && mayNeedZip64(expectedSize);

    // Local header with placeholders for CRC and sizes, patched once the data is written.
    Bytes header;
    header.u32(0x04034b50)
        .u16(entry.zip64Local ? kVersionNeededZip64 : kVersionNeeded)
        .u16(kFlagUtf8)
        .u16(kMethodDeflate)
        .u16(entry.dosTime)
        .u16(entry.dosDate)
        .u32(0)
        .u32(entry.zip64Local ? kMax32 : 0)
        .u32(entry.zip64Local ? kMax32 : 0)
        .u16(name.size())
        .u16(entry.zip64Local ? 20 : 0)
        .text(name);
    if (entry.zip64Local) {
        header.u16(0x0001).u16(16).u64(0).u64(0);
    }
    write(header.data().data(), header.data().size());
    const std::uint64_t dataStart = position();

    z_stream stream{};
    if (deflateInit2(&stream, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw QuorvelError(ErrorKind::State, "Cannot start DEFLATE compression.");
    }
    struct StreamEnd {
        z_stream* s;
        ~StreamEnd() { deflateEnd(s); }
    } streamEnd{&stream};

    std::uint32_t crc = static_cast<std::uint32_t>(crc32(0L, Z_NULL, 0));
    std::uint64_t total = 0;
    int flush = Z_NO_FLUSH;
    do {
        const std::size_t got = std::fread(_inBuffer.data(), 1, _inBuffer.size(), in.get());
        if (std::ferror(in.get())) {
            raiseFileError("Cannot read", source, errno);
        }
        total += got;
        crc = static_cast<std::uint32_t>(crc32_z(crc, _inBuffer.data(), got));
        flush = std::feof(in.get()) ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = _inBuffer.data();
        stream.avail_in = static_cast<uInt>(got);
        do {
            stream.next_out = _outBuffer.data();
            stream.avail_out = static_cast<uInt>(_outBuffer.size());
            if (deflate(&stream, flush) == Z_STREAM_ERROR) {
                throw QuorvelError(ErrorKind::State, "DEFLATE compression failed.");
            }
            write(_outBuffer.data(), _outBuffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);

    entry.crc = crc;
    entry.uncompressedSize = total;
    entry.compressedSize = position() - dataStart;
    if (!entry.zip64Local && (entry.compressedSize >= kMax32 || entry.uncompressedSize >= kMax32)) {
        // The file grew past the classic limit while being read.
        throw QuorvelError(ErrorKind::FileSystem,
                           "File changed while it was being packed: " + name);
    }

    // Patch CRC and sizes into the local header.
    const std::uint64_t end = position();
    Bytes patch;
    patch.u32(entry.crc);
    if (entry.zip64Local) {
        patch.u32(kMax32).u32(kMax32);
    } else {
        patch.u32(entry.compressedSize).u32(entry.uncompressedSize);
    }
    seek(entry.offset + 14);
    write(patch.data().data(), patch.data().size());
    if (entry.zip64Local) {
        Bytes sizes;
        sizes.u64(entry.uncompressedSize).u64(entry.compressedSize);
        seek(entry.offset + 30 + name.size() + 4);
        write(sizes.data().data(), sizes.data().size());
    }
    seek(end);
    _entries.push_back(std::move(entry));
}

void ZipWriter::finish() {
    const std::uint64_t directoryStart = position();
    for (const Entry& e : _entries) {
        const bool bigSize = e.uncompressedSize >= kMax32;
        const bool bigCompressed = e.compressedSize >= kMax32;
        const bool bigOffset = e.offset >= kMax32;
        Bytes extra;
        if (bigSize) extra.u64(e.uncompressedSize);
        if (bigCompressed) extra.u64(e.compressedSize);
        if (bigOffset) extra.u64(e.offset);
        const bool zip64 = !extra.data().empty();

        Bytes header;
        header.u32(0x02014b50)
            .u16(kVersionMadeBy)
            .u16(zip64 || e.zip64Local ? kVersionNeededZip64 : kVersionNeeded)
            .u16(kFlagUtf8)
            .u16(kMethodDeflate)
            .u16(e.dosTime)
            .u16(e.dosDate)
            .u32(e.crc)
            .u32(bigCompressed ? kMax32 : e.compressedSize)
            .u32(bigSize ? kMax32 : e.uncompressedSize)
            .u16(e.name.size())
            .u16(zip64 ? extra.data().size() + 4 : 0)
            .u16(0)  // comment length
            .u16(0)  // disk number
            .u16(0)  // internal attributes
            .u32(kExternalAttributes)
            .u32(bigOffset ? kMax32 : e.offset)
            .text(e.name);
        if (zip64) {
            header.u16(0x0001).u16(extra.data().size());
            write(header.data().data(), header.data().size());
            write(extra.data().data(), extra.data().size());
        } else {
            write(header.data().data(), header.data().size());
        }
    }
    const std::uint64_t directoryEnd = position();
    const std::uint64_t directorySize = directoryEnd - directoryStart;
    const std::uint64_t count = _entries.size();
    const bool zip64End = count >= kMax16 || directorySize >= kMax32 || directoryStart >= kMax32;

    Bytes end;
    if (zip64End) {
        end.u32(0x06064b50)
            .u64(44)
            .u16(kVersionMadeBy)
            .u16(kVersionNeededZip64)
            .u32(0)
            .u32(0)
            .u64(count)
            .u64(count)
            .u64(directorySize)
            .u64(directoryStart);
        end.u32(0x07064b50).u32(0).u64(directoryEnd).u32(1);
    }
    end.u32(0x06054b50)
        .u16(0)
        .u16(0)
        .u16(count >= kMax16 ? kMax16 : count)
        .u16(count >= kMax16 ? kMax16 : count)
        .u32(directorySize >= kMax32 ? kMax32 : directorySize)
        .u32(directoryStart >= kMax32 ? kMax32 : directoryStart)
        .u16(0);
    write(end.data().data(), end.data().size());
}

}  // namespace quorvel
