#include "infrastructure/archive/verified_copy.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/fault_injection.h"
#include "base/files.h"
#include "base/paths.h"
#include "support/expect_error.h"
#include "support/temp_dir.h"

#ifdef __linux__
#include <sys/mount.h>
#endif

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using test::failure;
using test::TempDir;
using Repeat = FaultInjection::Repeat;

// Bytes that differ from block to block, so that a block written twice or left out shows.
std::string sample(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    unsigned state = seed;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

// A merged backup in one folder and a place chosen for it in another, where a good backup of
// the user's already is.
struct CopyFixture {
    TempDir dir;
    fs::path source;
    fs::path target;
    std::string sourceBytes;
    const std::string oldBytes = "the good backup that was here before, byte for byte \x01\x02";

    explicit CopyFixture(std::size_t size = (5u << 19) + 7) {
        sourceBytes = sample(size, 3);
        source = dir.write("merged/Quorvel_merged.jwlibrary", sourceBytes);
        target = dir.write("chosen/backup.jwlibrary", oldBytes);
    }
    std::vector<std::string> chosenFolder() const {
        return test::folderEntries(target.parent_path());
    }
};

TEST(CopyFileVerified, ReplacesOrMakesTheTargetWithTheSourceBytes) {
    struct Case {
        const char* name;
        std::size_t size;
        bool targetExists;
    };
    const Case cases[] = {
        {"empty source over a backup", 0, true},
        {"exactly one block", 1u << 20, true},
        {"two blocks and a bit over a backup", (2u << 20) + 1, true},
        {"a small one where nothing was", 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopyFixture f(c.size);
        if (!c.targetExists) {
            fs::remove(f.target);
        }
        copyFileVerified(f.source, f.target);
        EXPECT_TRUE(readWholeFile(f.target) == f.sourceBytes);
        EXPECT_TRUE(readWholeFile(f.source) == f.sourceBytes) << "the source must stay";
        EXPECT_EQ(f.chosenFolder(), std::vector<std::string>{"backup.jwlibrary"});
    }
}

// Every write point of one copy, failed in turn as a full disk or an I/O error would, once or
// from then on: the copy fails with the system's reason naming the target, the old backup stays
// byte for byte and nothing else is left beside it.
TEST(CopyFileVerified, EveryWritePointThatFailsKeepsTheTargetAndLeavesNoPartialFile) {
    CopyFixture f;
    std::vector<WritePoint> points;
    {
        ScopedFaultInjection counting;
        copyFileVerified(f.source, f.target);
        points = FaultInjection::recorded();
    }
    ASSERT_TRUE(readWholeFile(f.target) == f.sourceBytes);
    // Opening (the lock and the file), three blocks, flush, sync, close, rename.
    std::vector<std::string> kinds;
    for (const WritePoint& point : points)
        kinds.push_back(point.what);
    EXPECT_EQ(kinds, (std::vector<std::string>{"open", "open", "write", "write", "write", "write",
                                               "sync", "write", "rename"}));

    struct Mode {
        const char* name;
        int code;
        Repeat repeat;
    };
    const Mode modes[] = {{"ENOSPC once", ENOSPC, Repeat::Once},
                          {"ENOSPC from then on", ENOSPC, Repeat::FromThenOn},
                          {"EIO once", EIO, Repeat::Once},
                          {"EIO from then on", EIO, Repeat::FromThenOn}};
    for (const Mode& mode : modes) {
        for (std::size_t n = 1; n <= points.size(); ++n) {
            SCOPED_TRACE(std::string(mode.name) + ", point " + std::to_string(n) + ": " +
                         points[n - 1].what + " " + pathToUtf8(points[n - 1].path));
            writeWholeFile(f.target, f.oldBytes);
            {
                ScopedFaultInjection faults(n, mode.code, mode.repeat);
                const QuorvelError error = failure([&] { copyFileVerified(f.source, f.target); });
                ASSERT_FALSE(FaultInjection::failed().empty());
                const WritePoint point = FaultInjection::failed().front();
                EXPECT_EQ(error.kind(), ErrorKind::FileSystem);
                // The copy beside the target is no file the user knows: the message names
                // the target, with the system's reason.
                EXPECT_EQ(error.message(), "Cannot write " + pathToUtf8(f.target) + ": " +
                                               std::strerror(mode.code))
                    << "failed: " << point.what << " " << pathToUtf8(point.path);
            }
            EXPECT_TRUE(readWholeFile(f.target) == f.oldBytes);
            EXPECT_EQ(f.chosenFolder(), std::vector<std::string>{"backup.jwlibrary"});
        }
    }
    EXPECT_TRUE(readWholeFile(f.source) == f.sourceBytes);
}

// A disk that takes the data and says so, but gives back other bytes: the copy read back does
// not match, and the old backup stays.
TEST(CopyFileVerified, ACopyThatReadsBackWrongIsRefused) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    };
    const Case cases[] = {
        {"one bit changed in the last block",
         [](std::string& bytes) { bytes[bytes.size() - 5] ^= 0x10; }},
        {"cut at 4,096 bytes", [](std::string& bytes) { bytes.resize(4096); }},
        {"one byte more", [](std::string& bytes) { bytes += '\0'; }},
        {"nothing at all", [](std::string& bytes) { bytes.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopyFixture f;
        int calls = 0;
        const QuorvelError error = failure([&] {
            copyFileVerified(f.source, f.target, [&](const fs::path& copy) {
                ++calls;
                EXPECT_EQ(copy.parent_path(), f.target.parent_path());
                std::string bytes = readWholeFile(copy);
                EXPECT_TRUE(bytes == f.sourceBytes) << "the copy is complete when checked";
                c.damage(bytes);
                writeWholeFile(copy, bytes);
            });
        });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(error.describe(), "FileSystemError: Cannot write " + pathToUtf8(f.target) +
                                        ": the written copy does not match the merged backup");
        EXPECT_TRUE(readWholeFile(f.target) == f.oldBytes);
        EXPECT_EQ(f.chosenFolder(), std::vector<std::string>{"backup.jwlibrary"});
    }
}

TEST(CopyFileVerified, TheTargetBeingTheSourceIsRefusedBeforeAnythingIsWritten) {
    CopyFixture f;
    fs::create_hard_link(f.source, f.dir / "merged" / "hard link.jwlibrary");
    const std::vector<fs::path> sameFiles{f.source,
                                          f.source.parent_path() / "." / "Quorvel_merged.jwlibrary",
                                          f.dir / "merged" / "hard link.jwlibrary"};
    for (const fs::path& target : sameFiles) {
        SCOPED_TRACE(pathToUtf8(target));
        std::vector<WritePoint> written;
        {
            ScopedFaultInjection counting;
            const QuorvelError error = failure([&] { copyFileVerified(f.source, target); });
            EXPECT_EQ(error.describe(), "FileSystemError: Cannot write " + pathToUtf8(target) +
                                            ": it is the merged backup itself");
            written = FaultInjection::recorded();
        }
        EXPECT_EQ(written.size(), 0u) << "nothing may be written";
        EXPECT_TRUE(readWholeFile(f.source) == f.sourceBytes);
        EXPECT_EQ(test::folderEntries(f.dir / "merged"),
                  (std::vector<std::string>{"Quorvel_merged.jwlibrary", "hard link.jwlibrary"}));
    }
}

TEST(CopyFileVerified, AMissingSourceFailsWithItsPathAndChangesNothing) {
    CopyFixture f;
    const fs::path missing = f.dir / "merged" / "gone.jwlibrary";
    EXPECT_TRUE(
        test::failsWith([&] { copyFileVerified(missing, f.target); }, ErrorKind::FileSystem,
                        "Cannot open " + pathToUtf8(missing) + ": " + std::strerror(ENOENT)));
    EXPECT_TRUE(readWholeFile(f.target) == f.oldBytes);
    EXPECT_EQ(f.chosenFolder(), std::vector<std::string>{"backup.jwlibrary"});
}

#ifdef __linux__
// A file system of its own in a folder, unmounted when done; `mounted` says whether the machine
// allowed it (it takes root, or the right to mount).
class SmallFileSystem {
  public:
    SmallFileSystem(const fs::path& folder, const char* options) : _folder(folder) {
        fs::create_directories(folder);
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options) == 0) {
            _mounted = true;
        } else {
            _reason = std::strerror(errno);
        }
    }
    ~SmallFileSystem() {
        if (_mounted)
            ::umount2(_folder.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool mounted() const { return _mounted; }
    const std::string& reason() const { return _reason; }

  private:
    fs::path _folder;
    bool _mounted = false;
    std::string _reason;
};
#endif

// A real disk that fills up: a 64 KiB file system that holds a small good backup cannot take a
// larger merged one over it.
TEST(CopyFileVerified, AFullFileSystemFailsAndKeepsTheTarget) {
#ifdef __linux__
    TempDir dir;
    const fs::path source = dir.write("merged.jwlibrary", sample(200'000, 5));
    SmallFileSystem small(dir / "small", "size=64k");
    if (!small.mounted()) {
        GTEST_SKIP() << "cannot mount a small file system here: " << small.reason();
    }
    const std::string good = sample(16'000, 9);
    const fs::path target = dir.write("small/backup.jwlibrary", good);

    const QuorvelError error = failure([&] { copyFileVerified(source, target); });
    EXPECT_EQ(error.kind(), ErrorKind::FileSystem);
    EXPECT_NE(error.message().find(std::strerror(ENOSPC)), std::string::npos) << error.message();
    EXPECT_TRUE(readWholeFile(target) == good);
    EXPECT_EQ(test::folderEntries(dir / "small"), std::vector<std::string>{"backup.jwlibrary"});

    // The same file system takes a merged backup that fits.
    const fs::path fits = dir.write("fits.jwlibrary", sample(20'000, 11));
    copyFileVerified(fits, target);
    EXPECT_TRUE(readWholeFile(target) == readWholeFile(fits));
    EXPECT_EQ(test::folderEntries(dir / "small"), std::vector<std::string>{"backup.jwlibrary"});
#else
    GTEST_SKIP() << "a small file system is mounted on Linux only";
#endif
}

// A folder the copy cannot write into: made so by its permissions, or by a read-only file
// system. Either way the copy fails with the system's reason and the backup there stays.
struct UnwritableCase {
    const char* name;
    bool ownFileSystem;  // the folder is a small file system of its own
    // Makes `folder` (holding the target already) unwritable, or says why this machine cannot.
    std::function<std::string(const fs::path& folder)> lock;
    std::function<void(const fs::path& folder)> unlock;
};

class CopyIntoAnUnwritableFolder : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(CopyIntoAnUnwritableFolder, FailsWithTheReasonAndKeepsTheTarget) {
    const UnwritableCase& c = GetParam();
    TempDir dir;
    const fs::path source = dir.write("merged.jwlibrary", sample(30'000, 13));
    const fs::path folder = dir / "chosen";
    fs::create_directories(folder);
#ifdef __linux__
    // Mounted here so that it is unmounted before the folder goes.
    std::unique_ptr<SmallFileSystem> mounted;
    if (c.ownFileSystem) {
        mounted = std::make_unique<SmallFileSystem>(folder, "size=64k");
        if (!mounted->mounted()) {
            GTEST_SKIP() << "cannot mount a small file system here: " << mounted->reason();
        }
    }
#endif
    const std::string good = "a good backup";
    const fs::path target = dir.write("chosen/backup.jwlibrary", good);
    const std::string skip = c.lock(folder);
    if (!skip.empty()) {
        c.unlock(folder);
        GTEST_SKIP() << skip;
    }

    const QuorvelError error = failure([&] { copyFileVerified(source, target); });
    c.unlock(folder);
    EXPECT_EQ(error.kind(), ErrorKind::FileSystem);
    EXPECT_TRUE(error.message().find(std::strerror(EACCES)) != std::string::npos ||
                error.message().find(std::strerror(EROFS)) != std::string::npos)
        << error.message();
    EXPECT_TRUE(readWholeFile(target) == good);
    EXPECT_EQ(test::folderEntries(folder), std::vector<std::string>{"backup.jwlibrary"});
}

// Whether a file can be made in `folder` after all, as for the superuser or on Windows, where a
// folder's read-only flag does not keep files out.
bool stillWritable(const fs::path& folder) {
    const fs::path probe = folder / "probe";
    const bool made = std::ofstream(probe).good();
    std::error_code ignored;
    fs::remove(probe, ignored);
    return made;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, CopyIntoAnUnwritableFolder,
    ::testing::Values(
        UnwritableCase{"no write permission", false,
                       [](const fs::path& folder) -> std::string {
                           fs::permissions(folder,
                                           fs::perms::owner_write | fs::perms::group_write |
                                               fs::perms::others_write,
                                           fs::perm_options::remove);
                           return stillWritable(folder)
                                      ? "the folder is writable anyway (superuser or Windows)"
                                      : "";
                       },
                       [](const fs::path& folder) {
                           fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
                       }},
        UnwritableCase{"read-only file system", true,
                       [](const fs::path& folder) -> std::string {
#ifdef __linux__
                           return ::mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                                          nullptr) == 0
                                      ? ""
                                      : std::string("cannot make the file system read-only: ") +
                                            std::strerror(errno);
#else
                           (void)folder;
                           return "a read-only file system is mounted on Linux only";
#endif
                       },
                       [](const fs::path&) {}}),
    [](const ::testing::TestParamInfo<UnwritableCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ' || ch == '-')
                ch = '_';
        return name;
    });

}  // namespace
}  // namespace quorvel
