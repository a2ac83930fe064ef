#include "domain/merge/word_diff.h"

#include <algorithm>
#include <cstdint>

namespace quorvel {

namespace {

// Beyond this many word pairs the table of the full comparison would take too much memory.
constexpr std::size_t kMaxCells = 4'000'000;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The words of `text`, each with the blanks after it; blanks at the very start are a word of
// their own.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i > 0) {
        words.push_back(text.substr(0, i));
        start = i;
    }
    while (start < text.size()) {
        i = start;
        while (i < text.size() && !isBlank(text[i]))
            ++i;
        while (i < text.size() && isBlank(text[i]))
            ++i;
        words.push_back(text.substr(start, i - start));
        start = i;
    }
    return words;
}

// Collects segments. Removed and added text wait until the next shared text, so that every
// change comes out as one removed part followed by one added part, however its pieces came in
// (a shared word whose blanks changed next to a changed word gives pieces of both kinds).
class SegmentList {
  public:
    void add(DiffSegment::Kind kind, std::string_view text) {
        if (text.empty())
            return;
        if (kind == DiffSegment::Kind::Removed) {
            _removed += text;
        } else if (kind == DiffSegment::Kind::Added) {
            _added += text;
        } else {
            flushChange();
            push(kind, text);
        }
    }
    void change(std::string_view removed, std::string_view added) {
        add(DiffSegment::Kind::Removed, removed);
        add(DiffSegment::Kind::Added, added);
    }
    std::vector<DiffSegment> take() {
        flushChange();
        return std::move(_segments);
    }

  private:
    void flushChange() {
        push(DiffSegment::Kind::Removed, _removed);
        push(DiffSegment::Kind::Added, _added);
        _removed.clear();
        _added.clear();
    }
    void push(DiffSegment::Kind kind, std::string_view text) {
        if (text.empty())
            return;
        if (!_segments.empty() && _segments.back().kind == kind) {
            _segments.back().text += text;
        } else {
            _segments.push_back(DiffSegment{kind, std::string(text)});
        }
    }

    std::vector<DiffSegment> _segments;
    std::string _removed;
    std::string _added;
};

// A word without the blanks after it. Words are compared by this alone, so that a word that
// only gains or loses the blanks after it (the last word of a text that grew, a line broken
// elsewhere) is not shown as removed and added whole.
std::string_view core(std::string_view word) {
    std::size_t size = word.size();
    while (size > 0 && isBlank(word[size - 1]))
        --size;
    return word.substr(0, size);
}

// The text that the words [first, last) of `words` cover.
std::string_view span(const std::vector<std::string_view>& words, std::size_t first,
                      std::size_t last) {
    if (first >= last)
        return {};
    const char* begin = words[first].data();
    const char* end = words[last - 1].data() + words[last - 1].size();
    return {begin, static_cast<std::size_t>(end - begin)};
}

}  // namespace

std::vector<DiffSegment> wordDiff(std::string_view before, std::string_view after) {
    const auto a = splitWords(before);
    const auto b = splitWords(after);
    std::size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;

    SegmentList segments;
    segments.add(DiffSegment::Kind::Same, span(a, 0, prefix));
    const std::size_t n = a.size() - prefix - suffix;
    const std::size_t m = b.size() - prefix - suffix;
    // The division keeps the size check itself from overflowing.
    if (n > 0 && m > 0 && n + 1 <= kMaxCells / (m + 1)) {
        std::vector<std::string_view> coreA(n);
        std::vector<std::string_view> coreB(m);
        for (std::size_t i = 0; i < n; ++i)
            coreA[i] = core(a[prefix + i]);
        for (std::size_t j = 0; j < m; ++j)
            coreB[j] = core(b[prefix + j]);
        // common[i * (m + 1) + j]: the longest common run of words of a's middle from i and
        // b's middle from j.
        std::vector<std::uint32_t> common((n + 1) * (m + 1), 0);
        const auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& {
            return common[i * (m + 1) + j];
        };
        for (std::size_t i = n; i-- > 0;) {
            for (std::size_t j = m; j-- > 0;) {
                at(i, j) = coreA[i] == coreB[j] ? at(i + 1, j + 1) + 1
                                                : std::max(at(i + 1, j), at(i, j + 1));
            }
        }
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < n || j < m) {
            if (i < n && j < m && coreA[i] == coreB[j]) {
                const std::string_view blanksA = a[prefix + i].substr(coreA[i].size());
                const std::string_view blanksB = b[prefix + j].substr(coreB[j].size());
                segments.add(DiffSegment::Kind::Same, coreA[i]);
                if (blanksA == blanksB) {
                    segments.add(DiffSegment::Kind::Same, blanksA);
                } else {
                    segments.change(blanksA, blanksB);
                }
                ++i;
                ++j;
                continue;
            }
            // A run of changes up to the next shared word, its removals before its additions.
            const std::size_t removedFrom = i;
            const std::size_t addedFrom = j;
            while (i < n || j < m) {
                if (i < n && j < m && coreA[i] == coreB[j])
                    break;
                if (j >= m || (i < n && at(i + 1, j) >= at(i, j + 1))) {
                    ++i;
                } else {
                    ++j;
                }
            }
            segments.change(span(a, prefix + removedFrom, prefix + i),
                            span(b, prefix + addedFrom, prefix + j));
        }
    } else {
        segments.change(span(a, prefix, prefix + n), span(b, prefix, prefix + m));
    }
    segments.add(DiffSegment::Kind::Same, span(a, a.size() - suffix, a.size()));
    return segments.take();
}

}  // namespace quorvel
