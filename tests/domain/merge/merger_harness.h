#pragma once

// A destination database and any number of source databases in a temporary folder, opened the
// way the merge driver opens them (destination read-write with foreign keys off; sources
// read-only), with one merge context over the destination. Lets a test load single table
// mergers on the destination, run them on sources and look at the rows they leave.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/paths.h"
#include "domain/merge/internal/merge_context.h"
#include "domain/merge/merge_report.h"
#include "domain/merge/internal/source.h"
#include "domain/merge/internal/table_merger.h"
#include "infrastructure/sqlite/database.h"
#include "support/backup_builder.h"
#include "support/temp_dir.h"
#include "support/value_printer.h"

namespace quorvel::test {

class MergerHarness {
  public:
    explicit MergerHarness(const BackupBuilder& destination) {
        const auto file = outputDir() / "userData.db";
        std::filesystem::create_directories(file.parent_path());
        destination.writeDatabase(file);
        _destination = sqlite::Database::open(file, sqlite::Database::Mode::ReadWrite);
        _destination.exec("PRAGMA foreign_keys = OFF;");
        _destination.exec("PRAGMA temp_store = MEMORY;");
    }

    ~MergerHarness() {
        _mergers.clear();
        _context.reset();  // its statements go before the connection
    }

    // Writes a source database and opens it read-only as the input `fileName`.
    detail::Source& addSource(const BackupBuilder& source,
                              const std::string& fileName = "source.jwlibrary") {
        auto opened = std::make_unique<detail::Source>();
        opened->folder = _dir / ("src_" + std::to_string(_sources.size()));
        std::filesystem::create_directories(opened->folder);
        const auto file = opened->folder / "userData.db";
        source.writeDatabase(file);
        opened->path = pathToUtf8(_dir / fileName);
        opened->db = sqlite::Database::open(file, sqlite::Database::Mode::ReadOnly);
        opened->tables = detail::_tableNames(opened->db);
        _sources.push_back(std::move(opened));
        return *_sources.back();
    }

    // The context, made on first use, so that a test can still change the destination before.
    detail::MergeContext& context() {
        if (!_context) {
            _context = std::make_unique<detail::MergeContext>(_destination, outputDir(), report);
        }
        return *_context;
    }

    // Keeps `merger` for the life of the harness and loads it on the destination, as the
    // driver does once per merge.
    detail::TableMerger& loadMerger(std::unique_ptr<detail::TableMerger> merger) {
        merger->loadBase(context());
        _mergers.push_back(std::move(merger));
        return *_mergers.back();
    }

    // Runs `merger` on `source` with the maps of the mergers before it, and returns the maps
    // with its own added.
    detail::SourceMaps merge(detail::TableMerger& merger, detail::Source& source,
                             detail::SourceMaps maps = {}) {
        merger.merge(context(), source, maps);
        return maps;
    }

    // Runs `body` in one transaction, as the driver runs the mergers of one source.
    template <typename Body>
    auto inTransaction(Body&& body) {
        _destination.exec("BEGIN;");
        try {
            if constexpr (std::is_void_v<decltype(body())>) {
                body();
                _destination.exec("COMMIT;");
            } else {
                auto result = body();
                _destination.exec("COMMIT;");
                return result;
            }
        } catch (...) {
            _destination.exec("ROLLBACK;");
            throw;
        }
    }

    sqlite::Database& db() { return _destination; }
    std::vector<sqlite::Row> rows(std::string_view sql) { return _destination.query(sql); }
    std::filesystem::path outputDir() const { return _dir / "out"; }

    // Both checks a merged database must pass on the real schemas.
    void expectConsistent() {
        EXPECT_EQ(scalar(_destination, "PRAGMA integrity_check;"), sqlite::Value("ok"));
        EXPECT_TRUE(_destination.query("PRAGMA foreign_key_check;").empty());
    }

    MergeReport report;

  private:
    TempDir _dir;
    sqlite::Database _destination;
    std::vector<std::unique_ptr<detail::Source>> _sources;
    std::unique_ptr<detail::MergeContext> _context;
    std::vector<std::unique_ptr<detail::TableMerger>> _mergers;
};

// The first column of every row of `sql`, in the order returned.
inline std::vector<sqlite::Value> column(sqlite::Database& db, std::string_view sql) {
    std::vector<sqlite::Value> values;
    for (const sqlite::Row& row : db.query(sql))
        values.push_back(row.at(0));
    return values;
}

}  // namespace quorvel::test
