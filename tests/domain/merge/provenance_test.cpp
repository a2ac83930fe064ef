/*
 * Exercises the on-disk record of what a merge brought to each of its input backups. The first
 * tests build records by hand and drive the store directly: a record is kept as a JSON file named
 * by its database hash, found again by that hash, followed back through its ancestors, and dropped
 * when too old. The later tests run the merge engine on small generated backups and read back what
 * it kept. Each test works in its own temporary folder, so no records are shared between them.
 * Within a test the order of steps matters, because what is found depends on what was kept before.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "domain/merge/jw_merge_engine.h"
#include "domain/merge/provenance.h"
#include "support/backup_builder.h"
#include "support/provenance_fixture.h"
#include "support/temp_dir.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

// A filled-in record whose hash is one character repeated 64 times, the length of a SHA-256 in
// hex. Different fills give records that don't collide in the store. Only some slots of the
// per-kind arrays are filled, so a round trip that mixed up the kinds would show.
MergeProvenance provenanceOf(char fill) {
    MergeProvenance provenance;
    provenance.database = std::string(64, fill);
    provenance.time = "2024-05-01T00:00:00Z";
    provenance.since = std::string(64, 'f');
    provenance.fresh[1] = {identityDigest("highlight-9")};
    BroughtRecords phone;
    phone.backup = "phone.jwlibrary";
    phone.device = "Phone";
    phone.keys[0] = {identityDigest("note-1"), identityDigest("note-2")};
    phone.keys[4] = {identityDigest("tag\x01study")};
    // The second number is above 2^53 and odd, so it would come back changed if it passed through
    // JSON as a floating-point number.
    phone.updated[0] = {{identityDigest("note-3"), 0x0123456789abcdefULL}};
    BroughtRecords tablet;
    // The literal is in two pieces because a hex escape takes every hex digit after it: written as
    // one, the b of "blet" would join \xE4 and overflow a char.
    tablet.backup = "t\xE4" "blet.jwlibrary";  // not UTF-8: kept as well as JSON can
    provenance.inputs = {phone, tablet};
    return provenance;
}

TEST(Provenance, KeptAndFoundByTheDatabaseHash) {
    TempDir dir;
    ProvenanceStore store(dir / "provenance");
    EXPECT_EQ(store.find(std::string(64, 'a')), std::nullopt);  // no folder yet
    const MergeProvenance kept = provenanceOf('a');
    store.keep(kept);
    const auto found = store.find(kept.database);
    ASSERT_TRUE(found.has_value());
    // Only the first input is compared whole. The second one's name changes on the way, its
    // invalid byte 0xE4 becoming U+FFFD (EF BF BD), so its parts are checked one by one below.
    EXPECT_EQ(found->inputs[0], kept.inputs[0]);
    EXPECT_EQ(found->since, kept.since);
    EXPECT_EQ(found->fresh, kept.fresh);
    EXPECT_EQ(found->inputs[1].keys, kept.inputs[1].keys);
    EXPECT_EQ(found->inputs[1].backup, "t\xEF\xBF\xBD" "blet.jwlibrary");
    EXPECT_EQ(store.find(std::string(64, 'b')), std::nullopt);
    // Only hashes name files: nothing else of the folder is read.
    EXPECT_EQ(store.find("../provenance/" + std::string(50, 'a')), std::nullopt);
    // The first 64 bits of SHA-256("abc") (ba7816bf 8f01cfea ...): a kept digest stays the
    // same from one version and platform to the next.
    EXPECT_EQ(identityDigest("abc"), 0xba7816bf8f01cfeaULL);
}

// Each damaged text is put under the hash that is then looked up, so a refusal comes from the
// content and not from the name. The lookup answers with nothing, while parsing directly throws.
TEST(Provenance, WhatCannotBeReadProvesNothing) {
    TempDir dir;
    ProvenanceStore store(dir / "provenance");
    const MergeProvenance good = provenanceOf('c');
    const std::string json = good.toJsonString();
    const std::string name = "provenance/" + good.database + ".json";
    // Changes the first occurrence of a piece of the good JSON. If the piece is missing, find
    // gives npos and replace throws std::out_of_range, so a change of the written format fails the
    // test instead of quietly testing undamaged text.
    const auto replaced = [&json](const std::string& from, const std::string& to) {
        std::string text = json;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Among the cases: sixteen more hex digits are one 64-bit number, half of an updated entry,
    // which holds two. Five more digits leave a key list that doesn't divide into whole digests.
    // The prefix "../" makes the ancestor something other than a hash.
    for (const std::string& bytes :
         {std::string("not json"), std::string("[]"), replaced("\"format\":2", "\"format\":1"),
          replaced("\"updated\":{\"notes\":\"", "\"updated\":{\"notes\":\"0123456789abcdef"),
          replaced("\"since\":\"", "\"since\":\"../"),
          replaced("\"notes\":\"", "\"notes\":\"12345"),
          replaced(good.database, std::string(64, 'd')),  // another merge's under this name
          json.substr(0, json.size() / 2)}) {
        dir.write(name, bytes);
        EXPECT_EQ(store.find(good.database), std::nullopt) << bytes;
    }
    EXPECT_THROW(MergeProvenance::fromJsonString("{}"), QuorvelError);
}

// The merges a merge was made since are found through each one's ancestor, as far as they are
// kept; a line that comes back on itself ends.
TEST(Provenance, TheMergesBeforeAreFoundThroughEachOnesAncestor) {
    TempDir dir;
    ProvenanceStore store(dir / "provenance");
    MergeProvenance first = provenanceOf('1');
    first.since.clear();
    MergeProvenance second = provenanceOf('2');
    second.since = first.database;
    MergeProvenance third = provenanceOf('3');
    third.since = second.database;
    for (const MergeProvenance& kept : {first, second, third})
        store.keep(kept);
    // Lists the hashes nearest ancestor first, without the merge asked about.
    const auto databases = [&store](const MergeProvenance& last) {
        std::vector<std::string> line;
        for (const MergeProvenance& merge : store.before(last))
            line.push_back(merge.database);
        return line;
    };
    EXPECT_EQ(databases(third), (std::vector<std::string>{second.database, first.database}));
    EXPECT_EQ(databases(first), std::vector<std::string>{});
    // One not kept ends the line.
    MergeProvenance unknown = provenanceOf('4');
    unknown.since = std::string(64, '9');
    EXPECT_EQ(databases(unknown), std::vector<std::string>{});
    // A loop, which no merges make, still ends.
    first.since = third.database;
    // The loop above kept a copy, so the changed ancestor has to be kept again to reach the store.
    // The line from third then runs second, first, and back to third, where it must stop.
    store.keep(first);
    EXPECT_EQ(databases(third), (std::vector<std::string>{second.database, first.database}));
}

TEST(Provenance, KeepsTheNewestAndForgets) {
    TempDir dir;
    ProvenanceStore store(dir / "provenance");
    const std::size_t extra = 3;
    std::vector<std::string> hashes;
    for (std::size_t i = 0; i < ProvenanceStore::kKept + extra; ++i) {
        MergeProvenance provenance = provenanceOf('0');
        // 48 zeros and a 16-digit number make 64 characters, so each name has a hash's length and
        // is unique.
        provenance.database = std::string(48, '0') + std::to_string(1000000000000000 + i);
        hashes.push_back(provenance.database);
        store.keep(provenance);
        // Files' times rank them; make them differ.
        fs::last_write_time(dir / "provenance" / (provenance.database + ".json"),
                            fs::file_time_type::clock::now() -
                                std::chrono::hours(100 - static_cast<int>(i)));
    }
    // A leftover of a keeping cut short, and something that is none of the store's.
    dir.write("provenance/.keeping-x.json", "half");
    // The three oldest, 0 to 2, are gone. Record 0 is dated 100 hours back, record 1 99 hours, and
    // so on, so a higher index is newer.
    for (std::size_t i = 0; i < hashes.size(); ++i)
        EXPECT_EQ(store.find(hashes[i]).has_value(), i >= extra) << i;
    // The folder can only vanish if the leftover goes too, although its name is no hash.
    store.forget();
    EXPECT_FALSE(fs::exists(dir / "provenance"));
    EXPECT_EQ(store.find(hashes.back()), std::nullopt);
    store.forget();  // nothing left to forget
}

// Slot 0 holds notes. Inputs stay in the order they were passed to the merge, whichever of them is
// the base.
TEST(Provenance, EveryMergeKeepsWhatItBroughtEachInput) {
    TempDir dir;
    // The phone lacks note-3, the tablet note-5; the tablet is newer, so the base, and holds a
    // newer version of note-1.
    const fs::path phone = BackupBuilder(Schema::Real16)
                               .lastModified("2024-08-01T00:00:00Z")
                               .deviceName("Phone")
                               .sql(notesSql(3))
                               .build(dir / "phone.jwlibrary");
    const fs::path tablet = BackupBuilder(Schema::Real16)
                                .lastModified("2024-09-01T00:00:00Z")
                                .deviceName("Tablet")
                                .sql(notesSql(5) +
                                     "UPDATE Note SET Content = 'changed', LastModified = "
                                     "'2024-09-01T00:00:00Z' WHERE Guid = 'note-1';")
                                .build(dir / "tablet.jwlibrary");
    MergeOptions options;
    options.provenanceFolder = dir / "provenance";
    JwMergeEngine([](double, const std::string&) {}, std::move(options))
        .merge({phone, tablet}, dir / "merged.jwlibrary", dir / "work");

    ProvenanceStore store(dir / "provenance");
    // Only the result of a merge is known, not its inputs, and a path with no file answers false
    // instead of throwing.
    EXPECT_TRUE(store.knows(dir / "merged.jwlibrary"));
    EXPECT_FALSE(store.knows(phone));
    EXPECT_FALSE(store.knows(dir / "missing.jwlibrary"));
    const auto found = store.find(databaseHashOf(dir / "merged.jwlibrary"));
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->inputs.size(), 2u);
    EXPECT_EQ(found->inputs[0].backup, "phone.jwlibrary");
    EXPECT_EQ(found->inputs[0].device, "Phone");
    EXPECT_EQ(found->inputs[0].keys[0], std::vector<std::uint64_t>{identityDigest("note-3")});
    EXPECT_EQ(found->inputs[1].device, "Tablet");
    EXPECT_EQ(found->inputs[1].keys[0], std::vector<std::uint64_t>{identityDigest("note-5")});
    // The phone held note-1 in another version than the merge's.
    ASSERT_EQ(found->inputs[0].updated[0].size(), 1u);
    EXPECT_EQ(found->inputs[0].updated[0][0].identity, identityDigest("note-1"));
    // The total counts updated records as well as new ones: note-3 and note-1 for the phone,
    // note-5 for the tablet.
    EXPECT_EQ(found->inputs[0].total() + found->inputs[1].total(), 3u);
    // Without an ancestor in the options there is nothing to be fresh against, so both fields stay
    // empty.
    EXPECT_EQ(found->since, "");
    EXPECT_EQ(found->fresh, (std::array<std::vector<std::uint64_t>, 5>{}));

    // A merge since that one names it, and what its ancestor did not hold.
    const fs::path laptop = BackupBuilder(Schema::Real16)
                                .lastModified("2024-10-01T00:00:00Z")
                                .deviceName("Laptop")
                                .sql(notesSql() +
                                     "INSERT INTO Note (Guid, LocationId, Title, Content, "
                                     "LastModified, Created, BlockType) VALUES ('note-13', 1, "
                                     "'New', 'new', '2024-10-01T00:00:00Z', "
                                     "'2024-10-01T00:00:00Z', 0);")
                                .build(dir / "laptop.jwlibrary");
    MergeOptions since;
    since.provenanceFolder = dir / "provenance";
    // The earlier result serves as ancestor. It already holds the phone's notes, so only the
    // laptop's note-13 counts as fresh.
    since.ancestor = dir / "merged.jwlibrary";
    JwMergeEngine([](double, const std::string&) {}, std::move(since))
        .merge({phone, laptop}, dir / "again.jwlibrary", dir / "work");
    const auto again = store.find(databaseHashOf(dir / "again.jwlibrary"));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->since, found->database);
    EXPECT_EQ(again->fresh[0], std::vector<std::uint64_t>{identityDigest("note-13")});
    // The line has one entry, as the first merge names no ancestor itself.
    ASSERT_EQ(store.before(*again).size(), 1u);
    EXPECT_EQ(store.before(*again)[0].database, found->database);

    // A merge that keeps none leaves the folder alone.
    const fs::path older = BackupBuilder(Schema::Real16)
                               .lastModified("2024-07-01T00:00:00Z")
                               .sql(notesSql(5))
                               .build(dir / "older.jwlibrary");
    JwMergeEngine([](double, const std::string&) {})
        .merge({older, tablet}, dir / "other.jwlibrary", dir / "work");
    EXPECT_FALSE(store.knows(dir / "other.jwlibrary"));
}

// The record is secondary to the merge: when it can't be written, the merged backup must still
// appear and the report must say what was lost.
TEST(Provenance, AStoreThatCannotBeWrittenIsAWarningNotAFailedMerge) {
    TempDir dir;
    const fs::path phone = BackupBuilder(Schema::Real16)
                               .lastModified("2024-08-01T00:00:00Z")
                               .sql(notesSql(3))
                               .build(dir / "phone.jwlibrary");
    const fs::path tablet = BackupBuilder(Schema::Real16)
                                .lastModified("2024-09-01T00:00:00Z")
                                .sql(notesSql())
                                .build(dir / "tablet.jwlibrary");
    // A file where the folder should be.
    dir.write("provenance", "in the way");
    MergeOptions options;
    options.provenanceFolder = dir / "provenance";
    const MergeReport report = JwMergeEngine([](double, const std::string&) {}, std::move(options))
                                   .merge({phone, tablet}, dir / "merged.jwlibrary", dir / "work");
    EXPECT_TRUE(fs::exists(dir / "merged.jwlibrary"));
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_EQ(report.warnings[0].kind, WarningKind::ProvenanceNotKept);
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // opening words and leaves the rest of the message free.
    EXPECT_EQ(report.warnings[0].englishText().rfind(
                  "Quorvel could not keep a record of what this merge brought to each backup", 0),
              0u)
        << report.warnings[0].englishText();
}

}  // namespace
}  // namespace quorvel::test
