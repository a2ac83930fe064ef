#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "domain/merge/merge_report.h"
#include "domain/settings/app_settings.h"
#include "infrastructure/archive/jwlibrary_archive.h"
#include "infrastructure/crypto/crypto.h"
#include "infrastructure/platform/clock.h"

namespace quorvel {

namespace detail {
class MergeContext;
struct Source;
}  // namespace detail
namespace sqlite {
class Database;
}  // namespace sqlite

// What a merge uses besides its inputs; the defaults are those of a real merge.
struct MergeOptions {
    AppSettings settings;                  // only deviceName is read
    JwLibraryArchive archive;
    RandomSource random = secureRandom();  // new media file names
    Clock clock = systemClock();
    // When set to true by another thread, the merge stops at the next row or step, cleans up
    // like any failure, and fails with a Cancelled error.
    std::shared_ptr<const std::atomic<bool>> cancel;
};

// Merges two or more .jwlibrary backups into one. The newest input (by its database's
// LastModified, else its manifest's date, else the file time) becomes the base; every other
// input is merged into a copy of it, newest first, one transaction per input. The inputs are
// only read. One engine per merge; `merge` runs on the calling thread and calls `onProgress`
// synchronously on it.
class JwMergeEngine {
public:
    // Receives every progress step: a fraction from 0 to 1 and a status text.
    using ProgressCallback = std::function<void(double fraction, const std::string& text)>;

    explicit JwMergeEngine(ProgressCallback onProgress);
    JwMergeEngine(ProgressCallback onProgress, MergeOptions options);

    // Writes the merged backup to `outputPath` (replaced atomically; missing parent folders are
    // created) and returns what was done. Works in a folder "quorvel_<ms>" inside `workRoot`,
    // which is deleted before returning, on success and on failure. Fails with an argument
    // error for fewer than two inputs or an output that is one of the inputs, and otherwise
    // with the error that stopped it (format, type, SQLite, file system, cancelled); on
    // failure nothing is written at `outputPath`.
    MergeReport merge(const std::vector<std::filesystem::path>& inputPaths,
                      const std::filesystem::path& outputPath,
                      const std::filesystem::path& workRoot);

private:
    std::unique_ptr<detail::Source> _openSource(const std::filesystem::path& path,
                                                const std::filesystem::path& folder);
    void _mergeSource(detail::MergeContext& context, detail::Source& source);
    static void _normalizeDestinationSchema(sqlite::Database& db);
    static std::int64_t _cleanOrphans(detail::MergeContext& context);
    void _progress(const std::string& text, double fraction);
    void _checkCancelled() const;
    std::string _isoNow() const;

    ProgressCallback _onProgress;
    MergeOptions _options;
};

}  // namespace quorvel
