#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <vector>

#include "domain/merge/past_merges.h"

class QJSEngine;
class QQmlEngine;

namespace quorvel {

// The merges the user saved last (PastMerges) as the window sees them: the QML singleton
// `PastMerges`. The dashboard offers the newest as what the next merge runs "since", and the
// settings let the user forget them all.
//
// Window's thread only. `changed` follows every change of the list this object sees.
class PastMergesModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PastMerges)
    QML_SINGLETON
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString latestPath READ latestPath NOTIFY changed)
    Q_PROPERTY(QString latestDateText READ latestDateText NOTIFY changed)

  public:
    // Keeps the merges in `folder`, made when the first one is remembered.
    explicit PastMergesModel(const QString& folder, QObject* parent = nullptr);

    static PastMergesModel* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // The program's folder: "past-merges" in the application's data folder.
    static QString appFolder();

    QString folder() const;
    int count() const { return static_cast<int>(_merges.size()); }
    // The newest remembered merge, null when there is none.
    QString latestPath() const;
    // When `path` is a remembered merge, the local date of that merge in the long form of the
    // locale in force ("Wednesday, May 1, 2024"); null otherwise.
    QString dateTextOf(const QString& path) const;
    QString latestDateText() const { return dateTextOf(latestPath()); }

    // Remembers the merged backup `path` and tells whether it could. A failure is logged and
    // goes no further: the backup it came from is saved all the same.
    bool remember(const QString& path);
    // Forgets every remembered merge; what cannot be deleted is logged and stays listed.
    Q_INVOKABLE void forget();
    // Reads the list from the folder again: after a change made by another program, or around
    // this object.
    void reload();

  signals:
    void changed();

  private:
    PastMerges _store;
    std::vector<PastMerge> _merges;
};

}  // namespace quorvel
