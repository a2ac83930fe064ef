#include "base/paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

namespace fs = std::filesystem;

TEST(Paths, Utf8TextAndPathsConvertBothWays) {
    for (const std::string text :
         {"plain.jwlibrary", "Sicherung Jürgen.jwlibrary", "バックアップ/📖.jwlibrary", "a b/c"}) {
        const fs::path path = pathFromUtf8(text);
        EXPECT_EQ(pathToUtf8(path), text);
    }
    EXPECT_EQ(fileNameUtf8(pathFromUtf8("dir/sub/Zoë.jwlibrary")), "Zoë.jwlibrary");
    EXPECT_EQ(fileNameUtf8(pathFromUtf8("Zoë.jwlibrary")), "Zoë.jwlibrary");
}

struct InsideCase {
    const char* inner;
    const char* outer;
    bool inside;
};

TEST(Paths, StrictlyInside) {
#ifdef _WIN32
    GTEST_SKIP() << "The cases are written with POSIX roots";
#else
    const std::vector<InsideCase> cases{
        {"/work/out/a.jpg", "/work/out", true},
        {"/work/out/a.jpg", "/work/out/", true},
        {"/work/out/sub/a.jpg", "/work/out", true},
        {"/work/out/sub/", "/work/out", true},
        {"/x", "/", true},
        {"/work/out", "/work/out", false},
        {"/work/out/", "/work/out", false},
        {"/work/out/", "/work/out/", false},
        {"/work/outside.jpg", "/work/out", false},
        {"/work/ou", "/work/out", false},
        {"/work", "/work/out", false},
        {"/elsewhere/a.jpg", "/work/out", false},
        {"/", "/", false},
    };
    for (const InsideCase& c : cases) {
        EXPECT_EQ(isStrictlyInside(c.inner, c.outer), c.inside) << c.inner << " in " << c.outer;
    }
#endif
}

}  // namespace
}  // namespace quorvel
