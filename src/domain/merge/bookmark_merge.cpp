#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "domain/merge/statement_builder.h"
#include "domain/merge/table_mergers.h"

namespace quorvel::detail {

namespace {

using sqlite::Row;
using sqlite::Value;

// Rows handled between two looks at the cancel flag.
constexpr std::int64_t kCancelCheckInterval = 4096;

// A publication has ten bookmark slots; no more are searched for a free one.
constexpr std::int64_t kSlotsPerPublication = 10;

constexpr std::array<std::string_view, 8> kBookmarkColumns = {
    "BookmarkId", "LocationId", "PublicationLocationId", "Slot", "Title",
    "Snippet",    "BlockType",  "BlockIdentifier"};

constexpr std::array<std::string_view, 3> kInputFieldColumns = {"LocationId", "TextTag", "Value"};

std::string slotKey(std::int64_t publicationLocationId, std::int64_t slot) {
    std::string key = std::to_string(publicationLocationId);
    key += ':';
    key += std::to_string(slot);
    return key;
}

}  // namespace

void _mergeBookmarks(MergeContext& context, Source& source, const IdMap& locationMap) {
    if (!source.hasTable("Bookmark")) {
        return;
    }
    TableCounts& counts = context.report.counts("Bookmark");
    const std::vector<std::string> extras =
        _sharedExtraColumns(context, source, "Bookmark", kBookmarkColumns);
    const std::string name = _statementName("insertBookmark", extras);
    const std::string sql = _insertSql("Bookmark", kBookmarkColumns, extras);

    std::vector<Value> params;
    std::int64_t handled = 0;
    source.db.forEach("SELECT * FROM Bookmark;", {}, [&](const Row& row) {
        if (++handled % kCancelCheckInterval == 0) {
            context.checkCancelled();
        }
        const std::int64_t locationId = _requireInteger(row, "Bookmark", "LocationId");
        const std::int64_t publicationId =
            _requireInteger(row, "Bookmark", "PublicationLocationId");
        const std::int64_t sourceSlot = _requireInteger(row, "Bookmark", "Slot");
        const auto location = locationMap.find(locationId);
        const auto publication = locationMap.find(publicationId);
        if (location == locationMap.end() || publication == locationMap.end()) {
            ++counts.skipped;
            return;
        }
        const std::int64_t mappedLocation = location->second;
        const std::int64_t mappedPublication = publication->second;

        std::int64_t slot = sourceSlot;
        std::string key = slotKey(mappedPublication, slot);
        if (const auto taken = context.bookmarkSlots.find(key);
            taken != context.bookmarkSlots.end()) {
            if (taken->second == mappedLocation) {
                ++counts.skipped;  // the same bookmark is already there
                return;
            }
            bool found = false;
            for (std::int64_t candidate = 0; candidate < kSlotsPerPublication; ++candidate) {
                std::string candidateKey = slotKey(mappedPublication, candidate);
                if (!context.bookmarkSlots.contains(candidateKey)) {
                    slot = candidate;
                    key = std::move(candidateKey);
                    found = true;
                    break;
                }
            }
            if (!found) {
                ++counts.skipped;  // every slot of the publication holds another bookmark
                return;
            }
        }

        const std::int64_t bookmarkId = ++context.lastBookmarkId;
        params.clear();
        params.emplace_back(bookmarkId);
        params.emplace_back(mappedLocation);
        params.emplace_back(mappedPublication);
        params.emplace_back(slot);
        params.push_back(row["Title"]);
        params.push_back(row["Snippet"]);
        params.push_back(row["BlockType"]);
        params.push_back(row["BlockIdentifier"]);
        _appendExtraValues(params, row, extras);
        context.execPrepared(name, sql, params);
        context.bookmarkSlots[std::move(key)] = mappedLocation;
        ++counts.added;
    });
}

void _mergeInputFields(MergeContext& context, Source& source, const IdMap& locationMap) {
    if (!source.hasTable("InputField") || !context.tableExists("InputField")) {
        return;
    }
    TableCounts& counts = context.report.counts("InputField");
    const std::vector<std::string> extras =
        _sharedExtraColumns(context, source, "InputField", kInputFieldColumns);
    const std::string name = _statementName("insertInputField", extras);
    const std::string sql = _insertSql("InputField", kInputFieldColumns, extras);

    std::vector<Value> params;
    std::int64_t handled = 0;
    source.db.forEach("SELECT * FROM InputField;", {}, [&](const Row& row) {
        if (++handled % kCancelCheckInterval == 0) {
            context.checkCancelled();
        }
        const std::int64_t locationId = _requireInteger(row, "InputField", "LocationId");
        const auto location = locationMap.find(locationId);
        if (location == locationMap.end()) {
            ++counts.skipped;
            return;
        }
        const Value& textTag = row["TextTag"];
        std::string key = std::to_string(location->second);
        key += kKeySeparator;
        key += _keyText(textTag);
        if (context.inputFieldKeys.contains(key)) {
            ++counts.skipped;  // the destination's value stays
            return;
        }
        params.clear();
        params.emplace_back(location->second);
        params.push_back(textTag);
        params.push_back(row["Value"]);
        _appendExtraValues(params, row, extras);
        context.execPrepared(name, sql, params);
        context.inputFieldKeys.insert(std::move(key));
        ++counts.added;
    });
}

}  // namespace quorvel::detail
