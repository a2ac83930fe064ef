#pragma once

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz_check.h"

namespace quorvel::fuzz {

// Writes bytes to a file without flushing it to disk: a fuzz run writes thousands of inputs
// that nobody needs after a crash of the machine.
inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    require(out != nullptr, "the fuzz target can create its input file");
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    require(std::fclose(out) == 0 && written, "the fuzz target can write its input file");
}

inline std::string readBytes(const std::filesystem::path& file) {
    std::string bytes;
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) {
        fail("cannot read " + file.string());
    }
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        bytes.append(buffer, got);
    }
    std::fclose(in);
    return bytes;
}

// The names directly inside `folder` (nothing when it does not exist), links not followed.
inline std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        names.insert(it->path().filename().string());
    }
    return names;
}

inline std::string joined(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + ("\"" + name + "\"");
    }
    return "{" + text + "}";
}

// Requires that `folder` holds exactly `expected` (by name).
inline void requireNames(const std::filesystem::path& folder, const std::set<std::string>& expected,
                         const char* rule) {
    const std::set<std::string> found = namesIn(folder);
    if (found != expected) {
        fail(std::string(rule) + ": " + folder.string() + " holds " + joined(found) +
             ", expected " + joined(expected));
    }
}

// Requires that `folder` holds nothing but names of `allowed` (any of them may be missing).
inline void requireWithin(const std::filesystem::path& folder,
                          const std::set<std::string>& allowed, const char* rule) {
    const std::set<std::string> found = namesIn(folder);
    for (const std::string& name : found) {
        if (!allowed.contains(name)) {
            fail(std::string(rule) + ": " + folder.string() + " holds " + joined(found) +
                 ", allowed are " + joined(allowed));
        }
    }
}

}  // namespace quorvel::fuzz
