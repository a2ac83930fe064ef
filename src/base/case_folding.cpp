/*
 * Folds UTF-8 text in one pass: foldCase decodes a code point, maps it through the sorted table
 * and appends its encoding to the result. The read position is the only state the steps share, and
 * decode moves it only on success, so the caller must step over a bad byte itself.
 */
#include "base/case_folding.h"

#include <algorithm>

namespace quorvel {

namespace {

// Decodes the code point of valid UTF-8 at `pos` and moves past it; none (and `pos` unmoved)
// for a malformed, overlong or surrogate sequence.
bool decode(std::string_view text, std::size_t& pos, char32_t& cp) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || pos + length > text.size())
        return false;
    // The mask keeps the payload bits of the lead byte: for length 2 it is 0x1F, so C3 A9 starts
    // as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80)
            return false;
        value = (value << 6) | (byte(pos + i) & 0x3F);
    }
    // Indexed by length: a smaller value had a shorter encoding. C0 80 gives 0, below 0x80, and is
    // refused.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return false;
    }
    pos += length;
    cp = value;
    return true;
}

void encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t fold(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z')
        return cp - 'A' + 'a';
    if (cp < 0x80)
        return cp;
    const auto* begin = detail::kCaseFolding;
    const auto* end = begin + detail::kCaseFoldingSize;
    const auto* found = std::lower_bound(
        begin, end, cp,
        [](const detail::CaseFoldingPair& pair, char32_t c) { return pair.from < c; });
    // The search gives the first pair not below cp, which may be the end or a larger code point's
    // pair, so both are ruled out before its folding is used.
    return found != end && found->from == cp ? found->to : cp;
}

}  // namespace

std::string foldCase(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        if (decode(text, pos, cp)) {
            encode(fold(cp), folded);
        } else {
            // Skipping just one byte keeps the loop moving and lets a valid sequence right after
            // the bad byte still be folded.
            folded += text[pos++];
        }
    }
    return folded;
}

}  // namespace quorvel
