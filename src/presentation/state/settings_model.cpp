#include "presentation/state/settings_model.h"

#include "presentation/adapters/translations.h"
#include "presentation/qml_services.h"
#include "presentation/state/language_watch.h"

namespace quorvel {

SettingsModel::SettingsModel(AppSettings& settings, QObject* parent)
    : QObject(parent), _settings(settings) {
    _listener = _settings.addListener([this] { emit changed(); });
    // "System default" in the language now in force.
    whenLanguageChanges(this, [this] { emit languagesChanged(); });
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

QString SettingsModel::language() const {
    return QString::fromStdString(_settings.language);
}

void SettingsModel::setLanguage(const QString& code) {
    const std::string value = code.toStdString();
    if (value == _settings.language) {
        return;
    }
    _settings.language = value;
    emit languageChanged();
    _settings.save();
}

QVariantList SettingsModel::languages() const {
    //: The first choice of the language setting: the language the computer is set to
    const QString system = tr("System default");
    QVariantList list{QVariantMap{{QStringLiteral("code"), QString()},
                                  {QStringLiteral("name"), system}},
                      // English is no translation but the window's own words: one to choose on
                      // a system set to another language.
                      QVariantMap{{QStringLiteral("code"), QStringLiteral("en")},
                                  {QStringLiteral("name"), QStringLiteral("English")}}};
    for (const Translations::Language& language : Translations::shipped()) {
        list.append(QVariantMap{{QStringLiteral("code"), language.code},
                                {QStringLiteral("name"), language.name}});
    }
    return list;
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
