/*
 * Checks the fault injection by running checked file operations while it is armed. For each
 * operation a first run only counts the write points passed; then the operation runs once per
 * point in a new folder with that point set to fail, and finally once with nothing armed. A
 * ScopedFaultInjection arms the process-wide state for its scope, so folders and input files have
 * to be prepared before it is created. The count and the list of failed points can still be read
 * after the scope has ended.
 */
#include "base/fault_injection.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "base/paths.h"
#include "support/expect_error.h"
#include "support/temp_dir.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using Repeat = FaultInjection::Repeat;

// One checked file operation and the error each of its write points gives when it fails, in
// the order the operation passes them.
struct OperationCase {
    const char* name;
    // Runs before anything is armed, so the files it writes are neither counted nor made to fail.
    std::function<void(const test::TempDir&)> prepare;
    std::function<void(const test::TempDir&)> run;
    // Computed from the folder and not stored as text, because each run gets a new folder and the
    // messages contain its path. The size of the list is also the expected number of write points.
    std::function<std::vector<std::string>(const test::TempDir&)> failures;
};

std::vector<OperationCase> operationCases() {
    // The cases are called after this function has returned, so they capture this helper by value.
    const auto at = [](const test::TempDir& dir, const char* name) {
        return pathToUtf8(dir / name);
    };
    return {
        {"writing a whole file", [](const test::TempDir&) {},
         [](const test::TempDir& dir) { writeWholeFile(dir / "file.txt", "content"); },
         [at](const test::TempDir& dir) {
             const std::string file = at(dir, "file.txt");
             // Five points, of which the second, third and fifth share one message; only their
             // position tells them apart.
             return std::vector<std::string>{"Cannot open " + file, "Cannot write " + file,
                                             "Cannot write " + file, "Cannot sync " + file,
                                             "Cannot write " + file};
         }},
        {"creating folders", [](const test::TempDir&) {},
         [](const test::TempDir& dir) {
             // Two folders are missing here, a and a/b, yet the call passes one write point and
             // its error names the full path. The next call needs the folder a that this one
             // makes.
             createDirectories(dir / "a" / "b");
             createDirectory(dir / "a" / "c");
         },
         [](const test::TempDir& dir) {
             return std::vector<std::string>{"Cannot create folder " + pathToUtf8(dir / "a" / "b"),
                                             "Cannot create folder " + pathToUtf8(dir / "a" / "c")};
         }},
        {"copying, renaming and removing",
         [](const test::TempDir& dir) { dir.write("from.txt", "content"); },
         [](const test::TempDir& dir) {
             // Each step works on what the step before left behind, so the three points are always
             // met in this order.
             copyFile(dir / "from.txt", dir / "copy.txt", IfExists::Fail);
             renameFile(dir / "copy.txt", dir / "renamed.txt");
             removeFileIfPresent(dir / "from.txt");
         },
         [at](const test::TempDir& dir) {
             return std::vector<std::string>{
                 "Cannot copy " + at(dir, "from.txt") + " to " + at(dir, "copy.txt"),
                 "Cannot rename " + at(dir, "copy.txt") + " to " + at(dir, "renamed.txt"),
                 "Cannot remove " + at(dir, "from.txt")};
         }},
        {"seeking in a file being written", [](const test::TempDir&) {},
         [](const test::TempDir& dir) {
             // The five calls pass one point each: open, write, seek, flush and close. A failed
             // flush or close is reported as "Cannot write", since bytes may still be waiting in
             // the stream until then.
             FilePtr file = openFile(dir / "seek.bin", "w+b");
             writeBytes(file.get(), dir / "seek.bin", "abc", 3);
             fileSeek(file.get(), dir / "seek.bin", 1);
             flushFile(file.get(), dir / "seek.bin");
             closeFile(std::move(file), dir / "seek.bin");
         },
         [at](const test::TempDir& dir) {
             const std::string file = at(dir, "seek.bin");
             return std::vector<std::string>{"Cannot open " + file, "Cannot write " + file,
                                             "Cannot seek in " + file, "Cannot write " + file,
                                             "Cannot write " + file};
         }},
        {"reading, which writes nothing",
         [](const test::TempDir& dir) { dir.write("read.txt", "content"); },
         [](const test::TempDir& dir) {
             // Opening an existing file with "r+b" is not a write point, although "w+b" in the
             // case above is one. The empty list means that only the count of zero and the final
             // run without faults are checked.
             readWholeFile(dir / "read.txt");
             openFile(dir / "read.txt", "rb");
             openFile(dir / "read.txt", "r+b");
         },
         [](const test::TempDir&) { return std::vector<std::string>{}; }},
    };
}

// Each operation passes its write points in order, and each point fails with the error the
// system call gives, with the system's reason; with nothing armed, the operation succeeds.
TEST(FaultInjection, EachWritePointFailsWithTheErrorOfItsSystemCall) {
    for (const OperationCase& c : operationCases()) {
        SCOPED_TRACE(c.name);
        // Two codes show that the reason in the message comes from the injected code.
        for (const int code : {ENOSPC, EIO}) {
            std::size_t count = 0;
            {
                test::TempDir dir;
                c.prepare(dir);
                // Built without a point to fail, it lets the operation succeed and only counts.
                ScopedFaultInjection counting;
                c.run(dir);
                count = c.failures(dir).size();
                EXPECT_EQ(FaultInjection::calls(), count);
            }
            // Points are numbered from 1 and the messages from 0. For "writing a whole file", n =
            // 4 expects failures[3], "Cannot sync".
            for (std::size_t n = 1; n <= count; ++n) {
                test::TempDir dir;
                c.prepare(dir);
                // Declared after the folder, so it is destroyed first and the folder's own cleanup
                // runs disarmed.
                ScopedFaultInjection faults(n, code);
                EXPECT_TRUE(test::failsWith([&] { c.run(dir); }, ErrorKind::FileSystem,
                                            c.failures(dir)[n - 1] + ": " + std::strerror(code)))
                    << "point " << n;
                // One entry shows that the error came from the injected point and that no second
                // point failed on the way out.
                EXPECT_EQ(FaultInjection::failed().size(), 1u);
            }
            test::TempDir again;
            c.prepare(again);
            c.run(again);
        }
    }
}

// A point fails once, or from then on as on a disk that stays full; disarmed, nothing is
// counted.
TEST(FaultInjection, PointsFailOnceOrFromThenOnAndAreNotCountedWhenDisarmed) {
    test::TempDir dir;
    struct Case {
        Repeat repeat;
        std::vector<bool> created;
        std::vector<std::string> failed;
    };
    const std::vector<Case> cases = {
        {Repeat::Once, {true, false, true, true}, {"b"}},
        {Repeat::FromThenOn, {true, false, false, false}, {"b", "c", "d"}}};
    for (const Case& c : cases) {
        test::TempDir folder;
        std::vector<bool> created;
        {
            // Armed at the second call: "a" succeeds and "b" fails. With Once, "c" and "d" succeed
            // again; with FromThenOn they fail too.
            ScopedFaultInjection faults(2, ENOSPC, c.repeat);
            for (const char* name : {"a", "b", "c", "d"}) {
                try {
                    created.push_back(createDirectory(folder / name));
                } catch (const QuorvelError&) {
                    // The folder starts empty, so a false in this list comes from an exception and
                    // not from a name already taken.
                    created.push_back(false);
                }
            }
            // Failed calls are counted like the others, so both modes reach four.
            EXPECT_EQ(FaultInjection::calls(), 4u);
        }
        EXPECT_EQ(created, c.created);
        std::vector<std::string> failed;
        for (const WritePoint& point : FaultInjection::failed()) {
            failed.push_back(fileNameUtf8(point.path));
        }
        EXPECT_EQ(failed, c.failed);
    }

    EXPECT_FALSE(faultInjectionArmed());
    writeWholeFile(dir / "unseen.txt", "x");
    EXPECT_EQ(FaultInjection::calls(), 4u) << "the last armed count stays, unchanged";
}

}  // namespace
}  // namespace quorvel
