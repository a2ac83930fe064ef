#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::test {

// A fresh, empty folder in the system's temporary folder, deleted with everything in it when the
// object is destroyed. Its name starts with "quorvel-test-", so it never looks like a merge's own
// work folder. Movable, not copyable.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(TempDir&& other) noexcept;
    TempDir& operator=(TempDir&& other) noexcept;
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const noexcept { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return _path / name;
    }

    // Writes `bytes` to `name` inside the folder (parents created) and returns its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const;

    // The names of the folder's entries (files and folders, not recursive), sorted.
    std::vector<std::string> list() const;

  private:
    void removeAll() noexcept;
    std::filesystem::path _path;
};

}  // namespace quorvel::test
