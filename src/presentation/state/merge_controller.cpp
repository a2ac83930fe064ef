#include "presentation/state/merge_controller.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <variant>

#include "base/error.h"
#include "base/paths.h"
#include "domain/merge/backup_check.h"
#include "domain/merge/jw_merge_engine.h"
#include "infrastructure/crypto/crypto.h"
#include "presentation/qml_services.h"
#include "presentation/state/conflict_view.h"

namespace quorvel {
namespace {

// A thread that runs one piece of work. The object lives on the thread that started it, so
// calls queued to it from the work run there, and are dropped once the object is gone.
class TaskThread : public QThread {
  public:
    explicit TaskThread(std::function<void(TaskThread*)> work) : _work(std::move(work)) {}

    // Lets the object delete itself on the starting thread once the work has ended.
    void deleteWhenDone() { connect(this, &QThread::finished, this, &QObject::deleteLater); }

    // Runs `call` on the thread that started this one, after everything queued before it.
    void post(std::function<void()> call) {
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    }

  protected:
    void run() override { _work(this); }

  private:
    std::function<void(TaskThread*)> _work;
};

std::filesystem::path toPath(const QString& path) {
    return pathFromUtf8(path.toStdString());
}

std::optional<QDateTime> modifiedTimeOrNull(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return std::nullopt;
    }
    const QDateTime time = info.lastModified();
    if (!time.isValid()) {
        return std::nullopt;
    }
    return time.toLocalTime();
}

// Carries one merge's conflicts from its worker to the window's thread and the answers back.
// The worker blocks in `ask` until `answer` or `stop`; once stopped, every ask returns at once.
// Any thread.
class ConflictExchange {
  public:
    // Calls `post` to show the conflict and waits for the answer. After `stop`, returns
    // NewestForRest without posting. (After a NewestForRest answer the engine asks no more.)
    ConflictChoice ask(const std::function<void()>& post) {
        std::unique_lock lock(_mutex);
        if (_stopped) {
            return ConflictChoice::NewestForRest;
        }
        _answer.reset();  // an answer to an earlier conflict is no answer to this one
        post();
        _wake.wait(lock, [this] { return _answer.has_value() || _stopped; });
        if (_stopped) {
            return ConflictChoice::NewestForRest;
        }
        const ConflictChoice choice = *_answer;
        _answer.reset();
        return choice;
    }

    void answer(ConflictChoice choice) {
        {
            const std::lock_guard lock(_mutex);
            _answer = choice;
        }
        _wake.notify_all();
    }

    void stop() {
        {
            const std::lock_guard lock(_mutex);
            _stopped = true;
        }
        _wake.notify_all();
    }

  private:
    std::mutex _mutex;
    std::condition_variable _wake;
    std::optional<ConflictChoice> _answer;
    bool _stopped = false;
};

ConflictChoice toChoice(MergeController::ConflictAnswer answer) {
    switch (answer) {
        case MergeController::KeepIncoming:
            return ConflictChoice::KeepIncoming;
        case MergeController::KeepBoth:
            return ConflictChoice::KeepBoth;
        case MergeController::NewestForRest:
            return ConflictChoice::NewestForRest;
        case MergeController::KeepExisting:
            break;
    }
    return ConflictChoice::KeepExisting;
}

const QString staleFileMessage =
    QStringLiteral("The merged file is no longer available. Please merge again.");

}  // namespace

// A merge thread and what the controller needs to stop it and to tidy up after it.
struct MergeController::Worker {
    std::uint64_t generation = 0;
    std::unique_ptr<TaskThread> thread;
    std::shared_ptr<std::atomic<bool>> cancel;
    std::shared_ptr<ConflictExchange> conflicts;
    QString folder;          // the merge's own folder in the temporary folder
    bool cancelled = false;  // then its folder goes once the thread has ended
};

struct MergeController::WorkerMessage {
    struct Progress {
        double fraction;
        QString message;
    };
    // A conflict the merge waits on.
    struct Ask {
        Conflict conflict;
    };
    struct Done {
        MergeReport report;
    };
    struct Error {
        QString message;
    };
    // An error that escaped the worker's own handling: its description first.
    struct ErrorReport {
        QStringList items;
    };
    std::variant<Progress, Ask, Done, Error, ErrorReport> value;
};

MergeReport runMergeEngine(const MergeRequest& request,
                           const std::function<void(double, const std::string&)>& onProgress,
                           std::shared_ptr<const std::atomic<bool>> cancel) {
    // Each merge of the window works in a folder "Quorvel-XXXXXX" of its own; those of windows
    // that died during a merge still hold the dead merge's files, and a folder left empty by
    // that goes too. Folders of running merges are locked and stay, as do merged results.
    const std::filesystem::path workRoot = pathFromUtf8(request.workRoot);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(workRoot.parent_path(), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::filesystem::path folder = entry->path();
        if (folder == workRoot || fileNameUtf8(folder).rfind("Quorvel-", 0) != 0)
            continue;
        std::error_code ignored;
        if (!entry->is_directory(ignored))
            continue;
        removeAbandonedMergeFiles(folder);
        std::filesystem::remove(folder, ignored);  // only when nothing is left in it
    }

    MergeOptions options;  // a fresh settings object: the defaults, device name "Quorvel"
    options.cancel = std::move(cancel);
    options.conflictPolicy = request.conflictPolicy;
    options.resolveConflict = request.resolveConflict;
    JwMergeEngine engine(onProgress, std::move(options));
    std::vector<std::filesystem::path> inputs;
    for (const std::string& path : request.inputPaths) {
        inputs.push_back(pathFromUtf8(path));
    }
    return engine.merge(inputs, pathFromUtf8(request.outputPath), pathFromUtf8(request.workRoot));
}

MergeController::MergeController(QObject* parent) : QObject(parent) {}

MergeController::MergeController(BackupIo& backupIo, QObject* parent)
    : QObject(parent), _io(&backupIo) {}

MergeController::~MergeController() {
    dispose();
}

BackupIo* MergeController::_backupIo() {
    if (_io == nullptr) {
        if (QQmlEngine* engine = qmlEngine(this)) {
            _io = backupIoFor(engine);
        }
    }
    return _io;
}

QString MergeController::formatPercent(double progress) {
    const long long percent = progress > 0 ? std::llround(progress * 100) : 0;
    return QString::number(percent) + QLatin1Char('%');
}

QString MergeController::percentText() const {
    return formatPercent(_progress);
}

QString MergeController::summaryCountsText(std::int64_t added, std::int64_t updated) {
    QStringList parts;
    if (added > 0) {
        parts.append(QStringLiteral("%1 added").arg(added));
    }
    if (updated > 0) {
        parts.append(QStringLiteral("%1 updated").arg(updated));
    }
    return parts.join(QStringLiteral(", "));
}

QVariantList MergeController::summaries() const {
    QVariantList list;
    if (!_report) {
        return list;
    }
    for (const CategorySummary& summary : _report->categorySummaries()) {
        list.append(QVariantMap{
            {QStringLiteral("label"), QString::fromStdString(summary.label)},
            {QStringLiteral("counts"), summaryCountsText(summary.added, summary.updated)},
        });
    }
    return list;
}

qint64 MergeController::totalAdded() const {
    qint64 total = 0;
    if (_report) {
        for (const CategorySummary& summary : _report->categorySummaries()) {
            total += summary.added;
        }
    }
    return total;
}

qint64 MergeController::totalUpdated() const {
    qint64 total = 0;
    if (_report) {
        for (const CategorySummary& summary : _report->categorySummaries()) {
            total += summary.updated;
        }
    }
    return total;
}

QStringList MergeController::warnings() const {
    QStringList list;
    if (_report) {
        for (const std::string& warning : _report->warnings) {
            list.append(QString::fromStdString(warning));
        }
    }
    return list;
}

QString MergeController::totalsText() const {
    if (!_report) {
        return {};
    }
    QString text = QStringLiteral("%1 records were added and %2 were refreshed from your older "
                                  "backups.")
                       .arg(totalAdded())
                       .arg(totalUpdated());
    // Where versions differed or something was dropped, not all the rest was up to date.
    if (_report->conflicts.empty() && _report->warnings.empty()) {
        text += QStringLiteral(" Everything else was already up to date.");
    }
    return text;
}

void MergeController::setAskOnConflict(bool ask) {
    if (ask == _askOnConflict) {
        return;
    }
    _askOnConflict = ask;
    emit changed();
}

int MergeController::conflictCount() const {
    return _report ? static_cast<int>(_report->conflicts.size()) : 0;
}

QVariantMap MergeController::conflictAt(int index) {
    if (index < 0 || index >= conflictCount()) {
        return {};
    }
    std::optional<QVariantMap>& card = _conflictCards.at(static_cast<std::size_t>(index));
    if (!card) {
        card = conflictCardData(_report->conflicts[static_cast<std::size_t>(index)], true);
    }
    return *card;
}

QStringList MergeController::conflictSummaries() const {
    QStringList list;
    if (_report) {
        for (const std::string& line : conflictSummaryLines(_report->conflicts)) {
            list.append(QString::fromStdString(line));
        }
    }
    return list;
}

QString MergeController::newestPath() const {
    if (_files.size() < 2) {
        return {};
    }
    QString newest;
    Instant newestTime{};
    for (const QString& path : _files) {
        const auto found = _recency.constFind(path);
        if (found == _recency.constEnd() || !QFileInfo::exists(path)) {
            continue;
        }
        // The engine sorts its inputs stably by recency and builds on the last: of equal
        // times, the later listed.
        if (newest.isNull() || *found >= newestTime) {
            newest = path;
            newestTime = *found;
        }
    }
    return newest;
}

QString MergeController::fileNameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

QString MergeController::folderOf(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).path());
}

QString MergeController::friendlyDate(const QDateTime& time) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate date = time.toLocalTime().date();
    return QStringLiteral("%1 %2, %3")
        .arg(QLatin1String(months[date.month() - 1]))
        .arg(date.day())
        .arg(date.year());
}

QString MergeController::modifiedDateText(const QString& path) {
    const std::optional<QDateTime> time = modifiedTimeOrNull(path);
    return time ? friendlyDate(*time) : QString();
}

QString MergeController::dateStamp(const QDate& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

void MergeController::addFiles() {
    if (_dialogOpen) {
        return;
    }
    BackupIo* io = _backupIo();
    if (io == nullptr) {
        return;
    }
    _dialogOpen = true;
    io->pickBackupFiles(
        [self = QPointer<MergeController>(this), generation = _generation](QStringList paths) {
            if (!self) {
                return;
            }
            self->_dialogOpen = false;
            if (generation == self->_generation) {
                self->addPaths(paths);
            }
        });
}

void MergeController::addDroppedPaths(const QStringList& paths) {
    QStringList kept;
    int refused = 0;
    for (const QString& path : paths) {
        if (hasBackupExtension(path)) {
            kept.append(path);
        } else {
            ++refused;
        }
    }
    if (refused == 0) {
        _dropRejection = QString();
    } else if (refused == 1) {
        _dropRejection =
            QStringLiteral("1 file was skipped - only .jwlibrary backups are supported.");
    } else {
        _dropRejection =
            QStringLiteral("%1 files were skipped - only .jwlibrary backups are supported.")
                .arg(refused);
    }
    addPaths(kept);
}

void MergeController::addDroppedUrls(const QList<QUrl>& urls) {
    QStringList paths;
    for (const QUrl& url : urls) {
        paths.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
    }
    addDroppedPaths(paths);
}

void MergeController::addPaths(const QStringList& paths) {
    _addQueue.push_back(AddBatch{paths});
    if (!_hashing) {
        _continueAdding();
    }
}

void MergeController::_continueAdding() {
    while (!_addQueue.empty()) {
        AddBatch& batch = _addQueue.front();
        if (batch.next >= batch.paths.size()) {
            if (!batch.refused.isEmpty()) {
                const QString notice =
                    batch.refused.size() == 1
                        ? QStringLiteral("%1 is not a JW Library backup.")
                              .arg(fileNameOf(batch.refused.first()))
                        : QStringLiteral("Skipped %1 files - they're not JW Library backups.")
                              .arg(batch.refused.size());
                _dropRejection =
                    _dropRejection.isNull() ? notice : _dropRejection + QLatin1Char(' ') + notice;
            }
            if (batch.skipped > 0) {
                const QString notice =
                    batch.skipped == 1
                        ? QStringLiteral(
                              "Skipped 1 file - it's identical to one already in your list.")
                        : QStringLiteral(
                              "Skipped %1 files - they're identical to ones already "
                              "in your list.")
                              .arg(batch.skipped);
                _dropRejection =
                    _dropRejection.isNull() ? notice : _dropRejection + QLatin1Char(' ') + notice;
            }
            const bool notify = batch.added || !_dropRejection.isNull();
            _addQueue.pop_front();
            if (notify) {
                emit changed();
            }
            emit addingDone();
            continue;
        }
        const QString path = batch.paths.at(batch.next);
        if (_files.contains(path)) {
            ++batch.skipped;
            ++batch.next;
            continue;
        }
        // The file is read on a thread of its own so that a large file does not freeze the
        // window; the result comes back here before the next path is looked at.
        _hashing = true;
        const QString tempFolder = _env.tempFolder ? _env.tempFolder() : QDir::tempPath();
        auto* thread = new TaskThread([path, tempFolder,
                                       self = QPointer<MergeController>(this)](TaskThread* task) {
            FileCheck check;
            try {
                check.digest = QString::fromStdString(sha256FileHex(toPath(path)));
            } catch (...) {
                // Any failure to read counts as no digest.
            }
            {
                // Not "Quorvel-": a merge starting meanwhile clears such folders it finds.
                QTemporaryDir scratch(
                    QDir(tempFolder).filePath(QStringLiteral("quorvel-check-XXXXXX")));
                if (scratch.isValid()) {
                    const BackupCheck backup = checkBackup(toPath(path), toPath(scratch.path()));
                    check.isBackup = backup.verdict != BackupCheck::Verdict::NotBackup;
                    check.lastModified = backup.lastModified;
                }
            }
            task->post([self, path, check] {
                if (self) {
                    self->_applyCheck(path, check);
                }
            });
        });
        thread->deleteWhenDone();
        thread->start();
        return;
    }
}

void MergeController::_applyCheck(const QString& path, const FileCheck& check) {
    _hashing = false;
    AddBatch& batch = _addQueue.front();
    ++batch.next;
    const std::optional<QString>& digest = check.digest;
    // A path added meanwhile by an earlier call's duplicate is checked again here.
    if (_files.contains(path)) {
        ++batch.skipped;
    } else if (!check.isBackup) {
        batch.refused.append(path);
    } else if (!digest) {
        _files.append(path);
        batch.added = true;
    } else {
        bool duplicate = false;
        for (const QString& entry : std::as_const(_files)) {
            const auto found = _hashes.constFind(entry);
            if (found != _hashes.constEnd() && *found == *digest) {
                duplicate = true;
                break;
            }
        }
        if (duplicate) {
            ++batch.skipped;
        } else {
            _hashes.insert(path, *digest);
            _files.append(path);
            batch.added = true;
        }
    }
    if (check.lastModified && _files.contains(path)) {
        _recency.insert(path, *check.lastModified);
    }
    _continueAdding();
}

void MergeController::removeFile(const QString& path) {
    if (const qsizetype index = _files.indexOf(path); index >= 0) {
        _files.removeAt(index);
    }
    _hashes.remove(path);
    _recency.remove(path);
    emit changed();
}

void MergeController::clearDropRejection() {
    if (_dropRejection.isNull()) {
        return;
    }
    _dropRejection = QString();
    emit changed();
}

void MergeController::startMerge() {
    if (!canMerge()) {
        return;
    }
    const std::uint64_t generation = ++_generation;
    _dropResult();
    _phase = Processing;
    _progress = 0;
    _progressMessage = QStringLiteral("Starting...");
    _errorMessage = QString();
    _savedPath = QString();
    _saveError = QString();
    _report.reset();
    _pendingConflict.reset();
    _pendingCard.clear();
    emit changed();
    if (generation != _generation) {
        return;  // a listener cancelled the merge before it began
    }

    const QString tempFolder = _env.tempFolder ? _env.tempFolder() : QDir::tempPath();
    const QDate today = _env.today ? _env.today() : QDate::currentDate();
    // A folder of its own, so that a worker that is still stopping can never write over the
    // result of a later merge.
    QTemporaryDir folder(QDir(tempFolder).filePath(QStringLiteral("Quorvel-XXXXXX")));
    if (!folder.isValid()) {
        _fail(QStringLiteral("Could not start the merge: ") + folder.errorString());
        return;
    }
    folder.setAutoRemove(false);
    const QString outputPath = QDir(folder.path())
                                   .filePath(QStringLiteral("Quorvel_merged_") + dateStamp(today) +
                                             QStringLiteral(".jwlibrary"));
    _pendingOutputPath = outputPath;

    MergeRequest request;
    for (const QString& file : std::as_const(_files)) {
        request.inputPaths.push_back(file.toStdString());
    }
    request.outputPath = QDir::toNativeSeparators(outputPath).toStdString();
    request.workRoot = QDir::toNativeSeparators(folder.path()).toStdString();
    request.conflictPolicy = _askOnConflict ? ConflictPolicy::Ask : ConflictPolicy::Newest;

    auto cancel = std::make_shared<std::atomic<bool>>(false);
    auto conflicts = std::make_shared<ConflictExchange>();
    MergeRunner run = _env.runMerge ? _env.runMerge : MergeRunner(runMergeEngine);
    auto thread =
        std::make_unique<TaskThread>([request, run, cancel, conflicts, generation,
                                      self = QPointer<MergeController>(this)](TaskThread* task) {
            const auto send = [&](WorkerMessage message) {
                task->post([self, generation, message = std::move(message)] {
                    if (self) {
                        self->_receive(generation, message);
                    }
                });
            };
            MergeRequest asking = request;
            if (asking.conflictPolicy == ConflictPolicy::Ask) {
                // The merge waits here while the window shows the conflict.
                asking.resolveConflict = [&send, conflicts](const Conflict& conflict) {
                    return conflicts->ask([&] { send({WorkerMessage::Ask{conflict}}); });
                };
            }
            try {
                MergeReport report = run(
                    asking,
                    [&](double fraction, const std::string& text) {
                        send({WorkerMessage::Progress{fraction, QString::fromStdString(text)}});
                    },
                    cancel);
                send({WorkerMessage::Done{std::move(report)}});
            } catch (const std::exception& error) {
                send({WorkerMessage::Error{QString::fromStdString(describeError(error))}});
            } catch (...) {
                send({WorkerMessage::ErrorReport{}});
            }
        });
    connect(thread.get(), &QThread::finished, this,
            [this, generation] { _workerEnded(generation); });
    thread->start();
    _workers.push_back(std::make_unique<Worker>(
        Worker{generation, std::move(thread), std::move(cancel), conflicts, folder.path()}));
}

void MergeController::_receive(std::uint64_t generation, const WorkerMessage& message) {
    if (generation != _generation || _phase != Processing) {
        return;
    }
    if (const auto* progress = std::get_if<WorkerMessage::Progress>(&message.value)) {
        _progress = progress->fraction;
        _progressMessage = progress->message;
        emit changed();
        return;
    }
    if (const auto* ask = std::get_if<WorkerMessage::Ask>(&message.value)) {
        _pendingConflict = ask->conflict;
        _pendingCard = conflictCardData(ask->conflict, false);
        emit changed();
        return;
    }
    const QString outputPath = _pendingOutputPath;
    _pendingOutputPath = QString();
    _pendingConflict.reset();
    _pendingCard.clear();
    if (const auto* done = std::get_if<WorkerMessage::Done>(&message.value)) {
        _resultPath = outputPath;
        _report = done->report;
        _conflictCards.assign(_report->conflicts.size(), std::nullopt);
        _phase = Success;
        emit changed();
    } else if (const auto* error = std::get_if<WorkerMessage::Error>(&message.value)) {
        _fail(error->message);
    } else if (const auto* escaped = std::get_if<WorkerMessage::ErrorReport>(&message.value)) {
        _fail(escaped->items.isEmpty() ? QStringLiteral("Unknown error") : escaped->items.first());
    }
}

void MergeController::_workerEnded(std::uint64_t generation) {
    const auto found = std::find_if(_workers.begin(), _workers.end(), [&](const auto& worker) {
        return worker->generation == generation;
    });
    if (found == _workers.end()) {
        return;  // already joined by `dispose`
    }
    std::unique_ptr<Worker> worker = std::move(*found);
    _workers.erase(found);
    // The thread has left its work; waiting lets it finish ending before it is deleted.
    worker->thread->wait();
    if (worker->cancelled) {
        QDir(worker->folder).removeRecursively();
    } else {
        QDir().rmdir(worker->folder);  // only when empty: a failed merge left nothing in it
    }
    // This runs in a call queued by the thread's own signal, so it is deleted afterwards.
    worker->thread.release()->deleteLater();
}

void MergeController::_stopWorker() {
    if (_phase == Processing) {
        for (const std::unique_ptr<Worker>& worker : _workers) {
            if (worker->generation == _generation) {
                // The engine stops at its next row or step and deletes its work folder.
                worker->cancel->store(true);
                worker->cancel->notify_all();  // for a runner that waits on the flag
                worker->conflicts->stop();     // for a merge that waits on an answer
                worker->cancelled = true;
            }
        }
    }
    _pendingConflict.reset();
    _pendingCard.clear();
    // Whatever the stopped worker has sent or still sends carries the old generation.
    ++_generation;
}

void MergeController::cancelMerge() {
    if (_phase != Processing) {
        return;
    }
    _stopWorker();
    const QString output = _pendingOutputPath;
    _pendingOutputPath = QString();
    if (!output.isNull() && QFileInfo::exists(output)) {
        QFile::remove(output);  // a failure to delete is ignored
    }
    _phase = Idle;
    _progress = 0;
    _progressMessage = QStringLiteral("");
    _errorMessage = QString();
    _report.reset();
    _resultPath = QString();
    emit changed();
}

void MergeController::answerConflict(ConflictAnswer answer) {
    if (!_pendingConflict || _phase != Processing || answer < KeepExisting ||
        answer > NewestForRest) {
        return;
    }
    if (answer == KeepBoth && !_pendingConflict->canKeepBoth) {
        return;
    }
    for (const std::unique_ptr<Worker>& worker : _workers) {
        if (worker->generation == _generation) {
            worker->conflicts->answer(toChoice(answer));
        }
    }
    _pendingConflict.reset();
    _pendingCard.clear();
    emit changed();
}

void MergeController::saveResult() {
    if (_dialogOpen) {
        return;
    }
    if (_resultPath.isNull() || !QFileInfo(_resultPath).isFile()) {
        _fail(staleFileMessage);
        return;
    }
    BackupIo* io = _backupIo();
    if (io == nullptr) {
        return;
    }
    _dialogOpen = true;
    io->chooseSavePath(fileNameOf(_resultPath),
                       [self = QPointer<MergeController>(this), generation = _generation,
                        source = _resultPath](std::optional<QString> target) {
                           if (self) {
                               self->_dialogOpen = false;
                               self->_saveTo(generation, source, target);
                           }
                       });
}

void MergeController::_saveTo(std::uint64_t generation, const QString& source,
                              const std::optional<QString>& target) {
    // An answer that comes after the controller moved on to another merge, or back to an
    // empty list, must not write that merge's file, nor any other.
    if (!target || generation != _generation || _phase != Success || source != _resultPath) {
        return;
    }
    BackupIo* io = _backupIo();
    if (io == nullptr) {
        return;
    }
    try {
        io->saveMergedFile(source, *target);
    } catch (const QuorvelError& error) {
        _saveError = QStringLiteral("Could not save the merged backup: ") +
                     QString::fromStdString(error.message());
        emit changed();
        return;
    }
    _savedPath = *target;
    _saveError = QString();
    emit changed();
}

void MergeController::showSavedInFolder() {
    if (_savedPath.isNull()) {
        return;
    }
    const QString folder = QFileInfo(_savedPath).absolutePath();
    if (_openFolder) {
        _openFolder(folder);
    } else {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    }
}

void MergeController::reset() {
    _stopWorker();
    _pendingOutputPath = QString();
    _phase = Idle;
    _files.clear();
    _hashes.clear();
    _recency.clear();
    _progress = 0;
    _progressMessage = QStringLiteral("");
    _report.reset();
    _errorMessage = QString();
    _savedPath = QString();
    _saveError = QString();
    _dropResult();
    emit changed();
}

void MergeController::_dropResult() {
    // The merged file of the last merge lives in a folder of its own in the temporary folder;
    // once the user has moved on to another merge it is of no more use there (a saved copy
    // stays where it was saved).
    if (!_resultPath.isNull()) {
        QDir(QFileInfo(_resultPath).path()).removeRecursively();
    }
    _resultPath = QString();
}

void MergeController::dispose() {
    _stopWorker();
    // The engine removes its work folder only when it gets to stop, so the process must not
    // end under it; a worker stuck beyond the bound is not worth a window that never closes.
    const QDeadlineTimer deadline(kStopWaitMs);
    for (std::unique_ptr<Worker>& worker : _workers) {
        if (worker->thread->wait(deadline)) {
            if (worker->cancelled) {
                QDir(worker->folder).removeRecursively();
            } else {
                QDir().rmdir(worker->folder);
            }
        } else {
            TaskThread* thread = worker->thread.release();
            thread->deleteWhenDone();
            if (thread->isFinished()) {
                thread->deleteLater();  // it ended before it could be told to go
            }
        }
    }
    _workers.clear();
    disconnect(this, &MergeController::changed, nullptr, nullptr);
}

void MergeController::_fail(const QString& message) {
    _errorMessage = message;
    _phase = Failure;
    emit changed();
}

}  // namespace quorvel
