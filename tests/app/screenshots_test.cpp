// Renders every screen of the window in the light and the dark theme to PNG files in the
// build folder (screens/<screen>-<theme>.png), so that they can be looked at after a test
// run, and checks that each picture shows its theme's surface.

#include <QDir>
#include <QImage>

#include "ui_test_support.h"

using namespace quorvel;
using namespace quorvel::testing;

class ScreenshotsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _dir;
    QDir _out{QStringLiteral(QUORVEL_SCREENSHOT_DIR)};

    void _save(Run& run, const QString& name, bool dark) {
        QTRY_VERIFY(!run.stack()->property("busy").toBool());
        QTRY_COMPARE(run.shell->theme().darkness(), dark ? 1.0 : 0.0);
        const QImage image = run.window()->grabWindow();
        QVERIFY(!image.isNull());
        const QColor surface = run.shell->theme().schemeColor(QStringLiteral("surface"), dark);
        QCOMPARE(image.pixelColor(2, image.height() - 2).rgb(), surface.rgb());
        const QString file = _out.filePath(name + (dark ? "-dark.png" : "-light.png"));
        QVERIFY2(image.save(file), qPrintable(file));
    }

private slots:
    void initTestCase() {
        QVERIFY(_dir.isValid());
        QVERIFY(_out.mkpath(QStringLiteral(".")));
    }

    void renderScreens_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void renderScreens() {
        QFETCH(bool, dark);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        {
            Run run(_dir.filePath(tag + "-first.ini"), dark);
            QVERIFY(QTest::qWaitForWindowExposed(run.window()));
            QQuickItem* walkthrough = run.currentScreen();
            QQuickItem* next = findItem(walkthrough, QStringLiteral("nextButton"));
            for (int page = 0; page < 3; ++page) {
                if (page > 0) {
                    click(next);
                    QTRY_COMPARE(walkthrough->property("currentPage").toInt(), page);
                }
                // The page move and the indicator come to rest before the picture is taken.
                QQuickItem* pager = findItem(walkthrough, QStringLiteral("pager"));
                QTRY_COMPARE(pager->property("contentX").toReal(),
                             pager->property("originX").toReal() + page * pager->width());
                QTRY_COMPARE(
                    findItem(walkthrough, QStringLiteral("pageIndicatorBar%1").arg(page))->width(),
                    22.0);
                _save(run, QStringLiteral("walkthrough-page%1").arg(page + 1), dark);
            }
        }
        const QString ini = _dir.filePath(tag + "-later.ini");
        QSettingsPreferenceStore(ini).writeBool("hasSeenWalkthrough", true);
        Run run(ini, dark);
        QVERIFY(QTest::qWaitForWindowExposed(run.window()));
        _save(run, QStringLiteral("dashboard"), dark);
        click(findItem(run.currentScreen(), QStringLiteral("settingsButton")));
        _save(run, QStringLiteral("settings"), dark);
    }
};

QUORVEL_UI_TEST_MAIN(ScreenshotsTest)

#include "screenshots_test.moc"
