#include "infrastructure/platform/console.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/temp_dir.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
const fs::path kNullDevice = "NUL";
#else
const fs::path kNullDevice = "/dev/null";
#endif

// What a test runs with is never a terminal of its own, so only the other side can be shown: a
// file and the null device (which Windows' C runtime calls a terminal) get plain lines.
TEST(Console, NeitherAFileNorTheNullDeviceIsATerminal) {
    test::TempDir dir;
    const struct {
        const char* name;
        fs::path path;
        const char* mode;
    } cases[] = {
        {"a file written", dir / "progress.txt", "wb"},
        {"a file read", dir / "progress.txt", "rb"},
        {"the null device written", kNullDevice, "wb"},
        {"the null device read", kNullDevice, "rb"},
    };
    for (const auto& c : cases) {
        FilePtr file = openFile(c.path, c.mode);
        EXPECT_FALSE(isTerminal(file.get())) << c.name;
    }
}

}  // namespace
}  // namespace quorvel
