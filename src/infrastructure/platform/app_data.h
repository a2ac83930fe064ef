#pragma once

#include <filesystem>
#include <optional>

namespace quorvel {

// The folder where Quorvel keeps this user's data, the same the window's Qt names its
// application data location (organisation and application both "Quorvel"), so that the window
// and the command line share what is kept there:
//   - Linux: $XDG_DATA_HOME/Quorvel/Quorvel, with ~/.local/share when XDG_DATA_HOME is unset
//     or empty (a relative one is taken as it is, as Qt takes it);
//   - Windows: the user's roaming application data folder, \Quorvel\Quorvel.
// None when the system names no such folder (no home). The folder need not exist.
std::optional<std::filesystem::path> appDataFolder();

}  // namespace quorvel
