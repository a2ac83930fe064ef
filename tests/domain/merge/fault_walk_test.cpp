#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/fault_injection.h"
#include "base/files.h"
#include "base/paths.h"
#include "domain/merge/jw_merge_engine.h"
#include "support/backup_builder.h"
#include "support/temp_dir.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using test::BackupBuilder;
using test::TempDir;
using Repeat = FaultInjection::Repeat;

// The real schema 14, its triggers and defaults stamping a fixed time instead of SQLite's
// clock: a trigger that writes the same value again leaves its page untouched, one that writes
// a new second dirties it, so with the clock the pages a merge writes would depend on when it
// runs.
std::string schemaWithoutClock() {
    std::string sql = test::schemaSql(test::Schema::Real14);
    const std::string now = "strftime('%Y-%m-%dT%H:%M:%SZ', 'now')";
    for (auto at = sql.find(now); at != std::string::npos; at = sql.find(now, at)) {
        sql.replace(at, now.size(), "'2024-06-01T12:00:00Z'");
    }
    return sql;
}

// One device's backup: two chapters, a highlight with its range, a note on it, a tag on the
// note, a bookmark and a photo with its media row. `n` tells the devices apart: their rows
// differ, so that every source adds rows to every table.
BackupBuilder deviceBackup(std::int64_t n, const std::string& lastModified,
                           const std::string& photo) {
    const std::string id = std::to_string(n);
    const auto chapter = [](std::int64_t locationId, std::int64_t book, std::int64_t number,
                            const std::string& title) {
        return test::Columns{{"LocationId", locationId},
                             {"BookNumber", book},
                             {"ChapterNumber", number},
                             {"IssueTagNumber", 0},
                             {"KeySymbol", "nwtsty"},
                             {"MepsLanguage", 0},
                             {"Type", 0},
                             {"Title", title}};
    };
    return BackupBuilder()
        .schemaSql(schemaWithoutClock())
        .lastModified(lastModified)
        .row("Location", chapter(1, 43, n, "John " + id))
        .row("Location", chapter(2, 40, n, "Matthew " + id))
        .row("UserMark", {{"UserMarkId", 1},
                          {"ColorIndex", 2},
                          {"LocationId", 1},
                          {"StyleIndex", 0},
                          {"UserMarkGuid", "mark-" + id},
                          {"Version", 1}})
        .row("BlockRange", {{"BlockRangeId", 1},
                            {"BlockType", 1},
                            {"Identifier", n},
                            {"StartToken", 0},
                            {"EndToken", 12},
                            {"UserMarkId", 1}})
        .row("Note", {{"NoteId", 1},
                      {"Guid", "note-" + id},
                      {"UserMarkId", 1},
                      {"LocationId", 1},
                      {"Title", "Note " + id},
                      {"Content", "Text " + id},
                      {"LastModified", "2024-01-0" + id + "T00:00:00Z"},
                      {"Created", "2023-01-01T00:00:00Z"},
                      {"BlockType", 1},
                      {"BlockIdentifier", n}})
        .row("Tag", {{"TagId", 2}, {"Type", 1}, {"Name", "Study " + id}})
        .row("TagMap", {{"TagMapId", 1}, {"NoteId", 1}, {"TagId", 2}, {"Position", 0}})
        .row("Bookmark", {{"BookmarkId", 1},
                          {"LocationId", 1},
                          {"PublicationLocationId", 2},
                          {"Slot", n},
                          {"Title", "Bookmark " + id}})
        .row("IndependentMedia", {{"IndependentMediaId", 1},
                                  {"OriginalFilename", "photo.jpg"},
                                  {"FilePath", photo},
                                  {"MimeType", "image/jpeg"},
                                  {"Hash", "hash-" + id}})
        .media(photo, "photo bytes of device " + id);
}

// The inputs of one merge, with what they hold before it, and an older merge at the output.
struct WalkFixture {
    TempDir dir;
    TempDir workRoot;
    std::vector<fs::path> inputs;
    std::vector<std::string> inputBytes;
    fs::path output;
    const std::string previousOutput = "an older merge, which a failed merge must keep";

    explicit WalkFixture(bool walBase) {
        inputs = {
            deviceBackup(1, "2024-01-01T00:00:00Z", "photo.jpg").build(dir / "oldest.jwlibrary"),
            // The same name as the oldest's photo in other letter case: a clash to rename.
            deviceBackup(2, "2024-02-01T00:00:00Z", "PHOTO.jpg").build(dir / "middle.jwlibrary"),
            deviceBackup(3, "2024-03-01T00:00:00Z", "base.jpg")
                .walFlag(walBase)
                .build(dir / "newest.jwlibrary"),
        };
        for (const fs::path& input : inputs)
            inputBytes.push_back(readWholeFile(input));
        output = dir / "merged" / "Merged.jwlibrary";
        createDirectories(output.parent_path());
        writeWholeFile(output, previousOutput);
    }

    MergeReport merge() const {
        MergeOptions options;
        options.clock = [] { return std::chrono::sys_days{std::chrono::year{2026} / 3 / 7}; };
        options.random = [] { return 7; };
        JwMergeEngine engine([](double, const std::string&) {}, std::move(options));
        return engine.merge(inputs, output, workRoot.path());
    }
};

std::string describe(const WritePoint& point) {
    return point.what + " " +
           (point.path.empty() ? "(nameless temporary file)" : pathToUtf8(point.path));
}

// The point with the random part of a partial file's name left out, as two runs of the same
// merge pass it.
std::string step(const WritePoint& point) {
    const std::string name = fileNameUtf8(point.path);
    if (name.starts_with(".quorvel-") && name.ends_with(".partial")) {
        return point.what + " " + pathToUtf8(point.path.parent_path() / ".quorvel-*.partial");
    }
    return describe(point);
}

// Whether `message` names the point that failed: its file (or that it was a temporary one)
// and the system's reason.
bool namesThePoint(const std::string& message, const WritePoint& point, int code) {
    const std::string file =
        point.path.empty() ? std::string("temporary file") : pathToUtf8(point.path);
    return message.find(file) != std::string::npos &&
           message.find(std::strerror(code)) != std::string::npos;
}

// How the points fail, and which of them: every `stride`-th from `first` on.
struct FaultMode {
    const char* name;
    int code;
    Repeat repeat;
    std::uint64_t first;
    std::uint64_t stride;
};

// "FileSystemError 1-12,40; SqliteError 13-39": what each walked point gave (a range runs over
// the points walked in between).
std::string outcomeRanges(const std::map<std::uint64_t, std::string>& outcomes) {
    std::map<std::string, std::string> ranges;
    for (auto it = outcomes.begin(); it != outcomes.end();) {
        auto last = it;
        while (std::next(last) != outcomes.end() && std::next(last)->second == it->second)
            ++last;
        std::string& text = ranges[it->second];
        text += (text.empty() ? "" : ",") + std::to_string(it->first);
        if (last != it)
            text += "-" + std::to_string(last->first);
        it = std::next(last);
    }
    std::string text;
    for (const auto& [kind, list] : ranges)
        text += (text.empty() ? "" : "; ") + kind + " " + list;
    return text;
}

// Runs the merge once counting its write points, then again with one point after another made
// to fail in each mode. A failed merge must throw a file-system or SQLite error naming a failed
// file and the reason, having passed the same points up to the failure; it must leave its
// inputs as they were, no work folder, nothing beside the output, and the older merge at the
// output. A merge that gets over its failure must give the very backup it gives without one.
TEST(FaultWalk, EveryWritePointOfAMergeFailsCleanly) {
    struct Scenario {
        const char* name;
        bool walBase;
    };
    const std::vector<Scenario> scenarios = {{"rollback journal", false},
                                             {"write-ahead log", true}};
    // A full disk at every point; an I/O error and a disk that stays full at every third one,
    // at different points, which keeps the walk short.
    const std::vector<FaultMode> modes = {
        {"ENOSPC once", ENOSPC, Repeat::Once, 1, 1},
        {"EIO once", EIO, Repeat::Once, 2, 3},
        {"ENOSPC from then on", ENOSPC, Repeat::FromThenOn, 3, 3}};
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        WalkFixture f(scenario.walBase);

        std::vector<WritePoint> points;
        MergeReport report;
        {
            ScopedFaultInjection counting;
            report = f.merge();
            points = FaultInjection::recorded();
        }
        // Both older backups add their rows to every table, and a photo.
        const std::map<std::string, std::int64_t> added = {
            {"Location", 4}, {"UserMark", 2}, {"BlockRange", 2}, {"Note", 2},
            {"Tag", 2},      {"TagMap", 2},   {"Bookmark", 2},   {"IndependentMedia", 2}};
        for (const auto& [table, count] : added) {
            ASSERT_NE(report.find(table), nullptr) << table;
            EXPECT_EQ(report.find(table)->added, count) << table;
        }
        ASSERT_EQ(points.size(), FaultInjection::calls());
        ASSERT_GT(points.size(), 20u) << "the merge should write through the fault layer";
        const std::string merged = readWholeFile(f.output);
        std::map<std::string, int> byWhat;
        for (const WritePoint& point : points)
            ++byWhat[point.what];
        std::cout << "[ walk     ] " << scenario.name << ": " << points.size() << " write points:";
        for (const auto& [what, count] : byWhat)
            std::cout << " " << what << " " << count << ";";
        std::cout << "\n";
        writeWholeFile(f.output, f.previousOutput);

        for (const FaultMode& mode : modes) {
            SCOPED_TRACE(mode.name);
            std::map<std::uint64_t, std::string> outcomes;
            for (std::uint64_t n = mode.first; n <= points.size(); n += mode.stride) {
                SCOPED_TRACE("write point " + std::to_string(n) + " of " +
                             std::to_string(points.size()) + ": " + describe(points[n - 1]));
                try {
                    {
                        ScopedFaultInjection faults(n, mode.code, mode.repeat);
                        f.merge();
                    }
                    // SQLite gets over a few failures, such as a log it cannot remove after
                    // it has copied all of it into the database: then the merge must give
                    // what it gives without the failure.
                    EXPECT_TRUE(readWholeFile(f.output) == merged)
                        << "the merge succeeded with another result";
                    EXPECT_EQ(f.workRoot.list(), std::vector<std::string>{});
                    outcomes[n] = "got over";
                    writeWholeFile(f.output, f.previousOutput);
                    continue;
                } catch (const QuorvelError& error) {
                    const std::vector<WritePoint> failed = FaultInjection::failed();
                    outcomes[n] = std::string(errorKindName(error.kind()));
                    EXPECT_TRUE(error.kind() == ErrorKind::FileSystem ||
                                error.kind() == ErrorKind::Sqlite)
                        << error.describe();
                    ASSERT_FALSE(failed.empty());
                    // The merge must be the same up to the failure.
                    const std::vector<WritePoint> passed = FaultInjection::recorded();
                    ASSERT_GE(passed.size(), n);
                    for (std::uint64_t i = 0; i < n; ++i) {
                        ASSERT_EQ(step(passed[i]), step(points[i])) << "at " << i + 1;
                    }
                    bool named = false;
                    for (const WritePoint& point : failed) {
                        named = named || namesThePoint(error.message(), point, mode.code);
                    }
                    EXPECT_TRUE(named) << error.describe();
                } catch (const std::exception& error) {
                    ADD_FAILURE() << "not a QuorvelError: " << error.what();
                }
                for (std::size_t i = 0; i < f.inputs.size(); ++i) {
                    EXPECT_TRUE(readWholeFile(f.inputs[i]) == f.inputBytes[i])
                        << pathToUtf8(f.inputs[i]) << " changed";
                }
                EXPECT_EQ(f.workRoot.list(), std::vector<std::string>{})
                    << "a work folder was left behind";
                EXPECT_EQ(test::folderEntries(f.output.parent_path()),
                          std::vector<std::string>{"Merged.jwlibrary"});
                EXPECT_EQ(readWholeFile(f.output), f.previousOutput);
                if (::testing::Test::HasFatalFailure())
                    return;
            }
            std::cout << "[ walk     ] " << scenario.name << ", " << mode.name << ": "
                      << outcomeRanges(outcomes) << "\n";
        }

        // Past the last point nothing fails: the merge passes the same points to the same end.
        {
            ScopedFaultInjection faults(points.size() + 1, ENOSPC);
            f.merge();
            EXPECT_EQ(FaultInjection::calls(), points.size());
        }
        EXPECT_TRUE(readWholeFile(f.output) == merged);
        EXPECT_EQ(f.workRoot.list(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace quorvel
