// Writes the seed inputs of the archive and merge targets into fuzz/corpus/ (run once; the
// output is committed): small valid backups packed every way the program meets them, archives
// with the oddities a reader must survive, and small real-schema databases.
//
//     quorvel-fuzz-seeds fuzz/corpus

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/files.h"
#include "fuzz_files.h"
#include "infrastructure/sqlite/database.h"
#include "sample_rows.h"
#include "support/backup_builder.h"
#include "support/temp_dir.h"
#include "support/zip_fixture.h"

namespace {

namespace fs = std::filesystem;
using quorvel::test::BackupBuilder;
using quorvel::test::Schema;
using quorvel::test::ZipEntry;

// Archives that libzip will not write (two entries of one name, Zip64 records on small entries,
// data descriptors) are put together byte by byte.
struct RawEntry {
    std::string name;
    std::string content;
    bool deflate = false;
    bool zip64 = false;      // sizes (and offset) in a Zip64 extra field
    bool descriptor = false;  // CRC and sizes after the data
};

class Bytes {
  public:
    void u16(std::uint32_t value) { put(value, 2); }
    void u32(std::uint64_t value) { put(value, 4); }
    void u64(std::uint64_t value) { put(value, 8); }
    void text(const std::string& value) { _bytes += value; }
    std::uint64_t size() const { return _bytes.size(); }
    const std::string& str() const { return _bytes; }

  private:
    void put(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) _bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    std::string _bytes;
};

std::string rawZip(const std::vector<RawEntry>& entries, bool zip64End) {
    constexpr std::uint32_t kMax32 = 0xFFFFFFFF;
    constexpr std::uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01
    Bytes out;
    std::vector<std::uint64_t> offsets;
    std::vector<std::string> data;
    for (const RawEntry& e : entries) {
        offsets.push_back(out.size());
        data.push_back(e.deflate ? quorvel::test::rawDeflate(e.content, 6) : e.content);
        const std::uint32_t crc = quorvel::test::crc32Of(e.content);
        const std::uint16_t flags = e.descriptor ? 0x0808 : 0x0800;
        out.u32(0x04034b50);
        out.u16(e.zip64 ? 45 : 20);
        out.u16(flags);
        out.u16(e.deflate ? 8 : 0);
        out.u16(0);
        out.u16(kDosDate);
        out.u32(e.descriptor ? 0 : crc);
        out.u32(e.zip64 ? kMax32 : e.descriptor ? 0 : data.back().size());
        out.u32(e.zip64 ? kMax32 : e.descriptor ? 0 : e.content.size());
        out.u16(e.name.size());
        out.u16(e.zip64 ? 20 : 0);
        out.text(e.name);
        if (e.zip64) {
            out.u16(0x0001);
            out.u16(16);
            out.u64(e.content.size());
            out.u64(data.back().size());
        }
        out.text(data.back());
        if (e.descriptor) {
            out.u32(0x08074b50);
            out.u32(crc);
            out.u32(data.back().size());
            out.u32(e.content.size());
        }
    }
    const std::uint64_t directoryOffset = out.size();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RawEntry& e = entries[i];
        out.u32(0x02014b50);
        out.u16((3 << 8) | (e.zip64 ? 45 : 20));  // made on Unix
        out.u16(e.zip64 ? 45 : 20);
        out.u16(e.descriptor ? 0x0808 : 0x0800);
        out.u16(e.deflate ? 8 : 0);
        out.u16(0);
        out.u16(kDosDate);
        out.u32(quorvel::test::crc32Of(e.content));
        out.u32(e.zip64 ? kMax32 : data[i].size());
        out.u32(e.zip64 ? kMax32 : e.content.size());
        out.u16(e.name.size());
        out.u16(e.zip64 ? 28 : 0);
        out.u16(0);  // comment
        out.u16(0);  // disk
        out.u16(0);  // internal attributes
        out.u32(0100644u << 16);
        out.u32(e.zip64 ? kMax32 : offsets[i]);
        out.text(e.name);
        if (e.zip64) {
            out.u16(0x0001);
            out.u16(24);
            out.u64(e.content.size());
            out.u64(data[i].size());
            out.u64(offsets[i]);
        }
    }
    const std::uint64_t directorySize = out.size() - directoryOffset;
    if (zip64End) {
        const std::uint64_t recordOffset = out.size();
        out.u32(0x06064b50);
        out.u64(44);
        out.u16(45);
        out.u16(45);
        out.u32(0);
        out.u32(0);
        out.u64(entries.size());
        out.u64(entries.size());
        out.u64(directorySize);
        out.u64(directoryOffset);
        out.u32(0x07064b50);
        out.u32(0);
        out.u64(recordOffset);
        out.u32(1);
    }
    out.u32(0x06054b50);
    out.u16(0);
    out.u16(0);
    out.u16(zip64End ? 0xFFFF : entries.size());
    out.u16(zip64End ? 0xFFFF : entries.size());
    out.u32(zip64End ? kMax32 : directorySize);
    out.u32(zip64End ? kMax32 : directoryOffset);
    out.u16(0);
    return out.str();
}

// A real-schema database with rows in every table the merge reads, in pages of 512 bytes so
// that the seed stays small; `wal` leaves the write-ahead-log flag in its header.
std::string sampleDatabase(const fs::path& scratch, Schema schema, bool wal) {
    const fs::path file = scratch / (wal ? "wal.db" : "plain.db");
    BackupBuilder(schema)
        .schemaSql("PRAGMA page_size = 512;\n" + quorvel::test::schemaSql(schema))
        .lastModified(quorvel::fuzz::kBaseLastModified)
        .sql(quorvel::fuzz::kBaseRowsSql)
        .walFlag(wal)
        .writeDatabase(file);
    return quorvel::fuzz::readBytes(file);
}

std::string smallDatabase(const fs::path& scratch, Schema schema) {
    const fs::path file = scratch / "small.db";
    BackupBuilder(schema)
        .schemaSql("PRAGMA page_size = 512;\n" + quorvel::test::schemaSql(schema))
        .writeDatabase(file);
    return quorvel::fuzz::readBytes(file);
}

void writeSeed(const fs::path& folder, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder);
    quorvel::fuzz::writeBytes(folder / name, bytes);
    std::cout << (folder / name).string() << " (" << bytes.size() << " bytes)\n";
}

void writeArchiveSeeds(const fs::path& folder, const fs::path& scratch) {
    const std::string database = smallDatabase(scratch, Schema::Minimal);
    const std::string manifest = BackupBuilder(Schema::Minimal).manifestJson("", 14);
    const std::string photo = "\xFF\xD8\xFF\xE0 photo bytes";

    // As the program packs them: every entry deflated by its own writer.
    BackupBuilder(Schema::Minimal)
        .schemaSql("PRAGMA page_size = 512;\n" + quorvel::test::schemaSql(Schema::Minimal))
        .media("photo.jpg", photo)
        .build(scratch / "packed.jwlibrary");
    writeSeed(folder, "packed-deflate.jwlibrary",
              quorvel::fuzz::readBytes(scratch / "packed.jwlibrary"));

    const auto zipped = [&](const std::string& name, const std::vector<ZipEntry>& entries) {
        quorvel::test::writeZip(scratch / name, entries);
        writeSeed(folder, name, quorvel::fuzz::readBytes(scratch / name));
    };
    zipped("stored.jwlibrary", {{"manifest.json", manifest, ZipEntry::Method::Store},
                                {"userData.db", database, ZipEntry::Method::Store},
                                {"photo.jpg", photo, ZipEntry::Method::Store}});
    zipped("bzip2.jwlibrary", {{"manifest.json", manifest, ZipEntry::Method::Bzip2},
                               {"photo.jpg", photo, ZipEntry::Method::Deflate}});
    zipped("kinds.jwlibrary",
           {{"folder/", "", ZipEntry::Method::Store, ZipEntry::Kind::UnixDirectory},
            {"folder/inner/manifest.json", manifest, ZipEntry::Method::Deflate},
            {"link.jpg", "../../photo.jpg", ZipEntry::Method::Store, ZipEntry::Kind::UnixSymlink},
            {"untyped.jpg", photo, ZipEntry::Method::Store, ZipEntry::Kind::UnixUntyped},
            {"dos\\style\\photo.jpg", photo, ZipEntry::Method::Deflate, ZipEntry::Kind::Dos},
            {"dos-folder/", "", ZipEntry::Method::Store, ZipEntry::Kind::Dos}});

    writeSeed(folder, "zip64.jwlibrary",
              rawZip({{"manifest.json", manifest, false, true},
                      {"photo.jpg", photo, true, true}},
                     true));
    writeSeed(folder, "same-name-twice.jwlibrary",
              rawZip({{"manifest.json", "{\"first\": 1}", false},
                      {"sub/manifest.json", manifest, true},
                      {"manifest.json", "{\"last\": 2}", true}},
                     false));
    writeSeed(folder, "climbing-names.jwlibrary",
              rawZip({{"../escaped.txt", "one level up", false},
                      {"../../escaped-twice.txt", "two levels up", false},
                      {"/absolute/path.txt", "absolute", false},
                      {"..\\windows-up.txt", "backslashes", false},
                      {"..", "parent itself", false},
                      {"a/..", "folder then parent", false},
                      {".", "dot", false},
                      {"photo.jpg", photo, false}},
                     false));
    writeSeed(folder, "descriptor.jwlibrary",
              rawZip({{"manifest.json", manifest, true, false, true},
                      {"photo.jpg", photo, false, false, true}},
                     false));
    writeSeed(folder, "empty.jwlibrary", rawZip({}, false));
}

void writeMergeSeeds(const fs::path& folder, const fs::path& scratch) {
    writeSeed(folder, "schema14.db", sampleDatabase(scratch, Schema::Real14, false));
    writeSeed(folder, "schema14-wal.db", sampleDatabase(scratch, Schema::Real14, true));
    writeSeed(folder, "schema16.db", sampleDatabase(scratch, Schema::Real16, false));
    // The older layout without media or the newer playlist tables, and no rows.
    writeSeed(folder, "schema8-empty.db", smallDatabase(scratch, Schema::Real8));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quorvel-fuzz-seeds CORPUS_FOLDER (the fuzz/corpus folder)\n";
        return 2;
    }
    const fs::path corpus = argv[1];
    const quorvel::test::TempDir scratch;
    writeArchiveSeeds(corpus / "archive", scratch.path());
    writeMergeSeeds(corpus / "merge", scratch.path());
    return 0;
}
