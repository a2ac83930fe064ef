#pragma once

#include <filesystem>
#include <optional>

#include "base/time.h"

namespace quorvel {

// Where a backup's recency comes from, in the order the merge looks for it: its database's
// LastModified, else its manifest's date, else the backup file's modification time.
enum class RecencySource { Database, Manifest, File };

// What a look at one input file tells before any merge: whether it is a backup the merge can
// take, and the recency by which the merge would order it.
struct BackupCheck {
    enum class Verdict {
        Backup,      // a ZIP archive holding a userData.db
        NotBackup,   // readable, but not a ZIP archive, or one without a userData.db
        Unreadable,  // the file itself could not be read
    };
    Verdict verdict = Verdict::Unreadable;
    // The recency the merge would give it (see `openSource`); set only for a backup whose
    // database and manifest could be read.
    std::optional<Instant> lastModified;
    RecencySource recencySource = RecencySource::File;  // where `lastModified` came from
};

// Looks at the backup `path` as a merge would: unpacks only the files a merge unpacks to read
// it (its userData.db with any journal or write-ahead log, and its manifest.json) into
// `scratchFolder` (created when missing; the caller owns it and removes it afterwards) and
// reads its recency with the engine's own rule. Never throws for a bad input; any thread.
BackupCheck checkBackup(const std::filesystem::path& path,
                        const std::filesystem::path& scratchFolder);

}  // namespace quorvel
