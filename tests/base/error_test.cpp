/*
 * Checks how an error keeps its kind, message and input file, and how these become text for the
 * log and for the user. The text tests call describeError and describeErrorForUser on finished
 * errors. The later tests throw from an action run by attributingErrorsTo and look at what arrives
 * outside: an error of the program gains an input only if it has none and is not a cancellation,
 * while its type and text stay. Foreign exceptions pass through unchanged.
 */
#include "base/error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/paths.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// An error type of a lower layer, as the database layer derives one with a code of its own.
class CodedError : public QuorvelError {
  public:
    // The kind is fixed to Sqlite, so the text form begins with "SqliteError" and the code does
    // not show up in it.
    CodedError(int code, std::string message)
        : QuorvelError(ErrorKind::Sqlite, std::move(message)), _code(code) {}
    int code() const noexcept { return _code; }

  private:
    int _code;
};

// Taking and returning the error by value lets a temporary receive its input within a throw or
// make_shared expression. A derived error passed here would be cut down to a plain QuorvelError.
QuorvelError withInput(QuorvelError error, const fs::path& input) {
    error.attachInput(input);
    return error;
}

struct TextCase {
    const char* name;
    // The pointer to the base class keeps the dynamic type of each error, so one table can hold
    // the program's errors beside those of the standard library.
    std::shared_ptr<const std::exception> error;
    std::string forLog;   // describeError
    std::string forUser;  // describeErrorForUser
};

TEST(Error, TextFormsWithAndWithoutAnInput) {
    // The folder part matters: the user's text must name "Jürgen phone.jwlibrary" without
    // "backups/", and the log's text must not name the file at all.
    const fs::path phone = pathFromUtf8("backups/Jürgen phone.jwlibrary");
    // The library chooses the wording of what() for this type, so the expected texts are built
    // from the object itself and not written out.
    const auto fileSystemError = std::make_shared<fs::filesystem_error>(
        "cannot remove", std::make_error_code(std::errc::permission_denied));
    const std::vector<TextCase> cases{
        {"own error without an input",
         std::make_shared<QuorvelError>(ErrorKind::Format, "Archive contained no files: x"),
         "FormatError: Archive contained no files: x",
         "FormatError: Archive contained no files: x"},
        {"own error with an input, named by its file name alone",
         std::make_shared<QuorvelError>(
             withInput(QuorvelError(ErrorKind::Sqlite, "file is not a database"), phone)),
         "SqliteError: file is not a database",
         "Jürgen phone.jwlibrary: SqliteError: file is not a database"},
        {"a derived error with an input", std::make_shared<CodedError>([&] {
             // The input is attached inside a lambda because withInput would lose the CodedError
             // type.
             CodedError error(26, "file is not a database");
             error.attachInput(phone);
             return error;
         }()),
         "SqliteError: file is not a database",
         "Jürgen phone.jwlibrary: SqliteError: file is not a database"},
        {"file system error of the standard library", fileSystemError,
         std::string("FileSystemError: ") + fileSystemError->what(),
         std::string("FileSystemError: ") + fileSystemError->what()},
        {"any other exception", std::make_shared<std::runtime_error>("boom"), "Error: boom",
         "Error: boom"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describeError(*c.error), c.forLog);
        EXPECT_EQ(describeErrorForUser(*c.error), c.forUser);
    }
}

TEST(Error, AnInputIsKeptBesideKindAndMessage) {
    QuorvelError error(ErrorKind::Format, "No userData.db found inside a.jwlibrary");
    EXPECT_FALSE(error.input().has_value());
    error.attachInput("in/a.jwlibrary");
    ASSERT_TRUE(error.input().has_value());
    EXPECT_EQ(*error.input(), fs::path("in/a.jwlibrary"));
    EXPECT_EQ(error.kind(), ErrorKind::Format);
    EXPECT_EQ(error.message(), "No userData.db found inside a.jwlibrary");
    // what() gives the bare message; the prefix with the kind is added by describe().
    EXPECT_EQ(std::string(error.what()), error.message());
    EXPECT_EQ(error.describe(), "FormatError: No userData.db found inside a.jwlibrary");

    // The input closest to the failure wins over one attached further out.
    error.attachInput("in/b.jwlibrary");
    EXPECT_EQ(*error.input(), fs::path("in/a.jwlibrary"));

    // A copy carries it along.
    const QuorvelError copy = error;
    EXPECT_EQ(copy.input(), error.input());
}

TEST(Error, ACancelledErrorNeverCarriesAnInput) {
    QuorvelError error(ErrorKind::Cancelled, "The merge was cancelled.");
    // For this kind the call has no effect, so the user's text below starts with the kind and not
    // with a file name.
    error.attachInput("in/a.jwlibrary");
    EXPECT_FALSE(error.input().has_value());
    EXPECT_EQ(describeErrorForUser(error), "Cancelled: The merge was cancelled.");
}

TEST(Error, AttributingPassesTheResultThrough) {
    EXPECT_EQ(attributingErrorsTo("a.jwlibrary", [] { return 42; }), 42);
    int calls = 0;
    // An action without a result must work as well; the counter shows that it ran exactly once.
    attributingErrorsTo("a.jwlibrary", [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(Error, AttributingAttachesTheInputAndKeepsTheErrorsOwnType) {
    try {
        // A lambda that only throws would deduce void, so the declared int makes this the form
        // that returns a value.
        attributingErrorsTo("in/phone.jwlibrary",
                            []() -> int { throw CodedError(26, "file is not a database"); });
        ADD_FAILURE() << "the error must pass";
    } catch (const CodedError& error) {
        // Reaching this handler already shows that the thrown type survived: a QuorvelError made
        // from a copy of the base part would not match it.
        EXPECT_EQ(error.code(), 26);
        EXPECT_EQ(error.describe(), "SqliteError: file is not a database");
        ASSERT_TRUE(error.input().has_value());
        EXPECT_EQ(*error.input(), fs::path("in/phone.jwlibrary"));
    }
}

TEST(Error, AttributingLeavesOtherErrorsAlone) {
    struct Case {
        const char* name;
        std::function<void()> action;
        std::optional<fs::path> input;
    };
    const std::vector<Case> cases{
        {"an error that already names its input",
         [] {
             // The inner error has its input before it leaves the action, so "outer.jwlibrary"
             // comes second and must not replace it.
             attributingErrorsTo("outer.jwlibrary", [] {
                 throw withInput(QuorvelError(ErrorKind::Format, "bad"), "inner.jwlibrary");
             });
         },
         fs::path("inner.jwlibrary")},
        {"a stop request",
         [] {
             attributingErrorsTo("a.jwlibrary", [] {
                 throw QuorvelError(ErrorKind::Cancelled, "The merge was cancelled.");
             });
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.action();
            ADD_FAILURE() << "the error must pass";
        } catch (const QuorvelError& error) {
            EXPECT_EQ(error.input(), c.input);
        }
    }

    // Exceptions that are not ours pass as they are.
    EXPECT_THROW(attributingErrorsTo("a.jwlibrary", [] { throw std::bad_alloc(); }),
                 std::bad_alloc);
    // The QuorvelError handler stands first, so that a converted error is reported there even if
    // its type would also match the handler after it.
    try {
        attributingErrorsTo("a.jwlibrary", [] { throw std::runtime_error("boom"); });
        ADD_FAILURE() << "the error must pass";
    } catch (const QuorvelError&) {
        ADD_FAILURE() << "must not become a QuorvelError";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "boom");
    }
}

}  // namespace
}  // namespace quorvel
