#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "domain/merge/row_columns.h"
#include "domain/merge/statement_builder.h"
#include "domain/merge/table_mergers.h"

namespace quorvel::detail {

namespace {

using sqlite::Row;
using sqlite::Value;

constexpr std::array<std::string_view, 10> kInsertColumns = {
    "LocationId", "BookNumber",     "ChapterNumber", "DocumentId",   "Track",
    "IssueTagNumber", "KeySymbol", "MepsLanguage",  "Type",         "Title"};

constexpr std::size_t kCheckInterval = 4096;

// The first LocationId that `sql` finds with `params`, or none.
std::optional<std::int64_t> firstLocationId(sqlite::Database& db, std::string_view sql,
                                            std::initializer_list<Value> params) {
    std::optional<std::int64_t> found;
    sqlite::Statement statement = db.prepare(sql);
    statement.bindAll(std::span<const Value>(params.begin(), params.size()));
    if (statement.step()) {
        const Value id = statement.column(0);
        if (id.isInteger()) found = id.integer();
    }
    return found;
}

}  // namespace

std::optional<std::int64_t> _findLocationByUniqueKeys(sqlite::Database& db, const Row& row) {
    // A Bible book or chapter leaves DocumentId and Track empty, so the first group would match
    // every other book and chapter of the same Bible; only the second group names its book and
    // chapter.
    const Value& book = row["BookNumber"];
    const bool namesBibleBook = !book.isNull() && !(book.isInteger() && book.integer() == 0);
    if (!namesBibleBook) {
        if (auto id = firstLocationId(
                db,
                "SELECT LocationId FROM Location WHERE KeySymbol IS ? AND IssueTagNumber = ? AND "
                "MepsLanguage IS ? AND DocumentId IS ? AND Track IS ? AND Type = ?;",
                {row["KeySymbol"], row["IssueTagNumber"], row["MepsLanguage"], row["DocumentId"],
                 row["Track"], row["Type"]})) {
            return id;
        }
    }
    return firstLocationId(
        db,
        "SELECT LocationId FROM Location WHERE BookNumber IS ? AND ChapterNumber IS ? AND "
        "KeySymbol IS ? AND MepsLanguage IS ? AND Type = ?;",
        {row["BookNumber"], row["ChapterNumber"], row["KeySymbol"], row["MepsLanguage"],
         row["Type"]});
}

IdMap _mergeLocations(MergeContext& context, Source& source) {
    IdMap locationMap;
    if (!source.hasTable("Location")) {
        return locationMap;
    }
    TableCounts& counts = context.report.counts("Location");

    const std::vector<std::string> extras =
        _sharedExtraColumns(context, source, "Location", kInsertColumns);
    const std::string name = _statementName("insertLocation", extras);
    const std::string sql = _insertSql("Location", kInsertColumns, extras);

    RowColumns columns{"LocationId",     "BookNumber", "ChapterNumber", "DocumentId", "Track",
                       "IssueTagNumber", "KeySymbol",  "MepsLanguage",  "Type",       "Title"};
    std::vector<Value> params;
    params.reserve(kInsertColumns.size() + extras.size());
    std::size_t rowCount = 0;

    source.db.forEach("SELECT * FROM Location;", {}, [&](const Row& row) {
        if (++rowCount % kCheckInterval == 0) context.checkCancelled();
        columns.attach(row);
        const std::int64_t sourceId = columns.integer(row, 0, "Location");
        std::string key = context.locationKey(row);

        if (const auto known = context.locationIdsByKey.find(key);
            known != context.locationIdsByKey.end()) {
            locationMap[sourceId] = known->second;
            ++counts.skipped;
            return;
        }

        const std::int64_t newId = ++context.lastLocationId;
        params.clear();
        params.emplace_back(newId);
        for (std::size_t i = 1; i < kInsertColumns.size(); ++i) {
            params.push_back(columns.get(row, i));
        }
        _appendExtraValues(params, row, extras);
        try {
            context.execPrepared(name, sql, params);
        } catch (const sqlite::SqliteError&) {
            // The destination holds this place under another key (or refuses the row outright):
            // find the row its uniqueness rules tie it to. The id stays spent.
            if (const auto existing = _findLocationByUniqueKeys(context.db, row)) {
                locationMap[sourceId] = *existing;
            } else {
                context.report.warnings.push_back(
                    "Location " + std::to_string(sourceId) + " from " + source.fileName() +
                    " could not be merged (constraint conflict); dependent records were skipped.");
            }
            ++counts.skipped;
            return;
        }
        context.locationIdsByKey.insert_or_assign(std::move(key), newId);
        locationMap[sourceId] = newId;
        ++counts.added;
    });
    return locationMap;
}

}  // namespace quorvel::detail
