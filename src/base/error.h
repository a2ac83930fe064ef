#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace quorvel {

// The kinds of failure that end a merge. Each kind has a short name that precedes the message
// in the one text the user sees ("FormatError: Archive contained no files: ...").
enum class ErrorKind {
    Argument,    // a caller broke a precondition (too few inputs, bad option)
    Format,      // an input is not what it claims to be (not a ZIP, no database, bad JSON)
    Type,        // a value has the wrong type (manifest key, NULL where a value is required)
    State,       // the program reached a state it cannot continue from
    Sqlite,      // SQLite reported an error
    FileSystem,  // reading, writing, copying or deleting a file failed
    Cancelled,   // the merge was stopped by its caller
};

std::string_view errorKindName(ErrorKind kind);

// An error with a kind and an exact message. `what()` gives the message alone;
// `describe()` gives the text shown to the user: kind name, ": ", message.
//
// An error that came from one of several inputs (a damaged backup among four) may also carry
// that input's path, so that the user learns which one to look at; `describe()` leaves it out.
class QuorvelError : public std::runtime_error {
public:
    QuorvelError(ErrorKind kind, std::string message);

    ErrorKind kind() const noexcept { return _kind; }
    const std::string& message() const noexcept { return _message; }
    std::string describe() const;

    // The input the error came from; none for an error that is not about one input.
    const std::optional<std::filesystem::path>& input() const noexcept { return _input; }
    // Records `path` as the input the error came from, unless the error already names one or is
    // a Cancelled error (a stop request belongs to no input). Changes this object, so that a
    // caught error is rethrown (`throw;`) with its own type, such as a SqliteError with its code.
    void attachInput(const std::filesystem::path& path);

private:
    ErrorKind _kind;
    std::string _message;
    std::optional<std::filesystem::path> _input;
};

// Runs `action` and returns what it returns; a QuorvelError it throws leaves with `input`
// attached (see QuorvelError::attachInput). Every other exception passes unchanged.
template <typename Action>
decltype(auto) attributingErrorsTo(const std::filesystem::path& input, Action&& action) {
    try {
        return std::forward<Action>(action)();
    } catch (QuorvelError& error) {
        error.attachInput(input);
        throw;
    }
}

// The text form of any error that reaches the user: "Kind: message" for our own errors,
// "Error: " + what() for anything else.
std::string describeError(const std::exception& error);

// The same, preceded by the file name of the input the error came from when it carries one:
// "phone.jwlibrary: SqliteError: file is not a database". For a window, where nothing else
// says which of the chosen backups failed.
std::string describeErrorForUser(const std::exception& error);

}  // namespace quorvel
