#include "base/files.h"

#include <gtest/gtest.h>

#include <string>

#include "base/error.h"
#include "base/paths.h"
#include "support/temp_dir.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

TEST(Files, WholeFilesAreWrittenAndReadAsBytes) {
    test::TempDir dir;
    const fs::path file = dir / "bytes.bin";
    const std::string bytes = std::string("\0\xFF\r\n\x1A end", 9) + std::string(200000, 'q');
    writeWholeFile(file, bytes);
    EXPECT_TRUE(readWholeFile(file) == bytes);
    writeWholeFile(file, "short");
    EXPECT_EQ(readWholeFile(file), "short");
    writeWholeFile(file, "");
    EXPECT_EQ(fs::file_size(file), 0u);
}

TEST(Files, OpenFailuresNameThePathAndTheReason) {
    test::TempDir dir;
    const fs::path missing = dir / "missing" / "file.txt";
    try {
        openFile(missing, "rb");
        FAIL() << "no error";
    } catch (const QuorvelError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::FileSystem);
        EXPECT_EQ(error.message().rfind("Cannot open " + pathToUtf8(missing) + ": ", 0), 0u)
            << error.message();
        EXPECT_GT(error.message().size(), ("Cannot open " + pathToUtf8(missing) + ": ").size());
    }
    EXPECT_THROW(writeWholeFile(missing, "x"), QuorvelError);
    EXPECT_THROW(readWholeFile(missing), QuorvelError);
}

TEST(Files, PositionsPastFourGibibytes) {
    test::TempDir dir;
    FilePtr file = openFile(dir / "seek.bin", "w+b");
    const std::uint64_t far = (std::uint64_t{5} << 30) + 3;
    // Seeking past the end writes nothing, so the file stays empty on disk.
    fileSeek(file.get(), far);
    EXPECT_EQ(fileTell(file.get()), far);
    fileSeek(file.get(), 0);
    EXPECT_EQ(fileTell(file.get()), 0u);
}

}  // namespace
}  // namespace quorvel
