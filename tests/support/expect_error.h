#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <string_view>

#include "base/error.h"

namespace quorvel::test {

// Runs `action`, which must fail with a QuorvelError, and returns that error. Anything else (no
// error, another exception) is recorded as a test failure and gives a StateError "(none)".
template <typename Action>
QuorvelError failure(Action&& action) {
    try {
        action();
    } catch (const QuorvelError& error) {
        return error;
    } catch (const std::exception& other) {
        ADD_FAILURE() << "not a QuorvelError: " << other.what();
        return QuorvelError(ErrorKind::State, "(none)");
    }
    ADD_FAILURE() << "no QuorvelError was thrown";
    return QuorvelError(ErrorKind::State, "(none)");
}

// Whether `action` fails with a QuorvelError of `kind` whose message contains `text`; for
// EXPECT_TRUE, which then prints what was thrown instead.
template <typename Action>
::testing::AssertionResult failsWith(Action&& action, ErrorKind kind, std::string_view text) {
    try {
        action();
    } catch (const QuorvelError& error) {
        if (error.kind() != kind) {
            return ::testing::AssertionFailure()
                   << "expected a " << errorKindName(kind) << ", got " << error.describe();
        }
        if (error.message().find(text) == std::string::npos) {
            return ::testing::AssertionFailure()
                   << "the message does not contain \"" << text << "\": " << error.describe();
        }
        return ::testing::AssertionSuccess();
    } catch (const std::exception& other) {
        return ::testing::AssertionFailure() << "not a QuorvelError: " << other.what();
    }
    return ::testing::AssertionFailure() << "no error was thrown";
}

}  // namespace quorvel::test
