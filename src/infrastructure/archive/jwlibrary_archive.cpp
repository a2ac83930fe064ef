#include "infrastructure/archive/jwlibrary_archive.h"

#include <zip.h>

#include <algorithm>
#include <optional>
#include <random>

#include "base/error.h"
#include "base/files.h"
#include "base/paths.h"
#include "infrastructure/archive/zip_writer.h"
#include "infrastructure/platform/file_lock.h"
#include "infrastructure/platform/file_names.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kCopyBufferSize = 1 << 20;

struct ArchiveCloser {
    void operator()(zip_t* archive) const noexcept {
        if (archive != nullptr)
            zip_discard(archive);
    }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const noexcept {
        if (file != nullptr)
            zip_fclose(file);
    }
};

std::string readerError(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

// Whether the reader counts the entry as a file: on a Unix host the file type in the external
// attributes decides (a regular file or no type is a file); otherwise a trailing "/" marks a
// directory.
bool isFileEntry(zip_t* archive, zip_uint64_t index, const std::string& name) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX) {
        const zip_uint32_t type = (attributes >> 16) & 0170000;
        return type == 0100000 || type == 0;
    }
    return name.empty() || name.back() != '/';
}

// The entry name's last component, with backslashes read as separators.
std::string lastComponent(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string randomSuffix() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "0123456789abcdef"[digit(device)];
    return text;
}

// A temporary file that is deleted unless it was renamed into place.
// The file is locked from before it is created until it is renamed or deleted.
class PendingFile {
  public:
    explicit PendingFile(fs::path path) : _path(std::move(path)) {
        auto lock = FileLock::tryAcquire(_path);
        if (!lock) {
            throw QuorvelError(ErrorKind::FileSystem,
                               "Cannot write " + pathToUtf8(_path) + ": another process holds it");
        }
        _lock.emplace(std::move(*lock));
    }
    ~PendingFile() {
        if (!_committed) {
            std::error_code ignored;
            fs::remove(_path, ignored);
        }
    }
    const fs::path& path() const { return _path; }
    void commitTo(const fs::path& target) {
        renameFile(_path, target);
        _committed = true;
    }

  private:
    fs::path _path;
    std::optional<FileLock> _lock;
    bool _committed = false;
};

// Unpacks the file entries whose last name component `wanted` accepts (all when it is empty)
// into `destination`, as `JwLibraryArchive::extract` describes.
std::vector<fs::path> extractEntries(const fs::path& archiveFile, const fs::path& destination,
                                     const std::function<bool(const std::string&)>& wanted) {
    const std::string archiveName = pathToUtf8(archiveFile);
    FilePtr input = openFile(archiveFile, "rb");

    zip_error_t error;
    zip_error_init(&error);
    // The source takes over the FILE: release it from our holder only once that succeeded.
    zip_source_t* source = zip_source_filep_create(input.get(), 0, -1, &error);
    if (source == nullptr) {
        throw QuorvelError(ErrorKind::Format, "Not a valid .jwlibrary (ZIP) file: " + archiveName +
                                                  " (" + readerError(&error) + ")");
    }
    input.release();
    std::error_code sizeError;
    if (fs::file_size(archiveFile, sizeError) == 0 && !sizeError) {
        zip_source_free(source);
        throw QuorvelError(ErrorKind::Format,
                           "Not a valid .jwlibrary (ZIP) file: " + archiveName + " (empty file)");
    }
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        zip_source_free(source);
        throw QuorvelError(ErrorKind::Format, "Not a valid .jwlibrary (ZIP) file: " + archiveName +
                                                  " (" + readerError(&error) + ")");
    }
    zip_error_fini(&error);

    createDirectories(destination);
    std::error_code canonicalError;
    const fs::path root = fs::canonical(destination, canonicalError);
    if (canonicalError) {
        raiseFileError("Cannot resolve", destination, canonicalError);
    }

    std::vector<fs::path> written;
    std::vector<char> buffer(kCopyBufferSize);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* rawName = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        if (rawName == nullptr) {
            continue;
        }
        const std::string name = rawName;
        if (!isFileEntry(archive.get(), index, name)) {
            continue;
        }
        const std::string component = lastComponent(name);
        if (!isLocalFileName(component) || (wanted && !wanted(component))) {
            continue;
        }
        const fs::path target = (root / pathFromUtf8(component)).lexically_normal();
        if (!isStrictlyInside(target, root)) {
            continue;
        }

        std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive.get(), index, 0));
        if (!entry) {
            throw QuorvelError(ErrorKind::Format, std::string(zip_strerror(archive.get())) +
                                                      " (entry " + name + " of " + archiveName +
                                                      ")");
        }
        FilePtr out = openFile(target, "wb");
        while (true) {
            const zip_int64_t got = zip_fread(entry.get(), buffer.data(), buffer.size());
            if (got < 0) {
                throw QuorvelError(ErrorKind::Format, std::string(zip_file_strerror(entry.get())) +
                                                          " (entry " + name + " of " + archiveName +
                                                          ")");
            }
            if (got == 0) {
                break;
            }
            writeBytes(out.get(), target, buffer.data(), static_cast<std::size_t>(got));
        }
        closeFile(std::move(out), target);
        written.push_back(target);
    }
    return written;
}

}  // namespace

std::vector<fs::path> JwLibraryArchive::extract(const fs::path& archiveFile,
                                                const fs::path& destination) const {
    std::vector<fs::path> written = extractEntries(archiveFile, destination, {});
    if (written.empty()) {
        throw QuorvelError(ErrorKind::Format,
                           "Archive contained no files: " + pathToUtf8(archiveFile));
    }
    return written;
}

std::vector<fs::path> JwLibraryArchive::extractNamed(const fs::path& archiveFile,
                                                     const fs::path& destination,
                                                     const std::set<std::string>& names) const {
    return extractEntries(archiveFile, destination, [&names](const std::string& component) {
        return names.contains(component);
    });
}

void JwLibraryArchive::compressDirectory(const fs::path& folder, const fs::path& outputFile,
                                         const std::function<void()>& beforeReplace,
                                         const std::function<void()>& beforeEachEntry) const {
    const std::vector<fs::path> files = listRegularFiles(folder);

    const fs::path parent = outputFile.parent_path();
    if (!parent.empty()) {
        createDirectories(parent);
    }
    // A short fixed-length name, so that any output name that fits the folder also fits here.
    PendingFile pending(parent / pathFromUtf8(".quorvel-" + randomSuffix() + ".partial"));
    FilePtr out = openFile(pending.path(), "wb");
    ZipWriter writer(out.get(), pending.path(), parent.empty() ? fs::path(".") : parent);
    std::vector<ZipWriter::FileEntry> entries;
    for (const fs::path& file : files) {
        entries.push_back({fileNameUtf8(file), file});
    }
    writer.addFiles(
        entries, [this] { return toLocalCivil(toInstant(_clock())); }, beforeEachEntry);
    writer.finish();
    flushToDisk(out.get(), pending.path());
    closeFile(std::move(out), pending.path());
    if (beforeReplace) {
        beforeReplace();
    }
    pending.commitTo(outputFile);
}

void removeAbandonedPartials(const fs::path& folder) noexcept {
    try {
        std::error_code error;
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            const std::string name = pathToUtf8(entry->path().filename());
            if (name.rfind(".quorvel-", 0) != 0 || name.size() < 17 ||
                name.compare(name.size() - 8, 8, ".partial") != 0) {
                continue;
            }
            std::error_code typeError;
            if (!entry->is_regular_file(typeError))
                continue;
            // Held: a packer is writing it. Free: its packer is gone.
            if (auto lock = FileLock::tryAcquire(entry->path())) {
                std::error_code ignored;
                fs::remove(entry->path(), ignored);
            }
        }
    } catch (const std::exception&) {
        // Leftovers that cannot be looked at stay; they are no reason to fail a merge.
    }
}

}  // namespace quorvel
