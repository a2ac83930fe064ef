#pragma once

#include <QString>

#include <filesystem>

#include "base/paths.h"

namespace quorvel {

// A path as the core takes it, from the UTF-8 text Qt holds, and back.
inline std::filesystem::path toFsPath(const QString& path) {
    return pathFromUtf8(path.toStdString());
}

inline QString toQString(const std::filesystem::path& path) {
    return QString::fromStdString(pathToUtf8(path));
}

}  // namespace quorvel
