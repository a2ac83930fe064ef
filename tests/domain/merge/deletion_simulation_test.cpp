#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "infrastructure/sqlite/database.h"
#include "support/backup_builder.h"
#include "support/device_simulator.h"
#include "support/temp_dir.h"

// Histories of devices that add, edit, delete, merge since the last merge and restore, played
// against the real engine. Every merge's output is held to what the simulator knows: nothing
// an input holds is left out unless its user deleted it, and what a device restored from the
// last merge deleted stays deleted.

namespace quorvel::test::sim {
namespace {

// What the last merge of a named history must hold and leave out.
struct Expectation {
    std::vector<RecordKey> kept;
    // Left out once the last merge's provenance is on record; kept while it is not, since an
    // ancestor without it proves nothing.
    std::vector<RecordKey> deleted;
    bool nothingDeleted = false;  // the report lists no deletion at all
};

struct NamedHistory {
    const char* name;
    std::function<Expectation(History&)> play;
};

std::vector<RecordKey> addNotes(History& history, int device, int count) {
    std::vector<RecordKey> notes;
    for (int i = 0; i < count; ++i)
        notes.push_back(*history.addNote(device));
    return notes;
}

std::vector<RecordKey> joined(std::vector<RecordKey> a, const std::vector<RecordKey>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const NamedHistory kNamedHistories[] = {
    // The desktop, newest and so the base, and the phone, which brings it a few notes, are
    // merged; only the phone restores the result. The desktop lacks the phone's notes because it
    // never had them, not because its user deleted them, even once it deletes a note of its own
    // and so lacks more than the merge's newest rows.
    {"TheBaseDeviceNeverRestoredTheMerge",
     [](History& history) {
         const int desktop = history.addDevice("desktop");
         const int phone = history.addDevice("phone");
         const std::vector<RecordKey> own = addNotes(history, desktop, 40);
         const std::vector<RecordKey> brought = addNotes(history, phone, 3);
         history.merge({phone, desktop}, desktop);
         history.restoreLastMerge(phone);
         history.deleteNote(desktop, own.front().key);
         history.addNote(desktop);
         history.merge({phone, desktop}, desktop);
         return Expectation{brought, {}};
     }},
    // Both restored a first merge of many notes and wrote five notes each; the second merge is
    // restored on the phone only. The tablet holds nearly all of it, under the same row numbers
    // but for its own five, yet lacks the phone's five, which it never had: nobody deleted
    // anything.
    {"ADeviceRestoredAnOlderMerge",
     [](History& history) {
         const int phone = history.addDevice("phone");
         const int tablet = history.addDevice("tablet");
         std::vector<RecordKey> notes =
             joined(addNotes(history, phone, 50), addNotes(history, tablet, 50));
         history.merge({tablet, phone}, tablet);
         history.restoreLastMerge(phone);
         history.restoreLastMerge(tablet);
         notes = joined(notes, addNotes(history, phone, 5));
         notes = joined(notes, addNotes(history, tablet, 5));
         history.merge({tablet, phone}, phone);
         history.restoreLastMerge(phone);
         history.merge({phone, tablet}, tablet);
         return Expectation{notes, {}, true};
     }},
    // Both restored the first merge, and then the second, which brought the phone the tablet's
    // new note. The phone deletes a note that both held before, while the tablet writes one
    // and edits another.
    {"BothRestoredAndADeletionStaysDeleted",
     [](History& history) {
         const int phone = history.addDevice("phone");
         const int tablet = history.addDevice("tablet");
         const std::vector<RecordKey> notes =
             joined(addNotes(history, phone, 6), addNotes(history, tablet, 6));
         history.merge({phone, tablet}, phone);
         history.restoreLastMerge(phone);
         history.restoreLastMerge(tablet);
         history.addNote(tablet);
         history.merge({phone, tablet}, tablet);
         history.restoreLastMerge(phone);
         history.restoreLastMerge(tablet);
         const RecordKey deleted = *history.deleteNote(phone, notes[1].key);
         const RecordKey added = *history.addNote(tablet);
         const RecordKey edited = *history.editNote(tablet, notes[7].key);
         history.merge({phone, tablet}, tablet);
         return Expectation{{added, edited, notes[0], notes[6]}, {deleted}};
     }},
    // Both restored the first merge; the phone restores the second under new row numbers, the
    // tablet as it is. The phone then deletes one record of every kind that both held before
    // the second merge, few enough of the many it holds to count as restored.
    {"ARestoreThatRenumbersEveryRow",
     [](History& history) {
         const int phone = history.addDevice("phone");
         const int tablet = history.addDevice("tablet");
         history.randomActions(phone, 120, true);
         history.randomActions(tablet, 120, true);
         history.addHighlight(tablet);
         history.addBookmark(tablet);
         history.setInputField(tablet);
         history.tagPlace(tablet);
         history.merge({phone, tablet}, tablet);
         history.restoreLastMerge(phone);
         history.restoreLastMerge(tablet);
         history.addNote(tablet);
         history.merge({phone, tablet}, tablet);
         history.restoreLastMerge(phone, true);
         history.restoreLastMerge(tablet);
         // The same records, under other numbers.
         EXPECT_EQ(history.holdings(phone), history.steps().back().output);
         {
             const auto ids = [](const std::filesystem::path& file) {
                 sqlite::Database db =
                     sqlite::Database::open(file, sqlite::Database::Mode::ReadOnly);
                 return scalar(db,
                               "SELECT group_concat(NoteId) FROM (SELECT NoteId FROM Note "
                               "ORDER BY Guid);")
                     .textForm();
             };
             EXPECT_NE(ids(history.databasePath(phone)), ids(history.databasePath(tablet)));
         }
         const std::vector<RecordKey> deleted = {
             *history.deleteNote(phone), *history.deleteHighlight(phone),
             *history.deleteBookmark(phone), *history.deleteInputField(phone),
             *history.untagPlace(phone)};
         history.merge({tablet, phone}, phone);
         return Expectation{{}, deleted};
     }},
    // Found by seed 4586. The laptop never restored the first merge, so the second, of the
    // laptop and the tablet, brought the laptop nearly all of it, and the tablet's new note too.
    // The phone restored only the first merge: it lacks that new note, one of the many records
    // brought to the laptop, and nothing else.
    {"ADeviceRestoredTheMergeBefore",
     [](History& history) {
         const int phone = history.addDevice("phone");
         const int tablet = history.addDevice("tablet");
         const int laptop = history.addDevice("laptop");
         for (const int device : {phone, tablet, laptop})
             addNotes(history, device, 10);
         history.merge({phone, tablet, laptop}, phone);
         history.restoreLastMerge(phone);
         history.restoreLastMerge(tablet);
         const RecordKey added = *history.addNote(tablet);
         history.merge({laptop, tablet}, laptop);
         history.merge({phone, tablet}, tablet);
         return Expectation{{added}, {}, true};
     }},
    // Found by seed 100. The third merge brought nothing to either of its inputs, both restored
    // from the second, which brought the laptop the desktop's new note. The tablet restored
    // only the first merge; it lacks that note, and one of its own that it deleted.
    {"TheLastMergeBroughtNothingAndADeviceRestoredAnOlderOne",
     [](History& history) {
         const int desktop = history.addDevice("desktop");
         const int laptop = history.addDevice("laptop");
         const int tablet = history.addDevice("tablet");
         std::vector<RecordKey> own;
         for (const int device : {desktop, laptop, tablet})
             own = addNotes(history, device, 10);
         history.merge({desktop, laptop, tablet}, desktop);
         for (const int device : {desktop, laptop, tablet})
             history.restoreLastMerge(device);
         const RecordKey added = *history.addNote(desktop);
         history.merge({desktop, laptop}, laptop);
         history.restoreLastMerge(desktop);
         history.restoreLastMerge(laptop);
         history.merge({laptop, desktop}, desktop);
         history.deleteNote(tablet, own.front().key);
         history.merge({tablet, desktop}, tablet);
         return Expectation{{added}, {}};
     }},
    // Found by seed 4544. The second merge brought the desktop the laptop's new note; the desktop
    // restored it, then went back to its backup of before it. What the third merge brought, the
    // desktop's own note for the laptop, it holds; the laptop's note, which the second merge
    // brought it, it lacks.
    {"ADeviceWentBackToItsBackupOfBeforeTheMerge",
     [](History& history) {
         const int desktop = history.addDevice("desktop");
         const int laptop = history.addDevice("laptop");
         const int tablet = history.addDevice("tablet");
         for (const int device : {desktop, laptop, tablet})
             addNotes(history, device, 10);
         history.merge({desktop, laptop, tablet}, desktop);
         for (const int device : {desktop, laptop, tablet})
             history.restoreLastMerge(device);
         const RecordKey added = *history.addNote(laptop);
         history.addNote(desktop);
         history.merge({laptop, desktop}, laptop);
         history.restoreLastMerge(desktop);
         history.restoreLastMerge(tablet);
         history.merge({tablet, desktop, laptop}, desktop);
         history.restoreOwnBackup(desktop, 1);
         history.merge({tablet, desktop}, tablet);
         return Expectation{{added}, {}, true};
     }},
    // Found by seed 1115. The tablet edits a note that the next merge takes, which the desktop
    // never restores though it holds every record of it; the desktop then deletes the note as
    // it knew it. The tablet's edit, made since the merge before, is no deletion's to take: the
    // desktop lacks the version the last merge brought it.
    {"ADeviceThatNeverRestoredDeletesWhatWasEditedElsewhere",
     [](History& history) {
         const int tablet = history.addDevice("tablet");
         const int desktop = history.addDevice("desktop");
         const std::vector<RecordKey> notes =
             joined(addNotes(history, tablet, 10), addNotes(history, desktop, 10));
         history.merge({tablet, desktop}, tablet);
         history.restoreLastMerge(tablet);
         history.restoreLastMerge(desktop);
         const RecordKey edited = *history.editNote(tablet, notes[12].key);
         history.addNote(desktop);
         history.merge({desktop, tablet}, tablet);
         history.deleteNote(desktop, edited.key);
         history.merge({desktop, tablet}, desktop);
         return Expectation{{edited}, {}};
     }},
    // Found by seed 3320. The tablet deletes a note of its own, which the third merge leaves
    // out, and goes back to its backup of the second merge, which holds it; the fourth merge, of
    // the laptop and the tablet, holds it again. The phone restored only the third merge: it
    // holds all that the fourth brought each of its inputs, but lacks the note brought back.
    {"ADeviceThatRestoredTheMergeBeforeLacksWhatWasBroughtBack",
     [](History& history) {
         const int phone = history.addDevice("phone");
         const int tablet = history.addDevice("tablet");
         const int laptop = history.addDevice("laptop");
         std::vector<RecordKey> own;
         for (const int device : {phone, laptop, tablet})
             own = addNotes(history, device, 10);
         for (int merge = 0; merge < 2; ++merge) {
             history.merge({phone, tablet, laptop}, phone);
             for (const int device : {phone, tablet, laptop})
                 history.restoreLastMerge(device);
             history.addNote(laptop);
         }
         history.deleteNote(tablet, own.front().key);
         history.merge({laptop, tablet}, laptop);
         history.restoreLastMerge(phone);
         history.restoreLastMerge(tablet);
         history.restoreOwnBackup(tablet, 1);
         history.merge({laptop, tablet}, laptop);
         history.merge({phone, tablet}, phone);
         return Expectation{{own.front()}, {}, true};
     }},
    // Found by seed 100. The tablet restored only the first merge. The third brought nothing
    // but the desktop's older version of a highlight to the laptop, which had edited it, and the
    // tablet holds that version too; it lacks only the note that was new in the second merge,
    // of which it was no input.
    {"ADeviceThatRestoredAnOlderMergeHoldsAllTheLastOneBrought",
     [](History& history) {
         const int desktop = history.addDevice("desktop");
         const int laptop = history.addDevice("laptop");
         const int tablet = history.addDevice("tablet");
         for (const int device : {desktop, laptop, tablet})
             addNotes(history, device, 10);
         history.addHighlight(desktop);
         history.merge({desktop, laptop, tablet}, desktop);
         for (const int device : {desktop, laptop, tablet})
             history.restoreLastMerge(device);
         const RecordKey added = *history.addNote(desktop);
         history.merge({laptop, desktop}, desktop);
         history.restoreLastMerge(desktop);
         history.restoreLastMerge(laptop);
         history.editHighlight(laptop);
         history.merge({laptop, desktop}, desktop);
         history.merge({tablet, desktop}, tablet);
         return Expectation{{added}, {}, true};
     }},
};

void PrintTo(const NamedHistory& history, std::ostream* out) {
    *out << history.name;
}

class NamedHistories : public ::testing::TestWithParam<NamedHistory> {};

TEST_P(NamedHistories, LoseNothingAndKeepDeletionsDeleted) {
    TempDir folder;
    History history(20240601, folder.path(), GetParam().name);
    const Expectation expected = GetParam().play(history);

    ASSERT_FALSE(history.steps().empty());
    for (const MergeStep& step : history.steps()) {
        for (const std::string& failure : step.failures)
            ADD_FAILURE() << failure;
    }
    const MergeStep& last = history.steps().back();
    for (const RecordKey& key : expected.kept)
        EXPECT_TRUE(last.output.contains(key)) << key.text() << " is missing";
    ASSERT_TRUE(last.report.ancestor.has_value());
    const bool proof = last.report.ancestor->provenance;
    for (const RecordKey& key : expected.deleted) {
        EXPECT_EQ(last.output.contains(key), !proof)
            << key.text()
            << (proof ? " was deleted on a restored device"
                      : " should come back: the last merge's provenance is not on record");
    }
    if (expected.nothingDeleted) {
        EXPECT_TRUE(last.report.deletions.empty()) << last.report.deletions.front().identity;
    }
    if (HasFailure()) {
        for (const std::string& line : history.log())
            std::cout << "  " << line << "\n";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NamedHistories, ::testing::ValuesIn(kNamedHistories),
                         [](const auto& info) { return std::string(info.param.name); });

// The seeds every run plays, in blocks that run as tests of their own.
constexpr std::uint32_t kBlocks = 8;
constexpr std::uint32_t kHistoriesPerBlock = 25;

// Prints the figures and holds them to what must hold in every history.
void report(const std::string& title, const Figures& figures,
            const std::vector<std::string>& failures) {
    std::cout << title << "\n" << figures.text() << "\n";
    for (const std::string& failure : failures)
        ADD_FAILURE() << failure << " (replay it with QUORVEL_SIM_SEED)";
    EXPECT_EQ(figures.removedUndeleted, 0);
    EXPECT_EQ(figures.lost, 0);
    EXPECT_EQ(figures.failedMerges, 0);
    // An input is taken as restored only on proof: one that neither restored the last merge nor
    // held all of it lacks records it never deleted.
    EXPECT_EQ(figures.judgedWrongly, 0);
}

class SeededHistories : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(SeededHistories, LoseNothing) {
    Figures figures;
    std::vector<std::string> failures;
    const std::uint32_t first = 1 + GetParam() * kHistoriesPerBlock;
    for (std::uint32_t seed = first; seed < first + kHistoriesPerBlock; ++seed)
        playHistory(seed, figures, failures);
    report(
        "seeds " + std::to_string(first) + " to " + std::to_string(first + kHistoriesPerBlock - 1),
        figures, failures);
    // Every block reaches merges since a last merge with restored devices in them, and some of
    // their deletions stay deleted. How many depends on the rule (a tenth to three fifths of
    // them, in blocks of these seeds, as the rule has been), so only none is a failure.
    EXPECT_GT(figures.mergesSince, 0);
    EXPECT_GT(figures.trulyRestored, 0);
    EXPECT_GT(figures.honoured, 0);
}

INSTANTIATE_TEST_SUITE_P(Blocks, SeededHistories, ::testing::Range(std::uint32_t{0}, kBlocks));

std::optional<std::uint32_t> environmentNumber(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return std::nullopt;
    return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
}

// QUORVEL_SIM_SEED=n replays one history step by step; QUORVEL_SIM_HISTORIES=n plays n
// histories from seed 1 (from QUORVEL_SIM_SEED when both are set).
TEST(LongerRun, PlaysTheHistoriesAskedFor) {
    const auto seed = environmentNumber("QUORVEL_SIM_SEED");
    const auto histories = environmentNumber("QUORVEL_SIM_HISTORIES");
    if (!seed && !histories)
        GTEST_SKIP() << "set QUORVEL_SIM_HISTORIES or QUORVEL_SIM_SEED";
    Figures figures;
    std::vector<std::string> failures;
    const std::uint32_t first = seed.value_or(1);
    if (!histories) {
        std::vector<std::string> log;
        playHistory(first, figures, failures, &log);
        for (const std::string& line : log)
            std::cout << "  " << line << "\n";
    } else {
        for (std::uint32_t s = first; s < first + *histories; ++s)
            playHistory(s, figures, failures);
    }
    report("seeds " + std::to_string(first) + " to " +
               std::to_string(first + histories.value_or(1) - 1),
           figures, failures);
}

}  // namespace
}  // namespace quorvel::test::sim
