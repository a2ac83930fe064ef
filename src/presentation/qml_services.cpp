#include "qml_services.h"

#include <QJSEngine>
#include <QQmlEngine>

#include "state/settings_model.h"
#include "theme/theme_controller.h"

namespace quorvel {
namespace {

constexpr const char* settingsProperty = "quorvelSettings";
constexpr const char* themeProperty = "quorvelTheme";
constexpr const char* backupIoProperty = "quorvelBackupIo";

template <typename T>
T* provided(QJSEngine* engine, const char* property) {
    T* object = engine != nullptr ? qobject_cast<T*>(engine->property(property).value<QObject*>())
                                  : nullptr;
    if (object == nullptr) {
        qFatal("The QML engine was not given its %s before loading QML", property);
    }
    // The caller owns the object; the engine must never delete it.
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

}  // namespace

void provideToQml(QQmlEngine& engine, SettingsModel& settings, ThemeController& theme,
                  BackupIo& backupIo) {
    engine.setProperty(settingsProperty, QVariant::fromValue(static_cast<QObject*>(&settings)));
    engine.setProperty(themeProperty, QVariant::fromValue(static_cast<QObject*>(&theme)));
    engine.setProperty(backupIoProperty, QVariant::fromValue(static_cast<void*>(&backupIo)));
}

SettingsModel* settingsFor(QJSEngine* engine) {
    return provided<SettingsModel>(engine, settingsProperty);
}

ThemeController* themeFor(QJSEngine* engine) {
    return provided<ThemeController>(engine, themeProperty);
}

BackupIo* backupIoFor(QJSEngine* engine) {
    auto* io = engine != nullptr
                   ? static_cast<BackupIo*>(engine->property(backupIoProperty).value<void*>())
                   : nullptr;
    if (io == nullptr) {
        qFatal("The QML engine was not given its %s before loading QML", backupIoProperty);
    }
    return io;
}

}  // namespace quorvel
