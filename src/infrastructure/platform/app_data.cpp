/*
 * Builds the path of the user's data folder from a Windows known folder or from environment
 * variables elsewhere, without creating it.
 */
#include "infrastructure/platform/app_data.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
#endif

namespace quorvel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kOrganisation = "Quorvel";
constexpr const char* kApplication = "Quorvel";

}  // namespace

std::optional<fs::path> appDataFolder() {
#ifdef _WIN32
    PWSTR folder = nullptr;
    std::optional<fs::path> result;
    // The flag asks for the path without checking that the folder exists.
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr,
                                       &folder)) &&
        folder != nullptr && folder[0] != L'\0') {
        result = fs::path(folder) / kOrganisation / kApplication;
    }
    // Reached on success and failure alike, after the path has copied the text; null is accepted.
    CoTaskMemFree(folder);
    return result;
#else
    fs::path base;
    // As Qt takes it: any value that is set, a relative one as it is.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] != '\0') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        base = fs::path(home) / ".local" / "share";
    } else {
        return std::nullopt;
    }
    // With only HOME=/home/u set, this gives /home/u/.local/share/Quorvel/Quorvel.
    return base / kOrganisation / kApplication;
#endif
}

}  // namespace quorvel
