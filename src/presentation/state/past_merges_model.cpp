#include "presentation/state/past_merges_model.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QtDebug>

#include <exception>

#include "base/error.h"
#include "presentation/adapters/qt_paths.h"
#include "presentation/state/language_watch.h"
#include "presentation/qml_services.h"

namespace quorvel {

PastMergesModel::PastMergesModel(const QString& dataFolder, QObject* parent)
    : QObject(parent),
      _store(toFsPath(QDir(dataFolder).filePath(QStringLiteral("past-merges")))),
      _provenance(toFsPath(QDir(dataFolder).filePath(QString::fromUtf8(kProvenanceFolderName)))) {
    whenLanguageChanges(this, [this] { emit changed(); });
    reload();
}

PastMergesModel* PastMergesModel::create(QQmlEngine*, QJSEngine* jsEngine) {
    auto* object = qobject_cast<PastMergesModel*>(providedObject(jsEngine, kPastMergesService));
    if (object == nullptr) {
        qFatal("The QML engine's %s is not a PastMergesModel", kPastMergesService);
    }
    return object;
}

QString PastMergesModel::appDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString PastMergesModel::folder() const {
    return toQString(_store.folder());
}

QString PastMergesModel::provenanceFolder() const {
    return toQString(_provenance.folder());
}

bool PastMergesModel::knowsWhatItBrought(const QString& mergedBackup) const {
    try {
        return _provenance.knows(toFsPath(mergedBackup));
    } catch (const std::exception& error) {
        qWarning("Cannot look up what %s brought: %s", qUtf8Printable(mergedBackup),
                 describeError(error).c_str());
        return false;
    }
}

QString PastMergesModel::latestPath() const {
    return _merges.empty() ? QString() : toQString(_merges.front().path);
}

QString PastMergesModel::dateTextOf(const QString& path) const {
    for (const PastMerge& merge : _merges) {
        if (toQString(merge.path) == path) {
            const qint64 ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(merge.time.time_since_epoch())
                    .count();
            return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().date(),
                                      QLocale::LongFormat);
        }
    }
    return {};
}

void PastMergesModel::reload() {
    std::vector<PastMerge> merges;
    try {
        merges = _store.list();
    } catch (const std::exception& error) {
        // An unreadable folder offers nothing; merges go on as without one.
        qWarning("Cannot read the past merges: %s", describeError(error).c_str());
    }
    // Any file there is kept provenance (or a leftover of keeping it), which forgetting removes.
    const bool provenanceKept =
        !QDir(provenanceFolder())
             .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (merges != _merges || provenanceKept != _provenanceKept) {
        _merges = std::move(merges);
        _provenanceKept = provenanceKept;
        emit changed();
    }
}

bool PastMergesModel::remember(const QString& path) {
    bool remembered = true;
    try {
        _store.remember(toFsPath(path));
    } catch (const std::exception& error) {
        qWarning("Cannot remember the merge %s: %s", qUtf8Printable(path),
                 describeError(error).c_str());
        remembered = false;
    }
    reload();
    return remembered;
}

void PastMergesModel::forget() {
    // Each store goes on its own: a remembered merge that cannot be deleted is no reason to
    // keep what every merge brought.
    try {
        _store.forget();
    } catch (const std::exception& error) {
        qWarning("Cannot forget the past merges: %s", describeError(error).c_str());
    }
    try {
        _provenance.forget();
    } catch (const std::exception& error) {
        qWarning("Cannot forget what the past merges brought: %s", describeError(error).c_str());
    }
    reload();
}

}  // namespace quorvel
