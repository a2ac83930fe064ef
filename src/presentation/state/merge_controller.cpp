#include "presentation/state/merge_controller.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQmlEngine>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <variant>

#include "base/error.h"
#include "base/files.h"
#include "base/paths.h"
#include "domain/merge/backup_check.h"
#include "domain/merge/jw_merge_engine.h"
#include "infrastructure/crypto/crypto.h"
#include "infrastructure/platform/leftovers.h"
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
    // The merge's own folder in the temporary folder, held (locked) for as long as the worker
    // or the result that came of it needs it.
    std::shared_ptr<OwnedFolder> folder;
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
        QString input;  // the input it came from, null for none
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
    // The result and check folders of windows that are gone, whole; a live window holds its
    // own locked.
    removeLeftovers(workRoot.parent_path(), {LeftoverKind::ResultFolder, LeftoverKind::CheckFolder});

    MergeOptions options;  // a fresh settings object: the defaults, device name "Quorvel"
    options.cancel = std::move(cancel);
    options.conflictPolicy = request.conflictPolicy;
    options.resolveConflict = request.resolveConflict;
    options.decisions = request.decisions;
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
        parts.append(tr("%1 added").arg(added));
    }
    if (updated > 0) {
        parts.append(tr("%1 updated").arg(updated));
    }
    return parts.join(QStringLiteral(", "));
}

namespace {

// The summary's line labels: what a person calls the things of each kind.
QString itemLabel(ItemKind kind) {
    switch (kind) {
        case ItemKind::Notes:
            return MergeController::tr("Notes");
        case ItemKind::Highlights:
            return MergeController::tr("Highlights");
        case ItemKind::Bookmarks:
            return MergeController::tr("Bookmarks");
        case ItemKind::InputFields:
            return MergeController::tr("Input fields");
        case ItemKind::Tags:
            return MergeController::tr("Tags");
        case ItemKind::TaggedItems:
            return MergeController::tr("Tagged items");
        case ItemKind::Playlists:
            return MergeController::tr("Playlists");
        case ItemKind::PlaylistItems:
            return MergeController::tr("Playlist items");
    }
    return QString::fromUtf8(itemKindLabel(kind).data(),
                             static_cast<qsizetype>(itemKindLabel(kind).size()));
}

}  // namespace

QVariantList MergeController::summaries() const {
    QVariantList list;
    if (!_report) {
        return list;
    }
    // What a person counts: fifteen highlights are fifteen, however many text ranges they
    // cover; tags and the items they are put on are told apart.
    for (const ItemCount& count : _report->itemCounts()) {
        list.append(QVariantMap{
            {QStringLiteral("label"), itemLabel(count.kind)},
            {QStringLiteral("counts"), summaryCountsText(count.added, count.updated)},
        });
    }
    return list;
}

qint64 MergeController::totalAdded() const {
    qint64 total = 0;
    if (_report) {
        for (const ItemCount& count : _report->itemCounts()) {
            total += count.added;
        }
    }
    return total;
}

qint64 MergeController::totalUpdated() const {
    qint64 total = 0;
    if (_report) {
        for (const ItemCount& count : _report->itemCounts()) {
            total += count.updated;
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
    const qint64 added = totalAdded();
    const qint64 updated = totalUpdated();
    // Whole sentences for each number, so that each reads right for one and for many.
    const QString addedPart = added == 1 ? tr("1 record was added") : tr("%1 records were added").arg(added);
    const QString updatedPart = updated == 1
                                    ? tr("1 was refreshed from your older backups.")
                                    : tr("%1 were refreshed from your older backups.").arg(updated);
    QString text = tr("%1 and %2", "the added part, then the refreshed part")
                       .arg(addedPart, updatedPart);
    // Where versions differed or something was dropped, not all the rest was up to date.
    if (_report->conflicts.empty() && _report->warnings.empty()) {
        text += QLatin1Char(' ') + tr("Everything else was already up to date.");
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
        Conflict conflict = _report->conflicts[static_cast<std::size_t>(index)];
        const auto change = _reviewChanges.find(index);
        if (change != _reviewChanges.end()) {
            conflict.outcome = change->second;
            conflict.decider = ConflictDecider::User;
        }
        card = conflictCardData(conflict, true);
        (*card)[QStringLiteral("changed")] = change != _reviewChanges.end();
        if (change != _reviewChanges.end()) {
            const ConflictVersion& kept = change->second == ConflictOutcome::KeptIncoming
                                              ? conflict.incoming
                                              : conflict.existing;
            (*card)[QStringLiteral("outcomeText")] =
                change->second == ConflictOutcome::KeptBoth
                    ? tr("Your change: both versions will be kept, as two notes, once you apply "
                         "your changes.")
                    : tr("Your change: the version from %1 will be kept once you apply your "
                         "changes.")
                          .arg(QString::fromStdString(kept.backup));
        }
        // A later backup brought the record again: what this card kept may not be what the
        // merged backup holds, so the card says what it does hold.
        if (conflict.laterConflict && *conflict.laterConflict < _report->conflicts.size()) {
            const Conflict& last = _report->conflicts[*conflict.laterConflict];
            const ConflictVersion& held = last.outcome == ConflictOutcome::KeptIncoming
                                              ? last.incoming
                                              : last.existing;
            (*card)[QStringLiteral("laterText")] =
                last.outcome == ConflictOutcome::KeptBoth
                    ? tr("Conflict %1 met this record again: your merged backup holds both of "
                         "its versions there.")
                          .arg(*conflict.laterConflict + 1)
                    : tr("Conflict %1 met this record again: your merged backup holds the "
                         "version from %2.")
                          .arg(*conflict.laterConflict + 1)
                          .arg(QString::fromStdString(held.backup));
        }
    }
    return *card;
}

namespace {

// The kinds of conflict in the order the review lists them, with their keys and labels.
struct ConflictKindEntry {
    ConflictKind kind;
    const char* key;
    const char* label;
};
constexpr ConflictKindEntry kConflictKinds[] = {
    {ConflictKind::Note, "note", QT_TRANSLATE_NOOP("MergeController", "Notes")},
    {ConflictKind::Highlight, "highlight", QT_TRANSLATE_NOOP("MergeController", "Highlights")},
    {ConflictKind::InputField, "inputField",
     QT_TRANSLATE_NOOP("MergeController", "Input fields")},
    {ConflictKind::Bookmark, "bookmark", QT_TRANSLATE_NOOP("MergeController", "Bookmarks")},
};

}  // namespace

QVariantList MergeController::conflictKinds() const {
    QVariantList list;
    if (!_report) {
        return list;
    }
    for (const ConflictKindEntry& entry : kConflictKinds) {
        const auto count = std::count_if(
            _report->conflicts.begin(), _report->conflicts.end(),
            [&](const Conflict& conflict) { return conflict.kind == entry.kind; });
        if (count > 0) {
            list.append(QVariantMap{{QStringLiteral("kind"), QLatin1String(entry.key)},
                                    {QStringLiteral("label"), tr(entry.label)},
                                    {QStringLiteral("count"), static_cast<int>(count)}});
        }
    }
    return list;
}

QVariantList MergeController::conflictIndexes(const QString& kind) const {
    QVariantList list;
    if (!_report) {
        return list;
    }
    std::optional<ConflictKind> wanted;
    for (const ConflictKindEntry& entry : kConflictKinds) {
        if (kind == QLatin1String(entry.key)) {
            wanted = entry.kind;
        }
    }
    for (std::size_t i = 0; i < _report->conflicts.size(); ++i) {
        if (!wanted || _report->conflicts[i].kind == *wanted) {
            list.append(static_cast<int>(i));
        }
    }
    return list;
}

void MergeController::changeInReview(int index, ConflictAnswer answer) {
    if (_phase != Success || index < 0 || index >= conflictCount()) {
        return;
    }
    const Conflict& conflict = _report->conflicts[static_cast<std::size_t>(index)];
    ConflictOutcome outcome;
    switch (answer) {
        case KeepExisting:
            outcome = ConflictOutcome::KeptExisting;
            break;
        case KeepIncoming:
            outcome = ConflictOutcome::KeptIncoming;
            break;
        case KeepBoth:
            if (!conflict.canKeepBoth) {
                return;
            }
            outcome = ConflictOutcome::KeptBoth;
            break;
        default:
            return;
    }
    if (outcome == conflict.outcome) {
        _reviewChanges.erase(index);
    } else {
        _reviewChanges[index] = outcome;
    }
    _conflictCards.at(static_cast<std::size_t>(index)).reset();
    emit changed();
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

QVariantMap MergeController::fileDate(const QString& path) const {
    QVariantMap date{{QStringLiteral("text"), QString()}, {QStringLiteral("source"), QString()}};
    if (!QFileInfo::exists(path)) {
        return date;
    }
    const auto found = _recency.constFind(path);
    if (found == _recency.constEnd()) {
        // Not read as a backup (yet): the file's own time is all there is.
        const std::optional<QDateTime> time = modifiedTimeOrNull(path);
        if (time) {
            date[QStringLiteral("text")] = friendlyDate(*time);
            date[QStringLiteral("source")] = tr("The date the file was last changed");
        }
        return date;
    }
    const qint64 ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                          found->time_since_epoch())
                          .count();
    date[QStringLiteral("text")] = friendlyDate(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
    switch (_recencySource.value(path, RecencySource::File)) {
        case RecencySource::Database:
            date[QStringLiteral("source")] =
                tr("When the study data in this backup was last changed, as its database says");
            break;
        case RecencySource::Manifest:
            date[QStringLiteral("source")] = tr("When this backup was made, as its manifest says");
            break;
        case RecencySource::File:
            date[QStringLiteral("source")] = tr("The date the file was last changed");
            break;
    }
    return date;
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
            try {
                // Held while the backup is looked at, so that nobody takes it for a dead
                // window's; removed with what the check unpacked when it ends.
                const OwnedFolder scratch = OwnedFolder::create(
                    toPath(tempFolder), LeftoverKind::CheckFolder, OwnedFolder::AtEnd::Remove);
                const BackupCheck backup = checkBackup(toPath(path), scratch.path());
                check.isBackup = backup.verdict != BackupCheck::Verdict::NotBackup;
                check.lastModified = backup.lastModified;
                check.recencySource = backup.recencySource;
            } catch (const std::exception&) {
                // No scratch folder: the file is listed unchecked, for the merge to say why.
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
        _recencySource.insert(path, check.recencySource);
    }
    _continueAdding();
}

void MergeController::removeFile(const QString& path) {
    if (const qsizetype index = _files.indexOf(path); index >= 0) {
        _files.removeAt(index);
    }
    _hashes.remove(path);
    _recency.remove(path);
    _recencySource.remove(path);
    if (path == _failedInput) {
        _failedInput = QString();
    }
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
    _start(_files, {}, _askOnConflict ? ConflictPolicy::Ask : ConflictPolicy::Newest);
}

void MergeController::applyReviewChanges() {
    if (_phase != Success || !_report || _reviewChanges.empty()) {
        return;
    }
    // What the user answered before, then what they changed now: a change replaces the
    // answer given to the same conflict.
    std::vector<Conflict> decided = _report->conflicts;
    for (const auto& [index, outcome] : _reviewChanges) {
        Conflict& conflict = decided.at(static_cast<std::size_t>(index));
        conflict.outcome = outcome;
        conflict.decider = ConflictDecider::User;
    }
    _start(_mergedInputs, decisionsOf(decided), ConflictPolicy::Newest);
}

void MergeController::_start(const QStringList& inputs, std::vector<ConflictDecision> decisions,
                             ConflictPolicy policy) {
    const std::uint64_t generation = ++_generation;
    _dropResult();
    _phase = Processing;
    _progress = 0;
    _progressMessage = QStringLiteral("Starting...");
    _errorMessage = QString();
    _savedPath = QString();
    _saveError = QString();
    _failedInput = QString();
    _mergedInputs = inputs;
    _reviewChanges.clear();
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
    // result of a later merge; locked while this window needs it, so that what a window that
    // died left there is removed at the next start.
    std::shared_ptr<OwnedFolder> owned;
    try {
        owned = std::make_shared<OwnedFolder>(
            OwnedFolder::create(toPath(tempFolder), LeftoverKind::ResultFolder));
    } catch (const QuorvelError& error) {
        _fail(tr("Could not start the merge: %1").arg(QString::fromStdString(error.message())));
        return;
    }
    const QString folderPath = QString::fromStdString(pathToUtf8(owned->path()));
    const QString outputPath = QDir(folderPath)
                                   .filePath(QStringLiteral("Quorvel_merged_") + dateStamp(today) +
                                             QStringLiteral(".jwlibrary"));
    _pendingOutputPath = outputPath;

    MergeRequest request;
    for (const QString& file : inputs) {
        request.inputPaths.push_back(file.toStdString());
    }
    request.outputPath = QDir::toNativeSeparators(outputPath).toStdString();
    request.workRoot = QDir::toNativeSeparators(folderPath).toStdString();
    request.conflictPolicy = policy;
    request.decisions = std::move(decisions);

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
            } catch (const QuorvelError& error) {
                // The window lists several backups: an error that came from one names it.
                send({WorkerMessage::Error{
                    QString::fromStdString(describeErrorForUser(error)),
                    error.input() ? QString::fromStdString(pathToUtf8(*error.input()))
                                  : QString()}});
            } catch (const std::exception& error) {
                send({WorkerMessage::Error{QString::fromStdString(describeError(error)), QString()}});
            } catch (...) {
                send({WorkerMessage::ErrorReport{}});
            }
        });
    connect(thread.get(), &QThread::finished, this,
            [this, generation] { _workerEnded(generation); });
    thread->start();
    _workers.push_back(std::make_unique<Worker>(
        Worker{generation, std::move(thread), std::move(cancel), conflicts, std::move(owned)}));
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
        for (const std::unique_ptr<Worker>& worker : _workers) {
            if (worker->generation == generation) {
                _resultFolder = worker->folder;
            }
        }
        _resultPath = outputPath;
        _report = done->report;
        _conflictCards.assign(_report->conflicts.size(), std::nullopt);
        _phase = Success;
        emit changed();
    } else if (const auto* error = std::get_if<WorkerMessage::Error>(&message.value)) {
        _fail(error->message, error->input);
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
    // Unless it holds the result on screen, the folder is of no more use: a cancelled merge's
    // leftovers or a failed merge's empty folder.
    if (worker->folder != _resultFolder) {
        worker->folder->removeNow();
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
    _reviewChanges.clear();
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
    if (generation != _generation || _phase != Success || source != _resultPath) {
        return;
    }
    BackupIo* io = _backupIo();
    if (!target || io == nullptr) {
        emit saveFinished(false);
        return;
    }
    const auto failSave = [this](const QString& reason) {
        _saveError = tr("Could not save the merged backup: %1").arg(reason);
        emit changed();
        emit saveFinished(false);
    };
    // The merge's own inputs are never replaced by its result, whatever name leads to them.
    for (const QString& input : std::as_const(_mergedInputs)) {
        if (sameFile(toPath(*target), toPath(input))) {
            failSave(tr("%1 is one of the backups being merged. Choose another name or folder.")
                         .arg(fileNameOf(input)));
            return;
        }
    }
    try {
        io->saveMergedFile(source, *target);
    } catch (const QuorvelError& error) {
        failSave(QString::fromStdString(error.message()));
        return;
    }
    _savedPath = *target;
    _saveError = QString();
    emit changed();
    emit saveFinished(true);
}

void MergeController::showSavedInFolder() {
    if (_savedPath.isNull()) {
        return;
    }
    const QString folder = QFileInfo(_savedPath).absolutePath();
    const bool opened =
        _openFolder ? _openFolder(folder) : QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    if (!opened) {
        emit noticeRequested(
            tr("Could not open the folder. Your merged backup is in %1")
                .arg(QDir::toNativeSeparators(folder)));
    }
}

void MergeController::reset() {
    _stopWorker();
    _pendingOutputPath = QString();
    _phase = Idle;
    _files.clear();
    _hashes.clear();
    _recency.clear();
    _recencySource.clear();
    _progress = 0;
    _progressMessage = QStringLiteral("");
    _report.reset();
    _reviewChanges.clear();
    _errorMessage = QString();
    _savedPath = QString();
    _saveError = QString();
    _failedInput = QString();
    _dropResult();
    emit changed();
}

void MergeController::retry() {
    if (_phase != Failure) {
        return;
    }
    _phase = Idle;
    _progress = 0;
    _progressMessage = QStringLiteral("");
    _errorMessage = QString();
    // _failedInput stays, so that the list can mark the backup until it is removed or merged.
    // A failed save leaves the report of a merge whose file is gone; it is of no more use.
    _report.reset();
    _reviewChanges.clear();
    _dropResult();
    emit changed();
}

void MergeController::_dropResult() {
    // The merged file of the last merge lives in a folder of its own in the temporary folder;
    // once the user has moved on to another merge it is of no more use there (a saved copy
    // stays where it was saved).
    if (_resultFolder) {
        _resultFolder->removeNow();
        _resultFolder.reset();
    }
    _resultPath = QString();
}

void MergeController::dispose() {
    _stopWorker();
    // The window that could still save the result is going; nobody else knows the file.
    _dropResult();
    // The engine removes its work folder only when it gets to stop, so the process must not
    // end under it; a worker stuck beyond the bound is not worth a window that never closes.
    const QDeadlineTimer deadline(kStopWaitMs);
    for (std::unique_ptr<Worker>& worker : _workers) {
        if (worker->thread->wait(deadline)) {
            worker->folder->removeNow();
        } else {
            // Its folder is let go unlocked with it, for the next start to remove.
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

void MergeController::_fail(const QString& message, const QString& input) {
    _errorMessage = message;
    _failedInput = input;
    _phase = Failure;
    emit changed();
}

}  // namespace quorvel
