#pragma once

class QJSEngine;
class QObject;
class QQmlEngine;

namespace quorvel {

class BackupIo;

// Names under which `provideToQml` hands objects to a QML engine.
inline constexpr const char* kSettingsService = "quorvelSettings";
inline constexpr const char* kThemeService = "quorvelTheme";
inline constexpr const char* kPastMergesService = "quorvelPastMerges";

// Hands one window's settings model, theme controller, past merges and file dialogs to its QML
// engine: the first three become the singletons `Settings`, `Theme` and `PastMerges`, the
// dialogs serve the dashboard's merge controller. Must be called before the engine loads any
// QML; the objects stay owned by the caller and must outlive the engine's QML objects.
void provideToQml(QQmlEngine& engine, QObject& settings, QObject& theme, QObject& pastMerges,
                  BackupIo& backupIo);

// The object given to `provideToQml` under `service`. Stops the program when none was given,
// which is a wiring fault.
QObject* providedObject(QJSEngine* engine, const char* service);

// The file dialogs given to `provideToQml`; stops the program like `provided`.
BackupIo* backupIoFor(QJSEngine* engine);

}  // namespace quorvel
