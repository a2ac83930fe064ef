#pragma once

// What a merge brought to each of its inputs: the records of the merged backup that the input
// did not hold. A device restored from that merge holds them (less what it deleted since); a
// device that never restored it lacks all that the merge brought it. This is the proof a later
// merge since this one needs before it takes anything a backup lacks as deleted (see
// internal/ancestor.h).
//
// Records are named by identity, never by row number, so that a restore that renumbers rows
// changes nothing: a note or a highlight by its GUID, a bookmark by its publication's place and
// slot, an input field by its document's place and text tag, a tag assignment by its tag and
// what it tags. A place is its location key in the plain form (see _locationKey). Each identity
// is kept as a digest (identityDigest), which is short and says nothing of the study data; two
// records of one kind share a digest about once in 2^64 pairs, and a shared digest can only make
// a backup seem to hold a record it lacks, which the 5 % a restored backup may lack dwarfs.
//
// The records are kept beside the merged backup, never in it: a restored backup stays exactly
// what JW Library expects. They live in a folder of the app's data, one file per merge, named
// by the SHA-256 of the merged database, where the window and the command line both find them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/merge/deletion.h"

namespace quorvel {

// The digest an identity is kept as: the first 64 bits of its SHA-256, big-endian.
std::uint64_t identityDigest(std::string_view identity);

// A record of the merged backup in the version the merge gave it, where one of its inputs held
// another version.
struct UpdatedRecord {
    std::uint64_t identity = 0;  // identityDigest of its identity
    std::uint64_t version = 0;   // the digest of what a user sees of it (see ancestor.h)
    auto operator<=>(const UpdatedRecord&) const = default;
};

// What a merge brought to one of its inputs.
struct BroughtRecords {
    std::string backup;  // the input's file name
    std::string device;  // the device name in its manifest; may be empty
    // The digests of the identities of the records brought, by DeletionKind, sorted.
    std::array<std::vector<std::uint64_t>, 5> keys;
    // The records the input held in another version than the merge's, by DeletionKind, sorted.
    // A device restored from the merge holds the merge's version (unless it changed or deleted
    // the record since); one that never restored it holds its own.
    std::array<std::vector<UpdatedRecord>, 5> updated;

    // The records brought and updated.
    std::size_t total() const;
    bool operator==(const BroughtRecords&) const = default;
};

// What one merge brought to each of its inputs.
struct MergeProvenance {
    std::string database;               // SHA-256 of the merged userData.db, lower-case hex
    std::string time;                   // when it was made ("YYYY-MM-DDTHH:MM:SSZ")
    // The database hash of the merge this one was made since (its ancestor); empty when none.
    // The merges before the last one are found through it.
    std::string since;
    // The records of the merged backup that its ancestor did not hold, by DeletionKind, sorted:
    // what the inputs wrote since, and what one brought back. A device that restored the
    // ancestor and not this merge lacks them; none without an ancestor.
    std::array<std::vector<std::uint64_t>, 5> fresh;
    std::vector<BroughtRecords> inputs;  // in the order the merge was given them

    std::string toJsonString() const;
    // Fails with a format error on anything but what toJsonString writes.
    static MergeProvenance fromJsonString(std::string_view text);
    bool operator==(const MergeProvenance&) const = default;
};

// The name of the store's folder inside the app's data folder (appDataFolder()).
inline constexpr const char* kProvenanceFolderName = "provenance";

// The provenance of past merges, in a folder of its own. One thread at a time.
class ProvenanceStore {
  public:
    // How many merges are kept; keeping one more deletes the oldest. A merge older than these
    // proves nothing, which only keeps records.
    static constexpr std::size_t kKept = 20;

    // The folder is made when the first provenance is kept.
    explicit ProvenanceStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    const std::filesystem::path& folder() const { return _folder; }

    // Keeps `provenance` under its database's hash (written whole under another name, then
    // renamed), replacing one of the same hash, then deletes all but the newest kKept. Fails
    // with a file-system error when it cannot be written; nothing half-written is left.
    void keep(const MergeProvenance& provenance);

    // The provenance of the merge whose database has the SHA-256 `databaseHash`; none when
    // there is none, or what is there cannot be read.
    std::optional<MergeProvenance> find(std::string_view databaseHash) const;

    // The merges `last` was made since, newest first: its ancestor's, that one's ancestor's and
    // so on, as far as they are kept (a merge made without an ancestor ends the line).
    std::vector<MergeProvenance> before(const MergeProvenance& last) const;

    // Whether the merged backup `backup` has a provenance here, by the database hash its
    // manifest names: a quick look for the window, before a merge. False when the backup or
    // its manifest cannot be read.
    bool knows(const std::filesystem::path& backup) const;

    // Deletes every kept provenance, then the folder. Fails with a file-system error when one
    // cannot be deleted.
    void forget();

  private:
    std::filesystem::path _folder;
};

}  // namespace quorvel
