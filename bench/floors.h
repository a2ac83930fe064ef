#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quorvel::bench {

// The least work any merge of these archives does with their bytes: every entry of every input
// inflated once (the bytes are checked and dropped), and the files of `stagedOutput` (the
// merged backup's entries, unpacked) DEFLATE-compressed at level 1 into a ZIP archive at
// `outputFile`, flushed to disk. Returns the uncompressed bytes read and written, and the time
// each half took.
struct ArchiveFloorBytes {
    std::uint64_t inflated = 0;
    std::uint64_t deflated = 0;
    double inflateSeconds = 0;
    double deflateSeconds = 0;  // including the flush to disk
};
ArchiveFloorBytes runArchiveFloor(const std::vector<std::filesystem::path>& inputs,
                                  const std::filesystem::path& stagedOutput,
                                  const std::filesystem::path& outputFile);

// The copy limit: every input archive read once as it is, and a file of `outputBytes` bytes
// (taken from what was read) written to `outputFile` and flushed to disk, in one pass. No
// merge of these inputs can be faster than copying their bytes. Returns the bytes read.
std::uint64_t runCopyLimit(const std::vector<std::filesystem::path>& inputs,
                           std::uint64_t outputBytes, const std::filesystem::path& outputFile);

// Copies the rows of every table of each source database into `destination` with one plain
// `INSERT OR IGNORE INTO main.T (...) SELECT ... FROM source.T` per table, through ATTACH, one
// transaction per source, in the order given. The integer primary key is left to the
// destination to assign; rows that a unique constraint refuses are skipped, which costs the
// same lookup a merge makes. LastModified and tables the destination lacks are left out.
// Returns the number of rows inserted.
std::int64_t runTableFloor(const std::filesystem::path& destination,
                           const std::vector<std::filesystem::path>& sources);

// Unpacks the entry `name` of `archive` to `target`.
void extractEntry(const std::filesystem::path& archive, const std::string& name,
                  const std::filesystem::path& target);

}  // namespace quorvel::bench
