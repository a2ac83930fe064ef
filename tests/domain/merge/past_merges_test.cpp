#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/paths.h"
#include "domain/merge/jw_merge_engine.h"
#include "domain/merge/past_merges.h"
#include "domain/merge/timestamps.h"
#include "support/backup_builder.h"
#include "support/expect_error.h"
#include "support/temp_dir.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

// A merged backup of `time`, with a media file.
fs::path mergedBackup(const TempDir& dir, const std::string& name, const std::string& time) {
    return BackupBuilder(Schema::Real16)
        .lastModified(time)
        .deviceName("Quorvel")
        .sql(notesSql())
        .media("photo.jpg", std::string(4096, 'p'))
        .build(dir / name);
}

Instant at(const char* time) {
    return *parseTimestamp(time);
}

TEST(PastMerges, RemembersTheDatabaseAndManifestWithoutTheMedia) {
    TempDir dir;
    const fs::path merged = mergedBackup(dir, "merged.jwlibrary", "2024-05-01T10:20:30Z");
    PastMerges store(dir / "past-merges");
    EXPECT_TRUE(store.list().empty());

    const PastMerge remembered = store.remember(merged);
    EXPECT_EQ(remembered.path, dir / "past-merges" / "merge-1714558830000.jwlibrary");
    EXPECT_EQ(remembered.time, at("2024-05-01T10:20:30Z"));
    EXPECT_EQ(store.list(), std::vector<PastMerge>{remembered});
    // Nothing but the remembered file: the scratch of its check went with it.
    EXPECT_EQ(folderEntries(dir / "past-merges"),
              std::vector<std::string>{"merge-1714558830000.jwlibrary"});

    OpenedBackup kept = openBackup(remembered.path);
    EXPECT_EQ(kept.entryNames, (std::vector<std::string>{"manifest.json", "userData.db"}));
    EXPECT_EQ(countRows(kept.db, "Note"), 12);
    EXPECT_EQ(kept.manifest().deviceName, "Quorvel");

    // Another copy of the same merge saved: still one.
    EXPECT_EQ(store.remember(merged), remembered);
    EXPECT_EQ(store.list().size(), 1u);
}

TEST(PastMerges, KeepsTheFiveNewest) {
    TempDir dir;
    PastMerges store(dir / "past-merges");
    // Remembered out of order: the merge's time ranks them, not the order of remembering.
    for (const char* day : {"03", "07", "01", "05", "02", "06", "04"}) {
        store.remember(mergedBackup(dir, std::string("m") + day + ".jwlibrary",
                                    std::string("2024-05-") + day + "T00:00:00Z"));
    }
    std::vector<Instant> times;
    for (const PastMerge& merge : store.list())
        times.push_back(merge.time);
    EXPECT_EQ(times, (std::vector<Instant>{at("2024-05-07T00:00:00Z"), at("2024-05-06T00:00:00Z"),
                                           at("2024-05-05T00:00:00Z"), at("2024-05-04T00:00:00Z"),
                                           at("2024-05-03T00:00:00Z")}));
    EXPECT_EQ(folderEntries(dir / "past-merges").size(), 5u);
}

TEST(PastMerges, ARememberedMergeIsTheAncestorOfTheNextMerge) {
    TempDir dir;
    PastMerges store(dir / "past-merges");
    // The last merge brought note-12 to the phone; it keeps a record of that where the next
    // merge looks.
    const fs::path phone0 = BackupBuilder(Schema::Real16)
                                .lastModified("2024-04-01T00:00:00Z")
                                .deviceName("Phone")
                                .sql(notesSql(12))
                                .build(dir / "phone0.jwlibrary");
    const fs::path tablet0 = BackupBuilder(Schema::Real16)
                                 .lastModified("2024-04-02T00:00:00Z")
                                 .deviceName("Tablet")
                                 .sql(notesSql())
                                 .build(dir / "tablet0.jwlibrary");
    MergeOptions first;
    first.provenanceFolder = dir / "provenance";
    JwMergeEngine([](double, const std::string&) {}, std::move(first))
        .merge({phone0, tablet0}, dir / "last.jwlibrary", dir / "work");
    const PastMerge last = store.remember(dir / "last.jwlibrary");
    // The phone deleted note-3 since it restored the last merge; the tablet kept everything.
    const fs::path phone = BackupBuilder(Schema::Real16)
                               .lastModified("2024-08-01T00:00:00Z")
                               .deviceName("Phone")
                               .sql(notesSql(3))
                               .build(dir / "phone.jwlibrary");
    const fs::path tablet = BackupBuilder(Schema::Real16)
                                .lastModified("2024-09-01T00:00:00Z")
                                .deviceName("Tablet")
                                .sql(notesSql())
                                .build(dir / "tablet.jwlibrary");
    MergeOptions options;
    options.ancestor = last.path;
    options.provenanceFolder = dir / "provenance";
    JwMergeEngine engine([](double, const std::string&) {}, std::move(options));
    const MergeReport report = engine.merge({phone, tablet}, dir / "out.jwlibrary", dir / "work");

    ASSERT_TRUE(report.ancestor.has_value());
    EXPECT_TRUE(report.ancestor->provenance);
    ASSERT_EQ(report.deletions.size(), 1u);
    EXPECT_EQ(report.deletions[0].identity, "note-3");
    OpenedBackup merged = openBackup(dir / "out.jwlibrary");
    EXPECT_EQ(countRows(merged.db, "Note"), 11);
}

TEST(PastMerges, ForgetDeletesEveryMergeAndTheLeftovers) {
    TempDir dir;
    PastMerges store(dir / "past-merges");
    store.remember(mergedBackup(dir, "a.jwlibrary", "2024-05-01T00:00:00Z"));
    store.remember(mergedBackup(dir, "b.jwlibrary", "2024-05-02T00:00:00Z"));
    // What a remembering cut short by a dying process leaves.
    dir.write("past-merges/.remembering-1.jwlibrary", "half");
    store.forget();
    EXPECT_TRUE(store.list().empty());
    EXPECT_FALSE(fs::exists(dir / "past-merges"));
    store.forget();  // nothing left to forget
}

TEST(PastMerges, AFileThatIsNoBackupIsNotRememberedAndLeavesNothing) {
    TempDir dir;
    PastMerges store(dir / "past-merges");
    const fs::path noDatabase = BackupBuilder().noDatabase().build(dir / "empty.jwlibrary");
    const fs::path brokenDatabase =
        BackupBuilder().databaseBytes("not a database").build(dir / "broken.jwlibrary");
    for (const fs::path& file : {noDatabase, brokenDatabase, dir.write("text.jwlibrary", "hi")}) {
        SCOPED_TRACE(pathToUtf8(file));
        EXPECT_NE(failure([&] { store.remember(file); }).kind(), ErrorKind::State);
        EXPECT_TRUE(folderEntries(dir / "past-merges").empty());
    }
}

}  // namespace
}  // namespace quorvel::test
