#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "domain/merge/merge_report.h"
#include "infrastructure/crypto/crypto.h"
#include "base/time.h"
#include "infrastructure/sqlite/database.h"

namespace quorvel::detail {

// Separators of identity keys: fields of a key, fields of a playlist item signature.
inline constexpr char kKeySeparator = '\x01';
inline constexpr char kSignatureSeparator = '\x02';
// How the location key writes a NULL or a missing column.
inline constexpr char kLocationNull = '\0';

// A highlight the destination holds, with the Version its row now has.
struct UserMarkRef {
    std::int64_t id = 0;
    std::int64_t version = 0;
};

// A note the destination holds; `lastModified` is absent when its LastModified is NULL or not
// a timestamp.
struct NoteRef {
    std::int64_t id = 0;
    std::optional<Instant> lastModified;
};

// A media row the destination holds.
struct MediaRef {
    std::int64_t id = 0;
    std::string filePath;
};

// Per source: how its media rows and file names map onto the destination's.
struct MediaMaps {
    std::unordered_map<std::int64_t, std::int64_t> idMap;
    std::unordered_map<std::string, std::string> pathMap;
};

using IdMap = std::unordered_map<std::int64_t, std::int64_t>;

// Shared flag through which the caller of a merge asks it to stop.
using CancelFlag = std::shared_ptr<const std::atomic<bool>>;

// The state of one merge into the destination database: the destination connection, the
// output folder, the report, the statement cache, one identity index and one id counter per
// table. Lives on the merge's thread; one context per merge. The context does not own `db`
// or `report`; its cached statements must be disposed of before `db` is closed.
class MergeContext {
public:
    MergeContext(sqlite::Database& db, std::filesystem::path outputDir, MergeReport& report,
                 CancelFlag cancel = {});
    ~MergeContext();
    MergeContext(const MergeContext&) = delete;
    MergeContext& operator=(const MergeContext&) = delete;

    sqlite::Database& db;
    std::filesystem::path outputDir;
    MergeReport& report;
    // Source of new media file names.
    RandomSource random = secureRandom();

    // Fills the counters and the indexes from the destination. Call once, right after
    // construction.
    void loadBaseIndexes();

    // Whether the location keys of this merge end with Specialty and Edition. Set by
    // loadBaseIndexes when the destination's Location table has either column, so that
    // locations the app tells apart by them stay apart; every key of the merge, of the
    // destination and of every source alike, must be built the same way.
    bool locationKeyHasEdition = false;

    // The location identity key of a Location row (of the destination or of a source) in the
    // form this merge uses.
    std::string locationKey(const sqlite::Row& row) const;
    // The playlist item signatures of `db` with the location keys of this merge.
    std::vector<std::pair<std::int64_t, std::string>> playlistSignatures(sqlite::Database& db) const;

    // The destination's table names, read on first use and kept for the whole merge.
    const std::set<std::string>& tables();
    bool tableExists(std::string_view name);

    // Runs the statement cached under `name`, preparing `sql` the first time the name is used
    // (later calls ignore `sql`). Parameters bind by position with their storage class.
    // Errors are raised; the cached statement stays usable.
    void execPrepared(const std::string& name, std::string_view sql,
                      std::span<const sqlite::Value> params);
    void execPrepared(const std::string& name, std::string_view sql,
                      std::initializer_list<sqlite::Value> params);

    // The Position the next TagMap row of `tagId` gets; asks the database once per tag.
    std::int64_t nextTagPosition(std::int64_t tagId);

    // Finalises every cached statement; harmless to call twice.
    void disposeStatements() noexcept;

    // Raises a Cancelled error when the caller asked the merge to stop.
    void checkCancelled() const;

    std::size_t cachedStatementCount() const noexcept { return _statements.size(); }

    std::unordered_map<std::string, std::int64_t> locationIdsByKey;
    std::unordered_map<std::string, UserMarkRef> userMarksByGuid;
    std::unordered_map<std::string, NoteRef> notesByGuid;
    std::unordered_map<std::string, std::int64_t> tagIdsByKey;
    std::unordered_map<std::string, MediaRef> mediaByHash;
    std::unordered_set<std::string> mediaFilePaths;
    std::unordered_map<std::string, std::int64_t> accuracyIdsByDescription;
    std::unordered_map<std::string, std::int64_t> playlistItemIdsBySignature;
    std::unordered_set<std::string> tagMapKeys;
    std::unordered_map<std::string, std::int64_t> bookmarkSlots;
    std::unordered_set<std::string> inputFieldKeys;
    std::unordered_map<std::int64_t, std::int64_t> nextTagPositions;

    std::int64_t lastLocationId = 0;
    std::int64_t lastUserMarkId = 0;
    std::int64_t lastBlockRangeId = 0;
    std::int64_t lastNoteId = 0;
    std::int64_t lastTagId = 0;
    std::int64_t lastTagMapId = 0;
    std::int64_t lastBookmarkId = 0;
    std::int64_t lastIndependentMediaId = 0;
    std::int64_t lastPlaylistItemId = 0;
    std::int64_t lastPlaylistItemMarkerId = 0;
    std::int64_t lastPlaylistItemAccuracyId = 0;

private:
    std::int64_t _maxId(std::string_view table, std::string_view column);

    std::unordered_map<std::string, sqlite::Statement> _statements;
    std::optional<std::set<std::string>> _tables;
    CancelFlag _cancel;
};

// --- Helpers shared by the driver and the table mergers -------------------------------------

// The names of a database's tables.
std::set<std::string> _tableNames(sqlite::Database& db);
// The column names of a table; empty when the table does not exist.
std::set<std::string> _columnNames(sqlite::Database& db, std::string_view table);

// The location identity key of a Location row: BookNumber, ChapterNumber, DocumentId, Track,
// IssueTagNumber, KeySymbol, MepsLanguage, Type joined by U+0001, NULL or missing as U+0000.
// With `withSpecialtyAndEdition`, Specialty and Edition follow in the same way. Within one merge
// use MergeContext::locationKey, which decides that once from the destination.
std::string _locationKey(const sqlite::Row& row, bool withSpecialtyAndEdition);

// The text form of a value inside a key: integer in decimal, text unchanged, NULL as "null".
std::string _keyText(const sqlite::Value& value);

// Reads a column that must hold an integer (a NULL or another class fails the merge).
std::int64_t _requireInteger(const sqlite::Row& row, std::string_view table,
                             std::string_view column);
// Reads a column that must hold a text (a NULL or another class fails the merge).
const std::string& _requireText(const sqlite::Row& row, std::string_view table,
                                std::string_view column);

// PlaylistItemId -> content signature of every playlist item of `db`, in row order. The caller
// makes sure the playlist tables exist. Linked locations enter through _locationKey with the
// given form; within one merge use MergeContext::playlistSignatures.
std::vector<std::pair<std::int64_t, std::string>> _playlistSignatures(
    sqlite::Database& db, bool withSpecialtyAndEdition);

// The timestamp rule of the engine: NULL or a text that is not a timestamp gives none.
std::optional<Instant> _parseTs(const sqlite::Value& value);

}  // namespace quorvel::detail
