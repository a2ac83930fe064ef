#include "infrastructure/archive/jwlibrary_archive.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "base/buffer.h"
#include "base/error.h"
#include "base/files.h"
#include "base/paths.h"
#include "infrastructure/archive/zip_writer.h"
#include "infrastructure/platform/file_names.h"
#include "infrastructure/platform/leftovers.h"
#include "infrastructure/platform/pending_file.h"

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

// Opens `archiveFile` with the reader; fails as `ArchiveInput::open` describes.
zip_t* openReader(const fs::path& archiveFile) {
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
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (archive == nullptr) {
        zip_source_free(source);
        throw QuorvelError(ErrorKind::Format, "Not a valid .jwlibrary (ZIP) file: " + archiveName +
                                                  " (" + readerError(&error) + ")");
    }
    zip_error_fini(&error);
    return archive;
}

// The name a file entry is unpacked as, or nothing when it is not unpacked.
std::optional<std::string> unpackedName(zip_t* archive, zip_uint64_t index) {
    const char* rawName = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
    if (rawName == nullptr) {
        return std::nullopt;
    }
    const std::string name = rawName;
    if (!isFileEntry(archive, index, name)) {
        return std::nullopt;
    }
    std::string component = lastComponent(name);
    if (component.empty() || component == "." || component == "..") {
        return std::nullopt;
    }
    // Whatever the platform reads as more than one plain name (a drive, a root) stays out.
    const fs::path path = pathFromUtf8(component);
    if (path.has_root_path() || path != path.filename() || path.filename() == "." ||
        path.filename() == "..") {
        return std::nullopt;
    }
    return component;
}

std::string entryOrigin(const std::string& name, const fs::path& archiveFile) {
    return "entry " + name + " of " + pathToUtf8(archiveFile);
}

}  // namespace

// A reader handle of an input archive, given back to it when done.
class ArchiveInput::Handle {
  public:
    Handle(const ArchiveInput& owner, zip_t* archive) : _owner(&owner), _archive(archive) {}
    Handle(Handle&& other) noexcept
        : _owner(other._owner), _archive(std::exchange(other._archive, nullptr)) {}
    Handle& operator=(Handle&&) = delete;
    ~Handle() {
        if (_archive != nullptr) {
            std::lock_guard lock(_owner->_mutex);
            _owner->_idle.push_back(_archive);
        }
    }
    zip_t* get() const { return _archive; }

  private:
    const ArchiveInput* _owner;
    zip_t* _archive;
};

ArchiveInput::Handle ArchiveInput::_acquire() const {
    {
        std::lock_guard lock(_mutex);
        if (!_idle.empty()) {
            zip_t* archive = _idle.back();
            _idle.pop_back();
            return Handle(*this, archive);
        }
    }
    return Handle(*this, openReader(_path));
}

ArchiveInput::~ArchiveInput() {
    for (zip_t* archive : _idle)
        zip_discard(archive);
}

std::shared_ptr<const ArchiveInput> ArchiveInput::open(const fs::path& archiveFile) {
    std::shared_ptr<ArchiveInput> input(new ArchiveInput(archiveFile));
    zip_t* archive = openReader(archiveFile);
    input->_idle.push_back(archive);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        std::optional<std::string> name = unpackedName(archive, index);
        if (!name)
            continue;
        zip_stat_t stat;
        zip_stat_init(&stat);
        ArchiveMember member{index, 0};
        if (zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0)
            member.size = stat.size;
        input->_files[*name] = member;
    }
    return input;
}

std::vector<fs::path> ArchiveInput::extract(
    const fs::path& destination, const std::function<bool(const std::string&)>& wanted) const {
    const Handle handle = _acquire();
    zip_t* archive = handle.get();
    const std::string archiveName = pathToUtf8(_path);

    createDirectories(destination);
    std::error_code canonicalError;
    const fs::path root = fs::canonical(destination, canonicalError);
    if (canonicalError) {
        raiseFileError("Cannot resolve", destination, canonicalError);
    }

    std::vector<fs::path> written;
    Buffer<char> buffer(kCopyBufferSize);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const std::optional<std::string> component = unpackedName(archive, index);
        // Written to disk, a name must also be one this system stores as it is.
        if (!component || !isLocalFileName(*component) || (wanted && !wanted(*component))) {
            continue;
        }
        const fs::path target = (root / pathFromUtf8(*component)).lexically_normal();
        if (!isStrictlyInside(target, root)) {
            continue;
        }
        const std::string name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);

        std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
        if (!entry) {
            throw QuorvelError(ErrorKind::Format, std::string(zip_strerror(archive)) + " (" +
                                                      entryOrigin(name, _path) + ")");
        }
        FilePtr out = openFile(target, "wb");
        while (true) {
            const zip_int64_t got = zip_fread(entry.get(), buffer.data(), buffer.size());
            if (got < 0) {
                throw QuorvelError(ErrorKind::Format, std::string(zip_file_strerror(entry.get())) +
                                                          " (" + entryOrigin(name, _path) + ")");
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

namespace {

// Reads one entry of an input archive front to back: its compressed bytes when `raw`, else
// its content.
ZipWriter::ByteReader memberReader(const std::shared_ptr<const ArchiveInput>& input,
                                   ArchiveInput::Handle handle, std::uint64_t index, bool raw,
                                   const std::string& origin) {
    struct State {
        std::shared_ptr<const ArchiveInput> input;  // outlives the handle
        ArchiveInput::Handle handle;
        std::unique_ptr<zip_file_t, EntryCloser> entry;
        std::string origin;
    };
    auto state = std::make_shared<State>(State{input, std::move(handle), nullptr, origin});
    state->entry.reset(
        zip_fopen_index(state->handle.get(), index, raw ? ZIP_FL_COMPRESSED : 0));
    if (!state->entry) {
        throw QuorvelError(ErrorKind::Format,
                           std::string(zip_strerror(state->handle.get())) + " (" + origin + ")");
    }
    return [state](unsigned char* buffer, std::size_t capacity) -> std::size_t {
        const zip_int64_t got = zip_fread(state->entry.get(), buffer, capacity);
        if (got < 0) {
            throw QuorvelError(ErrorKind::Format,
                               std::string(zip_file_strerror(state->entry.get())) + " (" +
                                   state->origin + ")");
        }
        return static_cast<std::size_t>(got);
    };
}

// Whether the archive holds all `size` bytes of the entry's compressed data: a directory may
// claim more than the file holds, past a DEFLATE stream that ends before. Such an entry is read
// through the reader instead, which stops at the stream's end as unpacking does.
bool compressedBytesPresent(zip_t* archive, zip_uint64_t index, zip_uint64_t size) {
    std::unique_ptr<zip_file_t, EntryCloser> entry(
        zip_fopen_index(archive, index, ZIP_FL_COMPRESSED));
    if (!entry)
        return false;
    if (size == 0)
        return true;
    char last = 0;
    return zip_fseek(entry.get(), static_cast<zip_int64_t>(size - 1), SEEK_SET) == 0 &&
           zip_fread(entry.get(), &last, 1) == 1;
}

}  // namespace

std::vector<fs::path> JwLibraryArchive::extract(const fs::path& archiveFile,
                                                const fs::path& destination) const {
    std::vector<fs::path> written = ArchiveInput::open(archiveFile)->extract(destination);
    if (written.empty()) {
        throw QuorvelError(ErrorKind::Format,
                           "Archive contained no files: " + pathToUtf8(archiveFile));
    }
    return written;
}

std::vector<fs::path> JwLibraryArchive::extractNamed(const fs::path& archiveFile,
                                                     const fs::path& destination,
                                                     const std::set<std::string>& names) const {
    return ArchiveInput::open(archiveFile)->extract(
        destination, [&names](const std::string& component) { return names.contains(component); });
}

void JwLibraryArchive::compressDirectory(const fs::path& folder, const fs::path& outputFile,
                                         const std::function<void()>& beforeReplace,
                                         const std::function<void()>& beforeEachEntry) const {
    std::vector<PackEntry> entries;
    for (const fs::path& file : listRegularFiles(folder)) {
        entries.push_back({fileNameUtf8(file), file, nullptr, {}});
    }
    pack(entries, outputFile, beforeReplace, beforeEachEntry);
}

void JwLibraryArchive::pack(const std::vector<PackEntry>& entries, const fs::path& outputFile,
                            const std::function<void()>& beforeReplace,
                            const std::function<void()>& beforeEachEntry) const {
    std::vector<ZipWriter::FileEntry> files;
    files.reserve(entries.size());
    for (const PackEntry& entry : entries) {
        if (!entry.archive) {
            files.push_back({entry.name, entry.file});
            continue;
        }
        const auto found = entry.archive->files().find(entry.member);
        if (found == entry.archive->files().end()) {
            throw QuorvelError(ErrorKind::State, "No file " + entry.member + " in " +
                                                     pathToUtf8(entry.archive->path()));
        }
        const std::uint64_t index = found->second.index;
        ZipWriter::FileEntry file{entry.name, {}};
        {
            const ArchiveInput::Handle handle = entry.archive->_acquire();
            const char* rawName = zip_get_name(handle.get(), index, ZIP_FL_ENC_GUESS);
            file.origin = entryOrigin(rawName != nullptr ? rawName : entry.member,
                                      entry.archive->path());
            zip_stat_t stat;
            zip_stat_init(&stat);
            const zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC |
                                        ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
            // DEFLATE data passes as it is; anything else is read through the reader, which
            // fails for what it cannot read as it does when unpacking.
            if (zip_stat_index(handle.get(), index, 0, &stat) == 0 &&
                (stat.valid & needed) == needed && stat.comp_method == ZIP_CM_DEFLATE &&
                stat.encryption_method == ZIP_EM_NONE &&
                compressedBytesPresent(handle.get(), index, stat.comp_size)) {
                file.raw = ZipWriter::RawDeflate{stat.crc, stat.comp_size, stat.size};
            }
        }
        const bool raw = file.raw.has_value();
        file.open = [archive = entry.archive, index, raw, origin = file.origin] {
            return memberReader(archive, archive->_acquire(), index, raw, origin);
        };
        files.push_back(std::move(file));
    }

    const fs::path parent = outputFile.parent_path();
    if (!parent.empty()) {
        createDirectories(parent);
    }
    PendingFile pending(outputFile);
    FilePtr out = openFile(pending.path(), "wb");
    ZipWriter writer(out.get(), pending.path(), parent.empty() ? fs::path(".") : parent);
    writer.addFiles(
        files, [this] { return toLocalCivil(toInstant(_clock())); }, beforeEachEntry);
    writer.finish();
    flushToDisk(out.get(), pending.path());
    closeFile(std::move(out), pending.path());
    if (beforeReplace) {
        beforeReplace();
    }
    pending.commit();
}

void removeAbandonedPartials(const fs::path& folder) noexcept {
    removeLeftovers(folder, {LeftoverKind::PartialFile});
}

}  // namespace quorvel
