#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <vector>

#include "domain/merge/past_merges.h"
#include "domain/merge/provenance.h"

class QJSEngine;
class QQmlEngine;

namespace quorvel {

// The merges the user saved last (PastMerges) as the window sees them: the QML singleton
// `PastMerges`. The dashboard offers the newest as what the next merge runs "since", and the
// settings let the user forget them all.
//
// Beside them, in a folder of its own, lies what each merge brought to its backups (the
// ProvenanceStore of provenance.h): every merge of the window keeps it there, and a merge since
// a past merge needs it to take anything as deleted. Forgetting the past merges forgets it too.
//
// Window's thread only. `changed` follows every change of the list this object sees.
class PastMergesModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PastMerges)
    QML_SINGLETON
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString latestPath READ latestPath NOTIFY changed)
    Q_PROPERTY(QString latestDateText READ latestDateText NOTIFY changed)
    Q_PROPERTY(bool anythingKept READ anythingKept NOTIFY changed)

  public:
    // Keeps the merges in "past-merges" and what each merge brought to its backups in
    // "provenance" inside `dataFolder`; each folder is made when first written.
    explicit PastMergesModel(const QString& dataFolder, QObject* parent = nullptr);

    static PastMergesModel* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // The application's data folder, as Qt names it (QStandardPaths::AppDataLocation): the one
    // the command line names appDataFolder() (app_data.h), so that both find the same merges.
    static QString appDataFolder();

    // The remembered merges' folder.
    QString folder() const;
    // The folder of what each merge brought to its backups: MergeOptions::provenanceFolder.
    QString provenanceFolder() const;
    int count() const { return static_cast<int>(_merges.size()); }
    // The newest remembered merge, null when there is none.
    QString latestPath() const;
    // When `path` is a remembered merge, the local date of that merge in the long form of the
    // locale in force ("Wednesday, May 1, 2024"); null otherwise.
    QString dateTextOf(const QString& path) const;
    QString latestDateText() const { return dateTextOf(latestPath()); }
    // Whether there is anything to forget: a remembered merge, or what a merge brought to its
    // backups (kept by every merge, saved or not). As of the last reload.
    bool anythingKept() const { return !_merges.empty() || _provenanceKept; }
    // Whether what the merge `mergedBackup` brought to its backups is on record, so that a
    // merge since it can tell which backups were restored from it. Reads the backup's manifest;
    // false when it cannot be read.
    bool knowsWhatItBrought(const QString& mergedBackup) const;

    // Remembers the merged backup `path` and tells whether it could. A failure is logged and
    // goes no further: the backup it came from is saved all the same.
    bool remember(const QString& path);
    // Forgets every remembered merge and what every merge brought to its backups; what cannot
    // be deleted is logged and stays.
    Q_INVOKABLE void forget();
    // Reads the folders again: after a change made by another program or a merge, or around
    // this object.
    void reload();

  signals:
    void changed();

  private:
    PastMerges _store;
    ProvenanceStore _provenance;
    std::vector<PastMerge> _merges;
    bool _provenanceKept = false;
};

}  // namespace quorvel
