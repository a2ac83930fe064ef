#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "domain/merge/provenance.h"

namespace quorvel::test {

// What a hand-made last merge brought to one of its inputs, by identity: notes and highlights by
// GUID.
struct Brought {
    std::string backup;
    std::string device;
    std::vector<std::string> notes;
    std::vector<std::string> highlights;
};

// Keeps in `folder` the provenance of the merged backup `mergedBackup` (found by the hash of its
// database, as a merge since it looks it up), saying that its merge brought `inputs` what they
// name and that the notes `freshNotes` were new in it. For tests whose last merge is made by
// hand rather than by a merge.
void keepProvenance(const std::filesystem::path& mergedBackup, const std::filesystem::path& folder,
                    const std::vector<Brought>& inputs,
                    const std::vector<std::string>& freshNotes = {});

// The hash of the database inside the backup `backup`, as a merge finds its provenance by.
std::string databaseHashOf(const std::filesystem::path& backup);

}  // namespace quorvel::test
