#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "infrastructure/sqlite/value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace quorvel::sqlite {

// An error reported by SQLite: kind Sqlite, SQLite's own message, and its extended result code.
// A file SQLite could not create, write, truncate, sync or remove (a full disk, an I/O error) is
// no SqliteError but a file-system error, "Cannot <act> <file>: <reason>", like every other file
// failure: it is never taken for SQLite refusing a statement.
class SqliteError : public QuorvelError {
public:
    SqliteError(int code, std::string message);
    int code() const noexcept { return _code; }

private:
    int _code;
};

// `name` as a quoted SQL identifier ("a""b" for a"b), for names that come from a database's
// own schema rather than from the program.
std::string quoteIdentifier(std::string_view name);

// One result row. Values are read by column name; a column the row does not have reads as NULL.
class Row {
public:
    Row(std::shared_ptr<const std::vector<std::string>> columns, std::vector<Value> values);

    const Value& operator[](std::string_view column) const;
    const Value& at(std::size_t index) const { return _values.at(index); }
    bool has(std::string_view column) const;
    std::size_t size() const noexcept { return _values.size(); }
    const std::vector<std::string>& columns() const noexcept { return *_columns; }
    const std::vector<Value>& values() const noexcept { return _values; }

private:
    std::shared_ptr<const std::vector<std::string>> _columns;
    std::vector<Value> _values;
};

// A prepared statement; finalised when destroyed or by finalize(). Not copyable.
class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, sqlite3_stmt* stmt) : _db(db), _stmt(stmt) {}
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    bool isFinalized() const noexcept { return _stmt == nullptr; }
    void finalize() noexcept;

    // Resets the statement and binds `params` by position, each with its own storage class.
    void reset();
    void bindAll(std::span<const Value> params);
    void bind(int index, const Value& value);

    // Steps once; true when a row is available.
    bool step();
    // Resets, binds and steps to completion.
    void run(std::span<const Value> params);

    int columnCount() const;
    std::string columnName(int index) const;
    Value column(int index) const;
    // The storage class of a column of the current row, and its integer or its text without a
    // copy; the text stays valid until the next step, reset or read of that column as another
    // class. For scans of many rows, where a Value per column would cost more than the row.
    Value::Type columnType(int index) const;
    std::int64_t columnInteger(int index) const;
    std::string_view columnText(int index) const;
    // The current row, with column names shared between all rows of this statement.
    Row row();

private:
    std::shared_ptr<const std::vector<std::string>> columnNames();

    sqlite3* _db = nullptr;
    sqlite3_stmt* _stmt = nullptr;
    std::shared_ptr<const std::vector<std::string>> _names;
};

// A connection to one database file. Every connection is opened with SQLite's defensive
// settings (no writes to the schema through ordinary statements, no untrusted functions in
// schema objects, no extension loading), since backup databases are untrusted input.
class Database {
public:
    enum class Mode { ReadOnly, ReadWrite, ReadWriteCreate };

    Database() = default;
    static Database open(const std::filesystem::path& file, Mode mode);

    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    bool isOpen() const noexcept { return _db != nullptr; }
    // Closes the connection; statements prepared on it must be finalised first. A database in
    // WAL mode is checkpointed first, so that all it committed is in the database file itself:
    // when that fails, the connection is closed all the same and the error is raised (SQLite's
    // own checkpoint on closing would keep its failure to itself).
    void close();

    // Runs one or more statements without parameters.
    void exec(std::string_view sql);
    Statement prepare(std::string_view sql);
    // Runs a statement and returns all its rows.
    std::vector<Row> query(std::string_view sql, std::span<const Value> params = {});
    std::vector<Row> query(std::string_view sql, std::initializer_list<Value> params);
    // Runs a statement and calls `onRow` for each row as it is read.
    void forEach(std::string_view sql, std::span<const Value> params,
                 const std::function<void(const Row&)>& onRow);
    std::int64_t changes() const;
    // Whether an explicit transaction is open (SQLite may roll one back by itself after an
    // I/O error or a full disk).
    bool inTransaction() const;

    sqlite3* handle() const noexcept { return _db; }

    [[noreturn]] void raise(int code) const;

private:
    explicit Database(sqlite3* db) : _db(db) {}
    // Closes without a checkpoint of our own, for destructors and failures.
    void _closeQuietly() noexcept;
    sqlite3* _db = nullptr;
};

}  // namespace quorvel::sqlite
