// The window merging since the last merge, offscreen, with the real engine: the merge saved
// last is offered over the file list and the merge leaves out what a device deleted since;
// the offer switched off or another file chosen for it; a saved merge remembered; the offer
// gone once the settings forget the past merges; a failed merge tried again since the same
// merge; and a deleted record kept back in the review.

#include <QDir>
#include <QFile>

#include <filesystem>
#include <optional>
#include <string>

#include "base/error.h"
#include "base/paths.h"
#include "presentation/fake_file_dialogs.h"
#include "presentation/state/merge_controller.h"
#include "presentation/ui_test_support.h"
#include "support/backup_builder.h"

using namespace quorvel;
using namespace quorvel::testing;
namespace fs = std::filesystem;

namespace {

int noteCount(const QString& backup) {
    test::OpenedBackup opened = test::openBackup(pathFromUtf8(backup.toStdString()));
    return static_cast<int>(test::countRows(opened.db, "Note"));
}

}  // namespace

class SinceLastMergeTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir _dir;
    QString _last, _otherLast, _phone, _tablet;
    FakeFileDialogs _dialogs;
    std::unique_ptr<Run> _run;
    std::optional<QTemporaryDir> _temp;  // the merges' temporary folder

    QQuickItem* _screen() const { return _run->currentScreen(); }
    QQuickItem* _item(const char* name) const {
        return findItem(_screen(), QString::fromLatin1(name));
    }
    MergeController* _controller() const { return _screen()->findChild<MergeController*>(); }
    PastMergesModel& _pastMerges() const { return _run->shell->pastMerges(); }

    // The phone's and the tablet's backups listed; the phone deleted note 3 since it restored
    // the last merge.
    void _addBackups() {
        _controller()->backups()->addPaths({_phone, _tablet});
        QTRY_VERIFY(!_controller()->backups()->isAdding());
    }

    void _merge() {
        click(_item("mergeButton"));
        QTRY_VERIFY_WITH_TIMEOUT(_item("successView") != nullptr, 60000);
    }

    QString _usedAncestor() const {
        const auto& report = _controller()->result()->report();
        return report && report->ancestor ? QString::fromStdString(report->ancestor->path)
                                          : QString();
    }

  private slots:
    void initTestCase() {
        QVERIFY(_dir.isValid());
        const fs::path root = pathFromUtf8(_dir.path().toStdString());
        const auto build = [&](const char* name, const char* time, const char* device,
                               int omit) {
            test::BackupBuilder(test::Schema::Real16)
                .lastModified(time)
                .deviceName(device)
                .sql(quorvel::test::notesSql(omit))
                .build(root / name);
            return qpath(root / name);
        };
        _last = build("last.jwlibrary", "2024-05-01T12:00:00Z", "Quorvel", 0);
        _otherLast = build("other.jwlibrary", "2024-04-01T12:00:00Z", "Quorvel", 0);
        _phone = build("phone.jwlibrary", "2024-08-01T12:00:00Z", "Phone", 3);
        _tablet = build("tablet.jwlibrary", "2024-09-01T12:00:00Z", "Tablet", 0);
    }

    void init() {
        _dialogs = FakeFileDialogs();
        const QString ini = _dir.filePath(QStringLiteral("%1.ini").arg(QTest::currentTestFunction()));
        QFile::remove(ini);
        QSettingsPreferenceStore(ini).writeBool("hasSeenWalkthrough", true);
        _run = std::make_unique<Run>(ini, false, &_dialogs);
        // Tall enough for the whole summary, so that every button is clicked where it is shown.
        _run->window()->resize(900, 1100);
        QVERIFY(QTest::qWaitForWindowExposed(_run->window()));
        QVERIFY(_controller() != nullptr);
        _temp.emplace();
        _controller()->setEnvironment({[this] { return _temp->path(); }, {}, runMergeEngine});
        QVERIFY(_pastMerges().remember(_last));
    }

    void cleanup() {
        _run.reset();
        _temp.reset();
    }

    // The merge saved last is offered once files are listed; left on, the switch off, or
    // another file chosen, the merge runs since what the offer says.
    void theOfferedMergeIsTheOneMergedSince_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<bool>("since");  // the merge ran since a merge
        QTest::newRow("as offered") << "as offered"
                                    << "Since your merge of Wednesday, May 1, 2024" << true;
        QTest::newRow("switched off") << "switched off"
                                      << "Since your merge of Wednesday, May 1, 2024" << false;
        QTest::newRow("another file") << "another file" << "Since other.jwlibrary" << true;
    }

    void theOfferedMergeIsTheOneMergedSince() {
        QFETCH(QString, how);
        QFETCH(QString, offer);
        QFETCH(bool, since);
        QVERIFY(!_item("ancestorOffer")->isVisible());  // no files yet
        _addBackups();
        QTRY_VERIFY(_item("ancestorOffer")->isVisible());
        QCOMPARE(_item("ancestorSwitch")->property("checked").toBool(), true);
        if (how == "switched off") {
            click(_item("ancestorSwitch"));
        } else if (how == "another file") {
            _dialogs.openAnswer = QStringList{_otherLast};
            click(_item("chooseAncestorButton"));
            QCOMPARE(_dialogs.openTitle, QStringLiteral("Choose the merged backup to merge since"));
        }
        QTRY_COMPARE(text(_item("ancestorSwitch")), offer);
        QCOMPARE(_item("ancestorSwitch")->property("checked").toBool(), since);
        const QString expected = !since                ? QString()
                                 : how == "another file" ? _otherLast
                                                         : _pastMerges().latestPath();
        QCOMPARE(_controller()->ancestorPath(), expected);
        _merge();

        QCOMPARE(_usedAncestor(), expected);
        QCOMPARE(noteCount(_controller()->result()->resultPath()), since ? 11 : 12);
        QCOMPARE(_item("reviewDeletionsButton")->isVisible(), since);
        if (since) {
            QCOMPARE(text(_item("ancestorSummaryLine0")),
                     QStringLiteral("1 note deleted on Phone since your last merge stays deleted."));
            QCOMPARE(text(_item("reviewDeletionsButton")), QStringLiteral("Review 1 deletion"));
        }
    }

    // The merged backup saved is the merge the next one runs since.
    void aSavedMergeIsRemembered() {
        _addBackups();
        _merge();
        _dialogs.saveAnswer = _dir.filePath("saved.jwlibrary");
        click(_item("saveButton"));
        QTRY_VERIFY(_item("savedInfo")->isVisible());
        QCOMPARE(_pastMerges().count(), 2);
        QVERIFY(_pastMerges().latestPath() != _usedAncestor());
        QCOMPARE(noteCount(_pastMerges().latestPath()), 11);

        click(_item("newMergeButton"));
        QTRY_VERIFY(_item("idleView") != nullptr);
        _addBackups();
        QCOMPARE(_controller()->ancestorPath(), _pastMerges().latestPath());
    }

    void forgettingThePastMergesTakesTheOfferAway() {
        _addBackups();
        QTRY_VERIFY(_item("ancestorOffer")->isVisible());
        click(_item("settingsButton"));
        QTRY_COMPARE(_screen()->objectName(), QStringLiteral("settingsScreen"));
        QTRY_VERIFY(!_run->stack()->property("busy").toBool());  // in place, not sliding in
        QQuickItem* forget = _item("forgetPastMergesRow");
        QVERIFY(forget->isEnabled());
        click(forget);
        QCOMPARE(_pastMerges().count(), 0);
        QVERIFY(!forget->isEnabled());
        QVERIFY(!QFileInfo::exists(_pastMerges().folder()));

        QMetaObject::invokeMethod(_screen(), "backRequested");
        QTRY_COMPARE(_screen()->objectName(), QStringLiteral("dashboardScreen"));
        QVERIFY(!_item("ancestorOffer")->isVisible());
        QCOMPARE(_controller()->ancestorPath(), QString());
    }

    // A review's merge that failed is tried again since the merge the review came from, not
    // since the result saved in between.
    void aRetryRunsSinceTheSameMerge() {
        auto runs = std::make_shared<int>(0);
        _controller()->setEnvironment(
            {[this] { return _temp->path(); }, {},
             [runs](const MergeRequest& request, const auto& onProgress, auto cancel) {
                 if (++*runs == 2) {
                     throw QuorvelError(ErrorKind::State, "The merge could not go on.");
                 }
                 return runMergeEngine(request, onProgress, std::move(cancel));
             }});
        _addBackups();
        _merge();
        const QString since = _usedAncestor();
        _dialogs.saveAnswer = _dir.filePath("saved before the retry.jwlibrary");
        click(_item("saveButton"));
        QTRY_VERIFY(_item("savedInfo")->isVisible());
        QVERIFY(_pastMerges().latestPath() != since);
        _controller()->result()->keepDeletion(0, true);
        _controller()->applyReviewChanges();
        QTRY_VERIFY(_item("failureView") != nullptr);

        click(_item("tryAgainButton"));
        QTRY_VERIFY(_item("idleView") != nullptr);
        QCOMPARE(_controller()->ancestorPath(), since);
        QCOMPARE(text(_item("ancestorSwitch")),
                 QStringLiteral("Since your merge of Wednesday, May 1, 2024"));
        _merge();
        QCOMPARE(_usedAncestor(), since);
    }

    // "Keep it" merges again since the same merge, after the result was saved (and is the
    // newest past merge) too, and the record is back.
    void keepItInTheReviewBringsTheRecordBack() {
        _addBackups();
        _merge();
        const QString since = _usedAncestor();
        _dialogs.saveAnswer = _dir.filePath("saved before the review.jwlibrary");
        click(_item("saveButton"));
        QTRY_VERIFY(_item("savedInfo")->isVisible());

        click(_item("reviewDeletionsButton"));
        QTRY_VERIFY(_item("deletionList") != nullptr && _item("deletionList")->isVisible());
        QQuickItem* row = _item("deletionRow0");
        QVERIFY(row != nullptr);
        QCOMPARE(text(findItem(row, "deletionKind")), QStringLiteral("Note"));
        QCOMPARE(text(findItem(row, "deletionPlace")), QStringLiteral("John 3 - nwtsty"));
        QCOMPARE(text(findItem(row, "deletionTitle")), QStringLiteral("Note 3"));
        QCOMPARE(text(findItem(row, "deletionText")), QStringLiteral("content 3"));
        QCOMPARE(text(findItem(row, "deletionDeletedOn")), QStringLiteral("Deleted on Phone"));
        QCOMPARE(text(findItem(row, "deletionState")), QStringLiteral("Deleted"));
        QVERIFY(!_item("applyBar")->isVisible());

        click(findItem(row, "deletionKeepButton"));
        QTRY_COMPARE(text(findItem(row, "deletionState")),
                     QStringLiteral("Kept once you apply your changes"));
        QCOMPARE(_controller()->result()->reviewChangeCount(), 1);
        click(_item("applyChangesButton"));
        QTRY_VERIFY_WITH_TIMEOUT(_item("successView") != nullptr, 60000);

        QCOMPARE(_usedAncestor(), since);
        QCOMPARE(noteCount(_controller()->result()->resultPath()), 12);
        QCOMPARE(_controller()->result()->deletionAt(0)["kept"].toBool(), true);
        // Kept now, and it can be deleted again.
        click(_item("reviewDeletionsButton"));
        QTRY_VERIFY(_item("deletionRow0") != nullptr);
        QCOMPARE(text(findItem(_item("deletionRow0"), "deletionState")), QStringLiteral("Kept"));
        QCOMPARE(text(findItem(_item("deletionRow0"), "deletionKeepButton")),
                 QStringLiteral("Delete it again"));
    }
};

QUORVEL_UI_TEST_MAIN(SinceLastMergeTest)

#include "since_last_merge_test.moc"
