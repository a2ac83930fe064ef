#include "domain/merge/jw_merge_engine.h"

#include <algorithm>
#include <array>

#include "base/error.h"
#include "domain/merge/backup_manifest.h"
#include "domain/merge/merge_context.h"
#include "domain/merge/table_mergers.h"
#include "domain/merge/timestamps.h"
#include "base/files.h"
#include "base/paths.h"

namespace quorvel {

namespace fs = std::filesystem;
using detail::MergeContext;
using detail::Source;
using sqlite::Database;
using sqlite::Row;
using sqlite::Value;

namespace {

// Merges that changed fewer rows than this skip the VACUUM rewrite.
constexpr std::int64_t kVacuumThreshold = 200;

// The statements that remove or unlink rows whose parent is missing, each with the tables it
// needs. The order matters: highlights removed by the first turn their block ranges and the
// notes pointing at them into orphans in turn; markers removed later do the same for their
// verse and paragraph maps.
struct RepairStatement {
    std::vector<std::string_view> tables;
    std::string_view sql;
};

const std::array<RepairStatement, 15>& repairStatements() {
    static const std::array<RepairStatement, 15> statements{{
        {{"UserMark"}, "DELETE FROM UserMark WHERE LocationId NOT IN (SELECT LocationId FROM Location);"},
        {{"BlockRange"}, "DELETE FROM BlockRange WHERE UserMarkId NOT IN (SELECT UserMarkId FROM UserMark);"},
        {{"Note"}, "UPDATE Note SET UserMarkId = NULL WHERE UserMarkId IS NOT NULL AND UserMarkId NOT IN (SELECT UserMarkId FROM UserMark);"},
        {{"Note"}, "UPDATE Note SET LocationId = NULL WHERE LocationId IS NOT NULL AND LocationId NOT IN (SELECT LocationId FROM Location);"},
        {{"TagMap"}, "DELETE FROM TagMap WHERE TagId NOT IN (SELECT TagId FROM Tag);"},
        {{"TagMap"}, "DELETE FROM TagMap WHERE NoteId IS NOT NULL AND NoteId NOT IN (SELECT NoteId FROM Note);"},
        {{"TagMap"}, "DELETE FROM TagMap WHERE LocationId IS NOT NULL AND LocationId NOT IN (SELECT LocationId FROM Location);"},
        {{"PlaylistItem", "TagMap"}, "DELETE FROM TagMap WHERE PlaylistItemId IS NOT NULL AND PlaylistItemId NOT IN (SELECT PlaylistItemId FROM PlaylistItem);"},
        {{"PlaylistItem", "PlaylistItemIndependentMediaMap"}, "DELETE FROM PlaylistItemIndependentMediaMap WHERE PlaylistItemId NOT IN (SELECT PlaylistItemId FROM PlaylistItem) OR IndependentMediaId NOT IN (SELECT IndependentMediaId FROM IndependentMedia);"},
        {{"PlaylistItem", "PlaylistItemLocationMap"}, "DELETE FROM PlaylistItemLocationMap WHERE PlaylistItemId NOT IN (SELECT PlaylistItemId FROM PlaylistItem) OR LocationId NOT IN (SELECT LocationId FROM Location);"},
        {{"PlaylistItem", "PlaylistItemMarker"}, "DELETE FROM PlaylistItemMarker WHERE PlaylistItemId NOT IN (SELECT PlaylistItemId FROM PlaylistItem);"},
        {{"PlaylistItem", "PlaylistItemMarkerBibleVerseMap"}, "DELETE FROM PlaylistItemMarkerBibleVerseMap WHERE PlaylistItemMarkerId NOT IN (SELECT PlaylistItemMarkerId FROM PlaylistItemMarker);"},
        {{"PlaylistItem", "PlaylistItemMarkerParagraphMap"}, "DELETE FROM PlaylistItemMarkerParagraphMap WHERE PlaylistItemMarkerId NOT IN (SELECT PlaylistItemMarkerId FROM PlaylistItemMarker);"},
        {{"Bookmark"}, "DELETE FROM Bookmark WHERE LocationId NOT IN (SELECT LocationId FROM Location) OR PublicationLocationId NOT IN (SELECT LocationId FROM Location);"},
        {{"InputField"}, "DELETE FROM InputField WHERE LocationId NOT IN (SELECT LocationId FROM Location);"},
    }};
    return statements;
}

// Tables a repair statement reads besides those it changes. A statement whose subquery names a
// table the destination lacks would fail, so it runs only when those exist too.
std::vector<std::string_view> tablesReadBy(std::string_view sql) {
    static constexpr std::array<std::string_view, 7> kCandidates = {
        "Location", "UserMark", "Tag", "Note", "PlaylistItem", "IndependentMedia",
        "PlaylistItemMarker"};
    std::vector<std::string_view> found;
    for (std::string_view table : kCandidates) {
        const std::string needle = "FROM " + std::string(table) + ")";
        if (sql.find(needle) != std::string_view::npos) {
            found.push_back(table);
        }
    }
    return found;
}

// The work folder of one merge; deleted with everything in it when the merge ends, on success
// and on failure alike.
class WorkFolder {
public:
    WorkFolder(const fs::path& workRoot, std::int64_t startMillis) {
        fs::create_directories(workRoot);
        const std::string base = "quorvel_" + std::to_string(startMillis);
        // Two merges started in the same millisecond must not share (and delete) one folder.
        for (int attempt = 0;; ++attempt) {
            fs::path candidate =
                workRoot / (attempt == 0 ? base : base + "_" + std::to_string(attempt));
            if (fs::create_directory(candidate)) {
                _path = std::move(candidate);
                break;
            }
        }
    }
    ~WorkFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    const fs::path& path() const { return _path; }

private:
    fs::path _path;
};

std::string formatForeignKeyRow(const Row& row) {
    std::string text = "{";
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) text += ", ";
        text += row.columns()[i] + ": " + row.at(i).textForm();
    }
    return text + "}";
}

bool isSameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::exists(a, error) && fs::exists(b, error) && fs::equivalent(a, b, error);
}

}  // namespace

std::string Source::fileName() const { return fileNameUtf8(pathFromUtf8(path)); }

JwMergeEngine::JwMergeEngine(ProgressCallback onProgress)
    : JwMergeEngine(std::move(onProgress), MergeOptions{}) {}

JwMergeEngine::JwMergeEngine(ProgressCallback onProgress, MergeOptions options)
    : _onProgress(std::move(onProgress)), _options(std::move(options)) {}

void JwMergeEngine::_progress(const std::string& text, double fraction) {
    _checkCancelled();
    if (_onProgress) {
        _onProgress(std::clamp(fraction, 0.0, 1.0), text);
    }
}

void JwMergeEngine::_checkCancelled() const {
    if (_options.cancel && _options.cancel->load(std::memory_order_relaxed)) {
        throw QuorvelError(ErrorKind::Cancelled, "The merge was cancelled.");
    }
}

std::string JwMergeEngine::_isoNow() const { return formatUtcSeconds(_options.clock()); }

MergeReport JwMergeEngine::merge(const std::vector<fs::path>& inputPaths, const fs::path& outputPath,
                                 const fs::path& workRoot) {
    // A. Start.
    if (inputPaths.size() < 2) {
        throw QuorvelError(ErrorKind::Argument, "At least two .jwlibrary files are required.");
    }
    for (const fs::path& input : inputPaths) {
        if (isSameFile(input, outputPath)) {
            throw QuorvelError(ErrorKind::Argument,
                               "The output file must not be one of the inputs: " +
                                   pathToUtf8(outputPath));
        }
    }
    const auto startMillis = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 _options.clock().time_since_epoch())
                                 .count();
    MergeReport report;

    // Declared in this order so that they are released in reverse: statements, destination,
    // sources, then the work folder with every file in it.
    WorkFolder work(workRoot, startMillis);
    std::vector<std::unique_ptr<Source>> sources;
    Database destination;
    std::unique_ptr<MergeContext> context;

    // B. Reading the inputs.
    const std::size_t n = inputPaths.size();
    for (std::size_t i = 0; i < n; ++i) {
        _progress("Reading " + fileNameUtf8(inputPaths[i]),
                  0.05 + 0.15 * static_cast<double>(i) / static_cast<double>(n));
        const fs::path folder = work.path() / ("src_" + std::to_string(i));
        _options.archive.extract(inputPaths[i], folder);
        sources.push_back(_openSource(inputPaths[i], folder));
    }

    // C. Ordering and base: ascending recency, ties keep the order given.
    std::vector<Source*> sorted;
    for (auto& source : sources) sorted.push_back(source.get());
    std::stable_sort(sorted.begin(), sorted.end(), [](const Source* a, const Source* b) {
        return a->lastModified < b->lastModified;
    });
    Source& base = *sorted.back();
    std::vector<Source*> mergeOrder(sorted.rbegin() + 1, sorted.rend());
    for (const Source* source : sorted) {
        report.sources.push_back(
            {source->path, source->lastModified, source->schemaVersion, source == &base});
    }

    // D. Destination: a copy of the base's files. The base's own handle is closed first, so
    // that no journal or shared-memory file it left beside its database reaches the copy.
    const fs::path outDir = work.path() / "out";
    fs::create_directories(outDir);
    base.db.close();
    base.closed = true;
    for (const fs::directory_entry& entry : fs::directory_iterator(base.folder)) {
        const std::string name = fileNameUtf8(entry.path());
        if (!entry.is_regular_file() || name == "manifest.json" || name == "userData.db-shm" ||
            name == "userData.db-journal") {
            continue;
        }
        fs::copy_file(entry.path(), outDir / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    }
    destination = Database::open(outDir / "userData.db", Database::Mode::ReadWrite);
    destination.exec("PRAGMA foreign_keys = OFF;");
    // Every row is its own statement inside the source's transaction, and a real schema's
    // triggers and unique indexes make each one keep a statement journal. On disk that journal
    // costs a dozen writes per tag assignment; in memory it costs next to nothing.
    destination.exec("PRAGMA temp_store = MEMORY;");
    // A larger page cache than SQLite's 2 MB default keeps the indexes the merge and the checks
    // walk in memory; it is bounded, so memory does not grow with the backup.
    destination.exec("PRAGMA cache_size = -32768;");
    _normalizeDestinationSchema(destination);
    context = std::make_unique<MergeContext>(destination, outDir, report, _options.cancel);
    context->random = _options.random;
    context->loadBaseIndexes();

    // E. Merging, newest first, one transaction per source.
    const std::size_t m = mergeOrder.size();
    for (std::size_t k = 0; k < m; ++k) {
        Source& source = *mergeOrder[k];
        _progress("Merging " + source.fileName(),
                  0.25 + 0.55 * static_cast<double>(k) / static_cast<double>(m));
        destination.exec("BEGIN;");
        try {
            _mergeSource(*context, source);
            destination.exec("COMMIT;");
        } catch (...) {
            try {
                destination.exec("ROLLBACK;");
            } catch (const std::exception&) {
                // The original error is the one worth reporting.
            }
            throw;
        }
    }

    // F. Orphan repair.
    std::int64_t changeTotal = 0;
    for (const auto& [table, counts] : report.tables()) {
        changeTotal += counts.added + counts.updated;
    }
    _progress("Repairing orphaned records", 0.82);
    const std::int64_t repaired = _cleanOrphans(*context);
    if (repaired > 0) {
        report.warnings.push_back("Repaired " + std::to_string(repaired) +
                                  " orphaned record(s) inherited from the source backups.");
        changeTotal += repaired;
    }

    // G. Finalisation and packaging.
    _progress("Finalising database", 0.85);
    if (context->tableExists("LastModified")) {
        // The stamp is one last UPDATE after every other write, since triggers of the real
        // schema overwrite LastModified on every change. A refusal is not worth failing for.
        try {
            const std::string now = _isoNow();
            destination.query("UPDATE LastModified SET LastModified = ?;", {now});
            const auto rows = destination.query("SELECT COUNT(*) AS c FROM LastModified;");
            if (rows.at(0)["c"] == Value(std::int64_t{0})) {
                destination.query("INSERT INTO LastModified (LastModified) VALUES (?);", {now});
            }
        } catch (const sqlite::SqliteError&) {
        }
    }
    const auto problems = destination.query("PRAGMA foreign_key_check;");
    if (!problems.empty()) {
        report.warnings.push_back("Foreign key check reported " + std::to_string(problems.size()) +
                                  " issue(s); first: " + formatForeignKeyRow(problems.front()));
    }
    const auto integrity = destination.query("PRAGMA integrity_check;");
    if (!integrity.empty()) {
        const std::string answer = integrity.front().at(0).textForm();
        if (answer != "ok") {
            report.warnings.push_back("Integrity check of the merged database reported: " +
                                      answer.substr(0, answer.find('\n')));
        }
    }
    context->disposeStatements();
    if (changeTotal >= kVacuumThreshold) {
        _progress("Optimising database", 0.88);
        // VACUUM builds a whole copy of the database in temporary storage: on disk, so that
        // memory does not grow with the size of the database.
        destination.exec("PRAGMA temp_store = FILE;");
        destination.exec("VACUUM;");
    }
    context.reset();
    destination.close();
    // Closing checkpoints a write-ahead log into the database; whatever journal files remain
    // belong to no open connection and must not reach the archive.
    for (const char* leftover : {"userData.db-wal", "userData.db-shm", "userData.db-journal"}) {
        std::error_code ignored;
        fs::remove(outDir / leftover, ignored);
    }

    _progress("Writing manifest and packaging", 0.92);
    const std::string hash = sha256FileHex(outDir / "userData.db");
    const BackupManifest manifest = BackupManifest::forMergedBackup(
        hash, _options.settings.deviceName, pathToUtf8(outputPath.stem()), base.schemaVersion,
        _options.clock());
    writeWholeFile(outDir / "manifest.json", manifest.toJsonString());
    _checkCancelled();
    _options.archive.compressDirectory(outDir, outputPath);
    _progress("Done", 1.0);
    return report;
}

std::unique_ptr<Source> JwMergeEngine::_openSource(const fs::path& path, const fs::path& folder) {
    auto source = std::make_unique<Source>();
    source->path = pathToUtf8(path);
    source->folder = folder;
    const fs::path database = folder / "userData.db";
    if (!fs::exists(database)) {
        throw QuorvelError(ErrorKind::Format, "No userData.db found inside " + source->path +
                                                  " - not a user data backup.");
    }
    source->db = Database::open(database, Database::Mode::ReadOnly);
    source->lastModified = toInstant(std::chrono::file_clock::to_sys(fs::last_write_time(path)));

    const fs::path manifestFile = folder / "manifest.json";
    if (fs::exists(manifestFile)) {
        const BackupManifest manifest = BackupManifest::fromJsonString(readWholeFile(manifestFile));
        source->schemaVersion = manifest.schemaVersion;
        if (const auto parsed = manifest.parsedLastModified()) {
            source->lastModified = *parsed;
        }
    }
    source->tables = detail::_tableNames(source->db);
    if (source->hasTable("LastModified")) {
        const auto rows = source->db.query("SELECT LastModified FROM LastModified LIMIT 1;");
        if (!rows.empty()) {
            const Value& value = rows.front().at(0);
            const std::string text = value.isNull() ? std::string() : value.textForm();
            if (const auto parsed = parseTimestamp(text)) {
                source->lastModified = *parsed;
            }
        }
    }
    return source;
}

void JwMergeEngine::_mergeSource(MergeContext& context, Source& source) {
    using namespace detail;
    const IdMap locationMap = _mergeLocations(context, source);
    const MediaMaps mediaMaps = _mergeIndependentMedia(context, source);
    const IdMap userMarkMap = _mergeUserMarks(context, source, locationMap);
    const IdMap noteMap = _mergeNotes(context, source, locationMap, userMarkMap);
    const IdMap tagIdMap = _mergeTags(context, source);
    const IdMap playlistItemMap = _mergePlaylists(context, source, locationMap, mediaMaps);
    _mergeTagMaps(context, source, tagIdMap, noteMap, locationMap, playlistItemMap);
    _mergeBookmarks(context, source, locationMap);
    _mergeInputFields(context, source, locationMap);
}

void JwMergeEngine::_normalizeDestinationSchema(Database& db) {
    const auto columns = detail::_columnNames(db, "Note");
    if (!columns.empty() && !columns.contains("Created")) {
        db.exec("ALTER TABLE Note ADD COLUMN Created TEXT;");
    }
}

std::int64_t JwMergeEngine::_cleanOrphans(MergeContext& context) {
    std::int64_t total = 0;
    for (const RepairStatement& statement : repairStatements()) {
        const auto exists = [&context](std::string_view table) {
            return context.tableExists(table);
        };
        const auto reads = tablesReadBy(statement.sql);
        if (!std::all_of(statement.tables.begin(), statement.tables.end(), exists) ||
            !std::all_of(reads.begin(), reads.end(), exists)) {
            continue;
        }
        context.db.exec(statement.sql);
        const auto rows = context.db.query("SELECT changes() AS c;");
        total += rows.at(0)["c"].integer();
    }
    return total;
}

}  // namespace quorvel
