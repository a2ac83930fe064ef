#include "infrastructure/archive/zip_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "base/error.h"
#include "base/files.h"
#include "support/expect_error.h"
#include "support/temp_dir.h"
#include "support/zip_fixture.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// 65,536 entries are more than the classic end record can count: the archive needs the Zip64
// end record and locator, while each entry keeps its classic headers.
TEST(ZipWriter, MoreEntriesThanTheClassicEndRecordCountsUseZip64EndRecords) {
    constexpr std::size_t kEntries = 65536;
    test::TempDir dir;
    const fs::path source = dir.write("source.txt", "x");
    const fs::path output = dir / "many.zip";
    {
        FilePtr out = openFile(output, "w+b");
        ZipWriter writer(out.get(), output);
        const CivilTime time{2024, 5, 6, 7, 8, 10, 0};
        for (std::size_t i = 0; i < kEntries; ++i) {
            writer.addFile(std::to_string(i), source, time);
        }
        writer.finish();
    }
    const test::ZipLayout layout = test::readZipLayout(output);
    EXPECT_TRUE(layout.end.zip64);
    EXPECT_EQ(layout.end.entries, 0xFFFF);
    EXPECT_EQ(layout.end.entriesOnDisk, 0xFFFF);
    EXPECT_EQ(layout.end.zip64Entries, kEntries);
    ASSERT_EQ(layout.central.size(), kEntries);
    EXPECT_EQ(layout.central.back().name, "65535");
    EXPECT_EQ(layout.central.back().versionNeeded, 20);
    EXPECT_EQ(layout.central.back().extra, "");
    EXPECT_EQ(layout.local.back().extra, "");
    EXPECT_EQ(layout.inflated(kEntries - 1), "x");
    EXPECT_EQ(layout.end.zip64DirectoryOffset + layout.end.zip64DirectorySize,
              layout.bytes.size() - 22 - 20 - 56);

    // An independent reader agrees.
    const std::vector<std::string> names = test::zipEntryNames(output);
    ASSERT_EQ(names.size(), kEntries);
    EXPECT_EQ(names[12345], "12345");
}

TEST(ZipWriter, SmallArchivesNeedNoZip64AndOldDatesBecome1980) {
    test::TempDir dir;
    const fs::path source = dir.write("source.txt", "x");
    const fs::path output = dir / "few.zip";
    {
        FilePtr out = openFile(output, "w+b");
        ZipWriter writer(out.get(), output);
        for (std::size_t i = 0; i < 65534; i += 4096) {
            writer.addFile(std::to_string(i), source, CivilTime{});
        }
        writer.finish();
    }
    const test::ZipLayout layout = test::readZipLayout(output);
    EXPECT_FALSE(layout.end.zip64);
    EXPECT_EQ(layout.end.entries, 16);
    // A time before 1980 has no MS-DOS form; it is written as 1980-01-01 00:00.
    EXPECT_EQ(layout.central.front().dosDate, (1 << 5) | 1);
    EXPECT_EQ(layout.central.front().dosTime, 0);
}

// A device that refuses every byte stands in for a full disk: the error names the archive, not
// the entry that was being written.
TEST(ZipWriter, WriteFailuresNameTheArchive) {
#ifdef _WIN32
    GTEST_SKIP() << "No device that refuses writes on this platform";
#else
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "No /dev/full here";
    }
    test::TempDir dir;
    // Pseudo-random bytes do not compress, so the entry is larger than the stream's buffer.
    std::string noise(256 * 1024, '\0');
    unsigned state = 7;
    for (char& c : noise) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    const fs::path source = dir.write("noise.bin", noise);
    const fs::path full = "/dev/full";
    FilePtr out = openFile(full, "wb");
    ZipWriter writer(out.get(), full, dir.path());
    EXPECT_TRUE(test::failsWith([&] { writer.addFile("noise.bin", source, CivilTime{}); },
                                ErrorKind::FileSystem, "Cannot write /dev/full: "));
#endif
}

}  // namespace
}  // namespace quorvel
