#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel {

// `text` (UTF-8) with every code point replaced by its simple case folding, so that two names
// that a case-insensitive file system (Windows, macOS, iOS) takes for one fold to the same
// text: "Ärger.JPG" and "äRGER.jpg" both give "ärger.jpg". Bytes that are not valid UTF-8 stay
// as they are.
std::string foldCase(std::string_view text);

namespace detail {

struct CaseFoldingPair {
    char32_t from;
    char32_t to;
};
// The simple case folding of Unicode, sorted by `from` (generated).
extern const CaseFoldingPair kCaseFolding[];
extern const std::size_t kCaseFoldingSize;

}  // namespace detail

}  // namespace quorvel
