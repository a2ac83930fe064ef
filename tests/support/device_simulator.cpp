/*
 * Plays random histories of several devices that edit, back up, merge and restore, and checks
 * every successful merge against a truth kept apart from the databases. An action changes a
 * device's SQLite file inside an Editing, which also records which versions the device has held
 * and what it deleted. A merge backs up its inputs, runs the engine with the last successful merge
 * as ancestor, and compares the output with that record; a restore copies a database back and
 * resets the record to match. Choices come from one seeded generator, so the order in which
 * numbers are drawn is part of a seed's meaning: an added or moved draw changes the histories that
 * follow.
 */
#include "support/device_simulator.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <sstream>
#include <utility>

#include "base/files.h"
#include "domain/merge/backup_manifest.h"
#include "domain/merge/jw_merge_engine.h"
#include "domain/merge/timestamps.h"
#include "infrastructure/archive/jwlibrary_archive.h"
#include "support/backup_builder.h"
#include "support/temp_dir.h"
#include "support/zip_fixture.h"

namespace quorvel::test::sim {

namespace fs = std::filesystem;
using sqlite::Database;
using sqlite::Row;
using sqlite::Value;

namespace {

// --- The places the devices' records sit at ------------------------------------------------

struct Place {
    // Stands for the place in record keys and is compared as text, so names must differ across all
    // the catalogues below.
    const char* name;
    int type;  // 0: a Bible chapter or a document, 1: a publication
    const char* keySymbol;
    std::int64_t tagNumber;  // a periodical's, else 0
    int book;                // 0: none
    int chapter;
    std::int64_t document;  // 0: none
};

constexpr std::array<Place, 5> kChapters = {{
    {"John 3", 0, "nwtsty", 0, 43, 3, 0},
    {"Genesis 1", 0, "nwtsty", 0, 1, 1, 0},
    {"Psalm 23", 0, "nwtsty", 0, 19, 23, 0},
    {"Matthew 5", 0, "nwtsty", 0, 40, 5, 0},
    {"Romans 12", 0, "nwtsty", 0, 45, 12, 0},
}};
// These share type, symbol and issue and differ only in the document number. A key without the
// document would make one place of the three.
constexpr std::array<Place, 3> kArticles = {{
    {"w24.01 study 1", 0, "w", 20240100, 0, 0, 2024001},
    {"w24.01 study 2", 0, "w", 20240100, 0, 0, 2024002},
    {"w24.01 study 3", 0, "w", 20240100, 0, 0, 2024003},
}};
constexpr std::array<Place, 3> kLessons = {{
    {"lff lesson 1", 0, "lff", 0, 0, 0, 1102021801},
    {"lff lesson 2", 0, "lff", 0, 0, 0, 1102021802},
    {"lff lesson 3", 0, "lff", 0, 0, 0, 1102021803},
}};
constexpr std::array<Place, 3> kPublications = {{
    {"nwtsty", 1, "nwtsty", 0, 0, 0, 0},
    {"w24.01", 1, "w", 20240100, 0, 0, 0},
    {"lff", 1, "lff", 0, 0, 0, 0},
}};
constexpr std::array<const char*, 4> kTags = {"Study", "Prayer", "Family", "Ministry"};
constexpr std::array<const char*, 12> kWords = {"grace", "faith", "hope",     "love",
                                                "peace", "light", "shepherd", "vine",
                                                "mercy", "truth", "kingdom",  "promise"};
// Slots are numbered 0 to 9 within one publication. addBookmark looks for a free one in this
// range.
constexpr int kSlots = 10;
// A fixed start instead of the computer's clock, so that a seed gives the same timestamps on every
// run.
constexpr std::int64_t kHistoryStart = 1704067200;  // 2024-01-01T00:00:00Z
constexpr int kTextTags = 4;

// Notes, highlights and place tags go on chapters, articles and lessons.
std::vector<const Place*> studyPlaces() {
    // The pointers lead into the constant arrays above and stay valid after the vector is gone.
    // The order matters: a drawn index selects by position, so a place added in the middle changes
    // what existing seeds do.
    std::vector<const Place*> places;
    for (const Place& place : kChapters)
        places.push_back(&place);
    for (const Place& place : kArticles)
        places.push_back(&place);
    for (const Place& place : kLessons)
        places.push_back(&place);
    return places;
}

// The documents that hold input fields.
std::vector<const Place*> fieldPlaces() {
    std::vector<const Place*> places;
    for (const Place& place : kArticles)
        places.push_back(&place);
    for (const Place& place : kLessons)
        places.push_back(&place);
    return places;
}

// What a bookmark of `publication` may point at.
std::vector<const Place*> targetsOf(const Place& publication) {
    std::vector<const Place*> places;
    const auto add = [&places](const auto& list) {
        for (const Place& place : list)
            places.push_back(&place);
    };
    // The string_view makes this a comparison of text; two const char pointers would be compared
    // by address. Any symbol other than the two tested falls through to the lessons.
    if (std::string_view(publication.keySymbol) == "nwtsty")
        add(kChapters);
    else if (std::string_view(publication.keySymbol) == "w")
        add(kArticles);
    else
        add(kLessons);
    return places;
}

// The same key for a Location row in every database, whatever its LocationId; MepsLanguage is
// always 0 here.
constexpr const char* kPlaceKeySql =
    "Type || '/' || ifnull(KeySymbol, '') || '/' || IssueTagNumber || '/' || ifnull(BookNumber, "
    "0) || '/' || ifnull(ChapterNumber, 0) || '/' || ifnull(DocumentId, 0)";

// Must give exactly the text that kPlaceKeySql gives for the stored row, or placeName finds no
// name. John 3 becomes 0/nwtsty/0/43/3/0 on both sides: the absent document is 0 here, and NULL
// turned into 0 by ifnull there.
std::string placeKey(const Place& place) {
    return std::to_string(place.type) + "/" + place.keySymbol + "/" +
           std::to_string(place.tagNumber) + "/" + std::to_string(place.book) + "/" +
           std::to_string(place.chapter) + "/" + std::to_string(place.document);
}

// A place's name by its key; a place of no catalogue's is named by its key.
std::string placeName(const std::string& key) {
    // Built at the first call and kept, since every reading of a database's places looks names up
    // here.
    static const std::map<std::string, std::string> names = [] {
        std::map<std::string, std::string> byKey;
        const auto add = [&byKey](const auto& list) {
            for (const Place& place : list)
                byKey.emplace(placeKey(place), place.name);
        };
        add(kChapters);
        add(kArticles);
        add(kLessons);
        add(kPublications);
        return byKey;
    }();
    const auto found = names.find(key);
    return found == names.end() ? key : found->second;
}

// LocationId -> place name, for one database.
std::map<std::int64_t, std::string> placesOf(Database& db) {
    std::map<std::int64_t, std::string> places;
    for (const Row& row :
         db.query(std::string("SELECT LocationId, ") + kPlaceKeySql + " FROM Location;")) {
        places.emplace(row.at(0).integer(), placeName(row.at(1).text()));
    }
    return places;
}

// A NULL reference or one to a missing Location gives "?" instead of an error, so a database with
// a dangling reference can still be read and compared.
std::string nameOf(const std::map<std::int64_t, std::string>& places, const Value& id) {
    if (!id.isInteger())
        return "?";
    const auto found = places.find(id.integer());
    return found == places.end() ? "?" : found->second;
}

// --- Record keys and versions, the same for the holdings and the actions -------------------

std::string noteVersion(const std::string& title, const std::string& content) {
    // Versions are compared as plain text. The actions and readHoldings both build them here,
    // because any difference in form would make an untouched note look changed.
    return title + " | " + content;
}

// checkOutput cuts the key at the first " -> " to get the publication back, so the separator has
// to stay the same there.
std::string bookmarkKey(const std::string& publication, const std::string& target) {
    return publication + " -> " + target;
}

std::string fieldKey(const std::string& place, const std::string& textTag) {
    return place + " " + textTag;
}

// The words between tag and GUID must equal kOnNote, by which taggedNote finds the GUID again.
std::string noteTagKey(const std::string& tag, const std::string& guid) {
    return tag + " on note " + guid;
}

std::string placeTagKey(const std::string& tag, const std::string& place) {
    return tag + " on " + place;
}

constexpr std::string_view kOnNote = " on note ";

// The note a tag assignment key names, if it tags a note.
std::optional<std::string> taggedNote(const RecordKey& key) {
    if (key.kind != RecordKind::TagAssignment)
        return std::nullopt;
    // "Study on note X" yields X. A place's assignment such as "Study on John 3" lacks the marker
    // and yields nothing, which is how the two kinds of assignment are told apart.
    const auto at = key.key.find(kOnNote);
    if (at == std::string::npos)
        return std::nullopt;
    return key.key.substr(at + kOnNote.size());
}

// A highlight's colour, style and ranges (in a fixed order), as one text.
constexpr const char* kHighlightVersionSql =
    "'colour ' || u.ColorIndex || ' style ' || u.StyleIndex || ':' || ifnull((SELECT "
    "group_concat(r, ' ') FROM (SELECT b.BlockType || '/' || b.Identifier || '/' || "
    "ifnull(b.StartToken, '') || '-' || ifnull(b.EndToken, '') AS r FROM BlockRange AS b WHERE "
    "b.UserMarkId = u.UserMarkId ORDER BY r)), '')";

// Gives a text like "colour 3 style 0:2/5/1-9 2/7/0-4", each range being block type, identifier
// and first to last token. The ranges are sorted as text, so neither their row numbers nor their
// order of insertion shows. The mark must exist: the first row is taken without asking.
std::string highlightVersion(Database& db, std::int64_t markId) {
    return db
        .query(std::string("SELECT ") + kHighlightVersionSql +
                   " FROM UserMark AS u WHERE u.UserMarkId = ?;",
               {Value(markId)})
        .at(0)
        .at(0)
        .text();
}

// All the bookmarks of one publication that point at one place, as one version: a merge may
// leave two of them in different slots.
std::string bookmarkVersion(Database& db, std::int64_t publication, std::int64_t target) {
    // Sorted by text and not by slot, so the same two bookmarks give the same version wherever a
    // merge puts them: "A | x" and "B | y" become "A | x + B | y". readHoldings joins them alike,
    // and sawVersion takes them apart at the same " + ".
    std::string version;
    for (const Row& row : db.query("SELECT Title || ' | ' || ifnull(Snippet, '') AS v FROM "
                                   "Bookmark WHERE PublicationLocationId = ? AND LocationId = ? "
                                   "ORDER BY v;",
                                   {Value(publication), Value(target)})) {
        version += (version.empty() ? "" : " + ") + row.at(0).text();
    }
    return version;
}

std::string stampOf(std::int64_t seconds) {
    return formatUtcSeconds(std::chrono::system_clock::time_point(std::chrono::seconds(seconds)));
}

// One more than the highest number, or 1 in an empty table. A number can come back: after rows 1,
// 2 and 3, deleting 3 makes the next row 3 again. Row numbers therefore never serve as a record's
// identity here. The names are pasted into the SQL because SQLite binds values only.
std::int64_t nextId(Database& db, const std::string& table, const std::string& column) {
    return db.query("SELECT ifnull(max(" + column + "), 0) + 1 FROM " + table + ";")
        .at(0)
        .at(0)
        .integer();
}

// The LocationId of `place` in `db`, made when the database has none yet, as the app makes
// one the first time something is kept there.
std::int64_t locationOf(Database& db, const Place& place) {
    // A missing book, chapter or document is NULL in the table and 0 in a Place, so ifnull brings
    // them together. Should several rows match, the lowest number wins, which keeps the choice
    // fixed.
    const auto rows = db.query(
        "SELECT LocationId FROM Location WHERE Type = ? AND KeySymbol = ? AND IssueTagNumber = ? "
        "AND ifnull(BookNumber, 0) = ? AND ifnull(ChapterNumber, 0) = ? AND ifnull(DocumentId, "
        "0) = ? AND MepsLanguage = 0 ORDER BY LocationId LIMIT 1;",
        {Value(place.type), Value(place.keySymbol), Value(place.tagNumber), Value(place.book),
         Value(place.chapter), Value(place.document)});
    if (!rows.empty())
        return rows.front().at(0).integer();
    // The row is added within the caller's transaction. If the action then finds nothing to do,
    // the rollback takes the new Location away too.
    const std::int64_t id = nextId(db, "Location", "LocationId");
    // Only book, chapter and document go through this. The issue number is stored as 0 when there
    // is none, as the lookup above compares it without ifnull.
    const auto orNull = [](std::int64_t value) { return value == 0 ? Value() : Value(value); };
    db.query(
        "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, DocumentId, "
        "IssueTagNumber, KeySymbol, MepsLanguage, Type, Title) VALUES (?, ?, ?, ?, ?, ?, 0, "
        "?, ?);",
        {Value(id), orNull(place.book), orNull(place.chapter), orNull(place.document),
         Value(place.tagNumber), Value(place.keySymbol), Value(place.type), Value(place.name)});
    return id;
}

// Gives every row of every table the merge reads a new number (in reverse order, from a random
// start), with every reference to it changed alike, as a device may when it restores a backup
// into a database of its own. Each column goes through negative numbers first, so that no
// number is ever held twice on the way.
void renumberRows(Database& db, std::uint32_t start) {
    struct Reference {
        const char* table;
        const char* column;
    };
    struct Numbered {
        const char* table;
        const char* id;
        std::vector<Reference> references;
    };
    // Each entry has to name every column that refers to the table. Foreign keys are off during
    // the renumbering, so a forgotten column would raise no error and would quietly point at the
    // wrong row or at none.
    const std::vector<Numbered> numbered = {
        {"Location",
         "LocationId",
         {{"Note", "LocationId"},
          {"UserMark", "LocationId"},
          {"Bookmark", "LocationId"},
          {"Bookmark", "PublicationLocationId"},
          {"InputField", "LocationId"},
          {"TagMap", "LocationId"},
          {"PlaylistItemLocationMap", "LocationId"}}},
        {"UserMark", "UserMarkId", {{"BlockRange", "UserMarkId"}, {"Note", "UserMarkId"}}},
        {"Note", "NoteId", {{"TagMap", "NoteId"}}},
        {"Tag", "TagId", {{"TagMap", "TagId"}}},
        {"BlockRange", "BlockRangeId", {}},
        {"Bookmark", "BookmarkId", {}},
        {"TagMap", "TagMapId", {}},
    };
    db.exec("PRAGMA foreign_keys = OFF;");
    db.exec("BEGIN;");
    for (const Numbered& table : numbered) {
        db.exec(
            "CREATE TEMP TABLE quorvel_sim_numbers (old INTEGER PRIMARY KEY, new INTEGER "
            "NOT NULL);");
        // Counts from the highest old number down: with start 1000, the rows 1, 2 and 5 become
        // 1003, 1002 and 1001. The relative order is reversed as well, so anything that wrongly
        // relies on row order shows up.
        db.exec(std::string("INSERT INTO temp.quorvel_sim_numbers SELECT ") + table.id + ", " +
                std::to_string(start) + " + row_number() OVER (ORDER BY " + table.id +
                " DESC) FROM " + table.table + ";");
        std::vector<Reference> columns = table.references;
        // The table's own number is changed like a reference to itself, through the same two
        // passes.
        columns.push_back({table.table, table.id});
        // First pass: an old 5 becomes -1001. A NULL reference is skipped and stays NULL.
        for (const Reference& column : columns) {
            const std::string name = column.column;
            db.exec(std::string("UPDATE ") + column.table + " SET " + name +
                    " = -(SELECT new FROM temp.quorvel_sim_numbers WHERE old = " + name +
                    ") WHERE " + name + " IS NOT NULL;");
        }
        // Second pass: -1001 becomes 1001. It may only start once no old positive number is left
        // in any of the columns.
        for (const Reference& column : columns) {
            const std::string name = column.column;
            db.exec(std::string("UPDATE ") + column.table + " SET " + name + " = -" + name +
                    " WHERE " + name + " IS NOT NULL;");
        }
        // Dropped within the loop because the next table creates its own under the same name.
        db.exec("DROP TABLE temp.quorvel_sim_numbers;");
    }
    db.exec("COMMIT;");
}

// Numbers from the history's generator, the same on every platform (the standard library's
// distributions are not).
std::size_t below(std::mt19937& random, std::size_t n) {
    // Gives 0 to n - 1. For n = 0 it returns 0 without drawing, so the generator does not move on.
    return n == 0 ? 0 : static_cast<std::size_t>(random() % n);
}

// The draw is 0 to 99, so 30 is true for 30 of the 100 remainders, 0 never and 100 always. One
// number is used whatever the answer.
bool chance(std::mt19937& random, int percent) {
    return static_cast<int>(random() % 100) < percent;
}

// The items must not be empty, as index 0 would not exist; callers test that first or pass a fixed
// catalogue. The result refers into the vector, so a caller holding on to it must keep the vector
// alive. A choice from a single item still draws a number.
template <typename T>
const T& pick(std::mt19937& random, const std::vector<T>& items) {
    return items[below(random, items.size())];
}

// Swaps from the end down, each item with one at or before its place, using one draw for every
// item but the last. It is written out because std::shuffle may give another order with another
// standard library.
template <typename T>
void shuffle(std::mt19937& random, std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[below(random, i)]);
}

// How the engine judged one input, for the history's log.
std::string descentText(const AncestorInput& input) {
    switch (input.reason) {
        case DescentReason::Restored:
            return input.descends ? "taken as restored" : "not taken as restored";
        case DescentReason::NoRecord:
            return "not taken as restored: no provenance";
        case DescentReason::TooFewRecords:
            return "not taken as restored: too few records";
        case DescentReason::NothingBrought:
            return "not taken as restored: the last merge brought nothing";
        case DescentReason::HoldsTooLittle:
            return "not taken as restored: holds " + std::to_string(input.held) + " records";
        case DescentReason::LacksBrought:
            // Reads for instance "lacks 3 of the 8 records brought to phone". An empty name means
            // that the records were brought to this very input.
            return "not taken as restored: lacks " + std::to_string(input.lacked) + " of the " +
                   std::to_string(input.brought) + " records brought to " +
                   (input.broughtTo.empty() ? std::string("itself") : input.broughtTo);
        case DescentReason::LacksNew:
            return "not taken as restored: lacks " + std::to_string(input.lacked) + " of the " +
                   std::to_string(input.brought) + " records new in the last merge";
        case DescentReason::WentBack:
            return "not taken as restored: lacks " + std::to_string(input.lacked) + " of the " +
                   std::to_string(input.brought) + " records an earlier merge brought it";
    }
    return "?";
}

// Whether a device that held `seen` saw `version`. The bookmarks of one publication at one
// place are seen one by one: a device may keep one of two and change the other.
bool sawVersion(const std::set<std::string>& seen, const std::string& version) {
    // An exact match settles it. Otherwise both sides are split at " + " and every part of the
    // version must have been seen in some version. After "A | x + B | y", the version "B | y"
    // counts as seen, while "B | y + C | z" does not, because of its second part. The texts made
    // in this simulation hold no " + " of their own, so other kinds of record are not split.
    if (seen.contains(version))
        return true;
    static constexpr std::string_view kBetween = " + ";
    std::set<std::string> parts;
    for (const std::string& whole : seen) {
        for (std::size_t start = 0;;) {
            // At the last part `end` is npos, and substr then simply takes the rest of the text.
            const std::size_t end = whole.find(kBetween, start);
            parts.insert(whole.substr(start, end - start));
            if (end == std::string::npos)
                break;
            start = end + kBetween.size();
        }
    }
    for (std::size_t start = 0;;) {
        const std::size_t end = version.find(kBetween, start);
        if (!parts.contains(version.substr(start, end - start)))
            return false;
        if (end == std::string::npos)
            return true;
        start = end + kBetween.size();
    }
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

// --- Public helpers ------------------------------------------------------------------------

const char* kindName(RecordKind kind) {
    switch (kind) {
        case RecordKind::Note:
            return "note";
        case RecordKind::Highlight:
            return "highlight";
        case RecordKind::Bookmark:
            return "bookmark";
        case RecordKind::InputField:
            return "input field";
        case RecordKind::TagAssignment:
            return "tag assignment";
    }
    return "record";
}

std::string RecordKey::text() const {
    return std::string(kindName(kind)) + " " + key;
}

Holdings readHoldings(Database& db) {
    Holdings held;
    const auto places = placesOf(db);
    // A NULL title or content reads as an empty text, so the two do not count as different
    // versions.
    for (const Row& row :
         db.query("SELECT Guid, ifnull(Title, ''), ifnull(Content, '') FROM Note;"))
        held[{RecordKind::Note, row.at(0).text()}] =
            noteVersion(row.at(1).text(), row.at(2).text());
    for (const Row& row : db.query(std::string("SELECT u.UserMarkGuid, ") + kHighlightVersionSql +
                                   " FROM UserMark AS u;"))
        held[{RecordKind::Highlight, row.at(0).text()}] = row.at(1).text();
    for (const Row& row : db.query("SELECT PublicationLocationId, LocationId, Title || ' | ' || "
                                   "ifnull(Snippet, '') AS v FROM Bookmark ORDER BY v;")) {
        // The first bookmark creates an empty entry and later ones of the same publication and
        // place are appended. Rows come sorted by their text, which makes the result equal to
        // bookmarkVersion.
        std::string& version = held[{RecordKind::Bookmark, bookmarkKey(nameOf(places, row.at(0)),
                                                                       nameOf(places, row.at(1)))}];
        version += (version.empty() ? "" : " + ") + row.at(2).text();
    }
    for (const Row& row : db.query("SELECT LocationId, TextTag, Value FROM InputField;"))
        held[{RecordKind::InputField, fieldKey(nameOf(places, row.at(0)), row.at(1).text())}] =
            row.at(2).text();
    // An assignment is either there or not, so its version is empty. A row whose note no longer
    // exists has no GUID after the LEFT JOIN, and without a place either it is skipped.
    for (const Row& row : db.query("SELECT t.Name, n.Guid, tm.LocationId FROM TagMap AS tm JOIN "
                                   "Tag AS t ON t.TagId = tm.TagId LEFT JOIN Note AS n ON n.NoteId "
                                   "= tm.NoteId WHERE tm.NoteId IS NOT NULL OR tm.LocationId IS "
                                   "NOT NULL;")) {
        if (row.at(1).isText())
            held[{RecordKind::TagAssignment, noteTagKey(row.at(0).text(), row.at(1).text())}] = "";
        else if (row.at(2).isInteger())
            held[{RecordKind::TagAssignment,
                  placeTagKey(row.at(0).text(), nameOf(places, row.at(2)))}] = "";
    }
    return held;
}

// playHistory sums up through this, so a new counter has to be added here or it stays at zero in
// the totals.
void Figures::add(const Figures& other) {
    histories += other.histories;
    rounds += other.rounds;
    merges += other.merges;
    mergesSince += other.mergesSince;
    restores += other.restores;
    renumbered += other.renumbered;
    ownBackups += other.ownBackups;
    recordsChecked += other.recordsChecked;
    removed += other.removed;
    removedRestored += other.removedRestored;
    removedOther += other.removedOther;
    lost += other.lost;
    leftOutForSlots += other.leftOutForSlots;
    removedUndeleted += other.removedUndeleted;
    honoured += other.honoured;
    missed += other.missed;
    missedThoughJudged += other.missedThoughJudged;
    judgedRestored += other.judgedRestored;
    trulyRestored += other.trulyRestored;
    heldAll += other.heldAll;
    for (const auto& [reason, count] : other.restoredRefused)
        restoredRefused[reason] += count;
    judgedWrongly += other.judgedWrongly;
    failedMerges += other.failedMerges;
}

std::string Figures::text() const {
    // Looks the reason up without adding it, as the map is const here; a reason that never
    // occurred counts as 0.
    const auto refused = [this](DescentReason reason) {
        const auto found = restoredRefused.find(reason);
        return found == restoredRefused.end() ? std::int64_t{0} : found->second;
    };
    std::ostringstream out;
    out << histories << " histories, " << rounds << " rounds, " << merges << " merges ("
        << mergesSince << " since the last merge, " << failedMerges << " failed)\n"
        << restores << " restores (" << renumbered << " renumbering every row), " << ownBackups
        << " returns to an older backup of the device's own\n"
        << recordsChecked << " records of inputs looked for; " << removed
        << " left out of the output: " << removedRestored
        << " deleted on a device restored from the last merge, " << removedOther
        << " deleted on another device and not brought back there since, " << lost << " lost ("
        << removedUndeleted << " that no device deleted); " << leftOutForSlots
        << " bookmarks left out, with a warning, for want of a free slot\n"
        << "deletions honoured " << honoured << ", missed " << missed << " (" << missedThoughJudged
        << " of them deleted on an input taken as restored)\n"
        << "inputs taken as restored from the last merge " << judgedRestored << "; restored "
        << trulyRestored << ", held all of it without restoring it " << heldAll
        << "; taken as restored though they did neither " << judgedWrongly << "\n"
        << "restored inputs not taken as restored: " << refused(DescentReason::NoRecord)
        << " for want of provenance, " << refused(DescentReason::TooFewRecords)
        << " as the last merge held too few records, " << refused(DescentReason::NothingBrought)
        << " as it brought nothing, " << refused(DescentReason::HoldsTooLittle)
        << " as they held too little of it, " << refused(DescentReason::LacksBrought)
        << " as they lacked what it brought to an input";
    return out.str();
}

// --- The history ---------------------------------------------------------------------------

// A record a device deleted, and has not held since.
struct History::Deleted {
    // Simulated time, compared with the device's restoredAt to tell a deletion made after the
    // restore from one made before it.
    std::int64_t time = 0;
    int round = 0;
    std::set<std::string> versions;  // every version of it the device held before
};

// A device's database file together with what is known to have happened on it. The second part is
// what merges are judged by, so it is written by the actions and restores themselves and never
// worked out from a merge's result.
struct History::Device {
    struct Backup {
        fs::path archive;
        fs::path database;  // the snapshot packed into it
        Holdings held;
    };

    std::string name;
    fs::path database;
    Database db;  // open while the device is being used
    std::vector<Backup> backups;

    // The truth, kept apart from the database.
    int restoredMerge = -1;       // the merge it last restored
    std::int64_t restoredAt = 0;  // when
    bool wentBack = false;        // it restored an older backup of its own since
    // The last merge every record of which it held, when the merge was made or at the restore
    // its database last came from: a restore of that merge would have brought it nothing.
    int heldAllOf = -1;
    std::set<RecordKey> lastRestored;  // what it held right after that restore
    std::map<RecordKey, Deleted> deleted;
    std::map<RecordKey, std::set<std::string>> seen;  // every version it has held

    Database& open() {
        if (!db.isOpen()) {
            db = Database::open(database, Database::Mode::ReadWrite);
            // A test database needs no durability.
            db.exec("PRAGMA synchronous = OFF;");
        }
        return db;
    }
    void close() {
        if (db.isOpen())
            db.close();
    }
};

// The database is kept unpacked beside the archive: the archive is the next merge's ancestor, and
// restores copy the database without unpacking it again.
struct History::Merged {
    fs::path archive;
    fs::path database;  // its userData.db, unpacked
    Holdings held;
};

// One action on one device, in one transaction: the clock moves on, and the database is stamped
// as the app stamps it (its triggers would write the computer's time) once the action is done.
class History::Editing {
  public:
    // The clock moves even if the action turns out to have nothing to do. As each action gets its
    // own minute, no two of them share a timestamp, and a later one always compares as later.
    Editing(History& history, Device& device) : _history(history), _device(device) {
        _history._now += 60;
        db().exec("BEGIN;");
    }
    ~Editing() {
        // An action that found nothing to change ends here; it wrote nothing worth keeping.
        try {
            if (_device.db.isOpen() && _device.db.inTransaction())
                _device.db.exec("ROLLBACK;");
        } catch (const std::exception&) {
        }
    }
    Editing(const Editing&) = delete;
    Editing& operator=(const Editing&) = delete;
    Database& db() { return _device.open(); }
    // The device holds `key` in `version` now.
    void holds(const RecordKey& key, const std::string& version) {
        // Versions pile up and are never removed, while an earlier deletion is forgotten, since
        // the device has the record again. A rollback does not undo this, so an action may call
        // holds or deleted only when it can no longer return empty-handed.
        _device.seen[key].insert(version);
        _device.deleted.erase(key);
    }
    // The device deleted `key`, which it held.
    void deleted(const RecordKey& key) {
        // The versions seen so far are copied, so the entry keeps what the device knew at the
        // moment of deletion. checkOutput compares the other devices' versions with this copy.
        _device.deleted[key] = {_history._now, _history._round, _device.seen[key]};
    }
    RecordKey done(const RecordKey& key, const std::string& what) {
        // This has to be the last change before the commit. An earlier stamp would be overwritten
        // by the triggers that the action's own statements set off.
        db().query("UPDATE LastModified SET LastModified = ?;", {stampOf(_history._now)});
        db().exec("COMMIT;");
        _history.note(_device.name + ": " + what + " " + key.text());
        return key;
    }

  private:
    History& _history;
    Device& _device;
};

// The engine gets a generator of its own. However many numbers it draws for a merge, the sequence
// behind the history's choices stays where it was. Both follow from the one seed.
History::History(std::uint32_t seed, fs::path folder, std::string label)
    : _random(seed),
      _engineRandom(seed ^ 0x5eed5eedu),
      _folder(std::move(folder)),
      _label(std::move(label)),
      _now(kHistoryStart) {}

History::~History() {
    for (auto& device : _devices)
        device->close();
}

void History::note(std::string line) {
    _log.push_back("round " + std::to_string(_round) + " " + std::move(line));
}

// An Editing can be neither copied nor moved; it is built directly in the caller's variable, so
// its transaction begins and ends once. An unknown device number throws.
History::Editing History::edit(int device) {
    return Editing(*this, *_devices.at(static_cast<std::size_t>(device)));
}

std::string History::newGuid() {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string guid;
    for (int i = 0; i < 32; ++i) {
        // A hyphen goes before the digits 8, 12, 16 and 20, which gives groups of 8, 4, 4, 4 and
        // 12. The digits come from the seeded generator, so a seed repeats its GUIDs too.
        if (i == 8 || i == 12 || i == 16 || i == 20)
            guid += '-';
        guid += kHex[_random() % 16];
    }
    return guid;
}

int History::addDevice(const std::string& name) {
    auto device = std::make_unique<Device>();
    device->name = name;
    device->database = _folder / "devices" / name / "userData.db";
    createDirectories(device->database.parent_path());
    BackupBuilder(Schema::Real14).lastModified(stampOf(_now)).writeDatabase(device->database);
    // Devices are held by pointer, so references to one stay valid when the list grows. The
    // returned position is the device's number in every other call.
    _devices.push_back(std::move(device));
    note(name + " starts from scratch");
    return static_cast<int>(_devices.size()) - 1;
}

const std::string& History::deviceName(int device) const {
    return _devices.at(static_cast<std::size_t>(device))->name;
}

std::size_t History::backupCount(int device) const {
    return _devices.at(static_cast<std::size_t>(device))->backups.size();
}

Holdings History::holdings(int device) {
    return readHoldings(_devices.at(static_cast<std::size_t>(device))->open());
}

// A sentence no other in the history has.
std::string History::newText() {
    // The counter alone makes the text unique; the words may repeat or even be equal. The two
    // draws stand in separate statements so that their order does not depend on the compiler.
    const std::string first = kWords[_random() % kWords.size()];
    const std::string second = kWords[_random() % kWords.size()];
    return "text " + std::to_string(++_textCounter) + " on " + first + " and " + second;
}

fs::path History::databasePath(int device) const {
    return _devices.at(static_cast<std::size_t>(device))->database;
}

std::optional<RecordKey> History::addNote(int device) {
    Editing editing = edit(device);
    Database& db = editing.db();
    // pick refers into a vector that is gone after this statement, but the pointer is followed at
    // once, and the Place it leads to is a constant.
    const Place& place = *pick(_random, studyPlaces());
    const std::int64_t location = locationOf(db, place);
    // Now and then the note goes with a highlight of the same place.
    Value mark;
    const auto marks = db.query(
        "SELECT UserMarkId FROM UserMark WHERE LocationId = ? ORDER BY "
        "UserMarkId;",
        {Value(location)});
    // The chance is drawn only if the place has a highlight. Otherwise `mark` stays NULL and the
    // note is tied to the place alone.
    if (!marks.empty() && chance(_random, 30))
        mark = pick(_random, marks).at(0);
    const std::string guid = newGuid();
    const std::string title = "Note on " + std::string(place.name);
    const std::string content = newText();
    db.query(
        "INSERT INTO Note (NoteId, Guid, UserMarkId, LocationId, Title, Content, "
        "LastModified, Created, BlockType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0);",
        {Value(nextId(db, "Note", "NoteId")), Value(guid), mark, Value(location), Value(title),
         Value(content), Value(stampOf(_now)), Value(stampOf(_now))});
    const RecordKey key{RecordKind::Note, guid};
    editing.holds(key, noteVersion(title, content));
    return editing.done(key, "adds");
}

std::optional<RecordKey> History::editNote(int device, const std::optional<std::string>& guid) {
    Editing editing = edit(device);
    Database& db = editing.db();
    // Sorted by GUID and not by NoteId: a restore may renumber the rows, and the choice should not
    // hang on that. With a GUID given there is at most the one note to pick, or nothing to edit.
    const auto notes =
        guid ? db.query("SELECT NoteId, Guid, Title FROM Note WHERE Guid = ?;", {Value(*guid)})
             : db.query("SELECT NoteId, Guid, Title FROM Note ORDER BY Guid;");
    if (notes.empty())
        return std::nullopt;
    const Row& note = pick(_random, notes);
    const std::string content = newText();
    db.query("UPDATE Note SET Content = ?, LastModified = ? WHERE NoteId = ?;",
             {Value(content), Value(stampOf(_now)), note.at(0)});
    const RecordKey key{RecordKind::Note, note.at(1).text()};
    // The title is left as it was, so the new version is the old title with the new content.
    editing.holds(key, noteVersion(note.at(2).text(), content));
    return editing.done(key, "edits");
}

std::optional<RecordKey> History::deleteNote(int device, const std::optional<std::string>& guid) {
    Editing editing = edit(device);
    Database& db = editing.db();
    const auto notes =
        guid ? db.query("SELECT NoteId, Guid FROM Note WHERE Guid = ?;", {Value(*guid)})
             : db.query("SELECT NoteId, Guid FROM Note ORDER BY Guid;");
    if (notes.empty())
        return std::nullopt;
    const Row& note = pick(_random, notes);
    // Its tags go with it.
    for (const Row& tag : db.query("SELECT t.Name FROM TagMap AS tm JOIN Tag AS t ON t.TagId = "
                                   "tm.TagId WHERE tm.NoteId = ?;",
                                   {note.at(0)}))
        editing.deleted(
            {RecordKind::TagAssignment, noteTagKey(tag.at(0).text(), note.at(1).text())});
    // The assignments go before the note they refer to. A highlight the note was attached to is
    // not touched.
    db.query("DELETE FROM TagMap WHERE NoteId = ?;", {note.at(0)});
    db.query("DELETE FROM Note WHERE NoteId = ?;", {note.at(0)});
    const RecordKey key{RecordKind::Note, note.at(1).text()};
    editing.deleted(key);
    return editing.done(key, "deletes");
}

namespace {

// One to two ranges of verses (a chapter) or paragraphs (a document).
void addRanges(Database& db, std::mt19937& random, std::int64_t mark, const Place& place) {
    const int blockType = place.book != 0 ? 2 : 1;
    const std::size_t count = 1 + below(random, 2);
    // A set, so that the two ranges of a mark never share a verse or paragraph. With at most two
    // numbers wanted out of 1 to 20, the loop finds them soon.
    std::set<std::int64_t> identifiers;
    while (identifiers.size() < count)
        identifiers.insert(1 + static_cast<std::int64_t>(below(random, 20)));
    for (const std::int64_t identifier : identifiers) {
        // The start is 0 to 7 and the end 1 to 12 tokens further on, so a range is never empty or
        // reversed and ends at 19 at the latest.
        const std::int64_t start = static_cast<std::int64_t>(below(random, 8));
        const std::int64_t end = start + 1 + static_cast<std::int64_t>(below(random, 12));
        db.query(
            "INSERT INTO BlockRange (BlockRangeId, BlockType, Identifier, StartToken, "
            "EndToken, UserMarkId) VALUES (?, ?, ?, ?, ?, ?);",
            {Value(nextId(db, "BlockRange", "BlockRangeId")), Value(blockType), Value(identifier),
             Value(start), Value(end), Value(mark)});
    }
}

// Gives null for a name that is no study place, such as a publication or the bare key of an
// unknown Location. editHighlight then only changes the colour.
const Place* placeNamed(const std::string& name) {
    for (const Place* place : studyPlaces()) {
        if (name == place->name)
            return place;
    }
    return nullptr;
}

}  // namespace

std::optional<RecordKey> History::addHighlight(int device) {
    Editing editing = edit(device);
    Database& db = editing.db();
    const Place& place = *pick(_random, studyPlaces());
    const std::int64_t location = locationOf(db, place);
    const std::int64_t id = nextId(db, "UserMark", "UserMarkId");
    const std::string guid = newGuid();
    db.query(
        "INSERT INTO UserMark (UserMarkId, ColorIndex, LocationId, StyleIndex, UserMarkGuid, "
        "Version) VALUES (?, ?, ?, 0, ?, 1);",
        {Value(id), Value(static_cast<std::int64_t>(1 + below(_random, 6))), Value(location),
         Value(guid)});
    addRanges(db, _random, id, place);
    const RecordKey key{RecordKind::Highlight, guid};
    // Read back from the database, and only after the ranges are in: taken earlier, the version
    // would lack them and match nothing that readHoldings finds later.
    editing.holds(key, highlightVersion(db, id));
    return editing.done(key, "adds");
}

std::optional<RecordKey> History::editHighlight(int device) {
    Editing editing = edit(device);
    Database& db = editing.db();
    const auto marks =
        db.query(std::string("SELECT u.UserMarkId, u.UserMarkGuid, u.ColorIndex, ") + kPlaceKeySql +
                 " FROM UserMark AS u JOIN Location AS l ON l.LocationId = "
                 "u.LocationId ORDER BY u.UserMarkGuid;");
    if (marks.empty())
        return std::nullopt;
    const Row& mark = pick(_random, marks);
    const Place* place = placeNamed(placeName(mark.at(3).text()));
    if (place == nullptr || chance(_random, 50)) {
        // Always another colour from 1 to 6: the old one moves on by 1 to 5 steps and wraps round.
        // Colour 6 with a draw of 0 gives 1 + 6 % 6 = 1, and colour 2 with a draw of 4 gives 1 + 6
        // % 6 = 1 as well; a full turn of 6 steps cannot occur.
        const std::int64_t colour =
            1 + (mark.at(2).integer() + static_cast<std::int64_t>(below(_random, 5))) % 6;
        db.query("UPDATE UserMark SET ColorIndex = ? WHERE UserMarkId = ?;",
                 {Value(colour), mark.at(0)});
    } else {
        // New ranges replace the old ones under the same GUID, so this is a new version of the
        // same highlight and not another record.
        db.query("DELETE FROM BlockRange WHERE UserMarkId = ?;", {mark.at(0)});
        addRanges(db, _random, mark.at(0).integer(), *place);
    }
    const RecordKey key{RecordKind::Highlight, mark.at(1).text()};
    editing.holds(key, highlightVersion(db, mark.at(0).integer()));
    return editing.done(key, "edits");
}

std::optional<RecordKey> History::deleteHighlight(int device) {
    Editing editing = edit(device);
    Database& db = editing.db();
    const auto marks =
        db.query("SELECT UserMarkId, UserMarkGuid FROM UserMark ORDER BY UserMarkGuid;");
    if (marks.empty())
        return std::nullopt;
    const Row& mark = pick(_random, marks);
    // A note on it stays, without its highlight.
    db.query("UPDATE Note SET UserMarkId = NULL WHERE UserMarkId = ?;", {mark.at(0)});
    // The ranges belong to the mark and go before it. No new version of the note is recorded, as a
    // note's version holds only its title and content.
    db.query("DELETE FROM BlockRange WHERE UserMarkId = ?;", {mark.at(0)});
    db.query("DELETE FROM UserMark WHERE UserMarkId = ?;", {mark.at(0)});
    const RecordKey key{RecordKind::Highlight, mark.at(1).text()};
    editing.deleted(key);
    return editing.done(key, "deletes");
}

std::optional<RecordKey> History::addBookmark(int device) {
    Editing editing = edit(device);
    Database& db = editing.db();
    const Place& publication = kPublications[below(_random, kPublications.size())];
    const std::int64_t publicationId = locationOf(db, publication);
    const auto places = placesOf(db);
    // Places of this publication that have a bookmark already. They are left out below, since a
    // second one would share the first one's key.
    std::set<std::string> marked;
    std::vector<std::int64_t> freeSlots;
    {
        std::set<std::int64_t> taken;
        for (const Row& row : db.query("SELECT Slot, LocationId FROM Bookmark WHERE "
                                       "PublicationLocationId = ?;",
                                       {Value(publicationId)})) {
            taken.insert(row.at(0).integer());
            marked.insert(nameOf(places, row.at(1)));
        }
        for (std::int64_t slot = 0; slot < kSlots; ++slot) {
            if (!taken.contains(slot))
                freeSlots.push_back(slot);
        }
    }
    std::vector<const Place*> targets;
    for (const Place* target : targetsOf(publication)) {
        if (!marked.contains(target->name))
            targets.push_back(target);
    }
    // With every place marked or every slot in use nothing is added, and the rollback also removes
    // a Location just made for the publication.
    if (targets.empty() || freeSlots.empty())
        return std::nullopt;
    const Place& target = *pick(_random, targets);
    const std::int64_t targetId = locationOf(db, target);
    // The slot is drawn before the words of the snippet. A braced list is evaluated from left to
    // right, so this order is the same with every compiler.
    db.query(
        "INSERT INTO Bookmark (BookmarkId, LocationId, PublicationLocationId, Slot, Title, "
        "Snippet, BlockType) VALUES (?, ?, ?, ?, ?, ?, 0);",
        {Value(nextId(db, "Bookmark", "BookmarkId")), Value(targetId), Value(publicationId),
         Value(pick(_random, freeSlots)), Value(target.name), Value(newText())});
    const RecordKey key{RecordKind::Bookmark, bookmarkKey(publication.name, target.name)};
    editing.holds(key, bookmarkVersion(db, publicationId, targetId));
    return editing.done(key, "adds");
}

std::optional<RecordKey> History::editBookmark(int device) {
    Editing editing = edit(device);
    Database& db = editing.db();
    const auto places = placesOf(db);
    const auto bookmarks = db.query(
        "SELECT BookmarkId, PublicationLocationId, LocationId FROM "
        "Bookmark ORDER BY BookmarkId;");
    if (bookmarks.empty())
        return std::nullopt;
    const Row& bookmark = pick(_random, bookmarks);
    const std::string publication = nameOf(places, bookmark.at(1));
    // Mostly a new title; now and then the slot is set to another place of the publication.
    const Place* moveTo = nullptr;
    // In one edit out of five the bookmark is to point elsewhere. If each place of the publication
    // has a bookmark already, moveTo stays null and the edit becomes a renaming.
    if (chance(_random, 20)) {
        for (const Place& candidate : kPublications) {
            if (publication != candidate.name)
                continue;
            std::vector<const Place*> free;
            for (const Place* target : targetsOf(candidate)) {
                // The bookmark's present place is found as held too, so it cannot be chosen as the
                // new one. Asking by LocationId creates the Location rows of places not seen
                // before, and they stay when the edit is committed.
                const auto held = db.query(
                    "SELECT 1 FROM Bookmark WHERE PublicationLocationId = ? AND LocationId = ?;",
                    {bookmark.at(1), Value(locationOf(db, *target))});
                if (held.empty())
                    free.push_back(target);
            }
            if (!free.empty())
                moveTo = pick(_random, free);
        }
    }
    std::int64_t target = bookmark.at(2).integer();
    if (moveTo != nullptr) {
        // The slot's bookmark of its old place is gone from this device: the user put another
        // place in its slot, as JW Library replaces a slot's bookmark.
        editing.deleted(
            {RecordKind::Bookmark, bookmarkKey(publication, nameOf(places, bookmark.at(2)))});
        // Pointing a slot elsewhere is two events for the record, since the place is part of the
        // key: the old key is deleted and a new one is held.
        target = locationOf(db, *moveTo);
        db.query("UPDATE Bookmark SET LocationId = ?, Title = ?, Snippet = ? WHERE BookmarkId = ?;",
                 {Value(target), Value(moveTo->name), Value(newText()), bookmark.at(0)});
    } else {
        // The title uses the counter before newText raises it: at 41 the title is "Renamed 41" and
        // the snippet begins with "text 42".
        db.query(
            "UPDATE Bookmark SET Title = ?, Snippet = ? WHERE BookmarkId = ?;",
            {Value("Renamed " + std::to_string(_textCounter)), Value(newText()), bookmark.at(0)});
    }
    // The places are read again because the earlier map may lack a Location made during this edit;
    // the new key would then end in "?".
    const RecordKey key{RecordKind::Bookmark,
                        bookmarkKey(publication, nameOf(placesOf(db), Value(target)))};
    editing.holds(key, bookmarkVersion(db, bookmark.at(1).integer(), target));
    return editing.done(key, moveTo != nullptr ? "points a slot at" : "edits");
}

std::optional<RecordKey> History::deleteBookmark(int device) {
    Editing editing = edit(device);
    Database& db = editing.db();
    const auto places = placesOf(db);
    const auto bookmarks = db.query(
        "SELECT BookmarkId, PublicationLocationId, LocationId FROM "
        "Bookmark ORDER BY BookmarkId;");
    if (bookmarks.empty())
        return std::nullopt;
    const Row& bookmark = pick(_random, bookmarks);
    // A second bookmark of the publication at the same place, which a merge may leave in
    // another slot, goes too: the user takes the place's bookmark away.
    db.query("DELETE FROM Bookmark WHERE PublicationLocationId = ? AND LocationId = ?;",
             {bookmark.at(1), bookmark.at(2)});
    const RecordKey key{RecordKind::Bookmark, bookmarkKey(nameOf(places, bookmark.at(1)),
                                                          nameOf(places, bookmark.at(2)))};
    editing.deleted(key);
    return editing.done(key, "deletes");
}

std::optional<RecordKey> History::setInputField(int device) {
    Editing editing = edit(device);
    Database& db = editing.db();
    const Place& place = *pick(_random, fieldPlaces());
    const std::int64_t location = locationOf(db, place);
    // Gives tt1 to tt4. With so few fields for each document, devices often fill in the same one
    // independently, which gives the merge conflicts to settle.
    const std::string textTag = "tt" + std::to_string(1 + below(_random, kTextTags));
    const std::string value = newText();
    const bool held = !db.query("SELECT 1 FROM InputField WHERE LocationId = ? AND TextTag = ?;",
                                {Value(location), Value(textTag)})
                           .empty();
    // Place and text tag make up the record's key, so filling in a field again is a change of that
    // record and not a second one.
    if (held) {
        db.query("UPDATE InputField SET Value = ? WHERE LocationId = ? AND TextTag = ?;",
                 {Value(value), Value(location), Value(textTag)});
    } else {
        db.query("INSERT INTO InputField (LocationId, TextTag, Value) VALUES (?, ?, ?);",
                 {Value(location), Value(textTag), Value(value)});
    }
    const RecordKey key{RecordKind::InputField, fieldKey(place.name, textTag)};
    editing.holds(key, value);
    return editing.done(key, held ? "edits" : "fills in");
}

std::optional<RecordKey> History::deleteInputField(int device) {
    Editing editing = edit(device);
    Database& db = editing.db();
    const auto places = placesOf(db);
    const auto fields =
        db.query("SELECT LocationId, TextTag FROM InputField ORDER BY LocationId, TextTag;");
    if (fields.empty())
        return std::nullopt;
    const Row& field = pick(_random, fields);
    // The row is removed and not just emptied: a field with an empty value would still be held.
    db.query("DELETE FROM InputField WHERE LocationId = ? AND TextTag = ?;",
             {field.at(0), field.at(1)});
    const RecordKey key{RecordKind::InputField,
                        fieldKey(nameOf(places, field.at(0)), field.at(1).text())};
    editing.deleted(key);
    return editing.done(key, "clears");
}

namespace {

// Tags are found by name, as their numbers differ between devices. Only type 1 counts, so a tag of
// another type with the same name is not taken. A missing tag is created within the caller's
// transaction.
std::int64_t tagOf(Database& db, const std::string& name) {
    const auto rows = db.query("SELECT TagId FROM Tag WHERE Type = 1 AND Name = ?;", {Value(name)});
    if (!rows.empty())
        return rows.front().at(0).integer();
    const std::int64_t id = nextId(db, "Tag", "TagId");
    db.query("INSERT INTO Tag (TagId, Type, Name) VALUES (?, 1, ?);", {Value(id), Value(name)});
    return id;
}

// Puts tag `tagId` on the note or the place; false when it is already there.
bool addTagMap(Database& db, std::int64_t tagId, const char* column, std::int64_t target) {
    const bool there =
        !db.query(std::string("SELECT 1 FROM TagMap WHERE TagId = ? AND ") + column + " = ?;",
                  {Value(tagId), Value(target)})
             .empty();
    if (there)
        return false;
    // The new assignment goes to the end: positions 0, 1 and 4 give 5, and a tag without
    // assignments starts at 0. Gaps left by removed assignments are not closed.
    const std::int64_t position =
        db.query("SELECT ifnull(max(Position), -1) + 1 FROM TagMap WHERE TagId = ?;",
                 {Value(tagId)})
            .at(0)
            .at(0)
            .integer();
    db.query(
        std::string("INSERT INTO TagMap (TagMapId, TagId, Position, ") + column +
            ") VALUES (?, ?, ?, ?);",
        {Value(nextId(db, "TagMap", "TagMapId")), Value(tagId), Value(position), Value(target)});
    return true;
}

}  // namespace

std::optional<RecordKey> History::tagNote(int device) {
    Editing editing = edit(device);
    Database& db = editing.db();
    const auto notes = db.query("SELECT NoteId, Guid FROM Note ORDER BY Guid;");
    if (notes.empty())
        return std::nullopt;
    const Row& note = pick(_random, notes);
    const std::string tag = kTags[below(_random, kTags.size())];
    // A tag the note already has is no action, so randomActions does not count it and tries again.
    if (!addTagMap(db, tagOf(db, tag), "NoteId", note.at(0).integer()))
        return std::nullopt;
    const RecordKey key{RecordKind::TagAssignment, noteTagKey(tag, note.at(1).text())};
    editing.holds(key, "");
    return editing.done(key, "adds");
}

std::optional<RecordKey> History::untagNote(int device) {
    Editing editing = edit(device);
    Database& db = editing.db();
    // The inner join on Note leaves out the assignments of places, which untagPlace handles.
    const auto maps = db.query(
        "SELECT tm.TagMapId, t.Name, n.Guid FROM TagMap AS tm JOIN Tag AS t "
        "ON t.TagId = tm.TagId JOIN Note AS n ON n.NoteId = tm.NoteId "
        "ORDER BY t.Name, n.Guid;");
    if (maps.empty())
        return std::nullopt;
    const Row& map = pick(_random, maps);
    db.query("DELETE FROM TagMap WHERE TagMapId = ?;", {map.at(0)});
    const RecordKey key{RecordKind::TagAssignment, noteTagKey(map.at(1).text(), map.at(2).text())};
    editing.deleted(key);
    return editing.done(key, "deletes");
}

std::optional<RecordKey> History::tagPlace(int device) {
    Editing editing = edit(device);
    Database& db = editing.db();
    const Place& place = *pick(_random, studyPlaces());
    const std::string tag = kTags[below(_random, kTags.size())];
    if (!addTagMap(db, tagOf(db, tag), "LocationId", locationOf(db, place)))
        return std::nullopt;
    const RecordKey key{RecordKind::TagAssignment, placeTagKey(tag, place.name)};
    editing.holds(key, "");
    return editing.done(key, "adds");
}

std::optional<RecordKey> History::untagPlace(int device) {
    Editing editing = edit(device);
    Database& db = editing.db();
    const auto places = placesOf(db);
    const auto maps = db.query(
        "SELECT tm.TagMapId, t.Name, tm.LocationId FROM TagMap AS tm JOIN "
        "Tag AS t ON t.TagId = tm.TagId WHERE tm.LocationId IS NOT NULL "
        "ORDER BY tm.TagMapId;");
    if (maps.empty())
        return std::nullopt;
    const Row& map = pick(_random, maps);
    db.query("DELETE FROM TagMap WHERE TagMapId = ?;", {map.at(0)});
    const RecordKey key{RecordKind::TagAssignment,
                        placeTagKey(map.at(1).text(), nameOf(places, map.at(2)))};
    editing.deleted(key);
    return editing.done(key, "deletes");
}

void History::randomActions(int device, int count, bool addOnly) {
    using Action = std::optional<RecordKey> (History::*)(int);
    struct Weighted {
        Action action;
        int weight;
        bool adds;
    };
    static const std::vector<Weighted> kActions = {
        {&History::addNote, 4, true},           {&History::addHighlight, 4, true},
        {&History::addBookmark, 2, true},       {&History::setInputField, 2, true},
        {&History::tagNote, 2, true},           {&History::tagPlace, 1, true},
        {&History::deleteHighlight, 2, false},  {&History::editHighlight, 2, false},
        {&History::deleteBookmark, 1, false},   {&History::editBookmark, 2, false},
        {&History::deleteInputField, 1, false}, {&History::untagNote, 1, false},
        {&History::untagPlace, 1, false},
    };
    // The weights come to 25, or to 15 if only adding actions are allowed. They are shares:
    // addNote with 4 is drawn twice as often as addBookmark with 2.
    int total = 0;
    for (const Weighted& weighted : kActions)
        total += (addOnly && !weighted.adds) ? 0 : weighted.weight;
    // Only actions that changed something count. The limit of four tries for each wanted action
    // ends the loop when little can be done, for instance with nothing left to delete.
    for (int done = 0, tries = 0; done < count && tries < count * 4; ++tries) {
        // Edits and deletions of notes take a note by GUID, so they are called apart.
        const int roll =
            static_cast<int>(below(_random, static_cast<std::size_t>(total + (addOnly ? 0 : 5))));
        std::optional<RecordKey> changed;
        // The five extra numbers stand for notes: with a total of 25, rolls 25 to 27 edit one and
        // 28 and 29 delete one.
        if (roll >= total) {
            changed = roll - total < 3 ? editNote(device) : deleteNote(device);
        } else {
            // Walks along the weights until the roll falls inside one: 0 to 3 is addNote, 4 to 7
            // addHighlight, 8 and 9 addBookmark. The order of the table thus decides what a roll
            // means.
            int left = roll;
            for (const Weighted& weighted : kActions) {
                if (addOnly && !weighted.adds)
                    continue;
                if (left < weighted.weight) {
                    changed = (this->*weighted.action)(device);
                    break;
                }
                left -= weighted.weight;
            }
        }
        done += changed ? 1 : 0;
    }
}

// The device's backup, made into `folder`: its database as it is, with a manifest. The device
// keeps it among its backups.
fs::path History::backUp(Device& device, const fs::path& folder) {
    // The connection is closed so that the file can be copied whole; the device's next action
    // opens it again.
    device.close();
    const fs::path staging = folder / device.name;
    createDirectories(staging);
    const fs::path database = staging / "userData.db";
    // Each merge has its own folder, so the copies from earlier merges stay in place for
    // restoreOwnBackup.
    copyFile(device.database, database, IfExists::Replace);
    Holdings held;
    std::string lastModified;
    {
        // Holdings and time are read from the copy, so they describe exactly what is packed. The
        // block closes the database before its bytes are hashed and read.
        Database db = Database::open(database, Database::Mode::ReadOnly);
        held = readHoldings(db);
        lastModified = scalar(db, "SELECT LastModified FROM LastModified;").text();
    }
    BackupManifest manifest;
    manifest.name = "UserdataBackup_" + stampOf(_now).substr(0, 10) + "_" + device.name;
    manifest.creationDate = stampOf(_now).substr(0, 10);
    manifest.lastModifiedDate = lastModified;
    manifest.deviceName = device.name;
    manifest.hash = sha256Hex(database);
    manifest.schemaVersion = 14;
    // Stored rather than compressed: the engine reads either, and storing costs nothing.
    const fs::path archive = folder / (device.name + ".jwlibrary");
    writeZip(archive, {{"manifest.json", manifest.toJsonString(), ZipEntry::Method::Store},
                       {"userData.db", readWholeFile(database), ZipEntry::Method::Store}});
    // The holdings are kept with the backup: merge compares the output with them, and a return to
    // this backup takes them as the device's new state.
    device.backups.push_back({archive, database, std::move(held)});
    return archive;
}

const MergeStep& History::merge(const std::vector<int>& inputs, int newest) {
    // Only successful merges are in _merges, so a failed one uses up no number and the next merge
    // takes the same. The ancestor is likewise the last merge that succeeded.
    const int index = static_cast<int>(_merges.size());
    const fs::path folder = _folder / ("merge-" + std::to_string(index));
    const Merged* ancestor = _merges.empty() ? nullptr : _merges.back().get();

    // The newest input's user has just used it (for something this simulation does not
    // follow), so that its database is the newest; every other backup keeps the time of its
    // database's last change, as a backup does.
    {
        Device& device = *_devices.at(static_cast<std::size_t>(newest));
        _now += 60;
        device.open().query("UPDATE LastModified SET LastModified = ?;", {stampOf(_now)});
    }

    std::vector<fs::path> archives;
    std::vector<Holdings> held;
    std::vector<std::string> names;
    for (const int input : inputs) {
        Device& device = *_devices.at(static_cast<std::size_t>(input));
        archives.push_back(backUp(device, folder));
        held.push_back(device.backups.back().held);
        names.push_back(device.name);
    }
    // The merge takes place a minute after the newest input's last change, so its time is later
    // than that of every input.
    _now += 60;

    MergeOptions options;
    // The time is copied into the function, so the engine sees one fixed moment however often it
    // asks.
    options.clock = [now = _now] {
        return std::chrono::system_clock::time_point(std::chrono::seconds(now));
    };
    options.random = [this] { return static_cast<int>(_engineRandom() % 16); };
    options.conflictPolicy = ConflictPolicy::Newest;
    // The same folder is given to every merge of this history and to no other, so one history's
    // provenance cannot reach another's.
    options.provenanceFolder = _folder / "provenance";
    if (ancestor != nullptr)
        options.ancestor = ancestor->archive;

    MergeStep step;
    step.index = index;
    step.archive = _folder / "merges" / ("merge-" + std::to_string(index) + ".jwlibrary");
    ++_figures.merges;
    _figures.mergesSince += ancestor != nullptr ? 1 : 0;
    const std::string what =
        "merge " + std::to_string(index) + " of " + joined(names) +
        " (newest: " + deviceName(newest) + ")" +
        (ancestor != nullptr ? " since merge " + std::to_string(index - 1) : std::string());
    try {
        JwMergeEngine engine({}, std::move(options));
        step.report = engine.merge(archives, step.archive, _folder / "work");
    } catch (const std::exception& error) {
        // A failed merge is logged and returned as a step with a failure. As it is not added to
        // _merges, it becomes neither an ancestor nor something to restore.
        ++_figures.failedMerges;
        step.failures.push_back(_label + " round " + std::to_string(_round) + ": " + what +
                                " failed: " + error.what());
        note(what + " failed: " + error.what());
        _steps.push_back(std::move(step));
        return _steps.back();
    }
    auto merged = std::make_unique<Merged>();
    merged->archive = step.archive;
    const fs::path unpacked = _folder / "merges" / std::to_string(index);
    JwLibraryArchive().extractNamed(step.archive, unpacked, {"userData.db"});
    merged->database = unpacked / "userData.db";
    {
        Database db = Database::open(merged->database, Database::Mode::ReadOnly);
        merged->held = readHoldings(db);
    }
    step.output = merged->held;

    std::string judged;
    if (step.report.ancestor) {
        for (const AncestorInput& input : step.report.ancestor->inputs) {
            // `source` is a position in this merge's inputs. Values outside the list, negative
            // ones included, have no device to name.
            if (input.source < 0 || static_cast<std::size_t>(input.source) >= names.size())
                continue;
            judged +=
                "; " + names[static_cast<std::size_t>(input.source)] + " " + descentText(input);
        }
        if (!step.report.ancestor->provenance)
            judged += " (no provenance)";
    }
    note(what + ": " + std::to_string(step.report.deletions.size()) + " deletions" + judged);
    for (const Warning& warning : step.report.warnings)
        note("warning: " + warning.englishText());
    // Must run before the loop below. The check asks whether a device held all of the previous
    // merge, and the loop overwrites that answer with one about this merge.
    checkOutput(step, inputs, held, ancestor);
    for (std::size_t d = 0; d < _devices.size(); ++d) {
        const auto input = std::find(inputs.begin(), inputs.end(), static_cast<int>(d));
        // An input is judged by what was in its backup, any other device by what it holds at this
        // moment.
        const Holdings now = input != inputs.end()
                                 ? held[static_cast<std::size_t>(input - inputs.begin())]
                                 : holdings(static_cast<int>(d));
        const auto& restored = _devices[d]->lastRestored;
        // Records the device held right after its last restore count even if it has deleted them
        // since. What matters is whether restoring this merge would have shown it anything it
        // never had.
        const bool all =
            std::all_of(step.output.begin(), step.output.end(), [&](const auto& record) {
                return now.contains(record.first) || restored.contains(record.first);
            });
        _devices[d]->heldAllOf = all ? index : -1;
    }
    _merges.push_back(std::move(merged));
    _steps.push_back(std::move(step));
    return _steps.back();
}

// Looks at the merge from both sides. First, each record that an input held and the output lacks
// needs a deletion to explain it, or it is lost. Then, each record of the ancestor that a restored
// device deleted should be gone from the output. Last, the engine's view of which inputs descend
// from the ancestor is compared with the truth. Lost records and wrongly accepted inputs are
// failures, while a missed deletion is only counted.
void History::checkOutput(MergeStep& step, const std::vector<int>& inputs,
                          const std::vector<Holdings>& held, const Merged* ancestor) {
    const int ancestorIndex = step.index - 1;
    const auto deviceAt = [&](std::size_t input) -> Device& {
        return *_devices.at(static_cast<std::size_t>(inputs[input]));
    };
    // Restored from the last merge, and not gone back to anything older since.
    const auto restored = [&](const Device& device) {
        // The test for an ancestor is needed at the first merge: there ancestorIndex is -1, which
        // is also what restoredMerge holds on a device that never restored.
        return ancestor != nullptr && device.restoredMerge == ancestorIndex && !device.wentBack;
    };

    // Every record some input holds, with the inputs that hold it.
    std::map<RecordKey, std::vector<std::size_t>> holders;
    for (std::size_t i = 0; i < held.size(); ++i) {
        for (const auto& [key, version] : held[i])
            holders[key].push_back(i);
    }
    // Counts distinct records: a note held by three inputs counts once.
    _figures.recordsChecked += static_cast<std::int64_t>(holders.size());

    // The input that deleted `key`, which every other input holds in a version it had seen
    // before it did: its user deleted what the others still show. Inputs restored from the
    // last merge are preferred. None when the merge had no ancestor that held the record, which
    // is all the engine can take a deletion from.
    const auto deleterOf = [&](const RecordKey& key) -> std::optional<std::size_t> {
        if (ancestor == nullptr || !ancestor->held.contains(key))
            return std::nullopt;
        std::optional<std::size_t> found;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const Device& device = deviceAt(i);
            const auto deletion = device.deleted.find(key);
            // Not holding the record is not enough, since the device may never have had it. A
            // recorded deletion is needed too.
            if (held[i].contains(key) || deletion == device.deleted.end())
                continue;
            const auto holding = holders.find(key);
            // If the phone deleted a note it knew as v1 and the tablet has since edited it to v2,
            // the phone's deletion does not explain a loss: v2 was never seen there. If no input
            // holds the record, there is nothing to compare.
            const bool sameVersions =
                holding == holders.end() ||
                std::all_of(holding->second.begin(), holding->second.end(),
                            [&](std::size_t holder) {
                                return sawVersion(deletion->second.versions, held[holder].at(key));
                            });
            if (!sameVersions)
                continue;
            // A deletion made after restoring the last merge is the best explanation and ends the
            // search. Otherwise the first input that fits is kept while the rest are still looked
            // at.
            if (restored(device) && deletion->second.time > device.restoredAt)
                return i;
            if (!found)
                found = i;
        }
        return found;
    };

    // Publications whose ten bookmark slots could not take every bookmark: the merge left some
    // out and said so.
    std::set<std::string> fullPublications;
    for (const Warning& warning : step.report.warnings) {
        if (warning.kind == WarningKind::BookmarkLeftOut && warning.args.size() > 2)
            fullPublications.insert(warning.args[2]);
    }

    std::map<RecordKey, std::optional<std::size_t>> removedBy;
    for (const auto& [key, holding] : holders) {
        // Only the presence of a record is checked. Which of several versions the merge kept is
        // not judged here.
        if (step.output.contains(key))
            continue;
        // The part before the arrow is the publication: "w24.01 -> w24.01 study 1" gives "w24.01".
        // A bookmark missing from a full publication is counted here and neither as removed nor as
        // lost.
        if (key.kind == RecordKind::Bookmark &&
            fullPublications.contains(key.key.substr(0, key.key.find(" -> ")))) {
            ++_figures.leftOutForSlots;
            continue;
        }
        ++_figures.removed;
        std::optional<std::size_t> deleter = deleterOf(key);
        // A tag assignment of a note goes with its note.
        if (!deleter) {
            // A note judged earlier in this loop passes its answer on, even if that answer is that
            // nobody deleted it. A note that has not been judged but is missing from the output is
            // looked up directly.
            if (const auto note = taggedNote(key)) {
                const auto noteRemoved = removedBy.find({RecordKind::Note, *note});
                if (noteRemoved != removedBy.end())
                    deleter = noteRemoved->second;
                else if (!step.output.contains({RecordKind::Note, *note}))
                    deleter = deleterOf({RecordKind::Note, *note});
            }
        }
        removedBy[key] = deleter;
        if (deleter) {
            const Device& device = deviceAt(*deleter);
            ++(restored(device) ? _figures.removedRestored : _figures.removedOther);
            continue;
        }
        ++_figures.lost;
        std::vector<std::string> holderNames;
        for (const std::size_t holder : holding)
            holderNames.push_back(deviceAt(holder).name);
        std::vector<std::string> deleters;
        // Goes through all devices and not just the inputs, so that the message can tell a
        // deletion that the merge could not use from a record that nobody deleted.
        for (std::size_t d = 0; d < _devices.size(); ++d) {
            const Device& device = *_devices[d];
            const auto deletion = device.deleted.find(key);
            if (deletion == device.deleted.end())
                continue;
            std::string who = device.name + " in round " + std::to_string(deletion->second.round);
            if (std::find(inputs.begin(), inputs.end(), static_cast<int>(d)) == inputs.end())
                who += ", not in this merge";
            else if (!restored(device))
                who += ", not restored from the last merge";
            deleters.push_back(who);
        }
        if (deleters.empty())
            ++_figures.removedUndeleted;
        step.failures.push_back(_label + " round " + std::to_string(_round) + ": " + key.text() +
                                " lost (held by " + joined(holderNames) + ", deleted by " +
                                (deleters.empty() ? std::string("nobody") : joined(deleters)) +
                                ")" + (ancestor == nullptr ? "; the merge had no ancestor" : "") +
                                (ancestor != nullptr && !ancestor->held.contains(key)
                                     ? "; the last merge lacks it"
                                     : ""));
    }

    // Without an ancestor there is nothing a deletion could be measured against, so the rest does
    // not apply.
    if (ancestor == nullptr)
        return;
    // Deletions on inputs restored from the last merge, of records no input changed since.
    const auto takenAsRestored = [&](std::size_t input) {
        if (!step.report.ancestor)
            return false;
        for (const AncestorInput& judged : step.report.ancestor->inputs) {
            // Compared with the position among the inputs, not with the device's number.
            if (judged.source == static_cast<int>(input))
                return judged.descends;
        }
        return false;
    };
    for (const auto& [key, version] : ancestor->held) {
        std::vector<std::size_t> deleters;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const Device& device = deviceAt(i);
            const auto deletion = device.deleted.find(key);
            // Stricter than deleterOf: only a device that still descends from the last merge
            // counts, and only for a deletion made after it restored that merge.
            if (restored(device) && !held[i].contains(key) && deletion != device.deleted.end() &&
                deletion->second.time > device.restoredAt)
                deleters.push_back(i);
        }
        if (deleters.empty())
            continue;
        // A note's tag assignment that went with its note is counted with the note.
        if (const auto note = taggedNote(key)) {
            const RecordKey noteKey{RecordKind::Note, *note};
            // If the note is gone on each of these devices, the tag went with it. If one of them
            // still has the note, the tag was taken off by itself and counts as a deletion of its
            // own.
            if (std::all_of(deleters.begin(), deleters.end(),
                            [&](std::size_t i) { return !held[i].contains(noteKey); }))
                continue;
        }
        const auto holding = holders.find(key);
        // A version that differs from the ancestor's means someone worked on the record since. The
        // deletion is then in conflict with an edit, and keeping the record is not counted as a
        // miss.
        const bool changed =
            holding != holders.end() &&
            std::any_of(holding->second.begin(), holding->second.end(),
                        [&](std::size_t holder) { return held[holder].at(key) != version; });
        if (changed)
            continue;
        if (!step.output.contains(key)) {
            ++_figures.honoured;
            continue;
        }
        ++_figures.missed;
        if (std::any_of(deleters.begin(), deleters.end(), takenAsRestored)) {
            ++_figures.missedThoughJudged;
            note("missed the deletion of " + key.text() +
                 " though its deleter was taken as "
                 "restored");
        }
    }
    if (step.report.ancestor) {
        for (const AncestorInput& input : step.report.ancestor->inputs) {
            if (input.source < 0 || static_cast<std::size_t>(input.source) >= inputs.size())
                continue;
            const Device& device = deviceAt(static_cast<std::size_t>(input.source));
            const bool truly = restored(device);
            _figures.judgedRestored += input.descends ? 1 : 0;
            _figures.trulyRestored += truly ? 1 : 0;
            // A device can also come to hold every record of the merge by writing the few it
            // lacked itself (a tag on the same note): then it lacks nothing to take as deleted.
            const Holdings& holds = held.at(static_cast<std::size_t>(input.source));
            // Compares keys and not versions: a device that holds every record of the merge shows
            // nothing as missing, so nothing can be mistaken for a deletion.
            const bool holdsAllNow =
                ancestor != nullptr &&
                std::all_of(ancestor->held.begin(), ancestor->held.end(),
                            [&holds](const auto& record) { return holds.contains(record.first); });
            const bool heldAll = device.heldAllOf == ancestorIndex || holdsAllNow;
            _figures.heldAll += !truly && heldAll ? 1 : 0;
            // Such a device may simply never have had some of the records. Taking it as restored
            // would turn those gaps into deletions, which is why this is a failure.
            if (input.descends && !truly && !heldAll) {
                ++_figures.judgedWrongly;
                step.failures.push_back(_label + " round " + std::to_string(_round) + ": " +
                                        device.name +
                                        " taken as restored from the last merge, though it "
                                        "neither restored it nor held all of it");
            }
            // The opposite error only leaves deletions undone, so it is counted by reason and does
            // not fail the step.
            if (truly && !input.descends)
                ++_figures.restoredRefused[input.reason];
        }
    }
}

// The set of restored keys is replaced, while the versions seen keep growing. Only deletions of
// records that came back are forgotten: one whose record the restored database lacks still stands.
void History::afterRestore(Device& device, const Holdings& now) {
    device.lastRestored.clear();
    for (const auto& [key, version] : now) {
        device.lastRestored.insert(key);
        device.seen[key].insert(version);
        device.deleted.erase(key);
    }
}

void History::restoreLastMerge(int index, bool renumber) {
    Device& device = *_devices.at(static_cast<std::size_t>(index));
    // At least one merge must have succeeded, as the last one is taken without asking.
    const Merged& merged = *_merges.back();
    device.close();
    copyFile(merged.database, device.database, IfExists::Replace);
    if (renumber) {
        Database db = Database::open(device.database, Database::Mode::ReadWrite);
        db.exec("PRAGMA synchronous = OFF;");
        // Read before the renumbering, whose updates set off the triggers that overwrite it.
        const Value stamp = scalar(db, "SELECT LastModified FROM LastModified;");
        // The start is 1000 to 9999.
        renumberRows(db, 1000 + static_cast<std::uint32_t>(below(_random, 9000)));
        // The triggers stamped the renumbering; the restored database keeps the merge's time.
        db.query("UPDATE LastModified SET LastModified = ?;", {stamp});
    }
    _now += 60;
    // The clock moved just before, so restoredAt is later than every earlier action and earlier
    // than the next one. checkOutput relies on this with its strict comparison.
    device.restoredMerge = static_cast<int>(_merges.size()) - 1;
    device.restoredAt = _now;
    device.wentBack = false;
    device.heldAllOf = device.restoredMerge;
    // The merge's own holdings serve even after renumbering, because record keys and versions
    // contain no row numbers.
    afterRestore(device, merged.held);
    ++_figures.restores;
    _figures.renumbered += renumber ? 1 : 0;
    note(device.name + " restores merge " + std::to_string(device.restoredMerge) +
         (renumber ? " under new row numbers" : ""));
}

void History::restoreOwnBackup(int index, std::size_t backup) {
    Device& device = *_devices.at(static_cast<std::size_t>(index));
    const Device::Backup& older = device.backups.at(backup);
    device.close();
    copyFile(older.database, device.database, IfExists::Replace);
    _now += 60;
    // restoredMerge is left as it is; this flag alone keeps the device from counting as restored
    // until it restores a merge again.
    device.wentBack = true;
    // A backup made for the last merge may hold all of it, when it brought that device nothing.
    const bool holdsAll =
        !_merges.empty() &&
        std::all_of(_merges.back()->held.begin(), _merges.back()->held.end(),
                    [&older](const auto& record) { return older.held.contains(record.first); });
    device.heldAllOf = holdsAll ? static_cast<int>(_merges.size()) - 1 : -1;
    // The device's state is now the backup's, so deletions made after that backup are forgotten if
    // the backup still has the records.
    afterRestore(device, older.held);
    ++_figures.ownBackups;
    note(device.name + " goes back to its backup " + std::to_string(backup));
}

// --- A random history ----------------------------------------------------------------------

namespace {

// The history's rounds: devices act, some of their backups are merged since the last merge,
// and the result is restored here and there. Stops after a merge whose checks failed; returns
// the rounds played.
int play(History& history) {
    std::mt19937& random = history.random();
    std::vector<std::string> names = {"phone", "tablet", "desktop", "laptop"};
    shuffle(random, names);
    // Two to four devices, named from the front of the shuffled list.
    const int count = 2 + static_cast<int>(below(random, 3));
    std::vector<int> devices;
    for (int i = 0; i < count; ++i)
        devices.push_back(history.addDevice(names[static_cast<std::size_t>(i)]));

    // Each device starts with 6 to 14 records of its own. Only adding actions are used, as there
    // is hardly anything yet to edit or delete.
    for (const int device : devices)
        history.randomActions(device, 6 + static_cast<int>(below(random, 9)), true);
    // Half the histories start from a first merge that every device restored.
    if (chance(random, 50)) {
        std::vector<int> order = devices;
        shuffle(random, order);
        if (!history.merge(order, pick(random, order)).failures.empty())
            return 0;
        for (const int device : devices)
            history.restoreLastMerge(device);
    }
    // Three to six rounds.
    const int rounds = 3 + static_cast<int>(below(random, 4));
    for (int round = 1; round <= rounds; ++round) {
        history.setRound(round);
        std::vector<int> order = devices;
        shuffle(random, order);
        for (const int device : order) {
            if (chance(random, 75))
                history.randomActions(device, 1 + static_cast<int>(below(random, 5)));
        }
        // One round in five has no merge, and then no restore either, so changes of several rounds
        // can gather before the next merge.
        if (!chance(random, 80))
            continue;
        // From two inputs up to all devices: with four devices the draw is 0 to 2, giving 2 to 4.
        // With two devices it can only be 0.
        const std::size_t taking = 2 + below(random, devices.size() - 1);
        // `order` is shuffled already, so its front is a random choice. The second shuffle
        // separates the order of the inputs from the order in which the devices acted.
        std::vector<int> inputs(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(taking));
        shuffle(random, inputs);
        if (!history.merge(inputs, pick(random, inputs)).failures.empty())
            return round;
        // Devices that took no part in the merge may restore it as well, which replaces whatever
        // they had not yet contributed.
        for (const int device : devices) {
            if (chance(random, 45))
                history.restoreLastMerge(device, chance(random, 20));
        }
        for (const int device : devices) {
            // Comes after the restores, so a device may go back to an older backup right after it
            // restored the merge. The chance is not drawn for a device without backups.
            if (history.backupCount(device) > 0 && chance(random, 8))
                history.restoreOwnBackup(device, below(random, history.backupCount(device)));
        }
    }
    return rounds;
}

}  // namespace

void playHistory(std::uint32_t seed, Figures& figures, std::vector<std::string>& failures,
                 std::vector<std::string>* log) {
    // Declared before the history and therefore destroyed after it, so the devices' databases are
    // closed before their folder is deleted.
    TempDir folder;
    const std::string label = "seed " + std::to_string(seed);
    History history(seed, folder.path(), label);
    Figures played;
    try {
        // If the history stops with an exception, no rounds are counted for it. Its merges and
        // failures up to that point are still collected below.
        played.rounds = play(history);
    } catch (const std::exception& error) {
        failures.push_back(label + ": the history stopped: " + error.what());
    }
    played.add(history.figures());
    played.histories = 1;
    figures.add(played);
    // Failures are added to what the caller already has, so one list can serve many seeds; their
    // label names the seed to play again. The log is replaced instead.
    for (const MergeStep& step : history.steps())
        failures.insert(failures.end(), step.failures.begin(), step.failures.end());
    if (log != nullptr)
        *log = history.log();
}

}  // namespace quorvel::test::sim
