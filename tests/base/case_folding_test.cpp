/*
 * Runs foldCase over a table of UTF-8 strings and compares the bytes it returns, then checks that
 * two spellings of one name fold to equal strings.
 */
#include "base/case_folding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

TEST(CaseFolding, NamesThatACaseInsensitiveFileSystemTakesForOneFoldAlike) {
    struct Case {
        const char* name;
        std::string text;
        std::string folded;
    };
    // The bytes C1 81 would decode to 0x41, the letter A, so a result of "a" would mean that a
    // two-byte form of ASCII was accepted. The malformed literals are split before B and b because
    // a hex escape takes in each hex digit that follows it.
    const std::vector<Case> cases{
        {"ASCII", "Photo.JPG", "photo.jpg"},
        {"Latin-1 letters", "\xC3\x84rger.JPG", "\xC3\xA4rger.jpg"},  // Ärger.JPG
        {"Greek", "\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1",         // Σοφία
         "\xCF\x83\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1"},
        {"final sigma folds like sigma", "\xCF\x82", "\xCF\x83"},                     // ς -> σ
        {"Cyrillic", "\xD0\x9C\xD0\x98\xD0\xA0", "\xD0\xBC\xD0\xB8\xD1\x80"},         // МИР
        {"a letter beyond the basic plane", "\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"},  // U+10400
        {"no case at all", "\xE6\x97\xA5\xE6\x9C\xAC 123_-.txt",
         "\xE6\x97\xA5\xE6\x9C\xAC 123_-.txt"},
        {"malformed bytes stay as they are",
         "A\xFF\xC3"
         "B",
         "a\xFF\xC3"
         "b"},
        {"an overlong form is not decoded", "\xC1\x81", "\xC1\x81"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(foldCase(c.text), c.folded) << c.name;
    }
    EXPECT_EQ(foldCase("\xC3\x84rger.jpg"), foldCase("\xC3\xA4RGER.JPG"));
}

}  // namespace
}  // namespace quorvel
