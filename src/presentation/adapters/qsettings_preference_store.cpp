#include "presentation/adapters/qsettings_preference_store.h"

#include <QSettings>
#include <QVariant>

namespace quorvel {
namespace {

QString toKey(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

QSettingsPreferenceStore::QSettingsPreferenceStore()
    : _settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QStringLiteral("Quorvel"), QStringLiteral("Quorvel"))) {
}

QSettingsPreferenceStore::QSettingsPreferenceStore(const QString& iniFile)
    : _settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

QSettingsPreferenceStore::~QSettingsPreferenceStore() = default;

std::optional<bool> QSettingsPreferenceStore::readBool(std::string_view key) const {
    const QVariant value = _settings->value(toKey(key));
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    // INI files and the registry keep a boolean as the word QSettings wrote for it.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text == QLatin1String("true")) {
            return true;
        }
        if (text == QLatin1String("false")) {
            return false;
        }
    }
    return std::nullopt;
}

std::optional<std::string> QSettingsPreferenceStore::readText(std::string_view key) const {
    const QVariant value = _settings->value(toKey(key));
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

void QSettingsPreferenceStore::writeBool(std::string_view key, bool value) {
    _settings->setValue(toKey(key), value);
    _settings->sync();
}

void QSettingsPreferenceStore::writeText(std::string_view key, std::string_view value) {
    _settings->setValue(toKey(key),
                        QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
    _settings->sync();
}

}  // namespace quorvel
