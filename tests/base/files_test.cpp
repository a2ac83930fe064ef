/*
 * Exercises the checked file operations on real files, mostly inside temporary folders that each
 * test makes for itself. Success is checked by reading the disk back; failure by the kind of the
 * error and the start of its message, because the system's reason at the end differs between
 * platforms. Several tests also check that a refused operation left the existing files as they
 * were. Symbolic links, device files and overlong names are tested only where the platform offers
 * them.
 */
#include "base/files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/paths.h"
#include "support/expect_error.h"
#include "support/temp_dir.h"

#ifdef _WIN32
#include <windows.h>
// Leftovers of 16-bit Windows that would swallow names below.
#undef far
#undef near
#endif

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using test::failsWith;
using test::failure;

// Keeps the order of the paths, so that comparing the names also checks the sorting.
std::vector<std::string> fileNames(const std::vector<fs::path>& paths) {
    std::vector<std::string> names;
    for (const fs::path& path : paths)
        names.push_back(fileNameUtf8(path));
    return names;
}

// Whether the platform lets this process make symbolic links (Windows asks for a privilege).
bool makeSymlink(const fs::path& target, const fs::path& link) {
    // With an error code the call does not throw, so a refusal comes back as false and the caller
    // can leave out its link checks.
    std::error_code error;
    fs::create_symlink(target, link, error);
    return !error;
}

// Sets a file's modification time to the microsecond. MinGW's std::filesystem sets whole
// seconds only, so Windows gets its own call.
void setLastWriteTime(const fs::path& file, Instant at) {
#ifdef _WIN32
    HANDLE handle = CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // ASSERT_NE leaves only this helper. The calling test is marked as failed but goes on with the
    // file's time unchanged.
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    // FILETIME counts steps of 100 nanoseconds from 1601, while the instant counts microseconds
    // from 1970. Hence the factor 10 and the offset between the two epochs: one second after 1970
    // began is 10,000,000 steps plus the offset.
    const std::uint64_t ticks =
        static_cast<std::uint64_t>(at.time_since_epoch().count()) * 10 + 116444736000000000ULL;
    // The low half comes first in FILETIME; the cast to DWORD drops the upper 32 bits.
    FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    EXPECT_TRUE(SetFileTime(handle, nullptr, nullptr, &time));
    CloseHandle(handle);
#else
    // The file clock may have an epoch of its own, so the instant has to be converted and not just
    // copied.
    fs::last_write_time(file, std::chrono::file_clock::from_sys(at));
#endif
}

TEST(Files, WholeFilesAreWrittenAndReadAsBytes) {
    test::TempDir dir;
    const fs::path file = dir / "bytes.bin";
    // The length 9 is given because the literal starts with a zero byte, which would otherwise end
    // it at once. Line ends and the byte 1A are the ones a Windows text stream would alter, so
    // they show that files are opened in binary mode. With the tail, the file has 200,009 bytes.
    const std::string bytes = std::string("\0\xFF\r\n\x1A end", 9) + std::string(200000, 'q');
    writeWholeFile(file, bytes);
    // Comparing inside EXPECT_TRUE keeps 200,000 characters out of the output when the test fails.
    EXPECT_TRUE(readWholeFile(file) == bytes);
    // Shorter content over the long file shows that the old tail is cut off; the empty string then
    // has to leave a file of size zero.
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
        // rfind with position 0 can match only at the very start, so a result of 0 means "begins
        // with". The size check after it makes sure that a reason follows the prefix.
        EXPECT_EQ(error.message().rfind("Cannot open " + pathToUtf8(missing) + ": ", 0), 0u)
            << error.message();
        EXPECT_GT(error.message().size(), ("Cannot open " + pathToUtf8(missing) + ": ").size());
    }
    const std::string cannotOpen = "Cannot open " + pathToUtf8(missing) + ": ";
    EXPECT_TRUE(
        failsWith([&] { writeWholeFile(missing, "x"); }, ErrorKind::FileSystem, cannotOpen));
    EXPECT_TRUE(failsWith([&] { readWholeFile(missing); }, ErrorKind::FileSystem, cannotOpen));
}

TEST(Files, PositionsPastFourGibibytes) {
    test::TempDir dir;
    const fs::path path = dir / "seek.bin";
    FilePtr file = openFile(path, "w+b");
    // This is 5,368,709,123. Cut to 32 bits it would become 1,073,741,827, so a narrow offset
    // anywhere on the way shows up in fileTell.
    const std::uint64_t far = (std::uint64_t{5} << 30) + 3;
    // Seeking past the end writes nothing, so the file stays empty on disk.
    fileSeek(file.get(), path, far);
    EXPECT_EQ(fileTell(file.get(), path), far);
    fileSeek(file.get(), path, 0);
    EXPECT_EQ(fileTell(file.get(), path), 0u);
}

TEST(Files, WritesThatDoNotReachTheFileNameIt) {
#ifdef _WIN32
    GTEST_SKIP() << "No device that refuses writes or seeks on this platform";
#else
    // /dev/full takes the bytes into the stream's buffer and refuses them when it is flushed.
    if (fs::exists("/dev/full")) {
        EXPECT_TRUE(failsWith([] { writeWholeFile("/dev/full", "content"); }, ErrorKind::FileSystem,
                              "Cannot write /dev/full: "));
    }
    // A device that cannot be synchronised still takes a whole file: there is nothing to lose.
    writeWholeFile("/dev/null", "content");

    // A pipe has no position.
    std::FILE* pipe = ::popen("cat > /dev/null", "w");
    ASSERT_NE(pipe, nullptr);
    // The stream has no path of its own; this label only has to appear in the message.
    const fs::path label = "the pipe";
    EXPECT_TRUE(failsWith([&] { fileTell(pipe, label); }, ErrorKind::FileSystem,
                          "Cannot seek in the pipe: "));
    EXPECT_TRUE(failsWith([&] { fileSeek(pipe, label, 10); }, ErrorKind::FileSystem,
                          "Cannot seek in the pipe: "));
    ::pclose(pipe);
#endif
}

TEST(Files, CreatingFolders) {
    test::TempDir dir;
    const fs::path nested = dir / "a" / "b" / "c";
    createDirectories(nested);
    EXPECT_TRUE(fs::is_directory(nested));
    createDirectories(nested);  // already there
    EXPECT_TRUE(fs::is_directory(nested));

    // createDirectory tells whether this call made the folder, so that a caller can pick a free
    // name; anything already at the path makes it false.
    EXPECT_TRUE(createDirectory(dir / "one"));
    EXPECT_FALSE(createDirectory(dir / "one"));
    const fs::path file = dir.write("taken", "a file");
    EXPECT_FALSE(createDirectory(file));
    EXPECT_EQ(readWholeFile(file), "a file");
}

TEST(Files, CopyingReplacesOnlyWhenAsked) {
    test::TempDir dir;
    const fs::path from = dir.write("from.txt", "new content");
    const fs::path to = dir.write("to.txt", "old");

    // The refusal must come before the target is touched, which the check for "old" below
    // confirms.
    const QuorvelError refused = failure([&] { copyFile(from, to, IfExists::Fail); });
    EXPECT_EQ(refused.kind(), ErrorKind::FileSystem);
    EXPECT_EQ(refused.message().rfind(
                  "Cannot copy " + pathToUtf8(from) + " to " + pathToUtf8(to) + ": ", 0),
              0u)
        << refused.message();
    EXPECT_EQ(readWholeFile(to), "old");

    copyFile(from, to, IfExists::Replace);
    EXPECT_EQ(readWholeFile(to), "new content");
    // IfExists::Fail objects only to an existing target; with a free name it copies as usual.
    copyFile(from, dir / "fresh.txt", IfExists::Fail);
    EXPECT_EQ(readWholeFile(dir / "fresh.txt"), "new content");
    EXPECT_EQ(readWholeFile(from), "new content");
}

TEST(Files, RenamingReplacesAnExistingFileInOneStep) {
    struct RenameCase {
        const char* name;
        const char* existing;  // what `to` holds first, none when null
    };
    for (const RenameCase& c : {RenameCase{"onto nothing", nullptr},
                                RenameCase{"onto a file", "old content"},
                                RenameCase{"onto an empty file", ""}}) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const fs::path from = dir.write("from.partial", "new content");
        const fs::path to = dir / "to.jwlibrary";
        // Null and the empty string are different cases: null leaves the target absent, while ""
        // creates a file of size zero that has to be replaced.
        if (c.existing != nullptr)
            dir.write("to.jwlibrary", c.existing);
        renameFile(from, to);
        EXPECT_EQ(readWholeFile(to), "new content");
        // The target alone is left, so the source name is gone and no helper file stays behind.
        EXPECT_EQ(dir.list(), (std::vector<std::string>{"to.jwlibrary"}));
    }
}

TEST(Files, RenamingAMissingFileFailsWithBothPaths) {
    test::TempDir dir;
    const fs::path from = dir / "absent.partial";
    // The target exists beforehand to show that a failed rename does not remove it first.
    const fs::path to = dir.write("to.jwlibrary", "kept");
    const QuorvelError error = failure([&] { renameFile(from, to); });
    EXPECT_EQ(error.kind(), ErrorKind::FileSystem);
    EXPECT_EQ(error.message().rfind("Cannot rename " + pathToUtf8(from) + " to " + pathToUtf8(to) +
                                        ": ",
                                    0),
              0u)
        << error.message();
    EXPECT_EQ(readWholeFile(to), "kept");
}

TEST(Files, RemovingFilesAndTrees) {
    test::TempDir dir;
    const fs::path file = dir.write("file.txt", "x");
    // The result tells whether this call removed something, so the second call on the same path
    // gives false and no error.
    EXPECT_TRUE(removeFileIfPresent(file));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(removeFileIfPresent(file));
    const fs::path blocker = dir.write("blocker", "a file, not a folder");
    // A path below a regular file cannot exist, and this counts as "not present", not as a
    // failure.
    EXPECT_FALSE(removeFileIfPresent(blocker / "inside"));

    dir.write("tree/a/b/deep.txt", "deep");
    dir.write("tree/top.txt", "top");
    removeAllNoThrow(dir / "tree");
    EXPECT_FALSE(fs::exists(dir / "tree"));
    removeAllNoThrow(dir / "tree");  // nothing there: no error
    // Must neither throw nor remove the file that stands where a parent folder would be; the
    // listing below still shows "blocker".
    removeAllNoThrow(blocker / "inside");
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"blocker"}));
}

TEST(Files, ListingGivesTheRegularFilesInCodeUnitOrder) {
    test::TempDir dir;
    // Created in an order that is not the expected one. Code unit order puts "Zeta.png" before
    // "a.jpg", since Z is 0x5A and a is 0x61; an order that ignores case would put it last.
    for (const char* name : {"b.txt", "Zeta.png", "a.jpg", "userData.db"})
        dir.write(fs::path("folder") / name, name);
    dir.write("folder/sub/inner.txt", "not listed");
    // The target is relative to the folder of the link, so the link does lead to a regular file
    // and must still be missing from the list.
    const bool withLink = makeSymlink("a.jpg", dir / "folder" / "link.jpg");
    const std::vector<fs::path> files = listRegularFiles(dir / "folder");
    EXPECT_EQ(fileNames(files),
              (std::vector<std::string>{"Zeta.png", "a.jpg", "b.txt", "userData.db"}))
        << (withLink ? "with a link" : "without a link");
    for (const fs::path& file : files)
        EXPECT_EQ(file.parent_path(), dir / "folder") << file;
    fs::create_directories(dir / "empty");
    EXPECT_TRUE(listRegularFiles(dir / "empty").empty());
}

TEST(Files, LastWriteTimeIsTheFilesTimeInUtc) {
    using namespace std::chrono;
    test::TempDir dir;
    const fs::path file = dir.write("dated.txt", "x");
    // The fraction .123456 would be lost if any step on the way kept whole seconds only.
    const Instant at = sys_days{2024y / March / 5} + 10h + 20min + 30s + 123456us;
    setLastWriteTime(file, at);
    EXPECT_EQ(lastWriteTime(file), at);
}

struct KindCase {
    const char* name;
    // Sets up the folder and returns the path to be tested, which need not exist.
    std::function<fs::path(const test::TempDir&)> make;
    bool exists;
    bool regular;
};

TEST(Files, WhatIsAtAPath) {
    // The last three cases have nothing at the path. Both functions must answer false there and
    // not throw, even when the parent is missing or is itself a file.
    const std::vector<KindCase> cases{
        {"regular file", [](const test::TempDir& d) { return d.write("f.txt", "x"); }, true, true},
        {"folder",
         [](const test::TempDir& d) {
             fs::create_directories(d / "folder");
             return d / "folder";
         },
         true, false},
        {"nothing", [](const test::TempDir& d) { return d / "absent.txt"; }, false, false},
        {"missing parent", [](const test::TempDir& d) { return d / "no" / "such.txt"; }, false,
         false},
        {"parent is a file",
         [](const test::TempDir& d) { return d.write("blocker", "x") / "inside.txt"; }, false,
         false},
    };
    for (const KindCase& c : cases) {
        test::TempDir dir;
        const fs::path path = c.make(dir);
        EXPECT_EQ(fileExists(path), c.exists) << c.name;
        EXPECT_EQ(isRegularFile(path), c.regular) << c.name;
    }

    // Links are reported as themselves: one that leads to a file is no regular file, one that
    // leads nowhere still exists.
    test::TempDir dir;
    dir.write("target.txt", "x");
    // If the first link cannot be made, the second is not tried and the link checks are left out.
    if (makeSymlink("target.txt", dir / "link.txt") &&
        makeSymlink("absent.txt", dir / "dangling.txt")) {
        EXPECT_TRUE(fileExists(dir / "link.txt"));
        EXPECT_FALSE(isRegularFile(dir / "link.txt"));
        EXPECT_TRUE(fileExists(dir / "dangling.txt"));
        EXPECT_FALSE(isRegularFile(dir / "dangling.txt"));
    }
}

TEST(Files, SameFileFollowsSpellingsAndLinks) {
    test::TempDir dir;
    const fs::path a = dir.write("sub/a.txt", "x");
    // Same content as the first file, so comparing the bytes would wrongly call the two the same.
    const fs::path b = dir.write("sub/b.txt", "x");
    EXPECT_TRUE(sameFile(a, dir / "sub" / "." / ".." / "sub" / "a.txt"));
    EXPECT_FALSE(sameFile(a, b));
    EXPECT_FALSE(sameFile(a, dir / "absent.txt"));
    // A path without a file is not the same file as anything, even when both arguments are spelled
    // alike.
    EXPECT_FALSE(sameFile(dir / "absent.txt", dir / "absent.txt"));
    std::error_code linkError;
    fs::create_hard_link(a, dir / "hard.txt", linkError);
    // Not every file system supports hard links, so a refusal here only leaves out the check.
    if (!linkError) {
        EXPECT_TRUE(sameFile(a, dir / "hard.txt"));
    }
    // Here a link counts as the file it leads to, unlike in isRegularFile, which reports the link
    // itself.
    if (makeSymlink(a, dir / "soft.txt")) {
        EXPECT_TRUE(sameFile(dir / "soft.txt", a));
    }
}

struct FailureCase {
    const char* name;
    std::function<void()> action;
    std::string prefix;  // the message up to the system's reason
};

// Every operation fails with a file-system error "Cannot <act> <path>: <reason>". The failures
// come from the paths themselves, so that they happen with any rights (administrators too).
TEST(Files, FailuresNameThePathAndTheReason) {
    test::TempDir dir;
    const fs::path file = dir.write("file.txt", "content");
    const fs::path blocker = dir.write("blocker", "a file, not a folder");
    // write returns the path of the file, so its parent is the folder "full". The file inside
    // keeps it from being removed as an empty folder.
    const fs::path full = dir.write("full/keep.txt", "kept").parent_path();
    const fs::path missing = dir / "missing";
    const auto u = [](const fs::path& path) { return pathToUtf8(path); };

    // The actions capture the local paths by reference and therefore must run before this test
    // ends. The copies use IfExists::Replace, so that an existing target cannot be the cause of
    // the failure.
    std::vector<FailureCase> cases{
        {"createDirectories under a file", [&] { createDirectories(blocker / "sub"); },
         "Cannot create folder " + u(blocker / "sub") + ": "},
        {"createDirectory under a file", [&] { createDirectory(blocker / "sub"); },
         "Cannot create folder " + u(blocker / "sub") + ": "},
        {"createDirectory without its parent", [&] { createDirectory(missing / "sub"); },
         "Cannot create folder " + u(missing / "sub") + ": "},
        {"copyFile from nothing", [&] { copyFile(missing, dir / "to.txt", IfExists::Replace); },
         "Cannot copy " + u(missing) + " to " + u(dir / "to.txt") + ": "},
        {"copyFile into a missing folder",
         [&] { copyFile(file, missing / "to.txt", IfExists::Replace); },
         "Cannot copy " + u(file) + " to " + u(missing / "to.txt") + ": "},
        {"removeFileIfPresent on a full folder", [&] { removeFileIfPresent(full); },
         "Cannot remove " + u(full) + ": "},
        {"listRegularFiles of nothing", [&] { listRegularFiles(missing); },
         "Cannot list " + u(missing) + ": "},
        {"listRegularFiles of a file", [&] { listRegularFiles(file); },
         "Cannot list " + u(file) + ": "},
        {"lastWriteTime of nothing", [&] { lastWriteTime(missing); },
         "Cannot read the modification time of " + u(missing) + ": "},
        {"writeWholeFile over a folder", [&] { writeWholeFile(full, "x"); },
         "Cannot open " + u(full) + ": "},
        {"openFile of nothing", [&] { openFile(missing, "rb"); },
         "Cannot open " + u(missing) + ": "},
    };
#ifndef _WIN32
    // A name longer than any file system takes: testing it is an error, not "nothing there".
    const fs::path tooLong = dir / std::string(300, 'n');
    cases.push_back({"fileExists of an impossible name", [&] { fileExists(tooLong); },
                     "Cannot test " + u(tooLong) + ": "});
    cases.push_back({"isRegularFile of an impossible name", [&] { isRegularFile(tooLong); },
                     "Cannot test " + u(tooLong) + ": "});
    cases.push_back({"sameFile with an impossible name", [&] { sameFile(file, tooLong); },
                     "Cannot test " + u(tooLong) + ": "});
    cases.push_back({"removeFileIfPresent of an impossible name",
                     [&] { removeFileIfPresent(tooLong); }, "Cannot remove " + u(tooLong) + ": "});
    // A folder opens for reading here; reading it fails.
    cases.push_back({"readWholeFile of a folder", [&] { readWholeFile(full); },
                     "Cannot read " + u(full) + ": "});
#endif
    for (const FailureCase& c : cases) {
        // Fetching the error itself, and not just a yes or no, allows the kind, the prefix and the
        // presence of a reason to be checked one by one.
        const QuorvelError error = failure(c.action);
        EXPECT_EQ(error.kind(), ErrorKind::FileSystem) << c.name;
        EXPECT_EQ(error.message().rfind(c.prefix, 0), 0u) << c.name << ": " << error.message();
        EXPECT_GT(error.message().size(), c.prefix.size()) << c.name << ": no reason";
    }
    // Nothing was changed on the way.
    EXPECT_EQ(readWholeFile(file), "content");
    EXPECT_EQ(readWholeFile(blocker), "a file, not a folder");
    EXPECT_EQ(readWholeFile(full / "keep.txt"), "kept");
    // The list holds top-level names, so "full" stands for its contents too. Neither "missing" nor
    // "to.txt" may have appeared.
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"blocker", "file.txt", "full"}));
}

// Sets an environment variable for the life of the object.
class ScopedVariable {
  public:
    // The old value is copied into a string before the change, because the pointer from getenv may
    // no longer be valid once the variable is set.
    ScopedVariable(const char* name, const std::string& value) : _name(name) {
        if (const char* previous = std::getenv(name))
            _previous = previous;
        set(value.c_str());
    }
    // Without a previous value the variable is removed again, not left behind as an empty one.
    ~ScopedVariable() { set(_previous ? _previous->c_str() : nullptr); }

  private:
    // A null value means "remove the variable".
    void set(const char* value) {
#ifdef _WIN32
        // Through the wide environment, which GetTempPathW reads; an empty value removes it.
        const std::wstring name(_name, _name + std::strlen(_name));
        _wputenv_s(name.c_str(), value != nullptr ? pathFromUtf8(value).c_str() : L"");
#else
        if (value != nullptr) {
            ::setenv(_name, value, 1);
        } else {
            ::unsetenv(_name);
        }
#endif
    }
    // Only the pointer is kept and the destructor uses it again, so the name must outlive the
    // object, as a string literal does.
    const char* _name;
    std::optional<std::string> _previous;
};

TEST(Files, TheTemporaryFolderMustBeAFolder) {
    // Checked before the variable is changed, so it covers the normal environment.
    EXPECT_TRUE(fs::is_directory(temporaryFolder()));
    test::TempDir dir;
    // The file exists, so the path can be refused only for not being a folder.
    const fs::path file = dir.write("not-a-folder", "x");
#ifdef _WIN32
    // Windows takes TMP first and does not say which folder it tried.
    const ScopedVariable tmp("TMP", pathToUtf8(file));
    EXPECT_TRUE(failsWith([] { temporaryFolder(); }, ErrorKind::FileSystem,
                          "Cannot find the temporary folder: "));
#else
    // Declared after the temporary folder and so destroyed before it: the variable has its old
    // value back by the time the folder is removed.
    const ScopedVariable tmpdir("TMPDIR", pathToUtf8(file));
    EXPECT_TRUE(failsWith([] { temporaryFolder(); }, ErrorKind::FileSystem,
                          "Cannot use the temporary folder " + pathToUtf8(file) + ": "));
#endif
}

}  // namespace
}  // namespace quorvel
