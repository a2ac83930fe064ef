#pragma once

// Helpers shared by the desktop app's tests: a preference store in a temporary INI file that
// counts its writes, a shell on it, and ways to find and press items by objectName.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "domain/settings/app_settings.h"
#include "presentation/adapters/qsettings_preference_store.h"
#include "presentation/adapters/translations.h"
#include "app/quorvel_app.h"
#include "presentation/qt_paths.h"
#include "presentation/theme/system_appearance.h"

namespace quorvel::testing {

// The text an item shows, or "<missing>" when there is no item.
inline QString text(QQuickItem* item) {
    return item != nullptr ? item->property("text").toString() : QStringLiteral("<missing>");
}

// Runs a QtTest class offscreen, on the software renderer, with the standard locations of
// the test mode so that nothing touches the user's profile.
#define QUORVEL_UI_TEST_MAIN(TestClass)                               \
    int main(int argc, char** argv) {                                 \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {         \
            qputenv("QT_QPA_PLATFORM", "offscreen");                  \
        }                                                             \
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); \
        QStandardPaths::setTestModeEnabled(true);                     \
        QGuiApplication app(argc, argv);                              \
        /* English, with its plural forms, whatever the system's */   \
        quorvel::Translations translations;                           \
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); \
        TestClass test;                                               \
        return QTest::qExec(&test, argc, argv);                       \
    }

// The same for a test without a window.
#define QUORVEL_GUILESS_TEST_MAIN(TestClass)                                       \
    int main(int argc, char** argv) {                                              \
        QCoreApplication app(argc, argv);                                          \
        quorvel::Translations translations;                                        \
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));     \
        TestClass test;                                                            \
        return QTest::qExec(&test, argc, argv);                                    \
    }

// A preference store in an INI file that counts the writes made through it.
class CountingStore : public PreferenceStore {
public:
    explicit CountingStore(const QString& iniFile) : _store(iniFile) {}

    int writes = 0;

    std::optional<bool> readBool(std::string_view key) const override {
        return _store.readBool(key);
    }
    std::optional<std::string> readText(std::string_view key) const override {
        return _store.readText(key);
    }
    void writeBool(std::string_view key, bool value) override {
        ++writes;
        _store.writeBool(key, value);
    }
    void writeText(std::string_view key, std::string_view value) override {
        ++writes;
        _store.writeText(key, value);
    }

private:
    QSettingsPreferenceStore _store;
};

// One run of the program against a preference file that outlives it: loaded settings, a
// fixed system appearance and the shell, shown and exposed. The merges it remembers, and what
// its merges brought to their backups, go to a folder of its own, never to the user's.
struct Run {
    QTemporaryDir dataDir;
    std::shared_ptr<CountingStore> store;
    AppSettings settings;
    FixedAppearance appearance;
    std::unique_ptr<QuorvelApp> shell;

    // `dialogs`, when given, answer in place of the platform's file dialogs.
    Run(const QString& iniFile, bool systemDark = false, FileDialogs* dialogs = nullptr)
        : store(std::make_shared<CountingStore>(iniFile)),
          settings([s = store] { return s; }),
          appearance(systemDark) {
        settings.load();
        shell = std::make_unique<QuorvelApp>(settings, appearance, dialogs, dataDir.path());
        shell->window()->resize(800, 700);
        shell->show();
    }

    QQuickWindow* window() const { return shell->window(); }
    QQuickItem* stack() const;
    QQuickItem* currentScreen() const;
    int depth() const;
};

// The first item named `name` under `root`, searched depth first through the visual tree.
inline QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (root == nullptr) {
        return nullptr;
    }
    if (root->objectName() == name) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

inline QQuickItem* Run::stack() const {
    return findItem(window()->contentItem(), QStringLiteral("navigationStack"));
}

inline QQuickItem* Run::currentScreen() const {
    return qvariant_cast<QQuickItem*>(stack()->property("currentItem"));
}

inline int Run::depth() const {
    return stack()->property("depth").toInt();
}

// Clicks the middle of `item` with the left mouse button.
inline void click(QQuickItem* item) {
    QVERIFY2(item != nullptr, "no item to click");
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Drags across `item` horizontally from `fromX` to `toX` (fractions of its width) at half its
// height, in small steps, as a hand would.
inline void dragAcross(QQuickItem* item, qreal fromX, qreal toX) {
    QQuickWindow* window = item->window();
    const qreal y = item->height() / 2;
    const QPoint start = item->mapToScene(QPointF(item->width() * fromX, y)).toPoint();
    const QPoint end = item->mapToScene(QPointF(item->width() * toX, y)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    constexpr int steps = 20;
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = start + (end - start) * i / steps;
        QTest::mouseMove(window, at, 16);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, end, 16);
}

}  // namespace quorvel::testing
