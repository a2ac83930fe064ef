#include "base/paths.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#endif

namespace quorvel {

// On Windows the library's own conversions throw on text that is not valid UTF-8 or UTF-16,
// and Windows allows such names (lone surrogates). The system's conversions put U+FFFD in their
// place instead, so that naming a path, in an error message above all, never fails.

std::filesystem::path pathFromUtf8(std::string_view text) {
#ifdef _WIN32
    if (text.empty()) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), size);
    return std::filesystem::path(std::move(wide));
#else
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
#endif
}

std::string pathToUtf8(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::wstring& wide = path.native();
    if (wide.empty()) {
        return {};
    }
    const int length = static_cast<int>(wide.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, text.data(), size, nullptr, nullptr);
    return text;
#else
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#endif
}

std::string fileNameUtf8(const std::filesystem::path& path) { return pathToUtf8(path.filename()); }

bool isStrictlyInside(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    auto innerIt = inner.begin();
    auto outerIt = outer.begin();
    for (; outerIt != outer.end(); ++outerIt, ++innerIt) {
        // A trailing separator shows up as an empty last component; it adds nothing.
        if (outerIt->empty() && std::next(outerIt) == outer.end()) {
            break;
        }
        if (innerIt == inner.end() || *innerIt != *outerIt) {
            return false;
        }
    }
    // At least one more non-empty component must follow.
    return std::any_of(innerIt, inner.end(), [](const auto& part) { return !part.empty(); });
}

}  // namespace quorvel
