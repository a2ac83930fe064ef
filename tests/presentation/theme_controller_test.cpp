// The theme without any window: which scheme is in force, the linear transition between the
// schemes, and the colour roles the screens bind to.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "domain/settings/app_settings.h"
#include "presentation/state/settings_model.h"
#include "presentation/theme/color_schemes.h"
#include "presentation/theme/system_appearance.h"
#include "presentation/theme/theme_controller.h"

using namespace quorvel;

namespace {

QColor roleColor(ThemeController& theme, const char* role) {
    return theme.color()->value(QString::fromLatin1(role)).value<QColor>();
}

}  // namespace

class ThemeControllerTest : public QObject {
    Q_OBJECT

private slots:
    void schemeInForce_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<bool>("dark");
        QTest::newRow("system, light desktop") << int(AppThemeMode::system) << false << false;
        QTest::newRow("system, dark desktop") << int(AppThemeMode::system) << true << true;
        QTest::newRow("light, dark desktop") << int(AppThemeMode::light) << true << false;
        QTest::newRow("dark, light desktop") << int(AppThemeMode::dark) << false << true;
    }

    void schemeInForce() {
        QFETCH(int, mode);
        QFETCH(bool, systemDark);
        QFETCH(bool, dark);
        AppSettings settings;
        settings.themeMode = static_cast<AppThemeMode>(mode);
        SettingsModel model(settings);
        FixedAppearance appearance(systemDark);
        ThemeController theme(model, appearance);

        QCOMPARE(theme.dark(), dark);
        QCOMPARE(theme.darkness(), dark ? 1.0 : 0.0);
        QCOMPARE(theme.color()->count(), static_cast<int>(kColorRoles.size()));
        for (const ColorRole& role : kColorRoles) {
            const QString name = QString::fromUtf8(role.name.data(), role.name.size());
            QCOMPARE(theme.color()->value(name).value<QColor>(),
                     QColor::fromRgba(dark ? role.dark : role.light));
        }
        // Qt's own dialogs get the same scheme.
        const QPalette palette = theme.widgetPalette();
        QCOMPARE(palette.color(QPalette::Window), theme.schemeColor("surface", dark));
        QCOMPARE(palette.color(QPalette::WindowText), theme.schemeColor("onSurface", dark));
        QCOMPARE(palette.color(QPalette::Base), theme.schemeColor("surfaceContainerLowest", dark));
        QCOMPARE(palette.color(QPalette::Highlight), theme.schemeColor("primary", dark));
    }

    void transitionBlendsEveryRoleLinearly() {
        AppSettings settings;
        SettingsModel model(settings);
        FixedAppearance appearance(false);
        ThemeController theme(model, appearance);
        const QColor lightPrimary = theme.schemeColor("primary", false);
        const QColor darkPrimary = theme.schemeColor("primary", true);
        QVERIFY(lightPrimary != darkPrimary);

        // At every step the colours stand where the transition's progress puts them.
        int steps = 0;
        connect(&theme, &ThemeController::darknessChanged, this, [&] {
            ++steps;
            QCOMPARE(roleColor(theme, "primary"),
                     theme.mix(lightPrimary, darkPrimary, theme.darkness()));
        });
        settings.setThemeMode(AppThemeMode::dark);
        QCOMPARE(theme.dark(), true);
        QCOMPARE(theme.darkness(), 0.0);
        QCOMPARE(roleColor(theme, "primary"), lightPrimary);
        QTRY_COMPARE(theme.darkness(), 1.0);
        QCOMPARE(roleColor(theme, "primary"), darkPrimary);
        QVERIFY(steps >= 1);
    }

    void changeDuringATransitionTurnsBack() {
        AppSettings settings;
        SettingsModel model(settings);
        FixedAppearance appearance(false);
        ThemeController theme(model, appearance);
        QSignalSpy darkChanges(&theme, &ThemeController::darkChanged);

        settings.setThemeMode(AppThemeMode::dark);
        QTRY_VERIFY(theme.darkness() > 0.0);
        settings.setThemeMode(AppThemeMode::light);
        QCOMPARE(theme.dark(), false);
        QTRY_COMPARE(theme.darkness(), 0.0);
        QCOMPARE(roleColor(theme, "surface"), theme.schemeColor("surface", false));
        QCOMPARE(darkChanges.count(), 2);
    }

    void sameSchemeUnderAnotherModeChangesNothing() {
        AppSettings settings;
        SettingsModel model(settings);
        FixedAppearance appearance(true);
        ThemeController theme(model, appearance);
        QSignalSpy darkChanges(&theme, &ThemeController::darkChanged);

        // System on a dark desktop and forced dark are the same scheme.
        settings.setThemeMode(AppThemeMode::dark);
        appearance.setDark(false);
        QCOMPARE(darkChanges.count(), 0);
        QCOMPARE(theme.darkness(), 1.0);
    }

    void colourHelpers() {
        AppSettings settings;
        SettingsModel model(settings);
        FixedAppearance appearance;
        ThemeController theme(model, appearance);

        QVERIFY(!theme.schemeColor("noSuchRole", false).isValid());
        QCOMPARE(theme.withAlpha(QColor(10, 20, 30), 0.5).alpha(), 128);
        QCOMPARE(theme.withAlpha(QColor(10, 20, 30), 0.5).red(), 10);
        QCOMPARE(theme.mix(QColor(0, 0, 0), QColor(200, 100, 50), 0.5), QColor(100, 50, 25));
        QCOMPARE(theme.mix(QColor(0, 0, 0), QColor(200, 100, 50), 2.0), QColor(200, 100, 50));
        QCOMPARE(theme.transitionDuration(), 200);
    }

    void schemesComeFromTheBrandSeed() {
        QCOMPARE(kColorSchemeSeed, 0xFF4A6DA7u);
        QSet<QString> names;
        for (const ColorRole& role : kColorRoles) {
            names.insert(QString::fromUtf8(role.name.data(), role.name.size()));
            QCOMPARE(role.light >> 24, 0xFFu);
            QCOMPARE(role.dark >> 24, 0xFFu);
        }
        QCOMPARE(names.size(), static_cast<int>(kColorRoles.size()));
    }

    // A misspelt role would give no colour at all on screen, silently.
    void screensUseOnlyRolesOfTheScheme() {
        QSet<QString> roles;
        for (const ColorRole& role : kColorRoles) {
            roles.insert(QString::fromUtf8(role.name.data(), role.name.size()));
        }
        const QRegularExpression use(QStringLiteral("Theme\\.color\\.(\\w+)"));
        const QRegularExpression fixedColor(QStringLiteral("[\"']#[0-9A-Fa-f]{3,8}[\"']|Qt\\.rgba?\\("));
        QDirIterator files(QStringLiteral(QUORVEL_PRESENTATION_DIR), {QStringLiteral("*.qml")},
                           QDir::Files, QDirIterator::Subdirectories);
        int checked = 0;
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QString source = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& match : use.globalMatch(source)) {
                ++checked;
                QVERIFY2(roles.contains(match.captured(1)),
                         qPrintable(path + ": no colour role " + match.captured(1)));
            }
            QVERIFY2(!fixedColor.match(source).hasMatch(),
                     qPrintable(path + ": a fixed colour instead of a role"));
        }
        QVERIFY(checked > 0);
    }
};

QTEST_MAIN(ThemeControllerTest)

#include "theme_controller_test.moc"
