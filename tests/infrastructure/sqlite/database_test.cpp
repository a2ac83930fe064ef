/*
 * Tests the SQLite wrapper against real database files in temporary folders. Values go in as bound
 * parameters and come back as rows, and the tests follow their storage class, the errors and the
 * lifetime of connection and statement on the way. SQLite's refusals arrive as SqliteError with
 * its own text and code, while a failing file operation arrives as a file-system error. The last
 * database tests let write points fail one by one: a run without faults counts them, then each
 * gets a run of its own, after which the committed rows must still be there.
 */
#include "infrastructure/sqlite/database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "domain/merge/timestamps.h"
#include "base/fault_injection.h"
#include "base/files.h"
#include "base/paths.h"
#include "support/backup_builder.h"
#include "support/expect_error.h"
#include "support/temp_dir.h"

namespace quorvel::sqlite {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Turns a type into words so that a failed comparison prints "text" and not a bare number. Without
// a default label, a compiler can warn when a new type is not handled here.
const char* typeName(Value::Type type) {
    switch (type) {
        case Value::Type::Null:
            return "null";
        case Value::Type::Integer:
            return "integer";
        case Value::Type::Real:
            return "real";
        case Value::Type::Text:
            return "text";
        case Value::Type::Blob:
            return "blob";
    }
    return "?";
}

// A new database for tests that don't look at durability. Those that count syncs must open theirs
// otherwise, because synchronous = OFF leaves the syncs out.
Database openNew(const TempDir& dir, const char* name = "test.db") {
    Database db = Database::open(dir / name, Database::Mode::ReadWriteCreate);
    db.exec("PRAGMA synchronous = OFF;");  // scratch files need no durability
    return db;
}

// Runs the action and returns the SqliteError it throws. An exception of another type passes
// through and fails the test.
template <typename Action>
SqliteError sqliteFailure(Action&& action) {
    try {
        action();
    } catch (const SqliteError& error) {
        return error;
    }
    // ADD_FAILURE marks the test as failed but carries on, so a placeholder has to be returned; it
    // must not match what a caller expects.
    ADD_FAILURE() << "no SqliteError was thrown";
    return SqliteError(0, "(none)");
}

// `value` and `read` differ in class where the column converts: the integer 7 in a TEXT column is
// read back as text.
struct StorageCase {
    const char* name;
    const char* column;   // where the value is first stored
    Value value;          // what is bound there
    Value::Type read;     // the storage class it has when read back
    const char* sqlType;  // typeof() of the copy
};

TEST(SqliteDatabase, StorageClassesSurviveReadAndBind) {
    TempDir dir;
    Database db = openNew(dir);
    // `anyValue` and `v` have no declared type, so SQLite stores there what it is given. The three
    // typed columns convert by their affinity.
    db.exec(
        "CREATE TABLE source (id INTEGER PRIMARY KEY, anyValue, textValue TEXT, intValue INTEGER, "
        "realValue REAL);"
        "CREATE TABLE copy (id INTEGER PRIMARY KEY, v);");
    const std::vector<StorageCase> cases{
        {"integer", "anyValue", Value(std::int64_t{42}), Value::Type::Integer, "integer"},
        {"largest integer", "anyValue", Value(std::numeric_limits<std::int64_t>::max()),
         Value::Type::Integer, "integer"},
        {"smallest integer", "anyValue", Value(std::numeric_limits<std::int64_t>::min()),
         Value::Type::Integer, "integer"},
        {"real", "anyValue", Value(1.5), Value::Type::Real, "real"},
        {"whole real", "anyValue", Value(3.0), Value::Type::Real, "real"},
        {"text", "anyValue", Value("Jürgen’s note"), Value::Type::Text, "text"},
        {"empty text", "anyValue", Value(""), Value::Type::Text, "text"},
        {"text with a zero byte", "anyValue", Value(std::string("a\0b", 3)), Value::Type::Text,
         "text"},
        {"text of digits", "anyValue", Value("0042"), Value::Type::Text, "text"},
        {"blob", "anyValue", Value(Blob{{0x00, 0xFF, 0x10}}), Value::Type::Blob, "blob"},
        {"empty blob", "anyValue", Value(Blob{}), Value::Type::Blob, "blob"},
        {"null", "anyValue", Value(), Value::Type::Null, "null"},
        // Column affinity converts on the way in; what comes out is then kept as it is.
        {"integer in a TEXT column", "textValue", Value(std::int64_t{7}), Value::Type::Text,
         "text"},
        {"text in an INTEGER column", "intValue", Value("abc"), Value::Type::Text, "text"},
        {"numeric text in an INTEGER column", "intValue", Value("12"), Value::Type::Integer,
         "integer"},
        {"integer in a REAL column", "realValue", Value(std::int64_t{2}), Value::Type::Real,
         "real"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const StorageCase& c = cases[i];
        // Row ids begin at 1 while the cases count from 0. The id picks out the row of this case,
        // since all of them share the two tables.
        const Value id(static_cast<std::int64_t>(i + 1));
        // A column name can't be a bound parameter, so it is joined into the text; the value
        // itself is bound.
        db.query(std::string("INSERT INTO source (id, ") + c.column + ") VALUES (?, ?);",
                 {id, c.value});
        const std::vector<Row> rows =
            db.query(std::string("SELECT ") + c.column + " AS v FROM source WHERE id = ?;", {id});
        ASSERT_EQ(rows.size(), 1u) << c.name;
        const Value read = rows[0]["v"];
        EXPECT_STREQ(typeName(read.type()), typeName(c.read)) << c.name;
        // Where the affinity changed the class, the value read can't equal the one bound. The text
        // "12" in an INTEGER column, for example, comes back as the integer 12.
        if (c.read == c.value.type()) {
            EXPECT_EQ(read, c.value) << c.name;
        }
        // What was read is bound again as it is. A class lost on reading or on binding would show
        // in the copy.
        db.query("INSERT INTO copy (id, v) VALUES (?, ?);", {id, read});
        const std::vector<Row> copied =
            db.query("SELECT v, typeof(v) AS t FROM copy WHERE id = ?;", {id});
        ASSERT_EQ(copied.size(), 1u) << c.name;
        // typeof() is SQLite's own view of the stored value, so an error that reading and binding
        // have in common can't hide here.
        EXPECT_EQ(copied[0]["t"], Value(c.sqlType)) << c.name;
        EXPECT_EQ(copied[0]["v"], read) << c.name;
    }
}

TEST(SqliteDatabase, RowsAreReadByColumnName) {
    TempDir dir;
    Database db = openNew(dir);
    // An expression gets its column name from AS, so no table is needed.
    const std::vector<Row> rows = db.query("SELECT 1 AS NoteId, 'g' AS Guid, NULL AS Title;");
    ASSERT_EQ(rows.size(), 1u);
    const Row& row = rows[0];
    EXPECT_EQ(row["NoteId"], Value(1));
    EXPECT_EQ(row["Guid"], Value("g"));
    EXPECT_TRUE(row["Title"].isNull());
    // Operator [] gives NULL both for a stored NULL and for a missing column; `has` is what tells
    // "Title" from "Created".
    EXPECT_TRUE(row.has("Title"));
    // A column the row does not have reads as NULL.
    EXPECT_TRUE(row["Created"].isNull());
    EXPECT_FALSE(row.has("Created"));
    // Names are matched exactly.
    EXPECT_TRUE(row["noteid"].isNull());
    // The order is that of the SELECT list, not an alphabetical one.
    EXPECT_EQ(row.columns(), (std::vector<std::string>{"NoteId", "Guid", "Title"}));
}

TEST(SqliteDatabase, StatementsRerunWithNewParameters) {
    TempDir dir;
    Database db = openNew(dir);
    db.exec("CREATE TABLE t (a UNIQUE);");
    // Prepared once and run seven times below, so each run has to reset the statement and bind its
    // parameters afresh.
    Statement insert = db.prepare("INSERT INTO t (a) VALUES (?);");
    for (std::int64_t i = 0; i < 5; ++i) {
        const Value v(i);
        // The span is a view of `v` and owns nothing, so `v` has to live until the run returns.
        insert.run(std::span<const Value>(&v, 1));
        EXPECT_EQ(db.changes(), 1);
    }
    // A failed run leaves the statement usable.
    const Value duplicate(std::int64_t{3});
    // The value 3 was inserted by the loop, so the UNIQUE column refuses it.
    EXPECT_TRUE(test::failsWith([&] { insert.run(std::span<const Value>(&duplicate, 1)); },
                                ErrorKind::Sqlite, "UNIQUE constraint failed: t.a"));
    const Value fresh(std::int64_t{9});
    insert.run(std::span<const Value>(&fresh, 1));
    // Five rows from the loop and the 9. The failed run added none. Insertion order and index
    // order are the same here, so the list does not depend on how SQLite scans the table.
    EXPECT_EQ(test::scalar(db, "SELECT group_concat(a) FROM t;"), Value("0,1,2,3,4,9"));
}

TEST(SqliteDatabase, TellsWhetherATransactionIsOpen) {
    TempDir dir;
    Database db = openNew(dir);
    db.exec("CREATE TABLE t (a UNIQUE);");
    // Each statement outside BEGIN commits by itself, so after the CREATE TABLE no transaction is
    // open.
    EXPECT_FALSE(db.inTransaction());
    db.exec("BEGIN;");
    EXPECT_TRUE(db.inTransaction());
    // A refused row rolls back only its statement; the transaction stays open.
    db.exec("INSERT INTO t VALUES (1);");
    EXPECT_TRUE(test::failsWith([&] { db.exec("INSERT INTO t VALUES (1);"); }, ErrorKind::Sqlite,
                                "UNIQUE constraint failed: t.a"));
    EXPECT_TRUE(db.inTransaction());
    // The rollback must succeed even though a statement failed within the transaction.
    db.exec("ROLLBACK;");
    EXPECT_FALSE(db.inTransaction());
}

// `code` is the extended result code, which tells a UNIQUE failure from a NOT NULL one; the
// primary code would be the same SQLITE_CONSTRAINT for both.
struct ErrorCase {
    const char* name;
    const char* sql;
    const char* message;
    int code;
};

TEST(SqliteDatabase, ErrorsCarrySqlitesMessageAndCode) {
    TempDir dir;
    Database db = openNew(dir);
    // The row (1, 0) is what the "unique" case collides with. Its 0 comes from the default of `b`.
    db.exec(
        "CREATE TABLE t (a UNIQUE, b NOT NULL DEFAULT 0, CHECK (b >= 0));"
        "INSERT INTO t (a) VALUES (1);");
    const std::vector<ErrorCase> cases{
        {"syntax", "SELEC 1;", "near \"SELEC\": syntax error", SQLITE_ERROR},
        {"missing table", "SELECT * FROM missing;", "no such table: missing", SQLITE_ERROR},
        {"unique", "INSERT INTO t (a) VALUES (1);", "UNIQUE constraint failed: t.a",
         SQLITE_CONSTRAINT_UNIQUE},
        {"not null", "INSERT INTO t (a, b) VALUES (2, NULL);", "NOT NULL constraint failed: t.b",
         SQLITE_CONSTRAINT_NOTNULL},
        {"check", "INSERT INTO t (a, b) VALUES (3, -1);", "CHECK constraint failed: b >= 0",
         SQLITE_CONSTRAINT_CHECK},
    };
    // Each statement fails and so changes nothing, which is why it can be run again through `exec`
    // and still give the same error.
    for (const ErrorCase& c : cases) {
        const SqliteError error = sqliteFailure([&] { db.query(c.sql); });
        EXPECT_EQ(error.kind(), ErrorKind::Sqlite) << c.name;
        EXPECT_EQ(error.message(), c.message) << c.name;
        EXPECT_EQ(error.code(), c.code) << c.name;
        EXPECT_EQ(error.describe(), std::string("SqliteError: ") + c.message) << c.name;
        // exec reports the same.
        const SqliteError viaExec = sqliteFailure([&] { db.exec(c.sql); });
        EXPECT_EQ(viaExec.message(), c.message) << c.name;
    }
}

TEST(SqliteDatabase, FilesThatAreNoDatabaseFailWithSqlitesMessage) {
    TempDir dir;
    // 40 bytes of text and 600 of filler are more than the 100 bytes of a database header, so it
    // is the content that is refused and not a short file.
    const fs::path text = dir.write(
        "userData.db", "This is not a database, only some text.\n" + std::string(600, 'x'));
    // Open and query share one action because SQLite reads the header when the file is first used,
    // not necessarily when it is opened.
    const SqliteError notDatabase = sqliteFailure([&] {
        Database db = Database::open(text, Database::Mode::ReadOnly);
        db.query("SELECT name FROM sqlite_master;");
    });
    EXPECT_EQ(notDatabase.message(), "file is not a database");
    EXPECT_EQ(notDatabase.code(), SQLITE_NOTADB);

    // Read-only mode must not create the file; the last check of this test makes sure that none
    // appeared.
    const SqliteError missing =
        sqliteFailure([&] { Database::open(dir / "absent.db", Database::Mode::ReadOnly); });
    EXPECT_EQ(missing.kind(), ErrorKind::Sqlite);
    EXPECT_EQ(missing.message(), "unable to open database file");
    EXPECT_FALSE(fs::exists(dir / "absent.db"));
}

TEST(SqliteDatabase, ConnectionsAreDefensive) {
    TempDir dir;
    Database db = openNew(dir);
    db.exec("CREATE TABLE t (a);");

    int defensive = -1;
    // A new value of -1 asks for the setting without changing it. The variable starts at -1 too,
    // so a call that wrote nothing would fail the check.
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
    EXPECT_EQ(defensive, 1);
    int loadExtension = -1;
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, -1, &loadExtension);
    EXPECT_EQ(loadExtension, 0);
    EXPECT_EQ(test::scalar(db, "PRAGMA trusted_schema;"), Value(0));

    // The schema cannot be written through ordinary statements, even when asked for.
    db.exec("PRAGMA writable_schema = ON;");
    // With writable_schema on, an ordinary connection would accept this update; the defensive
    // setting is what refuses it.
    const SqliteError schemaWrite = sqliteFailure(
        [&] { db.exec("UPDATE sqlite_master SET sql = 'CREATE TABLE t (b)' WHERE name = 't';"); });
    EXPECT_EQ(schemaWrite.message(), "table sqlite_master may not be modified");
    EXPECT_TRUE(test::failsWith([&] { db.query("SELECT load_extension('libnothing');"); },
                                ErrorKind::Sqlite, "not authorized"));
    // The stored schema text is still the first one, so the refused update left nothing behind.
    EXPECT_EQ(test::scalar(db, "SELECT sql FROM sqlite_master WHERE name = 't';"),
              Value("CREATE TABLE t (a)"));
}

TEST(SqliteDatabase, RealTriggersAndDefaultsWorkOnDefensiveConnections) {
    // Each schema version has its own triggers and defaults, so all three have to work under the
    // restrictions of the connection.
    for (const test::Schema schema :
         {test::Schema::Real13, test::Schema::Real14, test::Schema::Real16}) {
        SCOPED_TRACE("schema " + std::to_string(static_cast<int>(schema)));
        TempDir dir;
        const fs::path file = dir / "userData.db";
        // An old, fixed time, so that the stamp made by the trigger can't be taken for the one
        // already there.
        test::BackupBuilder(schema).lastModified("2020-01-01T00:00:00Z").writeDatabase(file);
        Database db = Database::open(file, Database::Mode::ReadWrite);
        EXPECT_EQ(test::scalar(db, "SELECT LastModified FROM LastModified;"),
                  Value("2020-01-01T00:00:00Z"));

        // One second of slack on either side of the statements keeps a small difference in reading
        // the clock from failing the test.
        const auto before = std::chrono::system_clock::now() - std::chrono::seconds(1);
        db.exec(
            "INSERT INTO Location (LocationId, KeySymbol, MepsLanguage, Type, IssueTagNumber, "
            "DocumentId) VALUES (1, 'w', 0, 0, 20240100, 1);"
            "INSERT INTO Note (NoteId, Guid, LocationId, Title) VALUES (1, 'guid-1', 1, 't');");
        const auto after = std::chrono::system_clock::now() + std::chrono::seconds(1);

        // The Note trigger stamped LastModified with strftime's UTC time.
        const Value stamp = test::scalar(db, "SELECT LastModified FROM LastModified;");
        ASSERT_TRUE(stamp.isText());
        const std::optional<Instant> stamped = parseTimestamp(stamp.text());
        ASSERT_TRUE(stamped.has_value()) << stamp.text();
        // The form is that of "2020-01-01T00:00:00Z": 20 characters, whole seconds.
        EXPECT_EQ(stamp.text().size(), 20u) << stamp.text();
        EXPECT_EQ(stamp.text().back(), 'Z');
        // The stamp has no fraction, so it may lie up to a second before the real time: 12:00:05.9
        // is written as 12:00:05. The lower bound gives way by one more second for that; the upper
        // one need not.
        EXPECT_GE(*stamped, toInstant(before) - std::chrono::seconds(1));
        EXPECT_LE(*stamped, toInstant(after));
        // The column defaults call strftime as well.
        EXPECT_EQ(test::scalar(db, "SELECT Created = LastModified FROM Note;"), Value(1));

        // Inserting into and deleting from LastModified stay refused.
        EXPECT_EQ(
            sqliteFailure([&] { db.exec("INSERT INTO LastModified VALUES ('x');"); }).message(),
            "INSERT INTO LastModified not allowed");
        EXPECT_EQ(sqliteFailure([&] { db.exec("DELETE FROM LastModified;"); }).message(),
                  "DELETE FROM LastModified not allowed");
        // The table still has its one row after the refused insert and the refused delete.
        EXPECT_EQ(test::countRows(db, "LastModified"), 1);
    }
}

TEST(SqliteDatabase, OpensADatabaseWithTheWalFlagReadOnly) {
    TempDir dir;
    const fs::path file = dir / "userData.db";
    // The flag marks the file as being in WAL mode although no log lies beside it, which is
    // checked before the file is opened.
    test::BackupBuilder(test::Schema::Real14)
        .sql("INSERT INTO Tag (TagId, Type, Name) VALUES (2, 1, 'Study');")
        .walFlag()
        .writeDatabase(file);
    // Bytes 18 and 19 of the header are 2 in WAL mode.
    const std::string header = readWholeFile(file).substr(0, 20);
    ASSERT_EQ(header[18], 2);
    ASSERT_EQ(header[19], 2);
    EXPECT_FALSE(fs::exists(dir / "userData.db-wal"));

    Database db = Database::open(file, Database::Mode::ReadOnly);
    // The tag inserted above and one that the built database has anyway.
    EXPECT_EQ(test::countRows(db, "Tag"), 2);
    EXPECT_EQ(test::scalar(db, "SELECT Name FROM Tag WHERE TagId = 2;"), Value("Study"));
    EXPECT_TRUE(test::failsWith([&] { db.exec("DELETE FROM Tag;"); }, ErrorKind::Sqlite,
                                "attempt to write a readonly database"));
}

TEST(SqliteDatabase, ClosingTwiceAndMovingAreSafe) {
    TempDir dir;
    Database db = openNew(dir);
    db.exec("CREATE TABLE t (a);");
    // `db` is used once more below, on purpose: a moved-from connection must report itself as
    // closed.
    Database moved = std::move(db);
    EXPECT_FALSE(db.isOpen());
    EXPECT_TRUE(moved.isOpen());
    Statement pending = moved.prepare("SELECT a FROM t;");
    moved.close();  // the statement still holds the connection until it is finalised
    // The second close finds nothing to close and must not touch the connection that the statement
    // still keeps alive.
    moved.close();
    EXPECT_FALSE(moved.isOpen());
    // Finalising after the close has to work, since a statement may outlive the object that
    // prepared it.
    pending.finalize();
    EXPECT_TRUE(pending.isFinalized());
}

// A database with the committed rows 0 and 1, in `journalMode`, at the default durability.
fs::path committedDatabase(const TempDir& dir, const char* journalMode) {
    // The connection closes when this function returns, so callers get a file that nobody has
    // open. WAL mode is recorded in the file itself and is still on when they open it again.
    const fs::path file = dir / "test.db";
    Database db = Database::open(file, Database::Mode::ReadWriteCreate);
    db.exec(std::string("PRAGMA journal_mode = ") + journalMode + ";");
    db.exec("CREATE TABLE t (a); INSERT INTO t VALUES (0), (1);");
    return file;
}

// SQLite's file operations pass the write points. Each one of a transaction that fails is a
// file-system error naming the file SQLite could not change and the reason, never a refusal
// of the statement, and the database holds what was committed before.
TEST(SqliteDatabase, AFileSqliteCannotChangeFailsAsAFileSystemErrorNamingIt) {
    for (const int code : {ENOSPC, EIO}) {
        TempDir dir;
        // Not opened with `openNew`, whose synchronous = OFF would leave out the "sync" points
        // expected below.
        Database db = Database::open(committedDatabase(dir, "DELETE"), Database::Mode::ReadWrite);
        std::vector<WritePoint> points;
        {
            // Counts without failing anything. Just the insert is inside the scope, so the numbers
            // match those of the faulty runs.
            ScopedFaultInjection counting;
            db.exec("INSERT INTO t VALUES (2);");
            points = FaultInjection::recorded();
        }
        // Takes the row out again after counting has ended, so that every faulty run starts from
        // the rows 0 and 1.
        db.exec("DELETE FROM t WHERE a = 2;");
        std::vector<std::string> whats;
        for (const WritePoint& point : points) {
            // Runs of the same operation are merged, for example write, write, sync into write,
            // sync. The number of writes in a row may then vary without failing the test.
            if (whats.empty() || whats.back() != point.what)
                whats.push_back(point.what);
        }
        // The order of a commit with a rollback journal: open and fill the journal, sync it,
        // complete its header, sync again, then write and sync the database. Removing the journal
        // is what commits, so a fault at any of these points must still leave the old rows.
        EXPECT_EQ(whats, (std::vector<std::string>{"open", "write", "sync", "write", "sync",
                                                   "write", "sync", "remove"}));
        for (std::size_t n = 1; n <= points.size(); ++n) {
            SCOPED_TRACE("point " + std::to_string(n) + ": " + points[n - 1].what + " " +
                         pathToUtf8(points[n - 1].path));
            {
                ScopedFaultInjection faults(n, code);
                const QuorvelError error =
                    test::failure([&] { db.exec("INSERT INTO t VALUES (2);"); });
                // Exactly one fault may strike. It is asserted before `front`, which needs an
                // element.
                ASSERT_EQ(FaultInjection::failed().size(), 1u);
                const WritePoint point = FaultInjection::failed().front();
                EXPECT_EQ(error.kind(), ErrorKind::FileSystem);
                // The message is built from the point that failed, so it may name the journal as
                // well as the database.
                EXPECT_EQ(error.message(), "Cannot " + point.what + " " + pathToUtf8(point.path) +
                                               ": " + std::strerror(code));
            }
            // Read on the same connection once the fault is over: the 2 was rolled back, and the
            // next run finds the rows it needs.
            EXPECT_EQ(test::scalar(db, "SELECT group_concat(a) FROM t;"), Value("0,1"));
        }
    }
}

// Closing a database in WAL mode copies its log into the file first and fails when that copy
// fails (SQLite's own copy on closing keeps its failure to itself); the log then stays, so
// nothing committed is lost. Only a log that cannot be removed after a whole copy is no failure.
TEST(SqliteDatabase, ClosingADatabaseInWalModeFailsWhenItsLogCannotBeCopiedIn) {
    std::size_t count = 0;
    {
        TempDir dir;
        Database db = Database::open(committedDatabase(dir, "WAL"), Database::Mode::ReadWrite);
        db.exec("INSERT INTO t VALUES (2);");
        // Started after the insert, so just the write points of closing are counted.
        ScopedFaultInjection counting;
        db.close();
        count = FaultInjection::calls();
    }
    // With a count of 0 the loop below would check nothing and the test would still pass.
    ASSERT_GE(count, 3u);
    for (std::size_t n = 1; n <= count; ++n) {
        SCOPED_TRACE("point " + std::to_string(n));
        // A fresh database for every run, since a failed close leaves the file and its log in a
        // state that depends on the point.
        TempDir dir;
        const fs::path file = committedDatabase(dir, "WAL");
        Database db = Database::open(file, Database::Mode::ReadWrite);
        db.exec("INSERT INTO t VALUES (2);");
        {
            ScopedFaultInjection faults(n, EIO);
            // Both outcomes are allowed. If `close` returns, the fault must have struck a removal;
            // if it throws, the message must name the point that failed.
            try {
                db.close();
                EXPECT_EQ(FaultInjection::failed().at(0).what, "remove");
            } catch (const QuorvelError& error) {
                const WritePoint point = FaultInjection::failed().at(0);
                EXPECT_EQ(error.message(), "Cannot " + point.what + " " + pathToUtf8(point.path) +
                                               ": " + std::strerror(EIO));
            }
        }
        // Closed in both outcomes: a close that throws must not leave the connection open.
        EXPECT_FALSE(db.isOpen());
        // Opened after the faults have ended. The row 2 may come from the file or from the log
        // that stayed; either way it must be there.
        Database reopened = Database::open(file, Database::Mode::ReadOnly);
        EXPECT_EQ(test::scalar(reopened, "SELECT group_concat(a) FROM t;"), Value("0,1,2"));
    }
}

TEST(SqliteValue, TextFormOfEachStorageClass) {
    EXPECT_EQ(Value().textForm(), "null");
    EXPECT_EQ(Value(std::int64_t{-42}).textForm(), "-42");
    // The smallest integer has no positive counterpart in 64 bits, so a conversion that negates
    // first would overflow here.
    EXPECT_EQ(Value(std::numeric_limits<std::int64_t>::min()).textForm(), "-9223372036854775808");
    // The same form as that of a NULL, so the storage class can't be told from the text form.
    EXPECT_EQ(Value("null").textForm(), "null");
    EXPECT_EQ(Value("Jürgen").textForm(), "Jürgen");
    // A blob's bytes are taken over unchanged. The length 3 is given so that the expected string
    // does not end at the zero byte.
    EXPECT_EQ(Value(Blob{{'a', 0, 'b'}}).textForm(), std::string("a\0b", 3));
}

TEST(SqliteValue, RealsAreWrittenAsSqlitePrintsThem) {
    TempDir dir;
    Database db = Database::open(dir / "cast.db", Database::Mode::ReadWriteCreate);
    // Whole numbers, fractions, a repeating one, and very large and small magnitudes. The last
    // value has no exact double: it is 2^53 + 1 and is stored as 9007199254740992.
    for (const double real : {1.5, 3.0, 0.1, -2.0, 1e20, 1e-5, 2.5e-7, 1e14, 1e15, 1.0 / 3,
                              123456789012345678.0, 9007199254740993.0}) {
        const Value value(real);
        // The expected text comes from SQLite itself, so the test follows the library it is linked
        // with and needs no list of its own.
        const std::vector<Row> cast = db.query("SELECT CAST(? AS TEXT) AS t;", {value});
        EXPECT_EQ(Value(value.textForm()), cast.at(0)["t"]) << real;
    }
}

}  // namespace
}  // namespace quorvel::sqlite
