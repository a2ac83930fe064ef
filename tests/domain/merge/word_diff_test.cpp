#include "domain/merge/word_diff.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using Kind = DiffSegment::Kind;

DiffSegment same(std::string text) {
    return {Kind::Same, std::move(text)};
}
DiffSegment removed(std::string text) {
    return {Kind::Removed, std::move(text)};
}
DiffSegment added(std::string text) {
    return {Kind::Added, std::move(text)};
}

// The segments in the marks the command line uses, so that a failure shows what differs.
std::string show(const std::vector<DiffSegment>& segments) {
    std::string text;
    for (const DiffSegment& segment : segments) {
        switch (segment.kind) {
            case Kind::Same:
                text += "(" + segment.text + ")";
                break;
            case Kind::Removed:
                text += "[-" + segment.text + "-]";
                break;
            case Kind::Added:
                text += "{+" + segment.text + "+}";
                break;
        }
    }
    return text;
}

// What every diff promises, whatever the texts: the segments give both texts back, no segment is
// empty, neighbours differ in kind, and no removal directly follows an addition.
void expectWellFormed(const std::vector<DiffSegment>& segments, std::string_view before,
                      std::string_view after) {
    std::string joinedBefore;
    std::string joinedAfter;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const DiffSegment& segment = segments[i];
        EXPECT_FALSE(segment.text.empty()) << "segment " << i;
        if (i > 0) {
            EXPECT_NE(segments[i - 1].kind, segment.kind) << "segment " << i;
            EXPECT_FALSE(segments[i - 1].kind == Kind::Added && segment.kind == Kind::Removed)
                << "segment " << i;
        }
        if (segment.kind != Kind::Added)
            joinedBefore += segment.text;
        if (segment.kind != Kind::Removed)
            joinedAfter += segment.text;
    }
    EXPECT_EQ(joinedBefore, before);
    EXPECT_EQ(joinedAfter, after);
}

TEST(WordDiff, Cases) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        std::vector<DiffSegment> expected;
    };
    const std::vector<Case> cases = {
        {"both empty", "", "", {}},
        {"identical", "Love is patient", "Love is patient", {same("Love is patient")}},
        {"before empty", "", "A new note", {added("A new note")}},
        {"after empty", "An old note", "", {removed("An old note")}},
        {"blanks only, both", "  ", "  ", {same("  ")}},
        {"one word replaced",
         "The quick brown fox",
         "The slow brown fox",
         {same("The "), removed("quick "), added("slow "), same("brown fox")}},
        {"a word inserted",
         "Love is patient",
         "Love is very patient",
         {same("Love is "), added("very "), same("patient")}},
        {"a word removed",
         "Love is very patient",
         "Love is patient",
         {same("Love is "), removed("very "), same("patient")}},
        {"words added at the end", "Hello", "Hello world", {same("Hello"), added(" world")}},
        {"words removed at the end", "Hello world", "Hello", {same("Hello"), removed(" world")}},
        {"only the blanks between two words changed",
         "one two",
         "one\ntwo",
         {same("one"), removed(" "), added("\n"), same("two")}},
        {"changed blanks join the change next to them",
         "one two three",
         "one\nsix three",
         {same("one"), removed(" two "), added("\nsix "), same("three")}},
        {"several changes",
         "one two three four five",
         "one 2 three five six",
         {same("one "), removed("two "), added("2 "), same("three "), removed("four "),
          same("five"), added(" six")}},
        {"every word replaced", "a b c", "x y z", {removed("a b c"), added("x y z")}},
        {"leading blanks removed", "  indented", "indented", {removed("  "), same("indented")}},
        {"leading blanks added", "plain", "\t plain", {added("\t "), same("plain")}},
        {"leading blanks changed with the first word",
         "  a b",
         " c b",
         {removed("  a "), added(" c "), same("b")}},
        {"UTF-8 words stay whole",
         "Jéhovah dit « paix »",
         "Jéhovah dit « grâce »",
         {same("Jéhovah dit « "), removed("paix "), added("grâce "), same("»")}},
        {"a word that differs in its last character is replaced whole",
         "au café",
         "au cafè",
         {same("au "), removed("café"), added("cafè")}},
        {"a word moved",
         "first second third",
         "second third first",
         {removed("first "), same("second third"), added(" first")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DiffSegment> diff = wordDiff(c.before, c.after);
        EXPECT_EQ(show(diff), show(c.expected));
        expectWellFormed(diff, c.before, c.after);
    }
}

// Words of a small vocabulary with assorted blanks, so that shared words, moved words and changed
// blanks all come up.
std::string randomText(std::mt19937& random) {
    static const std::vector<std::string> words = {"a", "b", "c", "grâce", "paix", "", "x"};
    static const std::vector<std::string> blanks = {" ", "  ", "\n", "\t", ""};
    std::uniform_int_distribution<std::size_t> count(0, 12);
    std::uniform_int_distribution<std::size_t> word(0, words.size() - 1);
    std::uniform_int_distribution<std::size_t> blank(0, blanks.size() - 1);
    std::string text;
    for (std::size_t i = count(random); i > 0; --i) {
        text += words[word(random)];
        text += blanks[blank(random)];
    }
    return text;
}

TEST(WordDiff, RandomTextsAreGivenBack) {
    std::mt19937 random(20240529);
    for (int i = 0; i < 2000; ++i) {
        const std::string before = randomText(random);
        const std::string after = randomText(random);
        SCOPED_TRACE("before \"" + before + "\", after \"" + after + "\"");
        expectWellFormed(wordDiff(before, after), before, after);
    }
}

// Texts whose differing middles are too long to compare word by word give that middle as one
// change; the full comparison below that size still finds the shared words.
TEST(WordDiff, OverlongMiddlesAreOneChange) {
    const auto numbered = [](int count) {
        std::string text;
        for (int i = 1; i <= count; ++i)
            text += "w" + std::to_string(i) + " ";
        return text;
    };
    struct Case {
        const char* name;
        int words;
        bool compared;
    };
    for (const Case& c : {Case{"small enough", 1000, true}, Case{"too long", 2500, false}}) {
        SCOPED_TRACE(c.name);
        const std::string shared = numbered(c.words);
        const std::string before = "start " + shared + "end";
        const std::string after = "begin " + shared + "finish";
        const std::vector<DiffSegment> diff = wordDiff(before, after);
        const std::vector<DiffSegment> expected =
            c.compared ? std::vector<DiffSegment>{removed("start "), added("begin "), same(shared),
                                                  removed("end"), added("finish")}
                       : std::vector<DiffSegment>{removed(before), added(after)};
        EXPECT_EQ(diff, expected);
        expectWellFormed(diff, before, after);
    }
}

}  // namespace
}  // namespace quorvel
