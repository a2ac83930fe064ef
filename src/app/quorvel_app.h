#pragma once

#include <QObject>
#include <QQmlApplicationEngine>

#include <memory>

#include "domain/settings/app_settings.h"
#include "presentation/adapters/backup_io.h"
#include "presentation/adapters/translations.h"
#include "presentation/state/past_merges_model.h"
#include "presentation/state/settings_model.h"
#include "presentation/theme/theme_controller.h"

class QQuickWindow;

namespace quorvel {

class NativeFileDialogs;
class SystemAppearance;

// The application shell: the one window with its navigation stack, in the theme in force,
// starting on the walkthrough until it has been seen and on the dashboard afterwards.
//
// Listens to `settings` for as long as it exists: a theme change restyles the window (over
// 200 ms) without recreating any screen, and the end of the first-launch walkthrough puts the
// dashboard in its place. `settings` should be loaded before the shell is made, since the
// first screen is chosen from it. Window's thread only; `settings` and `appearance` must
// outlive the shell. The window is hidden until `show`. The dashboard opens files through
// `dialogs` (which must outlive the shell) or, when none are given, the platform's own dialogs,
// which then belong to the window. The merges the user saves, and what each merge brought to its
// backups, are kept in `dataFolder`, by default the application's own
// (PastMergesModel::appDataFolder, where the command line keeps them too).
//
// A merge still running when the application is about to quit, or when the shell goes, is
// cancelled, and the shell waits a few seconds at most for it to stop, so that its work files
// are removed before the process ends.
class QuorvelApp : public QObject {
    Q_OBJECT

public:
    QuorvelApp(AppSettings& settings, SystemAppearance& appearance,
               FileDialogs* dialogs = nullptr,
               const QString& dataFolder = PastMergesModel::appDataFolder(),
               QObject* parent = nullptr);
    ~QuorvelApp() override;

    void show();

    // Adds `files` (the program's arguments: a file manager's "Open with") to the dashboard's
    // list, now when the dashboard is there, else when it first appears.
    void openFiles(const QStringList& files);

    QQuickWindow* window() const { return _window; }
    QQmlEngine& engine() { return _engine; }
    SettingsModel& settingsModel() { return _settingsModel; }
    ThemeController& theme() { return _theme; }
    PastMergesModel& pastMerges() { return _pastMerges; }
    Translations& translations() { return _translations; }

private:
    // Disposes of every merge controller in the window; may run more than once.
    void _stopMerges();

    Translations _translations;
    SettingsModel _settingsModel;
    ThemeController _theme;
    PastMergesModel _pastMerges;
    std::unique_ptr<NativeFileDialogs> _ownDialogs;
    BackupIo _backupIo;
    // Declared last so that the screens go before the objects they bind to.
    QQmlApplicationEngine _engine;
    QQuickWindow* _window = nullptr;
};

}  // namespace quorvel
