#include "infrastructure/platform/reveal_file.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>
#endif

#include <system_error>

namespace quorvel {

#ifdef _WIN32

bool revealFileInFileManager(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(file, error);
    if (error) {
        return false;
    }
    full.make_preferred();
    PIDLIST_ABSOLUTE item = ILCreateFromPathW(full.c_str());
    if (item == nullptr) {
        return false;
    }
    const HRESULT result = SHOpenFolderAndSelectItems(item, 0, nullptr, 0);
    ILFree(item);
    return SUCCEEDED(result);
}

#else

// Linux desktops have no one way to select a file in a file manager that every desktop
// answers; the folder alone is opened instead.
bool revealFileInFileManager(const std::filesystem::path&) {
    return false;
}

#endif

}  // namespace quorvel
