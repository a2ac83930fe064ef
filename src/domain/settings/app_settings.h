#pragma once

#include <string>

namespace quorvel {

enum class AppThemeMode { system, light, dark };

// The user's preferences. A default-constructed object holds the defaults; the merge engine
// reads only `deviceName`.
class AppSettings {
public:
    bool askUserOnConflict = false;
    std::string deviceName = "Quorvel";
    AppThemeMode themeMode = AppThemeMode::system;
    bool hasSeenWalkthrough = false;
};

}  // namespace quorvel
