#include "domain/merge/internal/row_helpers.h"

#include <functional>
#include <limits>

#include "base/error.h"
#include "domain/merge/timestamps.h"

namespace quorvel::detail {

namespace {

using sqlite::Row;
using sqlite::Value;

std::uint64_t mix(std::uint64_t digest, std::uint64_t value) {
    return digest ^ (value + 0x9e3779b97f4a7c15ULL + (digest << 6) + (digest >> 2));
}

std::string_view storageClassName(const Value& value) {
    switch (value.type()) {
        case Value::Type::Null:
            return "NULL";
        case Value::Type::Integer:
            return "an integer";
        case Value::Type::Real:
            return "a real number";
        case Value::Type::Text:
            return "a text";
        case Value::Type::Blob:
            return "a blob";
    }
    return "unknown";
}

[[noreturn]] void wrongClass(std::string_view table, std::string_view column,
                             std::string_view expected, const Value& value) {
    throw QuorvelError(ErrorKind::Type, std::string(table) + "." + std::string(column) +
                                            " must be " + std::string(expected) + ", but is " +
                                            std::string(storageClassName(value)) + ".");
}
}  // namespace

ConflictPlace _placeOfLocation(const Row& row) {
    const auto text = [&row](std::string_view column) {
        return row.has(column) ? _displayText(row[column]) : std::string();
    };
    const auto number = [&row](std::string_view column) -> std::optional<std::int64_t> {
        if (!row.has(column) || !row[column].isInteger())
            return std::nullopt;
        return row[column].integer();
    };
    ConflictPlace place;
    place.keySymbol = text("KeySymbol");
    place.issueTagNumber = number("IssueTagNumber");
    place.bookNumber = number("BookNumber");
    place.chapterNumber = number("ChapterNumber");
    place.documentId = number("DocumentId");
    place.title = text("Title");
    return place;
}

std::string _displayText(const Value& value) {
    return value.isNull() ? std::string() : value.textForm();
}

std::uint64_t _contentDigest(std::initializer_list<const Value*> values) {
    std::uint64_t digest = 0xcbf29ce484222325ULL;
    for (const Value* value : values) {
        digest = mix(digest, static_cast<std::uint64_t>(value->type()) + 1);
        switch (value->type()) {
            case Value::Type::Null:
                break;
            case Value::Type::Integer:
                digest = mix(digest, std::hash<std::int64_t>{}(value->integer()));
                break;
            case Value::Type::Real:
                digest = mix(digest, std::hash<double>{}(value->real()));
                break;
            case Value::Type::Text:
                digest = mix(digest, std::hash<std::string_view>{}(value->text()));
                break;
            case Value::Type::Blob: {
                const auto& bytes = value->blob().bytes;
                digest = mix(digest, std::hash<std::string_view>{}(std::string_view(
                                         reinterpret_cast<const char*>(bytes.data()), bytes.size())));
                break;
            }
        }
    }
    return digest;
}

std::set<std::string> _tableNames(sqlite::Database& db) {
    std::set<std::string> names;
    db.forEach("SELECT name FROM sqlite_master WHERE type = 'table';", {},
               [&names](const Row& row) {
                   const Value& name = row["name"];
                   if (name.isText())
                       names.insert(name.text());
               });
    return names;
}

std::set<std::string> _columnNames(sqlite::Database& db, std::string_view table) {
    std::set<std::string> names;
    db.forEach("PRAGMA table_info(" + sqlite::quoteIdentifier(table) + ");", {},
               [&names](const Row& row) {
                   const Value& name = row["name"];
                   if (name.isText())
                       names.insert(name.text());
               });
    return names;
}

std::string _keyText(const Value& value) {
    return value.textForm();
}

std::int64_t _requireInteger(const Row& row, std::string_view table, std::string_view column) {
    const Value& value = row[column];
    if (!value.isInteger()) {
        wrongClass(table, column, "an integer", value);
    }
    return value.integer();
}

const std::string& _requireText(const Row& row, std::string_view table, std::string_view column) {
    const Value& value = row[column];
    if (!value.isText()) {
        wrongClass(table, column, "a text", value);
    }
    return value.text();
}

std::optional<Instant> _parseTs(const Value& value) {
    if (!value.isText()) {
        return std::nullopt;
    }
    return parseTimestamp(value.text());
}

void _numbersExhausted(std::string_view what) {
    throw QuorvelError(ErrorKind::State,
                       "No new number is left for " + std::string(what) + ": the largest one, " +
                           std::to_string(std::numeric_limits<std::int64_t>::max()) +
                           ", is in use.");
}

}  // namespace quorvel::detail
