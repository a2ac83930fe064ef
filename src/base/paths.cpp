#include "base/paths.h"

#include <algorithm>

namespace quorvel {

std::filesystem::path pathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string pathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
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
