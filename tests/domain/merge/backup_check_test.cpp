/*
 * Runs checkBackup over small archives built on the spot and compares its verdict, the recency it
 * reports and the source of that recency with what each input should give. A table covers the
 * plain inputs, from a complete backup down to a path where nothing exists. A second test packs a
 * database together with its write-ahead log, then hands the same archive to JwMergeEngine and
 * requires both to arrive at the same time. Each check unpacks into a scratch folder under a
 * temporary directory, which the tests list afterwards to see what was extracted.
 */
#include "domain/merge/backup_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/files.h"
#include "base/paths.h"
#include "domain/merge/jw_merge_engine.h"
#include "domain/merge/merge_report.h"
#include "domain/merge/timestamps.h"
#include "infrastructure/sqlite/database.h"
#include "support/backup_builder.h"
#include "support/temp_dir.h"
#include "support/zip_fixture.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using Verdict = BackupCheck::Verdict;

// Where the recency a case expects comes from.
enum class Recency { None, FileTime, Given };

// make receives the path to fill and may leave it absent. time and source are read only when
// recency is Given, so the other rows can keep the defaults.
struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    Verdict verdict;
    Recency recency;
    const char* time = "";  // for Recency::Given
    RecencySource source = RecencySource::File;  // where that time comes from
};

TEST(BackupCheckTest, ReadsWhatAMergeWould) {
    const Case cases[] = {
        {"database and manifest: the database's time",
         [](const fs::path& file) {
             // The two times lie more than a year apart, so the result shows which one was taken.
             // photo.jpg gives the folder check at the end of the loop an entry that must stay
             // packed.
             test::BackupBuilder()
                 .lastModifiedRows({sqlite::Value(std::string("2024-05-01T10:00:00Z"))})
                 .manifestLastModified("2023-01-01T00:00:00Z")
                 .media("photo.jpg", "not unpacked")
                 .build(file);
         },
         Verdict::Backup, Recency::Given, "2024-05-01T10:00:00Z", RecencySource::Database},
        {"no LastModified row: the manifest's time",
         [](const fs::path& file) {
             test::BackupBuilder()
                 .lastModifiedRows({})
                 .manifestLastModified("2023-02-03T04:05:06Z")
                 .build(file);
         },
         Verdict::Backup, Recency::Given, "2023-02-03T04:05:06Z", RecencySource::Manifest},
        {"neither: the file's time",
         [](const fs::path& file) {
             // The expected time exists only once the archive has been written, so the row says
             // FileTime and the loop asks the file itself.
             test::BackupBuilder().lastModifiedRows({}).noManifest().build(file);
         },
         Verdict::Backup, Recency::FileTime},
        {"userData.db in a folder, unpacked as a merge does",
         [](const fs::path& file) {
             // The entry's name is enough for the verdict Backup, although its content is no
             // database. No recency is reported then, not even the file's own time.
             test::writeZip(file, {{"backup/userData.db", "not a database"}});
         },
         Verdict::Backup, Recency::None},
        {"not a ZIP archive", [](const fs::path& file) { writeWholeFile(file, "hello"); },
         Verdict::NotBackup, Recency::None},
        {"an empty file", [](const fs::path& file) { writeWholeFile(file, ""); },
         Verdict::NotBackup, Recency::None},
        {"a ZIP archive without userData.db",
         [](const fs::path& file) { test::BackupBuilder().noDatabase().build(file); },
         Verdict::NotBackup, Recency::None},
        {"a missing file", [](const fs::path&) {}, Verdict::Unreadable, Recency::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempDir dir;
        const fs::path file = dir / "input.jwlibrary";
        c.make(file);
        const BackupCheck check = checkBackup(file, dir / "scratch");
        EXPECT_EQ(check.verdict, c.verdict);
        switch (c.recency) {
            case Recency::None:
                EXPECT_FALSE(check.lastModified.has_value());
                break;
            case Recency::FileTime:
                EXPECT_EQ(check.lastModified, lastWriteTime(file));
                EXPECT_EQ(check.recencySource, RecencySource::File);
                break;
            case Recency::Given:
                EXPECT_EQ(check.lastModified, parseTimestamp(c.time));
                EXPECT_EQ(check.recencySource, c.source);
                break;
        }
        // Only the database and the manifest are unpacked.
        if (fileExists(dir / "scratch")) {
            // Names are compared whole: an unpacked backup/userData.db has to lie directly in
            // scratch, since a folder named backup would fail here.
            for (const std::string& name : test::folderEntries(dir / "scratch")) {
                EXPECT_TRUE(name == "userData.db" || name == "manifest.json") << name;
            }
        }
    }
}

// A backup whose database's newest LastModified is only in its write-ahead log, as a device
// that was not checkpointed packs it: the check reads the same recency as the merge does.
TEST(BackupCheckTest, ARecencyOnlyInTheWriteAheadLogIsTheOneTheMergeReads) {
    const TempDir dir;
    const fs::path folder = dir / "device";
    test::BackupBuilder()
        .walFlag()
        .lastModified("2021-01-01T00:00:00Z")
        .manifestLastModified("2020-01-01T00:00:00Z")
        .writeFolder(folder);
    const std::string manifest = readWholeFile(folder / "manifest.json");
    std::string database;
    std::string log;
    {
        // Read while the connection is open: closing would move the log into the database.
        auto db = sqlite::Database::open(folder / "userData.db", sqlite::Database::Mode::ReadWrite);
        // Turns off automatic checkpoints, so the UPDATE below stays in userData.db-wal and is not
        // copied into userData.db.
        db.exec("PRAGMA wal_autocheckpoint = 0;");
        db.exec("UPDATE LastModified SET LastModified = '2024-05-06T07:08:09Z';");
        database = readWholeFile(folder / "userData.db");
        log = readWholeFile(folder / "userData.db-wal");
    }
    // An empty log would mean the new time never reached it, and the comparisons below would prove
    // nothing.
    ASSERT_FALSE(log.empty());
    const fs::path withLog = dir / "with-log.jwlibrary";
    test::writeZip(
        withLog,
        {{"manifest.json", manifest}, {"userData.db", database}, {"userData.db-wal", log}});
    const fs::path withoutLog = dir / "without-log.jwlibrary";
    test::writeZip(withoutLog, {{"manifest.json", manifest}, {"userData.db", database}});

    // Without its log the database alone gives the older time: the newest is in the log only.
    const BackupCheck alone = checkBackup(withoutLog, dir / "scratch-alone");
    EXPECT_EQ(alone.lastModified, parseTimestamp("2021-01-01T00:00:00Z"));

    const BackupCheck check = checkBackup(withLog, dir / "scratch");
    EXPECT_EQ(check.verdict, Verdict::Backup);
    EXPECT_EQ(check.lastModified, parseTimestamp("2024-05-06T07:08:09Z"));
    // SQLite finds a log by adding -wal to the database's file name, so it has to be unpacked
    // beside userData.db under exactly this name.
    EXPECT_TRUE(fileExists(dir / "scratch" / "userData.db-wal"));
    // Only the prefix is compared because SQLite may also create userData.db-shm next to the log.
    for (const std::string& name : test::folderEntries(dir / "scratch")) {
        EXPECT_TRUE(name.starts_with("userData.db") || name == "manifest.json") << name;
    }

    // The merge orders it by the very same time.
    const fs::path other =
        test::BackupBuilder().lastModified("2022-01-01T00:00:00Z").build(dir / "other.jwlibrary");
    const TempDir work;
    JwMergeEngine engine([](double, const std::string&) {});
    const MergeReport report =
        engine.merge({withLog, other}, dir / "merged.jwlibrary", work.path());
    const auto source =
        std::find_if(report.sources.begin(), report.sources.end(),
                     [&](const SourceSummary& s) { return s.path == pathToUtf8(withLog); });
    // Stops the test before the iterator is dereferenced if no source in the report carries that
    // path.
    ASSERT_NE(source, report.sources.end());
    EXPECT_EQ(source->lastModified, check.lastModified);
    // The other backup is dated 2022, between the 2021 in the main database file and the 2024 in
    // the log. Read without its log, withLog would be the older of the two and would not become
    // the base.
    EXPECT_TRUE(source->isBase);
}

}  // namespace
}  // namespace quorvel
