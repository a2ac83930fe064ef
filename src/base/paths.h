#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvel {

// Paths cross the program's edges as UTF-8 text; inside they are std::filesystem::path, so that
// the same code handles wide-character paths on Windows. Neither conversion fails: on Windows a
// broken part of the text or of the name (invalid UTF-8, a lone UTF-16 surrogate) becomes U+FFFD.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string pathToUtf8(const std::filesystem::path& path);

// The last component of a path as UTF-8 ("a/b/c.jwlibrary" -> "c.jwlibrary").
std::string fileNameUtf8(const std::filesystem::path& path);

// Whether `inner` lies strictly inside `outer`; both must be canonical (absolute, normalised).
bool isStrictlyInside(const std::filesystem::path& inner, const std::filesystem::path& outer);

}  // namespace quorvel
