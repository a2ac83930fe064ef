#include "infrastructure/archive/jwlibrary_archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/fault_injection.h"
#include "base/files.h"
#include "base/paths.h"
#include "support/backup_builder.h"
#include "support/expect_error.h"
#include "support/temp_dir.h"
#include "support/time_zone.h"
#include "support/zip_fixture.h"
#include "infrastructure/archive/zip_writer.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using test::failure;
using test::TempDir;
using test::ZipEntry;

// Bytes that compress, differ from line to line and are not a multiple of any buffer size.
std::string sampleContent(std::size_t size, unsigned seed = 1) {
    std::string text;
    text.reserve(size);
    unsigned state = seed;
    while (text.size() < size) {
        state = state * 1103515245u + 12345u;
        text += "Line " + std::to_string(state % 1000) + " of the sample; ";
        text += static_cast<char>('a' + (state >> 16) % 26);
        text += '\n';
    }
    text.resize(size);
    return text;
}

std::vector<std::string> names(const std::vector<fs::path>& paths) {
    std::vector<std::string> result;
    for (const fs::path& path : paths)
        result.push_back(fileNameUtf8(path));
    return result;
}

// --- extract ------------------------------------------------------------------------------

TEST(JwLibraryArchiveExtract, DropsTheFolderStructure) {
    TempDir dir;
    const fs::path archive = dir / "in.jwlibrary";
    test::writeZip(
        archive,
        {{"media/a.jpg", "A"}, {"b\\c.png", "C"}, {"x/y/z.txt", "Z"}, {"userData.db", "D"}});
    const fs::path destination = dir / "out" / "nested";  // created with its parents
    const std::vector<fs::path> written = JwLibraryArchive().extract(archive, destination);

    EXPECT_EQ(names(written), (std::vector<std::string>{"a.jpg", "c.png", "z.txt", "userData.db"}));
    for (const fs::path& path : written) {
        EXPECT_EQ(path.parent_path(), fs::canonical(destination)) << path;
    }
    EXPECT_EQ(readWholeFile(destination / "a.jpg"), "A");
    EXPECT_EQ(readWholeFile(destination / "c.png"), "C");
    EXPECT_EQ(readWholeFile(destination / "z.txt"), "Z");
    EXPECT_EQ(test::folderEntries(destination),
              (std::vector<std::string>{"a.jpg", "c.png", "userData.db", "z.txt"}));
}

struct NameCase {
    const char* entry;
    const char* lands;  // the file it becomes, or nullptr when it is skipped
};

// What lands of a name that only POSIX systems can store as it is: on Windows it would fail, or
// become another file's name or a device, so it is skipped there.
#ifdef _WIN32
constexpr const char* posixOnly(const char*) { return nullptr; }
#else
constexpr const char* posixOnly(const char* name) { return name; }
#endif

TEST(JwLibraryArchiveExtract, UnsafeNamesAreSkippedAndOthersLandInsideTheDestination) {
    const std::vector<NameCase> cases{
        {"..", nullptr},
        {"dir/..", nullptr},
        {"dir\\..", nullptr},
        {"dir/", nullptr},
        {"x/.", nullptr},
        {".", nullptr},
        {"/", nullptr},
        {"../escape.txt", "escape.txt"},
        {"..\\..\\evil.txt", "evil.txt"},
        {"/etc/absolute.txt", "absolute.txt"},
        {"C:\\drive.txt", "drive.txt"},
        {"...", posixOnly("...")},
        {".hidden", ".hidden"},
        {"trailing.", posixOnly("trailing.")},
        {"dir/CON", posixOnly("CON")},
        {"nul.txt", posixOnly("nul.txt")},
        {"a:b.txt", posixOnly("a:b.txt")},
        {"what?.png", posixOnly("what?.png")},
        {"console.txt", "console.txt"},
    };
    for (const NameCase& c : cases) {
        TempDir dir;
        const fs::path archive = dir / "in.jwlibrary";
        test::writeZip(archive, {{c.entry, "content"}, {"keep.txt", "k"}});
        const fs::path destination = dir / "out";
        const std::vector<fs::path> written = JwLibraryArchive().extract(archive, destination);
        std::vector<std::string> expected;
        if (c.lands != nullptr)
            expected.push_back(c.lands);
        expected.push_back("keep.txt");
        EXPECT_EQ(names(written), expected) << "entry: " << c.entry;
        // Nothing was written outside the destination.
        EXPECT_EQ(test::folderEntries(dir.path()),
                  (std::vector<std::string>{"in.jwlibrary", "out"}))
            << "entry: " << c.entry;
    }
}

TEST(JwLibraryArchiveExtract, AnArchiveOfOnlyUnsafeNamesHasNoFiles) {
    TempDir dir;
    const fs::path archive = dir / "unsafe.jwlibrary";
    test::writeZip(archive, {{"..", "a"}, {"dir/..", "b"}, {"dir/", ""}, {"x/.", "c"}});
    const QuorvelError error = failure([&] { JwLibraryArchive().extract(archive, dir / "out"); });
    EXPECT_EQ(error.kind(), ErrorKind::Format);
    EXPECT_EQ(error.message(), "Archive contained no files: " + pathToUtf8(archive));
}

TEST(JwLibraryArchiveExtract, AnArchiveWithOnlyAnEndRecordHasNoFiles) {
    TempDir dir;
    const fs::path archive =
        dir.write("empty-zip.jwlibrary", std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    const QuorvelError error = failure([&] { JwLibraryArchive().extract(archive, dir / "out"); });
    EXPECT_EQ(error.describe(), "FormatError: Archive contained no files: " + pathToUtf8(archive));
}

struct NotZipCase {
    const char* name;
    std::string bytes;
};

TEST(JwLibraryArchiveExtract, FilesThatAreNoZipArchiveAreRefusedNamingPathAndFault) {
    TempDir dir;
    const fs::path valid = dir / "valid.zip";
    test::writeZip(valid, {{"userData.db", sampleContent(5000)}, {"manifest.json", "{}"}});
    const std::string validBytes = readWholeFile(valid);

    const std::vector<NotZipCase> cases{
        {"text file", "This is a plain text file, not a backup.\n"},
        {"empty file", ""},
        {"truncated archive", validBytes.substr(0, validBytes.size() / 2)},
        {"archive without its end record", validBytes.substr(0, validBytes.size() - 22)},
        {"lone local header signature", std::string("PK\x03\x04", 4)},
    };
    for (const NotZipCase& c : cases) {
        const fs::path archive = dir.write(std::string(c.name) + ".jwlibrary", c.bytes);
        const QuorvelError error =
            failure([&] { JwLibraryArchive().extract(archive, dir / "out"); });
        const std::string prefix =
            "Not a valid .jwlibrary (ZIP) file: " + pathToUtf8(archive) + " (";
        EXPECT_EQ(error.kind(), ErrorKind::Format) << c.name;
        EXPECT_EQ(error.message().substr(0, prefix.size()), prefix)
            << c.name << ": " << error.message();
        EXPECT_GT(error.message().size(), prefix.size() + 1) << c.name << ": the fault is missing";
        EXPECT_EQ(error.message().back(), ')') << c.name;
        // The input is left as it was.
        EXPECT_EQ(readWholeFile(archive), c.bytes) << c.name;
    }
}

TEST(JwLibraryArchiveExtract, AMissingArchiveIsAFileSystemError) {
    TempDir dir;
    const fs::path archive = dir / "absent.jwlibrary";
    const QuorvelError error = failure([&] { JwLibraryArchive().extract(archive, dir / "out"); });
    EXPECT_EQ(error.kind(), ErrorKind::FileSystem);
    EXPECT_NE(error.message().find(pathToUtf8(archive)), std::string::npos) << error.message();
}

struct FileSystemFailureCase {
    const char* name;
    std::function<void(const TempDir&)> action;
    std::function<std::string(const TempDir&)> prefix;  // the message up to the system's reason
};

// Failures of the file system while unpacking or packing name the path concerned.
TEST(JwLibraryArchive, FileSystemFailuresNameThePath) {
    const auto u = [](const fs::path& path) { return pathToUtf8(path); };
    const std::vector<FileSystemFailureCase> cases{
        {"extract into a folder under a file",
         [](const TempDir& d) {
             d.write("blocker", "a file");
             JwLibraryArchive().extract(d / "in.jwlibrary", d / "blocker" / "out");
         },
         [&](const TempDir& d) {
             return "Cannot create folder " + u(d / "blocker" / "out") + ": ";
         }},
        {"extract an entry over a folder",
         [](const TempDir& d) {
             fs::create_directories(d / "out" / "userData.db");
             JwLibraryArchive().extract(d / "in.jwlibrary", d / "out");
         },
         [&](const TempDir& d) {
             return "Cannot open " + u(fs::canonical(d / "out") / "userData.db") + ": ";
         }},
        {"pack a missing folder",
         [](const TempDir& d) {
             JwLibraryArchive().compressDirectory(d / "absent", d / "merged.jwlibrary");
         },
         [&](const TempDir& d) { return "Cannot list " + u(d / "absent") + ": "; }},
    };
    for (const FileSystemFailureCase& c : cases) {
        TempDir dir;
        test::writeZip(dir / "in.jwlibrary", {{"userData.db", "db"}});
        const QuorvelError error = failure([&] { c.action(dir); });
        const std::string prefix = c.prefix(dir);
        EXPECT_EQ(error.kind(), ErrorKind::FileSystem) << c.name;
        EXPECT_EQ(error.message().rfind(prefix, 0), 0u) << c.name << ": " << error.message();
        EXPECT_GT(error.message().size(), prefix.size()) << c.name << ": no reason";
        EXPECT_FALSE(fs::exists(dir / "merged.jwlibrary")) << c.name;
    }
}

TEST(JwLibraryArchiveExtract, ReadsStoredDeflateAndBzip2Entries) {
    TempDir dir;
    const fs::path archive = dir / "methods.jwlibrary";
    // Larger than the extractor's buffer, so each entry is read in several pieces.
    const std::string big = sampleContent(1024 * 1024 + 17, 7);
    test::writeZip(archive, {{"stored.bin", big, ZipEntry::Method::Store},
                             {"deflated.bin", big, ZipEntry::Method::Deflate},
                             {"bzipped.bin", big, ZipEntry::Method::Bzip2},
                             {"empty.bin", "", ZipEntry::Method::Deflate}});
    const std::vector<fs::path> written = JwLibraryArchive().extract(archive, dir / "out");
    ASSERT_EQ(written.size(), 4u);
    for (const char* name : {"stored.bin", "deflated.bin", "bzipped.bin"}) {
        EXPECT_TRUE(readWholeFile(dir / "out" / name) == big) << name;
    }
    EXPECT_EQ(fs::file_size(dir / "out" / "empty.bin"), 0u);
}

TEST(JwLibraryArchiveExtract, OnlyFileEntriesAreWritten) {
    TempDir dir;
    const fs::path archive = dir / "kinds.jwlibrary";
    test::writeZip(
        archive,
        {
            {"regular.txt", "r", ZipEntry::Method::Deflate, ZipEntry::Kind::UnixFile},
            {"link.txt", "regular.txt", ZipEntry::Method::Store, ZipEntry::Kind::UnixSymlink},
            {"photos", "", ZipEntry::Method::Store, ZipEntry::Kind::UnixDirectory},
            {"untyped.txt", "u", ZipEntry::Method::Deflate, ZipEntry::Kind::UnixUntyped},
            {"notes/", "", ZipEntry::Method::Store, ZipEntry::Kind::Dos},
            {"dos.txt", "d", ZipEntry::Method::Deflate, ZipEntry::Kind::Dos},
        });
    const std::vector<fs::path> written = JwLibraryArchive().extract(archive, dir / "out");
    EXPECT_EQ(names(written), (std::vector<std::string>{"regular.txt", "untyped.txt", "dos.txt"}));
    EXPECT_FALSE(fs::exists(dir / "out" / "link.txt"));
    EXPECT_FALSE(fs::exists(dir / "out" / "photos"));
}

TEST(JwLibraryArchiveExtract, TheLastEntryOfTheSameNameWins) {
    TempDir dir;
    // Two entries named note.txt, holding "first" and then "second".
    const fs::path same = test::testDataPath("same-name-twice.zip");
    const std::vector<fs::path> written = JwLibraryArchive().extract(same, dir / "same");
    EXPECT_EQ(names(written), (std::vector<std::string>{"note.txt", "note.txt"}));
    EXPECT_EQ(readWholeFile(dir / "same" / "note.txt"), "second");

    // Different folders, same last component.
    const fs::path archive = dir / "folders.jwlibrary";
    test::writeZip(archive, {{"a/x.txt", "from a, longer"}, {"b/x.txt", "from b"}});
    JwLibraryArchive().extract(archive, dir / "folders");
    EXPECT_EQ(readWholeFile(dir / "folders" / "x.txt"), "from b");
}

TEST(JwLibraryArchiveExtract, ReplacesFilesAlreadyInTheDestination) {
    TempDir dir;
    const fs::path archive = dir / "in.jwlibrary";
    test::writeZip(archive, {{"userData.db", "new"}});
    dir.write("out/userData.db", "an older and longer content");
    JwLibraryArchive().extract(archive, dir / "out");
    EXPECT_EQ(readWholeFile(dir / "out" / "userData.db"), "new");
}

// Overwrites the 2-byte method field of every header of a one-entry archive.
std::string withMethod(std::string bytes, std::uint16_t method) {
    const test::ZipLayout layout = [&] {
        TempDir scratch;
        return test::readZipLayout(scratch.write("a.zip", bytes));
    }();
    const auto put = [&bytes, method](std::uint64_t at) {
        bytes[at] = static_cast<char>(method & 0xFF);
        bytes[at + 1] = static_cast<char>(method >> 8);
    };
    put(layout.local.at(0).offset + 8);
    put(layout.end.directoryOffset + 10);
    return bytes;
}

TEST(JwLibraryArchiveExtract, UnsupportedMethodsAndDamagedDataFail) {
    TempDir dir;
    const fs::path stored = dir / "stored.zip";
    test::writeZip(stored, {{"userData.db", sampleContent(4000), ZipEntry::Method::Store}});
    const fs::path deflated = dir / "deflated.zip";
    test::writeZip(deflated, {{"userData.db", sampleContent(200000), ZipEntry::Method::Deflate}});
    std::string damaged = readWholeFile(deflated);
    const test::ZipLayout layout = test::readZipLayout(deflated);
    for (std::uint64_t i = 0; i < 64; ++i) {
        damaged[layout.local[0].dataOffset + 10 + i] = static_cast<char>(0xFF);
    }

    const std::vector<std::pair<const char*, std::string>> cases{
        {"method 1 (shrunk)", withMethod(readWholeFile(stored), 1)},
        {"method 6 (imploded)", withMethod(readWholeFile(stored), 6)},
        {"damaged DEFLATE data", damaged},
    };
    for (const auto& [name, bytes] : cases) {
        const fs::path archive = dir.write(std::string(name) + ".jwlibrary", bytes);
        const QuorvelError error =
            failure([&] { JwLibraryArchive().extract(archive, dir / "out"); });
        EXPECT_FALSE(error.message().empty()) << name;
        EXPECT_NE(error.message().find("userData.db"), std::string::npos)
            << name << ": " << error.message();
    }
}

// Damaged content must not reach a merge: an entry whose CRC does not match its content fails
// the extraction with the reader's error.
TEST(JwLibraryArchiveExtract, DamagedContentFailsTheChecksum) {
    TempDir dir;
    const fs::path archive = dir / "crc.jwlibrary";
    test::writeZip(archive, {{"userData.db", "original content", ZipEntry::Method::Store}});
    std::string bytes = readWholeFile(archive);
    const test::ZipLayout layout = test::readZipLayout(archive);
    bytes[layout.local[0].dataOffset] = 'O';  // content changes, the CRC in the headers does not
    writeWholeFile(archive, bytes);
    try {
        JwLibraryArchive().extract(archive, dir / "out");
        ADD_FAILURE() << "extraction should fail";
    } catch (const QuorvelError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Format);
        EXPECT_NE(error.message().find("CRC error"), std::string::npos) << error.message();
    }
}

// --- compressDirectory ----------------------------------------------------------------------

using namespace std::chrono;

Clock fixedClock(sys_seconds at) {
    return [at] { return time_point_cast<system_clock::duration>(at); };
}

TEST(JwLibraryArchivePack, EntriesAreTheFolderFilesInCodeUnitOrder) {
    TempDir dir;
    const fs::path folder = dir / "folder";
    dir.write("folder/userData.db", "db");
    dir.write("folder/manifest.json", "{}");
    dir.write("folder/Photo.JPG", "jpg");
    dir.write("folder/Zeta.png", "z");
    dir.write("folder/alpha.png", "a");
    dir.write("folder/sub/inner.txt", "not packed");
#ifndef _WIN32
    fs::create_symlink("userData.db", folder / "link.db");
#endif
    const fs::path output = dir / "out.jwlibrary";
    JwLibraryArchive().compressDirectory(folder, output);
    EXPECT_EQ(test::zipEntryNames(output),
              (std::vector<std::string>{"Photo.JPG", "Zeta.png", "alpha.png", "manifest.json",
                                        "userData.db"}));
}

TEST(JwLibraryArchivePack, PackThenExtractGivesTheSameFiles) {
    TempDir dir;
    const std::vector<std::pair<std::string, std::string>> files{
        {"userData.db", sampleContent(300000, 3)},
        {"manifest.json", "{\"name\":\"x\"}"},
        {"Ünïcode 📷.jpeg", sampleContent(1000, 4)},
        {"empty.bin", ""},
    };
    for (const auto& [name, bytes] : files)
        dir.write(fs::path("folder") / pathFromUtf8(name), bytes);
    JwLibraryArchive().compressDirectory(dir / "folder", dir / "out.jwlibrary");
    JwLibraryArchive().extract(dir / "out.jwlibrary", dir / "back");
    for (const auto& [name, bytes] : files) {
        EXPECT_TRUE(readWholeFile(dir / "back" / pathFromUtf8(name)) == bytes) << name;
    }
}

// Every header field of a packed entry but its offset and data: the fixed layout, the date,
// and the name, CRC and size of `content`, the same in both headers.
void expectEntryHeaders(const test::ZipLayout::CentralHeader& central,
                        const test::ZipLayout::LocalHeader& local, const std::string& name,
                        const std::string& content, std::uint16_t dosTime, std::uint16_t dosDate) {
    EXPECT_EQ(central.name, name);
    EXPECT_EQ(local.name, name);
    EXPECT_EQ(central.versionMadeBy, 20);  // 2.0, host byte 0
    EXPECT_EQ(central.versionNeeded, 20);
    EXPECT_EQ(local.versionNeeded, 20);
    EXPECT_EQ(central.flags, 0x0800);  // UTF-8 names, no data descriptor, no encryption
    EXPECT_EQ(local.flags, 0x0800);
    EXPECT_EQ(central.method, 8);
    EXPECT_EQ(local.method, 8);
    EXPECT_EQ(central.dosTime, dosTime);
    EXPECT_EQ(local.dosTime, dosTime);
    EXPECT_EQ(central.dosDate, dosDate);
    EXPECT_EQ(local.dosDate, dosDate);
    EXPECT_EQ(central.crc, test::crc32Of(content));
    EXPECT_EQ(local.crc, central.crc);
    EXPECT_EQ(central.uncompressedSize, content.size());
    EXPECT_EQ(local.uncompressedSize, central.uncompressedSize);
    EXPECT_EQ(local.compressedSize, central.compressedSize);
    EXPECT_EQ(central.extra, "");
    EXPECT_EQ(local.extra, "");
    EXPECT_EQ(central.comment, "");
    EXPECT_EQ(central.diskStart, 0);
    EXPECT_EQ(central.internalAttributes, 0);
    EXPECT_EQ(central.externalAttributes, 0644u << 16);
}

// Every header field of a packed archive, read back byte by byte.
TEST(JwLibraryArchivePack, HeaderLayout) {
    if (!test::ScopedTimeZone::supported()) {
        GTEST_SKIP() << "The local time zone cannot be fixed on this platform";
    }
    const test::ScopedTimeZone berlin(test::kBerlinTimeZone);
    TempDir dir;
    const std::vector<std::pair<std::string, std::string>> files{
        {"Photo.JPG", sampleContent(70000, 9)},
        {"manifest.json", "{\n  \"name\": \"x\"\n}"},
        {"userData.db", sampleContent(2 * 1024 * 1024 + 5, 5)},  // spans several buffers
        {"ñame.bin", ""},
    };
    for (const auto& [name, bytes] : files)
        dir.write(fs::path("folder") / pathFromUtf8(name), bytes);
    // 10:20:31 UTC is 12:20:31 in Berlin in summer; DOS time keeps even seconds.
    const fs::path output = dir / "out.jwlibrary";
    JwLibraryArchive(fixedClock(sys_days{2024y / July / 15} + 10h + 20min + 31s))
        .compressDirectory(dir / "folder", output);

    const test::ZipLayout layout = test::readZipLayout(output);
    ASSERT_EQ(layout.central.size(), files.size());
    const std::uint16_t dosTime = (12 << 11) | (20 << 5) | (30 / 2);
    const std::uint16_t dosDate = ((2024 - 1980) << 9) | (7 << 5) | 15;

    std::uint64_t expectedOffset = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& [name, content] = files[i];
        const auto& central = layout.central[i];
        const auto& local = layout.local[i];
        SCOPED_TRACE("entry " + name);

        expectEntryHeaders(central, local, name, content, dosTime, dosDate);
        // Entries follow each other without gaps, so no data descriptor hides between them.
        EXPECT_EQ(local.offset, expectedOffset);
        expectedOffset = local.dataOffset + local.compressedSize;
        // DEFLATE at level 1: exactly what zlib makes at that level, and the content comes back.
        const std::string data = layout.compressedData(i);
        EXPECT_TRUE(data == test::rawDeflate(content, 1));
        EXPECT_TRUE(layout.inflated(i) == content);
    }
    // The level shows in the data: the same content at the default level differs.
    EXPECT_FALSE(layout.compressedData(2) == test::rawDeflate(files[2].second, 6));

    EXPECT_EQ(layout.end.directoryOffset, expectedOffset);
    EXPECT_EQ(layout.end.offset, layout.bytes.size() - 22);  // no archive comment after it
    EXPECT_EQ(layout.end.comment, "");
    EXPECT_EQ(layout.end.disk, 0);
    EXPECT_EQ(layout.end.directoryDisk, 0);
    EXPECT_EQ(layout.end.entries, files.size());
    EXPECT_EQ(layout.end.entriesOnDisk, files.size());
    EXPECT_EQ(layout.end.directoryOffset + layout.end.directorySize, layout.end.offset);
    EXPECT_FALSE(layout.end.zip64);
}

TEST(JwLibraryArchivePack, EachFileIsDatedWhenThePackerTakesItUp) {
    if (!test::ScopedTimeZone::supported()) {
        GTEST_SKIP() << "The local time zone cannot be fixed on this platform";
    }
    const test::ScopedTimeZone utc("UTC0");
    TempDir dir;
    for (const char* name : {"a", "b", "c"})
        dir.write(fs::path("folder") / name, name);
    sys_seconds now = sys_days{2030y / December / 31} + 23h + 59min + 56s;
    const Clock ticking = [&now] {
        const auto at = now;
        now += 2s;
        return time_point_cast<system_clock::duration>(at);
    };
    JwLibraryArchive(ticking).compressDirectory(dir / "folder", dir / "out.jwlibrary");
    const test::ZipLayout layout = test::readZipLayout(dir / "out.jwlibrary");
    ASSERT_EQ(layout.central.size(), 3u);
    const std::vector<std::pair<std::uint16_t, std::uint16_t>> expected{
        {((2030 - 1980) << 9) | (12 << 5) | 31, (23 << 11) | (59 << 5) | 28},
        {((2030 - 1980) << 9) | (12 << 5) | 31, (23 << 11) | (59 << 5) | 29},
        {((2031 - 1980) << 9) | (1 << 5) | 1, 0},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(layout.central[i].dosDate, expected[i].first) << layout.central[i].name;
        EXPECT_EQ(layout.central[i].dosTime, expected[i].second) << layout.central[i].name;
    }
}

TEST(JwLibraryArchivePack, UnzipAcceptsTheArchive) {
#ifdef _WIN32
    GTEST_SKIP() << "unzip is not part of the platform";
#else
    if (std::system("unzip -v >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "unzip is not installed";
    }
    TempDir dir;
    dir.write("folder/userData.db", sampleContent(500000, 2));
    dir.write("folder/manifest.json", "{}");
    dir.write("folder/Ärger.jpeg", sampleContent(3000, 8));
    dir.write("folder/empty", "");
    const fs::path output = dir / "out.jwlibrary";
    JwLibraryArchive().compressDirectory(dir / "folder", output);
    const std::string command = "unzip -tqq '" + pathToUtf8(output) + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
#endif
}

TEST(JwLibraryArchivePack, AnEmptyFolderGivesAnArchiveWithoutEntries) {
    TempDir dir;
    fs::create_directories(dir / "folder");
    JwLibraryArchive().compressDirectory(dir / "folder", dir / "out.jwlibrary");
    EXPECT_EQ(readWholeFile(dir / "out.jwlibrary"),
              std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    EXPECT_TRUE(test::zipEntryNames(dir / "out.jwlibrary").empty());
}

TEST(JwLibraryArchivePack, ReplacesAnExistingOutputAndLeavesNothingBeside) {
    TempDir dir;
    dir.write("folder/userData.db", "db");
    const fs::path output = dir.write("out/merged.jwlibrary", "an old file");
    JwLibraryArchive().compressDirectory(dir / "folder", output);
    EXPECT_EQ(test::zipEntryNames(output), (std::vector<std::string>{"userData.db"}));
    EXPECT_EQ(test::folderEntries(dir / "out"), (std::vector<std::string>{"merged.jwlibrary"}));
}

TEST(JwLibraryArchivePack, CreatesMissingParentsOfTheOutput) {
    TempDir dir;
    dir.write("folder/userData.db", "db");
    const fs::path output = dir / "a" / "b" / "merged.jwlibrary";
    JwLibraryArchive().compressDirectory(dir / "folder", output);
    EXPECT_EQ(test::zipEntryNames(output), (std::vector<std::string>{"userData.db"}));
}

TEST(JwLibraryArchivePack, AFailedPackLeavesWhatWasThereAndNoTemporaryFile) {
    TempDir dir;
    dir.write("folder/userData.db", sampleContent(100000));

    // The output path is taken by a folder: the finished archive cannot be renamed into place.
    const fs::path occupied = dir / "out" / "merged.jwlibrary";
    dir.write("out/merged.jwlibrary/keep.txt", "kept");
    const QuorvelError renameError =
        failure([&] { JwLibraryArchive().compressDirectory(dir / "folder", occupied); });
    EXPECT_EQ(renameError.kind(), ErrorKind::FileSystem);
    EXPECT_EQ(renameError.message().rfind("Cannot rename " + pathToUtf8(dir / "out"), 0), 0u)
        << renameError.message();
    EXPECT_NE(renameError.message().find(" to " + pathToUtf8(occupied) + ": "), std::string::npos)
        << renameError.message();
    EXPECT_EQ(readWholeFile(occupied / "keep.txt"), "kept");
    EXPECT_EQ(test::folderEntries(dir / "out"), (std::vector<std::string>{"merged.jwlibrary"}));

    // The output's parent is a regular file: nothing can be created.
    const fs::path blocker = dir.write("blocker", "a file, not a folder");
    EXPECT_TRUE(test::failsWith(
        [&] { JwLibraryArchive().compressDirectory(dir / "folder", blocker / "merged.jwlibrary"); },
        ErrorKind::FileSystem, "Cannot create folder " + pathToUtf8(blocker) + ": "));
    EXPECT_EQ(readWholeFile(blocker), "a file, not a folder");
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"blocker", "folder", "out"}));
}

// Bytes that do not compress: their DEFLATE data is as large as they are.
std::string noise(std::size_t size) {
    std::string bytes(size, '\0');
    unsigned state = 7;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

// Packing an entry too large to wait in memory spools it on a worker thread. Every write point
// of the packing, the spool's among them, that fails ends it with an error naming the file and
// the reason; the old output stays and neither the spool nor the partial archive remains.
TEST(JwLibraryArchivePack, EveryWritePointThatFailsLeavesTheOldOutputAndNoTemporaryFile) {
    TempDir dir;
    dir.write("folder/big.bin", noise((5 << 20) + 3));
    dir.write("folder/small.txt", "small");
    const fs::path output = dir.write("out/packed.jwlibrary", "the old output");
    const JwLibraryArchive archive(
        [] { return std::chrono::sys_days{std::chrono::year{2025} / 5 / 1}; });

    std::vector<WritePoint> points;
    {
        ScopedFaultInjection counting;
        archive.compressDirectory(dir / "folder", output);
        points = FaultInjection::recorded();
    }
    const std::string packed = readWholeFile(output);
    ASSERT_TRUE(std::any_of(points.begin(), points.end(), [](const WritePoint& point) {
        return fileNameUtf8(point.path).starts_with(".quorvel-spool-");
    })) << "the large entry should be spooled";

    for (std::size_t n = 1; n <= points.size(); ++n) {
        SCOPED_TRACE("point " + std::to_string(n) + ": " + points[n - 1].what + " " +
                     pathToUtf8(points[n - 1].path));
        writeWholeFile(output, "the old output");
        {
            ScopedFaultInjection faults(n, ENOSPC);
            const QuorvelError error =
                failure([&] { archive.compressDirectory(dir / "folder", output); });
            ASSERT_EQ(FaultInjection::failed().size(), 1u);
            const WritePoint point = FaultInjection::failed().front();
            EXPECT_EQ(error.kind(), ErrorKind::FileSystem);
            EXPECT_NE(error.message().find(pathToUtf8(point.path) + ": " + std::strerror(ENOSPC)),
                      std::string::npos)
                << error.message();
        }
        EXPECT_EQ(readWholeFile(output), "the old output");
        EXPECT_EQ(test::folderEntries(dir / "out"), (std::vector<std::string>{"packed.jwlibrary"}));
        EXPECT_EQ(test::folderEntries(dir / "folder"),
                  (std::vector<std::string>{"big.bin", "small.txt"}));
    }
    archive.compressDirectory(dir / "folder", output);
    EXPECT_TRUE(readWholeFile(output) == packed);
}

struct BeforeReplaceCase {
    const char* name;
    bool outputExists;
    bool hookThrows;
};

// The hook runs once, when the archive beside the output is complete; what it decides is final.
TEST(JwLibraryArchivePack, TheHookBeforeTheRenameCanStillCallThePackingOff) {
    const std::vector<BeforeReplaceCase> cases{
        {"throws, an output exists", true, true},
        {"throws, no output yet", false, true},
        {"returns, an output exists", true, false},
        {"returns, no output yet", false, false},
    };
    for (const BeforeReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("folder/userData.db", sampleContent(300000, 11));
        dir.write("folder/manifest.json", "{}");
        const std::string previous = "the previous archive, byte for byte \x01\x02";
        const fs::path output = dir / "out" / "merged.jwlibrary";
        if (c.outputExists) {
            dir.write("out/merged.jwlibrary", previous);
        }

        int calls = 0;
        const auto hook = [&] {
            ++calls;
            // The archive is complete beside the output, which is not touched yet.
            std::vector<std::string> pending;
            for (const std::string& name : test::folderEntries(dir / "out")) {
                if (name != "merged.jwlibrary")
                    pending.push_back(name);
            }
            ASSERT_EQ(pending.size(), 1u);
            EXPECT_EQ(test::zipEntryNames(dir / "out" / pending.front()),
                      (std::vector<std::string>{"manifest.json", "userData.db"}));
            EXPECT_EQ(fs::exists(output), c.outputExists);
            if (c.outputExists) {
                EXPECT_EQ(readWholeFile(output), previous);
            }
            if (c.hookThrows) {
                throw QuorvelError(ErrorKind::Cancelled, "Stopped by the hook");
            }
        };
        if (c.hookThrows) {
            const QuorvelError error = failure(
                [&] { JwLibraryArchive().compressDirectory(dir / "folder", output, hook); });
            EXPECT_EQ(error.describe(), "Cancelled: Stopped by the hook");
            if (c.outputExists) {
                EXPECT_EQ(readWholeFile(output), previous);
            }
            EXPECT_EQ(fs::exists(output), c.outputExists);
        } else {
            JwLibraryArchive().compressDirectory(dir / "folder", output, hook);
            EXPECT_EQ(test::zipEntryNames(output),
                      (std::vector<std::string>{"manifest.json", "userData.db"}));
        }
        EXPECT_EQ(calls, 1);
        // No partial archive is left beside the output.
        EXPECT_EQ(test::folderEntries(dir / "out"),
                  c.outputExists || !c.hookThrows ? std::vector<std::string>{"merged.jwlibrary"}
                                                  : std::vector<std::string>{});
    }
}

TEST(JwLibraryArchivePack, PackingCanBeCalledOffBetweenEntries) {
    TempDir dir;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        dir.write(std::string("folder/") + name, sampleContent(200000, 7));
    }
    const std::string previous = "the previous archive";
    dir.write("out/merged.jwlibrary", previous);
    const fs::path output = dir / "out" / "merged.jwlibrary";

    int entries = 0;
    const QuorvelError error = failure([&] {
        JwLibraryArchive().compressDirectory(
            dir / "folder", output, [] { ADD_FAILURE() << "packing was called off before"; },
            [&] {
                if (++entries == 2) throw QuorvelError(ErrorKind::Cancelled, "Stopped between entries");
            });
    });
    EXPECT_EQ(error.describe(), "Cancelled: Stopped between entries");
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(readWholeFile(output), previous);
    EXPECT_EQ(test::folderEntries(dir / "out"), std::vector<std::string>{"merged.jwlibrary"});

    // Returning lets every entry through, one call each.
    entries = 0;
    JwLibraryArchive().compressDirectory(dir / "folder", output, {}, [&] { ++entries; });
    EXPECT_EQ(entries, 3);
    EXPECT_EQ(test::zipEntryNames(output), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
}

TEST(JwLibraryArchivePack, AnUnreadableFileFailsThePackAndKeepsTheOldOutput) {
#ifdef _WIN32
    GTEST_SKIP() << "Permissions cannot make a file unreadable here";
#else
    TempDir dir;
    dir.write("folder/a.txt", "a");
    const fs::path secret = dir.write("folder/b.txt", "b");
    fs::permissions(secret, fs::perms::none);
    if (std::FILE* probe = std::fopen(secret.c_str(), "rb")) {
        std::fclose(probe);
        GTEST_SKIP() << "Running with rights that read any file";
    }
    const fs::path output = dir.write("out/merged.jwlibrary", "the previous archive");
    const QuorvelError error =
        failure([&] { JwLibraryArchive().compressDirectory(dir / "folder", output); });
    EXPECT_EQ(error.kind(), ErrorKind::FileSystem);
    EXPECT_EQ(readWholeFile(output), "the previous archive");
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"folder", "out"}));
    EXPECT_EQ(test::folderEntries(dir / "out"), (std::vector<std::string>{"merged.jwlibrary"}));
#endif
}

// --- pack with entries of input archives ----------------------------------------------------

// The index in `layout` of the entry named `name`.
std::size_t entryIndex(const test::ZipLayout& layout, const std::string& name) {
    for (std::size_t i = 0; i < layout.central.size(); ++i) {
        if (layout.central[i].name == name)
            return i;
    }
    ADD_FAILURE() << "no entry " << name;
    return 0;
}

// Where the central header of entry `index` starts.
std::uint64_t centralHeaderOffset(const test::ZipLayout& layout, std::size_t index) {
    std::uint64_t offset = layout.end.directoryOffset;
    for (std::size_t i = 0; i < index; ++i) {
        const auto& header = layout.central[i];
        offset += 46 + header.name.size() + header.extra.size() + header.comment.size();
    }
    return offset;
}

// Writes a 4-byte little-endian field of an archive's bytes.
void putU32(std::string& bytes, std::uint64_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A DEFLATE entry passes as its compressed bytes, with its input's CRC and sizes, under the name
// it is given; a stored and a BZIP2 entry are DEFLATE-compressed at level 1 like files. Every
// header field is the packer's own, whatever the input's headers held.
TEST(JwLibraryArchivePackMembers, DeflateEntriesPassByteForByteAndTheRestAreDeflated) {
    TempDir dir;
    const std::string photo = sampleContent(300000, 21);
    const std::string video = noise((1 << 20) * 2 + 5);  // spans several copy buffers
    const std::string stored = sampleContent(70000, 22);
    const std::string bzipped = sampleContent(90000, 23);
    const fs::path input = dir / "phone.jwlibrary";
    test::writeZip(input, {{"userData.db", "db"},
                           {"media/photo.jpg", photo, ZipEntry::Method::Deflate},
                           {"video.mp4", video, ZipEntry::Method::Deflate},
                           {"stored.png", stored, ZipEntry::Method::Store},
                           {"bzipped.png", bzipped, ZipEntry::Method::Bzip2},
                           {"empty.jpg", "", ZipEntry::Method::Deflate}});
    const std::string inputBytes = readWholeFile(input);
    const test::ZipLayout in = test::readZipLayout(input);
    const std::string database = sampleContent(50000, 24);
    const fs::path databaseFile = dir.write("out/userData.db", database);

    const auto archive = ArchiveInput::open(input);
    EXPECT_EQ(archive->files().at("photo.jpg").size, photo.size());
    const std::vector<PackEntry> entries{
        {"01234567_photo.jpg", {}, archive, "photo.jpg"},
        {"bzipped.png", {}, archive, "bzipped.png"},
        {"empty.jpg", {}, archive, "empty.jpg"},
        {"stored.png", {}, archive, "stored.png"},
        {"userData.db", databaseFile, nullptr, {}},
        {"video.mp4", {}, archive, "video.mp4"},
    };
    const fs::path output = dir / "merged.jwlibrary";
    JwLibraryArchive(fixedClock(sys_days{2025y / March / 3} + 4h + 5min + 6s))
        .pack(entries, output);

    const test::ZipLayout out = test::readZipLayout(output);
    ASSERT_EQ(out.central.size(), entries.size());
    const std::map<std::string, const std::string*> contents{
        {"01234567_photo.jpg", &photo}, {"bzipped.png", &bzipped}, {"empty.jpg", nullptr},
        {"stored.png", &stored},        {"userData.db", &database}, {"video.mp4", &video}};
    std::uint64_t expectedOffset = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& central = out.central[i];
        const auto& local = out.local[i];
        SCOPED_TRACE(central.name);
        const std::string content =
            contents.at(central.name) != nullptr ? *contents.at(central.name) : std::string();
        expectEntryHeaders(central, local, entries[i].name, content, (4 << 11) | (5 << 5) | 3,
                           ((2025 - 1980) << 9) | (3 << 5) | 3);
        EXPECT_EQ(local.offset, expectedOffset);
        expectedOffset = local.dataOffset + local.compressedSize;
        EXPECT_TRUE(out.inflated(i) == content);
    }
    // The DEFLATE entries are their input's bytes; the others are made anew at level 1.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"media/photo.jpg", "01234567_photo.jpg"},
             {"video.mp4", "video.mp4"},
             {"empty.jpg", "empty.jpg"}}) {
        const std::size_t a = entryIndex(in, from);
        const std::size_t b = entryIndex(out, to);
        EXPECT_TRUE(out.compressedData(b) == in.compressedData(a)) << to;
        EXPECT_EQ(out.central[b].crc, in.central[a].crc) << to;
    }
    EXPECT_FALSE(out.compressedData(entryIndex(out, "01234567_photo.jpg")) ==
                 test::rawDeflate(photo, 1))
        << "the input's level shows: the bytes were not made anew";
    EXPECT_TRUE(out.compressedData(entryIndex(out, "stored.png")) == test::rawDeflate(stored, 1));
    EXPECT_TRUE(out.compressedData(entryIndex(out, "bzipped.png")) ==
                test::rawDeflate(bzipped, 1));
    EXPECT_EQ(out.end.directoryOffset, expectedOffset);
    EXPECT_TRUE(readWholeFile(input) == inputBytes) << "the input must stay as it was";
}

// A DEFLATE entry whose data does not give its CRC, or does not inflate at all, fails the
// packing with a format error naming the entry and its archive; the old output stays and no
// partial archive is left.
TEST(JwLibraryArchivePackMembers, DamagedEntriesFailWithTheirFormatError) {
    TempDir dir;
    const std::string content = noise((1 << 20) * 3);  // stored blocks: a changed byte inflates
    const fs::path good = dir / "good.jwlibrary";
    test::writeZip(good, {{"a.jpg", "a"}, {"photo.jpg", content}, {"z.jpg", "z"}});
    const std::string bytes = readWholeFile(good);
    const test::ZipLayout layout = test::readZipLayout(good);
    const std::uint64_t data = layout.local.at(1).dataOffset;

    struct DamageCase {
        const char* name;
        std::function<void(std::string&)> damage;
        const char* error;
    };
    const std::vector<DamageCase> cases{
        {"a changed byte deep in the data",
         [&](std::string& b) { b[data + (2 << 20)] = static_cast<char>(b[data + (2 << 20)] ^ 1); },
         "CRC error"},
        {"a changed CRC in both headers",
         [&](std::string& b) {
             b[layout.local[1].offset + 14] ^= 1;
             b[centralHeaderOffset(layout, 1) + 16] ^= 1;
         },
         "CRC error"},
        {"data that is no DEFLATE stream",
         [&](std::string& b) {
             for (std::uint64_t i = 0; i < 64; ++i)
                 b[data + i] = static_cast<char>(0xFF);
         },
         "Compressed data invalid"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string damaged = bytes;
        c.damage(damaged);
        const fs::path input = dir.write("damaged.jwlibrary", damaged);
        const fs::path output = dir.write("out/merged.jwlibrary", "the old output");
        const auto archive = ArchiveInput::open(input);
        const std::vector<PackEntry> entries{{"a.jpg", {}, archive, "a.jpg"},
                                             {"photo.jpg", {}, archive, "photo.jpg"},
                                             {"z.jpg", {}, archive, "z.jpg"}};
        const QuorvelError error = failure([&] { JwLibraryArchive().pack(entries, output); });
        EXPECT_EQ(error.describe(), std::string("FormatError: ") + c.error + " (entry photo.jpg of " +
                                        pathToUtf8(input) + ")");
        EXPECT_EQ(readWholeFile(output), "the old output");
        EXPECT_EQ(test::folderEntries(dir / "out"), std::vector<std::string>{"merged.jwlibrary"});
    }
}

// A directory may claim more compressed bytes than the archive holds, past a DEFLATE stream
// that ends before them: unpacking reads such an entry, so packing takes it through the reader
// and deflates it anew rather than copying bytes that are not there.
TEST(JwLibraryArchivePackMembers, AnEntryClaimingMoreBytesThanTheArchiveHoldsIsDeflatedAnew) {
    TempDir dir;
    const std::string content = sampleContent(20000, 31);
    const fs::path input = dir / "overlong.jwlibrary";
    test::writeZip(input, {{"photo.jpg", content}});
    std::string bytes = readWholeFile(input);
    const test::ZipLayout layout = test::readZipLayout(input);
    const std::uint32_t claimed = layout.central[0].compressedSize + 100000;
    putU32(bytes, layout.local[0].offset + 18, claimed);
    putU32(bytes, centralHeaderOffset(layout, 0) + 20, claimed);
    writeWholeFile(input, bytes);
    JwLibraryArchive().extract(input, dir / "unpacked");
    ASSERT_EQ(readWholeFile(dir / "unpacked" / "photo.jpg"), content);

    const auto archive = ArchiveInput::open(input);
    JwLibraryArchive().pack({{"photo.jpg", {}, archive, "photo.jpg"}}, dir / "out.jwlibrary");
    const test::ZipLayout out = test::readZipLayout(dir / "out.jwlibrary");
    EXPECT_TRUE(out.compressedData(0) == test::rawDeflate(content, 1));
    EXPECT_EQ(out.central[0].crc, test::crc32Of(content));
}

// Unpacking takes an entry whose data gives its CRC for what it is, whatever size the headers
// state; the packed entry states the size its data has.
TEST(JwLibraryArchivePackMembers, AMisstatedSizeIsMendedWhenTheCrcHolds) {
    TempDir dir;
    const std::string content = sampleContent(20000, 32);
    const fs::path input = dir / "misstated.jwlibrary";
    test::writeZip(input, {{"a.jpg", "a"}, {"photo.jpg", content}});
    std::string bytes = readWholeFile(input);
    const test::ZipLayout layout = test::readZipLayout(input);
    putU32(bytes, layout.local[1].offset + 22, 106);
    putU32(bytes, centralHeaderOffset(layout, 1) + 24, 106);
    writeWholeFile(input, bytes);
    JwLibraryArchive().extract(input, dir / "unpacked");
    ASSERT_EQ(readWholeFile(dir / "unpacked" / "photo.jpg"), content);

    const auto archive = ArchiveInput::open(input);
    JwLibraryArchive().pack(
        {{"a.jpg", {}, archive, "a.jpg"}, {"photo.jpg", {}, archive, "photo.jpg"}},
        dir / "out.jwlibrary");
    const test::ZipLayout out = test::readZipLayout(dir / "out.jwlibrary");
    EXPECT_TRUE(out.compressedData(1) == layout.compressedData(1));
    EXPECT_EQ(out.central[1].uncompressedSize, content.size());
    EXPECT_EQ(out.local[1].uncompressedSize, content.size());
    EXPECT_EQ(out.local[0].uncompressedSize, 1u);
    EXPECT_TRUE(out.inflated(1) == content);
    EXPECT_EQ(test::zipEntryNames(dir / "out.jwlibrary"),
              (std::vector<std::string>{"a.jpg", "photo.jpg"}));
}

// An input with more entries than the classic end record counts, copied entry by entry, makes
// an output that needs the Zip64 end records too.
TEST(JwLibraryArchivePackMembers, Zip64InputsAndOutputs) {
    constexpr std::size_t kEntries = 65536;
    TempDir dir;
    const fs::path source = dir.write("source.txt", "x");
    const fs::path input = dir / "many.jwlibrary";
    {
        FilePtr out = openFile(input, "w+b");
        ZipWriter writer(out.get(), input);
        for (std::size_t i = 0; i < kEntries; ++i)
            writer.addFile(std::to_string(i) + ".jpg", source, CivilTime{2024, 5, 6, 7, 8, 10, 0});
        writer.finish();
    }
    ASSERT_TRUE(test::readZipLayout(input).end.zip64);

    const auto archive = ArchiveInput::open(input);
    ASSERT_EQ(archive->files().size(), kEntries);
    std::vector<PackEntry> entries;
    for (const auto& [name, member] : archive->files())
        entries.push_back({"copy-" + name, {}, archive, name});
    const fs::path output = dir / "merged.jwlibrary";
    JwLibraryArchive().pack(entries, output);

    const test::ZipLayout layout = test::readZipLayout(output);
    EXPECT_TRUE(layout.end.zip64);
    EXPECT_EQ(layout.end.entries, 0xFFFF);
    EXPECT_EQ(layout.end.zip64Entries, kEntries);
    ASSERT_EQ(layout.central.size(), kEntries);
    EXPECT_EQ(layout.central.back().name, entries.back().name);
    EXPECT_EQ(layout.inflated(kEntries - 1), "x");
    EXPECT_EQ(test::zipEntryNames(output).size(), kEntries);
}

TEST(JwLibraryArchivePackMembers, TheArchiveDirectoryNamesFilesAsExtractionWould) {
    TempDir dir;
    const fs::path input = dir / "in.jwlibrary";
    test::writeZip(input, {{"a/x.txt", "from a, longer"},
                           {"b/x.txt", "from b"},
                           {"dir/", "", ZipEntry::Method::Store, ZipEntry::Kind::Dos},
                           {"../up.txt", "up"},
                           {"..", "dots"},
                           {"link", "x.txt", ZipEntry::Method::Store, ZipEntry::Kind::UnixSymlink}});
    const auto archive = ArchiveInput::open(input);
    std::vector<std::string> listed;
    for (const auto& [name, member] : archive->files())
        listed.push_back(name);
    EXPECT_EQ(listed, (std::vector<std::string>{"up.txt", "x.txt"}));
    EXPECT_EQ(archive->files().at("x.txt").size, 6u);  // the last entry of the name counts
    JwLibraryArchive().pack({{"x.txt", {}, archive, "x.txt"}}, dir / "out.jwlibrary");
    EXPECT_EQ(test::readZipLayout(dir / "out.jwlibrary").inflated(0), "from b");
}

}  // namespace
}  // namespace quorvel
