#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quorvel::fuzz {

// A broken rule of a fuzz target: says which and aborts, so that libFuzzer keeps the input as a
// crash and prints the stack that led there.
[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "\nFuzz check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// Taken on every run, so the message is a plain string literal and costs nothing when the rule
// holds; fail() gives the details where a run has them.
inline void require(bool holds, const char* rule) {
    if (!holds) {
        fail(rule);
    }
}

// With QUORVEL_FUZZ_VERBOSE set, the targets say how each input ended, which helps when
// replaying one input; fuzzing runs stay quiet.
inline bool verbose() {
    static const bool on = std::getenv("QUORVEL_FUZZ_VERBOSE") != nullptr;
    return on;
}

inline void note(const std::string& text) {
    if (verbose()) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

}  // namespace quorvel::fuzz
