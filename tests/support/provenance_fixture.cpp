/*
 * Builds a provenance record by hand and gives it to a ProvenanceStore on the chosen folder.
 * databaseHashOf extracts the database from the merged backup and hashes it; keepProvenance puts
 * that hash in the record, next to digests of the GUIDs that the test lists. The merged backup
 * must therefore exist before keepProvenance is called.
 */
#include "support/provenance_fixture.h"

#include <algorithm>

#include "infrastructure/archive/jwlibrary_archive.h"
#include "infrastructure/crypto/crypto.h"
#include "support/temp_dir.h"

namespace quorvel::test {

std::string databaseHashOf(const std::filesystem::path& backup) {
    // The extracted copy lives only as long as this object, so the hash is taken before the return
    // deletes it.
    TempDir scratch;
    ArchiveInput::open(backup)->extract(
        scratch.path(), [](const std::string& name) { return name == "userData.db"; });
    return sha256FileHex(scratch.path() / "userData.db");
}

void keepProvenance(const std::filesystem::path& mergedBackup, const std::filesystem::path& folder,
                    const std::vector<Brought>& inputs,
                    const std::vector<std::string>& freshNotes) {
    const auto digests = [](const std::vector<std::string>& guids) {
        std::vector<std::uint64_t> result;
        for (const std::string& guid : guids)
            result.push_back(identityDigest(guid));
        // Sorted by digest, not by GUID, so the order of a test's list has no effect; duplicates
        // stay.
        std::sort(result.begin(), result.end());
        return result;
    };
    MergeProvenance provenance;
    provenance.database = databaseHashOf(mergedBackup);
    provenance.time = "2024-05-01T00:00:00Z";
    provenance.fresh[static_cast<std::size_t>(DeletionKind::Note)] = digests(freshNotes);
    for (const Brought& input : inputs) {
        BroughtRecords brought;
        brought.backup = input.backup;
        brought.device = input.device;
        brought.keys[static_cast<std::size_t>(DeletionKind::Note)] = digests(input.notes);
        brought.keys[static_cast<std::size_t>(DeletionKind::Highlight)] = digests(input.highlights);
        provenance.inputs.push_back(std::move(brought));
    }
    ProvenanceStore(folder).keep(provenance);
}

}  // namespace quorvel::test
