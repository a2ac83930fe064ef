/*
 * Wraps SQLite's C interface in objects that own their handles and turn error codes into
 * exceptions. A Database opens the connection and prepares Statements; a Statement is bound,
 * stepped and read, and a Row copies one result row so that it outlives the step. Statements keep
 * a bare pointer to the connection for error reports, so use them only while their Database is
 * open. Opening, stepping, exec and the checkpoint first forget recorded file failures, so that
 * raiseFrom does not blame an old one for a new error.
 */
#include "infrastructure/sqlite/database.h"

#include <sqlite3.h>

#include <algorithm>

#include "base/paths.h"
#include "infrastructure/sqlite/vfs.h"

namespace quorvel::sqlite {

namespace {

// Row hands this out by reference for a column it lacks, so it must outlive every row.
const Value kNull;

// Turns a failed call into an exception. A file failure noted by the VFS layer wins when SQLite's
// code is about files too, since it names the path and the reason; everything else becomes a
// SqliteError. `code` counts only without a connection, otherwise the connection's own last error
// is read, so call this before anything else uses that connection.
[[noreturn]] void raiseFrom(sqlite3* db, int code) {
    const int extended = db != nullptr ? sqlite3_extended_errcode(db) : code;
    // The low byte of an extended code is the primary one: SQLITE_IOERR_READ is 266, and 266 &
    // 0xFF is 10, SQLITE_IOERR.
    const int primary = extended & 0xFF;
    if (auto failure = detail::takeLastFileFailure();
        failure &&
        (primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN)) {
        const std::string file = failure->path.empty() ? std::string("a temporary file of SQLite")
                                                       : pathToUtf8(failure->path);
        throw QuorvelError(ErrorKind::FileSystem,
                           "Cannot " + failure->what + " " + file + ": " + failure->reason);
    }
    std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw SqliteError(extended, std::move(message));
}

}  // namespace

// Doubles each quote inside the name, so a"b becomes "a""b" and cannot end the identifier early.
std::string quoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

SqliteError::SqliteError(int code, std::string message)
    : QuorvelError(ErrorKind::Sqlite, std::move(message)), _code(code) {}

Row::Row(std::shared_ptr<const std::vector<std::string>> columns, std::vector<Value> values)
    : _columns(std::move(columns)), _values(std::move(values)) {}

// Compares names exactly, case included, and the first of several equal names wins. A missing
// column reads like a NULL one; has() tells them apart.
const Value& Row::operator[](std::string_view column) const {
    const auto& names = *_columns;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == column) {
            return _values[i];
        }
    }
    return kNull;
}

bool Row::has(std::string_view column) const {
    return std::find(_columns->begin(), _columns->end(), column) != _columns->end();
}

Statement::Statement(Statement&& other) noexcept
    : _db(other._db), _stmt(other._stmt), _names(std::move(other._names)) {
    // Leaves the source with nothing to finalise, so that the handle is finalised once.
    other._stmt = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        finalize();
        _db = other._db;
        _stmt = other._stmt;
        _names = std::move(other._names);
        other._stmt = nullptr;
    }
    return *this;
}

Statement::~Statement() { finalize(); }

void Statement::finalize() noexcept {
    if (_stmt != nullptr) {
        sqlite3_finalize(_stmt);
        _stmt = nullptr;
    }
}

// sqlite3_reset keeps the bindings, hence the second call, after which every parameter reads as
// NULL. The result of the reset is ignored because it only repeats the error of the last step.
void Statement::reset() {
    sqlite3_reset(_stmt);
    sqlite3_clear_bindings(_stmt);
}

// Parameters count from 1. SQLite refuses to bind while a statement is partway through its rows,
// so reset() comes first on reuse. SQLITE_TRANSIENT makes SQLite copy text and bytes, so `value`
// need not live until the step.
void Statement::bind(int index, const Value& value) {
    int rc = SQLITE_OK;
    switch (value.type()) {
        case Value::Type::Null:
            rc = sqlite3_bind_null(_stmt, index);
            break;
        case Value::Type::Integer:
            rc = sqlite3_bind_int64(_stmt, index, value.integer());
            break;
        case Value::Type::Real:
            rc = sqlite3_bind_double(_stmt, index, value.real());
            break;
        case Value::Type::Text:
            rc = sqlite3_bind_text64(_stmt, index, value.text().data(), value.text().size(),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        case Value::Type::Blob:
            // An empty vector has no data pointer, and a null pointer would bind NULL.
            rc = value.blob().bytes.empty()
                     ? sqlite3_bind_zeroblob(_stmt, index, 0)
                     : sqlite3_bind_blob64(_stmt, index, value.blob().bytes.data(),
                                           value.blob().bytes.size(), SQLITE_TRANSIENT);
            break;
    }
    if (rc != SQLITE_OK) {
        raiseFrom(_db, rc);
    }
}

// Too many values raise SQLite's range error; with too few, the remaining parameters keep what
// they had, NULL on a fresh or reset statement.
void Statement::bindAll(std::span<const Value> params) {
    for (std::size_t i = 0; i < params.size(); ++i) {
        bind(static_cast<int>(i + 1), params[i]);
    }
}

bool Statement::step() {
    detail::forgetFileFailures();
    const int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // Leave the statement reusable: a failed step is followed by a reset.
    sqlite3_reset(_stmt);
    // The reset above reports the step's error again, so the connection still holds it for
    // raiseFrom.
    raiseFrom(_db, rc);
}

// Runs a statement to its end and drops any rows. Resetting first lets one prepared statement be
// run repeatedly without values left from the previous run.
void Statement::run(std::span<const Value> params) {
    reset();
    bindAll(params);
    while (step()) {
    }
}

int Statement::columnCount() const { return sqlite3_column_count(_stmt); }

std::string Statement::columnName(int index) const {
    const char* name = sqlite3_column_name(_stmt, index);
    return name != nullptr ? name : std::string();
}

// Ask before reading the column in another type: after SQLite converts a value, its reported type
// is undefined.
Value::Type Statement::columnType(int index) const {
    switch (sqlite3_column_type(_stmt, index)) {
        case SQLITE_INTEGER:
            return Value::Type::Integer;
        case SQLITE_FLOAT:
            return Value::Type::Real;
        case SQLITE_TEXT:
            return Value::Type::Text;
        case SQLITE_BLOB:
            return Value::Type::Blob;
        default:
            return Value::Type::Null;
    }
}

std::int64_t Statement::columnInteger(int index) const {
    return static_cast<std::int64_t>(sqlite3_column_int64(_stmt, index));
}

// The view points into SQLite's memory and is good only until the next step, reset or finalise, or
// a conversion of the same column. The text is fetched before the size, because fetching may
// convert it to UTF-8 and change the byte count.
std::string_view Statement::columnText(int index) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, index));
    const int size = sqlite3_column_bytes(_stmt, index);
    return text == nullptr ? std::string_view() : std::string_view(text, static_cast<std::size_t>(size));
}

Value Statement::column(int index) const {
    switch (sqlite3_column_type(_stmt, index)) {
        case SQLITE_INTEGER:
            return Value(static_cast<std::int64_t>(sqlite3_column_int64(_stmt, index)));
        case SQLITE_FLOAT:
            return Value(sqlite3_column_double(_stmt, index));
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, index));
            const int size = sqlite3_column_bytes(_stmt, index);
            return Value(std::string(text, static_cast<std::size_t>(size)));
        }
        case SQLITE_BLOB: {
            const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(_stmt, index));
            const int size = sqlite3_column_bytes(_stmt, index);
            Blob blob;
            // SQLite gives a null pointer for a zero-length blob; the result is then an empty
            // Blob, not a NULL value.
            if (data != nullptr) {
                blob.bytes.assign(data, data + size);
            }
            return Value(std::move(blob));
        }
        default:
            return Value();
    }
}

// Built on first use and then shared, so that a thousand rows hold one list of names between them.
std::shared_ptr<const std::vector<std::string>> Statement::columnNames() {
    if (!_names) {
        std::vector<std::string> names;
        const int count = columnCount();
        names.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            names.push_back(columnName(i));
        }
        _names = std::make_shared<const std::vector<std::string>>(std::move(names));
    }
    return _names;
}

// Meaningful only after step() returned true.
Row Statement::row() {
    auto names = columnNames();
    std::vector<Value> values;
    values.reserve(names->size());
    for (std::size_t i = 0; i < names->size(); ++i) {
        values.push_back(column(static_cast<int>(i)));
    }
    return Row(std::move(names), std::move(values));
}

Database Database::open(const std::filesystem::path& file, Mode mode) {
    // NOMUTEX drops SQLite's lock on the connection, so it and its statements must not be used by
    // two threads at once.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
        case Mode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case Mode::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case Mode::ReadWriteCreate:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
    }
    sqlite3* raw = nullptr;
    const std::string name = pathToUtf8(file);
    detail::forgetFileFailures();
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, detail::vfsName());
    // Wrapped before the check, because SQLite usually hands back a handle even when opening
    // fails; the destructor closes it once the error has been read.
    Database db(raw);
    if (rc != SQLITE_OK) {
        db.raise(rc);
    }
    sqlite3_extended_result_codes(raw, 1);
    // Defensive mode refuses SQL that could corrupt the file on purpose, such as writes to shadow
    // tables. With the next two settings, extensions cannot be loaded, and views and triggers in
    // the schema cannot call functions that are not marked harmless.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    db.exec("PRAGMA trusted_schema = OFF;");
    return db;
}

Database::Database(Database&& other) noexcept : _db(other._db) { other._db = nullptr; }

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        _closeQuietly();
        _db = other._db;
        other._db = nullptr;
    }
    return *this;
}

Database::~Database() { _closeQuietly(); }

// Unlike the destructor, reports a failed checkpoint. The handle is closed either way, and a
// second call does nothing.
void Database::close() {
    if (_db == nullptr) {
        return;
    }
    // For a database in another mode than WAL the checkpoint does nothing; a read-only
    // connection writes nothing. Busy means another connection is checkpointing the same log
    // and owns it, which is no failure of this one.
    int rc = SQLITE_OK;
    if (sqlite3_db_readonly(_db, "main") == 0) {
        detail::forgetFileFailures();
        rc = sqlite3_wal_checkpoint_v2(_db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
        try {
            // Raised before closing, since the message is read from the open connection.
            raise(rc);
        } catch (...) {
            _closeQuietly();
            throw;
        }
    }
    _closeQuietly();
}

void Database::_closeQuietly() noexcept {
    if (_db != nullptr) {
        // sqlite3_close_v2 defers the close until the last statement is finalised, so a
        // forgotten statement cannot leave the handle half open.
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
}

void Database::raise(int code) const { raiseFrom(_db, code); }

// Runs all statements in `sql` in order; those before a failing one keep their effect unless a
// transaction is rolled back. The copy supplies the terminating NUL that a view may lack.
void Database::exec(std::string_view sql) {
    const std::string text(sql);
    detail::forgetFileFailures();
    const int rc = sqlite3_exec(_db, text.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        raise(rc);
    }
}

// Compiles only the first statement of `sql`; use exec for several.
Statement Database::prepare(std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(_db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        raise(rc);
    }
    return Statement(_db, stmt);
}

// Holds the whole result in memory; forEach handles one row at a time.
std::vector<Row> Database::query(std::string_view sql, std::span<const Value> params) {
    std::vector<Row> rows;
    forEach(sql, params, [&rows](const Row& row) { rows.push_back(row); });
    return rows;
}

std::vector<Row> Database::query(std::string_view sql, std::initializer_list<Value> params) {
    return query(sql, std::span<const Value>(params.begin(), params.size()));
}

// If `onRow` throws, the iteration ends and the statement is finalised on the way out. The row
// passed is a temporary, so copy it to keep it.
void Database::forEach(std::string_view sql, std::span<const Value> params,
                       const std::function<void(const Row&)>& onRow) {
    Statement stmt = prepare(sql);
    stmt.bindAll(params);
    while (stmt.step()) {
        onRow(stmt.row());
    }
}

// Counts the rows of the last finished INSERT, UPDATE or DELETE, without those changed by
// triggers; other statements leave the number as it was.
std::int64_t Database::changes() const { return sqlite3_changes64(_db); }

// SQLite switches autocommit off from BEGIN until COMMIT or ROLLBACK. A closed database is in no
// transaction.
bool Database::inTransaction() const { return _db != nullptr && sqlite3_get_autocommit(_db) == 0; }

}  // namespace quorvel::sqlite
