/*
 * Makes a randomly named folder for a test and owns it through _path, where an empty path means
 * that nothing is owned. The destructor and move assignment both clean up through removeAll, which
 * ignores errors, so a failed deletion goes unreported. Writing and listing work inside the owned
 * folder, while folderEntries lists whichever folder it is given.
 */
#include "support/temp_dir.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

#include "base/files.h"
#include "base/paths.h"

namespace quorvel::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "quorvel-test-";
        for (int i = 0; i < 12; ++i)
            name += "0123456789abcdef"[digit(device)];
        const fs::path candidate = fs::temp_directory_path() / name;
        // False means that the name is already taken, so the next attempt draws a new one; other
        // failures throw filesystem_error.
        if (fs::create_directory(candidate)) {
            _path = candidate;
            return;
        }
    }
    throw std::runtime_error("Cannot create a temporary test folder");
}

TempDir::~TempDir() {
    removeAll();
}

TempDir::TempDir(TempDir&& other) noexcept : _path(std::move(other._path)) {
    // A moved-from path has no guaranteed value; clearing it keeps the other object's destructor
    // from deleting this folder.
    other._path.clear();
}

TempDir& TempDir::operator=(TempDir&& other) noexcept {
    if (this != &other) {
        removeAll();
        _path = std::move(other._path);
        other._path.clear();
    }
    return *this;
}

void TempDir::removeAll() noexcept {
    if (_path.empty()) {
        return;
    }
    std::error_code ignored;
    // A test may have left a folder without write permission; give it back first so that its
    // content can be deleted.
    for (auto it = fs::recursive_directory_iterator(_path, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        // The iterator enters a folder on the following increment, when its permissions are
        // already back. Links are left out because permissions() would follow them and change
        // their target.
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }
    fs::permissions(_path, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(_path, ignored);
    _path.clear();
}

fs::path TempDir::write(const fs::path& name, std::string_view bytes) const {
    const fs::path target = _path / name;
    fs::create_directories(target.parent_path());
    writeWholeFile(target, bytes);
    return target;
}

std::vector<std::string> TempDir::list() const {
    return folderEntries(_path);
}

std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(fileNameUtf8(entry.path()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace quorvel::test
