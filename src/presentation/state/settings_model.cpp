#include "presentation/state/settings_model.h"

#include "presentation/qml_services.h"

namespace quorvel {

SettingsModel::SettingsModel(AppSettings& settings, QObject* parent)
    : QObject(parent), _settings(settings) {
    _listener = _settings.addListener([this] { emit changed(); });
}

SettingsModel::~SettingsModel() {
    _settings.removeListener(_listener);
}

SettingsModel* SettingsModel::create(QQmlEngine*, QJSEngine* jsEngine) {
    auto* object = qobject_cast<SettingsModel*>(providedObject(jsEngine, kSettingsService));
    if (object == nullptr) {
        qFatal("The QML engine's %s is not a SettingsModel", kSettingsService);
    }
    return object;
}

SettingsModel::ThemeMode SettingsModel::themeMode() const {
    switch (_settings.themeMode) {
        case AppThemeMode::light:
            return Light;
        case AppThemeMode::dark:
            return Dark;
        case AppThemeMode::system:
            break;
    }
    return System;
}

bool SettingsModel::hasSeenWalkthrough() const {
    return _settings.hasSeenWalkthrough;
}

bool SettingsModel::askUserOnConflict() const {
    return _settings.askUserOnConflict;
}

void SettingsModel::setThemeMode(ThemeMode mode) {
    switch (mode) {
        case System:
            _settings.setThemeMode(AppThemeMode::system);
            break;
        case Light:
            _settings.setThemeMode(AppThemeMode::light);
            break;
        case Dark:
            _settings.setThemeMode(AppThemeMode::dark);
            break;
    }
}

void SettingsModel::markWalkthroughSeen() {
    _settings.markWalkthroughSeen();
}

void SettingsModel::setAskUserOnConflict(bool ask) {
    if (ask == _settings.askUserOnConflict) {
        return;
    }
    _settings.askUserOnConflict = ask;
    emit askUserOnConflictChanged();
    _settings.save();
}

}  // namespace quorvel
