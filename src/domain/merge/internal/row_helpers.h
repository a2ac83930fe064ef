#pragma once

// Reading rows of a backup's database the way every part of a merge does: the names of its
// tables and columns, the values of identity keys, columns that must hold an integer or a text,
// digests of what a user sees, places, and timestamps.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/time.h"
#include "domain/merge/conflict.h"
#include "infrastructure/sqlite/database.h"

namespace quorvel::detail {

// Separators of identity keys: fields of a key, fields of a playlist item signature.
inline constexpr char kKeySeparator = '\x01';
inline constexpr char kSignatureSeparator = '\x02';

// The names of a database's tables.
std::set<std::string> _tableNames(sqlite::Database& db);
// The column names of a table; empty when the table does not exist.
std::set<std::string> _columnNames(sqlite::Database& db, std::string_view table);

// The text form of a value inside a key: integer in decimal, text unchanged, NULL as "null".
std::string _keyText(const sqlite::Value& value);

// Reads a column that must hold an integer (a NULL or another class fails the merge).
std::int64_t _requireInteger(const sqlite::Row& row, std::string_view table,
                             std::string_view column);
// Reads a column that must hold a text (a NULL or another class fails the merge).
const std::string& _requireText(const sqlite::Row& row, std::string_view table,
                                std::string_view column);

// A digest of the given values, storage class and content alike, for telling whether two
// versions of a row show the same thing: equal values give equal digests within one process,
// and different ones differ but for a chance too small to matter.
std::uint64_t _contentDigest(std::initializer_list<const sqlite::Value*> values);

// Where a row of a Location table sits, as a conflict shows it.
ConflictPlace _placeOfLocation(const sqlite::Row& row);

// The text a user sees of a value in a conflict: its text form, and nothing for NULL.
std::string _displayText(const sqlite::Value& value);

// The timestamp rule of the engine: NULL or a text that is not a timestamp gives none.
std::optional<Instant> _parseTs(const sqlite::Value& value);

// Fails with a State error saying that no new number is left for `what` ("the table Note"):
// the largest integer SQLite can hold is in use, and counting on would wrap around onto numbers
// in use.
[[noreturn]] void _numbersExhausted(std::string_view what);

}  // namespace quorvel::detail
