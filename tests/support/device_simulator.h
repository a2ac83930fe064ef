#pragma once

// A deterministic simulation of one user's devices over many merges: each device holds a real
// userData.db (the real schema 14, triggers included) that it changes through SQL as the app
// would; some devices' backups are merged by the real engine since the last merge; the result
// is restored on some devices, sometimes under new row numbers, and a device may go back to an
// older backup of its own. The simulator knows the truth the engine has to guess: which device
// deleted which record and when, and which merge each device last restored. After every merge
// it holds the engine's output to that truth.
//
// Everything random comes from one std::mt19937 seeded per history, and the engine's clock and
// random source are the history's own, so that a seed replays its history exactly.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "domain/merge/deletion.h"
#include "domain/merge/merge_report.h"
#include "infrastructure/sqlite/database.h"

namespace quorvel::test::sim {

// The kinds of record that merging since the last merge tracks.
enum class RecordKind { Note, Highlight, Bookmark, InputField, TagAssignment };

// "note", "highlight", "bookmark", "input field", "tag assignment".
const char* kindName(RecordKind kind);

// A record as the simulator follows it, the same in every database whatever its row numbers: a
// note or a highlight by its GUID, an input field by its document and text tag, a tag
// assignment by its tag and what it tags, and a bookmark by its publication and the place it
// points at (not by its slot, which a merge may move it out of).
struct RecordKey {
    RecordKind kind = RecordKind::Note;
    std::string key;

    std::string text() const;  // "note <guid>", "bookmark lff -> lff lesson 1", ...
    auto operator<=>(const RecordKey&) const = default;
};

// What a database holds: every record with its version, the text its user sees of it (a
// note's title and content, a highlight's colour and ranges, a bookmark's title and snippet, a
// field's value; nothing for a tag assignment).
using Holdings = std::map<RecordKey, std::string>;
Holdings readHoldings(sqlite::Database& db);

// Running totals over histories.
struct Figures {
    std::int64_t histories = 0;
    std::int64_t rounds = 0;
    std::int64_t merges = 0;
    std::int64_t mergesSince = 0;  // given the last merge as their ancestor
    std::int64_t restores = 0;
    std::int64_t renumbered = 0;        // restores under new row numbers
    std::int64_t ownBackups = 0;        // devices that went back to an older backup of their own
    std::int64_t recordsChecked = 0;    // records of inputs looked for in outputs
    std::int64_t removed = 0;           // records of an input missing from the output
    std::int64_t removedRestored = 0;   // ... deleted on a device restored from the last merge
    std::int64_t removedOther = 0;      // ... deleted on another device, which nothing undid
    std::int64_t lost = 0;              // ... with no such deletion: failures
    std::int64_t removedUndeleted = 0;  // ... that no device ever deleted
    // Bookmarks of an input missing from the output because every slot of their publication
    // was taken, which the merge warns of.
    std::int64_t leftOutForSlots = 0;
    std::int64_t honoured = 0;            // deletions the output leaves out, as it should
    std::int64_t missed = 0;              // deletions the output brings back
    std::int64_t missedThoughJudged = 0;  // ... deleted on an input taken as restored
    std::int64_t judgedRestored = 0;      // inputs the engine took as restored from the last merge
    std::int64_t trulyRestored = 0;       // inputs that were
    // Inputs that were not, but held every record of it since it was made or since the restore
    // their database came from: restoring it would have brought them nothing.
    std::int64_t heldAll = 0;
    std::int64_t judgedWrongly = 0;  // taken as restored though they did neither
    // Inputs restored from the last merge that the engine did not take as restored, by its
    // reason (DescentReason).
    std::map<DescentReason, std::int64_t> restoredRefused;
    std::int64_t failedMerges = 0;  // the engine failed

    void add(const Figures& other);
    std::string text() const;
};

// One merge of a history and what the checks found.
struct MergeStep {
    int index = 0;  // 0 for the first merge of the history
    std::filesystem::path archive;
    MergeReport report;
    Holdings output;
    std::vector<std::string> failures;  // one line per record lost, or the merge's error
};

// One history: its devices, their databases and backups, the merges and the truth.
class History {
  public:
    // `label` opens every failure line ("seed 1234"); the history's files live in `folder`.
    History(std::uint32_t seed, std::filesystem::path folder, std::string label);
    ~History();
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // A device with a new, empty database.
    int addDevice(const std::string& name);
    const std::string& deviceName(int device) const;

    // What one device does. Each picks its target at random among the device's records (or
    // takes the one named), returns the record it changed, or none when there was nothing to
    // change; each moves the clock on.
    std::optional<RecordKey> addNote(int device);
    std::optional<RecordKey> editNote(int device, const std::optional<std::string>& guid = {});
    std::optional<RecordKey> deleteNote(int device, const std::optional<std::string>& guid = {});
    std::optional<RecordKey> addHighlight(int device);
    std::optional<RecordKey> editHighlight(int device);
    std::optional<RecordKey> deleteHighlight(int device);
    std::optional<RecordKey> addBookmark(int device);
    std::optional<RecordKey> editBookmark(int device);
    std::optional<RecordKey> deleteBookmark(int device);
    std::optional<RecordKey> setInputField(int device);
    std::optional<RecordKey> deleteInputField(int device);
    std::optional<RecordKey> tagNote(int device);
    std::optional<RecordKey> untagNote(int device);
    std::optional<RecordKey> tagPlace(int device);
    std::optional<RecordKey> untagPlace(int device);
    // `count` actions of every kind, chosen at random; `addOnly`: only new records.
    void randomActions(int device, int count, bool addOnly = false);

    // Merges the backups of `inputs` (given to the engine in that order) since the last merge,
    // and checks the output. The user has just used `newest`, so its backup is the newest and
    // the base; every other backup has the time of its database's last change.
    const MergeStep& merge(const std::vector<int>& inputs, int newest);
    // The device's database becomes the last merge's, under new row numbers when `renumber`.
    void restoreLastMerge(int device, bool renumber = false);
    // The device's database becomes that of its backup `index` (0: its first), given to an
    // earlier merge.
    void restoreOwnBackup(int device, std::size_t index);
    std::size_t backupCount(int device) const;

    // What the device's database holds now, and where it is.
    Holdings holdings(int device);
    std::filesystem::path databasePath(int device) const;
    const std::vector<MergeStep>& steps() const { return _steps; }
    const Figures& figures() const { return _figures; }
    std::mt19937& random() { return _random; }
    void setRound(int round) { _round = round; }
    // Every step of the history, one line each, for replaying a seed.
    const std::vector<std::string>& log() const { return _log; }

  private:
    struct Device;
    struct Deleted;
    struct Merged;
    class Editing;

    Editing edit(int device);
    void note(std::string line);
    std::string newGuid();
    std::string newText();
    std::filesystem::path backUp(Device& device, const std::filesystem::path& folder);
    void checkOutput(MergeStep& step, const std::vector<int>& inputs,
                     const std::vector<Holdings>& held, const Merged* ancestor);
    void afterRestore(Device& device, const Holdings& now);

    std::mt19937 _random;
    std::mt19937 _engineRandom;
    std::filesystem::path _folder;
    std::string _label;
    std::int64_t _now;  // seconds since 1970, UTC
    int _round = 0;
    int _textCounter = 0;
    std::vector<std::unique_ptr<Device>> _devices;
    std::vector<std::unique_ptr<Merged>> _merges;
    std::vector<MergeStep> _steps;
    Figures _figures;
    std::vector<std::string> _log;
};

// Plays one whole random history from `seed` in a temporary folder; adds its figures to
// `figures` and a line to `failures` for every record lost. `log`, when given, receives the
// history step by step.
void playHistory(std::uint32_t seed, Figures& figures, std::vector<std::string>& failures,
                 std::vector<std::string>* log = nullptr);

}  // namespace quorvel::test::sim
