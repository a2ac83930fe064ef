/*
 * Writes small ZIP archives through libzip and takes archives apart byte by byte, so that tests
 * have a view of the format that does not depend on one library. Parsing starts at the end record,
 * goes through the central directory and follows each directory header to its local header. The
 * resulting ZipLayout keeps the whole file in memory, and its methods cut an entry's data out of
 * those bytes with the offsets found while parsing. The zlib helpers at the end produce raw
 * DEFLATE data and checksums to compare with.
 */
#include "support/zip_fixture.h"

#include <zip.h>
#include <zlib.h>

#include <stdexcept>

#include "base/files.h"
#include "base/paths.h"

namespace quorvel::test {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void zipFailure(const std::string& what, zip_t* archive) {
    throw std::runtime_error(what + ": " + (archive ? zip_strerror(archive) : "unknown error"));
}

// The return after the switch covers a value outside the enumerators.
zip_int32_t methodCode(ZipEntry::Method method) {
    switch (method) {
        case ZipEntry::Method::Store:
            return ZIP_CM_STORE;
        case ZipEntry::Method::Deflate:
            return ZIP_CM_DEFLATE;
        case ZipEntry::Method::Bzip2:
            return ZIP_CM_BZIP2;
    }
    return ZIP_CM_DEFLATE;
}

// A cursor over bytes that it does not own: the string must outlive it. Reads move the position
// forward, so the order of the calls has to match the order of the fields in the file.
class Reader {
  public:
    Reader(const std::string& bytes, std::uint64_t offset) : _bytes(bytes), _pos(offset) {}

    // Reads a little-endian number of `size` bytes, at most 8: the bytes 34 12 give 0x34 | 0x12 <<
    // 8 = 0x1234.
    std::uint64_t u(int size) {
        need(static_cast<std::uint64_t>(size));
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) {
            // Without the cast to unsigned char, a byte from 0x80 up could be negative and fill
            // the higher bits with ones.
            value |= static_cast<std::uint64_t>(static_cast<unsigned char>(_bytes[_pos + i]))
                     << (8 * i);
        }
        _pos += static_cast<std::uint64_t>(size);
        return value;
    }
    std::uint16_t u16() { return static_cast<std::uint16_t>(u(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(u(4)); }
    std::uint64_t u64() { return u(8); }
    std::string text(std::uint64_t size) {
        need(size);
        std::string value = _bytes.substr(_pos, size);
        _pos += size;
        return value;
    }
    std::uint64_t position() const { return _pos; }

  private:
    void need(std::uint64_t size) const {
        if (_pos + size > _bytes.size()) {
            throw std::runtime_error("ZIP structure runs past the end of the file");
        }
    }
    const std::string& _bytes;
    std::uint64_t _pos;
};

void expectSignature(Reader& reader, std::uint32_t signature, const char* what) {
    if (reader.u32() != signature) {
        throw std::runtime_error(std::string("Missing signature of ") + what);
    }
}

}  // namespace

void writeZip(const fs::path& file, const std::vector<ZipEntry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(pathToUtf8(file).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        throw std::runtime_error("Cannot create ZIP fixture " + pathToUtf8(file));
    }
    for (const ZipEntry& entry : entries) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close, so `entries` must stay unchanged until then.
        zip_source_t* source =
            zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        if (source == nullptr) {
            zipFailure("Cannot buffer entry " + entry.name, archive);
        }
        const zip_int64_t index =
            zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes over the source only when adding succeeds; after a failure it
            // still has to be freed here.
            zip_source_free(source);
            zipFailure("Cannot add entry " + entry.name, archive);
        }
        const auto at = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive, at, methodCode(entry.method), 0) != 0) {
            zipFailure("Cannot set the method of " + entry.name, archive);
        }
        // A Unix host keeps the file type and mode in the upper 16 bits of the attributes: 0100644
        // is 0x81A4, so a plain file gets 0x81A40000.
        zip_uint8_t host = ZIP_OPSYS_UNIX;
        zip_uint32_t attributes = 0;
        switch (entry.kind) {
            case ZipEntry::Kind::UnixFile:
                attributes = 0100644u << 16;
                break;
            case ZipEntry::Kind::UnixDirectory:
                attributes = 040755u << 16;
                break;
            case ZipEntry::Kind::UnixSymlink:
                attributes = 0120777u << 16;
                break;
            case ZipEntry::Kind::UnixUntyped:
                attributes = 0644u << 16;
                break;
            case ZipEntry::Kind::Dos:
                host = ZIP_OPSYS_DOS;
                attributes = 0;
                break;
        }
        if (zip_file_set_external_attributes(archive, at, 0, host, attributes) != 0) {
            zipFailure("Cannot set the attributes of " + entry.name, archive);
        }
    }
    // The entries are compressed and written here, so most file errors show up only now. A failed
    // close leaves the archive open: its message is read first, then zip_discard frees it.
    if (zip_close(archive) != 0) {
        const std::string message = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("Cannot write ZIP fixture: " + message);
    }
    // The 4 signature bytes and 18 zeros make the 22 bytes that readZipLayout needs at least.
    if (entries.empty() && !fs::exists(file)) {
        // libzip writes nothing for an empty archive; an empty archive is just its end record.
        writeWholeFile(file, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    }
}

std::vector<std::string> zipEntryNames(const fs::path& file) {
    int error = 0;
    zip_t* archive = zip_open(pathToUtf8(file).c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr) {
        throw std::runtime_error("Cannot open ZIP " + pathToUtf8(file));
    }
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // Raw mode returns the name's bytes as stored, without converting their encoding. A null
        // result becomes an empty name, so the list keeps one item per entry.
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        names.emplace_back(name != nullptr ? name : "");
    }
    zip_discard(archive);
    return names;
}

ZipLayout readZipLayout(const fs::path& file) {
    ZipLayout layout;
    layout.bytes = readWholeFile(file);
    const std::string& bytes = layout.bytes;

    // The end record is the last "PK\5\6" that leaves room for its own 22 bytes.
    if (bytes.size() < 22) {
        throw std::runtime_error("Too short for a ZIP end record");
    }
    // Without an archive comment the record fills the last 22 bytes; a comment moves it forward.
    // In a 122-byte file the search starts at 100, and a 5-byte comment makes it step back to 95.
    std::uint64_t endOffset = bytes.size() - 22;
    while (bytes.compare(endOffset, 4, "PK\x05\x06", 4) != 0) {
        if (endOffset == 0) {
            throw std::runtime_error("No ZIP end record");
        }
        --endOffset;
    }
    ZipLayout::EndRecord& end = layout.end;
    Reader endReader(bytes, endOffset + 4);
    end.offset = endOffset;
    end.disk = endReader.u16();
    end.directoryDisk = endReader.u16();
    end.entriesOnDisk = endReader.u16();
    end.entries = endReader.u16();
    end.directorySize = endReader.u32();
    end.directoryOffset = endReader.u32();
    // The argument is evaluated before text() runs, so the length is consumed first and the
    // comment is read from behind it.
    end.comment = endReader.text(endReader.u16());

    // These start from the 16-bit and 32-bit fields and are replaced when a Zip64 record is found.
    // The fields in `end` keep their raw values, so a test can check both.
    std::uint64_t entryCount = end.entries;
    std::uint64_t directoryOffset = end.directoryOffset;
    // The Zip64 locator takes 20 bytes right before the end record: with that record at 1000, it
    // starts at 980 and its fields at 984. Its 64-bit offset leads to the Zip64 end record.
    if (endOffset >= 20 && bytes.compare(endOffset - 20, 4, "PK\x06\x07", 4) == 0) {
        Reader locator(bytes, endOffset - 20 + 4);
        locator.u32();  // disk with the Zip64 end record
        Reader zip64(bytes, locator.u64());
        expectSignature(zip64, 0x06064b50, "the Zip64 end record");
        zip64.u64();  // record size
        zip64.u16();  // version made by
        zip64.u16();  // version needed
        zip64.u32();  // this disk
        zip64.u32();  // directory disk
        zip64.u64();  // entries on this disk
        end.zip64 = true;
        end.zip64Entries = zip64.u64();
        end.zip64DirectorySize = zip64.u64();
        end.zip64DirectoryOffset = zip64.u64();
        entryCount = end.zip64Entries;
        directoryOffset = end.zip64DirectoryOffset;
    }

    Reader directory(bytes, directoryOffset);
    for (std::uint64_t i = 0; i < entryCount; ++i) {
        expectSignature(directory, 0x02014b50, "a central directory header");
        ZipLayout::CentralHeader header;
        header.versionMadeBy = directory.u16();
        header.versionNeeded = directory.u16();
        header.flags = directory.u16();
        header.method = directory.u16();
        header.dosTime = directory.u16();
        header.dosDate = directory.u16();
        header.crc = directory.u32();
        header.compressedSize = directory.u32();
        header.uncompressedSize = directory.u32();
        // The three lengths come before the fixed fields that remain, while the texts they measure
        // follow at the end, so they are held until then.
        const std::uint16_t nameLength = directory.u16();
        const std::uint16_t extraLength = directory.u16();
        const std::uint16_t commentLength = directory.u16();
        header.diskStart = directory.u16();
        header.internalAttributes = directory.u16();
        header.externalAttributes = directory.u32();
        header.localOffset = directory.u32();
        header.name = directory.text(nameLength);
        header.extra = directory.text(extraLength);
        header.comment = directory.text(commentLength);

        // A second cursor, so that the directory's own position stays at the next central header.
        Reader localReader(bytes, header.localOffset);
        ZipLayout::LocalHeader local;
        local.offset = header.localOffset;
        expectSignature(localReader, 0x04034b50, "a local header");
        local.versionNeeded = localReader.u16();
        local.flags = localReader.u16();
        local.method = localReader.u16();
        local.dosTime = localReader.u16();
        local.dosDate = localReader.u16();
        local.crc = localReader.u32();
        local.compressedSize = localReader.u32();
        local.uncompressedSize = localReader.u32();
        // The local header has its own lengths, as its extra field may differ from the central
        // one.
        const std::uint16_t localNameLength = localReader.u16();
        const std::uint16_t localExtraLength = localReader.u16();
        local.name = localReader.text(localNameLength);
        local.extra = localReader.text(localExtraLength);
        // The data begins after 30 fixed bytes, the name and the extra field: a header at 0 with a
        // 5-byte name and no extra gives 35.
        local.dataOffset = localReader.position();

        // Both lists grow together, so one index means the same entry in each.
        layout.central.push_back(std::move(header));
        layout.local.push_back(std::move(local));
    }
    return layout;
}

// An index out of range throws std::out_of_range.
std::string ZipLayout::compressedData(std::size_t index) const {
    const LocalHeader& header = local.at(index);
    return bytes.substr(header.dataOffset, header.compressedSize);
}

std::string ZipLayout::inflated(std::size_t index) const {
    const std::string data = compressedData(index);
    z_stream stream{};
    // Negative window bits select raw DEFLATE without a zlib header or checksum, so the content's
    // CRC is not compared here.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        throw std::runtime_error("Cannot start inflating");
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::string out;
    char buffer[65536];
    int rc = Z_OK;
    // Output is collected in pieces of up to 65536 bytes: 100000 bytes take one full piece and one
    // of 34464. Input that ends too early makes inflate return Z_BUF_ERROR, which lands in the
    // exception below instead of looping forever.
    do {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        rc = inflate(&stream, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&stream);
            throw std::runtime_error("Damaged DEFLATE data in entry " + local.at(index).name);
        }
        out.append(buffer, sizeof buffer - stream.avail_out);
    } while (rc != Z_STREAM_END);
    // Input left over means that the header's compressed size is larger than the stream itself.
    const bool trailing = stream.avail_in != 0;
    inflateEnd(&stream);
    if (trailing) {
        throw std::runtime_error("Bytes after the DEFLATE stream of entry " + local.at(index).name);
    }
    return out;
}

std::string rawDeflate(const std::string& content, int level) {
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("Cannot start deflating");
    }
    // deflateBound gives an upper limit for the compressed size, so a single deflate call with
    // Z_FINISH has enough room; the string is cut to the real length afterwards.
    std::string out(deflateBound(&stream, static_cast<uLong>(content.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) {
        throw std::runtime_error("Deflating did not finish");
    }
    return out;
}

// The inner call with Z_NULL returns the starting value of the checksum, which is also the result
// for empty content.
std::uint32_t crc32Of(const std::string& content) {
    return static_cast<std::uint32_t>(crc32_z(
        crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(content.data()), content.size()));
}

}  // namespace quorvel::test
