#pragma once

class QJSEngine;
class QQmlEngine;

namespace quorvel {

class BackupIo;
class SettingsModel;
class ThemeController;

// Hands one window's settings, theme and file dialogs to its QML engine: the first two are the
// singletons `Settings` and `Theme`, the dialogs serve the dashboard's merge controller. Must
// be called before the engine loads any QML; the objects stay owned by the caller and must
// outlive the engine's QML objects.
void provideToQml(QQmlEngine& engine, SettingsModel& settings, ThemeController& theme,
                  BackupIo& backupIo);

// The objects given to `provideToQml` for `engine`. Stops the program when none were given,
// which is a wiring fault.
SettingsModel* settingsFor(QJSEngine* engine);
ThemeController* themeFor(QJSEngine* engine);
BackupIo* backupIoFor(QJSEngine* engine);

}  // namespace quorvel
