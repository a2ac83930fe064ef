#include "domain/merge/backup_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/files.h"
#include "domain/merge/timestamps.h"
#include "support/backup_builder.h"
#include "support/temp_dir.h"
#include "support/zip_fixture.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using Verdict = BackupCheck::Verdict;

// Where the recency a case expects comes from.
enum class Recency { None, FileTime, Given };

struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    Verdict verdict;
    Recency recency;
    const char* time = "";  // for Recency::Given
};

TEST(BackupCheckTest, ReadsWhatAMergeWould) {
    const Case cases[] = {
        {"database and manifest: the database's time",
         [](const fs::path& file) {
             test::BackupBuilder()
                 .lastModifiedRows({sqlite::Value(std::string("2024-05-01T10:00:00Z"))})
                 .manifestLastModified("2023-01-01T00:00:00Z")
                 .media("photo.jpg", "not unpacked")
                 .build(file);
         },
         Verdict::Backup, Recency::Given, "2024-05-01T10:00:00Z"},
        {"no LastModified row: the manifest's time",
         [](const fs::path& file) {
             test::BackupBuilder()
                 .lastModifiedRows({})
                 .manifestLastModified("2023-02-03T04:05:06Z")
                 .build(file);
         },
         Verdict::Backup, Recency::Given, "2023-02-03T04:05:06Z"},
        {"neither: the file's time",
         [](const fs::path& file) {
             test::BackupBuilder().lastModifiedRows({}).noManifest().build(file);
         },
         Verdict::Backup, Recency::FileTime},
        {"userData.db in a folder, unpacked as a merge does",
         [](const fs::path& file) {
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
                break;
            case Recency::Given:
                EXPECT_EQ(check.lastModified, parseTimestamp(c.time));
                break;
        }
        // Only the database and the manifest are unpacked.
        if (fileExists(dir / "scratch")) {
            for (const std::string& name : test::folderEntries(dir / "scratch")) {
                EXPECT_TRUE(name == "userData.db" || name == "manifest.json") << name;
            }
        }
    }
}

}  // namespace
}  // namespace quorvel
