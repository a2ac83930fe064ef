/*
 * Builds a ZIP archive on an already open output, with all sizes and CRCs known before each
 * entry's header goes out. Plain entries are deflated by addFile on the calling thread or by
 * addFiles on worker threads, then written in order by the calling thread. Entries that are
 * already raw DEFLATE data are copied as they are while RawCheck inflates them on another thread.
 * Each written entry is recorded in _entries, with its offset in the output. finish() turns that
 * list into the central directory, so it has to come after the last entry.
 */
#include "infrastructure/archive/zip_writer.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "base/error.h"
#include "base/files.h"

namespace quorvel {

namespace {

constexpr std::size_t kBufferSize = 1 << 20;
constexpr std::uint64_t kMax32 = 0xFFFFFFFFu;
// In a ZIP header these maximum values mean that the real number stands in a Zip64 record. A value
// equal to the maximum therefore needs Zip64 too, which is why the comparisons use >= and not >.
constexpr std::uint64_t kMax16 = 0xFFFFu;
constexpr std::uint16_t kVersionMadeBy = 20;  // 2.0, host 0 (MS-DOS)
constexpr std::uint16_t kVersionNeeded = 20;
constexpr std::uint16_t kVersionNeededZip64 = 45;
constexpr std::uint16_t kFlagUtf8 = 0x0800;
constexpr std::uint16_t kMethodDeflate = 8;
// The upper 16 bits hold the Unix mode, here rw-r--r--.
constexpr std::uint32_t kExternalAttributes = 0644u << 16;

// Collects a header in memory, little-endian whatever the host's byte order, so that it can go out
// in one write. The number methods take 64 bits and keep the low ones: u16(0x0800) appends 00 08.
// A value that may be too large must be replaced by kMax16 or kMax32 before the call.
class Bytes {
  public:
    Bytes& u16(std::uint64_t v) {
        for (int i = 0; i < 2; ++i)
            _b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& u32(std::uint64_t v) {
        for (int i = 0; i < 4; ++i)
            _b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& u64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i)
            _b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& text(const std::string& s) {
        _b.insert(_b.end(), s.begin(), s.end());
        return *this;
    }
    const std::vector<unsigned char>& data() const { return _b; }

  private:
    std::vector<unsigned char> _b;
};

// Packs hours, minutes and seconds into 5, 6 and 5 bits. Seconds are halved to fit, so odd ones
// are rounded down: 13:45:31 becomes 26624 + 1440 + 15 = 28079.
std::uint16_t dosTime(const CivilTime& t) {
    if (t.year < 1980)
        return 0;
    return static_cast<std::uint16_t>((t.hour << 11) | (t.minute << 5) | (t.second / 2));
}

// Packs the year since 1980, the month and the day into 7, 4 and 5 bits: 15 March 2024 becomes
// 22528 + 96 + 15 = 22639. Earlier years become 1 January 1980, since day and month 0 would be no
// date. Years after 2107 are held at 2107, because 127 is the most that 7 bits take.
std::uint16_t dosDate(const CivilTime& t) {
    if (t.year < 1980)
        return static_cast<std::uint16_t>((1 << 5) | 1);
    const std::int64_t year = t.year > 2107 ? 2107 : t.year;
    return static_cast<std::uint16_t>(((year - 1980) << 9) | (t.month << 5) | t.day);
}

}  // namespace

void ZipWriter::write(const void* data, std::size_t size) {
    writeBytes(_out, _outputPath, data, size);
}

std::uint64_t ZipWriter::position() {
    return fileTell(_out, _outputPath);
}

namespace {

// Compressed data of small entries stays in memory; past this size it goes to a spool file, so
// memory does not grow with the size of a media file.
constexpr std::size_t kInMemoryLimit = 4 << 20;
// Threads that compress entries, and how far ahead of the entry being written they may run.
constexpr std::size_t kWorkers = 2;
// With 5 entries written, the workers may claim entries 5, 6 and 7 but not 8. This bounds how many
// finished results wait in memory or in spool files.
constexpr std::size_t kCompressAhead = 3;

// The counter keeps names apart that are made within one clock tick. It is atomic because several
// workers may start a spool file at the same time.
std::string spoolName() {
    static std::atomic<unsigned> counter{0};
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return ".quorvel-spool-" + std::to_string(ticks) + "-" + std::to_string(counter++);
}

}  // namespace

// The raw DEFLATE data of one entry, with its CRC and sizes, in memory or in a spool file that
// is deleted with this object.
struct ZipWriter::Compressed {
    std::uint32_t crc = 0;
    std::uint64_t uncompressedSize = 0;
    std::uint64_t compressedSize = 0;
    std::vector<unsigned char> memory;
    std::filesystem::path spoolPath;
    FilePtr spool;

    Compressed() = default;
    Compressed(Compressed&&) = default;
    Compressed& operator=(Compressed&&) = default;
    // The file is closed before it is removed, as Windows refuses to delete a file that is open in
    // the usual way. A failed removal is ignored, since a destructor must not throw.
    ~Compressed() {
        if (!spoolPath.empty()) {
            spool.reset();
            std::error_code ignored;
            std::filesystem::remove(spoolPath, ignored);
        }
    }

    // Moves to the spool file once and stays there: if 3.5 MiB are held and 1 MiB arrives, the 3.5
    // MiB are written to the new file first and the block after them, so the order of the bytes is
    // kept. spoolPath is set before the file is opened, so the destructor also cleans up when a
    // write fails halfway.
    void append(const unsigned char* data, std::size_t size, const std::filesystem::path& folder) {
        compressedSize += size;
        if (!spool && memory.size() + size <= kInMemoryLimit) {
            memory.insert(memory.end(), data, data + size);
            return;
        }
        if (!spool) {
            spoolPath = folder / spoolName();
            spool = openFile(spoolPath, "w+b");
            writeToSpool(memory.data(), memory.size());
            memory.clear();
            memory.shrink_to_fit();
        }
        writeToSpool(data, size);
    }

    void writeToSpool(const unsigned char* data, std::size_t size) {
        writeBytes(spool.get(), spoolPath, data, size);
    }
};

// An empty spoolFolder selects the temporary folder.
ZipWriter::ZipWriter(std::FILE* output, std::filesystem::path outputPath,
                     std::filesystem::path spoolFolder)
    : _out(output),
      _outputPath(std::move(outputPath)),
      _spoolFolder(spoolFolder.empty() ? temporaryFolder() : std::move(spoolFolder)) {}

// Writes nothing: without a call of finish() the output has no central directory.
ZipWriter::~ZipWriter() = default;

namespace {

// A reader of a plain file.
ZipWriter::ByteReader fileReader(const std::filesystem::path& path) {
    // The file is shared so that the returned reader can be copied. Copies read on from one common
    // position, and the file closes with the last of them.
    auto file = std::make_shared<FilePtr>(openFile(path, "rb"));
    return [file, path](unsigned char* buffer, std::size_t capacity) {
        const std::size_t got = std::fread(buffer, 1, capacity, file->get());
        // Bytes read before an error are still handed over; the error is raised by a call that
        // gets none. A result of 0 thus means the end of the file.
        if (got == 0 && std::ferror(file->get())) {
            raiseFileError("Cannot read", path, errno);
        }
        return got;
    };
}

}  // namespace

// Deflates one entry completely and returns its data with CRC and sizes. It changes no member of
// the writer and works on the buffers passed in, so several threads may run it at once as long as
// each has its own pair.
ZipWriter::Compressed ZipWriter::_compress(const FileEntry& file,
                                           const std::filesystem::path& spoolFolder,
                                           ByteBuffer& input, ByteBuffer& output) {
    const ByteReader read = file.open ? file.open() : fileReader(file.source);
    // One pair of buffers per worker, reused for every entry: allocating and faulting in fresh
    // megabytes per entry would serialise the workers on the process's memory map.
    input.resize(kBufferSize);
    output.resize(kBufferSize);

    z_stream stream{};
    // Negative window bits select raw DEFLATE without zlib's header and trailer, which is the form
    // ZIP stores. Level 1 is the fastest one that compresses.
    if (deflateInit2(&stream, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw QuorvelError(ErrorKind::State, "Cannot start DEFLATE compression.");
    }
    // Declared after deflateInit2 has succeeded, so that zlib's state is freed on return and when
    // reading or spooling throws.
    struct StreamEnd {
        z_stream* s;
        ~StreamEnd() { deflateEnd(s); }
    } streamEnd{&stream};

    Compressed result;
    if (!file.open) {
        std::error_code sizeError;
        // The size is just a hint to spare reallocations; if it is unknown or the file changes,
        // the result is the same. A file of 800 bytes reserves 800 + 100 + 64 = 964 bytes, and the
        // cap is the size at which data leaves memory anyway.
        const std::uint64_t size = std::filesystem::file_size(file.source, sizeError);
        if (!sizeError) {
            result.memory.reserve(static_cast<std::size_t>(
                std::min<std::uint64_t>(kInMemoryLimit, size + size / 8 + 64)));
        }
    }
    std::uint32_t crc = static_cast<std::uint32_t>(crc32(0L, Z_NULL, 0));
    int flush = Z_NO_FLUSH;
    do {
        const std::size_t got = read(input.data(), input.size());
        result.uncompressedSize += got;
        crc = static_cast<std::uint32_t>(crc32_z(crc, input.data(), got));
        // The end shows as a read of 0 bytes, so the stream is finished by a round of its own
        // without input. An empty source goes straight to that round and still gets a valid
        // DEFLATE stream, with CRC 0 and size 0.
        flush = got == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = input.data();
        stream.avail_in = static_cast<uInt>(got);
        do {
            stream.next_out = output.data();
            stream.avail_out = static_cast<uInt>(output.size());
            // Z_BUF_ERROR is no failure here: it comes back when the previous call filled the
            // output exactly and nothing is left to do. A full output buffer means that more may
            // be pending, so the loop goes on until deflate leaves room.
            if (deflate(&stream, flush) == Z_STREAM_ERROR) {
                throw QuorvelError(ErrorKind::State, "DEFLATE compression failed.");
            }
            result.append(output.data(), output.size() - stream.avail_out, spoolFolder);
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    result.crc = crc;
    if (result.spool) {
        flushFile(result.spool.get(), result.spoolPath);
    }
    return result;
}

ZipWriter::Entry ZipWriter::_header(const std::string& name, const CivilTime& localTime,
                                    std::uint32_t crc, std::uint64_t compressedSize,
                                    std::uint64_t uncompressedSize) {
    Entry entry;
    entry.name = name;
    entry.dosTime = dosTime(localTime);
    entry.dosDate = dosDate(localTime);
    // Taken before the header is written, as the central directory must point at the header's
    // first byte.
    entry.offset = position();
    entry.crc = crc;
    entry.uncompressedSize = uncompressedSize;
    entry.compressedSize = compressedSize;
    // One large size is enough to move both into the extra field, since a local header's Zip64
    // field has to hold the two together. That field takes 2 + 2 + 16 = 20 bytes, the length given
    // below.
    entry.zip64Local = entry.uncompressedSize >= kMax32 || entry.compressedSize >= kMax32;

    // Sizes and CRC are known before the header is written, so it needs no later patch.
    Bytes header;
    header.u32(0x04034b50)
        .u16(entry.zip64Local ? kVersionNeededZip64 : kVersionNeeded)
        .u16(kFlagUtf8)
        .u16(kMethodDeflate)
        .u16(entry.dosTime)
        .u16(entry.dosDate)
        .u32(entry.crc)
        .u32(entry.zip64Local ? kMax32 : entry.compressedSize)
        .u32(entry.zip64Local ? kMax32 : entry.uncompressedSize)
        .u16(name.size())
        .u16(entry.zip64Local ? 20 : 0)
        .text(name);
    if (entry.zip64Local) {
        header.u16(0x0001).u16(16).u64(entry.uncompressedSize).u64(entry.compressedSize);
    }
    write(header.data().data(), header.data().size());
    return entry;
}

// Writes the header and then the data from wherever it was kept. The entry joins _entries last, so
// one whose data could not be written is not listed.
void ZipWriter::_append(const std::string& name, const CivilTime& localTime, Compressed& data) {
    Entry entry =
        _header(name, localTime, data.crc, data.compressedSize, data.uncompressedSize);
    if (!data.spool) {
        write(data.memory.data(), data.memory.size());
    } else {
        // After the writes the position is at the end of the spool file. C also requires a seek or
        // flush between writing and reading the same stream.
        fileSeek(data.spool.get(), data.spoolPath, 0);
        ByteBuffer buffer(kBufferSize);
        std::size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), data.spool.get())) > 0) {
            write(buffer.data(), got);
        }
        if (std::ferror(data.spool.get())) {
            raiseFileError("Cannot read", data.spoolPath, errno);
        }
    }
    _entries.push_back(std::move(entry));
}

namespace {

// Buffers in flight between the copy of raw data and its check: the copy runs at most this far
// ahead.
constexpr std::size_t kCheckBuffers = 4;
// Inflated data is hashed and counted in pieces of at most this size and then overwritten, so
// memory stays bounded however far an entry expands.
constexpr std::size_t kInflateWindow = 256 << 10;

// The origin is put behind the message: "CRC error" for x becomes "CRC error (x)".
QuorvelError damaged(const std::string& what, const std::string& origin) {
    return QuorvelError(ErrorKind::Format, what + " (" + origin + ")");
}

}  // namespace

// Inflates raw DEFLATE entries to nowhere, on a thread of its own, while the calling thread
// copies them: each must inflate without error to the CRC and size its header records. The
// copy hands over each buffer it has written and takes it back once it is checked.
class ZipWriter::RawCheck {
  public:
    RawCheck() : _buffers(kCheckBuffers) {
        for (std::size_t i = 0; i < kCheckBuffers; ++i) {
            _buffers[i].resize(kBufferSize);
            _free.push_back(i);
        }
    }
    // Does not wait for the queue to drain: after _stop the thread finishes the item in hand and
    // drops the rest. A caller that wants the verdict has to call finish() first.
    ~RawCheck() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _changed.notify_all();
        if (_thread.joinable())
            _thread.join();
    }
    RawCheck(const RawCheck&) = delete;
    RawCheck& operator=(const RawCheck&) = delete;

    // An entry whose data inflates to its CRC but to another size than its header says: the
    // reader that unpacks it takes the data for what it is, so the header is mended.
    struct Resized {
        std::size_t entry;
        std::uint64_t size;
        std::string origin;
    };

    // Starts the entry that becomes the writer's entry number `entry`; fails with the first
    // failure found so far.
    void begin(std::size_t entry, const RawDeflate& expected, const std::string& origin) {
        // The thread starts with the first raw entry, so an archive without any does not pay for
        // one.
        if (!_thread.joinable())
            _thread = std::thread([this] { _run(); });
        std::lock_guard lock(_mutex);
        _rethrowIfFailed();
        _queue.push_back(Item{Item::Begin, entry, 0, expected, origin});
        _changed.notify_all();
    }

    // A free buffer of kBufferSize bytes, once the check has given one back.
    std::size_t takeBuffer() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return !_free.empty() || _failure; });
        _rethrowIfFailed();
        const std::size_t index = _free.back();
        _free.pop_back();
        return index;
    }
    unsigned char* data(std::size_t buffer) { return _buffers[buffer].data(); }
    // Returns an unused buffer by way of the queue, so that after construction the check thread
    // alone adds to _free.
    void giveBack(std::size_t buffer) { _push(Item{Item::Drop, buffer, 0, {}, {}}); }
    void submit(std::size_t buffer, std::size_t size) {
        _push(Item{Item::Data, buffer, size, {}, {}});
    }
    void end() { _push(Item{Item::End, 0, 0, {}, {}}); }

    // Waits until everything handed over is checked; fails with the first failure. Returns
    // the entries whose size needs mending.
    std::vector<Resized> finish() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _queue.empty() && !_busy; });
        _rethrowIfFailed();
        return std::move(_resized);
    }

  private:
    // One step of the check. The queue keeps the order of the calls, so each entry arrives as
    // Begin, its Data blocks and End.
    struct Item {
        enum Kind { Begin, Data, Drop, End } kind;
        std::size_t buffer;  // the buffer of Data and Drop, the entry's number for Begin
        std::size_t size;
        RawDeflate expected;
        std::string origin;
    };

    void _push(Item item) {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::move(item));
        }
        _changed.notify_all();
    }

    void _rethrowIfFailed() {
        if (_failure)
            std::rethrow_exception(_failure);
    }

    // Body of the check thread. The state of the entry being inflated lives in local variables and
    // carries over from one item to the next; the lock is released while an item is worked on.
    void _run() {
        z_stream stream{};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
            std::lock_guard lock(_mutex);
            _failure = std::make_exception_ptr(
                QuorvelError(ErrorKind::State, "Cannot start DEFLATE decompression."));
        }
        ByteBuffer window(kInflateWindow);
        RawDeflate expected;
        std::string origin;
        std::size_t entry = 0;
        std::uint32_t crc = 0;
        std::uint64_t size = 0;
        bool ended = false;
        while (true) {
            Item item;
            {
                std::unique_lock lock(_mutex);
                // Clearing _busy and notifying here reports the previous item as done, including
                // the buffer it put into _free. _busy is set again under the lock that removes the
                // next item, so finish() cannot see an empty queue while an item is still in work.
                _busy = false;
                _changed.notify_all();
                _changed.wait(lock, [this] { return _stop || !_queue.empty(); });
                if (_stop)
                    break;
                item = std::move(_queue.front());
                _queue.pop_front();
                _busy = true;
            }
            std::exception_ptr failure;
            bool failed = false;
            {
                std::lock_guard lock(_mutex);
                failed = _failure != nullptr;
            }
            // After a failure the remaining items are skipped, but their buffers are still
            // returned below.
            if (!failed) {
                try {
                    switch (item.kind) {
                    case Item::Begin:
                        inflateReset(&stream);
                        entry = item.buffer;
                        expected = item.expected;
                        origin = std::move(item.origin);
                        crc = static_cast<std::uint32_t>(crc32(0L, Z_NULL, 0));
                        size = 0;
                        ended = false;
                        break;
                    case Item::Data:
                        stream.next_in = _buffers[item.buffer].data();
                        stream.avail_in = static_cast<uInt>(item.size);
                        // Bytes after the end of the DEFLATE stream are ignored, as readers do.
                        while (stream.avail_in > 0 && !ended) {
                            stream.next_out = window.data();
                            stream.avail_out = static_cast<uInt>(window.size());
                            const int status = inflate(&stream, Z_NO_FLUSH);
                            const std::size_t produced = window.size() - stream.avail_out;
                            crc = static_cast<std::uint32_t>(crc32_z(crc, window.data(), produced));
                            size += produced;
                            if (status == Z_STREAM_END) {
                                ended = true;
                            } else if (status != Z_OK && status != Z_BUF_ERROR) {
                                throw damaged("Compressed data invalid", origin);
                            }
                        }
                        break;
                    case Item::End:
                        // A stream that was cut short has not reached its end mark. The CRC is
                        // compared before the size, so a different size is accepted for mending
                        // only when the data itself matches its CRC.
                        if (!ended)
                            throw damaged("Compressed data invalid", origin);
                        if (crc != expected.crc)
                            throw damaged("CRC error", origin);
                        if (size != expected.uncompressedSize) {
                            std::lock_guard lock(_mutex);
                            _resized.push_back({entry, size, origin});
                        }
                        break;
                    case Item::Drop:
                        break;
                    }
                } catch (...) {
                    failure = std::current_exception();
                }
            }
            std::lock_guard lock(_mutex);
            // Keeps the first failure.
            if (failure && !_failure)
                _failure = failure;
            if (item.kind == Item::Data || item.kind == Item::Drop)
                _free.push_back(item.buffer);
        }
        inflateEnd(&stream);
    }

    // A buffer belongs to whoever holds its index: the copy after takeBuffer(), the check from
    // submit() until the index is back in _free. Its bytes are therefore accessed without the
    // lock, while _mutex guards the queue, the lists, the failure and the two flags.
    std::vector<ByteBuffer> _buffers;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Item> _queue;
    std::vector<std::size_t> _free;
    std::exception_ptr _failure;
    std::vector<Resized> _resized;
    bool _busy = false;
    bool _stop = false;
    std::thread _thread;
};

// Copies data that is already compressed, under the CRC and sizes it came with. Needs file.raw and
// file.open to be set. The result of the check may come later, from a following begin(),
// takeBuffer() or finish(). A failure after the header is written leaves a begun entry in the
// output that _entries does not list.
void ZipWriter::_appendRaw(const FileEntry& file, const CivilTime& localTime, RawCheck& check) {
    const RawDeflate& raw = *file.raw;
    // The number is the index this entry will get in _entries, which holds as long as nothing else
    // is appended before the push at the end.
    check.begin(_entries.size(), raw, file.origin);
    const ByteReader read = file.open();
    Entry entry = _header(file.name, localTime, raw.crc, raw.compressedSize, raw.uncompressedSize);
    std::uint64_t copied = 0;
    while (true) {
        const std::size_t buffer = check.takeBuffer();
        std::size_t got = 0;
        try {
            got = read(check.data(buffer), kBufferSize);
        } catch (...) {
            check.giveBack(buffer);
            throw;
        }
        if (got == 0) {
            check.giveBack(buffer);
            break;
        }
        copied += got;
        // Checked before the write, so no more than the announced size reaches the output. With
        // 1500 bytes announced and a block that brings the total to 1600, the block is dropped and
        // the mismatch below raises the error.
        if (copied > raw.compressedSize) {
            check.giveBack(buffer);
            break;
        }
        write(check.data(buffer), got);
        check.submit(buffer, got);
    }
    if (copied != raw.compressedSize) {
        throw damaged("Compressed data invalid", file.origin);
    }
    check.end();
    _entries.push_back(std::move(entry));
}

// Compresses on the calling thread, with buffers that the writer keeps from one call to the next.
void ZipWriter::addFile(const std::string& name, const std::filesystem::path& source,
                        const CivilTime& localTime) {
    Compressed data = _compress(FileEntry{name, source}, _spoolFolder, _input, _output);
    _append(name, localTime, data);
}

void ZipWriter::addFiles(const std::vector<FileEntry>& files,
                         const std::function<CivilTime()>& takeTime,
                         const std::function<void()>& beforeEachEntry) {
    // Worker threads compress entries a few ahead of the one being written; entries are written
    // strictly in the given order as their data becomes ready.
    struct Shared {
        // Guards all the fields below. The vectors get their full size before a worker starts, so
        // their slots stay in place.
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::optional<Compressed>> results;
        std::vector<std::exception_ptr> errors;
        std::vector<CivilTime> times;
        std::size_t nextToClaim = 0;
        std::size_t written = 0;
        bool stop = false;
    } shared;
    const std::size_t count = files.size();
    shared.results.resize(count);
    shared.errors.resize(count);
    shared.times.resize(count);

    // Each worker claims the next index under the lock, compresses without it and stores the
    // outcome in that index's slot. An error does not end the worker: it waits in its slot until
    // the writing loop gets there, so the entries before it are still written.
    const auto work = [&]() {
        ByteBuffer input;
        ByteBuffer output;
        while (true) {
            std::size_t index = 0;
            {
                std::unique_lock lock(shared.mutex);
                shared.changed.wait(lock, [&] {
                    return shared.stop || shared.nextToClaim >= count ||
                           shared.nextToClaim < shared.written + kCompressAhead;
                });
                if (shared.stop || shared.nextToClaim >= count)
                    return;
                index = shared.nextToClaim++;
                // Called with the lock held, so the calls do not overlap and come in the order of
                // the entries, on a worker thread. The time is that of the claim, not of the
                // write.
                shared.times[index] = takeTime();
            }
            std::optional<Compressed> result;
            std::exception_ptr error;
            try {
                // Raw data is copied by the calling thread; it needs only its date here.
                if (!files[index].raw)
                    result.emplace(_compress(files[index], _spoolFolder, input, output));
                else
                    result.emplace();
            } catch (...) {
                error = std::current_exception();
            }
            {
                std::lock_guard lock(shared.mutex);
                shared.results[index] = std::move(result);
                shared.errors[index] = error;
            }
            shared.changed.notify_all();
        }
    };

    std::vector<std::thread> workers;
    // Stops and joins the workers on every way out, a failure included.
    struct Join {
        Shared& shared;
        std::vector<std::thread>& workers;
        ~Join() {
            {
                std::lock_guard lock(shared.mutex);
                shared.stop = true;
            }
            shared.changed.notify_all();
            for (std::thread& worker : workers)
                worker.join();
        }
    } join{shared, workers};
    // No more workers than entries; an empty list starts none.
    for (std::size_t i = 0; i < std::min(kWorkers, count); ++i) {
        workers.emplace_back(work);
    }

    RawCheck check;
    for (std::size_t i = 0; i < count; ++i) {
        if (beforeEachEntry) {
            beforeEachEntry();
        }
        Compressed data;
        {
            std::unique_lock lock(shared.mutex);
            // For raw data the worker stores an empty result, which is enough to end this wait.
            shared.changed.wait(lock, [&] { return shared.results[i] || shared.errors[i]; });
            if (shared.errors[i])
                std::rethrow_exception(shared.errors[i]);
            // Moved out of the slot so that memory or spool file is released at the end of this
            // round, not with the whole list.
            data = std::move(*shared.results[i]);
            shared.results[i].reset();
        }
        if (files[i].raw)
            _appendRaw(files[i], shared.times[i], check);
        else
            _append(files[i].name, shared.times[i], data);
        {
            std::lock_guard lock(shared.mutex);
            shared.written = i + 1;
        }
        shared.changed.notify_all();
    }
    // Sizes are mended after all entries are written, when every check has finished.
    for (const RawCheck::Resized& resized : check.finish()) {
        Entry& entry = _entries.at(resized.entry);
        // A size that changes the header's layout cannot be mended in place.
        if (entry.zip64Local || resized.size >= kMax32) {
            throw damaged("CRC error", resized.origin);
        }
        const std::uint64_t end = position();
        // The uncompressed size lies 22 bytes into the local header, after 18 bytes up to the
        // CRC's end and 4 of compressed size; for an entry at offset 1000 it fills bytes 1022 to
        // 1025. The position then returns to the end, where the next entry or the directory goes,
        // and the entry is updated so that the directory carries the same size.
        fileSeek(_out, _outputPath, entry.offset + 22);
        Bytes size;
        size.u32(resized.size);
        write(size.data().data(), size.data().size());
        fileSeek(_out, _outputPath, end);
        entry.uncompressedSize = resized.size;
    }
}

// Writes the central directory and the end records. Everything comes from _entries, whose offsets
// count from the start of the output.
void ZipWriter::finish() {
    const std::uint64_t directoryStart = position();
    for (const Entry& e : _entries) {
        const bool bigSize = e.uncompressedSize >= kMax32;
        const bool bigCompressed = e.compressedSize >= kMax32;
        const bool bigOffset = e.offset >= kMax32;
        // Unlike the local header, this extra field holds just the values that do not fit, in the
        // fixed order of uncompressed size, compressed size and offset. A small entry at 5 GiB
        // gets the offset alone: 8 bytes of data, 12 with the field's id and length.
        Bytes extra;
        if (bigSize)
            extra.u64(e.uncompressedSize);
        if (bigCompressed)
            extra.u64(e.compressedSize);
        if (bigOffset)
            extra.u64(e.offset);
        const bool zip64 = !extra.data().empty();

        Bytes header;
        header.u32(0x02014b50)
            .u16(kVersionMadeBy)
            .u16(zip64 || e.zip64Local ? kVersionNeededZip64 : kVersionNeeded)
            .u16(kFlagUtf8)
            .u16(kMethodDeflate)
            .u16(e.dosTime)
            .u16(e.dosDate)
            .u32(e.crc)
            .u32(bigCompressed ? kMax32 : e.compressedSize)
            .u32(bigSize ? kMax32 : e.uncompressedSize)
            .u16(e.name.size())
            .u16(zip64 ? extra.data().size() + 4 : 0)
            .u16(0)  // comment length
            .u16(0)  // disk number
            .u16(0)  // internal attributes
            .u32(kExternalAttributes)
            .u32(bigOffset ? kMax32 : e.offset)
            .text(e.name);
        if (zip64) {
            header.u16(0x0001).u16(extra.data().size());
            write(header.data().data(), header.data().size());
            write(extra.data().data(), extra.data().size());
        } else {
            write(header.data().data(), header.data().size());
        }
    }
    const std::uint64_t directoryEnd = position();
    const std::uint64_t directorySize = directoryEnd - directoryStart;
    const std::uint64_t count = _entries.size();
    // One value out of range is enough to need the Zip64 records. They come before the classic end
    // record, where readers find them by stepping back from it.
    const bool zip64End = count >= kMax16 || directorySize >= kMax32 || directoryStart >= kMax32;

    Bytes end;
    if (zip64End) {
        // The 44 counts the bytes of this record after the length field itself: 2 + 2 + 4 + 4 + 4
        // * 8.
        end.u32(0x06064b50)
            .u64(44)
            .u16(kVersionMadeBy)
            .u16(kVersionNeededZip64)
            .u32(0)
            .u32(0)
            .u64(count)
            .u64(count)
            .u64(directorySize)
            .u64(directoryStart);
        // The locator gives the position of the Zip64 record, which starts right where the
        // directory ended.
        end.u32(0x07064b50).u32(0).u64(directoryEnd).u32(1);
    }
    // Written in either case, since readers look for this record first. With 70000 entries its two
    // counts say 65535 and the real number stands in the Zip64 record.
    end.u32(0x06054b50)
        .u16(0)
        .u16(0)
        .u16(count >= kMax16 ? kMax16 : count)
        .u16(count >= kMax16 ? kMax16 : count)
        .u32(directorySize >= kMax32 ? kMax32 : directorySize)
        .u32(directoryStart >= kMax32 ? kMax32 : directoryStart)
        .u16(0);
    write(end.data().data(), end.data().size());
}

}  // namespace quorvel
