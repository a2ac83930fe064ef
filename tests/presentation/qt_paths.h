#pragma once

#include <QDir>
#include <QString>

#include <filesystem>

#include "base/paths.h"

namespace quorvel::testing {

// A path as Qt writes it, with forward slashes on Windows too.
inline QString qpath(const std::filesystem::path& path) {
    return QDir::fromNativeSeparators(QString::fromStdString(pathToUtf8(path)));
}

}  // namespace quorvel::testing
