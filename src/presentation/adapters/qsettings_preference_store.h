#pragma once

#include <QString>

#include <memory>

#include "domain/settings/preference_store.h"

class QSettings;

namespace quorvel {

// The preference store on QSettings: per user, in the platform's native place (the registry
// on Windows), under the organisation and application name "Quorvel". Booleans are stored as
// booleans (the words "true" and "false" where the backing form keeps only text), texts as
// texts; any other value under a key reads as none. Window's thread only.
class QSettingsPreferenceStore : public PreferenceStore {
public:
    // The user's own store.
    QSettingsPreferenceStore();
    // A store in an INI file of its own, for tests and tools.
    explicit QSettingsPreferenceStore(const QString& iniFile);
    ~QSettingsPreferenceStore() override;

    std::optional<bool> readBool(std::string_view key) const override;
    std::optional<std::string> readText(std::string_view key) const override;

    void writeBool(std::string_view key, bool value) override;
    void writeText(std::string_view key, std::string_view value) override;

private:
    std::unique_ptr<QSettings> _settings;
};

}  // namespace quorvel
