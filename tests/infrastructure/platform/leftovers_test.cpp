/*
 * Tests how entries left by ended processes are recognised, removed and kept from being left at
 * all. A name first gives an entry's kind; whether its lock is held then tells a live entry from a
 * dead one, and removeLeftovers deletes the dead. OwnedFolder is the other side: it makes a folder
 * with a held lock file inside, and the way it ends decides whether the folder goes at once or
 * waits for the next look. The lock has to be held for as long as the entry is in use, so the
 * tests keep the holders alive across each look.
 */
#include "infrastructure/platform/leftovers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/fault_injection.h"
#include "base/files.h"
#include "base/paths.h"
#include "infrastructure/platform/file_lock.h"
#include "support/expect_error.h"
#include "support/temp_dir.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using test::failure;
using test::TempDir;

// Names are matched in full, including case and length: "Quorvel-a1B2c3" has six characters after
// the dash and fits, while five, seven or a dot among them do not.
TEST(LeftoverNames, EachNameHasOneRowAndOthersNone) {
    struct Case {
        const char* name;
        // Empty for a name that is not ours, which a look for leftovers must leave alone.
        std::optional<LeftoverKind> kind;
    };
    const Case cases[] = {
        {"quorvel_1741300000000", LeftoverKind::WorkFolder},
        {"quorvel_1741300000000_2", LeftoverKind::WorkFolder},
        {"quorvel_17.lock", LeftoverKind::WorkLock},
        {".quorvel-0123456789ab.partial", LeftoverKind::PartialFile},
        {"Quorvel-a1B2c3", LeftoverKind::ResultFolder},
        {"quorvel-check-Zz09ab", LeftoverKind::CheckFolder},
        // Others' names, near ours.
        {"Quorvel.txt", std::nullopt},
        {"quorvelx", std::nullopt},
        {"quorvel_", std::nullopt},
        {"quorvel_notes", std::nullopt},
        {"quorvel_17.lock.txt", std::nullopt},
        {"Quorvel_merged_2025-03-06.jwlibrary", std::nullopt},
        {"Quorvel-abc12", std::nullopt},
        {"Quorvel-abc1234", std::nullopt},
        {"Quorvel-ab.c12", std::nullopt},
        {"quorvel-check-", std::nullopt},
        {"quorvel-test-abc123", std::nullopt},
        {".quorvel-0123456789AB.partial", std::nullopt},
        {".quorvel-0123456789a.partial", std::nullopt},
        {".quorvel-.partial", std::nullopt},
        {".quorvel-spool-17-1", std::nullopt},
        {"notes.partial", std::nullopt},
        {".quorvel.lock", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(matchLeftover(c.name), c.kind);
    }
    // Every kind has one row, and fresh names fit their own.
    for (const LeftoverName& row : leftoverNames()) {
        // Comparing addresses shows that the lookup returns the table's own row. Two rows of one
        // kind would fail here, because the lookup can return just one of them.
        EXPECT_EQ(&leftoverName(row.kind), &row);
        // Rows of length 0 have no generated part, so no fresh name can be asked for; WorkFolder
        // is such a kind, and asking for one is a State error below.
        if (row.length != 0) {
            const std::string name = newLeftoverName(row.kind);
            EXPECT_EQ(matchLeftover(name), row.kind) << name;
        }
    }
    // A new kind changes this count, a reminder to give it cases in the tables of this file as
    // well.
    EXPECT_EQ(leftoverNames().size(), 5u);
    EXPECT_EQ(failure([] { newLeftoverName(LeftoverKind::WorkFolder); }).kind(), ErrorKind::State);
}

// What one case puts into the folder and what of it must stay.
struct Holders {
    // Both vectors exist for their lifetime alone: as long as an element is in them, its lock is
    // held and its entry counts as live.
    std::vector<FileLock> locks;
    std::vector<OwnedFolder> folders;
};
// One situation in the folder. All cases are made side by side in the same folder, so their entry
// names must not clash.
struct LeftoverCase {
    const char* name;
    // Makes the entries in `dir`, keeping whatever holds them alive in `holders`; returns the
    // names (directly in `dir`) that must stay.
    std::function<std::set<std::string>(const fs::path& dir, Holders& holders)> make;
};

// Takes the lock at `path`, making the file if needed. Failure is thrown, since gtest's ASSERT
// macros can't be used in a function that returns a value.
FileLock hold(const fs::path& path) {
    std::optional<FileLock> lock = FileLock::tryAcquire(path);
    if (!lock)
        throw std::runtime_error("cannot hold " + pathToUtf8(path));
    // The lock moves out to the caller; the optional destroyed on return is left with an emptied
    // lock and releases nothing.
    return std::move(*lock);
}

// A folder as a dead or live process leaves it: some content, and a lock file inside.
void ownedFolderWithContent(const fs::path& folder) {
    // Content lies several levels deep, so a removal has to be recursive. No lock file is written
    // here: the cases that need one add it, beside the folder or inside it.
    createDirectories(folder / "quorvel_17" / "src_0");
    writeWholeFile(folder / "quorvel_17" / "src_0" / "userData.db", "left behind");
    writeWholeFile(folder / "Quorvel_merged_2025-03-06.jwlibrary", "a merged backup");
}

std::vector<LeftoverCase> leftoverCases() {
    return {
        {"dead work folder with its lock file",
         [](const fs::path& dir, Holders&) -> std::set<std::string> {
             // A work folder's lock file lies beside it under the same name plus ".lock". Nobody
             // holds this one, so both entries go.
             ownedFolderWithContent(dir / "quorvel_100");
             writeWholeFile(dir / "quorvel_100.lock", "");
             return {};
         }},
        {"dead work folder without a lock file",
         [](const fs::path& dir, Holders&) -> std::set<std::string> {
             // For a work folder a missing lock file means dead, unlike for a result folder, which
             // stays without one.
             ownedFolderWithContent(dir / "quorvel_101_1");
             return {};
         }},
        {"live work folder",
         [](const fs::path& dir, Holders& holders) -> std::set<std::string> {
             // The lock is taken before the folder is made. In the other order there would be a
             // moment when the folder has no held lock and looks dead.
             holders.locks.push_back(hold(dir / "quorvel_300.lock"));
             ownedFolderWithContent(dir / "quorvel_300");
             return {"quorvel_300", "quorvel_300.lock"};
         }},
        {"dead lock file whose folder went",
         [](const fs::path& dir, Holders&) -> std::set<std::string> {
             writeWholeFile(dir / "quorvel_400.lock", "");
             return {};
         }},
        {"live lock file whose folder is not made yet",
         [](const fs::path& dir, Holders& holders) -> std::set<std::string> {
             // This is the moment between those two steps: the held lock file must survive though
             // its folder is not there yet.
             holders.locks.push_back(hold(dir / "quorvel_500.lock"));
             return {"quorvel_500.lock"};
         }},
        {"dead partial file",
         [](const fs::path& dir, Holders&) -> std::set<std::string> {
             writeWholeFile(dir / ".quorvel-0123456789ab.partial", "half an archive");
             return {};
         }},
        {"live partial file",
         [](const fs::path& dir, Holders& holders) -> std::set<std::string> {
             // A partial file is its own lock file, so the lock is taken on the very file that is
             // then written.
             holders.locks.push_back(hold(dir / ".quorvel-ba9876543210.partial"));
             writeWholeFile(dir / ".quorvel-ba9876543210.partial", "being written");
             return {".quorvel-ba9876543210.partial"};
         }},
        {"dead result folder",
         [](const fs::path& dir, Holders&) -> std::set<std::string> {
             ownedFolderWithContent(dir / "Quorvel-dead01");
             // The lock file is there but unheld, which is what marks a result folder as dead.
             writeWholeFile(dir / "Quorvel-dead01" / std::string(kOwnedFolderLockName), "");
             return {};
         }},
        {"live result folder",
         [](const fs::path& dir, Holders& holders) -> std::set<std::string> {
             // The first folder put into `holders`; the test below reads it back as folders.at(0),
             // so a case that adds one earlier would shift that index.
             holders.folders.push_back(OwnedFolder::create(dir, LeftoverKind::ResultFolder));
             ownedFolderWithContent(holders.folders.back().path());
             return {fileNameUtf8(holders.folders.back().path())};
         }},
        {"result folder without a lock file, as one being made",
         [](const fs::path& dir, Holders&) -> std::set<std::string> {
             // A folder has to exist before a lock file can be put into it. One without the file
             // may therefore belong to a live owner between the two steps, and it is left alone.
             ownedFolderWithContent(dir / "Quorvel-done01");
             return {"Quorvel-done01"};
         }},
        {"dead check folder",
         [](const fs::path& dir, Holders&) -> std::set<std::string> {
             createDirectories(dir / "quorvel-check-a1b2c3");
             writeWholeFile(dir / "quorvel-check-a1b2c3" / "userData.db", "a checked database");
             writeWholeFile(dir / "quorvel-check-a1b2c3" / std::string(kOwnedFolderLockName), "");
             return {};
         }},
        {"live check folder",
         [](const fs::path& dir, Holders& holders) -> std::set<std::string> {
             holders.folders.push_back(OwnedFolder::create(dir, LeftoverKind::CheckFolder));
             // The folder's lock is held by the object in `holders`, so this file has to survive
             // as well.
             writeWholeFile(holders.folders.back().path() / "userData.db", "being checked");
             return {fileNameUtf8(holders.folders.back().path())};
         }},
        {"others' names",
         [](const fs::path& dir, Holders&) -> std::set<std::string> {
             writeWholeFile(dir / "Quorvel.txt", "a user's notes");
             createDirectories(dir / "quorvelx");
             // The name begins like a work folder's, but "notes" is no number, so the folder and
             // its content stay.
             ownedFolderWithContent(dir / "quorvel_notes");
             writeWholeFile(dir / "notes.partial", "mine");
             writeWholeFile(dir / "Quorvel_merged_2025-03-06.jwlibrary", "a user's backup");
             createDirectories(dir / "quorvel-test-abc123");
             // A file where a folder of ours would be, a folder where a file would be.
             writeWholeFile(dir / "Quorvel-file01", "a file, not a folder");
             // This name does match a partial file, yet the entry is a folder. The name alone must
             // not be enough for a removal.
             createDirectories(dir / ".quorvel-000000000000.partial");
             return {"Quorvel.txt",
                     "quorvelx",
                     "quorvel_notes",
                     "notes.partial",
                     "Quorvel_merged_2025-03-06.jwlibrary",
                     "quorvel-test-abc123",
                     "Quorvel-file01",
                     ".quorvel-000000000000.partial"};
         }},
    };
}

// All kinds side by side in one folder, as in the temporary folder: every dead one goes with
// all it holds, every live one stays as it is, and nothing of anyone else is touched.
TEST(RemoveLeftovers, DeadOnesGoLiveOnesAndOthersStay) {
    TempDir dir;
    Holders holders;
    std::set<std::string> expected;
    // Kept per case besides the merged set, so that a missing entry is reported under the name of
    // its case.
    std::vector<std::pair<const char*, std::set<std::string>>> stays;
    for (const LeftoverCase& c : leftoverCases()) {
        const std::set<std::string> names = c.make(dir.path(), holders);
        expected.insert(names.begin(), names.end());
        stays.emplace_back(c.name, names);
    }

    removeLeftovers(dir.path());

    // Listed once after the look, so that the checks below all judge the same state.
    const std::vector<std::string> left = dir.list();
    for (const auto& [name, names] : stays) {
        SCOPED_TRACE(name);
        for (const std::string& kept : names) {
            EXPECT_TRUE(std::find(left.begin(), left.end(), kept) != left.end()) << kept;
        }
    }
    // The loop above finds what went wrongly; this equality also finds what should have gone but
    // is still there.
    EXPECT_EQ(std::set<std::string>(left.begin(), left.end()), expected);
    // A live one keeps its content.
    EXPECT_EQ(readWholeFile(dir / "quorvel_300" / "quorvel_17" / "src_0" / "userData.db"),
              "left behind");
    EXPECT_EQ(readWholeFile(dir / ".quorvel-ba9876543210.partial"), "being written");
    // The names are in byte order: '.' comes before 'Q', and 'Q' before 'q'.
    EXPECT_EQ(test::folderEntries(holders.folders.at(0).path()),
              (std::vector<std::string>{std::string(kOwnedFolderLockName),
                                        "Quorvel_merged_2025-03-06.jwlibrary", "quorvel_17"}));

    // Once their owners are gone, the live ones go too, and only others' names stay.
    holders = Holders();
    removeLeftovers(dir.path());
    // "Quorvel-done01" is still here: without a lock file it stays even when nobody owns it.
    EXPECT_EQ(dir.list(), (std::vector<std::string>{
                              ".quorvel-000000000000.partial", "Quorvel-done01", "Quorvel-file01",
                              "Quorvel.txt", "Quorvel_merged_2025-03-06.jwlibrary", "notes.partial",
                              "quorvel-test-abc123", "quorvel_notes", "quorvelx"}));
}

// Each kind alone, with the kinds asked for: only those go.
TEST(RemoveLeftovers, OnlyTheKindsAskedForGo) {
    // One dead entry of each kind, with `folder` and `lockInside` telling how to build it.
    struct Case {
        LeftoverKind kind;
        const char* name;
        bool folder;
        const char* lockInside;  // empty: none
    };
    const Case cases[] = {
        {LeftoverKind::WorkFolder, "quorvel_100", true, ""},
        {LeftoverKind::WorkLock, "quorvel_200.lock", false, ""},
        {LeftoverKind::PartialFile, ".quorvel-0123456789ab.partial", false, ""},
        {LeftoverKind::ResultFolder, "Quorvel-dead01", true, ".quorvel.lock"},
        {LeftoverKind::CheckFolder, "quorvel-check-dead01", true, ".quorvel.lock"},
    };
    for (const Case& asked : cases) {
        SCOPED_TRACE(asked.name);
        TempDir dir;
        // All five kinds are made for each kind asked for, so the four others show that the filter
        // holds.
        for (const Case& c : cases) {
            if (c.folder) {
                createDirectories(dir / c.name);
                writeWholeFile(dir / c.name / "content", "left behind");
                // Result and check folders need an unheld lock file to count as dead. Without it
                // they would stay even when asked for, and the test would fail.
                if (*c.lockInside != '\0')
                    writeWholeFile(dir / c.name / c.lockInside, "");
            } else {
                writeWholeFile(dir / c.name, "left behind");
            }
        }
        removeLeftovers(dir.path(), {asked.kind});
        std::vector<std::string> expected;
        for (const Case& c : cases) {
            if (c.kind != asked.kind)
                expected.push_back(c.name);
        }
        // The table is not in name order, while the list it is compared with is:
        // ".quorvel-0123456789ab.partial" is third in the table but first in the folder.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(dir.list(), expected);
    }
}

TEST(RemoveLeftovers, AFolderThatCannotBeListedIsNoFailure) {
    TempDir dir;
    // A missing folder and, below, a path that is a file: both calls must return without throwing,
    // and the file must keep its content.
    removeLeftovers(dir / "missing");
    const fs::path file = dir.write("a file", "not a folder");
    removeLeftovers(file);
    EXPECT_EQ(readWholeFile(file), "not a folder");
}

// A link named like a dead folder of ours leads to someone's folder, whose content stays.
TEST(RemoveLeftovers, LinksAreNeverFollowed) {
    TempDir dir;
    createDirectories(dir / "elsewhere");
    writeWholeFile(dir / "elsewhere" / "keep.txt", "someone's file");
    // With this unheld lock file the target would pass for a dead result folder if the link were
    // followed, so the test can't succeed merely because the lock is absent.
    writeWholeFile(dir / "elsewhere" / std::string(kOwnedFolderLockName), "");
    writeWholeFile(dir / "target.partial", "someone's file");
    std::error_code error;
    // The error_code overload reports a refusal instead of throwing. Windows may refuse links to
    // an ordinary user, and the test is then skipped.
    fs::create_directory_symlink(dir / "elsewhere", dir / "Quorvel-link01", error);
    if (!error)
        fs::create_symlink(dir / "target.partial", dir / ".quorvel-0123456789ab.partial", error);
    if (error) {
        GTEST_SKIP() << "cannot make links here: " << error.message();
    }
    removeLeftovers(dir.path());
    // The links themselves stay too, along with what they lead to.
    EXPECT_EQ(dir.list(),
              (std::vector<std::string>{".quorvel-0123456789ab.partial", "Quorvel-link01",
                                        "elsewhere", "target.partial"}));
    EXPECT_EQ(readWholeFile(dir / "elsewhere" / "keep.txt"), "someone's file");
}

// --- OwnedFolder -----------------------------------------------------------------------------

TEST(OwnedFolder, IsANewLockedFolderOfItsKind) {
    TempDir dir;
    for (const LeftoverKind kind : {LeftoverKind::ResultFolder, LeftoverKind::CheckFolder}) {
        OwnedFolder first = OwnedFolder::create(dir.path(), kind);
        // A second folder of the same kind in the same parent, alive together with the first, must
        // get a name of its own.
        OwnedFolder second = OwnedFolder::create(dir.path(), kind);
        for (const OwnedFolder* folder : {&first, &second}) {
            EXPECT_EQ(folder->path().parent_path(), dir.path());
            EXPECT_EQ(matchLeftover(fileNameUtf8(folder->path())), kind);
            EXPECT_EQ(test::folderEntries(folder->path()),
                      std::vector<std::string>{std::string(kOwnedFolderLockName)});
            EXPECT_FALSE(FileLock::tryAcquireExisting(folder->path() / kOwnedFolderLockName))
                << "held while the object lives";
#ifndef _WIN32
            // Whatever the umask, what a merge works on is for its user alone.
            EXPECT_EQ(fs::status(folder->path()).permissions() & fs::perms::all,
                      fs::perms::owner_all);
#endif
        }
        EXPECT_NE(first.path(), second.path());
    }
    // Two kinds times two folders. Their owners are gone by now, so this also shows that a folder
    // is kept when `create` is not told how to end.
    EXPECT_EQ(dir.list().size(), 4u);
}

// How an owner ends, and what is left of its folder then and after the next start's look.
TEST(OwnedFolder, EndsAsAskedAndWhatItKeepsGoesAtTheNextLook) {
    // `atEnd` is fixed when the folder is made, while `end` acts on the living owner and may
    // override it.
    struct Case {
        const char* name;
        OwnedFolder::AtEnd atEnd;
        std::function<void(OwnedFolder&)> end;  // before the object goes
        bool staysUntilTheNextLook;
    };
    const Case cases[] = {
        {"destroyed, kept", OwnedFolder::AtEnd::Keep, [](OwnedFolder&) {}, true},
        {"destroyed, removed", OwnedFolder::AtEnd::Remove, [](OwnedFolder&) {}, false},
        {"released, though removed at its end", OwnedFolder::AtEnd::Remove,
         [](OwnedFolder& folder) { folder.release(); }, true},
        {"removed now", OwnedFolder::AtEnd::Keep, [](OwnedFolder& folder) { folder.removeNow(); },
         false},
        {"moved away and destroyed, removed", OwnedFolder::AtEnd::Remove,
         [](OwnedFolder& folder) { OwnedFolder taken = std::move(folder); }, false},
        {"replaced by another, kept", OwnedFolder::AtEnd::Keep,
         [](OwnedFolder& folder) {
             // The assignment ends the old folder as that one was asked to, here by keeping it.
             // The new folder in "other" is removed when `folder` goes out of scope.
             folder = OwnedFolder::create(folder.path().parent_path() / "other",
                                          LeftoverKind::CheckFolder, OwnedFolder::AtEnd::Remove);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        createDirectories(dir / "other");
        fs::path path;
        {
            OwnedFolder folder =
                OwnedFolder::create(dir.path(), LeftoverKind::ResultFolder, c.atEnd);
            path = folder.path();
            writeWholeFile(path / "Quorvel_merged_2025-03-06.jwlibrary", "a merged backup");
            c.end(folder);
            // After a move the path is empty, after the replacement it lies in "other"; a case
            // that leaves the path unchanged needs no check.
            if (folder.path() != path) {
                EXPECT_TRUE(folder.path().empty() || folder.path().parent_path() == dir / "other");
            }
        }
        // Checked after the scope has closed, so the destructor has run and no lock is held any
        // more.
        EXPECT_EQ(fs::exists(path), c.staysUntilTheNextLook);
        EXPECT_EQ(test::folderEntries(dir / "other"), std::vector<std::string>{})
            << "a folder taken over ends as it was asked to";
        if (c.staysUntilTheNextLook) {
            EXPECT_EQ(readWholeFile(path / "Quorvel_merged_2025-03-06.jwlibrary"),
                      "a merged backup");
        }
        // A kept folder still has its lock file, now free, so this look removes it. For a folder
        // already gone, the list below just confirms that "other" was left.
        removeLeftovers(dir.path());
        EXPECT_EQ(dir.list(), std::vector<std::string>{"other"});
    }
}

TEST(OwnedFolder, AMovedOwnerStillHoldsItsFolder) {
    TempDir dir;
    OwnedFolder first = OwnedFolder::create(dir.path(), LeftoverKind::ResultFolder);
    const fs::path path = first.path();
    OwnedFolder moved = std::move(first);
    EXPECT_TRUE(first.path().empty());
    EXPECT_EQ(moved.path(), path);
    first.removeNow();  // owns nothing: does nothing
    // The lock went along with the move, so this look finds the folder held and leaves it.
    removeLeftovers(dir.path());
    EXPECT_TRUE(fs::exists(path / kOwnedFolderLockName));
    EXPECT_FALSE(FileLock::tryAcquireExisting(path / kOwnedFolderLockName));
}

TEST(OwnedFolder, AFolderThatCannotBeMadeFailsWithItsPath) {
    TempDir dir;
    const fs::path missing = dir / "missing";
    const QuorvelError error =
        failure([&] { OwnedFolder::create(missing, LeftoverKind::CheckFolder); });
    EXPECT_EQ(error.kind(), ErrorKind::FileSystem);
    // Only the start of the name is compared, since the rest is generated anew for each folder.
    EXPECT_TRUE(error.message().starts_with("Cannot create folder " +
                                            pathToUtf8(missing / "quorvel-check-")))
        << error.message();
    // ENOENT shows that the missing parent is not made along the way.
    EXPECT_TRUE(error.message().ends_with(std::string(": ") + std::strerror(ENOENT)))
        << error.message();

    // A work folder is refused as a wrong argument, and the empty list afterwards shows that
    // nothing was made first.
    EXPECT_EQ(failure([&] { OwnedFolder::create(dir.path(), LeftoverKind::WorkFolder); }).kind(),
              ErrorKind::Argument);
    EXPECT_EQ(dir.list(), std::vector<std::string>{});
}

// Making the folder and its lock file: either failing leaves nothing behind.
TEST(OwnedFolder, EveryWritePointThatFailsLeavesNothing) {
    TempDir dir;
    std::vector<WritePoint> points;
    {
        // A first run without faults records the write points in order. The folder is removed at
        // once, so that it does not show up in the lists checked below.
        ScopedFaultInjection counting;
        OwnedFolder::create(dir.path(), LeftoverKind::ResultFolder, OwnedFolder::AtEnd::Remove);
        points = FaultInjection::recorded();
    }
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].what, "create folder");
    EXPECT_EQ(points[1].what, "open");
    EXPECT_EQ(points[1].path.filename(), fs::path(kOwnedFolderLockName));
    // Fault numbers count from 1 and the vector from 0, hence n - 1. Run 1 fails at making the
    // folder, run 2 at opening the lock file.
    for (std::size_t n = 1; n <= points.size(); ++n) {
        SCOPED_TRACE(points[n - 1].what);
        ScopedFaultInjection faults(n, ENOSPC);
        const QuorvelError error =
            failure([&] { OwnedFolder::create(dir.path(), LeftoverKind::ResultFolder); });
        EXPECT_EQ(error.kind(), ErrorKind::FileSystem);
        EXPECT_TRUE(error.message().ends_with(std::string(": ") + std::strerror(ENOSPC)))
            << error.message();
        // The message must name the path at which the fault struck: the folder in run 1, the lock
        // file in run 2.
        EXPECT_NE(error.message().find(pathToUtf8(FaultInjection::failed().at(0).path)),
                  std::string::npos)
            << error.message();
        // In run 2 the folder was already made when the fault came, so `create` has to take it
        // away again before it throws.
        EXPECT_EQ(dir.list(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace quorvel
