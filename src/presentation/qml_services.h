#pragma once

class QJSEngine;
class QQmlEngine;

namespace quorvel {

class SettingsModel;
class ThemeController;

// Hands one window's settings and theme to its QML engine, where they are the singletons
// `Settings` and `Theme`. Must be called before the engine loads any QML; the objects stay
// owned by the caller and must outlive the engine's QML objects.
void provideToQml(QQmlEngine& engine, SettingsModel& settings, ThemeController& theme);

// The objects given to `provideToQml` for `engine`. Stops the program when none were given,
// which is a wiring fault.
SettingsModel* settingsFor(QJSEngine* engine);
ThemeController* themeFor(QJSEngine* engine);

}  // namespace quorvel
