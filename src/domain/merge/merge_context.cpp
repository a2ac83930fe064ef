#include "domain/merge/merge_context.h"

#include <algorithm>

#include "base/error.h"
#include "domain/merge/timestamps.h"

namespace quorvel::detail {

namespace {

using sqlite::Row;
using sqlite::Value;

std::string_view storageClassName(const Value& value) {
    switch (value.type()) {
        case Value::Type::Null:
            return "NULL";
        case Value::Type::Integer:
            return "an integer";
        case Value::Type::Real:
            return "a real number";
        case Value::Type::Text:
            return "a text";
        case Value::Type::Blob:
            return "a blob";
    }
    return "unknown";
}

[[noreturn]] void wrongClass(std::string_view table, std::string_view column,
                             std::string_view expected, const Value& value) {
    throw QuorvelError(ErrorKind::Type, std::string(table) + "." + std::string(column) +
                                            " must be " + std::string(expected) + ", but is " +
                                            std::string(storageClassName(value)) + ".");
}

// Decodes the next code point of UTF-8 text; malformed bytes stand for themselves.
char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length <= 1 || pos + static_cast<std::size_t>(length) > text.size()) {
        ++pos;
        return lead;
    }
    char32_t cp = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return lead;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += static_cast<std::size_t>(length);
    return cp;
}

// Orders two UTF-8 texts as their UTF-16 code units would order.
bool utf16Less(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = nextCodePoint(a, i);
        const char32_t y = nextCodePoint(b, j);
        if (x == y) continue;
        // Characters beyond the basic plane are written as surrogates (0xD800..0xDFFF) in
        // UTF-16, which sort before U+E000..U+FFFF.
        const auto unit = [](char32_t c) -> char32_t {
            return c >= 0x10000 ? 0xD800 + ((c - 0x10000) >> 10) : c;
        };
        if (unit(x) != unit(y)) return unit(x) < unit(y);
        return x < y;
    }
    return i == a.size() && j < b.size();
}

// Texts joined after an ordinal sort by UTF-16 code units.
std::string sortedJoin(std::vector<std::string>& items) {
    std::sort(items.begin(), items.end(), [](const std::string& a, const std::string& b) {
        return utf16Less(a, b);
    });
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) joined += ',';
        joined += items[i];
    }
    return joined;
}

}  // namespace

MergeContext::MergeContext(sqlite::Database& database, std::filesystem::path output,
                           MergeReport& mergeReport, CancelFlag cancel)
    : db(database), outputDir(std::move(output)), report(mergeReport), _cancel(std::move(cancel)) {}

MergeContext::~MergeContext() { disposeStatements(); }

const std::set<std::string>& MergeContext::tables() {
    if (!_tables) {
        _tables = _tableNames(db);
    }
    return *_tables;
}

bool MergeContext::tableExists(std::string_view name) {
    const auto& names = tables();
    return names.find(std::string(name)) != names.end();
}

std::int64_t MergeContext::_maxId(std::string_view table, std::string_view column) {
    if (!tableExists(table)) {
        return 0;
    }
    const std::string sql = "SELECT COALESCE(MAX(" + std::string(column) + "), 0) AS m FROM " +
                            std::string(table) + ";";
    const auto rows = db.query(sql);
    const Value& m = rows.at(0)["m"];
    return m.isInteger() ? m.integer() : 0;
}

void MergeContext::loadBaseIndexes() {
    lastLocationId = _maxId("Location", "LocationId");
    lastUserMarkId = _maxId("UserMark", "UserMarkId");
    lastBlockRangeId = _maxId("BlockRange", "BlockRangeId");
    lastNoteId = _maxId("Note", "NoteId");
    lastTagId = _maxId("Tag", "TagId");
    lastTagMapId = _maxId("TagMap", "TagMapId");
    lastBookmarkId = _maxId("Bookmark", "BookmarkId");
    lastIndependentMediaId = _maxId("IndependentMedia", "IndependentMediaId");
    lastPlaylistItemId = _maxId("PlaylistItem", "PlaylistItemId");
    lastPlaylistItemMarkerId = _maxId("PlaylistItemMarker", "PlaylistItemMarkerId");
    lastPlaylistItemAccuracyId = _maxId("PlaylistItemAccuracy", "PlaylistItemAccuracyId");

    const std::span<const Value> none;
    if (tableExists("Location")) {
        const auto columns = _columnNames(db, "Location");
        locationKeyHasEdition = columns.contains("Specialty") || columns.contains("Edition");
        db.forEach("SELECT * FROM Location;", none, [this](const Row& row) {
            locationIdsByKey[locationKey(row)] = _requireInteger(row, "Location", "LocationId");
        });
    }
    if (tableExists("UserMark")) {
        db.forEach("SELECT UserMarkId, UserMarkGuid, Version FROM UserMark;", none,
                   [this](const Row& row) {
                       userMarksByGuid[_requireText(row, "UserMark", "UserMarkGuid")] =
                           UserMarkRef{_requireInteger(row, "UserMark", "UserMarkId"),
                                       _requireInteger(row, "UserMark", "Version")};
                   });
    }
    if (tableExists("Note")) {
        db.forEach("SELECT NoteId, Guid, LastModified FROM Note;", none, [this](const Row& row) {
            notesByGuid[_requireText(row, "Note", "Guid")] =
                NoteRef{_requireInteger(row, "Note", "NoteId"), _parseTs(row["LastModified"])};
        });
    }
    if (tableExists("Tag")) {
        db.forEach("SELECT TagId, Type, Name FROM Tag;", none, [this](const Row& row) {
            tagIdsByKey[_keyText(row["Type"]) + kKeySeparator + _keyText(row["Name"])] =
                _requireInteger(row, "Tag", "TagId");
        });
    }
    if (tableExists("IndependentMedia")) {
        db.forEach("SELECT IndependentMediaId, FilePath, Hash FROM IndependentMedia;", none,
                   [this](const Row& row) {
                       const std::string& filePath =
                           _requireText(row, "IndependentMedia", "FilePath");
                       mediaByHash[_requireText(row, "IndependentMedia", "Hash")] = MediaRef{
                           _requireInteger(row, "IndependentMedia", "IndependentMediaId"),
                           filePath};
                       mediaFilePaths.insert(filePath);
                   });
    }
    if (tableExists("PlaylistItemAccuracy")) {
        db.forEach("SELECT * FROM PlaylistItemAccuracy;", none, [this](const Row& row) {
            accuracyIdsByDescription[_requireText(row, "PlaylistItemAccuracy", "Description")] =
                _requireInteger(row, "PlaylistItemAccuracy", "PlaylistItemAccuracyId");
        });
    }
    if (tableExists("PlaylistItem") && tableExists("PlaylistItemAccuracy") &&
        tableExists("PlaylistItemIndependentMediaMap") && tableExists("PlaylistItemLocationMap") &&
        tableExists("PlaylistItemMarker")) {
        for (auto& [id, signature] : playlistSignatures(db)) {
            playlistItemIdsBySignature[signature] = id;
        }
    }
    if (tableExists("TagMap")) {
        db.forEach("SELECT * FROM TagMap;", none, [this](const Row& row) {
            const Value& playlistItem = row["PlaylistItemId"];
            const Value& location = row["LocationId"];
            const Value& note = row["NoteId"];
            std::string target;
            if (!playlistItem.isNull()) {
                target = "p" + _keyText(playlistItem);
            } else if (!location.isNull()) {
                target = "l" + _keyText(location);
            } else if (!note.isNull()) {
                target = "n" + _keyText(note);
            } else {
                return;
            }
            tagMapKeys.insert(std::to_string(_requireInteger(row, "TagMap", "TagId")) +
                              kKeySeparator + target);
        });
    }
    if (tableExists("Bookmark")) {
        db.forEach("SELECT LocationId, PublicationLocationId, Slot FROM Bookmark;", none,
                   [this](const Row& row) {
                       bookmarkSlots[_keyText(row["PublicationLocationId"]) + ":" +
                                     _keyText(row["Slot"])] =
                           _requireInteger(row, "Bookmark", "LocationId");
                   });
    }
    if (tableExists("InputField")) {
        db.forEach("SELECT LocationId, TextTag FROM InputField;", none, [this](const Row& row) {
            inputFieldKeys.insert(_keyText(row["LocationId"]) + kKeySeparator +
                                  _keyText(row["TextTag"]));
        });
    }
}

std::string MergeContext::locationKey(const Row& row) const {
    return _locationKey(row, locationKeyHasEdition);
}

std::vector<std::pair<std::int64_t, std::string>> MergeContext::playlistSignatures(
    sqlite::Database& database) const {
    return _playlistSignatures(database, locationKeyHasEdition);
}

void MergeContext::execPrepared(const std::string& name, std::string_view sql,
                                std::span<const Value> params) {
    auto it = _statements.find(name);
    if (it == _statements.end()) {
        it = _statements.emplace(name, db.prepare(sql)).first;
    }
    it->second.run(params);
}

void MergeContext::execPrepared(const std::string& name, std::string_view sql,
                                std::initializer_list<Value> params) {
    execPrepared(name, sql, std::span<const Value>(params.begin(), params.size()));
}

std::int64_t MergeContext::nextTagPosition(std::int64_t tagId) {
    auto it = nextTagPositions.find(tagId);
    if (it == nextTagPositions.end()) {
        const auto rows = db.query(
            "SELECT COALESCE(MAX(Position), -1) AS m FROM TagMap WHERE TagId = ?;", {tagId});
        const Value& m = rows.at(0)["m"];
        it = nextTagPositions.emplace(tagId, (m.isInteger() ? m.integer() : -1) + 1).first;
    }
    const std::int64_t position = it->second;
    it->second = position + 1;
    return position;
}

void MergeContext::disposeStatements() noexcept { _statements.clear(); }

void MergeContext::checkCancelled() const {
    if (_cancel && _cancel->load(std::memory_order_relaxed)) {
        throw QuorvelError(ErrorKind::Cancelled, "The merge was cancelled.");
    }
}

std::set<std::string> _tableNames(sqlite::Database& db) {
    std::set<std::string> names;
    db.forEach("SELECT name FROM sqlite_master WHERE type = 'table';", {},
               [&names](const Row& row) {
                   const Value& name = row["name"];
                   if (name.isText()) names.insert(name.text());
               });
    return names;
}

std::set<std::string> _columnNames(sqlite::Database& db, std::string_view table) {
    std::set<std::string> names;
    db.forEach("PRAGMA table_info(" + sqlite::quoteIdentifier(table) + ");", {}, [&names](const Row& row) {
        const Value& name = row["name"];
        if (name.isText()) names.insert(name.text());
    });
    return names;
}

std::string _keyText(const Value& value) { return value.textForm(); }

std::string _locationKey(const Row& row, bool withSpecialtyAndEdition) {
    static constexpr std::string_view kColumns[] = {
        "BookNumber", "ChapterNumber", "DocumentId", "Track", "IssueTagNumber",
        "KeySymbol",  "MepsLanguage",  "Type",       "Specialty", "Edition"};
    const std::span<const std::string_view> columns(kColumns, withSpecialtyAndEdition ? 10 : 8);
    std::string key;
    bool first = true;
    for (std::string_view column : columns) {
        if (!first) key += kKeySeparator;
        first = false;
        const Value& value = row[column];
        if (value.isNull()) {
            key += kLocationNull;
        } else {
            key += value.textForm();
        }
    }
    return key;
}

std::int64_t _requireInteger(const Row& row, std::string_view table, std::string_view column) {
    const Value& value = row[column];
    if (!value.isInteger()) {
        wrongClass(table, column, "an integer", value);
    }
    return value.integer();
}

const std::string& _requireText(const Row& row, std::string_view table, std::string_view column) {
    const Value& value = row[column];
    if (!value.isText()) {
        wrongClass(table, column, "a text", value);
    }
    return value.text();
}

std::optional<Instant> _parseTs(const Value& value) {
    if (!value.isText()) {
        return std::nullopt;
    }
    return parseTimestamp(value.text());
}

std::vector<std::pair<std::int64_t, std::string>> _playlistSignatures(
    sqlite::Database& db, bool withSpecialtyAndEdition) {
    const std::span<const Value> none;
    std::unordered_map<std::int64_t, std::vector<std::string>> hashes;
    db.forEach(
        "SELECT m.PlaylistItemId, i.Hash FROM PlaylistItemIndependentMediaMap m JOIN "
        "IndependentMedia i ON i.IndependentMediaId = m.IndependentMediaId;",
        none, [&hashes](const Row& row) {
            hashes[_requireInteger(row, "PlaylistItemIndependentMediaMap", "PlaylistItemId")]
                .push_back(_keyText(row["Hash"]));
        });
    std::unordered_map<std::int64_t, std::vector<std::string>> locations;
    db.forEach(
        "SELECT m.PlaylistItemId, l.* FROM PlaylistItemLocationMap m JOIN Location l ON "
        "l.LocationId = m.LocationId;",
        none, [&locations, withSpecialtyAndEdition](const Row& row) {
            locations[_requireInteger(row, "PlaylistItemLocationMap", "PlaylistItemId")]
                .push_back(_locationKey(row, withSpecialtyAndEdition));
        });
    std::unordered_map<std::int64_t, std::vector<std::string>> markers;
    db.forEach("SELECT * FROM PlaylistItemMarker;", none, [&markers](const Row& row) {
        markers[_requireInteger(row, "PlaylistItemMarker", "PlaylistItemId")].push_back(
            _keyText(row["Label"]) + "|" + _keyText(row["StartTimeTicks"]) + "|" +
            _keyText(row["DurationTicks"]));
    });

    std::vector<std::pair<std::int64_t, std::string>> signatures;
    db.forEach("SELECT * FROM PlaylistItem;", none, [&](const Row& row) {
        const std::int64_t id = _requireInteger(row, "PlaylistItem", "PlaylistItemId");
        std::string signature = _keyText(row["Label"]);
        for (std::string_view column : {"StartTrimOffsetTicks", "EndTrimOffsetTicks", "EndAction"}) {
            signature += kSignatureSeparator;
            signature += _keyText(row[column]);
        }
        for (auto* lists : {&hashes, &locations, &markers}) {
            signature += kSignatureSeparator;
            auto found = lists->find(id);
            if (found != lists->end()) {
                signature += sortedJoin(found->second);
            }
        }
        signatures.emplace_back(id, std::move(signature));
    });
    return signatures;
}

}  // namespace quorvel::detail
