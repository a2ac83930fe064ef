#include "domain/merge/backup_check.h"

#include <exception>

#include "base/error.h"
#include "base/files.h"
#include "domain/merge/internal/source.h"
#include "infrastructure/archive/jwlibrary_archive.h"

namespace quorvel {

BackupCheck checkBackup(const std::filesystem::path& path,
                        const std::filesystem::path& scratchFolder) {
    BackupCheck check;
    try {
        detail::unpackInputDatabase(*ArchiveInput::open(path), scratchFolder);
    } catch (const QuorvelError& error) {
        // The reader's own failures mean the content is no archive; a file that cannot be read
        // or written says nothing about what it holds.
        check.verdict = error.kind() == ErrorKind::FileSystem ? BackupCheck::Verdict::Unreadable
                                                              : BackupCheck::Verdict::NotBackup;
        return check;
    } catch (const std::exception&) {
        return check;
    }
    if (!fileExists(scratchFolder / "userData.db")) {
        check.verdict = BackupCheck::Verdict::NotBackup;
        return check;
    }
    check.verdict = BackupCheck::Verdict::Backup;
    try {
        const auto source = detail::openSource(path, scratchFolder);
        check.lastModified = source->lastModified;
        check.recencySource = source->recencySource;
    } catch (const std::exception&) {
        // A database or manifest the merge cannot read either: it fails there, with its reason.
    }
    return check;
}

}  // namespace quorvel
