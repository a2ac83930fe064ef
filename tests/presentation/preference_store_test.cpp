// The QSettings preference store: values read back with their types, values of other types
// read as none, and the settings object kept across restarts on it.

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "domain/settings/app_settings.h"
#include "presentation/adapters/qsettings_preference_store.h"

using namespace quorvel;

class PreferenceStoreTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _dir;
    QString _ini;

    void _writeFile(const QByteArray& content) {
        QFile file(_ini);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

private slots:
    void init() {
        QVERIFY(_dir.isValid());
        _ini = _dir.filePath(QStringLiteral("%1.ini").arg(QTest::currentTestFunction()));
        QFile::remove(_ini);
    }

    void valuesReadBackWithTheirTypes() {
        {
            QSettingsPreferenceStore store(_ini);
            QCOMPARE(store.readBool("hasSeenWalkthrough"), std::nullopt);
            QCOMPARE(store.readText("deviceName"), std::nullopt);
            store.writeBool("hasSeenWalkthrough", true);
            store.writeBool("askUserOnConflict", false);
            store.writeText("deviceName", "Ünïcode laptop");
            store.writeText("themeMode", "");
        }
        // A second store on the file sees what the first one stored.
        const QSettingsPreferenceStore store(_ini);
        QCOMPARE(store.readBool("hasSeenWalkthrough"), std::optional<bool>(true));
        QCOMPARE(store.readBool("askUserOnConflict"), std::optional<bool>(false));
        QCOMPARE(store.readText("deviceName"), std::optional<std::string>("Ünïcode laptop"));
        QCOMPARE(store.readText("themeMode"), std::optional<std::string>(""));
    }

    void valuesOfAnotherTypeReadAsNone_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("boolReadable");
        QTest::addColumn<bool>("textReadable");
        QTest::newRow("word true") << QByteArray("value=true") << true << true;
        QTest::newRow("number") << QByteArray("value=1") << false << true;
        QTest::newRow("other word") << QByteArray("value=yes") << false << true;
        QTest::newRow("capitalised") << QByteArray("value=True") << false << true;
        QTest::newRow("list") << QByteArray("value=dark, light") << false << false;
        QTest::newRow("size") << QByteArray("value=@Size(3 4)") << false << false;
    }

    void valuesOfAnotherTypeReadAsNone() {
        QFETCH(QByteArray, line);
        QFETCH(bool, boolReadable);
        QFETCH(bool, textReadable);
        _writeFile("[General]\n" + line + "\n");
        const QSettingsPreferenceStore store(_ini);
        QCOMPARE(store.readBool("value").has_value(), boolReadable);
        QCOMPARE(store.readText("value").has_value(), textReadable);
    }

    void settingsWithWrongTypesInTheFileLoadTheDefaults() {
        _writeFile(
            "[General]\n"
            "askUserOnConflict=1\n"
            "deviceName=a, b\n"
            "themeMode=@Size(1 2)\n"
            "hasSeenWalkthrough=yes\n");
        AppSettings settings([this] { return std::make_shared<QSettingsPreferenceStore>(_ini); });
        settings.load();
        QCOMPARE(settings.askUserOnConflict, false);
        QCOMPARE(settings.deviceName, std::string("Quorvel"));
        QCOMPARE(settings.themeMode, AppThemeMode::system);
        QCOMPARE(settings.hasSeenWalkthrough, false);
    }

    void settingsSurviveARestart() {
        {
            AppSettings settings(
                [this] { return std::make_shared<QSettingsPreferenceStore>(_ini); });
            settings.load();
            settings.askUserOnConflict = true;
            settings.save();
            settings.setThemeMode(AppThemeMode::light);
            settings.markWalkthroughSeen();
        }
        AppSettings restarted([this] { return std::make_shared<QSettingsPreferenceStore>(_ini); });
        restarted.load();
        QCOMPARE(restarted.askUserOnConflict, true);
        QCOMPARE(restarted.deviceName, std::string("Quorvel"));
        QCOMPARE(restarted.themeMode, AppThemeMode::light);
        QCOMPARE(restarted.hasSeenWalkthrough, true);

        // The keys are stored as the program names them, booleans and texts alike.
        const QSettings file(_ini, QSettings::IniFormat);
        QCOMPARE(file.value("themeMode").toString(), QStringLiteral("light"));
        QCOMPARE(file.value("deviceName").toString(), QStringLiteral("Quorvel"));
        QCOMPARE(file.value("hasSeenWalkthrough").toString(), QStringLiteral("true"));
        QCOMPARE(file.value("askUserOnConflict").toString(), QStringLiteral("true"));
    }
};

QTEST_GUILESS_MAIN(PreferenceStoreTest)

#include "preference_store_test.moc"
