/*
 * Exercises FileLock on lock files in a temporary folder. A try yields an optional: filled while
 * the caller holds the lock, empty when somebody else does. The tests then follow that ownership
 * through a move, a release and a destruction.
 */
#include "infrastructure/platform/file_lock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/error.h"
#include "support/expect_error.h"
#include "support/temp_dir.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

TEST(FileLock, OneHolderAtATimeUntilItLetsGo) {
    test::TempDir dir;
    const fs::path path = dir / "merge.lock";
    auto first = FileLock::tryAcquire(path);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(fs::exists(path)) << "a missing file is made";
    EXPECT_FALSE(FileLock::tryAcquire(path).has_value()) << "a held lock is refused";

    FileLock moved = std::move(*first);
    // The optional still contains the moved-from lock. Destroying it here shows that an emptied
    // FileLock lets nothing go that `moved` now holds.
    first.reset();
    EXPECT_FALSE(FileLock::tryAcquire(path).has_value()) << "moving keeps the lock";

    moved.release();
    // A second release must do nothing.
    moved.release();
    EXPECT_TRUE(FileLock::tryAcquire(path).has_value()) << "a released lock is free again";
}

TEST(FileLock, AFileThatCannotBeMadeFailsWithItsPath) {
    test::TempDir dir;
    const fs::path path = dir / "missing" / "merge.lock";
    EXPECT_TRUE(test::failsWith([&] { FileLock::tryAcquire(path); }, ErrorKind::FileSystem,
                                "Cannot lock " + path.string() + ": "));
}

// Looking at another holder's lock file never makes one: there is none to take where none is.
TEST(FileLock, AnExistingLockFileIsTakenOnlyWhenThereAndFree) {
    test::TempDir dir;
    const fs::path path = dir / "owner.lock";
    EXPECT_FALSE(FileLock::tryAcquireExisting(path).has_value());
    EXPECT_FALSE(fs::exists(path)) << "no file is made";
    // Here a missing parent folder gives an empty result, whereas tryAcquire throws for one.
    EXPECT_FALSE(FileLock::tryAcquireExisting(dir / "missing" / "owner.lock").has_value());

    auto held = FileLock::tryAcquire(path);
    ASSERT_TRUE(held.has_value());
    EXPECT_FALSE(FileLock::tryAcquireExisting(path).has_value()) << "a held lock is refused";
    // Destroying the holder frees the lock but leaves the file, which the next call needs to find.
    held.reset();
    auto taken = FileLock::tryAcquireExisting(path);
    ASSERT_TRUE(taken.has_value());
    EXPECT_FALSE(FileLock::tryAcquire(path).has_value()) << "taken like any other lock";
}

}  // namespace
}  // namespace quorvel
