#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "domain/merge/row_columns.h"
#include "domain/merge/row_statement.h"
#include "domain/merge/table_merger.h"

namespace quorvel::detail {

namespace {

using sqlite::Row;
using sqlite::Value;

constexpr std::array<std::string_view, 8> kColumns = {
    "BookmarkId", "LocationId", "PublicationLocationId", "Slot", "Title",
    "Snippet",    "BlockType",  "BlockIdentifier"};
enum { kId, kLocation, kPublication, kSlot, kTitle, kSnippet, kBlockType, kBlockIdentifier };

// Rows handled between two looks at the cancel flag.
constexpr std::int64_t kCancelCheckInterval = 4096;

// A publication has ten bookmark slots; no more are searched for a free one.
constexpr std::int64_t kSlotsPerPublication = 10;

// The identity of a bookmark slot: its publication's location and its number.
std::string slotKey(const Value& publication, const Value& slot) {
    return _keyText(publication) + ":" + _keyText(slot);
}

// Bookmarks: a slot of a publication holds one bookmark. A source's bookmark whose slot holds
// the same location is already there; one whose slot holds another goes to the first free slot
// of its publication, or is skipped when all ten are taken.
class BookmarkMerger : public TableMerger {
  public:
    void loadBase(MergeContext& context) override {
        _ids.load(context, "Bookmark", "BookmarkId");
        if (!context.tableExists("Bookmark"))
            return;
        RowColumns columns(kColumns);
        context.db.forEach(
            "SELECT LocationId, PublicationLocationId, Slot FROM Bookmark;", {},
            [&](const Row& row) {
                columns.attach(row);
                _locationsBySlot[slotKey(columns.get(row, kPublication), columns.get(row, kSlot))] =
                    columns.integer(row, kLocation, "Bookmark");
            });
    }

    void merge(MergeContext& context, Source& source, SourceMaps& maps) override {
        if (!source.hasTable("Bookmark"))
            return;
        TableCounts& counts = context.report.counts("Bookmark", ReportCategory::Bookmarks);
        const auto insert =
            RowStatement::insert(context, source, "insertBookmark", "Bookmark", kColumns);

        RowColumns columns(kColumns);
        std::vector<Value> params;
        std::int64_t handled = 0;
        source.db.forEach("SELECT * FROM Bookmark;", {}, [&](const Row& row) {
            if (++handled % kCancelCheckInterval == 0) {
                context.checkCancelled();
            }
            columns.attach(row);
            const std::int64_t locationId = columns.integer(row, kLocation, "Bookmark");
            const std::int64_t publicationId = columns.integer(row, kPublication, "Bookmark");
            const std::int64_t sourceSlot = columns.integer(row, kSlot, "Bookmark");
            const auto location = maps.locations.find(locationId);
            const auto publication = maps.locations.find(publicationId);
            if (location == maps.locations.end() || publication == maps.locations.end()) {
                ++counts.skipped;
                return;
            }
            const std::int64_t mappedLocation = location->second;
            const Value mappedPublication(publication->second);

            std::int64_t slot = sourceSlot;
            std::string key = slotKey(mappedPublication, Value(slot));
            if (const auto taken = _locationsBySlot.find(key); taken != _locationsBySlot.end()) {
                if (taken->second == mappedLocation) {
                    ++counts.skipped;  // the same bookmark is already there
                    return;
                }
                bool found = false;
                for (std::int64_t candidate = 0; candidate < kSlotsPerPublication; ++candidate) {
                    std::string candidateKey = slotKey(mappedPublication, Value(candidate));
                    if (!_locationsBySlot.contains(candidateKey)) {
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

            params.clear();
            params.emplace_back(_ids.next());
            params.emplace_back(mappedLocation);
            params.push_back(mappedPublication);
            params.emplace_back(slot);
            for (std::size_t i = kTitle; i <= kBlockIdentifier; ++i) {
                params.push_back(columns.get(row, i));
            }
            insert.run(params, row);
            _locationsBySlot[std::move(key)] = mappedLocation;
            ++counts.added;
        });
    }

    std::vector<RepairStatement> repairStatements() const override {
        return {
            {{"Bookmark"},
             "DELETE FROM Bookmark WHERE LocationId NOT IN (SELECT LocationId FROM Location) OR "
             "PublicationLocationId NOT IN (SELECT LocationId FROM Location);"},
        };
    }

  private:
    IdCounter _ids;
    std::unordered_map<std::string, std::int64_t> _locationsBySlot;
};

}  // namespace

std::unique_ptr<TableMerger> makeBookmarkMerger() {
    return std::make_unique<BookmarkMerger>();
}

}  // namespace quorvel::detail
