// The platform dialogs as the app asks for them: titles, the one extension filter, multiple
// selection, the suggested name, how an answer or a cancel comes back, and whose window they
// belong to. Runs offscreen, where Qt shows its own dialog in place of the system's, so the
// request can be read back.

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

#include "presentation/adapters/native_file_dialogs.h"

using namespace quorvel;

namespace {

// The file dialog that is open, once there is one.
QFileDialog* openDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

}  // namespace

class NativeFileDialogsTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir _dir;
    NativeFileDialogs _dialogs;

  private slots:
    void openDialogAsksForSeveralBackups_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    void openDialogAsksForSeveralBackups() {
        QFETCH(bool, accept);
        std::optional<std::optional<QStringList>> answer;
        _dialogs.openFiles("Choose your backup files", "jwlibrary",
                           [&](std::optional<QStringList> chosen) { answer = chosen; });
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = openDialog()) != nullptr);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Choose your backup files"));
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->nameFilters(), QStringList{"JW Library backups (*.jwlibrary)"});
        QVERIFY(!answer);
        if (accept) {
            const QString file = _dir.filePath("a.jwlibrary");
            QFile(file).open(QIODevice::WriteOnly);
            dialog->setDirectory(_dir.path());
            dialog->selectFile(file);
            static_cast<QDialog*>(dialog)->accept();  // as the Open or Save button does
        } else {
            dialog->reject();
        }
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(answer->has_value(), accept);
        if (accept) {
            QCOMPARE(**answer, QStringList{_dir.filePath("a.jwlibrary")});
        }
    }

    void saveDialogSuggestsTheName_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("saved") << true;
        QTest::newRow("cancelled") << false;
    }

    void saveDialogSuggestsTheName() {
        QFETCH(bool, accept);
        std::optional<std::optional<QString>> answer;
        _dialogs.saveFile("Save your merged backup", _dir.path(),
                          "Quorvel_merged_2025-03-07.jwlibrary", "jwlibrary",
                          [&](std::optional<QString> chosen) { answer = chosen; });
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = openDialog()) != nullptr);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Save your merged backup"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->nameFilters(), QStringList{"JW Library backups (*.jwlibrary)"});
        QCOMPARE(dialog->directory().absolutePath(), QDir(_dir.path()).absolutePath());
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
                 QStringLiteral("Quorvel_merged_2025-03-07.jwlibrary"));
        if (accept) {
            dialog->setDirectory(_dir.path());
            dialog->selectFile("mine.jwlibrary");
            static_cast<QDialog*>(dialog)->accept();  // as the Open or Save button does
        } else {
            dialog->reject();
        }
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(answer->has_value(), accept);
        if (accept) {
            QCOMPARE(**answer, _dir.filePath("mine.jwlibrary"));
        }
    }

    void dialogsBelongToTheWindowWithoutLockingIt_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }

    void dialogsBelongToTheWindowWithoutLockingIt() {
        QFETCH(bool, save);
        QWindow window;
        window.resize(400, 300);
        window.show();
        NativeFileDialogs dialogs;
        dialogs.setParentWindow(&window);
        int answers = 0;
        if (save) {
            dialogs.saveFile("Save your merged backup", _dir.path(), "merged.jwlibrary",
                             "jwlibrary", [&](std::optional<QString>) { ++answers; });
        } else {
            dialogs.openFiles("Choose your backup files", "jwlibrary",
                              [&](std::optional<QStringList>) { ++answers; });
        }
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = openDialog()) != nullptr);
        QVERIFY(dialog->windowHandle() != nullptr);
        QCOMPARE(dialog->windowHandle()->transientParent(), &window);
        QCOMPARE(dialog->windowModality(), Qt::NonModal);
        QCOMPARE(QGuiApplication::modalWindow(), nullptr);
        dialog->reject();
        QTRY_COMPARE(answers, 1);
    }

    void dialogsTakeThePaletteGiven_data() {
        QTest::addColumn<bool>("given");
        QTest::newRow("a palette") << true;
        QTest::newRow("none") << false;
    }

    void dialogsTakeThePaletteGiven() {
        QFETCH(bool, given);
        const QPalette dark(QColor(0x1d, 0x1b, 0x20));
        NativeFileDialogs dialogs;
        dialogs.setPaletteSource([&]() -> std::optional<QPalette> {
            return given ? std::optional<QPalette>(dark) : std::nullopt;
        });
        dialogs.openFiles("Choose your backup files", "jwlibrary",
                          [](std::optional<QStringList>) {});
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = openDialog()) != nullptr);
        QCOMPARE(dialog->palette().color(QPalette::Window),
                 (given ? dark : QApplication::palette(dialog)).color(QPalette::Window));
        dialog->reject();
        QTRY_COMPARE(openDialog(), nullptr);
    }

    void dialogsStillOpenAtTheEndCloseWithoutAnswer() {
        auto dialogs = std::make_unique<NativeFileDialogs>();
        int answers = 0;
        dialogs->openFiles("Choose your backup files", "jwlibrary",
                           [&](std::optional<QStringList>) { ++answers; });
        QTRY_VERIFY(openDialog() != nullptr);
        dialogs.reset();
        QCOMPARE(openDialog(), nullptr);
        QCoreApplication::processEvents();
        QCOMPARE(answers, 0);
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    NativeFileDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "native_file_dialogs_test.moc"
