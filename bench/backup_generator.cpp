/*
 * Builds reproducible sets of synthetic backup archives for merge benchmarks: each holds a SQLite
 * database, a manifest and media files, and the devices of a set share part of their rows.
 * ensureBackupSet turns a shape into row counts, lets a DeviceWriter fill a staging folder for
 * each device, packs that folder, and writes a stamp last so that a later run can reuse the set.
 * Row content comes from seeded random streams keyed by entity, so devices agree on common rows
 * without exchanging data. Within a device the tables are written in dependency order, with maps
 * passing row ids on. makeRestoredDevices instead starts from an existing merged archive and
 * derives devices that have since changed it a little.
 */
#include "backup_generator.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "base/error.h"
#include "domain/merge/timestamps.h"
#include "infrastructure/archive/jwlibrary_archive.h"
#include "infrastructure/crypto/crypto.h"
#include "infrastructure/platform/clock.h"
#include "base/files.h"
#include "base/paths.h"
#include "infrastructure/sqlite/database.h"
#include "support/backup_builder.h"

namespace quorvel::bench {

namespace fs = std::filesystem;
using sqlite::Database;
using sqlite::Statement;
using sqlite::Value;

namespace {

// Stands in the owner field where a device number (0 and up) would. Rng and tagKey add 2 to the
// owner, so this value becomes 1 there and stays positive.
constexpr int kCommon = -1;
constexpr const char* kStampName = "backup-set.txt";

// The splitmix64 finaliser. The addition, the xor-shifts and the multiplications by odd numbers
// can each be undone, so two different inputs give two different outputs. Unsigned overflow wraps,
// which the arithmetic relies on.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// What a random stream belongs to. Every entity draws from a stream of its own, seeded by what
// it is (kind, owner, index), so an entity common to several devices comes out identical in
// each, whatever else a device holds.
enum class Stream : std::uint64_t {
    // These numbers go into the seeds, so reordering or inserting values changes the generated
    // data. Add new streams at the end.
    Place = 1,
    Mark,
    Note,
    Tag,
    Assignment,
    Bookmark,
    Field,
    Item,
    Media,
    Edit,
    Order,
    Clash,
};

// splitmix64 over a counter.
class Rng {
  public:
    // The seed is the counter's start as it stands. MediaStore uses this form to turn a content
    // seed into a file's bytes.
    explicit Rng(std::uint64_t seed) : _state(seed) {}
    // Folds in one part at a time with a mix between, so that streams with neighbouring owners or
    // indexes start at unrelated counters. A negative index is allowed: it wraps to a large
    // unsigned number, apart from the indexes counted from 0. Some callers use that to get a
    // second family of streams.
    Rng(std::uint64_t seed, Stream stream, int owner, std::int64_t index)
        : _state(mix(mix(mix(seed ^ static_cast<std::uint64_t>(stream)) ^
                         static_cast<std::uint64_t>(owner + 2)) ^
                     static_cast<std::uint64_t>(index))) {}

    // The counter moves on after each draw, so the order and number of draws decide what later
    // draws return. Adding a draw in the middle of a row's code changes the rest of that row, but
    // no other row.
    std::uint64_t next() { return mix(_state++); }
    // A whole number from `low` to `high`, both included.
    std::int64_t range(std::int64_t low, std::int64_t high) {
        // Needs low <= high, since an empty range from 0 to -1 would take a remainder by zero.
        // Callers that index a list have to rule out an empty one first.
        return low + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them to 0 up to but not
    // including 1. Hence chance(0) is false and chance(1) is true whatever is drawn.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    bool chance(double p) { return unit() < p; }
    template <typename T, std::size_t N>
    const T& pick(const std::array<T, N>& items) {
        return items[static_cast<std::size_t>(range(0, N - 1))];
    }

  private:
    std::uint64_t _state;
};

// Upper-case UUID text, as the apps write GUIDs and media names.
std::string uuidText(Rng& rng) {
    // Takes exactly two draws. The fixed 4 marks a version 4 UUID, and 0x8000 with 14 random bits
    // gives a fourth group from 8000 to BFFF, the standard variant. The text is 32 hex digits and
    // 4 hyphens, so 37 bytes hold it with its terminator.
    const std::uint64_t a = rng.next();
    const std::uint64_t b = rng.next();
    char text[37];
    std::snprintf(text, sizeof text, "%08X-%04X-4%03X-%04X-%012llX", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xfff),
                  static_cast<unsigned>(0x8000 | ((b >> 48) & 0x3fff)),
                  static_cast<unsigned long long>(b & 0xffffffffffffULL));
    return text;
}

// The position in this list is what gets drawn, so changing the order or the length changes the
// generated texts.
constexpr std::array<const char*, 48> kWords = {
    "faith",    "hope",     "love",    "study",    "meeting",  "family",  "prayer",    "patience",
    "kindness", "comfort",  "promise", "remember", "point",    "verse",   "example",   "apply",
    "research", "question", "answer",  "talk",     "reading",  "context", "meaning",   "lesson",
    "the",      "and",      "of",      "to",       "in",       "for",     "with",      "this",
    "that",     "is",       "was",     "shows",    "explains", "compare", "see",       "also",
    "note",     "idea",     "useful",  "ministry", "week",     "part",    "paragraph", "review"};

// In Bible order: writeLocations uses book number minus one as the index, so book 1 is "Genesis"
// and book 66 "Revelation".
constexpr std::array<const char*, 66> kBooks = {"Genesis",
                                                "Exodus",
                                                "Leviticus",
                                                "Numbers",
                                                "Deuteronomy",
                                                "Joshua",
                                                "Judges",
                                                "Ruth",
                                                "1 Samuel",
                                                "2 Samuel",
                                                "1 Kings",
                                                "2 Kings",
                                                "1 Chronicles",
                                                "2 Chronicles",
                                                "Ezra",
                                                "Nehemiah",
                                                "Esther",
                                                "Job",
                                                "Psalms",
                                                "Proverbs",
                                                "Ecclesiastes",
                                                "Song of Solomon",
                                                "Isaiah",
                                                "Jeremiah",
                                                "Lamentations",
                                                "Ezekiel",
                                                "Daniel",
                                                "Hosea",
                                                "Joel",
                                                "Amos",
                                                "Obadiah",
                                                "Jonah",
                                                "Micah",
                                                "Nahum",
                                                "Habakkuk",
                                                "Zephaniah",
                                                "Haggai",
                                                "Zechariah",
                                                "Malachi",
                                                "Matthew",
                                                "Mark",
                                                "Luke",
                                                "John",
                                                "Acts",
                                                "Romans",
                                                "1 Corinthians",
                                                "2 Corinthians",
                                                "Galatians",
                                                "Ephesians",
                                                "Philippians",
                                                "Colossians",
                                                "1 Thessalonians",
                                                "2 Thessalonians",
                                                "1 Timothy",
                                                "2 Timothy",
                                                "Titus",
                                                "Philemon",
                                                "Hebrews",
                                                "James",
                                                "1 Peter",
                                                "2 Peter",
                                                "1 John",
                                                "2 John",
                                                "3 John",
                                                "Jude",
                                                "Revelation"};

// Draws the word count first, then for each word after the first a sentence break (8 %) and the
// word itself. A break ends the sentence and capitalises the next word, as in "Hope is. Love
// shows." The closing full stop is added even if the count is 0.
std::string words(Rng& rng, std::int64_t low, std::int64_t high) {
    std::string text;
    const std::int64_t count = rng.range(low, high);
    bool sentenceStart = true;
    for (std::int64_t i = 0; i < count; ++i) {
        if (i > 0) {
            sentenceStart = rng.chance(0.08);
            text += sentenceStart ? ". " : " ";
        }
        std::string word = rng.pick(kWords);
        if (sentenceStart)
            word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        text += word;
    }
    return text + ".";
}

// Seconds since 1970 as the apps write them: UTC with "Z", or local time with an offset
// ("+0200"), both forms within one database.
std::string timestampText(std::int64_t seconds, bool withOffset) {
    // Moving the instant two hours on and then formatting it as UTC gives the clock reading at
    // +0200. Second 0 becomes "1970-01-01T00:00:00Z" or "1970-01-01T02:00:00+0200", two spellings
    // of one instant.
    const std::int64_t shown = withOffset ? seconds + 2 * 3600 : seconds;
    const CivilTime t = toUtcCivil(Instant(std::chrono::seconds(shown)));
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02d%s",
                  static_cast<long long>(t.year), t.month, t.day, t.hour, t.minute, t.second,
                  withOffset ? "+0200" : "Z");
    return text;
}

constexpr std::int64_t kDay = 24 * 3600;
constexpr std::int64_t kRowsFrom = 1672531200;     // 2023-01-01, the oldest row
constexpr std::int64_t kRowsUntil = 1782777600;    // 2026-06-30, the newest row before edits
constexpr std::int64_t kDevicesFrom = 1793520000;  // 2026-11-02, the oldest device's backup

// Counts of one kind of row: per device, of which common to all devices and of each own.
struct Split {
    std::int64_t total = 0;
    std::int64_t common = 0;
    std::int64_t own = 0;
};

// A kind gets at least one row, however small the scale or the count asked for. For example 1000
// rows at scale 0.01 give a total of 10; with a shared fraction of 0.75 that is 7.5, rounded to 8
// common rows, and 2 own. The own part is the remainder, so the two always add up to the total; it
// cannot be negative while the fraction is at most 1, which ensureBackupSet checks.
Split split(std::int64_t atScaleOne, const BackupSetShape& shape) {
    Split s;
    s.total =
        std::max<std::int64_t>(1, std::llround(static_cast<double>(atScaleOne) * shape.scale));
    s.common = std::llround(static_cast<double>(s.total) * shape.sharedFraction);
    s.own = s.total - s.common;
    return s;
}

// An entity: common to all devices (owner kCommon) or one device's own.
struct Ref {
    int owner = kCommon;
    std::int64_t index = 0;
};

// One Counts serves all devices of a set. The numbering in placeGlobal and itemGlobal depends on
// that, since it assumes that each device has the same number of own rows.
struct Counts {
    Split places, marks, notes, tags, playlists, assignments, bookmarks, items, fields;
    std::int64_t publications = 1;
    std::int64_t mainMediaMeanBytes = 0;
};

// Location kinds, kept apart in the location keys.
enum class Place : std::uint64_t { Text = 1, Publication = 2, Video = 3 };

// The kind sits in the top 8 bits and the number in the lower 56, so equal numbers of different
// kinds do not collide. writeLocations takes the key apart again with the same shift and mask, so
// change them together.
std::uint64_t locationKey(Place kind, std::int64_t global) {
    return (static_cast<std::uint64_t>(kind) << 56) | static_cast<std::uint64_t>(global);
}

// Names past the fourth are numbered from one: device 4 is "Device 5".
std::string deviceName(int device) {
    static const std::array<const char*, 4> names = {"iPhone", "iPad", "Android tablet",
                                                     "Windows laptop"};
    return device < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(device)]
                                                   : "Device " + std::to_string(device + 1);
}

// The instant of each device's last change. Device d ranks (d + 1) mod n from the oldest: with
// three devices the second is the newest, so the base is neither the first nor the last input.
std::int64_t deviceLastModified(int device, int devices) {
    const int rank = (device + 1) % devices;  // 0 = oldest
    // A day between ranks gives the devices different dates. Device 1 of 3 has rank 2 and so lies
    // two days, nine hours and one minute after kDevicesFrom.
    return kDevicesFrom + rank * kDay + 9 * 3600 + device * 60;
}

std::string backupFileName(int device, int devices) {
    // The first ten characters are the date, "YYYY-MM-DD". The name depends on the device and on
    // how many there are, but not on the scale or the seed, so sets of different shapes can share
    // file names and only the stamp tells them apart.
    std::string date = timestampText(deviceLastModified(device, devices), false).substr(0, 10);
    std::string name = deviceName(device);
    std::replace(name.begin(), name.end(), ' ', '-');
    return "UserdataBackup_" + date + "_" + name + ".jwlibrary";
}

// Media files common to several devices are written once and linked into each backup's folder.
class MediaStore {
  public:
    explicit MediaStore(fs::path folder) : _folder(std::move(folder)) {
        fs::create_directories(_folder);
    }

    // The file with the content of `contentSeed` (`size` incompressible bytes) and its SHA-256.
    std::pair<fs::path, std::string> get(std::uint64_t contentSeed, std::int64_t size) {
        char name[40];
        std::snprintf(name, sizeof name, "%016llx.bin",
                      static_cast<unsigned long long>(contentSeed));
        const fs::path file = _folder / name;
        // The map decides, not the disk: a file left over from an earlier run is written again,
        // because its hash is not known here. Only the seed is the key, so one seed must be asked
        // for with one size.
        auto found = _hashes.find(contentSeed);
        if (found != _hashes.end())
            return {file, found->second};

        FilePtr out = openFile(file, "wb");
        // A block is 16384 words of 8 bytes, 131072 bytes in all. The last one is cut to what is
        // left: a size of 200000 is written as 131072 and then 68928 bytes. Size 0 leaves an empty
        // file.
        std::vector<std::uint64_t> block(1 << 14);
        Rng rng(contentSeed);
        std::int64_t left = size;
        while (left > 0) {
            for (auto& word : block)
                word = rng.next();
            const auto bytes = static_cast<std::size_t>(
                std::min<std::int64_t>(left, static_cast<std::int64_t>(block.size() * 8)));
            if (std::fwrite(block.data(), 1, bytes, out.get()) != bytes) {
                raiseFileError("Cannot write", file, errno);
            }
            left -= static_cast<std::int64_t>(bytes);
        }
        // Closes the file before it is read back; otherwise bytes still in the stdio buffer would
        // be missing from the hash.
        out.reset();
        std::string hash = sha256FileHex(file);
        _hashes.emplace(contentSeed, hash);
        return {file, hash};
    }

    // A hard link takes no further space, but target and stored file are then the same bytes on
    // disk, so neither may be changed in place. Where no link can be made, as across file systems,
    // the file is copied.
    void placeInto(const fs::path& file, const fs::path& target) {
        std::error_code error;
        fs::create_hard_link(file, target, error);
        if (error)
            fs::copy_file(file, target, fs::copy_options::overwrite_existing);
    }

  private:
    fs::path _folder;
    std::unordered_map<std::uint64_t, std::string> _hashes;
};

// Writes one device's backup folder: userData.db, manifest.json, media.
class DeviceWriter {
  public:
    DeviceWriter(const BackupSetShape& shape, const Counts& counts, int device,
                 const fs::path& folder, MediaStore& media)
        : _shape(shape), _c(counts), _device(device), _folder(folder), _media(media) {}

    // The order of the writers matters. Locations come first because the other tables look up
    // their ids; marks precede notes, which may hang on them; notes, tags and playlist items
    // precede the assignments that join them. The look-ups use at(), so a wrong order ends in an
    // exception rather than a bad row.
    void write() {
        fs::create_directories(_folder);
        const fs::path dbFile = _folder / "userData.db";
        fs::remove(dbFile);
        _db = Database::open(dbFile, Database::Mode::ReadWriteCreate);
        // The project's real schema 14 fixture: its triggers are created last, after the one
        // LastModified row that they would refuse.
        test::applySchema(_db, test::schemaSql(test::Schema::Real14), [](Database& db) {
            db.exec("INSERT INTO LastModified (LastModified) VALUES ('2020-01-01T00:00:00Z');");
        });
        // The same number as schemaVersion in the manifest; the two have to agree.
        _db.exec("PRAGMA user_version = 14;");
        _db.exec("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY; BEGIN;");
        writeLocations();
        writeMarks();
        writeNotes();
        writeTags();
        writePlaylists();
        writeAssignments();
        writeBookmarks();
        writeFields();
        // The device's last change; after every other write, since triggers stamp each one.
        _db.query("UPDATE LastModified SET LastModified = ?;",
                  {timestampText(deviceLastModified(_device, _shape.backups), false)});
        _db.exec("COMMIT;");
        // The cached statements belong to this connection, so they are released before tables are
        // dropped and the connection is closed.
        _statements.clear();
        // Having no keys includes having no indexes, so the indexes flag matters only while keys
        // is set. VACUUM gives back the pages of what was dropped; it has to run after the commit,
        // since SQLite refuses it inside a transaction.
        if (!_shape.keys) {
            dropKeys();
            _db.exec("VACUUM;");
        } else if (!_shape.indexes) {
            // Unique constraints keep their automatic indexes; the named ones go.
            const auto named = _db.query(
                "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL;");
            for (const auto& row : named)
                _db.exec("DROP INDEX \"" + row.at(0).text() + "\";");
            _db.exec("VACUUM;");
        }
        // The manifest holds the hash of the database file, so the database must be finished and
        // closed before it is written.
        _db.close();
        writeManifest(dbFile);
        writeDefaultThumbnail();
    }

  private:
    // Makes every table again without its keys and constraints: no primary key, no UNIQUE, no
    // CHECK, no foreign key, no index. Columns keep their names, order, declared types, NOT
    // NULL and defaults; rows keep their values and their order. The triggers go first (a
    // table cannot be renamed while a trigger names a table that is gone) and come back last.
    void dropKeys() {
        _db.exec("PRAGMA foreign_keys = OFF;");
        std::vector<std::string> triggers;
        for (const auto& row :
             _db.query("SELECT name, sql FROM sqlite_master WHERE type = 'trigger';")) {
            _db.exec("DROP TRIGGER " + sqlite::quoteIdentifier(row.at(0).text()) + ";");
            triggers.push_back(row.at(1).text());
        }
        std::vector<std::string> tables;
        // Leaves out SQLite's own tables, which cannot be created by hand. Sorting by name keeps
        // the order of the rebuilding the same from run to run.
        for (const auto& row : _db.query("SELECT name FROM sqlite_master WHERE type = 'table' "
                                         "AND name NOT LIKE 'sqlite_%' ORDER BY name;"))
            tables.push_back(row.at(0).text());
        _db.exec("BEGIN;");
        for (const std::string& table : tables) {
            std::string columns;
            for (const auto& column :
                 _db.query("PRAGMA table_info(" + sqlite::quoteIdentifier(table) + ");")) {
                if (!columns.empty())
                    columns += ", ";
                columns += sqlite::quoteIdentifier(column["name"].text());
                if (!column["type"].text().empty())
                    columns += " " + column["type"].text();
                if (column["notnull"].integer() != 0)
                    columns += " NOT NULL";
                // A column without a default reports NULL here and gets no clause. The parentheses
                // let a default that is an expression, such as a function call, stand in the new
                // definition.
                if (column["dflt_value"].isText())
                    columns += " DEFAULT (" + column["dflt_value"].text() + ")";
            }
            const std::string name = sqlite::quoteIdentifier(table);
            const std::string bare = sqlite::quoteIdentifier("bare_" + table);
            _db.exec("CREATE TABLE " + bare + " (" + columns + ");");
            // SELECT * fits because the new table has the same columns in the same order. The id
            // column is now an ordinary one: its values are kept, but it is no longer another name
            // for the rowid, which SQLite hands out afresh.
            _db.exec("INSERT INTO " + bare + " SELECT * FROM " + name + ";");
            _db.exec("DROP TABLE " + name + ";");
            _db.exec("ALTER TABLE " + bare + " RENAME TO " + name + ";");
        }
        // The triggers are created from their stored text once the tables have their own names
        // back, because that text refers to those names. sqlite_master stores it without a closing
        // semicolon.
        for (const std::string& trigger : triggers)
            _db.exec(trigger + ";");
        _db.exec("COMMIT;");
    }

    // ---- identities -------------------------------------------------------------------------

    std::vector<Ref> refsOf(const Split& split) const {
        // Common entities first, then this device's own, both in index order. The common part is
        // therefore the same list on each device until it is shuffled.
        std::vector<Ref> refs;
        refs.reserve(static_cast<std::size_t>(split.common + split.own));
        for (std::int64_t i = 0; i < split.common; ++i)
            refs.push_back({kCommon, i});
        for (std::int64_t i = 0; i < split.own; ++i)
            refs.push_back({_device, i});
        return refs;
    }

    // Each device stores its rows in an order of its own, so ids differ between devices.
    template <typename T>
    void shuffle(std::vector<T>& items, Stream stream) const {
        // A Fisher-Yates shuffle from the end. The device is the owner of the stream and the row
        // kind its index, so order varies by device and by table and still repeats from run to
        // run. Lists of zero or one element pass through unchanged.
        Rng rng(_shape.seed, Stream::Order, _device, static_cast<std::int64_t>(stream));
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[static_cast<std::size_t>(rng.range(0, i - 1))]);
        }
    }

    // Each call starts the entity's stream from its beginning, so the same entity can be drawn
    // again later with the same result. markOf and isVideoItem rely on this instead of storing
    // what was drawn.
    Rng rngOf(Stream stream, const Ref& ref) const {
        return Rng(_shape.seed, stream, ref.owner, ref.index);
    }

    // The device that edited a common entity, or -1.
    int editorOf(Stream stream, const Ref& ref) const {
        if (ref.owner != kCommon)
            return -1;
        // The stream depends only on the kind and the index, so the devices each arrive at the
        // same editor independently, and at most one device edits a given common entity. Xoring
        // the kind into the seed keeps, say, note 5 and mark 5 from being edited together.
        Rng rng(_shape.seed ^ static_cast<std::uint64_t>(stream), Stream::Edit, kCommon, ref.index);
        return rng.chance(_shape.editedFraction)
                   ? static_cast<int>(rng.range(0, _shape.backups - 1))
                   : -1;
    }
    bool editedHere(Stream stream, const Ref& ref) const {
        return editorOf(stream, ref) == _device;
    }

    // A text location (Bible chapter or document) of this device: common, or its own.
    Ref pickPlace(Rng& rng, int owner) const {
        // A common entity is tied to a common place, because a device's own place is missing from
        // the other devices. An own entity takes an own place 70 % of the time if both sorts
        // exist. The draw is skipped if there is only one sort, which depends on the counts and so
        // is the same on all devices.
        const bool own =
            owner != kCommon && _c.places.own > 0 && (_c.places.common == 0 || rng.chance(0.7));
        if (own)
            return {owner, rng.range(0, _c.places.own - 1)};
        return {kCommon, rng.range(0, _c.places.common - 1)};
    }

    std::int64_t placeGlobal(const Ref& ref) const {
        // Common places are numbered first, then a block for each device. With 80 common and 20
        // own places, index 5 of device 2 is 80 + 2 * 20 + 5 = 125. Own places of two devices thus
        // never get the same number, and so never the same content.
        return ref.owner == kCommon ? ref.index
                                    : _c.places.common + ref.owner * _c.places.own + ref.index;
    }
    std::int64_t itemGlobal(const Ref& ref) const {
        return ref.owner == kCommon ? ref.index
                                    : _c.items.common + ref.owner * _c.items.own + ref.index;
    }
    // Works only for places of this device and after writeLocations; at() throws otherwise.
    std::int64_t placeId(const Ref& ref) const {
        return _locationIds.at(locationKey(Place::Text, placeGlobal(ref)));
    }

    // ---- statements ---------------------------------------------------------------------------

    std::int64_t insert(const std::string& sql, std::initializer_list<Value> values) {
        // Statements are prepared once and kept under their SQL text, so callers should pass
        // constant text with placeholders. The result is the rowid of the new row; SQLite restores
        // that value after a trigger has inserted rows of its own.
        auto found = _statements.find(sql);
        if (found == _statements.end()) {
            found = _statements.emplace(sql, _db.prepare(sql)).first;
        }
        found->second.run(std::span<const Value>(values.begin(), values.size()));
        return sqlite3_last_insert_rowid(_db.handle());
    }

    static Value orNull(bool present, std::int64_t value) {
        return present ? Value(value) : Value();
    }

    // ---- tables -----------------------------------------------------------------------------

    void writeLocations() {
        // Collects the keys of the rows first, so that the three kinds are shuffled together and
        // ids do not reveal the kind. A row's content follows from its key alone, with no random
        // draw, so a common place is the same on each device.
        std::vector<std::uint64_t> keys;
        for (const Ref& ref : refsOf(_c.places))
            keys.push_back(locationKey(Place::Text, placeGlobal(ref)));
        for (std::int64_t p = 0; p < _c.publications; ++p)
            keys.push_back(locationKey(Place::Publication, p));
        for (const Ref& ref : refsOf(_c.items)) {
            // Only a video item refers to a Location; the other items carry a media file.
            if (isVideoItem(ref))
                keys.push_back(locationKey(Place::Video, itemGlobal(ref)));
        }
        shuffle(keys, Stream::Place);
        const std::string sql =
            "INSERT INTO Location (BookNumber, ChapterNumber, DocumentId, Track, IssueTagNumber, "
            "KeySymbol, MepsLanguage, Type, Title) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);";
        static const std::array<const char*, 3> bibles = {"nwtsty", "nwt", "bi12"};
        static const std::array<const char*, 5> documents = {"w", "g", "lfb", "jy", "bt"};
        for (const std::uint64_t key : keys) {
            const auto kind = static_cast<Place>(key >> 56);
            const auto n = static_cast<std::int64_t>(key & ((1ULL << 56) - 1));
            std::int64_t id = 0;
            // Even text numbers are Bible chapters and odd ones documents, so each list of places
            // holds about half of each.
            if (kind == Place::Text && n % 2 == 0) {
                // A Bible chapter.
                const std::int64_t m = n / 2;
                // The number is split up like digits: 66 books, then 40 chapters, then 3 symbols,
                // then the language. So 2640 is 66 * 40 and 7920 is 3 * 2640. For m = 2641 this
                // gives book 2, chapter 1, symbol "nwt", language 0. No two values of m give the
                // same combination.
                const std::int64_t book = m % 66 + 1;
                const std::int64_t chapter = (m / 66) % 40 + 1;
                const char* symbol = bibles[static_cast<std::size_t>((m / 2640) % 3)];
                id = insert(sql, {book, chapter, Value(), Value(), 0, symbol, m / 7920, 0,
                                  std::string(kBooks[static_cast<std::size_t>(book - 1)]) + " " +
                                      std::to_string(chapter)});
            } else if (kind == Place::Text) {
                // A document of a publication.
                const std::int64_t m = n / 2;
                // The first two symbols count as periodicals and get an issue tag; the others get
                // 0. For m = 6 the symbol is "g" and the tag 20150200. The document id grows with
                // m, so it alone keeps these rows apart.
                const char* symbol = documents[static_cast<std::size_t>(m % 5)];
                const bool periodical = m % 5 < 2;
                id = insert(sql, {Value(), Value(), 1102000000 + m, Value(),
                                  periodical ? 20150100 + (m / 5 % 120) * 100 : 0, symbol, 0, 0,
                                  "Article " + std::to_string(m)});
            } else if (kind == Place::Publication) {
                // Twelve steps of 100, then one of 10000: n = 0 gives 20000100 and n = 13 gives
                // 20010200. These rows serve as the publication side of bookmarks.
                id = insert(sql, {Value(), Value(), Value(), Value(),
                                  20000100 + (n / 12) * 10000 + (n % 12) * 100, "w", 0, 1,
                                  "The Watchtower " + std::to_string(n)});
            } else {
                id = insert(sql, {Value(), Value(), Value(), n + 1, 0, "pk", 0, 3,
                                  "Video " + std::to_string(n)});
            }
            _locationIds.emplace(key, id);
        }
    }

    // What a UserMark and its two BlockRange rows are made of, before any id is known. The place
    // is a Ref, since its id differs between devices.
    struct Mark {
        Ref place;
        std::string guid;
        std::int64_t color = 1;
        std::int64_t version = 1;
        std::int64_t paragraph = 1;
        std::int64_t start = 0;
    };

    Mark markOf(const Ref& ref) const {
        Rng rng = rngOf(Stream::Mark, ref);
        Mark mark;
        mark.place = pickPlace(rng, ref.owner);
        mark.guid = uuidText(rng);
        mark.color = rng.range(1, 6);
        mark.paragraph = rng.range(1, 60);
        mark.start = rng.range(0, 40);
        // The edit comes after the draws and takes none itself, so an edited mark keeps its place,
        // GUID and paragraph. The colour moves to the next of six, 3 to 4 and 6 to 1, so it does
        // change.
        if (editedHere(Stream::Mark, ref)) {
            mark.version = 2;
            mark.color = mark.color % 6 + 1;
            mark.start += 3;
        }
        return mark;
    }

    void writeMarks() {
        auto refs = refsOf(_c.marks);
        shuffle(refs, Stream::Mark);
        for (const Ref& ref : refs) {
            const Mark mark = markOf(ref);
            const std::int64_t id = insert(
                "INSERT INTO UserMark (ColorIndex, LocationId, StyleIndex, UserMarkGuid, Version) "
                "VALUES (?, ?, ?, ?, ?);",
                {mark.color, placeId(mark.place), 0, mark.guid, mark.version});
            (ref.owner == kCommon ? _commonMarkIds : _ownMarkIds)[ref.index] = id;
            // Each mark covers two neighbouring paragraphs. With start 10 the first range runs
            // from token 10 to 22 and the second, one paragraph on, from 0 to 27.
            for (int k = 0; k < 2; ++k) {
                insert(
                    "INSERT INTO BlockRange (BlockType, Identifier, StartToken, EndToken, "
                    "UserMarkId) VALUES (?, ?, ?, ?, ?);",
                    {1, mark.paragraph + k, k == 0 ? mark.start : 0, mark.start + 12 + k * 5, id});
            }
        }
    }

    void writeNotes() {
        auto refs = refsOf(_c.notes);
        shuffle(refs, Stream::Note);
        const std::string sql =
            "INSERT INTO Note (Guid, UserMarkId, LocationId, Title, Content, LastModified, "
            "Created, BlockType, BlockIdentifier) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);";
        for (const Ref& ref : refs) {
            Rng rng = rngOf(Stream::Note, ref);
            const std::string guid = uuidText(rng);
            const Split& marks = _c.marks;
            const std::int64_t markCount = ref.owner == kCommon ? marks.common : marks.own;
            Value markId, locationId, blockIdentifier;
            std::int64_t blockType = 0;
            // Note i can hang only on mark i of the same owner, so a mark has at most one note
            // here. Where that mark exists, about half the notes use it, 40 % have a place only
            // and 10 % have neither.
            if (ref.index < markCount && rng.chance(0.5)) {
                // Draws the mark again from its stream, so that the note gets the same place and
                // paragraph as the mark row already written.
                const Mark mark = markOf(ref);
                markId = (ref.owner == kCommon ? _commonMarkIds : _ownMarkIds).at(ref.index);
                locationId = placeId(mark.place);
                blockType = 1;
                blockIdentifier = mark.paragraph;
            } else if (rng.chance(0.8)) {
                locationId = placeId(pickPlace(rng, ref.owner));
                if (rng.chance(0.5)) {
                    blockType = 2;
                    blockIdentifier = rng.range(1, 30);
                }
            }
            std::string title = words(rng, 2, 8);
            std::string content = words(rng, 10, 120);
            const std::int64_t created = rng.range(kRowsFrom, kRowsUntil);
            std::int64_t modified = created + rng.range(0, 90 * kDay);
            // An edit keeps GUID, title and creation time, lengthens the content and moves the
            // change time on by 1 to 60 days. Its draws come last in the stream, so the fields
            // above match the unedited copies on other devices.
            if (editedHere(Stream::Note, ref)) {
                modified += rng.range(1, 60) * kDay;
                content += " Added later: " + words(rng, 5, 30);
            }
            // The zone form depends on the device that wrote the row, not on the row.
            Rng zone(_shape.seed ^ 0x7a6f6e65ULL, Stream::Note, _device,
                     ref.owner == kCommon ? ref.index : -1 - ref.index);
            // A braced list is evaluated from left to right, so the first zone draw goes to
            // LastModified and the second to Created. The index -1 - i used for own notes keeps
            // their zone stream apart from common note i: own note 0 has index -1.
            insert(sql, {guid, markId, locationId, title, content,
                         timestampText(modified, zone.chance(0.5)),
                         timestampText(created, zone.chance(0.5)), blockType, blockIdentifier});
            (ref.owner == kCommon ? _commonNoteIds : _ownNoteIds)[ref.index] =
                sqlite3_last_insert_rowid(_db.handle());
        }
    }

    void writeTags() {
        // Common tags have the same name on each device, such as "Topic 1", while own ones begin
        // with the device name. The Type column, 1 or 2, tells tags from playlists.
        auto refs = refsOf(_c.tags);
        shuffle(refs, Stream::Tag);
        for (const Ref& ref : refs) {
            const std::string name = ref.owner == kCommon ? "Topic " + std::to_string(ref.index + 1)
                                                          : deviceName(ref.owner) + " topic " +
                                                                std::to_string(ref.index + 1);
            _tagIds[tagKey(false, ref)] =
                insert("INSERT INTO Tag (Type, Name) VALUES (?, ?);", {1, name});
        }
        auto lists = refsOf(_c.playlists);
        // The shuffle for playlists is keyed by Item and the one for playlist items by Media, so
        // the two orders are independent.
        shuffle(lists, Stream::Item);
        for (const Ref& ref : lists) {
            const std::string name =
                ref.owner == kCommon
                    ? "Playlist " + std::to_string(ref.index + 1)
                    : deviceName(ref.owner) + " playlist " + std::to_string(ref.index + 1);
            _tagIds[tagKey(true, ref)] =
                insert("INSERT INTO Tag (Type, Name) VALUES (?, ?);", {2, name});
        }
    }

    // Bit 62 marks a playlist, owner + 2 starts at bit 40 and the index lies below it. Since owner
    // + 2 is at least 1, no key is 0, which leaves 0 free for the "Favorite" tag.
    static std::uint64_t tagKey(bool playlist, const Ref& ref) {
        return (playlist ? 1ULL << 62 : 0) | (static_cast<std::uint64_t>(ref.owner + 2) << 40) |
               static_cast<std::uint64_t>(ref.index);
    }

    // This must stay the first draw of the item's stream with the same probability as in
    // writePlaylists. If they differed, a video item would look up a Location that writeLocations
    // had not written.
    bool isVideoItem(const Ref& ref) const { return rngOf(Stream::Item, ref).chance(0.3); }

    // A media file of a playlist item: its name, and the seed and size of its content.
    struct MediaFile {
        std::string filePath;
        std::string originalName;
        std::string mimeType;
        std::uint64_t contentSeed = 0;
        std::int64_t size = 0;
    };

    MediaFile mediaOf(const Ref& item, bool thumbnail) const {
        // The changed seed gives the thumbnail a stream of its own, so its name and content differ
        // from those of the item's main file.
        Rng rng(_shape.seed ^ (thumbnail ? 0x7468756dULL : 0), Stream::Media, item.owner,
                item.index);
        MediaFile file;
        const bool video = !thumbnail && rng.chance(0.2);
        file.filePath = uuidText(rng) + (video ? ".mp4" : ".jpg");
        file.originalName = video ? "VID_" + std::to_string(rng.range(1000, 9999)) + ".mp4"
                                  : "IMG_" + std::to_string(rng.range(1000, 9999)) + ".JPG";
        file.mimeType = video ? "video/mp4" : "image/jpeg";
        file.contentSeed = rng.next();
        // Thumbnails run from 16 to 48 KiB, the 32 KiB average that countsOf reckons with. Other
        // files take 0.5 to 1.5 times the mean, so their sizes average out at it.
        file.size = thumbnail
                        ? rng.range(16 << 10, 48 << 10)
                        : static_cast<std::int64_t>(static_cast<double>(_c.mainMediaMeanBytes) *
                                                    (0.5 + rng.unit()));
        // Applies to own items 7, 47, 87 and so on. The replacement name comes from a stream
        // without a device, so it is the same everywhere, while the content seed drawn above stays
        // the device's own.
        if (!thumbnail && item.owner != kCommon && item.index % 40 == 7) {
            // Another device's file of the same name with other content: names clash.
            Rng clash(_shape.seed, Stream::Clash, kCommon, item.index);
            file.filePath = uuidText(clash) + ".jpg";
        }
        return file;
    }

    std::int64_t writeMedia(const MediaFile& file) {
        // The hash stored in the row is that of the bytes placed in the folder under the row's
        // FilePath.
        const auto [stored, hash] = _media.get(file.contentSeed, file.size);
        _media.placeInto(stored, _folder / file.filePath);
        return insert(
            "INSERT INTO IndependentMedia (OriginalFilename, FilePath, MimeType, Hash) "
            "VALUES (?, ?, ?, ?);",
            {file.originalName, file.filePath, file.mimeType, hash});
    }

    void writePlaylists() {
        auto refs = refsOf(_c.items);
        shuffle(refs, Stream::Media);
        for (const Ref& ref : refs) {
            Rng rng = rngOf(Stream::Item, ref);
            const bool video = rng.chance(0.3);  // the same draw as isVideoItem
            const MediaFile thumb = mediaOf(ref, true);
            // The id is not needed: the item refers to its thumbnail by file path, and the row
            // only registers the file.
            writeMedia(thumb);
            std::string label = words(rng, 1, 5);
            if (editedHere(Stream::Item, ref))
                label += " (new cut)";
            // The braced list fixes the order of the draws: whether there is a start trim, its
            // length, then the end action.
            const std::int64_t id = insert(
                "INSERT INTO PlaylistItem (Label, StartTrimOffsetTicks, EndTrimOffsetTicks, "
                "Accuracy, EndAction, ThumbnailFilePath) VALUES (?, ?, ?, ?, ?, ?);",
                {label, rng.chance(0.3) ? Value(rng.range(0, 50) * 10'000'000) : Value(), Value(),
                 1, rng.range(0, 3), thumb.filePath});
            (ref.owner == kCommon ? _commonItemIds : _ownItemIds)[ref.index] = id;
            // Each item gets one source, either a Location for a video or a media file of its own.
            if (video) {
                insert(
                    "INSERT INTO PlaylistItemLocationMap (PlaylistItemId, LocationId, "
                    "MajorMultimediaType, BaseDurationTicks) VALUES (?, ?, ?, ?);",
                    {id, _locationIds.at(locationKey(Place::Video, itemGlobal(ref))), 2,
                     rng.range(60, 3600) * 10'000'000});
            } else {
                const std::int64_t mediaId = writeMedia(mediaOf(ref, false));
                insert(
                    "INSERT INTO PlaylistItemIndependentMediaMap (PlaylistItemId, "
                    "IndependentMediaId, DurationTicks) VALUES (?, ?, ?);",
                    {id, mediaId, rng.range(5, 600) * 10'000'000});
            }
            if (rng.chance(0.25)) {
                const std::int64_t markers = rng.range(1, 3);
                // Marker k starts in a window of its own: 0 to 99,000,000 ticks for the first,
                // 300,000,000 to 399,000,000 for the second. The start times therefore rise and do
                // not coincide.
                for (std::int64_t k = 0; k < markers; ++k) {
                    const std::int64_t marker = insert(
                        "INSERT INTO PlaylistItemMarker (PlaylistItemId, Label, StartTimeTicks, "
                        "DurationTicks, EndTransitionDurationTicks) VALUES (?, ?, ?, ?, ?);",
                        {id, words(rng, 1, 3), k * 300'000'000 + rng.range(0, 99) * 1'000'000,
                         rng.range(10, 120) * 10'000'000, 0});
                    // A marker points either at a verse or at a paragraph. The document ids are
                    // drawn without regard to which Location rows exist.
                    if (rng.chance(0.5)) {
                        insert(
                            "INSERT INTO PlaylistItemMarkerBibleVerseMap "
                            "(PlaylistItemMarkerId, VerseId) VALUES (?, ?);",
                            {marker, rng.range(1, 31102)});
                    } else {
                        insert(
                            "INSERT INTO PlaylistItemMarkerParagraphMap (PlaylistItemMarkerId, "
                            "MepsDocumentId, ParagraphIndex, MarkerIndexWithinParagraph) "
                            "VALUES (?, ?, ?, ?);",
                            {marker, 1102000000 + rng.range(0, 9999), rng.range(1, 40), 0});
                    }
                }
            }
        }
    }

    // A tag assignment, before ids are known.
    struct Assignment {
        std::uint64_t tag = 0;  // tagKey, or 0 for the seeded "Favorite" tag
        enum class Target { Note, Place, Item } target = Target::Note;
        Ref ref;
    };

    void writeAssignments() {
        std::vector<Assignment> all;
        std::unordered_set<std::string> seen;
        // The key names both tag and target, so a tag is put on the same target once. The first
        // occurrence stays and later ones are dropped.
        const auto add = [&](const Assignment& a) {
            const std::string key = std::to_string(a.tag) + "/" +
                                    std::to_string(static_cast<int>(a.target)) + "/" +
                                    std::to_string(a.ref.owner) + "/" + std::to_string(a.ref.index);
            if (seen.insert(key).second)
                all.push_back(a);
        };
        // Assignments are listed in index order, common ones first, so that a duplicate is
        // dropped the same way on every device.
        for (const Ref& ref : refsOf(_c.assignments)) {
            Rng rng = rngOf(Stream::Assignment, ref);
            const bool common = ref.owner == kCommon;
            const std::int64_t notes = common ? _c.notes.common : _c.notes.own;
            const std::int64_t places = common ? _c.places.common : _c.places.own;
            Assignment a;
            // A common assignment may use only common tags, as the other devices lack an own one.
            // If there are no common tags either, it falls back to "Favorite".
            const bool ownTag =
                !common && _c.tags.own > 0 && (_c.tags.common == 0 || rng.chance(0.5));
            a.tag = ownTag ? tagKey(false, {ref.owner, rng.range(0, _c.tags.own - 1)})
                    : _c.tags.common > 0
                        ? tagKey(false, {kCommon, rng.range(0, _c.tags.common - 1)})
                        : 0;
            // The draw stands first, so it is taken whatever the counts are. Targets are chosen by
            // index and wrap round: with 5 notes, assignment 7 goes to note 2.
            if ((rng.chance(0.9) || places == 0) && notes > 0) {
                a.target = Assignment::Target::Note;
                a.ref = {ref.owner, ref.index % notes};
            } else if (places > 0) {
                a.target = Assignment::Target::Place;
                a.ref = {ref.owner, ref.index % places};
                // One in ten of the assignments to a place becomes a favourite instead of keeping
                // the tag drawn above.
                if (rng.chance(0.1))
                    a.tag = 0;
            } else {
                continue;
            }
            add(a);
        }
        for (const Ref& ref : refsOf(_c.items)) {
            // Adds one playlist entry per item. The negative index keeps this stream apart from
            // the tag assignments above: item 0 draws from index -1.
            Rng rng = rngOf(Stream::Assignment, {ref.owner, -1 - ref.index});
            Assignment a;
            a.target = Assignment::Target::Item;
            a.ref = ref;
            const bool own = ref.owner != kCommon && _c.playlists.own > 0 &&
                             (_c.playlists.common == 0 || rng.chance(0.5));
            a.tag =
                own ? tagKey(true, {ref.owner, rng.range(0, _c.playlists.own - 1)})
                    : tagKey(true,
                             {kCommon, ref.index % std::max<std::int64_t>(1, _c.playlists.common)});
            add(a);
        }
        // Positions are handed out after the shuffle, so the same entries stand in a different
        // order on each device.
        shuffle(all, Stream::Assignment);
        // A tag seen for the first time starts at 0 and each use adds one, so the positions within
        // a tag run without gaps or repeats.
        std::unordered_map<std::int64_t, std::int64_t> nextPosition;
        for (const Assignment& a : all) {
            // The schema's seeded tag has id 1; it is not in _tagIds, hence the special case.
            const std::int64_t tagId = a.tag == 0 ? 1 : _tagIds.at(a.tag);
            const bool common = a.ref.owner == kCommon;
            // The switch sets just one of the three and the other two stay NULL, so a row has a
            // single target.
            Value noteId, locationId, itemId;
            switch (a.target) {
                case Assignment::Target::Note:
                    noteId = (common ? _commonNoteIds : _ownNoteIds).at(a.ref.index);
                    break;
                case Assignment::Target::Place:
                    locationId = placeId(a.ref);
                    break;
                case Assignment::Target::Item:
                    itemId = (common ? _commonItemIds : _ownItemIds).at(a.ref.index);
                    break;
            }
            insert(
                "INSERT INTO TagMap (PlaylistItemId, LocationId, NoteId, TagId, Position) "
                "VALUES (?, ?, ?, ?, ?);",
                {itemId, locationId, noteId, tagId, nextPosition[tagId]++});
        }
    }

    void writeBookmarks() {
        auto refs = refsOf(_c.bookmarks);
        shuffle(refs, Stream::Bookmark);
        for (const Ref& ref : refs) {
            Rng rng = rngOf(Stream::Bookmark, ref);
            // Common bookmarks fill slots 0 to 4 of each publication; each device puts its own
            // in two of slots 5 to 9, chosen by device, so devices share some of these slots
            // and clash on others.
            const bool common = ref.owner == kCommon;
            // Common bookmark 12 lands in publication 2, slot 2. Own bookmarks come two to a
            // publication: countsOf provides enough publications that the modulo does not wrap, so
            // no device fills a slot twice.
            const std::int64_t publication =
                common ? ref.index / 5 : (ref.index / 2) % _c.publications;
            // Device 0 uses slots 5 and 7, device 1 slots 6 and 8, device 2 slots 7 and 9. Devices
            // 0 and 2 therefore meet in slot 7.
            const std::int64_t slot =
                common ? ref.index % 5 : 5 + ((ref.index % 2) * 2 + _device) % 5;
            const Ref place = pickPlace(rng, ref.owner);
            std::string title = "Bookmark " + std::to_string(ref.index + 1);
            std::string snippet = words(rng, 8, 30);
            // The new snippet takes further draws in the middle of the stream, so on the editing
            // device the block choice below may come out differently too.
            if (editedHere(Stream::Bookmark, ref))
                snippet = "Moved: " + words(rng, 8, 30);
            const bool block = rng.chance(0.6);
            insert(
                "INSERT INTO Bookmark (LocationId, PublicationLocationId, Slot, Title, "
                "Snippet, BlockType, BlockIdentifier) VALUES (?, ?, ?, ?, ?, ?, ?);",
                {placeId(place), _locationIds.at(locationKey(Place::Publication, publication)),
                 slot, title, snippet, block ? 1 : 0, block ? Value(rng.range(1, 50)) : Value()});
        }
    }

    void writeFields() {
        auto refs = refsOf(_c.fields);
        shuffle(refs, Stream::Field);
        for (const Ref& ref : refs) {
            Rng rng = rngOf(Stream::Field, ref);
            const std::int64_t places = ref.owner == kCommon ? _c.places.common : _c.places.own;
            // With no places of this owner there is nothing to attach the field to, and the modulo
            // below would divide by zero.
            if (places == 0)
                continue;
            // Fields go round the places, and each further round raises the tag number by 10. With
            // 20 places, field 47 is on place 7 in round 2 and gets "tt27". This keeps the pair of
            // place and tag unique.
            const Ref place{ref.owner, ref.index % places};
            const std::string tag =
                "tt" + std::to_string((ref.index / places) * 10 + place.index % 10);
            // About a third of the values are a single "1" or "0", the rest free text. The edit
            // adds its words at the end, so the common beginning stays equal.
            std::string value =
                rng.chance(0.3) ? std::string(rng.chance(0.5) ? "1" : "0") : words(rng, 3, 40);
            if (editedHere(Stream::Field, ref))
                value += " " + words(rng, 2, 10);
            insert("INSERT INTO InputField (LocationId, TextTag, Value) VALUES (?, ?, ?);",
                   {placeId(place), tag, value});
        }
    }

    void writeManifest(const fs::path& dbFile) {
        // The same instant as the LastModified row, written here with an offset and there with
        // "Z". The creation date lies ten minutes after it.
        const std::int64_t last = deviceLastModified(_device, _shape.backups);
        const std::string lastText = timestampText(last, true);
        nlohmann::json manifest = {{"name", backupFileName(_device, _shape.backups)},
                                   {"creationDate", timestampText(last + 600, true)},
                                   {"version", 1},
                                   {"type", 0},
                                   {"userDataBackup",
                                    {{"lastModifiedDate", lastText},
                                     {"deviceName", deviceName(_device)},
                                     {"databaseName", "userData.db"},
                                     {"hash", sha256FileHex(dbFile)},
                                     {"schemaVersion", 14}}}};
        writeWholeFile(_folder / "manifest.json", manifest.dump());
    }

    void writeDefaultThumbnail() {
        // A small fixed image every backup carries; never named in the database.
        const auto [stored, hash] = _media.get(0x64656661756c74ULL, 2714);
        (void)hash;
        // Its content seed does not depend on the set's seed, so the file is the same for each
        // device and in each set.
        _media.placeInto(stored, _folder / "default_thumbnail.png");
    }

    // The shape, the counts and the media store are references and must outlive the writer.
    // ensureBackupSet uses it as a temporary within one statement, with all three still alive.
    const BackupSetShape& _shape;
    const Counts& _c;
    int _device;
    fs::path _folder;
    MediaStore& _media;
    Database _db;
    // Declared after _db and so destroyed before it, which releases the statements while the
    // connection still exists, even when an exception cuts write() short.
    std::map<std::string, Statement> _statements;
    std::unordered_map<std::uint64_t, std::int64_t> _locationIds;
    std::unordered_map<std::uint64_t, std::int64_t> _tagIds;
    // Common and own entities both count from 0, so each needs its own map; one map would let own
    // mark 0 overwrite common mark 0.
    std::unordered_map<std::int64_t, std::int64_t> _commonMarkIds, _ownMarkIds;
    std::unordered_map<std::int64_t, std::int64_t> _commonNoteIds, _ownNoteIds;
    std::unordered_map<std::int64_t, std::int64_t> _commonItemIds, _ownItemIds;
};

Counts countsOf(const BackupSetShape& shape) {
    Counts c;
    c.places = split(shape.locations, shape);
    c.marks = split(shape.userMarks, shape);
    c.notes = split(shape.notes, shape);
    c.tags = split(shape.tags, shape);
    c.assignments = split(shape.tagMaps, shape);
    c.bookmarks = split(shape.bookmarks, shape);
    c.items = split(shape.playlistItems, shape);
    c.fields = split(shape.inputFields, shape);
    c.playlists = split(std::max<std::int64_t>(1, shape.playlistItems / 25), shape);
    // Five common bookmarks fit in a publication and two own ones, so both counts are divided and
    // rounded up. With 12 common and 5 own bookmarks both come to 3.
    c.publications =
        std::max<std::int64_t>({1, (c.bookmarks.common + 4) / 5, (c.bookmarks.own + 1) / 2});
    // Thumbnails average 32 KiB; the other media files share the rest of the budget (about
    // 70 % of the items carry one).
    const double budget = static_cast<double>(shape.mediaMegabytes) * 1024.0 * 1024.0;
    const double thumbs = static_cast<double>(c.items.total) * 32.0 * 1024.0;
    // If the thumbnails alone use up the budget the quotient is zero or negative, and the floor of
    // 4096 bytes applies; the set then exceeds the budget. With 100 items and 10 MB, 7208960 bytes
    // are left for about 70 files, a mean of 102985.
    c.mainMediaMeanBytes = std::max<std::int64_t>(
        4096,
        static_cast<std::int64_t>((budget - thumbs) / (0.7 * static_cast<double>(c.items.total))));
    return c;
}

}  // namespace

// Also the content of the stamp file, so it must name whatever affects the output. If the
// generator itself changes, this text has to change as well, or ensureBackupSet goes on reusing
// archives made the old way.
std::string BackupSetShape::describe() const {
    std::ostringstream text;
    text << "quorvel synthetic backup set 2: backups=" << backups << " scale=" << scale
         << " media-mb=" << mediaMegabytes << " shared=" << sharedFraction
         << " edited=" << editedFraction << " seed=" << seed << " locations=" << locations
         << " usermarks=" << userMarks << " notes=" << notes << " tags=" << tags
         << " tagmaps=" << tagMaps << " bookmarks=" << bookmarks
         << " playlistitems=" << playlistItems << " inputfields=" << inputFields;
    if (!indexes)
        text << " indexes=none";
    if (!keys)
        text << " keys=none";
    return text.str();
}

// Returns one archive path per device, in device order, whether the set was reused or made anew.
std::vector<fs::path> ensureBackupSet(const fs::path& folder, const BackupSetShape& shape,
                                      std::ostream& log) {
    if (shape.backups < 2 || shape.scale <= 0 || shape.mediaMegabytes < 0 ||
        shape.sharedFraction < 0 || shape.sharedFraction > 1 || shape.editedFraction < 0 ||
        shape.editedFraction > 1) {
        throw QuorvelError(ErrorKind::Argument, "Invalid backup set: " + shape.describe());
    }
    std::vector<fs::path> paths;
    for (int d = 0; d < shape.backups; ++d) {
        paths.push_back(folder / backupFileName(d, shape.backups));
    }
    const fs::path stamp = folder / kStampName;
    // Reuse needs a stamp that matches the shape exactly and all archives in place. Only their
    // existence is checked, not their content; deleting the stamp or one archive brings about a
    // new set.
    const bool complete =
        fs::exists(stamp) && readWholeFile(stamp) == shape.describe() + "\n" &&
        std::all_of(paths.begin(), paths.end(), [](const fs::path& p) { return fs::exists(p); });
    if (complete) {
        log << "Reusing the backups in " << pathToUtf8(folder) << '\n';
        return paths;
    }

    fs::create_directories(folder);
    // The old stamp goes before any archive is touched and the new one is written after the last.
    // A run that breaks off thus leaves no stamp, and the next run starts over.
    fs::remove(stamp);
    const Counts counts = countsOf(shape);
    // One store for all devices, so a common media file is generated and hashed once and then
    // linked into each staging folder.
    MediaStore media(folder / ".media-cache");
    for (int d = 0; d < shape.backups; ++d) {
        log << "Generating " << pathToUtf8(paths[static_cast<std::size_t>(d)].filename())
            << " ...\n";
        log.flush();
        const fs::path staging = folder / (".staging-" + std::to_string(d));
        // An interrupted run may have left this folder behind, and whatever lies in it would be
        // packed into the archive.
        fs::remove_all(staging);
        DeviceWriter(shape, counts, d, staging, media).write();
        // Entries dated at the device's last change, not now, so the archive's bytes repeat.
        const auto dated = std::chrono::system_clock::time_point(
            std::chrono::seconds(deviceLastModified(d, shape.backups)));
        JwLibraryArchive([dated] {
            return dated;
        }).compressDirectory(staging, paths[static_cast<std::size_t>(d)]);
        fs::remove_all(staging);
    }
    fs::remove_all(folder / ".media-cache");
    writeWholeFile(stamp, shape.describe() + "\n");
    return paths;
}

namespace {

// The instant, in seconds since 1970, that a merged backup says it was made: its database's
// LastModified, or else its manifest's.
std::int64_t lastMergeSeconds(Database& db, const nlohmann::json& manifest) {
    // Stays empty if the row is missing or NULL, or if its text cannot be parsed; in each case the
    // manifest is tried next. If that gives no time either, the function throws, as the devices'
    // times are counted from this one.
    std::optional<Instant> instant;
    const auto rows = db.query("SELECT LastModified FROM LastModified;");
    if (!rows.empty() && !rows[0].at(0).isNull())
        instant = parseTimestamp(rows[0].at(0).textForm());
    if (!instant) {
        const auto backup = manifest.find("userDataBackup");
        if (backup != manifest.end() && backup->is_object() &&
            backup->contains("lastModifiedDate") && (*backup)["lastModifiedDate"].is_string())
            instant = parseTimestamp((*backup)["lastModifiedDate"].get<std::string>());
    }
    if (!instant)
        throw QuorvelError(ErrorKind::Format, "The last merge tells no time of its last change.");
    return std::chrono::duration_cast<std::chrono::seconds>(instant->time_since_epoch()).count();
}

// Turns the restored database `dbFile` into device `device`'s, used since until `changed`:
// its deletions, edits and new notes (see makeRestoredDevices).
void useRestoredDatabase(Database& db, int device, std::int64_t changed, std::int64_t newNotes) {
    // The remainders 0 to 49 are for deletion and 50 to 99 for editing, so no note is chosen for
    // both. Device 3 deletes rowids 3, 103, 203 and edits 53, 153, 253, about one row in a hundred
    // each. The first 50 devices pick different rows.
    const std::string deleted = std::to_string(device % 50);
    const std::string edited = std::to_string(50 + device % 50);
    const std::string changedText = timestampText(changed, false);
    db.exec("PRAGMA foreign_keys = OFF; BEGIN;");
    // Rows are picked by rowid, whatever the schema calls its ids; the rows that point at them
    // go by their ids, as the app's own deletes do.
    db.exec("CREATE TEMP TABLE bench_deleted_notes AS SELECT NoteId AS id FROM Note WHERE "
            "rowid % 100 = " + deleted + ";");
    db.exec("CREATE TEMP TABLE bench_deleted_marks AS SELECT UserMarkId AS id FROM UserMark "
            "WHERE rowid % 100 = " + deleted + ";");
    // The id lists were fixed beforehand, so the deletes can empty the tables in turn. Tag
    // assignments go with their note and block ranges with their mark, while a note on a deleted
    // mark survives and only loses the link.
    db.exec("DELETE FROM TagMap WHERE NoteId IN (SELECT id FROM temp.bench_deleted_notes);"
            "DELETE FROM Note WHERE NoteId IN (SELECT id FROM temp.bench_deleted_notes);"
            "UPDATE Note SET UserMarkId = NULL "
            "WHERE UserMarkId IN (SELECT id FROM temp.bench_deleted_marks);"
            "DELETE FROM BlockRange WHERE UserMarkId IN (SELECT id FROM temp.bench_deleted_marks);"
            "DELETE FROM UserMark WHERE UserMarkId IN (SELECT id FROM temp.bench_deleted_marks);"
            "DROP TABLE temp.bench_deleted_notes; DROP TABLE temp.bench_deleted_marks;");
    // coalesce is needed because joining text to NULL gives NULL, which would lose the addition.
    // The edit is dated an hour before the device's last change.
    db.query("UPDATE Note SET Content = coalesce(Content, '') || ?, LastModified = ? "
             "WHERE rowid % 100 = " + edited + ";",
             {" Edited on the " + deviceName(device) + " after the last merge.",
              timestampText(changed - 3600, false)});

    // New notes on the places the restored notes use, under ids past the restored ones.
    std::vector<std::int64_t> places;
    // Sorted, so that the same archive gives the same list and the draws below pick the same
    // places.
    for (const auto& row : db.query("SELECT DISTINCT LocationId FROM Note WHERE LocationId IS NOT "
                                    "NULL ORDER BY LocationId LIMIT 1000;"))
        places.push_back(row.at(0).integer());
    const auto top = db.query("SELECT coalesce(max(NoteId), 0) FROM Note;");
    // Ids are given explicitly because a database without keys does not assign them: there NoteId
    // is a plain column and would stay NULL.
    const std::int64_t firstId = top.at(0).at(0).integer() + 1;
    Statement insert = db.prepare(
        "INSERT INTO Note (NoteId, Guid, LocationId, Title, Content, LastModified, Created, "
        "BlockType) VALUES (?, ?, ?, ?, ?, ?, ?, 0);");
    for (std::int64_t k = 0; k < newNotes; ++k) {
        // The seed is a constant, so the new notes depend only on the device and their number, not
        // on the shape that the merged backups came from.
        Rng rng(0x726573746f726564ULL, Stream::Note, device, k);
        const std::string guid = uuidText(rng);
        // The test for an empty list comes first, which keeps range() from being called with
        // nothing to choose from. Otherwise one note in five has no place.
        const Value place = places.empty() || rng.chance(0.2)
                                ? Value()
                                : Value(places[static_cast<std::size_t>(rng.range(
                                      0, static_cast<std::int64_t>(places.size()) - 1))]);
        // The new notes begin 50 minutes before the device's last change and follow one second
        // apart.
        const std::string when = timestampText(changed - 3000 + k, false);
        insert.run(std::vector<Value>{firstId + k, guid, place, words(rng, 2, 8),
                                      words(rng, 10, 120), when, when});
    }
    // Ends the statement here, so that it does not stay open when the caller closes the
    // connection.
    insert.finalize();
    // The device's last change; after every other write, since triggers stamp each one.
    db.query("UPDATE LastModified SET LastModified = ?;", {changedText});
    db.exec("COMMIT;");
}

}  // namespace

// Derives each device separately from the same merged archive, so the devices differ from it and
// from each other but not cumulatively. Unlike ensureBackupSet it keeps no stamp and builds the
// archives anew on each call.
std::vector<fs::path> makeRestoredDevices(const fs::path& lastMerge, int devices,
                                          std::int64_t newNotes, const fs::path& folder,
                                          std::ostream& log) {
    if (devices < 1 || newNotes < 0) {
        throw QuorvelError(ErrorKind::Argument, "Invalid restored devices: " +
                                                    std::to_string(devices) + " devices, " +
                                                    std::to_string(newNotes) + " new notes");
    }
    // Empties the whole target folder before the merged archive is opened, so lastMerge must not
    // lie inside it.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Stays open for all devices, because the entries packed below read their content straight
    // from it.
    const auto archive = ArchiveInput::open(lastMerge);
    std::vector<fs::path> paths;
    for (int d = 0; d < devices; ++d) {
        const fs::path staging = folder / (".staging-" + std::to_string(d));
        fs::remove_all(staging);
        // Only the two entries that change are unpacked; the media stay in the archive, which
        // saves writing them to disk for each device.
        JwLibraryArchive().extractNamed(lastMerge, staging, {"userData.db", "manifest.json"});
        const fs::path dbFile = staging / "userData.db";
        if (!fs::exists(dbFile))
            throw QuorvelError(ErrorKind::Format, "No userData.db in " + pathToUtf8(lastMerge));
        const fs::path manifestFile = staging / "manifest.json";
        // A missing manifest becomes an empty object and the assignments below create its fields.
        // An existing one keeps the fields that are not set here.
        nlohmann::json manifest = fs::exists(manifestFile)
                                      ? nlohmann::json::parse(readWholeFile(manifestFile))
                                      : nlohmann::json::object();
        std::int64_t changed = 0;
        {
            Database db = Database::open(dbFile, Database::Mode::ReadWrite);
            // Device 0 last changed one hour after the merge, device 1 two hours after, and so on.
            // The block around this closes the database before its file is hashed.
            changed = lastMergeSeconds(db, manifest) + (d + 1) * 3600;
            useRestoredDatabase(db, d, changed, newNotes);
            db.close();
        }
        std::string name = deviceName(d);
        std::replace(name.begin(), name.end(), ' ', '-');
        const std::string fileName = "UserdataBackup_" +
                                     timestampText(changed, false).substr(0, 10) + "_" + name +
                                     "-restored.jwlibrary";
        manifest["name"] = fileName;
        manifest["creationDate"] = timestampText(changed + 600, true);
        auto& backup = manifest["userDataBackup"];
        backup["lastModifiedDate"] = timestampText(changed, true);
        backup["deviceName"] = deviceName(d);
        backup["databaseName"] = "userData.db";
        // Taken after the edits and the close, and put into the manifest before that is written.
        backup["hash"] = sha256FileHex(dbFile);
        writeWholeFile(manifestFile, manifest.dump());

        // The database and manifest as changed; every other entry (media, thumbnails) copied
        // from the last merge as it is stored there.
        const fs::path path = folder / fileName;
        log << "Writing " << fileName << " ...\n";
        log.flush();
        std::vector<PackEntry> entries;
        for (const auto& [entry, member] : archive->files()) {
            (void)member;
            // These two are added from the staging folder below; copying them as well would put
            // each name into the archive twice.
            if (entry != "userData.db" && entry != "manifest.json")
                entries.push_back({entry, {}, archive, entry});
        }
        // An entry names either a source archive or a file on disk; these two come from disk, so
        // the archive is null.
        entries.push_back({"manifest.json", manifestFile, nullptr, {}});
        entries.push_back({"userData.db", dbFile, nullptr, {}});
        // The entries are dated at the device's last change instead of the current time, so that a
        // repeated run gives the same dates.
        const auto dated = std::chrono::system_clock::time_point(std::chrono::seconds(changed));
        JwLibraryArchive([dated] { return dated; }).pack(entries, path);
        // Only after packing, since the two entries from disk are read from this folder.
        fs::remove_all(staging);
        paths.push_back(path);
    }
    return paths;
}

}  // namespace quorvel::bench
