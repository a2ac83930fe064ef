/*
 * Does the bare byte and row work that a merge is compared with: inflating ZIP entries,
 * compressing files into a new ZIP, copying raw bytes, and copying table rows through SQL.
 * readEntry serves both the inflate half of the archive floor and the unpacking of a single entry,
 * while FloorZip does the compress half and needs add for each file, then finish once. File data
 * moves through fixed buffers, so memory does not grow with file size. The table floor works on
 * one database connection and attaches the sources to it in turn.
 */
#include "floors.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>

#include "base/error.h"
#include "base/files.h"
#include "base/paths.h"
#include "infrastructure/sqlite/database.h"

namespace quorvel::bench {

namespace fs = std::filesystem;
using sqlite::Database;
using sqlite::Value;

namespace {

constexpr std::size_t kBufferSize = 1 << 20;

// Discarding suits an archive opened read-only: there are no changes to save.
struct ArchiveCloser {
    void operator()(zip_t* archive) const noexcept { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const noexcept { zip_fclose(entry); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;
using EntryPtr = std::unique_ptr<zip_file_t, EntryCloser>;

// A failed open throws, so callers can use the returned archive without a null check.
ArchivePtr openArchive(const fs::path& file) {
    int error = 0;
    ArchivePtr archive(zip_open(file.string().c_str(), ZIP_RDONLY, &error));
    if (!archive) {
        throw QuorvelError(ErrorKind::Format, "Cannot open " + pathToUtf8(file) + " as a ZIP");
    }
    return archive;
}

// Reads an entry to its end through `onBlock`.
template <typename OnBlock>
std::uint64_t readEntry(zip_t* archive, zip_uint64_t index, std::vector<char>& buffer,
                        OnBlock&& onBlock) {
    // The entry handle must close before its archive does. It ends with this function, while the
    // caller still holds the archive.
    EntryPtr entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        throw QuorvelError(ErrorKind::Format, zip_strerror(archive));
    std::uint64_t total = 0;
    while (true) {
        // libzip checks the entry's CRC when the read reaches the end, so stopping early would let
        // a damaged entry pass unnoticed.
        const zip_int64_t got = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (got < 0)
            throw QuorvelError(ErrorKind::Format, zip_file_strerror(entry.get()));
        if (got == 0)
            break;
        // A block may be shorter than the buffer, so the callback has to go by the size it is
        // given.
        onBlock(buffer.data(), static_cast<std::size_t>(got));
        total += static_cast<std::uint64_t>(got);
    }
    return total;
}

// Low byte first, as ZIP stores its numbers: 0x0304 becomes the bytes 04 03. Bits above the low 16
// are dropped.
void put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& out, std::uint64_t v) {
    // 5 GiB, for example, is stored as 0xffffffff instead of wrapping round to 1 GiB.
    const auto clamped = static_cast<std::uint32_t>(std::min<std::uint64_t>(v, 0xffffffffULL));
    put16(out, clamped & 0xffff);
    put16(out, clamped >> 16);
}

// A plain ZIP writer for the floor: level-1 DEFLATE through fixed buffers, sizes patched into
// each local header. Sizes past 4 GiB are clamped: the file is measured, never read.
class FloorZip {
  public:
    explicit FloorZip(const fs::path& file) : _file(file), _out(openFile(file, "wb")) {}

    std::uint64_t add(const fs::path& source) {
        const std::string name = fileNameUtf8(source);
        const std::uint64_t offset = fileTell(_out.get(), _file);
        // Holds the place of the real header, since the CRC and sizes are known only after
        // compressing. A local header's length depends on the name alone (30 bytes plus the name,
        // so 41 for "userData.db"), which lets the second version overwrite this one exactly.
        write(header(0x04034b50, name, 0, 0, 0, 0));
        FilePtr in = openFile(source, "rb");
        z_stream z{};
        // Negative window bits give a raw DEFLATE stream without zlib's own header and checksum,
        // which is the form a ZIP entry holds.
        if (deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            throw QuorvelError(ErrorKind::State, "deflateInit2 failed");
        }
        uLong crc = crc32(0, nullptr, 0);
        std::uint64_t size = 0, packed = 0;
        int flush = Z_NO_FLUSH;
        while (flush != Z_FINISH) {
            const std::size_t got = std::fread(_in.data(), 1, _in.size(), in.get());
            // A short read means the end or an error, and ferror tells which. A file of exactly 1
            // MiB fills the first read and finishes on a second one of 0 bytes; an empty file
            // finishes on its first pass.
            if (got < _in.size()) {
                if (std::ferror(in.get()))
                    raiseFileError("Cannot read", source, errno);
                flush = Z_FINISH;
            }
            crc = crc32(crc, reinterpret_cast<const Bytef*>(_in.data()), static_cast<uInt>(got));
            size += got;
            z.next_in = reinterpret_cast<Bytef*>(_in.data());
            z.avail_in = static_cast<uInt>(got);
            // A full output buffer means deflate may hold more, so it runs again until space is
            // left over. Moving on earlier could overwrite input it has not yet consumed.
            do {
                z.next_out = reinterpret_cast<Bytef*>(_outBuffer.data());
                z.avail_out = static_cast<uInt>(_outBuffer.size());
                deflate(&z, flush);
                const std::size_t produced = _outBuffer.size() - z.avail_out;
                write(std::string_view(_outBuffer.data(), produced));
                packed += produced;
            } while (z.avail_out == 0);
        }
        deflateEnd(&z);
        // The end is remembered before going back to patch the header; without the return to it,
        // the next entry would overwrite this one's data.
        const std::uint64_t end = fileTell(_out.get(), _file);
        fileSeek(_out.get(), _file, offset);
        write(header(0x04034b50, name, crc, packed, size, 0));
        fileSeek(_out.get(), _file, end);
        // The directory records collect in memory because they must follow the last entry.
        _central += header(0x02014b50, name, crc, packed, size, offset);
        ++_count;
        return size;
    }

    // Writes the directory and the end record after the last add. The file is closed here, so
    // nothing can be added afterwards.
    void finish() {
        const std::uint64_t start = fileTell(_out.get(), _file);
        write(_central);
        std::string end;
        put32(end, 0x06054b50);
        put16(end, 0);
        put16(end, 0);
        // The count has only 16 bits here, so 70,000 entries are recorded as 65,535.
        put16(end, static_cast<std::uint32_t>(std::min<std::uint64_t>(_count, 0xffff)));
        put16(end, static_cast<std::uint32_t>(std::min<std::uint64_t>(_count, 0xffff)));
        put32(end, _central.size());
        put32(end, start);
        put16(end, 0);
        write(end);
        flushToDisk(_out.get(), _file);
        _out.reset();
    }

  private:
    // Builds both kinds of header, which share their middle fields. The central one has an extra
    // version field in front and, before the name, further fields ending with the offset of the
    // local header.
    static std::string header(std::uint32_t signature, const std::string& name, uLong crc,
                              std::uint64_t packed, std::uint64_t size, std::uint64_t offset) {
        const bool central = signature == 0x02014b50;
        std::string h;
        put32(h, signature);
        if (central)
            put16(h, 20);
        put16(h, 20);
        // Marks the name as UTF-8, matching what fileNameUtf8 supplies.
        put16(h, 0x0800);
        put16(h, 8);
        // A fixed time and date keep the archive's bytes independent of when the source files
        // changed.
        put16(h, 0);
        put16(h, 0x21);
        put32(h, crc);
        put32(h, packed);
        put32(h, size);
        put16(h, static_cast<std::uint32_t>(name.size()));
        put16(h, 0);
        if (central) {
            put16(h, 0);
            put16(h, 0);
            put16(h, 0);
            put32(h, 0644u << 16);
            put32(h, offset);
        }
        return h + name;
    }

    void write(std::string_view bytes) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), _out.get()) != bytes.size()) {
            raiseFileError("Cannot write", _file, errno);
        }
    }

    fs::path _file;
    FilePtr _out;
    // Both buffers are reused for each entry, so allocation is not repeated per file.
    std::vector<char> _in = std::vector<char>(kBufferSize);
    std::vector<char> _outBuffer = std::vector<char>(kBufferSize);
    std::string _central;
    std::uint64_t _count = 0;
};

}  // namespace

ArchiveFloorBytes runArchiveFloor(const std::vector<fs::path>& inputs, const fs::path& stagedOutput,
                                  const fs::path& outputFile) {
    ArchiveFloorBytes bytes;
    const auto secondsSince = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto start = std::chrono::steady_clock::now();
    std::vector<char> buffer(kBufferSize);
    for (const fs::path& input : inputs) {
        ArchivePtr archive = openArchive(input);
        const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            // The callback drops the bytes, but reading them still inflates and checks the entry.
            bytes.inflated += readEntry(archive.get(), static_cast<zip_uint64_t>(i), buffer,
                                        [](const char*, std::size_t) {});
        }
    }
    bytes.inflateSeconds = secondsSince(start);
    // Listing and sorting the staged files count towards the deflate half.
    const auto deflateStart = std::chrono::steady_clock::now();
    std::vector<fs::path> files;
    // Subfolders are not entered; only regular files directly in the folder are packed.
    for (const fs::directory_entry& entry : fs::directory_iterator(stagedOutput)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting keeps the entry order the same from run to run.
    std::sort(files.begin(), files.end());
    FloorZip zip(outputFile);
    for (const fs::path& file : files)
        bytes.deflated += zip.add(file);
    zip.finish();
    bytes.deflateSeconds = secondsSince(deflateStart);
    return bytes;
}

std::uint64_t runCopyLimit(const std::vector<fs::path>& inputs, std::uint64_t outputBytes,
                           const fs::path& outputFile) {
    std::vector<char> buffer(kBufferSize);
    FilePtr out = openFile(outputFile, "wb");
    std::uint64_t read = 0;
    std::uint64_t written = 0;
    for (const fs::path& input : inputs) {
        FilePtr in = openFile(input, "rb");
        std::size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0) {
            read += got;
            // The difference cannot go below zero, as no block takes more than what is left. With
            // inputs of 300 and 200 bytes and an output of 350, the first gives 300 and the second
            // 50. Once the output is full, take is 0 and the inputs are still read to their end.
            const std::size_t take =
                static_cast<std::size_t>(std::min<std::uint64_t>(got, outputBytes - written));
            writeBytes(out.get(), outputFile, buffer.data(), take);
            written += take;
        }
        if (std::ferror(in.get()))
            raiseFileError("Cannot read", input, errno);
    }
    // An output larger than the inputs (never for a merge) is filled up with the last bytes.
    while (written < outputBytes) {
        // If nothing was read, the buffer still holds its initial zeros, and those are written.
        const std::size_t take = static_cast<std::size_t>(
            std::min<std::uint64_t>(buffer.size(), outputBytes - written));
        writeBytes(out.get(), outputFile, buffer.data(), take);
        written += take;
    }
    flushToDisk(out.get(), outputFile);
    closeFile(std::move(out), outputFile);
    return read;
}

void extractEntry(const fs::path& archivePath, const std::string& name, const fs::path& target) {
    ArchivePtr archive = openArchive(archivePath);
    const zip_int64_t index = zip_name_locate(archive.get(), name.c_str(), 0);
    if (index < 0) {
        throw QuorvelError(ErrorKind::Format, "No " + name + " in " + pathToUtf8(archivePath));
    }
    // Opened only once the entry is found, so a missing name does not create or truncate the
    // target.
    FilePtr out = openFile(target, "wb");
    std::vector<char> buffer(kBufferSize);
    readEntry(archive.get(), static_cast<zip_uint64_t>(index), buffer,
              [&](const char* data, std::size_t size) {
                  if (std::fwrite(data, 1, size, out.get()) != size) {
                      raiseFileError("Cannot write", target, errno);
                  }
              });
}

std::int64_t runTableFloor(const fs::path& destination, const std::vector<fs::path>& sources) {
    // Set up as the engine sets up its destination; when the engine tunes its connection
    // further (cache size, journal), this one should follow, or the floor stops being one.
    Database db = Database::open(destination, Database::Mode::ReadWrite);
    // Rows are copied without remapping their references, and OR IGNORE does not cover foreign key
    // violations, so enforcement is off. SQLite ignores this setting inside a transaction, so it
    // comes before the first BEGIN.
    db.exec("PRAGMA foreign_keys = OFF; PRAGMA temp_store = MEMORY;");
    const auto quote = [](const std::string& name) { return "\"" + name + "\""; };
    // Gives an empty list for a table the schema does not have, which the copy loop uses to skip
    // it.
    const auto columnsOf = [&db, &quote](const std::string& schema, const std::string& table) {
        std::vector<std::pair<std::string, bool>> columns;  // name, is the rowid alias
        const auto rows = db.query("PRAGMA " + schema + ".table_info(" + quote(table) + ");");
        const auto sql =
            db.query("SELECT sql FROM " + schema + ".sqlite_master WHERE name = ?;", {table});
        std::string text = sql.empty() || sql[0].at(0).isNull() ? "" : sql[0].at(0).text();
        std::transform(text.begin(), text.end(), text.begin(), ::toupper);
        const bool withoutRowid = text.find("WITHOUT ROWID") != std::string::npos;
        int keyColumns = 0;
        for (const auto& row : rows)
            keyColumns += row["pk"].integer() > 0 ? 1 : 0;
        for (const auto& row : rows) {
            std::string type = row["type"].text();
            std::transform(type.begin(), type.end(), type.begin(), ::toupper);
            // SQLite makes a column the rowid alias when it is the sole primary key column, its
            // type is exactly INTEGER and the table has a rowid. "INT", or INTEGER in a two-column
            // key, does not qualify. The pk value is the column's place in the key, from 1, or 0
            // outside it.
            const bool alias =
                !withoutRowid && keyColumns == 1 && row["pk"].integer() == 1 && type == "INTEGER";
            columns.emplace_back(row["name"].text(), alias);
        }
        return columns;
    };

    std::int64_t inserted = 0;
    for (const fs::path& source : sources) {
        db.query("ATTACH DATABASE ? AS source;", {pathToUtf8(source)});
        db.exec("BEGIN;");
        const auto tables = db.query(
            "SELECT name FROM source.sqlite_master WHERE type = 'table' AND name NOT LIKE "
            "'sqlite_%' AND name NOT IN ('LastModified', 'grdb_migrations') ORDER BY rowid;");
        for (const auto& row : tables) {
            const std::string table = row.at(0).text();
            const auto target = columnsOf("main", table);
            if (target.empty())
                continue;
            const auto from = columnsOf("source", table);
            std::string list;
            // Both sides of the INSERT use this one list, so columns match by name even where
            // their order differs. With target columns NoteId (alias), Guid and Title, and a
            // source holding Title, Guid and NoteId, it becomes "Guid", "Title". Leaving out the
            // alias also keeps equal ids in different sources from clashing.
            for (const auto& [name, alias] : target) {
                const bool shared = std::any_of(from.begin(), from.end(),
                                                [&](const auto& c) { return c.first == name; });
                if (alias || !shared)
                    continue;
                list += (list.empty() ? "" : ", ") + quote(name);
            }
            db.exec("INSERT OR IGNORE INTO main." + quote(table) + " (" + list + ") SELECT " +
                    list + " FROM source." + quote(table) + ";");
            // Counts the rows the last INSERT added; ignored ones are not included.
            inserted += db.changes();
        }
        // The commit comes first because SQLite refuses to detach a database that an open
        // transaction uses. Detaching then frees the name for the next source.
        db.exec("COMMIT;");
        db.exec("DETACH DATABASE source;");
    }
    db.close();
    return inserted;
}

}  // namespace quorvel::bench
