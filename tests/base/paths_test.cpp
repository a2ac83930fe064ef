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

// Names that are not valid Unicode still convert, so that an error message can always name a
// path: on Windows the broken part becomes U+FFFD; elsewhere a name is bytes and stays as it is.
TEST(Paths, NamesThatAreNotValidUnicodeStillConvert) {
#ifdef _WIN32
    EXPECT_EQ(pathToUtf8(fs::path(std::wstring{L'a', wchar_t(0xD800), L'b'})),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(pathFromUtf8("a\xFF"
                           "b")
                  .native(),
              (std::wstring{L'a', wchar_t(0xFFFD), L'b'}));
#else
    const std::string bytes =
        "a\xFF"
        "b\xC3";
    EXPECT_EQ(pathFromUtf8(bytes).native(), bytes);
    EXPECT_EQ(pathToUtf8(fs::path(bytes)), bytes);
#endif
}

struct InsideCase {
    const char* inner;
    const char* outer;
    bool inside;
};

TEST(Paths, StrictlyInside) {
#ifdef _WIN32
    // Drive letters, shares, and either separator.
    const std::vector<InsideCase> cases{
        {"C:\\work\\out\\a.jpg", "C:\\work\\out", true},
        {"C:\\work\\out\\a.jpg", "C:\\work\\out\\", true},
        {"C:/work/out/sub/a.jpg", "C:\\work\\out", true},
        {"C:\\work\\out\\sub\\", "C:/work/out", true},
        {"C:\\x", "C:\\", true},
        {"\\\\server\\share\\out\\a.jpg", "\\\\server\\share\\out", true},
        {"C:\\work\\out", "C:\\work\\out", false},
        {"C:\\work\\out\\", "C:\\work\\out", false},
        {"C:\\work\\outside.jpg", "C:\\work\\out", false},
        {"D:\\work\\out\\a.jpg", "C:\\work\\out", false},
        {"\\\\other\\share\\out\\a.jpg", "\\\\server\\share\\out", false},
        {"C:\\work", "C:\\work\\out", false},
        {"C:\\", "C:\\", false},
    };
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
#endif
    for (const InsideCase& c : cases) {
        EXPECT_EQ(isStrictlyInside(c.inner, c.outer), c.inside) << c.inner << " in " << c.outer;
    }
}

}  // namespace
}  // namespace quorvel
