#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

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
class QuorvelError : public std::runtime_error {
public:
    QuorvelError(ErrorKind kind, std::string message);

    ErrorKind kind() const noexcept { return _kind; }
    const std::string& message() const noexcept { return _message; }
    std::string describe() const;

private:
    ErrorKind _kind;
    std::string _message;
};

// The text form of any error that reaches the user: "Kind: message" for our own errors,
// "Error: " + what() for anything else.
std::string describeError(const std::exception& error);

}  // namespace quorvel
