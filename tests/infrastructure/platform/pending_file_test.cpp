#include "infrastructure/platform/pending_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "base/error.h"
#include "base/files.h"
#include "base/paths.h"
#include "infrastructure/platform/file_lock.h"
#include "infrastructure/platform/leftovers.h"
#include "support/expect_error.h"
#include "support/temp_dir.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// While it is written, the file beside the target is a partial file that its writer holds:
// a look for leftovers leaves it. Committed, it is the target; dropped, it is gone.
TEST(PendingFile, IsHeldBesideItsTargetUntilCommittedOrDropped) {
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "committed" : "dropped");
        TempDir dir;
        const fs::path target = dir.write("out/merged.jwlibrary", "the old output");
        fs::path written;
        {
            PendingFile pending(target);
            written = pending.path();
            EXPECT_EQ(written.parent_path(), target.parent_path());
            EXPECT_EQ(matchLeftover(fileNameUtf8(written)), LeftoverKind::PartialFile);
            EXPECT_EQ(pending.target(), target);
            writeWholeFile(written, "the new output");
            removeLeftovers(target.parent_path());
            EXPECT_FALSE(FileLock::tryAcquireExisting(written));
            EXPECT_EQ(readWholeFile(written), "the new output");
            if (commit)
                pending.commit();
        }
        EXPECT_EQ(readWholeFile(target), commit ? "the new output" : "the old output");
        EXPECT_EQ(test::folderEntries(dir / "out"), std::vector<std::string>{"merged.jwlibrary"});
    }
}

#ifndef _WIN32
// What replaces the target is the user's file: readable as any new file of theirs is, under
// their umask, not only by its owner, whatever the target's permissions were.
TEST(PendingFile, TheFileGetsThePermissionsOfAnyNewFileOfTheUser) {
    for (const ::mode_t mask : {::mode_t{022}, ::mode_t{077}, ::mode_t{002}}) {
        SCOPED_TRACE(mask);
        TempDir dir;
        const fs::path target = dir.write("merged.jwlibrary", "old");
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
        const ::mode_t old = ::umask(mask);
        {
            PendingFile pending(target);
            writeWholeFile(pending.path(), "new");
            pending.commit();
        }
        ::umask(old);
        const auto perms = static_cast<::mode_t>(fs::status(target).permissions());
        EXPECT_EQ(perms & 0777, 0666 & ~mask);
    }
}
#endif

TEST(PendingFile, AFolderThatIsNotThereFailsWithThePath) {
    TempDir dir;
    const fs::path target = dir / "missing" / "merged.jwlibrary";
    EXPECT_TRUE(test::failsWith([&] { PendingFile pending(target); }, ErrorKind::FileSystem,
                                "Cannot lock " + pathToUtf8(target.parent_path())));
    EXPECT_EQ(dir.list(), std::vector<std::string>{});
}

}  // namespace
}  // namespace quorvel
