#pragma once

#include <filesystem>

namespace quorvel {

// Opens the system's file manager on the folder of `file` with `file` selected (Explorer on
// Windows). Returns false where the system offers no way to do that or the file manager
// refused; callers then open the folder alone. Windows needs COM ready on the calling thread,
// as it is on a window's thread.
bool revealFileInFileManager(const std::filesystem::path& file);

}  // namespace quorvel
