/*
 * Checks isLocalFileName against one table of names that carries the expected answer for both
 * platforms; the platform the test is built for decides which of the two columns counts.
 */
#include "infrastructure/platform/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel {
namespace {

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

// A std::string rather than a C string, so that a name can contain a zero byte: "a\0b" is given
// its length, 3, and would otherwise end after the "a".
struct NameCase {
    std::string name;
    bool onPosix;
    bool onWindows;
};

TEST(LocalFileNames, WhatThisSystemCanStoreAsItIs) {
    const NameCase cases[] = {
        {"userData.db", true, true},
        {".hidden", true, true},
        {"\xC3\x84rger \xE2\x80\x93 Notiz.jpg", true, true},  // Ärger – Notiz.jpg
        {"console.txt", true, true},
        {"COM10", true, true},
        {"", false, false},
        {".", false, false},
        {"..", false, false},
        {"a/b", false, false},
        {std::string("a\0b", 3), false, false},
        {"...", true, false},
        {"name.", true, false},
        {"name ", true, false},
        {"a\\b", true, false},
        {"a:b", true, false},
        {"C:", true, false},
        {"why?.png", true, false},
        {"star*.png", true, false},
        {"pipe|.png", true, false},
        {"quote\".png", true, false},
        {"less<more>.png", true, false},
        {"tab\there", true, false},
        {"CON", true, false},
        {"con.txt", true, false},
        {"Nul", true, false},
        {"aux .tar.gz", true, false},
        {"PRN.jpg", true, false},
        {"com1", true, false},
        {"LPT9.log", true, false},
    };
    for (const NameCase& c : cases) {
        // For "CON" a Windows build expects false and any other build true.
        EXPECT_EQ(isLocalFileName(c.name), kWindows ? c.onWindows : c.onPosix) << c.name;
    }
}

}  // namespace
}  // namespace quorvel
