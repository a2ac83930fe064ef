// The merge controller without any QML: adding files with their duplicate and drop checks,
// the merge on its worker thread (a real one and scripted ones), conflicts asked about and
// reviewed, cancel, dispose with the threads it owns, and saving through fake dialogs,
// including answers that come too late. Inputs are real backups from the test builder.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#ifdef __linux__
#include <sys/mount.h>
#endif

#include "base/error.h"
#include "base/fault_injection.h"
#include "base/paths.h"
#include "infrastructure/platform/leftovers.h"
#include "presentation/adapters/qsettings_preference_store.h"
#include "presentation/fake_file_dialogs.h"
#include "presentation/notifications.h"
#include "presentation/scripted_merge.h"
#include "presentation/state/conflict_view.h"
#include "presentation/state/merge_controller.h"
#include "support/backup_builder.h"
#include "support/zip_fixture.h"

using namespace quorvel;
using namespace quorvel::testing;
namespace fs = std::filesystem;

namespace {

QString qpath(const fs::path& path) {
    return QString::fromStdString(pathToUtf8(path));
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void setModified(const QString& path, const QDateTime& time) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// A progress step of the merge as the controller showed it.
struct Step {
    double progress;
    QString message;
};

const QString identicalOne =
    QStringLiteral("Skipped 1 file - it's identical to one already in your list.");

const QString mergedName = QStringLiteral("Quorvel_merged_2025-03-07.jwlibrary");
const QByteArray mergedBytes = "merged backup bytes";

// Everything directly in `folder`.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

// What a worker stopped in the middle of its work leaves behind in its folder.
void leaveAFileIn(const std::string& folder) {
    QFile file(QString::fromStdString(folder) + "/left behind");
    if (file.open(QIODevice::WriteOnly)) {
        file.write("half done");
    }
}

// The outcome of each conflict of a report, as "outcome by decider".
QStringList outcomes(const std::vector<Conflict>& conflicts) {
    QStringList list;
    for (const Conflict& conflict : conflicts) {
        const char* outcome = conflict.outcome == ConflictOutcome::KeptBoth       ? "both"
                              : conflict.outcome == ConflictOutcome::KeptExisting ? "existing"
                                                                                  : "incoming";
        const char* decider = conflict.decider == ConflictDecider::User ? "user" : "newest rule";
        list.append(QStringLiteral("%1 by %2").arg(outcome, decider));
    }
    return list;
}

// The whole text of a version of a card, its segments joined.
QString textOf(const QVariant& version) {
    QString text;
    for (const QVariant& segment : version.toMap()["text"].toList()) {
        text += segment.toMap()["text"].toString();
    }
    return text;
}

QList<int> asInts(const std::vector<ConflictChoice>& choices) {
    QList<int> list;
    for (ConflictChoice choice : choices) {
        list.append(static_cast<int>(choice));
    }
    return list;
}

// A scripted merge that writes `bytes` as its result.
MergeRunner writing(QByteArray bytes) {
    return [bytes](const MergeRequest& request, const auto&, auto) {
        QFile out(QString::fromStdString(request.outputPath));
        if (out.open(QIODevice::WriteOnly)) {
            out.write(bytes);
        }
        return MergeReport();
    };
}

}  // namespace

class MergeControllerTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir _dir;
    QString _older, _newer, _copyOfOlder, _third;
    // Files that are no backups, and one whose userData.db sits in a folder of the archive.
    QString _text, _empty, _noDatabase, _nested;
    // Backups whose recency comes from the manifest alone, and from the file's time alone.
    QString _manifestOnly, _timeOnly;
    QString _newerTwin;  // as recent as _newer, other content
    // One note on John 3 edited on both devices: the tablet's backup is the newer, the phone's
    // edit of the note the later.
    QString _tablet, _phone;
    // Two notes on John 3 in three backups: the base, then the desktop's and the laptop's. The
    // laptop's edit of the first note is the base's text again, or a text of its own.
    QString _base3, _desktop3, _laptopRejected3, _laptopUnseen3;
    QString _temp;  // the temporary folder the controllers are given
    FakeFileDialogs _dialogs;
    BackupIo _io{_dialogs};

    std::unique_ptr<MergeController> _controller(MergeRunner runner = runMergeEngine) {
        auto controller = std::make_unique<MergeController>(_io);
        controller->setEnvironment(
            {[this] { return _temp; }, [] { return QDate(2025, 3, 7); }, std::move(runner)});
        return controller;
    }

    // Adds `paths` and waits until the controller has read them.
    static void _add(MergeController& controller, const QStringList& paths, bool dropped = false) {
        QSignalSpy done(controller.backups(), &BackupList::addingDone);
        dropped ? controller.backups()->addDroppedPaths(paths) : controller.backups()->addPaths(paths);
        QTRY_VERIFY(!controller.backups()->isAdding());
    }

    // Adds the two backups and runs a merge that writes `bytes`, up to the success view.
    std::unique_ptr<MergeController> _succeeded(const QByteArray& bytes) {
        auto controller = _controller(writing(bytes));
        _add(*controller, {_older, _newer});
        controller->startMerge();
        [&] { QTRY_COMPARE(controller->phase(), MergeController::Success); }();
        return controller;
    }

  private slots:
    void initTestCase() {
        QVERIFY(_dir.isValid());
        const fs::path root = pathFromUtf8(_dir.path().toStdString());
        test::BackupBuilder()
            .lastModified("2024-01-01T10:00:00Z")
            .sql(
                "INSERT INTO Note (NoteId, Guid, LastModified) VALUES (1, 'n1', "
                "'2024-01-01T00:00:00Z');")
            .build(root / "older.jwlibrary");
        test::BackupBuilder()
            .lastModified("2024-06-01T10:00:00Z")
            .sql("INSERT INTO Tag (TagId, Type, Name) VALUES (5, 1, 'Family');")
            .build(root / "newer.jwlibrary");
        test::BackupBuilder()
            .lastModified("2024-03-01T10:00:00Z")
            .sql("INSERT INTO Tag (TagId, Type, Name) VALUES (6, 1, 'Study');")
            .build(root / "third.jwlibrary");
        fs::copy_file(root / "older.jwlibrary", root / "copy of older.jwlibrary");
        const auto editedNote = [](const std::string& content, const std::string& time) {
            return "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, IssueTagNumber, "
                   "KeySymbol, MepsLanguage, Type, Title) VALUES (1, 43, 3, 0, 'nwtsty', 0, 0, "
                   "'John 3');"
                   "INSERT INTO Note (NoteId, Guid, LocationId, Title, Content, LastModified, "
                   "Created, BlockType) VALUES (1, 'note-1', 1, 'Love', '" +
                   content + "', '" + time + "', '2023-01-01T00:00:00Z', 0);";
        };
        test::BackupBuilder(test::Schema::Real16)
            .lastModified("2024-06-01T00:00:00Z")
            .deviceName("Tablet")
            .sql(editedNote("God loved the world so much", "2024-03-01T10:00:00Z"))
            .build(root / "tablet.jwlibrary");
        test::BackupBuilder(test::Schema::Real16)
            .lastModified("2024-05-01T00:00:00Z")
            .deviceName("Phone")
            .sql(editedNote("God loved the world so much that he gave", "2024-04-01T10:00:00Z"))
            .build(root / "phone.jwlibrary");
        const auto twoNotes = [](const std::string& first, const std::string& second,
                                 const std::string& time) {
            return "INSERT INTO Location (LocationId, BookNumber, ChapterNumber, IssueTagNumber, "
                   "KeySymbol, MepsLanguage, Type, Title) VALUES (1, 43, 3, 0, 'nwtsty', 0, 0, "
                   "'John 3');"
                   "INSERT INTO Note (NoteId, Guid, LocationId, Title, Content, LastModified, "
                   "Created, BlockType) VALUES (1, 'note-1', 1, 'One', '" +
                   first + "', '" + time + "', '2023-01-01T00:00:00Z', 0), (2, 'note-2', 1, "
                   "'Two', '" + second + "', '" + time + "', '2023-01-01T00:00:00Z', 0);";
        };
        const auto threeWay = [&](const char* name, const char* device, const char* backupTime,
                                  const std::string& first, const std::string& second,
                                  const char* noteTime) {
            test::BackupBuilder(test::Schema::Real16)
                .lastModified(backupTime)
                .deviceName(device)
                .sql(twoNotes(first, second, noteTime))
                .build(root / name);
            return qpath(root / name);
        };
        _base3 = threeWay("01_Base.jwlibrary", "Base", "2024-06-01T00:00:00Z", "first as based",
                          "second as based", "2024-01-01T00:00:00Z");
        _desktop3 = threeWay("02_Desktop.jwlibrary", "Desktop", "2024-05-01T00:00:00Z",
                             "first on the desktop", "second on the desktop",
                             "2024-02-01T00:00:00Z");
        _laptopRejected3 = threeWay("03_Laptop.jwlibrary", "Laptop", "2024-04-01T00:00:00Z",
                                    "first as based", "second as based", "2024-03-01T00:00:00Z");
        _laptopUnseen3 = threeWay("03_Laptop_own.jwlibrary", "Laptop", "2024-04-01T00:00:00Z",
                                  "first on the laptop", "second as based",
                                  "2024-03-01T00:00:00Z");
        _tablet = qpath(root / "tablet.jwlibrary");
        _phone = qpath(root / "phone.jwlibrary");
        _older = qpath(root / "older.jwlibrary");
        _newer = qpath(root / "newer.jwlibrary");
        _copyOfOlder = qpath(root / "copy of older.jwlibrary");
        _third = qpath(root / "third.jwlibrary");
        _temp = _dir.filePath("temp");
        QVERIFY(QDir().mkpath(_temp));

        _text = _dir.filePath("notes.jwlibrary");
        writeFile(_text, "hi\n");
        _empty = _dir.filePath("empty.jwlibrary");
        writeFile(_empty, "");
        test::BackupBuilder().noDatabase().build(root / "no database.jwlibrary");
        _noDatabase = qpath(root / "no database.jwlibrary");
        test::writeZip(root / "nested.jwlibrary", {{"backup/userData.db", "a database"}});
        _nested = qpath(root / "nested.jwlibrary");
        test::BackupBuilder()
            .lastModifiedRows({})
            .manifestLastModified("2024-09-01T10:00:00Z")
            .build(root / "manifest only.jwlibrary");
        _manifestOnly = qpath(root / "manifest only.jwlibrary");
        test::BackupBuilder().lastModifiedRows({}).noManifest().build(root / "time only.jwlibrary");
        _timeOnly = qpath(root / "time only.jwlibrary");
        test::BackupBuilder()
            .lastModified("2024-06-01T10:00:00Z")
            .sql("INSERT INTO Tag (TagId, Type, Name) VALUES (9, 1, 'Other');")
            .build(root / "newer twin.jwlibrary");
        _newerTwin = qpath(root / "newer twin.jwlibrary");
    }

    void init() {
        _dialogs = FakeFileDialogs();
        QDir(_temp).removeRecursively();
        QVERIFY(QDir().mkpath(_temp));
    }

    void canMergeNeedsTwoFiles_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("canMerge");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("one") << 1 << false;
        QTest::newRow("two") << 2 << true;
    }

    void canMergeNeedsTwoFiles() {
        QFETCH(int, count);
        QFETCH(bool, canMerge);
        auto controller =
            _controller([](const MergeRequest&, const auto&, auto) { return MergeReport(); });
        _add(*controller, QStringList{_older, _newer}.mid(0, count));
        QCOMPARE(controller->backups()->files().size(), count);
        QCOMPARE(controller->canMerge(), canMerge);
        controller->startMerge();
        QCOMPARE(controller->phase(),
                 canMerge ? MergeController::Processing : MergeController::Idle);
        QTRY_COMPARE(controller->phase(),
                     canMerge ? MergeController::Success : MergeController::Idle);
    }

    void duplicatesAreSkippedWithANotice_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("notice");
        QTest::newRow("same path twice")
            << QStringList{_older, _older} << QStringList{_older} << identicalOne;
        QTest::newRow("same content")
            << QStringList{_older, _copyOfOlder} << QStringList{_older} << identicalOne;
        QTest::newRow("three of one content")
            << QStringList{_older, _copyOfOlder, _older} << QStringList{_older}
            << "Skipped 2 files - they're identical to ones already in your list.";
        QTest::newRow("different files")
            << QStringList{_newer, _older} << QStringList{_newer, _older} << QString();
    }

    void duplicatesAreSkippedWithANotice() {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, listed);
        QFETCH(QString, notice);
        auto controller = _controller();
        _add(*controller, paths);
        QCOMPARE(controller->backups()->files(), listed);
        QCOMPARE(controller->backups()->dropRejection(), notice);
        for (const QString& path : listed) {
            QCOMPARE(controller->backups()->hashOf(path).size(), 64);
        }
    }

    void laterCallsCompareWithEarlierOnes() {
        auto controller = _controller();
        _add(*controller, {_older});
        const Notifications notified(*controller);
        _add(*controller, {_copyOfOlder});
        QCOMPARE(controller->backups()->files(), QStringList{_older});
        QCOMPARE(controller->backups()->dropRejection(), identicalOne);
        // The notice alone changed: the list and what follows from it stay quiet.
        QCOMPARE(notified.all(), QStringList{"dropRejectionChanged"});
    }

    void dropsKeepOnlyBackups_data() {
        QTest::addColumn<QStringList>("listedBefore");
        QTest::addColumn<QString>("noticeBefore");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("notice");
        const QString upper = _dir.filePath("UPPER.JWLIBRARY");
        QTest::newRow("upper-case extension and two others")
            << QStringList{} << QString() << QStringList{upper, "/x/notes.txt", "/x/jwlibrary"}
            << QStringList{upper}
            << "2 files were skipped - only .jwlibrary backups are supported.";
        QTest::newRow("one refused, one listed")
            << QStringList{_older} << QString() << QStringList{"/x/photo.jpg", _older}
            << QStringList{_older}
            << "1 file was skipped - only .jwlibrary backups are supported. " + identicalOne;
        QTest::newRow("accepted only clears an old notice")
            << QStringList{_older, _older} << identicalOne << QStringList{_newer}
            << QStringList{_older, _newer} << QString();
        QTest::newRow("short name")
            << QStringList{} << QString() << QStringList{"a.txt"} << QStringList{}
            << "1 file was skipped - only .jwlibrary backups are supported.";
    }

    void dropsKeepOnlyBackups() {
        QFETCH(QStringList, listedBefore);
        QFETCH(QString, noticeBefore);
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, listed);
        QFETCH(QString, notice);
        QFile::copy(_newer, _dir.filePath("UPPER.JWLIBRARY"));
        auto controller = _controller();
        _add(*controller, listedBefore);
        QCOMPARE(controller->backups()->dropRejection(), noticeBefore);
        _add(*controller, dropped, true);
        QCOMPARE(controller->backups()->files(), listed);
        QCOMPARE(controller->backups()->dropRejection(), notice);
        controller->backups()->clearDropRejection();
        QVERIFY(controller->backups()->dropRejection().isNull());
    }

    void filesThatAreNoBackupsAreRefused_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("notice");
        QTest::newRow("not a ZIP archive") << QStringList{_older, _text} << QStringList{_older}
                                           << "notes.jwlibrary is not a JW Library backup.";
        QTest::newRow("a ZIP archive without userData.db")
            << QStringList{_noDatabase, _older} << QStringList{_older}
            << "no database.jwlibrary is not a JW Library backup.";
        QTest::newRow("several, with a duplicate")
            << QStringList{_empty, _older, _text, _noDatabase, _copyOfOlder} << QStringList{_older}
            << "Skipped 3 files - they're not JW Library backups. " + identicalOne;
        // The merge unpacks every entry under its last name, so this one is a backup to it.
        QTest::newRow("userData.db in a folder")
            << QStringList{_nested} << QStringList{_nested} << QString();
    }

    void filesThatAreNoBackupsAreRefused() {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, listed);
        QFETCH(QString, notice);
        auto controller = _controller();
        _add(*controller, paths);
        QCOMPARE(controller->backups()->files(), listed);
        QCOMPARE(controller->backups()->dropRejection(), notice);
        // The check leaves nothing behind in the temporary folder.
        QCOMPARE(entries(_temp), QStringList{});
    }

    void droppedFilesAreCheckedToo() {
        auto controller = _controller();
        _add(*controller, {_text, "/x/photo.jpg", _newer}, true);
        QCOMPARE(controller->backups()->files(), QStringList{_newer});
        QCOMPARE(controller->backups()->dropRejection(),
                 QStringLiteral("1 file was skipped - only .jwlibrary backups are supported. "
                                "notes.jwlibrary is not a JW Library backup."));
    }

    // The file's time points elsewhere than what its backup holds; the mark follows the
    // backup, as the merge does when it picks its base.
    void newestFollowsTheContent_data() {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<int>("newest");  // index into `sources`, -1: none
        QTest::newRow("newer backup second") << QStringList{_older, _newer} << 1;
        QTest::newRow("newer backup first") << QStringList{_newer, _third, _older} << 0;
        QTest::newRow("the manifest's date") << QStringList{_manifestOnly, _newer} << 0;
        QTest::newRow("the file's time without either") << QStringList{_newer, _timeOnly} << 1;
        QTest::newRow("equal times: the later listed") << QStringList{_newer, _newerTwin} << 1;
        QTest::newRow("equal times the other way") << QStringList{_newerTwin, _newer} << 1;
        QTest::newRow("one file") << QStringList{_newer} << -1;
    }

    void newestFollowsTheContent() {
        QFETCH(QStringList, sources);
        QFETCH(int, newest);
        // Copies where the expected one has the earliest time, but for the backup without a
        // date of its own, whose time is its recency.
        QStringList copies;
        for (int i = 0; i < sources.size(); ++i) {
            const QString copy =
                _dir.filePath(QStringLiteral("%1-%2.jwlibrary")
                                  .arg(QString::fromLatin1(QTest::currentDataTag()))
                                  .arg(i));
            QFile::remove(copy);
            QVERIFY(QFile::copy(sources[i], copy));
            const QDateTime time =
                sources[i] == _timeOnly ? QDateTime(QDate(2030, 1, 1), QTime(0, 0))
                : i == newest           ? QDateTime(QDate(2020, 1, 1), QTime(0, 0))
                                        : QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addDays(i);
            setModified(copy, time);
            copies.append(copy);
        }
        auto controller = _controller();
        _add(*controller, copies);
        QCOMPARE(controller->backups()->files(), copies);
        QCOMPARE(controller->backups()->newestPath(), newest < 0 ? QString() : copies[newest]);
        // The list shows the date the ranking used, and says where it comes from.
        for (int i = 0; i < copies.size(); ++i) {
            const QVariantMap date = controller->backups()->fileDate(copies[i]);
            const QString source = date["source"].toString();
            const QString text = date["text"].toString();
            if (sources[i] == _timeOnly) {
                QCOMPARE(text, QStringLiteral("Jan 1, 2030"));
                QCOMPARE(source, QStringLiteral("The date the file was last changed"));
            } else if (sources[i] == _manifestOnly) {
                QCOMPARE(text, QStringLiteral("Sep 1, 2024"));
                QVERIFY2(source.contains("manifest"), qPrintable(source));
            } else {
                QVERIFY2(source.contains("database"), qPrintable(source));
            }
        }
    }

    void newestPassesOverAFileGoneSince() {
        const QString gone = _dir.filePath("gone.jwlibrary");
        QFile::remove(gone);
        QVERIFY(QFile::copy(_newer, gone));
        auto controller = _controller();
        _add(*controller, {_older, gone, _third});
        QCOMPARE(controller->backups()->newestPath(), gone);
        QVERIFY(QFile::remove(gone));
        QCOMPARE(controller->backups()->newestPath(), _third);
        controller->backups()->removeFile(_third);
        QCOMPARE(controller->backups()->newestPath(), _older);
    }

    void unreadableFilesAreAddedWithoutDigest() {
        auto controller = _controller();
        const QString missing = _dir.filePath("missing.jwlibrary");
        const QString alsoMissing = _dir.filePath("also missing.jwlibrary");
        _add(*controller, {missing, alsoMissing, _older});
        QCOMPARE(controller->backups()->files(), (QStringList{missing, alsoMissing, _older}));
        QVERIFY(controller->backups()->hashOf(missing).isNull());
        QVERIFY(controller->backups()->dropRejection().isNull());
    }

    void removeThenAddAgain() {
        auto controller = _controller();
        _add(*controller, {_older, _newer});
        const Notifications notified(*controller);
        controller->backups()->removeFile(_older);
        QCOMPARE(controller->backups()->files(), QStringList{_newer});
        QVERIFY(controller->backups()->hashOf(_older).isNull());
        controller->backups()->removeFile(_dir.filePath("never listed.jwlibrary"));
        // One file left: the merge button goes off with the first removal.
        QCOMPARE(notified.count("filesChanged"), 2);
        QCOMPARE(notified.count("canMergeChanged"), 1);
        _add(*controller, {_copyOfOlder});
        QCOMPARE(controller->backups()->files(), (QStringList{_newer, _copyOfOlder}));
        QVERIFY(controller->backups()->dropRejection().isNull());
    }

    void pickedFilesAreFilteredAndAdded_data() {
        QTest::addColumn<std::optional<QStringList>>("answer");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("cancelled") << std::optional<QStringList>() << QStringList{};
        QTest::newRow("backups and others")
            << std::optional<QStringList>(QStringList{_older, "", "/x/a.zip", _newer})
            << QStringList{_older, _newer};
    }

    void pickedFilesAreFilteredAndAdded() {
        QFETCH(std::optional<QStringList>, answer);
        QFETCH(QStringList, listed);
        auto controller = _controller();
        _dialogs.openAnswer = answer;
        controller->backups()->addFiles();
        QTRY_VERIFY(!controller->backups()->isAdding());
        QCOMPARE(_dialogs.openTitle, QStringLiteral("Choose your backup files"));
        QCOMPARE(_dialogs.openExtension, QStringLiteral("jwlibrary"));
        QCOMPARE(controller->backups()->files(), listed);
    }

    void realMergeReportsProgressInOrderAndSucceeds() {
        auto controller = _controller();
        _add(*controller, {_older, _newer});
        std::vector<Step> steps;
        connect(controller->session(), &MergeSession::progressChanged, this, [&] {
            if (controller->phase() == MergeController::Processing) {
                steps.push_back({controller->session()->progress(), controller->session()->progressMessage()});
            }
        });
        controller->startMerge();
        QTRY_VERIFY_WITH_TIMEOUT(controller->phase() != MergeController::Processing, 60000);
        QCOMPARE(controller->errorMessage(), QString());
        QCOMPARE(controller->phase(), MergeController::Success);
        QVERIFY(steps.size() >= 3);
        QCOMPARE(steps.front().progress, 0.0);
        QCOMPARE(steps.front().message, QStringLiteral("Starting..."));
        QCOMPARE(steps.back().progress, 1.0);
        QCOMPARE(steps.back().message, QStringLiteral("Done"));
        for (std::size_t i = 1; i < steps.size(); ++i) {
            QVERIFY2(steps[i].progress >= steps[i - 1].progress, qPrintable(steps[i].message));
        }
        // The result lies in a folder of its own, directly in the temporary folder.
        const QFileInfo result(controller->result()->resultPath());
        QCOMPARE(result.fileName(), mergedName);
        QCOMPARE(QFileInfo(result.path()).path(), _temp);
        QVERIFY2(result.dir().dirName().startsWith("Quorvel-"), qPrintable(result.path()));
        QVERIFY(controller->session()->pendingOutputPath().isNull());
        QVERIFY(controller->result()->hasReport());
        QCOMPARE(controller->result()->totalAdded(), 1);  // the older backup's note; the tag is the base's
        // Only the output is left: the engine's work folder is gone.
        QCOMPARE(entries(_temp), QStringList{result.dir().dirName()});
        // Beside it, the lock that tells this window's folder from a dead window's.
        QCOMPARE(entries(result.path()), (QStringList{".quorvel.lock", mergedName}));
        test::OpenedBackup merged =
            test::openBackup(pathFromUtf8(controller->result()->resultPath().toStdString()));
        QCOMPARE(test::countRows(merged.db, "Note"), 1);
        QCOMPARE(test::countRows(merged.db, "Tag") >= 1, true);
        QCOMPARE(merged.manifest().deviceName, std::string("Quorvel"));

        // The next merge drops the last one's folder, as a new merge of the same day used to
        // write over its file: results do not pile up in the temporary folder.
        const QString firstFolder = result.path();
        controller->startMerge();
        QTRY_VERIFY_WITH_TIMEOUT(controller->phase() == MergeController::Success, 60000);
        QVERIFY(!QFileInfo::exists(firstFolder));
        const QString secondFolder = QFileInfo(controller->result()->resultPath()).path();
        QCOMPARE(entries(_temp), QStringList{QFileInfo(secondFolder).fileName()});
        controller->reset();
        QVERIFY(!QFileInfo::exists(secondFolder));
        QCOMPARE(entries(_temp), QStringList());
    }

    void aMergeRemovesWhatADeadWindowsMergeLeft() {
        const auto make = [](const QString& path, const QByteArray& bytes) {
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // A window that died while merging: its engine's work folder and lock, unheld.
        make(_temp + "/Quorvel-dead01/quorvel_17/src_0/userData.db", "left behind");
        make(_temp + "/Quorvel-dead01/quorvel_17.lock", "");
        make(_temp + "/Quorvel-dead01/.quorvel-0123456789ab.partial", "half an archive");
        // The result of a window that died, and of one that still lives.
        make(_temp + "/Quorvel-dead02/.quorvel.lock", "");
        make(_temp + "/Quorvel-dead02/Quorvel_merged_2025-03-06.jwlibrary", "a merged backup");
        const OwnedFolder living = OwnedFolder::create(pathFromUtf8(_temp.toStdString()),
                                                       LeftoverKind::ResultFolder);
        make(qpath(living.path()) + "/Quorvel_merged_2025-03-06.jwlibrary", "a merged backup");
        // A folder of an earlier version without a lock, and something of someone else's.
        make(_temp + "/Quorvel-done01/Quorvel_merged_2025-03-06.jwlibrary", "a merged backup");
        make(_temp + "/quorvel-notes/keep.txt", "not ours");

        auto controller = _controller();
        _add(*controller, {_older, _newer});
        controller->startMerge();
        QTRY_VERIFY_WITH_TIMEOUT(controller->phase() == MergeController::Success, 60000);

        QStringList expected{QFileInfo(QFileInfo(controller->result()->resultPath()).path()).fileName(),
                             "Quorvel-done01", "quorvel-notes",
                             QString::fromStdString(fileNameUtf8(living.path()))};
        expected.sort();
        QStringList found = entries(_temp);
        found.sort();
        QCOMPARE(found, expected);
        QCOMPARE(entries(_temp + "/Quorvel-done01"),
                 QStringList{"Quorvel_merged_2025-03-06.jwlibrary"});
    }

    void workerFailuresEndInFailure_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("engine error") << 0 << "FormatError: The archive is damaged.";
        QTest::newRow("other exception") << 1 << "Error: disk on fire";
        QTest::newRow("escaped error without description") << 2 << "Unknown error";
    }

    void workerFailuresEndInFailure() {
        QFETCH(int, kind);
        QFETCH(QString, message);
        auto controller =
            _controller([kind](const MergeRequest&, const auto&, auto) -> MergeReport {
                if (kind == 0) {
                    throw QuorvelError(ErrorKind::Format, "The archive is damaged.");
                }
                if (kind == 1) {
                    throw std::runtime_error("disk on fire");
                }
                throw 42;
            });
        _add(*controller, {_older, _newer});
        const Notifications notified(*controller);
        controller->startMerge();
        QTRY_COMPARE(controller->phase(), MergeController::Failure);
        QCOMPARE(controller->errorMessage(), message);
        // "Starting..." and then the failure, nothing between.
        QCOMPARE(notified.count("progressChanged"), 1);
        QCOMPARE(notified.count("phaseChanged"), 2);
        QVERIFY(controller->session()->pendingOutputPath().isNull());
        QCOMPARE(controller->backups()->files().size(), 2);
    }

    void realMergeOfABrokenInputFails() {
        // A backup to the check when it is added, whose database the merge cannot read.
        const QString broken = _dir.filePath("broken.jwlibrary");
        test::BackupBuilder()
            .databaseBytes("not a database")
            .build(pathFromUtf8(broken.toStdString()));
        auto controller = _controller();
        _add(*controller, {_older, broken});
        controller->startMerge();
        QTRY_VERIFY_WITH_TIMEOUT(controller->phase() == MergeController::Failure, 60000);
        QVERIFY2(controller->errorMessage().startsWith("broken.jwlibrary: SqliteError: "),
                 qPrintable(controller->errorMessage()));
        QCOMPARE(controller->backups()->failedInput(), broken);
        QCOMPARE(QDir(_temp).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
    }

    void cancelKeepsTheListAndDeletesThePartialOutput() {
        auto finished = std::make_shared<std::atomic<bool>>(false);
        auto controller = _controller(
            [finished](const MergeRequest& request, const auto& onProgress, auto cancel) {
                QFile partial(QString::fromStdString(request.outputPath));
                if (partial.open(QIODevice::WriteOnly)) {
                    partial.write("partial");
                    partial.close();
                }
                onProgress(0.4, "Merging notes");
                cancel->wait(false);
                leaveAFileIn(request.workRoot);
                // What a stopped worker still sends must not reach the controller.
                onProgress(0.9, "Late");
                finished->store(true);
                return MergeReport();
            });
        _add(*controller, {_older, _newer});
        controller->startMerge();
        QTRY_COMPARE(controller->session()->progressMessage(), QStringLiteral("Merging notes"));
        const QString partial = controller->session()->pendingOutputPath();
        QCOMPARE(QFileInfo(partial).fileName(), mergedName);
        QVERIFY(QFile::exists(partial));

        const Notifications notified(*controller);
        controller->cancelMerge();
        QCOMPARE(notified.count("phaseChanged"), 1);
        QCOMPARE(controller->phase(), MergeController::Idle);
        QCOMPARE(controller->backups()->files(), (QStringList{_older, _newer}));
        QCOMPARE(controller->session()->progress(), 0.0);
        QCOMPARE(controller->session()->progressMessage(), QStringLiteral(""));
        QVERIFY(!QFile::exists(partial));
        QVERIFY(controller->canMerge());

        QTRY_VERIFY(finished->load());
        // Once its thread has ended, the cancelled merge's folder is gone too.
        QTRY_COMPARE(controller->session()->workerCount(), 0);
        QCOMPARE(entries(_temp), QStringList{});
        // What the stopped merge sent meanwhile changed nothing.
        QCOMPARE(notified.count("phaseChanged"), 1);
        QCOMPARE(notified.count("progressChanged"), 1);
        QCOMPARE(controller->phase(), MergeController::Idle);
        QVERIFY(!controller->result()->hasReport());
        QVERIFY(controller->result()->resultPath().isNull());
    }

    void cancelStopsTheRealEngineWhichRemovesItsWorkFolder() {
        auto finished = std::make_shared<std::atomic<bool>>(false);
        auto controller = _controller(
            [finished](const MergeRequest& request, const auto& onProgress, auto cancel) {
                struct Flag {
                    std::shared_ptr<std::atomic<bool>> flag;
                    ~Flag() { flag->store(true); }
                } flag{finished};
                return runMergeEngine(request, onProgress, cancel);
            });
        _add(*controller, {_older, _newer});
        controller->startMerge();
        controller->cancelMerge();
        QTRY_VERIFY_WITH_TIMEOUT(finished->load(), 60000);
        QTRY_COMPARE(controller->session()->workerCount(), 0);
        QCOMPARE(controller->phase(), MergeController::Idle);
        QCOMPARE(entries(_temp), QStringList{});
    }

    void disposeStopsTheWorker() {
        auto finished = std::make_shared<std::atomic<bool>>(false);
        auto controller = _controller([finished](const MergeRequest&, const auto&, auto cancel) {
            cancel->wait(false);
            finished->store(true);
            return MergeReport();
        });
        _add(*controller, {_older, _newer});
        controller->startMerge();
        QSignalSpy phase(controller.get(), &MergeController::phaseChanged);
        QSignalSpy progress(controller->session(), &MergeSession::progressChanged);
        controller->dispose();
        QTRY_VERIFY(finished->load());
        QCoreApplication::processEvents();
        QCOMPARE(controller->phase(), MergeController::Processing);
        QCOMPARE(phase.size() + progress.size(), 0);
    }

    void disposeDuringARealMergeLeavesNoWorkFolder_data() {
        QTest::addColumn<bool>("destroy");  // through the destructor rather than `dispose`
        QTest::newRow("dispose") << false;
        QTest::newRow("destructor") << true;
    }

    void disposeDuringARealMergeLeavesNoWorkFolder() {
        QFETCH(bool, destroy);
        auto inside = std::make_shared<std::atomic<bool>>(false);
        auto controller = _controller(heldRealEngine(inside));
        _add(*controller, {_older, _newer});
        controller->startMerge();
        QTRY_VERIFY_WITH_TIMEOUT(inside->load(), 60000);
        const QString folder = QFileInfo(controller->session()->pendingOutputPath()).path();
        QCOMPARE(entries(_temp), QStringList{QFileInfo(folder).fileName()});
        // The window's lock on its folder, the engine's work folder and the lock file that
        // marks it as a running merge's.
        const QStringList work = entries(folder);
        QCOMPARE(work.size(), 3);
        QVERIFY2(work.at(0) == ".quorvel.lock" && work.at(1).startsWith("quorvel_") &&
                     work.at(2) == work.at(1) + ".lock",
                 qPrintable(work.join(", ")));

        // No event is processed from here on: the wait for the worker is all there is.
        if (destroy) {
            controller.reset();
        } else {
            controller->dispose();
            QCOMPARE(controller->session()->workerCount(), 0);
        }
        QCOMPARE(entries(_temp), QStringList{});
    }

    void aCancelledWorkerStillStoppingIsJoinedAtDispose() {
        // Each merge, once cancelled, takes until the other one is cancelled too to end.
        auto cancelled = std::make_shared<std::atomic<int>>(0);
        auto ended = std::make_shared<std::atomic<int>>(0);
        auto controller =
            _controller([cancelled, ended](const MergeRequest& request, const auto& onProgress,
                                           auto cancel) -> MergeReport {
                QFile partial(QString::fromStdString(request.outputPath));
                if (partial.open(QIODevice::WriteOnly)) {
                    partial.write("partial");
                    partial.close();
                }
                onProgress(0.5, "Merging");
                cancel->wait(false);
                ++*cancelled;
                cancelled->notify_all();
                for (int seen = cancelled->load(); seen < 2; seen = cancelled->load()) {
                    cancelled->wait(seen);
                }
                leaveAFileIn(request.workRoot);
                ++*ended;
                throw QuorvelError(ErrorKind::Cancelled, "The merge was cancelled.");
            });
        _add(*controller, {_older, _newer});
        controller->startMerge();
        QTRY_COMPARE(controller->session()->progressMessage(), QStringLiteral("Merging"));
        const QString first = QFileInfo(controller->session()->pendingOutputPath()).path();
        controller->cancelMerge();
        controller->startMerge();
        QTRY_COMPARE(controller->session()->progressMessage(), QStringLiteral("Merging"));
        const QString second = QFileInfo(controller->session()->pendingOutputPath()).path();
        QVERIFY(first != second);
        QCOMPARE(controller->session()->workerCount(), 2);
        QCOMPARE(entries(_temp).size(), 2);

        controller->dispose();
        QCOMPARE(ended->load(), 2);
        QCOMPARE(controller->session()->workerCount(), 0);
        QCOMPARE(entries(_temp), QStringList{});
    }

    void aConflictWaitsForTheAnswer_data() {
        QTest::addColumn<int>("first");           // the answer to the note
        QTest::addColumn<QList<int>>("answers");  // what the merge's resolver returned, in order
        QTest::addColumn<QStringList>("outcomes");
        QTest::addColumn<QString>("noteOutcome");  // the review's sentence of the note
        const int existing = int(ConflictChoice::KeepExisting);
        const int incoming = int(ConflictChoice::KeepIncoming);
        const int both = int(ConflictChoice::KeepBoth);
        const int newest = int(ConflictChoice::NewestForRest);
        QTest::newRow("keep the older note")
            << int(MergeController::KeepExisting) << QList<int>{existing, incoming}
            << QStringList{"existing by user", "incoming by user"}
            << "You kept the version from phone.jwlibrary.";
        QTest::newRow("keep the newer note")
            << int(MergeController::KeepIncoming) << QList<int>{incoming, incoming}
            << QStringList{"incoming by user", "incoming by user"}
            << "You kept the version from tablet.jwlibrary.";
        QTest::newRow("keep both notes")
            << int(MergeController::KeepBoth) << QList<int>{both, incoming}
            << QStringList{"both by user", "incoming by user"}
            << "Both versions were kept, as two notes.";
        // The highlight is never asked about: the newest is kept for it too.
        QTest::newRow("the newest for the rest")
            << int(MergeController::NewestForRest) << QList<int>{newest}
            << QStringList{"incoming by newest rule", "existing by newest rule"}
            << "The newest version was kept.";
    }

    void aConflictWaitsForTheAnswer() {
        QFETCH(int, first);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, outcomes);
        QFETCH(QString, noteOutcome);
        ScriptedMerge merge;
        merge.steps = {{0.4, "Merging notes"}};
        merge.conflicts = {noteConflict(), highlightConflict()};
        auto controller = _controller(merge.runner());
        controller->setAskOnConflict(true);
        _add(*controller, {_older, _newer});
        controller->startMerge();
        merge.open(2);
        QTRY_VERIFY(controller->session()->hasPendingConflict());

        // The merge waits at its last step with nothing answered, and the card shows the note.
        QCOMPARE(controller->phase(), MergeController::Processing);
        QCOMPARE(controller->session()->progressMessage(), QStringLiteral("Merging notes"));
        QCOMPARE(merge.seen->policySeen(), std::optional(ConflictPolicy::Ask));
        QVERIFY(merge.seen->answersSoFar().empty());
        const QVariantMap card = controller->session()->pendingConflict();
        QCOMPARE(card, conflictCardData(noteConflict(), false));
        QCOMPARE(card["heading"].toString(),
                 QStringLiteral("This note differs between your backups"));
        QCOMPARE(card["place"].toString(), QStringLiteral("Matthew 5 - nwtsty"));
        QCOMPARE(card["canKeepBoth"].toBool(), true);
        QCOMPARE(card["incoming"].toMap()["newest"].toBool(), true);

        const Notifications notified(*controller);
        controller->session()->answerConflict(MergeController::ConflictAnswer(first));
        QVERIFY(!controller->session()->hasPendingConflict());
        QVERIFY(controller->session()->pendingConflict().isEmpty());
        QCOMPARE(notified.all(), QStringList{"pendingConflictChanged"});
        if (first != MergeController::NewestForRest) {
            QTRY_VERIFY(controller->session()->hasPendingConflict());
            QCOMPARE(controller->session()->pendingConflict()["kind"].toString(), QStringLiteral("highlight"));
            QCOMPARE(controller->session()->pendingConflict()["canKeepBoth"].toBool(), false);
            controller->session()->answerConflict(MergeController::KeepBoth);  // only for notes
            QVERIFY(controller->session()->hasPendingConflict());
            controller->session()->answerConflict(MergeController::KeepIncoming);
        }
        QTRY_COMPARE(controller->phase(), MergeController::Success);
        QCOMPARE(asInts(merge.seen->answersSoFar()), answers);
        QVERIFY(!controller->session()->hasPendingConflict());
        QCOMPARE(::outcomes(controller->result()->report()->conflicts), outcomes);
        QCOMPARE(controller->result()->conflictCount(), 2);
        QCOMPARE(controller->result()->conflictAt(0)["outcomeText"].toString(), noteOutcome);
        QStringList lines;
        for (const std::string& line : conflictSummaryLines(controller->result()->report()->conflicts)) {
            lines.append(QString::fromStdString(line));
        }
        QCOMPARE(controller->result()->conflictSummaries(), lines);
    }

    void stoppingWhileAConflictWaitsEndsTheMergeAtOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("start a new merge") << "reset";
        QTest::newRow("dispose") << "dispose";
        QTest::newRow("destructor") << "destructor";
    }

    void stoppingWhileAConflictWaitsEndsTheMergeAtOnce() {
        QFETCH(QString, how);
        ScriptedMerge merge;
        merge.conflicts = {noteConflict()};
        merge.open(1);
        auto controller = _controller(merge.runner());
        controller->setAskOnConflict(true);
        _add(*controller, {_older, _newer});
        controller->startMerge();
        QTRY_VERIFY(controller->session()->hasPendingConflict());
        QCOMPARE(entries(_temp).size(), 1);

        if (how == "cancel" || how == "reset") {
            how == "cancel" ? controller->cancelMerge() : controller->reset();
            QCOMPARE(controller->phase(), MergeController::Idle);
            QVERIFY(!controller->session()->hasPendingConflict());
            QCOMPARE(controller->backups()->files().size(), how == "cancel" ? 2 : 0);
            QTRY_VERIFY(merge.seen->hasEnded());
            QTRY_COMPARE(controller->session()->workerCount(), 0);
            // An answer after the stop reaches nobody.
            const Notifications notified(*controller);
            controller->session()->answerConflict(MergeController::KeepExisting);
            QCOMPARE(notified.all(), QStringList{});
            QVERIFY(!controller->result()->hasReport());
        } else {
            // No event is processed from here on: the stop alone wakes the waiting merge, so
            // that the wait for its thread ends well within its bound.
            how == "dispose" ? controller->dispose() : controller.reset();
            QVERIFY(merge.seen->hasEnded());
        }
        QVERIFY(merge.seen->answersSoFar().empty());
        QCOMPARE(entries(_temp), QStringList{});
    }

    void withoutAskingTheNewestIsKeptAndReviewedAfterwards() {
        ScriptedMerge merge;
        merge.steps = {{0.5, "Merging"}};
        merge.conflicts = {noteConflict(), highlightConflict(), bookmarkConflict()};
        merge.report.counts("Note", ReportCategory::Notes).added = 2;
        auto controller = _controller(merge.runner());
        _add(*controller, {_older, _newer});
        bool asked = false;
        connect(controller->session(), &MergeSession::pendingConflictChanged, this,
                [&] { asked = asked || controller->session()->hasPendingConflict(); });
        controller->startMerge();
        // The switch counts from the next merge on.
        controller->setAskOnConflict(true);
        merge.open(2);
        QTRY_COMPARE(controller->phase(), MergeController::Success);

        QVERIFY(!asked);
        QCOMPARE(merge.seen->policySeen(), std::optional(ConflictPolicy::Newest));
        QVERIFY(merge.seen->answersSoFar().empty());
        QCOMPARE(::outcomes(controller->result()->report()->conflicts),
                 (QStringList{"incoming by newest rule", "existing by newest rule",
                              "existing by newest rule"}));
        QCOMPARE(controller->result()->conflictCount(), 3);
        QCOMPARE(controller->result()->conflictSummaries(),
                 (QStringList{"1 note had different versions; the newest was kept.",
                              "1 highlight had different versions; the newest was kept.",
                              "1 bookmark found no free slot and was left out."}));
        QCOMPARE(controller->result()->totalsText(),
                 QStringLiteral("2 records were added and 0 were refreshed from your older "
                                "backups."));
        const QVariantMap note = controller->result()->conflictAt(0);
        QVariantMap expected = conflictCardData(controller->result()->report()->conflicts[0], true);
        expected["changed"] = false;  // the review has changed nothing yet
        QCOMPARE(note, expected);
        QCOMPARE(note["outcome"].toString(), QStringLiteral("incoming"));
        QCOMPARE(note["outcomeText"].toString(), QStringLiteral("The newest version was kept."));
        QCOMPARE(note["existing"].toMap()["stateText"].toString(), QStringLiteral("Replaced"));
        QCOMPARE(note["incoming"].toMap()["stateText"].toString(), QStringLiteral("Kept"));
        QCOMPARE(controller->result()->conflictAt(2)["outcomeText"].toString(),
                 QStringLiteral("The bookmark already in this slot was kept."));
        QVERIFY(controller->result()->conflictAt(3).isEmpty());
        QVERIFY(controller->result()->conflictAt(-1).isEmpty());

        // No merge waits, so an answer does nothing.
        const Notifications notified(*controller);
        controller->session()->answerConflict(MergeController::KeepExisting);
        QCOMPARE(notified.all(), QStringList{});

        // The next merge asks, and the last one's conflicts are gone from the view.
        controller->startMerge();
        QCOMPARE(controller->result()->conflictCount(), 0);
        QVERIFY(controller->result()->conflictSummaries().isEmpty());
        QTRY_VERIFY(controller->session()->hasPendingConflict());
        QCOMPARE(merge.seen->policySeen(), std::optional(ConflictPolicy::Ask));
        controller->cancelMerge();
        QTRY_COMPARE(controller->session()->workerCount(), 0);
    }

    void realMergeAsksAndKeepsTheChosenNote_data() {
        QTest::addColumn<bool>("ask");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("notes");  // the merged notes' contents, the original first
        QTest::addColumn<QString>("outcome");
        QTest::newRow("keep the tablet's")
            << true << int(MergeController::KeepExisting) << "God loved the world so much"
            << "You kept the version from tablet.jwlibrary.";
        QTest::newRow("keep the phone's") << true << int(MergeController::KeepIncoming)
                                          << "God loved the world so much that he gave"
                                          << "You kept the version from phone.jwlibrary.";
        QTest::newRow("keep both")
            << true << int(MergeController::KeepBoth)
            << "God loved the world so much that he gave | God loved the world so much"
            << "Both versions were kept, as two notes.";
        QTest::newRow("without asking") << false << -1 << "God loved the world so much that he gave"
                                        << "The newest version was kept.";
    }

    void realMergeAsksAndKeepsTheChosenNote() {
        QFETCH(bool, ask);
        QFETCH(int, answer);
        QFETCH(QString, notes);
        QFETCH(QString, outcome);
        auto controller = _controller();
        controller->setAskOnConflict(ask);
        _add(*controller, {_phone, _tablet});
        bool asked = false;
        connect(controller->session(), &MergeSession::pendingConflictChanged, this,
                [&] { asked = asked || controller->session()->hasPendingConflict(); });
        controller->startMerge();
        if (ask) {
            QTRY_VERIFY_WITH_TIMEOUT(controller->session()->hasPendingConflict(), 60000);
            const QVariantMap card = controller->session()->pendingConflict();
            QCOMPARE(card["heading"].toString(),
                     QStringLiteral("This note differs between your backups"));
            QCOMPARE(card["place"].toString(), QStringLiteral("John 3 - nwtsty"));
            QCOMPARE(card["canKeepBoth"].toBool(), true);
            QCOMPARE(card["newest"].toString(), QStringLiteral("incoming"));
            const QVariantMap existing = card["existing"].toMap();
            QCOMPARE(existing["backup"].toString(), QStringLiteral("tablet.jwlibrary"));
            QCOMPARE(existing["device"].toString(), QStringLiteral("Tablet"));
            QCOMPARE(card["incoming"].toMap()["backup"].toString(),
                     QStringLiteral("phone.jwlibrary"));
            QVERIFY(card["incoming"].toMap()["text"].toList().last().toMap()["kind"] == "added");
            controller->session()->answerConflict(MergeController::ConflictAnswer(answer));
        }
        QTRY_VERIFY_WITH_TIMEOUT(controller->phase() != MergeController::Processing, 60000);
        QCOMPARE(controller->errorMessage(), QString());
        QCOMPARE(controller->phase(), MergeController::Success);
        QCOMPARE(asked, ask);
        QCOMPARE(controller->result()->conflictCount(), 1);
        QCOMPARE(controller->result()->conflictAt(0)["outcomeText"].toString(), outcome);

        test::OpenedBackup merged =
            test::openBackup(pathFromUtf8(controller->result()->resultPath().toStdString()));
        const sqlite::Value contents = test::scalar(
            merged.db,
            "SELECT group_concat(Content, ' | ') FROM (SELECT Content FROM Note ORDER BY "
            "Guid = 'note-1' DESC, NoteId);");
        QCOMPARE(QString::fromStdString(contents.text()), notes);
    }

    // A choice sticks: the user keeps the desktop's first note, then answers "newest for the
    // rest". The laptop, merged last, brings the first note again: the version the user turned
    // down is not asked about and changes nothing; a version never seen is asked about, against
    // "Your choice", although the rest goes by the newest rule. The review says what the merged
    // backup holds.
    void aChoiceSticksThroughALaterBackup_data() {
        QTest::addColumn<bool>("unseen");
        QTest::newRow("the turned-down version again") << false;
        QTest::newRow("a version never seen") << true;
    }

    void aChoiceSticksThroughALaterBackup() {
        QFETCH(bool, unseen);
        auto controller = _controller();
        controller->setAskOnConflict(true);
        _add(*controller, {_base3, _desktop3, unseen ? _laptopUnseen3 : _laptopRejected3});
        controller->startMerge();

        QTRY_VERIFY_WITH_TIMEOUT(controller->session()->hasPendingConflict(), 60000);
        QCOMPARE(controller->session()->pendingConflict()["incoming"].toMap()["backup"].toString(),
                 QStringLiteral("02_Desktop.jwlibrary"));
        QCOMPARE(textOf(controller->session()->pendingConflict()["incoming"]),
                 QStringLiteral("first on the desktop"));
        QCOMPARE(controller->session()->pendingConflict()["existing"].toMap()["choice"].toBool(), false);
        controller->session()->answerConflict(MergeController::KeepIncoming);
        QTRY_VERIFY_WITH_TIMEOUT(controller->session()->hasPendingConflict(), 60000);
        QCOMPARE(textOf(controller->session()->pendingConflict()["incoming"]),
                 QStringLiteral("second on the desktop"));
        controller->session()->answerConflict(MergeController::NewestForRest);
        if (unseen) {
            QTRY_VERIFY_WITH_TIMEOUT(controller->session()->hasPendingConflict(), 60000);
            const QVariantMap card = controller->session()->pendingConflict();
            QCOMPARE(card["incoming"].toMap()["backup"].toString(),
                     QStringLiteral("03_Laptop_own.jwlibrary"));
            QCOMPARE(card["existing"].toMap()["backup"].toString(),
                     QStringLiteral("02_Desktop.jwlibrary"));
            QCOMPARE(card["existing"].toMap()["choice"].toBool(), true);
            controller->session()->answerConflict(MergeController::KeepExisting);
        }
        QTRY_VERIFY_WITH_TIMEOUT(controller->phase() != MergeController::Processing, 60000);
        QCOMPARE(controller->errorMessage(), QString());
        QCOMPARE(controller->phase(), MergeController::Success);

        test::OpenedBackup merged =
            test::openBackup(pathFromUtf8(controller->result()->resultPath().toStdString()));
        QCOMPARE(QString::fromStdString(
                     test::scalar(merged.db, "SELECT Content FROM Note WHERE Guid = 'note-1';")
                         .text()),
                 QStringLiteral("first on the desktop"));
        // The first card says what was chosen there, and that a later conflict met the note
        // again, with what the merged backup holds.
        const QVariantMap first = controller->result()->conflictAt(0);
        QCOMPARE(first["outcomeText"].toString(),
                 QStringLiteral("You kept the version from 02_Desktop.jwlibrary."));
        int last = -1;  // the laptop's conflict on the first note
        for (int i = 0; i < controller->result()->conflictCount(); ++i) {
            const QVariantMap card = controller->result()->conflictAt(i);
            if (card["incoming"].toMap()["backup"].toString().startsWith("03_") &&
                textOf(card["existing"]).startsWith("first")) {
                last = i;
            }
        }
        QVERIFY(last > 1);
        QCOMPARE(first["laterText"].toString(),
                 QStringLiteral("Conflict %1 met this record again: your merged backup holds "
                                "the version from 02_Desktop.jwlibrary.")
                     .arg(last + 1));
        QCOMPARE(controller->result()->conflictAt(last)["outcomeText"].toString(),
                 unseen ? QStringLiteral("You kept the version from 02_Desktop.jwlibrary.")
                        : QStringLiteral("The version you chose earlier, from "
                                         "02_Desktop.jwlibrary, stayed."));
    }

    // The review changes the outcome: a conflict settled by the newest rule is turned the
    // other way, the merge runs again without asking, and the new result holds the choice.
    void theReviewChangesTheOutcome() {
        auto controller = _controller();
        _add(*controller, {_phone, _tablet});
        controller->startMerge();
        QTRY_COMPARE_WITH_TIMEOUT(controller->phase(), MergeController::Success, 60000);
        QCOMPARE(controller->result()->conflictCount(), 1);
        QCOMPARE(controller->result()->conflictAt(0)["outcome"].toString(), QStringLiteral("incoming"));
        QVERIFY(controller->hasUnsavedResult());
        const QVariantList kinds = controller->result()->conflictKinds();
        QCOMPARE(kinds.size(), 1);
        QCOMPARE(kinds[0].toMap()["kind"].toString(), QStringLiteral("note"));
        QCOMPARE(controller->result()->conflictIndexes("note"), QVariantList{0});
        QCOMPARE(controller->result()->conflictIndexes("highlight"), QVariantList{});

        controller->applyReviewChanges();  // nothing changed: nothing happens
        QCOMPARE(controller->phase(), MergeController::Success);
        controller->result()->changeInReview(0, MergeController::KeepExisting);
        QCOMPARE(controller->result()->reviewChangeCount(), 1);
        QCOMPARE(controller->result()->conflictAt(0)["outcome"].toString(), QStringLiteral("existing"));
        QCOMPARE(controller->result()->conflictAt(0)["changed"].toBool(), true);
        // Picking what the merge kept takes the change back; picking again makes it anew.
        controller->result()->changeInReview(0, MergeController::KeepIncoming);
        QCOMPARE(controller->result()->reviewChangeCount(), 0);
        controller->result()->changeInReview(0, MergeController::KeepExisting);

        controller->applyReviewChanges();
        QCOMPARE(controller->phase(), MergeController::Processing);
        QTRY_COMPARE_WITH_TIMEOUT(controller->phase(), MergeController::Success, 60000);
        QCOMPARE(controller->result()->reviewChangeCount(), 0);
        QCOMPARE(controller->result()->conflictAt(0)["outcome"].toString(), QStringLiteral("existing"));
        QCOMPARE(controller->result()->conflictAt(0)["outcomeText"].toString(),
                 QStringLiteral("You kept the version from tablet.jwlibrary."));
        test::OpenedBackup merged =
            test::openBackup(pathFromUtf8(controller->result()->resultPath().toStdString()));
        QCOMPARE(QString::fromStdString(
                     test::scalar(merged.db, "SELECT Content FROM Note WHERE Guid = 'note-1';")
                         .text()),
                 QStringLiteral("God loved the world so much"));
    }

    void totalsTexts_data() {
        QTest::addColumn<qint64>("added");
        QTest::addColumn<qint64>("updated");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<bool>("conflict");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing new")
            << qint64(0) << qint64(0) << false << false
            << "0 records were added and 0 were refreshed from your older backups. Everything else "
               "was already up to date.";
        QTest::newRow("a warning alone")
            << qint64(0) << qint64(0) << true << false
            << "0 records were added and 0 were refreshed from your older backups.";
        QTest::newRow("one of each")
            << qint64(1) << qint64(1) << false << false
            << "1 record was added and 1 was refreshed from your older backups. Everything "
               "else was already up to date.";
        QTest::newRow("a conflict alone")
            << qint64(0) << qint64(0) << false << true
            << "0 records were added and 0 were refreshed from your older backups.";
        QTest::newRow("counts and a conflict")
            << qint64(3) << qint64(2) << false << true
            << "3 records were added and 2 were refreshed from your older backups.";
    }

    void totalsTexts() {
        QFETCH(qint64, added);
        QFETCH(qint64, updated);
        QFETCH(bool, warning);
        QFETCH(bool, conflict);
        QFETCH(QString, text);
        ScriptedMerge merge;
        merge.report.counts("Note", ReportCategory::Notes).added = added;
        merge.report.counts("UserMark", ReportCategory::Highlights).updated = updated;
        if (warning) {
            merge.report.warnings = {"A note without a location was left out."};
        }
        if (conflict) {
            merge.conflicts = {highlightConflict()};
        }
        merge.open(1);
        auto controller = _controller(merge.runner());
        QVERIFY(controller->result()->totalsText().isNull());
        _add(*controller, {_older, _newer});
        controller->startMerge();
        QTRY_COMPARE(controller->phase(), MergeController::Success);
        QCOMPARE(controller->result()->totalsText(), text);
    }

    void saveFlows_data() {
        QTest::addColumn<std::optional<QString>>("chosen");
        QTest::addColumn<std::optional<QByteArray>>("existing");  // at the final path beforehand
        QTest::addColumn<QString>("savedAs");  // relative to the folder; "" = none
        QTest::newRow("cancelled") << std::optional<QString>() << std::optional<QByteArray>() << "";
        QTest::newRow("name without extension")
            << std::optional<QString>("out/mine") << std::optional<QByteArray>()
            << "out/mine.jwlibrary";
        QTest::newRow("upper-case extension kept")
            << std::optional<QString>("out/Mine.JWLIBRARY") << std::optional<QByteArray>()
            << "out/Mine.JWLIBRARY";
        QTest::newRow("existing file replaced")
            << std::optional<QString>("out/old.jwlibrary")
            << std::optional<QByteArray>("an older backup") << "out/old.jwlibrary";
        // Same size as the merged file, other bytes: the size says nothing about the content.
        QTest::newRow("existing file of the same size replaced")
            << std::optional<QString>("out/same.jwlibrary")
            << std::optional<QByteArray>(QByteArray(mergedBytes.size(), 'o'))
            << "out/same.jwlibrary";
    }

    void saveFlows() {
        QFETCH(std::optional<QString>, chosen);
        QFETCH(std::optional<QByteArray>, existing);
        QFETCH(QString, savedAs);
        const QString folder = _dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder + "/out"));
        auto controller = _succeeded(mergedBytes);

        if (chosen) {
            _dialogs.saveAnswer = folder + "/" + *chosen;
        }
        if (existing) {
            writeFile(folder + "/" + savedAs, *existing);
        }
        controller->result()->saveResult();
        QCOMPARE(_dialogs.saves, 1);
        QCOMPARE(_dialogs.saveTitle, QStringLiteral("Save your merged backup"));
        QCOMPARE(_dialogs.suggestedName, mergedName);
        QCOMPARE(_dialogs.saveExtension, QStringLiteral("jwlibrary"));
        QCOMPARE(controller->phase(), MergeController::Success);
        QVERIFY(controller->result()->saveError().isNull());
        QVERIFY(!controller->isDialogOpen());
        if (savedAs.isEmpty()) {
            QVERIFY(controller->result()->savedPath().isNull());
            return;
        }
        QCOMPARE(controller->result()->savedPath(), folder + "/" + savedAs);
        QCOMPARE(readAll(controller->result()->savedPath()), mergedBytes);
        // The merged file stays in the temporary folder.
        QCOMPARE(readAll(controller->result()->resultPath()), mergedBytes);
        // Nothing else beside the saved file: the temporary copy was renamed.
        QCOMPARE(QDir(folder + "/out").entryList(QDir::Files).size(), 1);
    }

    // The folder of the last save is kept in the preference store, so that the next run of the
    // program opens its save dialog there too.
    void theSaveDialogOpensWhereTheLastSaveWent() {
        const QString ini = _dir.filePath("save folder.ini");
        QFile::remove(ini);
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString chosen = _dir.filePath("chosen folder");
        QVERIFY(QDir().mkpath(chosen));
        QSettingsPreferenceStore store(ini);
        FakeFileDialogs dialogs;
        BackupIo io(dialogs);
        io.setPreferenceStore(&store);
        MergeController controller(io);
        controller.setEnvironment(
            {[this] { return _temp; }, [] { return QDate(2025, 3, 7); }, writing(mergedBytes)});
        _add(controller, {_older, _newer});
        controller.startMerge();
        QTRY_COMPARE(controller.phase(), MergeController::Success);

        const auto saveTo = [&](const QString& target) {
            dialogs.saveAnswer = target;
            controller.result()->saveResult();
            return dialogs.saveFolder;
        };
        QCOMPARE(saveTo(chosen + "/merged.jwlibrary"), documents);
        QCOMPARE(controller.result()->savedPath(), chosen + "/merged.jwlibrary");
        QCOMPARE(saveTo(_dir.filePath("no such folder/merged.jwlibrary")), chosen);
        QVERIFY(!controller.result()->saveError().isNull());
        // A save that failed is not remembered, and the store outlives this window.
        QCOMPARE(io.saveFolder(), chosen);
        BackupIo nextRun(dialogs);
        QSettingsPreferenceStore nextStore(ini);
        nextRun.setPreferenceStore(&nextStore);
        QCOMPARE(nextRun.saveFolder(), chosen);
        // A folder that is gone since gives the documents folder again.
        QVERIFY(QDir(chosen).removeRecursively());
        QCOMPARE(nextRun.saveFolder(), documents);
    }

    void showInFolderOpensTheFolderOfTheSave() {
        auto controller = _succeeded(mergedBytes);
        QStringList opened;
        controller->result()->setFolderOpener([&](const QString& folder) {
            opened.append(folder);
            return true;
        });
        controller->result()->showSavedInFolder();
        QCOMPARE(opened, QStringList{});  // nothing saved yet
        const QString folder = _dir.filePath("shown");
        QVERIFY(QDir().mkpath(folder));
        _dialogs.saveAnswer = folder + "/merged.jwlibrary";
        controller->result()->saveResult();
        QCOMPARE(controller->result()->savedPath(), folder + "/merged.jwlibrary");
        controller->result()->showSavedInFolder();
        QCOMPARE(opened, QStringList{folder});

        // Where no file manager answers, the user learns where the file is instead of nothing.
        controller->result()->setFolderOpener([](const QString&) { return false; });
        QSignalSpy notices(controller->result(), &MergeResult::noticeRequested);
        controller->result()->showSavedInFolder();
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.at(0).at(0).toString().endsWith(QDir::toNativeSeparators(folder)),
                 qPrintable(notices.at(0).at(0).toString()));
    }

    // The merged backup never replaces one of the backups it was made from, whatever name
    // leads to it: the same path, another spelling of it, or a hard link.
    void anInputIsNeverASaveTarget_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("same path") << "same";
        QTest::newRow("other spelling") << "dots";
        QTest::newRow("hard link") << "link";
    }

    void anInputIsNeverASaveTarget() {
        QFETCH(QString, how);
        const QString folder = _dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder + "/sub"));
        const QString input = folder + "/phone.jwlibrary";
        QVERIFY(QFile::copy(_older, input));
        const QByteArray before = readAll(input);
        auto controller = _controller(writing(mergedBytes));
        _add(*controller, {input, _newer});
        controller->startMerge();
        QTRY_COMPARE(controller->phase(), MergeController::Success);

        QString target = input;
        if (how == "dots") {
            target = folder + "/sub/../phone.jwlibrary";
        } else if (how == "link") {
            target = folder + "/linked.jwlibrary";
            std::error_code error;
            fs::create_hard_link(pathFromUtf8(input.toStdString()), pathFromUtf8(target.toStdString()),
                                 error);
            if (error) {
                QSKIP("hard links are not available here");
            }
        }
        _dialogs.saveAnswer = target;
        QSignalSpy finished(controller->result(), &MergeResult::saveFinished);
        controller->result()->saveResult();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QVERIFY(controller->result()->savedPath().isNull());
        QVERIFY(controller->hasUnsavedResult());
        QCOMPARE(controller->result()->saveError(),
                 QStringLiteral("Could not save the merged backup: phone.jwlibrary is one of the "
                                "backups being merged. Choose another name or folder."));
        QCOMPARE(readAll(input), before);
        QCOMPARE(readAll(target), before);
    }

    // Leaving a result behind removes it from the temporary folder: the next merge, a new
    // merge, and the window going away alike; saving first keeps the saved copy.
    void aResultLeftBehindIsRemoved_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("saveFirst");
        QTest::newRow("start a new merge") << "reset" << false;
        QTest::newRow("saved, then a new merge") << "reset" << true;
        QTest::newRow("window closed") << "dispose" << false;
        QTest::newRow("saved, then window closed") << "dispose" << true;
    }

    void aResultLeftBehindIsRemoved() {
        QFETCH(QString, how);
        QFETCH(bool, saveFirst);
        const QString saved = _dir.filePath(QString::fromLatin1(QTest::currentDataTag()) +
                                            ".jwlibrary");
        auto controller = _succeeded(mergedBytes);
        const QString folder = QFileInfo(controller->result()->resultPath()).path();
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(controller->hasUnsavedResult());
        if (saveFirst) {
            _dialogs.saveAnswer = saved;
            controller->result()->saveResult();
            QVERIFY(!controller->hasUnsavedResult());
        }
        how == "reset" ? controller->reset() : controller->dispose();
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(QFileInfo::exists(saved), saveFirst);
        QVERIFY(!controller->hasUnsavedResult());
    }

    // "Try again" after a failure goes back to the list with every file, so that the one
    // that failed can be removed and the others merged again.
    // A merge that fails on one of several backups names it, and the list marks it after
    // "Try again" until it is removed.
    void aFailureNamesTheBackupItCameFrom() {
        const fs::path bad = pathFromUtf8(_dir.filePath("bad database.jwlibrary").toStdString());
        test::writeZip(bad, {{"userData.db", "this is no database, only text of some length"}});
        const QString badPath = qpath(bad);
        auto controller = _controller();
        _add(*controller, {_older, badPath, _newer});
        QCOMPARE(controller->backups()->files().size(), 3);
        controller->startMerge();
        QTRY_COMPARE_WITH_TIMEOUT(controller->phase(), MergeController::Failure, 30000);
        QVERIFY2(controller->errorMessage().startsWith("bad database.jwlibrary: SqliteError: "),
                 qPrintable(controller->errorMessage()));
        QCOMPARE(controller->backups()->failedInput(), badPath);
        controller->retry();
        QCOMPARE(controller->backups()->files(), (QStringList{_older, badPath, _newer}));
        QCOMPARE(controller->backups()->failedInput(), badPath);
        controller->backups()->removeFile(badPath);
        QVERIFY(controller->backups()->failedInput().isNull());
        controller->startMerge();
        QTRY_COMPARE_WITH_TIMEOUT(controller->phase(), MergeController::Success, 30000);
    }

    void retryKeepsTheList() {
        auto controller = _controller([](const MergeRequest&, const auto&, auto) -> MergeReport {
            throw QuorvelError(ErrorKind::State, "stop");
        });
        _add(*controller, {_older, _newer, _third});
        controller->retry();  // nothing to retry yet
        QCOMPARE(controller->phase(), MergeController::Idle);
        controller->startMerge();
        QTRY_COMPARE(controller->phase(), MergeController::Failure);
        QVERIFY(controller->backups()->failedInput().isNull());
        controller->retry();
        QCOMPARE(controller->phase(), MergeController::Idle);
        QCOMPARE(controller->backups()->files(), (QStringList{_older, _newer, _third}));
        QVERIFY(controller->errorMessage().isNull());
        QVERIFY(controller->canMerge());
    }

    void aFailedSaveShowsWhyAndKeepsTheSuccessView_data() {
        QTest::addColumn<QString>("chosen");  // relative to the test's folder
        QTest::addColumn<QString>("target");  // the path the message names
        // The app may run with every permission, so the cases fail whoever runs them.
        QTest::newRow("missing folder") << "nowhere/merged"
                                        << "nowhere/merged.jwlibrary";
        QTest::newRow("folder below a file") << "a file/merged.jwlibrary"
                                             << "a file/merged.jwlibrary";
        QTest::newRow("a folder of that name") << "a folder.jwlibrary"
                                               << "a folder.jwlibrary";
    }

    void aFailedSaveShowsWhyAndKeepsTheSuccessView() {
        QFETCH(QString, chosen);
        QFETCH(QString, target);
        const QString folder = _dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder + "/a folder.jwlibrary"));
        writeFile(folder + "/a file", "not a folder");
        auto controller = _succeeded(mergedBytes);

        const Notifications notified(*controller);
        _dialogs.saveAnswer = folder + "/" + chosen;
        controller->result()->saveResult();
        QCOMPARE(notified.all(), QStringList{"saveErrorChanged"});
        QCOMPARE(controller->phase(), MergeController::Success);
        QVERIFY(controller->result()->savedPath().isNull());
        const QString prefix =
            "Could not save the merged backup: Cannot write " + folder + "/" + target + ": ";
        QVERIFY2(controller->result()->saveError().startsWith(prefix), qPrintable(controller->result()->saveError()));
        QVERIFY2(controller->result()->saveError().size() > prefix.size(),
                 qPrintable(controller->result()->saveError()));  // the reason follows
        QCOMPARE(entries(folder), (QStringList{"a file", "a folder.jwlibrary"}));
        QCOMPARE(entries(folder + "/a folder.jwlibrary"), QStringList{});

        // The user can choose another place, which saves and clears the notice.
        _dialogs.saveAnswer = folder + "/saved.jwlibrary";
        controller->result()->saveResult();
        QCOMPARE(controller->result()->savedPath(), folder + "/saved.jwlibrary");
        QVERIFY(controller->result()->saveError().isNull());
        QCOMPARE(readAll(folder + "/saved.jwlibrary"), mergedBytes);
    }

    // A save over a good backup never leaves a broken one behind a success: whichever write of
    // the save fails, as on a full disk or a failing one, the backup there keeps its bytes, the
    // view says why, and nothing is left beside it.
    void aSaveThatFailsAnywhereKeepsTheTarget_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disk full") << ENOSPC << QString::fromLocal8Bit(std::strerror(ENOSPC));
        QTest::newRow("input/output error") << EIO << QString::fromLocal8Bit(std::strerror(EIO));
    }

    void aSaveThatFailsAnywhereKeepsTheTarget() {
        QFETCH(int, code);
        QFETCH(QString, reason);
        const QString folder = _dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + "/good backup.jwlibrary";
        const QByteArray good = "the user's good backup";
        auto controller = _succeeded(QByteArray(3 << 20, 'm'));  // a few blocks of a copy
        _dialogs.saveAnswer = target;

        // How many write points one save passes.
        writeFile(target, good);
        std::uint64_t points = 0;
        {
            ScopedFaultInjection counting;
            controller->result()->saveResult();
            points = FaultInjection::calls();
        }
        QCOMPARE(controller->result()->savedPath(), target);
        QVERIFY(points >= 4);  // at least create, write, sync and rename

        for (std::uint64_t n = 1; n <= points; ++n) {
            for (const auto repeat : {FaultInjection::Repeat::Once, FaultInjection::Repeat::FromThenOn}) {
                writeFile(target, good);
                {
                    ScopedFaultInjection failing(n, code, repeat);
                    controller->result()->saveResult();
                }
                const QString where = QStringLiteral("write point %1").arg(n);
                QVERIFY2(controller->result()->saveError().startsWith(
                             "Could not save the merged backup: Cannot write " + target + ": "),
                         qPrintable(where + ": " + controller->result()->saveError()));
                QVERIFY2(controller->result()->saveError().endsWith(reason),
                         qPrintable(where + ": " + controller->result()->saveError()));
                QVERIFY2(readAll(target) == good, qPrintable(where));
                // A disk that keeps failing may refuse the removal of the copy too; the next
                // save into that folder removes it.
                if (repeat == FaultInjection::Repeat::Once) {
                    QVERIFY2(entries(folder) == QStringList{"good backup.jwlibrary"},
                             qPrintable(where + ": " + entries(folder).join(", ")));
                }
            }
        }
        QCOMPARE(controller->phase(), MergeController::Success);
    }

    // The road that once replaced a good backup with 4,096 broken bytes: saving over it on a
    // real file system with too little room. The save fails, says why, and the backup stays.
    void aSaveOntoAFullDiskKeepsTheBackupThere() {
#ifdef __linux__
        const QString small = _dir.filePath("small disk");
        QVERIFY(QDir().mkpath(small));
        if (::mount("tmpfs", small.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0) {
            QSKIP(qPrintable("cannot mount a small file system here: " +
                             QString::fromLocal8Bit(std::strerror(errno))));
        }
        const auto unmount = qScopeGuard(
            [&] { ::umount2(small.toLocal8Bit().constData(), MNT_DETACH); });
        const QString target = small + "/good backup.jwlibrary";
        const QByteArray good(16000, 'g');
        writeFile(target, good);
        auto controller = _succeeded(QByteArray(200000, 'm'));
        _dialogs.saveAnswer = target;
        QSignalSpy finished(controller->result(), &MergeResult::saveFinished);
        controller->result()->saveResult();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(controller->result()->saveError(), "Could not save the merged backup: Cannot write " +
                                              target + ": " +
                                              QString::fromLocal8Bit(std::strerror(ENOSPC)));
        QVERIFY(controller->result()->savedPath().isNull());
        QVERIFY(controller->hasUnsavedResult());
        QCOMPARE(readAll(target), good);
        QCOMPARE(entries(small), QStringList{"good backup.jwlibrary"});
#else
        QSKIP("small file systems are mounted on Linux only");
#endif
    }

    void lateDialogAnswersChangeNothing_data() {
        QTest::addColumn<bool>("saveDialog");  // else the open dialog
        QTest::addColumn<bool>("reset");       // "Start a new merge" while it is open
        QTest::addColumn<bool>("mergeAgain");  // and a new merge to its end
        QTest::newRow("save, then a new merge") << true << true << true;
        QTest::newRow("save, then reset") << true << true << false;
        QTest::newRow("open, then a merge") << false << false << true;
    }

    void lateDialogAnswersChangeNothing() {
        QFETCH(bool, saveDialog);
        QFETCH(bool, reset);
        QFETCH(bool, mergeAgain);
        const QString folder = _dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + "/late.jwlibrary";
        _dialogs.answerLater = true;
        _dialogs.saveAnswer = target;
        _dialogs.openAnswer = QStringList{_third};

        auto controller = saveDialog ? _succeeded("first merge") : _controller(writing("merge"));
        if (saveDialog) {
            controller->result()->saveResult();
        } else {
            _add(*controller, {_older, _newer});
            controller->backups()->addFiles();
        }
        QVERIFY(controller->isDialogOpen());
        if (reset) {
            controller->reset();
        }
        if (mergeAgain) {
            controller->setEnvironment(
                {[this] { return _temp; }, [] { return QDate(2025, 3, 7); }, writing("second")});
            if (controller->backups()->files().isEmpty()) {
                _add(*controller, {_older, _newer});
            }
            controller->startMerge();
            QTRY_COMPARE(controller->phase(), MergeController::Success);
        }
        const QStringList files = controller->backups()->files();
        const Notifications notified(*controller);

        saveDialog ? _dialogs.answerSave() : _dialogs.answerOpen();
        QTRY_VERIFY(!controller->backups()->isAdding());
        QVERIFY(!controller->isDialogOpen());
        QCOMPARE(notified.all(), QStringList{});
        QVERIFY(!QFile::exists(target));
        QVERIFY(controller->result()->savedPath().isNull());
        QVERIFY(controller->result()->saveError().isNull());
        QCOMPARE(controller->backups()->files(), files);
    }

    void aSecondDialogWhileOneIsOpenDoesNothing_data() {
        QTest::addColumn<bool>("firstIsSave");
        QTest::addColumn<bool>("secondIsSave");
        QTest::newRow("save twice") << true << true;
        QTest::newRow("open twice") << false << false;
        QTest::newRow("open while saving") << true << false;
    }

    void aSecondDialogWhileOneIsOpenDoesNothing() {
        QFETCH(bool, firstIsSave);
        QFETCH(bool, secondIsSave);
        const QString target =
            _dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".jwlibrary");
        _dialogs.answerLater = true;
        _dialogs.saveAnswer = target;
        _dialogs.openAnswer = QStringList{_third};
        auto controller = _succeeded(mergedBytes);
        const auto ask = [&](bool save) {
            save ? controller->result()->saveResult() : controller->backups()->addFiles();
        };

        ask(firstIsSave);
        ask(secondIsSave);
        QCOMPARE(_dialogs.opens + _dialogs.saves, 1);
        QVERIFY(controller->isDialogOpen());
        firstIsSave ? _dialogs.answerSave() : _dialogs.answerOpen();
        QTRY_VERIFY(!controller->backups()->isAdding());
        QVERIFY(!controller->isDialogOpen());
        // The first dialog's answer counts; once it is closed, a dialog opens again.
        QCOMPARE(QFile::exists(target), firstIsSave);
        QCOMPARE(controller->backups()->files().contains(_third), !firstIsSave);
        ask(secondIsSave);
        QCOMPARE(_dialogs.opens + _dialogs.saves, 2);
    }

    void saveAfterTheMergedFileVanishedFails() {
        auto controller = _succeeded("x");
        const QString result = controller->result()->resultPath();
        QVERIFY(QFile::remove(result));
        _dialogs.saveAnswer = _dir.filePath("never.jwlibrary");
        controller->result()->saveResult();
        QCOMPARE(controller->phase(), MergeController::Failure);
        QCOMPARE(controller->errorMessage(),
                 QStringLiteral("The merged file is no longer available. Please merge again."));
        QCOMPARE(_dialogs.saves, 0);
        QVERIFY(controller->result()->hasReport());
        QCOMPARE(controller->result()->resultPath(), result);
    }

    void resetEmptiesEverything() {
        auto controller = _controller([](const MergeRequest&, const auto&, auto) -> MergeReport {
            throw QuorvelError(ErrorKind::State, "stop");
        });
        _add(*controller, {_older, _newer, _older});
        controller->startMerge();
        QTRY_COMPARE(controller->phase(), MergeController::Failure);
        controller->reset();
        QCOMPARE(controller->phase(), MergeController::Idle);
        QCOMPARE(controller->backups()->files(), QStringList{});
        QVERIFY(controller->backups()->hashOf(_older).isNull());
        QVERIFY(controller->errorMessage().isNull());
        QCOMPARE(controller->backups()->dropRejection(), identicalOne);  // left for the dashboard to show
    }

    void textsForTheViews_data() {
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("percent");
        QTest::newRow("spinning") << 0.0 << "0%";
        QTest::newRow("below zero") << -0.5 << "0%";
        QTest::newRow("half a percent rounds up") << 0.005 << "1%";
        QTest::newRow("82") << 0.82 << "82%";
        QTest::newRow("done") << 1.0 << "100%";
    }

    void textsForTheViews() {
        QFETCH(double, progress);
        QFETCH(QString, percent);
        QCOMPARE(MergeSession::formatPercent(progress), percent);
    }

    void summaryCountTexts_data() {
        QTest::addColumn<qint64>("added");
        QTest::addColumn<qint64>("updated");
        QTest::addColumn<QString>("text");
        QTest::newRow("added only") << qint64(3) << qint64(0) << "3 added";
        QTest::newRow("updated only") << qint64(0) << qint64(2) << "2 updated";
        QTest::newRow("both") << qint64(3) << qint64(2) << "3 added, 2 updated";
    }

    void summaryCountTexts() {
        QFETCH(qint64, added);
        QFETCH(qint64, updated);
        QFETCH(QString, text);
        QCOMPARE(MergeResult::summaryCountsText(added, updated), text);
    }

    void datesAndStamps() {
        QCOMPARE(MergeSession::dateStamp(QDate(2025, 3, 7)), QStringLiteral("2025-03-07"));
        QCOMPARE(MergeSession::dateStamp(QDate(2024, 12, 25)), QStringLiteral("2024-12-25"));
        QCOMPARE(BackupList::friendlyDate(QDateTime(QDate(2025, 1, 7), QTime(9, 0))),
                 QStringLiteral("Jan 7, 2025"));
        QCOMPARE(BackupList::friendlyDate(QDateTime(QDate(2025, 3, 5), QTime(23, 30))),
                 QStringLiteral("Mar 5, 2025"));
        QCOMPARE(BackupList::friendlyDate(QDateTime(QDate(2024, 12, 31), QTime(0, 0))),
                 QStringLiteral("Dec 31, 2024"));
    }
};

QTEST_GUILESS_MAIN(MergeControllerTest)

#include "merge_controller_test.moc"
