/*
 * Builds the texts in which errors are reported. The kind's name and the message form the base
 * text, and describeErrorForUser puts the input's file name in front when attachInput has recorded
 * one.
 */
#include "base/error.h"

#include <filesystem>

#include "base/paths.h"

namespace quorvel {

std::string_view errorKindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::Argument:
            return "ArgumentError";
        case ErrorKind::Format:
            return "FormatError";
        case ErrorKind::Type:
            return "TypeError";
        case ErrorKind::State:
            return "StateError";
        case ErrorKind::Sqlite:
            return "SqliteError";
        case ErrorKind::FileSystem:
            return "FileSystemError";
        case ErrorKind::Cancelled:
            return "Cancelled";
    }
    // Reached only by a value that is none of the enumerators; the switch has no default, so
    // compilers can warn when a new kind lacks a case.
    return "Error";
}

QuorvelError::QuorvelError(ErrorKind kind, std::string message)
    : std::runtime_error(message), _kind(kind), _message(std::move(message)) {}

std::string QuorvelError::describe() const {
    std::string text(errorKindName(_kind));
    text += ": ";
    text += _message;
    return text;
}

void QuorvelError::attachInput(const std::filesystem::path& path) {
    // The first path stays, so with nested attributions the innermost one, which sees the error
    // first, wins.
    if (!_input && _kind != ErrorKind::Cancelled) {
        _input = path;
    }
}

std::string describeError(const std::exception& error) {
    if (const auto* own = dynamic_cast<const QuorvelError*>(&error)) {
        return own->describe();
    }
    // Standard file system exceptions get the same prefix as our own FileSystem errors; this test
    // must precede the generic "Error: " fallback.
    if (dynamic_cast<const std::filesystem::filesystem_error*>(&error) != nullptr) {
        return std::string(errorKindName(ErrorKind::FileSystem)) + ": " + error.what();
    }
    return std::string("Error: ") + error.what();
}

std::string describeErrorForUser(const std::exception& error) {
    const auto* own = dynamic_cast<const QuorvelError*>(&error);
    if (own != nullptr && own->input()) {
        return fileNameUtf8(*own->input()) + ": " + own->describe();
    }
    return describeError(error);
}

}  // namespace quorvel
