#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// One piece of a word diff: text both versions share, or text only one of them holds.
struct DiffSegment {
    enum class Kind { Same, Removed, Added };
    Kind kind = Kind::Same;
    std::string text;

    bool operator==(const DiffSegment&) const = default;
};

// The word-by-word difference that turns `before` into `after`: a shortest edit over words,
// where a word is a run of non-blank characters together with the blanks that follow it (so
// the segments joined give the texts back: Same and Removed give `before`, Same and Added give
// `after`). Words are compared without the blanks after them, so a word that only gains or
// loses those blanks stays shared and just the blanks show as changed. Neighbouring segments of
// one kind are joined, and within a change the removed part comes before the added one. Texts
// too long for the full comparison (more than a few million word pairs once the common start
// and end are set aside) give their differing middle as one removed and one added segment.
// Bytes are compared as they are (UTF-8 stays whole, since blanks are ASCII).
std::vector<DiffSegment> wordDiff(std::string_view before, std::string_view after);

}  // namespace quorvel
