/*
 * Judges a name by its text alone, without touching the disk. The rules shared by all systems run
 * first, then on Windows the character and ending rules, and last the device names, compared
 * without regard to ASCII case.
 */
#include "infrastructure/platform/file_names.h"

namespace quorvel {

namespace {

[[maybe_unused]] bool equalsAsciiIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Windows reads the part before the first dot (and before any trailing blanks) as the device.
[[maybe_unused]] bool isWindowsDeviceName(std::string_view name) {
    // Without a dot, find gives npos and the whole name is the stem. "nul .txt" gives "nul ", then
    // "nul", a device.
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    for (std::string_view device : {"CON", "PRN", "AUX", "NUL"}) {
        if (equalsAsciiIgnoringCase(stem, device))
            return true;
    }
    if (stem.size() == 4 && stem[3] >= '0' && stem[3] <= '9') {
        return equalsAsciiIgnoringCase(stem.substr(0, 3), "COM") ||
               equalsAsciiIgnoringCase(stem.substr(0, 3), "LPT");
    }
    return false;
}

}  // namespace

bool isLocalFileName(std::string_view name) {
    // The length 2 keeps the NUL in the searched set; the literal alone would end at it.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
        return false;
    }
#ifdef _WIN32
    for (char c : name) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // characters without the cast.
        if (static_cast<unsigned char>(c) < 0x20 ||
            std::string_view("<>:\"\\|?*").find(c) != std::string_view::npos) {
            return false;
        }
    }
    if (name.back() == '.' || name.back() == ' ')
        return false;
    return !isWindowsDeviceName(name);
#else
    return true;
#endif
}

}  // namespace quorvel
