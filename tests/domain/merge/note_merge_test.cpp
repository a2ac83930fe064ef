#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "domain/merge/merger_harness.h"

namespace quorvel::test {
namespace {

using detail::IdMap;
using sqlite::Value;

const std::string kLocations =
    "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, IssueTagNumber, KeySymbol, "
    "MepsLanguage, Type) VALUES (1, 1, 1, 0, 'nwtsty', 0, 0), (2, 1, 2, 0, 'nwtsty', 0, 0);";
const std::string kMarks =
    "INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, UserMarkGuid, Version) "
    "VALUES (1, 1, 1, 0, 'm1', 1), (2, 1, 2, 0, 'm2', 1);";

// A SQL literal: NULL or a quoted text.
std::string literal(const std::optional<std::string>& text) {
    return text ? "'" + *text + "'" : "NULL";
}

std::string note(int id, const std::string& guid, const std::string& content,
                 const std::optional<std::string>& lastModified, const std::string& more = "") {
    return "INSERT INTO Note (NoteId, Guid, UserMarkId, LocationId, Title, Content, LastModified" +
           std::string(more.empty() ? "" : ", Created") + ") VALUES (" + std::to_string(id) +
           ", '" + guid + "', 1, 1, 'Title', '" + content + "', " + literal(lastModified) +
           (more.empty() ? "" : ", " + more) + ");";
}

// The note map of one merge of `source` by `merger`, with the location and highlight maps as
// the mergers before it left them, in the harness's transaction.
IdMap mergeNotes(MergerHarness& harness, detail::TableMerger& merger, detail::Source& source,
                 IdMap locationMap = {}, IdMap userMarkMap = {}) {
    detail::SourceMaps maps;
    maps.locations = std::move(locationMap);
    maps.userMarks = std::move(userMarkMap);
    return harness.inTransaction([&] { return harness.merge(merger, source, maps).notes; });
}

// The same note edited on two devices, its LastModified written in whatever zone the device
// used.
struct EditCase {
    const char* name;
    Schema schema;
    std::optional<std::string> destinationTime;
    std::optional<std::string> sourceTime;
    bool replaced;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class NoteEditedOnTwoDevices : public ::testing::TestWithParam<EditCase> {};

TEST_P(NoteEditedOnTwoDevices, LaterInstantWins) {
    const EditCase& c = GetParam();
    MergerHarness harness(BackupBuilder(c.schema).sql(
        kLocations + kMarks + note(4, "n-1", "destination text", c.destinationTime)));
    auto& source = harness.addSource(BackupBuilder(c.schema).sql(
        kLocations + kMarks + note(9, "n-1", "source text", c.sourceTime)));

    auto& merger = harness.loadMerger(detail::makeNoteMerger());

    const IdMap map = mergeNotes(harness, merger, source, IdMap{{1, 2}, {2, 1}}, IdMap{{1, 2}});

    EXPECT_EQ(map, (IdMap{{9, 4}}));
    const auto row = harness.rows("SELECT * FROM Note WHERE NoteId = 4;").at(0);
    if (c.replaced) {
        EXPECT_EQ(*harness.report.find("Note"), (TableCounts{0, 1, 0}));
        EXPECT_EQ(row["Content"], Value("source text"));
        // Copied as the source wrote it, not rewritten from the parsed instant.
        EXPECT_EQ(row["LastModified"], Value(*c.sourceTime));
        EXPECT_EQ(row["UserMarkId"], Value(2));
        EXPECT_EQ(row["LocationId"], Value(2));
    } else {
        EXPECT_EQ(*harness.report.find("Note"), (TableCounts{0, 0, 1}));
        EXPECT_EQ(row["Content"], Value("destination text"));
        EXPECT_EQ(row["UserMarkId"], Value(1));
    }
    EXPECT_EQ(countRows(harness.db(), "Note"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoteEditedOnTwoDevices,
    ::testing::Values(EditCase{"OneSecondLater", Schema::Real14, "2024-05-29T14:20:13Z",
                               "2024-05-29T14:20:14Z", true},
                      EditCase{"SameInstantCompactOffset", Schema::Real14, "2024-05-29T14:20:13Z",
                               "2024-05-29T16:20:13+0200", false},
                      EditCase{"SameInstantColonOffset", Schema::Real13, "2024-05-29T16:20:13+0200",
                               "2024-05-29T16:20:13+02:00", false},
                      EditCase{"LaterInAnotherZone", Schema::Real16, "2024-05-29T14:20:13Z",
                               "2024-05-29T16:20:14+02:00", true},
                      // Later on the wall clock, earlier as an instant.
                      EditCase{"EarlierThoughLaterOnTheClock", Schema::Real14,
                               "2024-05-29T15:00:00Z", "2024-05-29T16:30:00+0200", false},
                      EditCase{"OlderSourceIsSkipped", Schema::Real14, "2024-05-29T14:20:13Z",
                               "2023-04-28T23:18:00+02:00", false},
                      EditCase{"UnparsableSourceNeverReplaces", Schema::Real14,
                               "2024-05-29T14:20:13Z", "yesterday", false},
                      EditCase{"NullSourceNeverReplaces", Schema::Minimal, "2024-05-29T14:20:13Z",
                               std::nullopt, false},
                      EditCase{"NullDestinationIsReplaced", Schema::Minimal, std::nullopt,
                               "2020-01-01T00:00:00Z", true},
                      EditCase{"UnparsableDestinationIsReplaced", Schema::Real14, "not a time",
                               "2020-01-01T00:00:00Z", true}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST(NoteMerge, NewNotesTakeTheNextIdsWithTranslatedReferences) {
    MergerHarness harness(
        BackupBuilder(Schema::Real14)
            .sql(kLocations + kMarks + note(30, "d-1", "x", "2024-01-01T00:00:00Z")));
    auto& source = harness.addSource(BackupBuilder(Schema::Real14)
                                         .sql(kLocations + kMarks +
                                              note(1, "s-1", "first", "2024-02-01T00:00:00Z") +
                                              note(2, "s-2", "second", "2024-02-02T00:00:00Z") +
                                              "UPDATE Note SET UserMarkId = 2, LocationId = NULL, "
                                              "BlockType = 1, BlockIdentifier = 12 "
                                              "WHERE NoteId = 2;"));

    auto& merger = harness.loadMerger(detail::makeNoteMerger());

    // Highlight 2 of the source did not come over: the note keeps no link to it.
    const IdMap map = mergeNotes(harness, merger, source, IdMap{{1, 2}, {2, 1}}, IdMap{{1, 2}});

    EXPECT_EQ(map, (IdMap{{1, 31}, {2, 32}}));
    EXPECT_EQ(*harness.report.find("Note"), (TableCounts{2, 0, 0}));
    const auto rows = harness.rows("SELECT * FROM Note WHERE NoteId > 30 ORDER BY NoteId;");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["Guid"], Value("s-1"));
    EXPECT_EQ(rows[0]["UserMarkId"], Value(2));
    EXPECT_EQ(rows[0]["LocationId"], Value(2));
    EXPECT_EQ(rows[1]["UserMarkId"], Value());
    EXPECT_EQ(rows[1]["LocationId"], Value());
    EXPECT_EQ(rows[1]["BlockType"], Value(1));
    EXPECT_EQ(rows[1]["BlockIdentifier"], Value(12));
    harness.expectConsistent();
}

TEST(NoteMerge, UpdateKeepsGuidAndCreatedAndDropsLinksThatDidNotComeOver) {
    MergerHarness harness(
        BackupBuilder(Schema::Real14)
            .sql(kLocations + kMarks +
                 note(4, "n-1", "old", "2024-01-01T00:00:00Z", "'2023-01-01T00:00:00Z'")));
    auto& source = harness.addSource(
        BackupBuilder(Schema::Real14)
            .sql(kLocations + kMarks +
                 note(9, "n-1", "new", "2024-03-01T00:00:00Z", "'2024-02-01T00:00:00Z'")));

    mergeNotes(harness, harness.loadMerger(detail::makeNoteMerger()), source);

    const auto row = harness.rows("SELECT * FROM Note WHERE NoteId = 4;").at(0);
    EXPECT_EQ(row["Content"], Value("new"));
    EXPECT_EQ(row["Guid"], Value("n-1"));
    EXPECT_EQ(row["Created"], Value("2023-01-01T00:00:00Z"));
    EXPECT_EQ(row["UserMarkId"], Value());
    EXPECT_EQ(row["LocationId"], Value());
    harness.expectConsistent();
}

// Notes from backups whose Note table has no Created column, on either side.
struct CreatedCase {
    const char* name;
    bool destinationHasCreated;
    bool sourceHasCreated;
    Value expectedCreated;  // of the note inserted from the source
};

void PrintTo(const CreatedCase& c, std::ostream* os) {
    *os << c.name;
}

class NoteCreationTime : public ::testing::TestWithParam<CreatedCase> {};

std::string noteTable(bool withCreated) {
    return std::string(
               "CREATE TABLE Note (NoteId INTEGER PRIMARY KEY, Guid TEXT, UserMarkId, "
               "LocationId, Title, Content, LastModified TEXT, ") +
           (withCreated ? "Created, " : "") + "BlockType, BlockIdentifier);";
}

TEST_P(NoteCreationTime, ComesFromCreatedOrElseTheLastEdit) {
    const CreatedCase& c = GetParam();
    MergerHarness harness(BackupBuilder()
                              .schemaSql(noteTable(c.destinationHasCreated))
                              .sql(note(1, "base", "kept", "2024-01-01T00:00:00Z")));
    auto& source =
        harness.addSource(BackupBuilder()
                              .schemaSql(noteTable(c.sourceHasCreated))
                              .sql(note(1, "new", "added", "2024-05-29T16:20:13+0200",
                                        c.sourceHasCreated ? "'2022-12-24T08:00:00Z'" : "")));

    auto& merger = harness.loadMerger(detail::makeNoteMerger());
    // A destination that had no Created column gets it when the merger is loaded.
    EXPECT_TRUE(detail::_columnNames(harness.db(), "Note").contains("Created"));
    mergeNotes(harness, merger, source);

    EXPECT_EQ(scalar(harness.db(), "SELECT Created FROM Note WHERE Guid = 'new';"),
              c.expectedCreated);
    // Its own notes hold NULL there.
    if (!c.destinationHasCreated) {
        EXPECT_EQ(scalar(harness.db(), "SELECT Created FROM Note WHERE Guid = 'base';"), Value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoteCreationTime,
    ::testing::Values(CreatedCase{"BothHaveIt", true, true, Value("2022-12-24T08:00:00Z")},
                      CreatedCase{"SourceLacksIt", true, false, Value("2024-05-29T16:20:13+0200")},
                      CreatedCase{"DestinationLacksIt", false, true, Value("2022-12-24T08:00:00Z")},
                      CreatedCase{"NeitherHasIt", false, false, Value("2024-05-29T16:20:13+0200")}),
    [](const ::testing::TestParamInfo<CreatedCase>& info) { return info.param.name; });

TEST(NoteMerge, OlderLayoutIntoCurrentSchemaTakesTheLastEditAsCreation) {
    // A backup from before notes kept a creation time into a real database, whose Created is
    // NOT NULL: the note must still come over.
    MergerHarness harness(BackupBuilder(Schema::Real16));
    auto& source = harness.addSource(BackupBuilder()
                                         .schemaSql(noteTable(false))
                                         .sql(note(1, "old", "text", "2019-03-01T10:00:00Z") +
                                              "UPDATE Note SET BlockType = 0;"));
    mergeNotes(harness, harness.loadMerger(detail::makeNoteMerger()), source);
    EXPECT_EQ(scalar(harness.db(), "SELECT Created FROM Note;"), Value("2019-03-01T10:00:00Z"));
    harness.expectConsistent();
}

TEST(NoteMerge, NewNoteWithUnparsableTimeIsInsertedAndThenLosesToAnyParsableCopy) {
    MergerHarness harness(BackupBuilder(Schema::Minimal));
    auto& first =
        harness.addSource(BackupBuilder(Schema::Minimal).sql(note(1, "g", "first", "soon")));
    auto& second = harness.addSource(
        BackupBuilder(Schema::Minimal).sql(note(1, "g", "second", "2001-01-01T00:00:00Z")));

    auto& merger = harness.loadMerger(detail::makeNoteMerger());

    mergeNotes(harness, merger, first);
    EXPECT_EQ(scalar(harness.db(), "SELECT LastModified FROM Note;"), Value("soon"));
    mergeNotes(harness, merger, second);

    EXPECT_EQ(scalar(harness.db(), "SELECT Content FROM Note;"), Value("second"));
    EXPECT_EQ(*harness.report.find("Note"), (TableCounts{1, 1, 0}));
}

TEST(NoteMerge, NullGuidFailsTheMerge) {
    MergerHarness harness(BackupBuilder(Schema::Minimal));
    auto& source = harness.addSource(BackupBuilder(Schema::Minimal)
                                         .sql("INSERT INTO Note (NoteId, Guid, LastModified) "
                                              "VALUES (1, NULL, '2024-01-01T00:00:00Z');"));
    auto& merger = harness.loadMerger(detail::makeNoteMerger());
    try {
        mergeNotes(harness, merger, source);
        FAIL() << "a NULL Guid was accepted";
    } catch (const QuorvelError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Type);
    }
}

}  // namespace
}  // namespace quorvel::test
