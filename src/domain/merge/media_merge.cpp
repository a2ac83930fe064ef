#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "base/error.h"
#include "domain/merge/statement_builder.h"
#include "domain/merge/table_mergers.h"
#include "base/paths.h"

namespace quorvel::detail {

namespace {

namespace fs = std::filesystem;
using sqlite::Row;
using sqlite::Value;

constexpr std::array<std::string_view, 5> kMediaColumns = {"IndependentMediaId", "OriginalFilename",
                                                           "FilePath", "MimeType", "Hash"};

// Length of the random prefix that sets a clashing media name apart.
constexpr std::size_t kPrefixLength = 8;
// A secure source finds a free prefix at the first draw; a broken one must not spin forever.
constexpr int kMaxNameDraws = 1000;

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Names that Windows resolves to devices whatever folder they are put in.
bool isDeviceName(std::string_view name) {
    const std::string_view stem = name.substr(0, name.find('.'));
    for (std::string_view device : {"CON", "PRN", "AUX", "NUL"}) {
        if (equalsIgnoringCase(stem, device))
            return true;
    }
    if (stem.size() == 4 &&
        (startsWithIgnoringCase(stem, "COM") || startsWithIgnoringCase(stem, "LPT"))) {
        return stem[3] >= '0' && stem[3] <= '9';
    }
    return false;
}

// Whether a media name from a backup denotes one plain file directly inside a folder on every
// platform. Anything else (absolute paths, drive letters, separators of either kind, parent
// steps, device names) could reach outside the source or output folder, so such a name is
// never used to touch the file system.
bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) {
            return false;
        }
    }
    // Windows drops trailing dots and blanks, which would make the name another file's.
    if (name.back() == '.' || name.back() == ' ')
        return false;
    return !isDeviceName(name);
}

// Names of the output folder that the merge itself writes or deletes later on (the database,
// its journal files, the manifest). Compared without case, as file systems of Windows and
// macOS do.
bool isReservedOutputName(std::string_view name) {
    return equalsIgnoringCase(name, "userData.db") || equalsIgnoringCase(name, "manifest.json") ||
           startsWithIgnoringCase(name, "userData.db-");
}

bool fileExists(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (status.type() == fs::file_type::not_found) {
        return false;
    }
    if (error) {
        throw QuorvelError(ErrorKind::FileSystem,
                           "Cannot test " + pathToUtf8(file) + ": " + error.message());
    }
    return true;
}

std::string foldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        c = asciiLower(c);
    return folded;
}

// The names in use in the output folder, by media rows and by files, compared without case:
// the merged backup is unpacked on devices whose file systems do not tell "a.jpg" from
// "A.jpg", where two such entries would overwrite each other.
class TakenNames {
  public:
    explicit TakenNames(MergeContext& context) : _context(context) {
        for (const std::string& name : context.mediaFilePaths)
            _folded.insert(foldCase(name));
        for (const fs::directory_entry& entry : fs::directory_iterator(context.outputDir)) {
            _folded.insert(foldCase(pathToUtf8(entry.path().filename())));
        }
    }

    bool contains(const std::string& name) const {
        if (_context.mediaFilePaths.contains(name) || isReservedOutputName(name) ||
            _folded.contains(foldCase(name))) {
            return true;
        }
        return isPlainFileName(name) && fileExists(_context.outputDir / pathFromUtf8(name));
    }

    void add(const std::string& name) { _folded.insert(foldCase(name)); }

  private:
    MergeContext& _context;
    std::unordered_set<std::string> _folded;
};

std::string destinationName(MergeContext& context, const TakenNames& taken,
                            const std::string& filePath) {
    if (!taken.contains(filePath)) {
        return filePath;
    }
    for (int draw = 0; draw < kMaxNameDraws; ++draw) {
        std::string candidate = _randomHex(context, kPrefixLength);
        candidate += '_';
        candidate += filePath;
        if (!taken.contains(candidate)) {
            return candidate;
        }
    }
    throw QuorvelError(ErrorKind::State, "No free name found for the media file \"" + filePath +
                                             "\" in the output folder.");
}

// Copies a media file from the source's folder into the output folder, streaming it. Returns
// false when the source has no such plain file (or the name is unsafe to look up).
bool copyMediaFile(const Source& source, const fs::path& outputDir, const std::string& filePath,
                   const std::string& targetName) {
    if (!isPlainFileName(filePath) || !isPlainFileName(targetName)) {
        return false;
    }
    const fs::path from = source.folder / pathFromUtf8(filePath);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(from, error);
    if (status.type() == fs::file_type::not_found) {
        return false;
    }
    if (error) {
        throw QuorvelError(ErrorKind::FileSystem,
                           "Cannot test " + pathToUtf8(from) + ": " + error.message());
    }
    if (!fs::is_regular_file(status)) {
        return false;
    }
    const fs::path to = outputDir / pathFromUtf8(targetName);
    // copy_options::none refuses to replace a file, so a copy never overwrites the output.
    if (!fs::copy_file(from, to, fs::copy_options::none, error) || error) {
        throw QuorvelError(ErrorKind::FileSystem, "Cannot copy " + pathToUtf8(from) + " to " +
                                                      pathToUtf8(to) + ": " + error.message());
    }
    return true;
}

}  // namespace

std::string _randomHex(MergeContext& context, std::size_t length) {
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        text += kDigits[static_cast<unsigned>(context.random()) & 0xFu];
    }
    return text;
}

MediaMaps _mergeIndependentMedia(MergeContext& context, Source& source) {
    MediaMaps maps;
    if (!source.hasTable("IndependentMedia")) {
        return maps;
    }
    TableCounts& counts = context.report.counts("IndependentMedia");
    const std::vector<std::string> extras =
        _sharedExtraColumns(context, source, "IndependentMedia", kMediaColumns);
    const std::string name = _statementName("insertMedia", extras);
    const std::string sql = _insertSql("IndependentMedia", kMediaColumns, extras);

    TakenNames taken(context);
    std::vector<Value> params;
    source.db.forEach("SELECT * FROM IndependentMedia;", {}, [&](const Row& row) {
        // Each row may copy a large file, so the cancel flag is read for every one.
        context.checkCancelled();
        const std::int64_t sourceId =
            _requireInteger(row, "IndependentMedia", "IndependentMediaId");
        const std::string& filePath = _requireText(row, "IndependentMedia", "FilePath");
        const std::string& hash = _requireText(row, "IndependentMedia", "Hash");

        if (const auto known = context.mediaByHash.find(hash); known != context.mediaByHash.end()) {
            const std::string& knownPath = known->second.filePath;
            // A row whose file its own backup lacked gets the file from the first source that
            // has the same content, rather than staying without it.
            if (isPlainFileName(knownPath) && !isReservedOutputName(knownPath) &&
                !fileExists(context.outputDir / pathFromUtf8(knownPath))) {
                copyMediaFile(source, context.outputDir, filePath, knownPath);
            }
            maps.idMap[sourceId] = known->second.id;
            maps.pathMap[filePath] = knownPath;
            ++counts.skipped;
            return;
        }

        std::string target = destinationName(context, taken, filePath);
        if (!copyMediaFile(source, context.outputDir, filePath, target)) {
            context.report.warnings.push_back("Media file \"" + filePath + "\" listed in " +
                                              source.fileName() +
                                              " was missing from the archive; its database "
                                              "entry was merged anyway.");
        }

        const std::int64_t mediaId = ++context.lastIndependentMediaId;
        params.clear();
        params.emplace_back(mediaId);
        params.push_back(row["OriginalFilename"]);
        params.emplace_back(target);
        params.push_back(row["MimeType"]);
        params.emplace_back(hash);
        _appendExtraValues(params, row, extras);
        context.execPrepared(name, sql, params);

        context.mediaByHash[hash] = MediaRef{mediaId, target};
        context.mediaFilePaths.insert(target);
        taken.add(target);
        maps.idMap[sourceId] = mediaId;
        maps.pathMap[filePath] = std::move(target);
        ++counts.added;
    });
    return maps;
}

}  // namespace quorvel::detail
