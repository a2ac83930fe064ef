#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/time.h"
#include "domain/merge/backup_check.h"
#include "domain/merge/merge_report.h"
#include "presentation/adapters/backup_io.h"

namespace quorvel {

class OwnedFolder;

// What a merge worker is asked to do: a copy of the chosen files, the output file, the folder
// in which the engine makes its work folder, and how conflicts are settled.
struct MergeRequest {
    std::vector<std::string> inputPaths;  // UTF-8
    std::string outputPath;               // UTF-8
    std::string workRoot;                 // UTF-8
    ConflictPolicy conflictPolicy = ConflictPolicy::Newest;
    // Applied before the policy, asking nothing: the user's answers of an earlier run of the
    // same inputs, with what they changed in its review.
    std::vector<ConflictDecision> decisions;
    // Under Ask: asks the user, called on the worker's thread; blocks until the user answers,
    // and returns at once once the merge is cancelled. Unset under the other policies.
    ConflictResolver resolveConflict;
};

// Runs one merge on the worker's thread: reports progress through `onProgress`, stops with a
// Cancelled error soon after `cancel` turns true, returns the report or throws.
using MergeRunner = std::function<MergeReport(
    const MergeRequest& request, const std::function<void(double, const std::string&)>& onProgress,
    std::shared_ptr<const std::atomic<bool>> cancel)>;

// The real merge: a JwMergeEngine with a fresh settings object holding the defaults, and the
// request's conflict policy and resolver.
MergeReport runMergeEngine(const MergeRequest& request,
                           const std::function<void(double, const std::string&)>& onProgress,
                           std::shared_ptr<const std::atomic<bool>> cancel);

// The state of one merge as the dashboard shows it: the chosen backups, the phase, the
// progress, the result or the failure, and where the result was saved.
//
// Every change emits `changed` (the controller's one notification). Window's thread only. The
// slow work runs elsewhere and comes back as queued calls, in order: the digests of added
// files on a thread per file, the merge on a worker thread per merge.
//
// The controller owns its merge threads until they have ended, a cancelled one that is still
// stopping included; `dispose` (and so the destructor) cancels the running merge and waits a
// few seconds at most for every thread. Each merge writes into a folder of its own in the
// temporary folder ("Quorvel-" and six random characters), which is also the engine's work
// root; the folder of a cancelled merge is removed once its thread has ended, the folder of a
// merged result stays until the next merge starts or the controller is reset. Before it runs,
// a merge removes what merges of windows that died left in such folders.
//
// A merge started while `askOnConflict` is on asks about each conflict: its worker posts the
// conflict here (`pendingConflict`) and waits until `answerConflict`; cancel, reset and dispose
// wake it at once. Otherwise the newest version is kept. Either way the conflicts met are in
// the report afterwards, for the review (`conflictCount`, `conflictAt`).
//
// Each merge start, cancel, reset and dispose begins a new generation of the controller's
// state. What a worker of an earlier generation sends is dropped, and so is the answer of a
// file dialog opened in an earlier generation. One file dialog at a time: asking for another
// while one is open does nothing.
//
// Made by the dashboard in QML (its file dialogs are then the ones given to the window's QML
// engine) or in C++ with explicit dialogs.
class MergeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MergePhase phase READ phase NOTIFY changed)
    Q_PROPERTY(QStringList files READ files NOTIFY changed)
    Q_PROPERTY(bool canMerge READ canMerge NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(QString progressMessage READ progressMessage NOTIFY changed)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY changed)
    Q_PROPERTY(QVariantList summaries READ summaries NOTIFY changed)
    Q_PROPERTY(qint64 totalAdded READ totalAdded NOTIFY changed)
    Q_PROPERTY(qint64 totalUpdated READ totalUpdated NOTIFY changed)
    Q_PROPERTY(QStringList warnings READ warnings NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QString savedPath READ savedPath NOTIFY changed)
    Q_PROPERTY(QString saveError READ saveError NOTIFY changed)
    Q_PROPERTY(bool hasUnsavedResult READ hasUnsavedResult NOTIFY changed)
    Q_PROPERTY(QString failedInput READ failedInput NOTIFY changed)
    Q_PROPERTY(QString dropRejection READ dropRejection NOTIFY changed)
    Q_PROPERTY(QString resultPath READ resultPath NOTIFY changed)
    Q_PROPERTY(QString newestPath READ newestPath NOTIFY changed)
    Q_PROPERTY(bool askOnConflict READ askOnConflict WRITE setAskOnConflict NOTIFY changed)
    Q_PROPERTY(bool hasPendingConflict READ hasPendingConflict NOTIFY changed)
    Q_PROPERTY(QVariantMap pendingConflict READ pendingConflict NOTIFY changed)
    Q_PROPERTY(QString totalsText READ totalsText NOTIFY changed)
    Q_PROPERTY(int conflictCount READ conflictCount NOTIFY changed)
    Q_PROPERTY(QStringList conflictSummaries READ conflictSummaries NOTIFY changed)
    Q_PROPERTY(int reviewChangeCount READ reviewChangeCount NOTIFY changed)
    Q_PROPERTY(QVariantList conflictKinds READ conflictKinds NOTIFY changed)

  public:
    enum MergePhase { Idle, Processing, Success, Failure };
    Q_ENUM(MergePhase)
    // The answers to a conflict, as `ConflictChoice` has them.
    enum ConflictAnswer { KeepExisting, KeepIncoming, KeepBoth, NewestForRest };
    Q_ENUM(ConflictAnswer)

    // What the controller takes from its surroundings; tests replace parts of it.
    struct Environment {
        std::function<QString()> tempFolder;  // the system's temporary folder
        std::function<QDate()> today;         // the local date
        MergeRunner runMerge = runMergeEngine;
    };

    // Without dialogs: QML gives it the dialogs of its engine when it first needs them.
    explicit MergeController(QObject* parent = nullptr);
    MergeController(BackupIo& backupIo, QObject* parent = nullptr);
    ~MergeController() override;

    void setEnvironment(Environment environment) { _env = std::move(environment); }
    // What `showSavedInFolder` calls with the folder, true when it could open it; by default the
    // system's file manager opens it. Tests replace it.
    void setFolderOpener(std::function<bool(const QString& folder)> open) {
        _openFolder = std::move(open);
    }

    MergePhase phase() const { return _phase; }
    QStringList files() const { return _files; }
    bool canMerge() const { return _files.size() >= 2 && _phase != Processing; }
    double progress() const { return _progress; }
    QString percentText() const;
    QString progressMessage() const { return _progressMessage; }
    const std::optional<MergeReport>& report() const { return _report; }
    bool hasReport() const { return _report.has_value(); }
    QVariantList summaries() const;
    qint64 totalAdded() const;
    qint64 totalUpdated() const;
    QStringList warnings() const;
    // The sentence over the summary: how many records were added and refreshed, and that
    // everything else was up to date only when no conflict was met and no warning given; null
    // without a report.
    QString totalsText() const;

    // Whether the next merge asks about each conflict (bound to the settings' switch); read when
    // a merge starts.
    bool askOnConflict() const { return _askOnConflict; }
    void setAskOnConflict(bool ask);
    // The conflict the running merge waits on, as `conflictCardData` gives it (undecided);
    // empty when it waits on none.
    bool hasPendingConflict() const { return _pendingConflict.has_value(); }
    QVariantMap pendingConflict() const { return _pendingCard; }
    // The conflicts of the report, and one of them as `conflictCardData` gives it (decided;
    // empty for an index out of range). Each is made when first asked for.
    int conflictCount() const;
    Q_INVOKABLE QVariantMap conflictAt(int index);
    // The report's `conflictSummaryLines`.
    QStringList conflictSummaries() const;
    // The kinds of conflict the report holds, in the order of ConflictKind, each as a map
    // {kind: "note" | "highlight" | "inputField" | "bookmark", label ("Notes"), count}.
    QVariantList conflictKinds() const;
    // The indexes of the report's conflicts of `kind` (a key above), all of them for "".
    Q_INVOKABLE QVariantList conflictIndexes(const QString& kind) const;

    // The review's changes: the user picks another outcome for conflict `index` (KeepExisting,
    // KeepIncoming, or KeepBoth where the conflict can keep both); picking what the merge kept
    // takes the change back. `conflictAt` shows a changed conflict with the outcome picked.
    // Nothing changes in the merged backup until `applyReviewChanges`.
    Q_INVOKABLE void changeInReview(int index, quorvel::MergeController::ConflictAnswer answer);
    int reviewChangeCount() const { return static_cast<int>(_reviewChanges.size()); }
    // Merges the same inputs again, asking nothing: every answer the user gave (while the merge
    // asked, or earlier in the review) and every change of the review is applied by the engine,
    // the rest is settled by the newest rule. Leads through the progress view to a new summary.
    // Does nothing without changes or outside the success view.
    Q_INVOKABLE void applyReviewChanges();
    // Texts below are null when they hold nothing.
    QString errorMessage() const { return _errorMessage; }
    QString savedPath() const { return _savedPath; }
    // Why the last attempt to save the merged backup failed; the success view shows it.
    QString saveError() const { return _saveError; }
    // Whether a merged backup waits in the temporary folder that the user has not saved yet:
    // leaving it (a new merge, closing the window) throws it away.
    bool hasUnsavedResult() const {
        return _phase == Success && _savedPath.isNull() && !_resultPath.isNull();
    }
    // The listed backup the last failed merge came from; null when it came from none of them.
    // It stays through `retry`, so that the list can mark it, until it is removed or another
    // merge starts.
    QString failedInput() const { return _failedInput; }
    QString dropRejection() const { return _dropRejection; }
    QString resultPath() const { return _resultPath; }
    QString pendingOutputPath() const { return _pendingOutputPath; }
    // Whether one of the controller's file dialogs is open.
    bool isDialogOpen() const { return _dialogOpen; }
    // How many merge threads the controller still owns (the running one and those stopping).
    int workerCount() const { return static_cast<int>(_workers.size()); }
    // The digest recorded for a listed file, null when none.
    QString hashOf(const QString& path) const { return _hashes.value(path); }
    // Whether files handed to `addFiles`, `addDroppedPaths` or `addPaths` are still being read.
    bool isAdding() const { return !_addQueue.empty(); }

    // The listed file the merge will build on: the one with the latest recency by the engine's
    // rule (read when the file was added), of equal ones the later listed; null when fewer than
    // two files are listed or none of them has a recency. A file gone since is passed over.
    QString newestPath() const;

    // Opens the open-file dialog and adds the chosen files, unless a dialog is open already.
    Q_INVOKABLE void addFiles();
    // Keeps the paths ending in ".jwlibrary" (any case), sets the refusal notice from the others
    // (or clears it), and adds the kept ones.
    Q_INVOKABLE void addDroppedPaths(const QStringList& paths);
    // `addDroppedPaths` for dropped items given as URLs.
    Q_INVOKABLE void addDroppedUrls(const QList<QUrl>& urls);
    // Appends each path unless it is listed already, its content equals a listed file's, or it
    // is readable but no backup (not a ZIP archive holding a userData.db); notices name or count
    // the skipped ones. A file that cannot be read at all is listed, for the merge to say why.
    // Files are read off the window's thread (content digest, the backup check and its recency),
    // one after the other, and applied in the order given; `addingDone` follows each call.
    void addPaths(const QStringList& paths);
    Q_INVOKABLE void removeFile(const QString& path);
    Q_INVOKABLE void clearDropRejection();
    Q_INVOKABLE void startMerge();
    // Stops the running merge without waiting for it (its engine deletes its work folder when
    // it stops, the controller its folder once its thread has ended), deletes the partial
    // output, and returns to idle with the list kept.
    Q_INVOKABLE void cancelMerge();
    // Answers the pending conflict and lets the merge go on. Does nothing when no conflict waits,
    // or for KeepBoth when the conflict cannot keep both.
    Q_INVOKABLE void answerConflict(quorvel::MergeController::ConflictAnswer answer);
    // Opens the save dialog, unless a dialog is open already, and writes the merged backup
    // where the user chose. A failed write keeps the success view and sets `saveError`.
    Q_INVOKABLE void saveResult();
    // Opens the folder the merged backup was saved in; does nothing before it was saved. When the
    // system cannot open it, a notice says where the file is.
    Q_INVOKABLE void showSavedInFolder();
    // Back to an empty idle controller; a merge still running is cancelled first. The merged
    // backup of the last merge is deleted from the temporary folder, saved or not.
    Q_INVOKABLE void reset();
    // From a failure back to the list, with every file still in it, so that a bad one can be
    // removed and the rest merged again. Does nothing in another phase.
    Q_INVOKABLE void retry();
    // Cancels a running merge, waits at most `kStopWaitMs` milliseconds in all for every merge
    // thread the controller owns to end, removes the folders of the cancelled ones and of the
    // last merge's result (the window that showed it is going), and drops every listener. A thread still running after that is let go with its folder: it deletes
    // itself when it ends. Called by the destructor too; blocks the window's thread while it
    // waits.
    void dispose();

    static constexpr int kStopWaitMs = 5000;

    // The last component of a path, and the path without it.
    Q_INVOKABLE static QString fileNameOf(const QString& path);
    Q_INVOKABLE static QString folderOf(const QString& path);
    // The file's local modification date as "Jan 7, 2025", or "" when it cannot be read.
    Q_INVOKABLE static QString modifiedDateText(const QString& path);
    // The date by which the merge ranks a listed file, as the list shows it: {text: "Jan 7,
    // 2025" (local), source: where it comes from, as a sentence for the tooltip}; the database's
    // LastModified, else the manifest's date, else the file's modification time. Empty texts for
    // a file that is gone or whose time cannot be read.
    Q_INVOKABLE QVariantMap fileDate(const QString& path) const;

    static QString friendlyDate(const QDateTime& time);
    static QString formatPercent(double progress);
    static QString summaryCountsText(std::int64_t added, std::int64_t updated);
    static QString dateStamp(const QDate& date);

  signals:
    void changed();
    void addingDone();
    // A save begun by `saveResult` has ended: `saved` when the merged backup now lies where the
    // user chose, false when the dialog was cancelled or the save failed (see `saveError`).
    void saveFinished(bool saved);
    // A one-shot notice for the bottom of the window.
    void noticeRequested(const QString& text);

  private:
    struct AddBatch {
        QStringList paths;
        int next = 0;
        int skipped = 0;
        QStringList refused{};  // read, but no backup
        bool added = false;
    };
    // What reading an added file off the window's thread found.
    struct FileCheck {
        std::optional<QString> digest;
        bool isBackup = true;
        std::optional<Instant> lastModified;  // the engine's recency
        RecencySource recencySource = RecencySource::File;
    };
    struct WorkerMessage;
    struct Worker;

    BackupIo* _backupIo();
    void _continueAdding();
    void _applyCheck(const QString& path, const FileCheck& check);
    void _receive(std::uint64_t generation, const WorkerMessage& message);
    void _workerEnded(std::uint64_t generation);
    void _stopWorker();
    void _saveTo(std::uint64_t generation, const QString& source,
                 const std::optional<QString>& target);
    void _fail(const QString& message, const QString& input = QString());
    // Starts a merge of `inputs` with `decisions`; `startMerge` and `applyReviewChanges`.
    void _start(const QStringList& inputs, std::vector<ConflictDecision> decisions,
                ConflictPolicy policy);
    // Deletes the folder of the last merge's result and forgets it.
    void _dropResult();

    BackupIo* _io = nullptr;
    Environment _env;
    std::function<bool(const QString&)> _openFolder;
    MergePhase _phase = Idle;
    QStringList _files;
    double _progress = 0;
    QString _progressMessage = QStringLiteral("");
    std::optional<MergeReport> _report;
    // The decided conflicts' card data, made when first asked for.
    std::vector<std::optional<QVariantMap>> _conflictCards;
    // The review's changes by conflict index, as the outcome the user picked.
    std::map<int, ConflictOutcome> _reviewChanges;
    bool _askOnConflict = false;
    std::optional<Conflict> _pendingConflict;
    QVariantMap _pendingCard;
    QString _errorMessage;
    QString _savedPath;
    QString _dropRejection;
    QString _resultPath;
    // The locked folder that holds `_resultPath`, shared with its worker until that has ended.
    std::shared_ptr<OwnedFolder> _resultFolder;
    QString _saveError;
    QString _pendingOutputPath;
    QString _failedInput;
    // The inputs of the merge whose result is shown: the merged backup is never saved over one.
    QStringList _mergedInputs;
    QHash<QString, QString> _hashes;
    QHash<QString, Instant> _recency;
    QHash<QString, RecencySource> _recencySource;
    std::uint64_t _generation = 0;
    // Every merge thread not yet ended, oldest first; the running merge's is the one of the
    // current generation while the phase is processing.
    std::vector<std::unique_ptr<Worker>> _workers;
    bool _dialogOpen = false;
    std::deque<AddBatch> _addQueue;
    bool _hashing = false;
};

}  // namespace quorvel
