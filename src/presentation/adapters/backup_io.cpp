#include "presentation/adapters/backup_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "base/error.h"
#include "domain/settings/preference_store.h"

namespace quorvel {
namespace {

const QString backupExtension = QStringLiteral("jwlibrary");

[[noreturn]] void fail(const QString& message) {
    throw QuorvelError(ErrorKind::FileSystem, message.toStdString());
}

}  // namespace

bool hasBackupExtension(const QString& path) {
    return path.endsWith(QStringLiteral(".jwlibrary"), Qt::CaseInsensitive);
}

void replaceFileAtomically(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("Could not read %1: %2").arg(source, in.errorString()));
    }
    // QSaveFile writes beside the target and renames over it on commit; on any failure the
    // temporary file is removed and the target stays untouched.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        fail(QStringLiteral("Could not write %1: %2").arg(target, out.errorString()));
    }
    constexpr qint64 chunk = 1 << 20;
    QByteArray buffer;
    while (!in.atEnd()) {
        buffer = in.read(chunk);
        if (buffer.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            fail(QStringLiteral("Could not read %1: %2").arg(source, in.errorString()));
        }
        if (out.write(buffer) != buffer.size()) {
            out.cancelWriting();
            fail(QStringLiteral("Could not write %1: %2").arg(target, out.errorString()));
        }
    }
    if (!out.commit()) {
        fail(QStringLiteral("Could not write %1: %2").arg(target, out.errorString()));
    }
}

void BackupIo::pickBackupFiles(std::function<void(QStringList)> done) {
    _dialogs.openFiles(QStringLiteral("Choose your backup files"), backupExtension,
                       [done = std::move(done)](std::optional<QStringList> chosen) {
                           QStringList kept;
                           for (const QString& path : chosen.value_or(QStringList())) {
                               if (!path.isEmpty() && hasBackupExtension(path)) {
                                   kept.append(path);
                               }
                           }
                           done(kept);
                       });
}

QString BackupIo::saveFolder() const {
    QString last = _lastSaveFolder;
    if (_store != nullptr) {
        last = QString::fromStdString(_store->readText(kLastSaveFolderKey).value_or(""));
    }
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void BackupIo::chooseSavePath(const QString& suggestedName,
                              std::function<void(std::optional<QString>)> done) {
    _dialogs.saveFile(QStringLiteral("Save your merged backup"), saveFolder(), suggestedName,
                      backupExtension, [done = std::move(done)](std::optional<QString> chosen) {
                          if (chosen && !hasBackupExtension(*chosen)) {
                              *chosen += QStringLiteral(".jwlibrary");
                          }
                          done(chosen);
                      });
}

void BackupIo::saveMergedFile(const QString& source, const QString& target) {
    replaceFileAtomically(source, target);
    const QString folder = QFileInfo(target).absolutePath();
    if (_store != nullptr) {
        _store->writeText(kLastSaveFolderKey, folder.toStdString());
    } else {
        _lastSaveFolder = folder;
    }
}

}  // namespace quorvel
