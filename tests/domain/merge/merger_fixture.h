#pragma once

// Runs table mergers the way the driver does: a destination database in an output folder,
// opened read-write with foreign keys off, and a source backup extracted into a folder of its
// own and opened read-only, with a merge context over the destination on which the mergers are
// loaded.

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/paths.h"
#include "infrastructure/archive/jwlibrary_archive.h"
#include "domain/merge/internal/merge_context.h"
#include "domain/merge/merge_report.h"
#include "domain/merge/internal/source.h"
#include "domain/merge/internal/table_merger.h"
#include "infrastructure/sqlite/database.h"
#include "support/backup_builder.h"
#include "support/temp_dir.h"

namespace quorvel::test {

// A random source that hands out 0, 1, 2, ... 15, 0, ... so that new names are predictable.
inline std::function<int()> countingRandom() {
    auto next = std::make_shared<int>(0);
    return [next]() { return (*next)++ % 16; };
}

class MergerFixture {
  public:
    // Writes the destination database into the output folder, with `outputFiles` (name and
    // content) as files of the base's archive that pass into the merged backup, and the source
    // backup's folder "src_1" (database, manifest, media) with its archive, then opens both and
    // makes the context. `sourceFileName` is the name of the source's .jwlibrary file as
    // messages show it.
    void open(const BackupBuilder& destinationBuilder, const BackupBuilder& sourceBuilder,
              const std::vector<std::pair<std::string, std::string>>& outputFiles = {},
              const std::string& sourceFileName = "phone.jwlibrary") {
        const std::filesystem::path outDir = dir / "out";
        std::filesystem::create_directories(outDir);
        destinationBuilder.writeDatabase(outDir / "userData.db");
        std::shared_ptr<const ArchiveInput> baseArchive;
        if (!outputFiles.empty()) {
            for (const auto& [name, bytes] : outputFiles) {
                dir.write(std::filesystem::path("base") / pathFromUtf8(name), bytes);
            }
            baseArchive = packFolder(dir / "base", "base");
        }

        destination =
            sqlite::Database::open(outDir / "userData.db", sqlite::Database::Mode::ReadWrite);
        destination.exec("PRAGMA foreign_keys = OFF;");
        source = openSource(sourceBuilder, sourceFileName);
        context = std::make_unique<detail::MergeContext>(destination, outDir, report);
        if (baseArchive) {
            for (const auto& [name, member] : baseArchive->files())
                context->passedFiles.try_emplace(name, detail::MergeContext::PassedFile{baseArchive, name});
        }
    }

    // Writes and opens another source backup (in "src_2", "src_3", ...), for a merge that
    // follows the first one.
    detail::Source& addSource(const BackupBuilder& sourceBuilder,
                              const std::string& sourceFileName = "tablet.jwlibrary") {
        moreSources.push_back(openSource(sourceBuilder, sourceFileName));
        return *moreSources.back();
    }

    // Keeps `merger` for the life of the fixture and loads it on the destination, as the driver
    // does once per merge.
    detail::TableMerger& loadMerger(std::unique_ptr<detail::TableMerger> merger) {
        merger->loadBase(*context);
        mergers.push_back(std::move(merger));
        return *mergers.back();
    }

    // Runs `merger` on `from` (the first source by default) with the maps of the mergers
    // before it, and returns the maps with its own added.
    detail::SourceMaps merge(detail::TableMerger& merger, detail::SourceMaps maps = {},
                             detail::Source* from = nullptr) {
        merger.merge(*context, from == nullptr ? *source : *from, maps);
        return maps;
    }

    std::filesystem::path outDir() const { return dir / "out"; }

    // The names of the merged backup's files so far: those of the output folder and those that
    // pass from an archive.
    std::set<std::string> outputNames() const {
        std::set<std::string> names;
        for (const std::filesystem::path& file : listRegularFiles(outDir()))
            names.insert(fileNameUtf8(file));
        for (const auto& [name, file] : context->passedFiles)
            names.insert(name);
        return names;
    }
    bool hasOutputFile(const std::string& name) const { return outputNames().contains(name); }

    // The content of the merged backup's file `name`.
    std::string outputFile(const std::string& name) const {
        const auto passed = context->passedFiles.find(name);
        if (passed == context->passedFiles.end())
            return readWholeFile(outDir() / pathFromUtf8(name));
        const std::filesystem::path scratch = dir / "read-back";
        std::filesystem::remove_all(scratch);
        passed->second.archive->extract(
            scratch, [&](const std::string& member) { return member == passed->second.member; });
        return readWholeFile(scratch / pathFromUtf8(passed->second.member));
    }

    // Both checks the merged output must pass.
    void expectSoundDatabase() {
        EXPECT_EQ(scalar(destination, "PRAGMA integrity_check;"), sqlite::Value("ok"));
        EXPECT_TRUE(destination.query("PRAGMA foreign_key_check;").empty())
            << "foreign key check reported problems";
    }

    // Members in this order so that the mergers and the context go first, then the handles,
    // then the folder.
    TempDir dir;
    MergeReport report;
    sqlite::Database destination;
    std::unique_ptr<detail::Source> source;
    std::vector<std::unique_ptr<detail::Source>> moreSources;
    std::unique_ptr<detail::MergeContext> context;
    std::vector<std::unique_ptr<detail::TableMerger>> mergers;

    ~MergerFixture() {
        mergers.clear();
        context.reset();
        moreSources.clear();
        source.reset();
        destination.close();
    }

  private:
    std::unique_ptr<detail::Source> openSource(const BackupBuilder& sourceBuilder,
                                               const std::string& sourceFileName) {
        const std::filesystem::path sourceDir = dir / ("src_" + std::to_string(++_sourceCount));
        sourceBuilder.writeFolder(sourceDir);
        auto opened = std::make_unique<detail::Source>();
        opened->archive = packFolder(sourceDir, "src_" + std::to_string(_sourceCount));
        opened->path = pathToUtf8(dir / "inputs" / pathFromUtf8(sourceFileName));
        opened->folder = sourceDir;
        opened->db =
            sqlite::Database::open(sourceDir / "userData.db", sqlite::Database::Mode::ReadOnly);
        opened->tables = detail::_tableNames(opened->db);
        return opened;
    }

    // Packs the files of `folder` into an archive of the fixture's, as a backup holds them.
    std::shared_ptr<const ArchiveInput> packFolder(const std::filesystem::path& folder,
                                                   const std::string& name) {
        const std::filesystem::path archive = dir / "archives" / (name + ".jwlibrary");
        JwLibraryArchive().compressDirectory(folder, archive);
        return ArchiveInput::open(archive);
    }

    int _sourceCount = 0;
};

// Adds document locations with the ids first..last (Type 0, DocumentId 1000 + id), valid under
// the real schemas' CHECKs and unique groups.
inline BackupBuilder& addDocumentLocations(BackupBuilder& builder, std::int64_t first,
                                           std::int64_t last) {
    for (std::int64_t id = first; id <= last; ++id) {
        builder.row("Location", {{"LocationId", id},
                                 {"DocumentId", 1000 + id},
                                 {"KeySymbol", "w"},
                                 {"MepsLanguage", 0},
                                 {"Type", 0}});
    }
    return builder;
}

// A fixture schema's name for failure messages.
inline std::string schemaName(Schema schema) {
    switch (schema) {
        case Schema::Real8:
            return "real v8";
        case Schema::Real13:
            return "real v13";
        case Schema::Real14:
            return "real v14";
        case Schema::Real16:
            return "real v16";
        case Schema::Minimal:
            return "minimal";
    }
    return "unknown";
}

// The counts of `table`, zero when the report has none.
inline TableCounts countsOf(const MergeReport& report, std::string_view table) {
    const TableCounts* counts = report.find(table);
    return counts == nullptr ? TableCounts{} : *counts;
}

}  // namespace quorvel::test
