#include "domain/merge/past_merges.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/error.h"
#include "base/files.h"
#include "base/paths.h"
#include "domain/merge/internal/source.h"
#include "infrastructure/archive/jwlibrary_archive.h"
#include "infrastructure/platform/clock.h"
#include "infrastructure/platform/leftovers.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "merge-";
constexpr std::string_view kSuffix = ".jwlibrary";

std::string fileNameFor(std::int64_t millis) {
    return std::string(kPrefix) + std::to_string(millis) + std::string(kSuffix);
}

// The time in the name of a remembered merge; none for any other name.
std::optional<std::int64_t> millisOf(std::string_view name) {
    if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
        !name.ends_with(kSuffix)) {
        return std::nullopt;
    }
    const std::string_view digits =
        name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    if (digits.size() > 18 || !std::all_of(digits.begin(), digits.end(),
                                           [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int64_t millis = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), millis);
    return millis;
}

std::int64_t millisSinceEpoch(Instant time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

}  // namespace

PastMerge PastMerges::remember(const fs::path& mergedBackup) {
    createDirectories(_folder);
    // What the engine reads of an ancestor: the database, any journal that came with it, and
    // the manifest; the media stay behind.
    const std::shared_ptr<const ArchiveInput> input = ArchiveInput::open(mergedBackup);
    if (!input->files().contains("userData.db")) {
        throw QuorvelError(ErrorKind::Format, "No userData.db found inside " +
                                                  pathToUtf8(mergedBackup) +
                                                  " - not a user data backup.");
    }
    std::vector<PackEntry> entries;
    for (const auto& entry : input->files()) {
        if (detail::inputDatabaseFiles().contains(entry.first))
            entries.push_back({entry.first, {}, input, entry.first});
    }
    const fs::path pending =
        _folder / (".remembering-" +
                   std::to_string(millisSinceEpoch(toInstant(systemClock()()))) + ".jwlibrary");
    Instant time{};
    try {
        JwLibraryArchive().pack(entries, pending);
        // Read back as a merge reads an ancestor, in a scratch folder that goes with the check.
        OwnedFolder scratch =
            OwnedFolder::create(_folder, LeftoverKind::CheckFolder, OwnedFolder::AtEnd::Remove);
        detail::unpackInputDatabase(*ArchiveInput::open(pending), scratch.path());
        time = detail::openSource(pending, scratch.path())->lastModified;
    } catch (...) {
        removeAllNoThrow(pending);
        throw;
    }
    const std::int64_t millis = std::max<std::int64_t>(0, millisSinceEpoch(time));
    const PastMerge remembered{_folder / fileNameFor(millis),
                               Instant(std::chrono::milliseconds(millis))};
    try {
        renameFile(pending, remembered.path);
    } catch (...) {
        removeAllNoThrow(pending);
        throw;
    }
    // The oldest go; one that cannot be deleted now goes at a later remembering.
    const std::vector<PastMerge> kept = list();
    for (std::size_t i = kKept; i < kept.size(); ++i) {
        try {
            removeFileIfPresent(kept[i].path);
        } catch (const QuorvelError&) {
        }
    }
    return remembered;
}

std::vector<PastMerge> PastMerges::list() const {
    std::vector<PastMerge> merges;
    if (!fileExists(_folder))
        return merges;
    for (const fs::path& file : listRegularFiles(_folder)) {
        if (const std::optional<std::int64_t> millis = millisOf(fileNameUtf8(file)))
            merges.push_back({file, Instant(std::chrono::milliseconds(*millis))});
    }
    std::sort(merges.begin(), merges.end(), [](const PastMerge& a, const PastMerge& b) {
        return a.time != b.time ? a.time > b.time : a.path > b.path;
    });
    return merges;
}

void PastMerges::forget() {
    if (!fileExists(_folder))
        return;
    for (const PastMerge& merge : list())
        removeFileIfPresent(merge.path);
    // Whatever else is there was left by a remembering that was cut short.
    std::vector<fs::path> leftovers;
    std::error_code error;
    for (fs::directory_iterator entry(_folder, error), end; !error && entry != end;
         entry.increment(error)) {
        leftovers.push_back(entry->path());
    }
    for (const fs::path& leftover : leftovers)
        removeAllNoThrow(leftover);
    std::error_code ignored;
    fs::remove(_folder, ignored);  // only when nothing is left in it
}

}  // namespace quorvel
