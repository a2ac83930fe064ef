// The window keeps its past merges, and what each merge brought to its backups, in Qt's
// application data folder; the command line, which has no Qt, names that folder itself
// (app_data.h). Were they ever to differ, a merge of one would not find what a merge of the
// other kept, and would take nothing as deleted. Both are asked here under the same
// surroundings, with Qt's real locations (not those of its test mode) in a home of the test's
// own.

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <optional>

#include "domain/merge/provenance.h"
#include "infrastructure/platform/app_data.h"
#include "presentation/qt_paths.h"
#include "presentation/state/past_merges_model.h"
#include "presentation/ui_test_support.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

// Sets an environment variable (null: unsets it) until it goes, then puts it back.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const QString& value)
        : _name(name), _had(qEnvironmentVariableIsSet(name)), _old(qgetenv(name)) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value.toLocal8Bit());
        }
    }
    ~ScopedVariable() {
        if (_had) {
            qputenv(_name, _old);
        } else {
            qunsetenv(_name);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* _name;
    bool _had;
    QByteArray _old;
};

}  // namespace

class AppDataFolderTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // As the window's main sets them.
        QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
        QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
        QStandardPaths::setTestModeEnabled(false);
    }

    void theWindowKeepsWhereTheCommandLineLooks_data() {
        QTest::addColumn<QString>("dataHome");  // XDG_DATA_HOME below the home; null: unset
        QTest::newRow("XDG_DATA_HOME unset") << QString();
        QTest::newRow("XDG_DATA_HOME set") << QStringLiteral("data");
        QTest::newRow("XDG_DATA_HOME set, with a space") << QStringLiteral("my data");
    }

    void theWindowKeepsWhereTheCommandLineLooks() {
        QFETCH(QString, dataHome);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const ScopedVariable homeVariable("HOME", home.path());
        const ScopedVariable dataVariable("XDG_DATA_HOME",
                                          dataHome.isNull() ? QString() : home.filePath(dataHome));

        const std::optional<std::filesystem::path> commandLine = appDataFolder();
        QVERIFY(commandLine.has_value());
        const QString window = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(window, qpath(*commandLine));
        // The surroundings were taken: nothing here is the user's own folder.
        QVERIFY2(window.startsWith(home.path() + QLatin1Char('/')), qPrintable(window));

        // And what the window's merges are given is that folder's.
        QCOMPARE(PastMergesModel::appDataFolder(), window);
        const PastMergesModel pastMerges(PastMergesModel::appDataFolder());
        QCOMPARE(pastMerges.provenanceFolder(), qpath(*commandLine / kProvenanceFolderName));
    }
};

QUORVEL_GUILESS_TEST_MAIN(AppDataFolderTest)

#include "app_data_folder_test.moc"
