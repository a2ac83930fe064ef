#pragma once

// The table mergers. Each brings one group of tables of a source backup into the destination
// through the merge context: look a row up by its identity, insert it if missing, update it if
// newer, count it, and return the map from the source's ids to the destination's. The driver
// calls them in a fixed order inside the source's transaction; later mergers use the maps of
// earlier ones to translate references.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "domain/merge/merge_context.h"
#include "base/time.h"
#include "infrastructure/sqlite/database.h"

namespace quorvel::detail {

// One opened input backup.
struct Source {
    std::string path;                // the input path as given, UTF-8
    std::filesystem::path folder;    // its extraction folder
    sqlite::Database db;             // its userData.db, read-only
    std::set<std::string> tables;    // the tables of db
    Instant lastModified{};          // recency by which the inputs are ordered
    std::int64_t schemaVersion = 14;
    bool closed = false;             // db was closed early (the base)

    // The file name of the input (last component of `path`), used in messages.
    std::string fileName() const;
    bool hasTable(std::string_view name) const { return tables.contains(std::string(name)); }
};

IdMap _mergeLocations(MergeContext& context, Source& source);
// The destination location that a source Location `row` whose insert was refused stands for:
// the row of the same publication place (KeySymbol, IssueTagNumber, MepsLanguage, DocumentId,
// Track, Type), else of the same Bible place (BookNumber, ChapterNumber, KeySymbol,
// MepsLanguage, Type); NULL matches NULL except in IssueTagNumber and Type. A row that names a
// Bible book is looked up by the second group only. None if neither finds a row.
std::optional<std::int64_t> _findLocationByUniqueKeys(sqlite::Database& db, const sqlite::Row& row);
MediaMaps _mergeIndependentMedia(MergeContext& context, Source& source);
// `length` characters drawn independently and uniformly from "0123456789abcdef" with the
// context's random source (one draw of 0 to 15 per character).
std::string _randomHex(MergeContext& context, std::size_t length);
IdMap _mergeUserMarks(MergeContext& context, Source& source, const IdMap& locationMap);
IdMap _mergeNotes(MergeContext& context, Source& source, const IdMap& locationMap,
                  const IdMap& userMarkMap);
IdMap _mergeTags(MergeContext& context, Source& source);
IdMap _mergePlaylists(MergeContext& context, Source& source, const IdMap& locationMap,
                      const MediaMaps& mediaMaps);
void _mergeTagMaps(MergeContext& context, Source& source, const IdMap& tagIdMap,
                   const IdMap& noteMap, const IdMap& locationMap, const IdMap& playlistItemMap);
void _mergeBookmarks(MergeContext& context, Source& source, const IdMap& locationMap);
void _mergeInputFields(MergeContext& context, Source& source, const IdMap& locationMap);

}  // namespace quorvel::detail
