#pragma once

// What the conflict card shows of one conflict: its texts in the app's words and the word
// differences of its two versions. Plain functions of their arguments, for any thread; the
// card's colours stay with the theme, which hands them to `diffMarkup`.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <string>

#include "domain/merge/conflict.h"

namespace quorvel {

// "This note differs between your backups" and the like.
QString conflictHeading(ConflictKind kind);

// Where the record sits, as a reader knows it: "Matthew 5 - nwtsty", "Psalm 23 - nwtsty",
// "Be Joyful - w January 2024". Empty when the place holds nothing to show.
QString conflictPlaceText(const ConflictPlace& place);

// A version's time in local time, "Jan 7, 2025, 10:32 AM"; a text that is no time is shown as
// it is.
QString conflictTimeText(const std::string& time);

// The card's data of `conflict`, as a map for QML:
//   kind         "note", "highlight", "inputField" or "bookmark"
//   kindLabel    "Note", "Highlight", "Input field", "Bookmark"
//   heading      conflictHeading
//   place        conflictPlaceText
//   detail       a line that says more about the conflict, or ""
//   canKeepBoth  whether "Keep both" may be answered
//   newest       "existing" or "incoming"
//   existing, incoming   one map per version:
//       backup, device, date ("edited <conflictTimeText>" for the record's own time, "backup
//       of <conflictTimeText>" for its backup's), details ("device · date"), newest (bool),
//       badge (what the merge's rule calls the version it prefers: "Newest" for notes, "Higher
//       version" for highlights, "Newest backup" for the rest; "" on the other side), choice
//       (the version the user chose earlier in this merge), title and text (lists of segments {kind: "same" | "removed" | "added",
//       text}: the existing version holds the words it loses, the incoming one those it brings;
//       two bookmarks are two records, so theirs are all "same")
// Of a record deleted on the incoming side and edited on the existing one (incomingDeleted), the
// heading says so, the detail names both devices, neither version is marked newest, and each
// version holds as well: label ("Edited on <device>", "Deleted on <device>"; the backup's file
// name without a device), keepText ("Keep the edited one", "Leave it deleted"), and details
// with the backup's file name in place of the device.
// With `decided`, the outcome as well:
//   outcome      "existing", "incoming" or "both"
//   outcomeText  what was kept and who decided, as a sentence
//   and in each version: state ("kept", "replaced", "leftOut") and stateText ("Kept", ...).
QVariantMap conflictCardData(const Conflict& conflict, bool decided);

// Rich text for a Text item of format RichText: the segments' texts escaped, removed ones struck
// through on `removedTint`, added ones on `addedTint`, blanks and line breaks kept as they are.
QString diffMarkup(const QVariantList& segments, const QColor& removedTint,
                   const QColor& addedTint);

// `diffMarkup` for the screens, as the QML singleton `ConflictText`. Window's thread.
class ConflictText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    using QObject::QObject;

    Q_INVOKABLE QString diffMarkup(const QVariantList& segments, const QColor& removedTint,
                                   const QColor& addedTint) const {
        return quorvel::diffMarkup(segments, removedTint, addedTint);
    }
};

}  // namespace quorvel
