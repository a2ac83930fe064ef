/*
 * Checks how JwMergeEngine uses the file of the last merge: a record which that file holds and an
 * input lacks is left out of the result when the input counts as restored from it. deviceSql turns
 * Device values into the rows of the last merge, the phone and the tablet, so a case states just
 * how a device differs. keepProvenance stores what the last merge brought to whom, and must run
 * before the engine looks in that folder. The merged file is then read back with fixed queries,
 * and the report is checked against the same expectations.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "domain/merge/jw_merge_engine.h"
#include "domain/merge/report_json.h"
#include "infrastructure/sqlite/database.h"
#include "support/backup_builder.h"
#include "support/expect_error.h"
#include "support/provenance_fixture.h"
#include "support/temp_dir.h"
#include "support/value_printer.h"

// The cases name only the fields that differ from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace quorvel::test {
namespace {

using sqlite::Value;

// The study data of the last merge, as a device that restored it holds it, less what `omit`
// names and with the changes of `edits`. Records are named "note-3", "mark-2" (its ranges go
// with it), "bookmark-1" (slot 1), "field-tt2" and "tagmap-1". `offset` moves every id, as on
// a device that got the same records under numbers of its own.
struct Device {
    // Names are compared as plain text, so one that deviceSql does not test for has no effect.
    // There is no "tagmap-2", for instance: the Prayer assignment goes away with "note-4".
    std::set<std::string> omit;
    // The new text is pasted into the SQL as it is. A mark colour goes in without quotes and has
    // to be a number, while the other values stand between single quotes and must not contain one.
    std::map<std::string, std::string> edits;  // note content, mark colour, bookmark title, value
    std::string extra;                         // rows added since
    // Does not reach into `extra`, whose rows carry fixed ids. Rows there that point to location 1
    // need an offset of 0.
    int offset = 0;
    // Also switches the twenty "fill-" highlights, which are written at exactly 8. A device with 4
    // therefore holds 4 notes and 4 marks, and lacks 24 highlights of a full one.
    int notes = 8;  // how many of note-1 to note-8 (and mark-1 to mark-8) it holds at all
};

// Builds the INSERT statements in the order places, tags, highlights, notes, bookmarks, fields,
// tag assignments, so that rows come after those they refer to. With an offset of 100, note-3 is
// written as NoteId 103 with its Guid unchanged, which lets a test show that records are matched
// by identity and not by number.
std::string deviceSql(const Device& device) {
    const auto id = [&device](int n) { return std::to_string(n + device.offset); };
    const auto kept = [&device](const std::string& name) { return !device.omit.contains(name); };
    const auto edited = [&device](const std::string& name, const std::string& original) {
        const auto found = device.edits.find(name);
        return found == device.edits.end() ? original : found->second;
    };
    // The three places and two tags are written whatever `omit` says. John 3 carries the notes,
    // highlights and fields, Study Bible is the publication of the bookmarks, and Genesis 1 is the
    // place they mark as well as one that is tagged.
    std::string sql =
        "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, KeySymbol, MepsLanguage, "
        "Type, Title) VALUES (" + id(1) + ", 43, 3, 'nwtsty', 0, 0, 'John 3');"
        "INSERT INTO Location (LocationId, IssueTagNumber, KeySymbol, MepsLanguage, Type, Title) "
        "VALUES (" + id(2) + ", 0, 'nwtsty', 0, 1, 'Study Bible');"
        "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, KeySymbol, MepsLanguage, "
        "Type, Title) VALUES (" + id(3) + ", 1, 1, 'nwtsty', 0, 0, 'Genesis 1');"
        "INSERT INTO Tag (TagId, Type, Name) VALUES (" + id(11) + ", 1, 'Study');"
        "INSERT INTO Tag (TagId, Type, Name) VALUES (" + id(12) + ", 1, 'Prayer');";
    for (int k = 1; k <= device.notes; ++k) {
        const std::string mark = "mark-" + std::to_string(k);
        if (kept(mark)) {
            // The paragraph number is k, so the eight highlights share one location without
            // covering the same text. The range is in the same statement block as its mark, so
            // omitting the mark leaves no range behind.
            sql += "INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, "
                   "UserMarkGuid, Version) VALUES (" + id(k) + ", " + edited(mark, "1") + ", " +
                   id(1) + ", 0, '" + mark + "', 1);"
                   "INSERT INTO BlockRange (BlockRangeId, BlockType, Identifier, StartToken, "
                   "EndToken, UserMarkId) VALUES (" + id(k) + ", 2, " + std::to_string(k) +
                   ", 0, 5, " + id(k) + ");";
        }
        const std::string note = "note-" + std::to_string(k);
        if (kept(note)) {
            // note-2 is attached to mark-2.
            const std::string markId = k == 2 && kept("mark-2") ? id(2) : "NULL";
            // An edited note is dated 1 August, after the last merge of 1 May and before both
            // backups were made; an untouched one keeps 1 January. So a change shows in the date
            // as well as in the content.
            sql += "INSERT INTO Note (NoteId, Guid, UserMarkId, LocationId, Title, Content, "
                   "LastModified, Created, BlockType) VALUES (" + id(k) + ", '" + note + "', " +
                   markId + ", " + id(1) + ", 'Note " + std::to_string(k) + "', '" +
                   edited(note, "content " + std::to_string(k)) + "', '" +
                   (device.edits.contains(note) ? "2024-08-01T00:00:00Z" : "2024-01-01T00:00:00Z") +
                   "', '2024-01-01T00:00:00Z', 0);";
        }
    }
    // Twenty more highlights on a full device, so that a few deletions stay well within what
    // a restored device may lack.
    for (int k = 1; device.notes == 8 && k <= 20; ++k) {
        // These ids start at 21, clear of the 1 to 8 used by the marks above. The rows have no
        // block range, and the "fill-" prefix keeps them out of kMarks.
        const std::string mark = "fill-" + std::to_string(k);
        if (kept(mark)) {
            sql += "INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, "
                   "UserMarkGuid, Version) VALUES (" + id(20 + k) + ", 2, " + id(1) + ", 0, '" +
                   mark + "', 1);";
        }
    }
    // The name carries the slot, which starts at 0, while the id starts at 1: bookmark-1 is slot 1
    // with BookmarkId 2.
    for (int s = 0; s < 3; ++s) {
        const std::string bookmark = "bookmark-" + std::to_string(s);
        if (kept(bookmark)) {
            sql += "INSERT INTO Bookmark (BookmarkId, LocationId, PublicationLocationId, Slot, "
                   "Title, Snippet, BlockType) VALUES (" + id(s + 1) + ", " + id(3) + ", " +
                   id(2) + ", " + std::to_string(s) + ", '" +
                   edited(bookmark, "Bookmark " + std::to_string(s)) + "', 'In the beginning', 0);";
        }
    }
    // A field has no id of its own here, so an offset changes just the location it points to; the
    // text tag tells it apart from the others.
    for (int f = 1; f <= 3; ++f) {
        const std::string field = "field-tt" + std::to_string(f);
        if (kept(field)) {
            sql += "INSERT INTO InputField (LocationId, TextTag, Value) VALUES (" + id(1) +
                   ", 'tt" + std::to_string(f) + "', '" +
                   edited(field, "value " + std::to_string(f)) + "');";
        }
    }
    // Study on note-1 and on Genesis 1, Prayer on note-4.
    if (kept("tagmap-1") && kept("note-1"))
        sql += "INSERT INTO TagMap (TagMapId, NoteId, TagId, Position) VALUES (" + id(1) + ", " +
               id(1) + ", " + id(11) + ", 0);";
    // The count is tested as well as the name, because a device with fewer than four notes has no
    // note-4 to tag. The assignment of note-1 above has no such test, so a device with `notes` at
    // 0 must bring a note with id 1 in `extra`.
    if (kept("note-4") && device.notes >= 4)
        sql += "INSERT INTO TagMap (TagMapId, NoteId, TagId, Position) VALUES (" + id(2) + ", " +
               id(4) + ", " + id(12) + ", 0);";
    if (kept("tagmap-3"))
        sql += "INSERT INTO TagMap (TagMapId, LocationId, TagId, Position) VALUES (" + id(3) +
               ", " + id(3) + ", " + id(11) + ", 1);";
    // The added rows come last, so they can refer to the places, tags and records written before
    // them.
    return sql + device.extra;
}

// A note added since the last merge.
std::string addedNote(int id, const std::string& guid) {
    // The location is the fixed id 1, so this suits a device without an offset. The dates of 1
    // July lie after the last merge, which marks the note as new since then.
    return "INSERT INTO Note (NoteId, Guid, LocationId, Title, Content, LastModified, Created, "
           "BlockType) VALUES (" + std::to_string(id) + ", '" + guid + "', 1, 'New', 'added', "
           "'2024-07-01T00:00:00Z', '2024-07-01T00:00:00Z', 0);";
}

// Gives one line such as "note-1=content 1 note-2=content 2". The inner query sorts by Guid, so
// the text does not depend on the ids the merge hands out.
const char* const kNotes = "SELECT group_concat(Guid || '=' || Content, ' ') FROM "
                           "(SELECT Guid, Content FROM Note ORDER BY Guid);";
// Leaves out the "fill-" highlights, which would make the expected text long; a lost one shows in
// the number of reported deletions instead.
const char* const kMarks = "SELECT group_concat(UserMarkGuid, ' ') FROM "
                           "(SELECT UserMarkGuid FROM UserMark WHERE UserMarkGuid LIKE 'mark-%' ORDER BY "
                           "UserMarkGuid);";
// Joins four parts with " / ": bookmark slots, field tags, tag assignments and the number of tags
// of type 1. An assignment without a note shows as "place". In SQL, joining with NULL gives NULL,
// so a case that leaves no bookmark, no field or no assignment at all cannot be expressed as a
// text here.
const char* const kOthers =
    "SELECT (SELECT group_concat(Slot, ' ') FROM (SELECT Slot FROM Bookmark ORDER BY Slot)) || "
    "' / ' || (SELECT group_concat(TextTag, ' ') FROM (SELECT TextTag FROM InputField ORDER BY "
    "TextTag)) || ' / ' || (SELECT group_concat(Name || ':' || ifnull(Guid, 'place'), ' ') FROM "
    "(SELECT Name, Guid FROM TagMap JOIN Tag USING (TagId) LEFT JOIN Note USING (NoteId) "
    "ORDER BY Name, ifnull(Guid, 'place'))) || ' / ' || (SELECT COUNT(*) FROM Tag WHERE Type = 1);";

const char* const kAllNotes =
    "note-1=content 1 note-2=content 2 note-3=content 3 note-4=content 4 note-5=content 5 "
    "note-6=content 6 note-7=content 7 note-8=content 8";
const char* const kAllMarks = "mark-1 mark-2 mark-3 mark-4 mark-5 mark-6 mark-7 mark-8";
// The closing 2 counts Study and Prayer themselves. It stays 2 in the case where note-4 is
// deleted, since Prayer loses its one assignment but the tag remains.
const char* const kAllOthers = "0 1 2 / tt1 tt2 tt3 / Prayer:note-4 Study:note-1 Study:place / 2";

// What the last merge brought to the phone and the tablet: a note and a highlight each, which
// each holds once it restored that merge.
const std::vector<Brought> kBrought = {{"phone.jwlibrary", "Phone", {"note-1"}, {"mark-1"}},
                                       {"tablet.jwlibrary", "Tablet", {"note-8"}, {"fill-20"}}};

// One row of the table. The defaults describe a merge that loses nothing between two restored
// devices, so a row spells out its differences and ends at the last field it needs.
struct AncestorCase {
    const char* name;
    Device phone;   // merged into the tablet's backup, the newer one
    Device tablet;
    ConflictPolicy policy = ConflictPolicy::Newest;
    std::optional<ConflictChoice> answer;  // under Ask
    const char* notes = kAllNotes;
    const char* marks = kAllMarks;
    const char* others = kAllOthers;
    std::vector<bool> descends = {true, true};  // phone, tablet
    // Counts records that an input still brought and the merge left out. When both devices lack
    // note-3 it is 0, as there is nothing to leave out. A note's tag assignments and a highlight's
    // ranges are not counted beside it.
    std::size_t deletions = 0;                  // applied
    // Overlaps with `deletions` when the answer is to leave the record deleted: the Ask case has 1
    // and 1. Where the edit wins, it is 0 deletions and 1 conflict.
    std::size_t deletedAndEdited = 0;           // conflicts of that kind
};

// GoogleTest finds this overload by the argument's namespace and prints the case name in failures;
// without it, the struct would be shown as raw bytes.
void PrintTo(const AncestorCase& c, std::ostream* os) { *os << c.name; }

// The rows vary which device deletes, whether the other edited the record, the policy, the kind of
// record, and whether the tablet restored the last merge. The names become part of the test names,
// so they must be unique and made of letters and digits.
const AncestorCase kCases[] = {
    {"NothingDeletedKeepsEverything", {}, {}},
    {"DeletedOnThePhoneUnchangedOnTheTablet", {.omit = {"note-3", "mark-5"}}, {},
     ConflictPolicy::Newest, {},
     "note-1=content 1 note-2=content 2 note-4=content 4 note-5=content 5 note-6=content 6 "
     "note-7=content 7 note-8=content 8",
     "mark-1 mark-2 mark-3 mark-4 mark-6 mark-7 mark-8", kAllOthers, {true, true}, 2},
    {"DeletedOnTheTabletTheBase", {}, {.omit = {"note-3"}}, ConflictPolicy::Newest, {},
     "note-1=content 1 note-2=content 2 note-4=content 4 note-5=content 5 note-6=content 6 "
     "note-7=content 7 note-8=content 8",
     kAllMarks, kAllOthers, {true, true}, 1},
    {"DeletedOnThePhoneEditedOnTheTabletKeepsTheEdit", {.omit = {"note-3"}},
     {.edits = {{"note-3", "rewritten"}}}, ConflictPolicy::Newest, {},
     "note-1=content 1 note-2=content 2 note-3=rewritten note-4=content 4 note-5=content 5 "
     "note-6=content 6 note-7=content 7 note-8=content 8",
     kAllMarks, kAllOthers, {true, true}, 0, 1},
    {"DeletedAndEditedKeepBothKeepsTheEdit", {.omit = {"mark-3"}},
     {.edits = {{"mark-3", "4"}}}, ConflictPolicy::KeepBoth, {}, kAllNotes, kAllMarks, kAllOthers,
     {true, true}, 0, 1},
    {"DeletedAndEditedAskLeaveItDeleted", {.omit = {"note-3"}},
     {.edits = {{"note-3", "rewritten"}}}, ConflictPolicy::Ask, ConflictChoice::KeepIncoming,
     "note-1=content 1 note-2=content 2 note-4=content 4 note-5=content 5 note-6=content 6 "
     "note-7=content 7 note-8=content 8",
     kAllMarks, kAllOthers, {true, true}, 1, 1},
    {"DeletedOnBothIsGone", {.omit = {"note-3"}}, {.omit = {"note-3"}}, ConflictPolicy::Newest, {},
     "note-1=content 1 note-2=content 2 note-4=content 4 note-5=content 5 note-6=content 6 "
     "note-7=content 7 note-8=content 8"},
    {"AddedOnBothSinceIsAdded", {.extra = addedNote(20, "phone-new")},
     {.extra = addedNote(20, "tablet-new")}, ConflictPolicy::Newest, {},
     "note-1=content 1 note-2=content 2 note-3=content 3 note-4=content 4 note-5=content 5 "
     "note-6=content 6 note-7=content 7 note-8=content 8 phone-new=added tablet-new=added"},
    {"AHighlightDeletedWithItsNoteAttached", {.omit = {"mark-2"}}, {}, ConflictPolicy::Newest, {},
     kAllNotes, "mark-1 mark-3 mark-4 mark-5 mark-6 mark-7 mark-8", kAllOthers, {true, true}, 1},
    {"BookmarksFieldsAndTagAssignments", {.omit = {"bookmark-1", "field-tt2", "tagmap-1"}}, {},
     ConflictPolicy::Newest, {}, kAllNotes, kAllMarks,
     "0 2 / tt1 tt3 / Prayer:note-4 Study:place / 2", {true, true}, 3},
    {"ANotesTagsFollowTheNote", {.omit = {"note-4"}}, {}, ConflictPolicy::Newest, {},
     "note-1=content 1 note-2=content 2 note-3=content 3 note-5=content 5 note-6=content 6 "
     "note-7=content 7 note-8=content 8",
     kAllMarks, "0 1 2 / tt1 tt2 tt3 / Study:note-1 Study:place / 2", {true, true}, 1},
    {"AnEditedFieldAndBookmarkStay", {.omit = {"bookmark-1", "field-tt2"}},
     {.edits = {{"bookmark-1", "Renamed"}, {"field-tt2", "typed again"}}}, ConflictPolicy::Newest,
     {}, kAllNotes, kAllMarks, kAllOthers, {true, true}, 0, 2},
    // The tablet never restored the last merge: it holds only half of its records, under
    // numbers of its own. What it lacks is not taken as deleted; the phone's deletion is.
    {"ATabletThatNeverRestoredAdds", {.omit = {"note-3"}}, {.offset = 100, .notes = 4},
     ConflictPolicy::Newest, {},
     "note-1=content 1 note-2=content 2 note-4=content 4 note-5=content 5 note-6=content 6 "
     "note-7=content 7 note-8=content 8",
     kAllMarks, kAllOthers, {true, false}, 1},
    // The tablet was the base of the last merge and never restored it: it holds the records
    // under their numbers, but lacks what the last merge brought it from the phone.
    {"TheLastMergesBaseThatNeverRestoredAdds", {}, {.omit = {"note-8", "fill-20"}},
     ConflictPolicy::Newest, {}, kAllNotes, kAllMarks, kAllOthers, {true, false}},
};

// The table's tests run in a suite named Cases/AncestorMerge. The plain TESTs below that use the
// name AncestorMerge form a suite of their own and do not derive from this class.
class AncestorMerge : public ::testing::TestWithParam<AncestorCase> {};

// The dates set the roles: the last merge is from 1 May, the phone from 15 August and the tablet
// from 1 September. As the newest, the tablet is the existing side into which the phone is merged,
// although it is passed second.
TEST_P(AncestorMerge, LeavesOutWhatARestoredDeviceDeleted) {
    const AncestorCase& c = GetParam();
    TempDir dir;
    const auto last = BackupBuilder(Schema::Real16)
                          .lastModified("2024-05-01T00:00:00Z")
                          .deviceName("Quorvel")
                          .sql(deviceSql({}))
                          .build(dir / "last.jwlibrary");
    keepProvenance(last, dir / "provenance", kBrought);
    const auto tablet = BackupBuilder(Schema::Real16)
                            .lastModified("2024-09-01T00:00:00Z")
                            .deviceName("Tablet")
                            .sql(deviceSql(c.tablet))
                            .build(dir / "tablet.jwlibrary");
    const auto phone = BackupBuilder(Schema::Real16)
                           .lastModified("2024-08-15T00:00:00Z")
                           .deviceName("Phone")
                           .sql(deviceSql(c.phone))
                           .build(dir / "phone.jwlibrary");
    MergeOptions options;
    // The file and the folder are needed together. The file tells what the last merge held; the
    // provenance tells which inputs were restored from it, and without that nothing is taken as
    // deleted.
    options.ancestor = last;
    options.provenanceFolder = dir / "provenance";
    options.conflictPolicy = c.policy;
    std::size_t asked = 0;
    // Holds references to `asked` and `c`, which outlive the merge. The fallback answer is for
    // cases without one of their own; the count at the end of the test shows that the policies
    // other than Ask do not come here.
    options.resolveConflict = [&](const Conflict&) {
        ++asked;
        return c.answer.value_or(ConflictChoice::NewestForRest);
    };
    JwMergeEngine engine([](double, const std::string&) {}, std::move(options));
    const MergeReport report = engine.merge({phone, tablet}, dir / "merged.jwlibrary", dir / "work");

    OpenedBackup merged = openBackup(dir / "merged.jwlibrary");
    EXPECT_EQ(scalar(merged.db, "PRAGMA integrity_check;"), Value("ok"));
    EXPECT_TRUE(merged.db.query("PRAGMA foreign_key_check;").empty());
    EXPECT_EQ(scalar(merged.db, kNotes), Value(c.notes));
    EXPECT_EQ(scalar(merged.db, kMarks), Value(c.marks));
    EXPECT_EQ(scalar(merged.db, kOthers), Value(c.others));
    // No range is left of a highlight that is gone.
    EXPECT_EQ(scalar(merged.db, "SELECT COUNT(*) FROM BlockRange WHERE UserMarkId NOT IN "
                                "(SELECT UserMarkId FROM UserMark);"),
              Value(std::int64_t{0}));

    ASSERT_TRUE(report.ancestor.has_value());
    // Stops the test before the two entries are read by index. They follow the order of the files
    // passed to merge, so 0 is the phone and 1 the tablet.
    ASSERT_EQ(report.ancestor->inputs.size(), 2u);
    EXPECT_EQ(report.ancestor->inputs[0].descends, c.descends[0]);
    EXPECT_EQ(report.ancestor->inputs[1].descends, c.descends[1]);
    std::size_t applied = 0;
    // No decision is passed to these merges, so no deletion may be marked as kept. The identity is
    // what a later decision would need to find the record again.
    for (const Deletion& deletion : report.deletions) {
        EXPECT_FALSE(deletion.kept);
        EXPECT_FALSE(deletion.identity.empty());
        applied += deletion.kept ? 0 : 1;
    }
    EXPECT_EQ(applied, c.deletions);
    std::size_t deletedAndEdited = 0;
    // Ordinary conflicts are skipped. The sides are fixed because the table's rows of this kind
    // have the phone delete and the tablet edit; a row the other way round would need other
    // expectations here.
    for (const Conflict& conflict : report.conflicts) {
        if (!conflict.incomingDeleted)
            continue;
        ++deletedAndEdited;
        EXPECT_EQ(conflict.existing.backup, "tablet.jwlibrary");
        EXPECT_EQ(conflict.incoming.backup, "phone.jwlibrary");
        EXPECT_EQ(conflict.newest, ConflictSide::Existing);
    }
    EXPECT_EQ(deletedAndEdited, c.deletedAndEdited);
    // Under Ask there is one question for each conflict between a deletion and an edit, and under
    // the other policies none.
    EXPECT_EQ(asked, c.policy == ConflictPolicy::Ask ? c.deletedAndEdited : 0u);
}

// Names the tests after the cases, for example
// Cases/AncestorMerge.LeavesOutWhatARestoredDeviceDeleted/DeletedOnBothIsGone, so that one can be
// run by a filter.
INSTANTIATE_TEST_SUITE_P(Cases, AncestorMerge, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Merges phone and tablet backups made from `phone` and `tablet` since the last merge
// `lastSql`, in `schema`, with `options`; the last merge's provenance says it brought them
// `brought`.
struct Trial {
    MergeReport report;
    // The merged notes in the form of kNotes, read before the function returns, so a test can
    // search them without opening the file.
    std::string notes;
};

// The file names in `dir` are fixed, and so the callers use a new TempDir for each call.
// `lastSchema` applies to the last merge alone; the two inputs are Real16. `freshNotes` lists
// notes that were new in the last merge itself.
Trial mergeSince(const TempDir& dir, const std::string& lastSql, const Device& phone,
                 const Device& tablet, MergeOptions options = {},
                 Schema lastSchema = Schema::Real16,
                 const std::vector<Brought>& brought = kBrought,
                 const std::vector<std::string>& freshNotes = {}) {
    const auto last = BackupBuilder(lastSchema)
                          .lastModified("2024-05-01T00:00:00Z")
                          .sql(lastSql)
                          .build(dir / "last.jwlibrary");
    keepProvenance(last, dir / "provenance", brought, freshNotes);
    // A folder set by the caller is left alone, which is how a test makes the engine look where no
    // provenance was stored. The ancestor, in contrast, is overwritten below whatever the caller
    // set.
    if (!options.provenanceFolder)
        options.provenanceFolder = dir / "provenance";
    const auto tabletFile = BackupBuilder(Schema::Real16)
                                .lastModified("2024-09-01T00:00:00Z")
                                .deviceName("Tablet")
                                .sql(deviceSql(tablet))
                                .build(dir / "tablet.jwlibrary");
    const auto phoneFile = BackupBuilder(Schema::Real16)
                               .lastModified("2024-08-15T00:00:00Z")
                               .deviceName("Phone")
                               .sql(deviceSql(phone))
                               .build(dir / "phone.jwlibrary");
    options.ancestor = last;
    JwMergeEngine engine([](double, const std::string&) {}, std::move(options));
    Trial trial;
    trial.report = engine.merge({phoneFile, tabletFile}, dir / "merged.jwlibrary", dir / "work");
    OpenedBackup merged = openBackup(dir / "merged.jwlibrary");
    trial.notes = scalar(merged.db, kNotes).textForm();
    return trial;
}

TEST(AncestorMerge, AnAncestorOfAnotherSchemaVersionWorksAlike) {
    // The inputs stay at Real16 while the last merge is older in form. The same deviceSql text
    // goes into these schemas too, so a column added to it has to suit them as well.
    for (const Schema schema : {Schema::Real13, Schema::Real14}) {
        TempDir dir;
        const Trial trial = mergeSince(dir, deviceSql({}), {.omit = {"note-3"}}, {}, {}, schema);
        EXPECT_EQ(trial.notes.find("note-3"), std::string::npos) << trial.notes;
        ASSERT_EQ(trial.report.deletions.size(), 1u);
        EXPECT_EQ(trial.report.deletions[0].identity, "note-3");
    }
}

TEST(AncestorMerge, AFileThatIsNoAncestorDeletesNothingAndSaysSo) {
    TempDir dir;
    // Someone else's backup: the same places, none of these records.
    Device stranger;
    // With no notes there are no highlights and no fill rows either. The bookmarks, fields and tag
    // assignments are still written, so the stranger's file is not wholly different from the
    // inputs.
    stranger.notes = 0;
    // stranger-1 takes id 1 because the Study assignment written by deviceSql points to note 1.
    stranger.extra = addedNote(1, "stranger-1") + addedNote(2, "stranger-2");
    // Its merge brought nothing to anyone, which proves nothing.
    const Trial trial =
        mergeSince(dir, deviceSql(stranger), {.omit = {"note-3"}}, {}, {}, Schema::Real16, {});
    EXPECT_NE(trial.notes.find("note-3=content 3"), std::string::npos);
    EXPECT_TRUE(trial.report.deletions.empty());
    ASSERT_TRUE(trial.report.ancestor.has_value());
    EXPECT_FALSE(trial.report.ancestor->inputs[0].descends);
    EXPECT_FALSE(trial.report.ancestor->inputs[1].descends);
    EXPECT_EQ(ancestorSummaryLines(trial.report.ancestor, trial.report.deletions),
              std::vector<std::string>{
                  "Your last merge brought nothing new to any of its backups, so it cannot show "
                  "which backups were restored from it, and nothing is taken as deleted."});
}

// 3,000 notes numbered from `first` (enough for the merge to judge inputs by a sample first),
// less `omit`.
std::string manyNotes(int first, int omit = 0) {
    // The recursion stops at first + 2999, so 100 gives bulk-100 to bulk-3099. The default `omit`
    // of 0 matches none of the numbers used here; 177 leaves 2,999 notes. The notes lie at
    // location 1, which deviceSql must have written without an offset.
    return "WITH RECURSIVE k(x) AS (SELECT " + std::to_string(first) +
           " UNION ALL SELECT x + 1 FROM k WHERE x < " + std::to_string(first + 2999) +
           ") INSERT INTO Note (NoteId, Guid, LocationId, Title, Content, LastModified, Created, "
           "BlockType) SELECT x, 'bulk-' || x, 1, 'Bulk', 'text ' || x, '2024-01-01T00:00:00Z', "
           "'2024-01-01T00:00:00Z', 0 FROM k WHERE x <> " + std::to_string(omit) + ";";
}

TEST(AncestorMerge, ALargeAncestorIsJudgedAlikeWithOrWithoutItsSample) {
    struct Case {
        const char* name;
        std::string phone;  // the phone's notes besides those of deviceSql
        std::string tablet;
        std::vector<bool> descends;
        std::size_t deletions;
    };
    // Only the tablet can bring bulk-177 back, and only where it holds it.
    const std::vector<Case> cases = {
        {"restored devices, one deleted a note", manyNotes(100, 177), manyNotes(100),
         {true, true}, 1},
        {"someone else's backups", manyNotes(20000), manyNotes(40000), {false, false}, 0},
        {"one restored, one not", manyNotes(100, 177), manyNotes(40000), {true, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Device phone;
        phone.extra = c.phone;
        Device tablet;
        tablet.extra = c.tablet;
        const Trial trial = mergeSince(dir, deviceSql({}) + manyNotes(100), phone, tablet);
        ASSERT_TRUE(trial.report.ancestor.has_value());
        // 3,000 bulk notes and the 45 records of a full device: 8 notes, 8 marks, 20 fill
        // highlights, 3 bookmarks, 3 fields and 3 tag assignments. Places and tags are not
        // counted, and a record added to deviceSql changes this number.
        EXPECT_EQ(trial.report.ancestor->records, 3045u);
        EXPECT_EQ(trial.report.ancestor->inputs.size(), 2u);
        for (std::size_t i = 0; i < trial.report.ancestor->inputs.size(); ++i)
            EXPECT_EQ(trial.report.ancestor->inputs[i].descends, c.descends[i]) << i;
        // The equals sign ends the name; without it, the search would also find bulk-1770 to
        // bulk-1779.
        EXPECT_EQ(trial.notes.find("bulk-177="), std::string::npos);
        // The phone holds the rest of the last merge's notes when it was restored from it.
        EXPECT_EQ(trial.notes.find("bulk-178=") != std::string::npos, c.descends[0]);
        EXPECT_EQ(trial.report.deletions.size(), c.deletions);
    }
}

TEST(AncestorMerge, AnAncestorWithAlmostNoRecordsIsWeakEvidence) {
    TempDir dir;
    // Leaves note-1, note-2, mark-1 and mark-2. Both inputs hold everything kBrought names, so it
    // is the small size of the last merge that keeps the missing note-2 from being taken as
    // deleted.
    Device few;
    few.notes = 2;
    few.omit = {"bookmark-0", "bookmark-1", "bookmark-2", "field-tt1", "field-tt2", "field-tt3",
                "tagmap-1", "tagmap-3"};
    // The phone deleted note-2 of a last merge that held four records.
    const Trial trial = mergeSince(dir, deviceSql(few), {.omit = {"note-2"}}, {});
    EXPECT_NE(trial.notes.find("note-2"), std::string::npos);
    EXPECT_TRUE(trial.report.deletions.empty());
}

TEST(AncestorMerge, SummaryLinesNameTheDeviceAndWhatStaysDeleted) {
    TempDir dir;
    // The tablet stops at note-4, so it lacks note-8 and fill-20, the 2 of 2 records in its
    // summary line. It still holds note-3 and mark-2 under the ids 103 and 102, and these are what
    // the phone's deletions leave out.
    const Trial trial = mergeSince(dir, deviceSql({}),
                                   {.omit = {"note-3", "mark-2"}},
                                   {.offset = 100, .notes = 4});
    EXPECT_EQ(ancestorSummaryLines(trial.report.ancestor, trial.report.deletions),
              (std::vector<std::string>{
                  "phone.jwlibrary was restored from your last merge: what it lacks of that "
                  "merge was deleted on it.",
                  "tablet.jwlibrary lacks 2 of the 2 records your last merge brought to it, so "
                  "it was not restored from that merge and nothing it lacks is taken as "
                  "deleted.",
                  "1 note and 1 highlight deleted on Phone since your last merge stay "
                  "deleted."}));
    // The note comes before the highlight in the list. The report carries its title, text and
    // place, so a reader can recognise a record that is no longer in the merged file; source 0
    // matches the phone's place among the inputs.
    const Deletion& note = trial.report.deletions.front();
    EXPECT_EQ(note.kind, DeletionKind::Note);
    EXPECT_EQ(note.backup, "phone.jwlibrary");
    EXPECT_EQ(note.device, "Phone");
    EXPECT_EQ(note.source, 0);
    EXPECT_EQ(note.title, "Note 3");
    EXPECT_EQ(note.text, "content 3");
    EXPECT_EQ(note.place.title, "John 3");
    const std::string json = reportToJson(trial.report);
    EXPECT_NE(json.find("\"deletions\""), std::string::npos);
    EXPECT_NE(json.find("\"restoredFromIt\": false"), std::string::npos);
    EXPECT_NE(json.find("\"text\": \"content 3\""), std::string::npos);
}

// Whether each backup counts as restored rests on what the last merge brought to its inputs,
// and the summary says why one does not.
TEST(AncestorMerge, WhatTheLastMergeBroughtDecidesAndTheSummarySaysWhy) {
    // Both ends are included: fills(1, 20) gives twenty names and fills(1, 3) three.
    const auto fills = [](int from, int to) {
        std::vector<std::string> guids;
        for (int k = from; k <= to; ++k)
            guids.push_back("fill-" + std::to_string(k));
        return guids;
    };
    struct Case {
        const char* name;
        std::vector<Brought> brought;
        // When false, the folder handed to the engine is one where nothing was stored.
        bool provenance = true;
        Device tablet;
        std::vector<bool> descends;
        // Left empty where the wording is not the point; the summary is then not compared.
        std::vector<std::string> lines;
        std::size_t deletions;  // the phone deleted note-3 in every case
        std::vector<std::string> fresh = {};  // notes new in the last merge
    };
    // The phone lacks just note-3, which no case lists as brought or new, so it counts as restored
    // wherever the provenance is found. The cases differ in what the tablet lacks and in whose
    // list that stands.
    const std::vector<Case> cases = {
        {"no record of the last merge", kBrought, false, {}, {false, false},
         {"Quorvel has no record of what your last merge brought to each backup (it was made by "
          "another program, an older Quorvel or on another computer), so nothing is taken as "
          "deleted."},
         0},
        {"the tablet lacks the notes brought to it",
         {{"phone.jwlibrary", "Phone", {"note-1"}, {}},
          {"tablet.jwlibrary", "Tablet", {"note-6", "note-7", "note-8"}, {}}},
         true, {.omit = {"note-6", "note-7", "note-8"}}, {true, false},
         {"phone.jwlibrary was restored from your last merge: what it lacks of that merge was "
          "deleted on it.",
          "tablet.jwlibrary lacks 3 of the 3 notes your last merge brought to it, so it was not "
          "restored from that merge and nothing it lacks is taken as deleted.",
          "1 note deleted on Phone since your last merge stays deleted."},
         1},
        {"the tablet lacks what was brought to another device",
         {{"desktop.jwlibrary", "Desktop", {"note-7", "note-8"}, {"fill-20"}}}, true,
         {.omit = {"note-7", "note-8", "fill-20"}}, {true, false},
         {"phone.jwlibrary was restored from your last merge: what it lacks of that merge was "
          "deleted on it.",
          "tablet.jwlibrary lacks 3 of the 3 records your last merge brought to Desktop, so it "
          "was not restored from that merge and nothing it lacks is taken as deleted.",
          "1 note deleted on Phone since your last merge stays deleted."},
         1},
        // Of twenty brought, one may be lacked (5 %); of three, none. What was brought and is
        // lacked is not taken as deleted: a device that merely held most of it lacks the rest
        // for never having had it.
        {"one of twenty brought lacked",
         {{"tablet.jwlibrary", "Tablet", {}, fills(1, 20)}}, true, {.omit = {"fill-4"}},
         {true, true}, {}, 1},
        {"one of three brought missing",
         {{"tablet.jwlibrary", "Tablet", {}, fills(1, 3)}}, true, {.omit = {"fill-2"}},
         {true, false}, {}, 1},
        // The tablet holds all that was brought to each input, but not the note that was new in
        // the last merge: it restored the merge before. The phone does not hold it either, yet
        // it is not taken as deleted.
        {"the tablet lacks what was new in the last merge",
         {{"desktop.jwlibrary", "Desktop", {"note-7"}, {}}}, true, {.omit = {"note-6"}},
         {true, false},
         {"phone.jwlibrary was restored from your last merge: what it lacks of that merge was "
          "deleted on it.",
          "tablet.jwlibrary lacks 1 of the 1 record that was new in your last merge, so it was "
          "not restored from that merge and nothing it lacks is taken as deleted.",
          "1 note deleted on Phone since your last merge stays deleted."},
         1, {"note-6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        MergeOptions options;
        // Without: the provenance is kept, but not where this merge looks.
        if (!c.provenance)
            options.provenanceFolder = dir / "elsewhere";
        const Trial trial = mergeSince(dir, deviceSql({}), {.omit = {"note-3"}}, c.tablet,
                                       std::move(options), Schema::Real16, c.brought, c.fresh);
        ASSERT_TRUE(trial.report.ancestor.has_value());
        EXPECT_EQ(trial.report.ancestor->provenance, c.provenance);
        for (std::size_t i = 0; i < c.descends.size(); ++i)
            EXPECT_EQ(trial.report.ancestor->inputs[i].descends, c.descends[i]) << i;
        if (!c.lines.empty()) {
            EXPECT_EQ(ancestorSummaryLines(trial.report.ancestor, trial.report.deletions),
                      c.lines);
        }
        EXPECT_EQ(trial.report.deletions.size(), c.deletions);
        // The tablet holds note-3 in these cases, so the note is in the result exactly when no
        // deletion was applied.
        EXPECT_EQ(trial.notes.find("note-3=") == std::string::npos, c.deletions > 0);
    }
}

// Merges the same data twice: the first run supplies the deletion from which the decision is made,
// and the second, in a folder of its own, applies it.
TEST(AncestorMerge, AKeepDecisionBringsTheRecordBack) {
    TempDir first;
    const Trial deleted = mergeSince(first, deviceSql({}), {.omit = {"note-3", "mark-5"}}, {});
    ASSERT_EQ(deleted.report.deletions.size(), 2u);
    const Deletion note = deleted.report.deletions.front();
    ASSERT_EQ(note.identity, "note-3");

    TempDir again;
    MergeOptions options;
    options.decisions = {keepDecisionFor(note)};
    const Trial kept = mergeSince(again, deviceSql({}), {.omit = {"note-3", "mark-5"}}, {},
                                  std::move(options));
    EXPECT_NE(kept.notes.find("note-3=content 3"), std::string::npos);
    // A kept deletion stays in the report with its flag set, so the count is still 2. The summary
    // leaves it out and names just the highlight.
    ASSERT_EQ(kept.report.deletions.size(), 2u);
    EXPECT_TRUE(kept.report.deletions[0].kept);
    EXPECT_FALSE(kept.report.deletions[1].kept);
    EXPECT_EQ(ancestorSummaryLines(kept.report.ancestor, kept.report.deletions).back(),
              "1 highlight deleted on Phone since your last merge stays deleted.");
}

TEST(AncestorMerge, AnUnreadableAncestorIsLeftOutWithAWarning) {
    // Covers a file that exists but is no archive, and a path where there is no file. Either way
    // the merge goes through without an ancestor.
    for (const bool missing : {false, true}) {
        TempDir dir;
        const auto last = missing ? dir / "last.jwlibrary" : dir.write("last.jwlibrary", "not a zip");
        const auto tablet = BackupBuilder(Schema::Real16)
                                .lastModified("2024-09-01T00:00:00Z")
                                .sql(deviceSql({}))
                                .build(dir / "tablet.jwlibrary");
        const auto phone = BackupBuilder(Schema::Real16)
                               .lastModified("2024-08-15T00:00:00Z")
                               .sql(deviceSql({.omit = {"note-3"}}))
                               .build(dir / "phone.jwlibrary");
        MergeOptions options;
        options.ancestor = last;
        JwMergeEngine engine([](double, const std::string&) {}, std::move(options));
        const MergeReport report =
            engine.merge({phone, tablet}, dir / "merged.jwlibrary", dir / "work");
        OpenedBackup merged = openBackup(dir / "merged.jwlibrary");
        EXPECT_NE(scalar(merged.db, kNotes).textForm().find("note-3"), std::string::npos);
        // No ancestor at all, unlike a readable file from which no input was restored: that one is
        // reported, with `descends` false for its inputs.
        EXPECT_FALSE(report.ancestor.has_value());
        EXPECT_TRUE(report.deletions.empty());
        ASSERT_EQ(report.warnings.size(), 1u);
        // Searching backwards from position 0 can match just at the start, so a result of 0 means
        // the warning begins with this text. The reason after the colon is left open, as the two
        // causes need not be worded alike.
        EXPECT_EQ(report.warnings[0].englishText().rfind("Your last merge, last.jwlibrary, could not be read, so "
                                           "nothing was taken as deleted: ",
                                           0),
                  0u)
            << report.warnings[0].englishText();
    }
}

}  // namespace
}  // namespace quorvel::test
