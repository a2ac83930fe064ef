#pragma once

#include <string_view>

namespace quorvel {

// Whether `name` (one path component, UTF-8) can be created as a file of exactly that name in a
// folder of this system, so that writing it neither fails nor lands on another file.
//
// Everywhere: not empty, not "." or "..", no '/' and no NUL. On Windows also none of
// < > : " \ | ? * or a control character, no trailing dot or blank (Windows drops them, so
// "a.txt." is "a.txt"), and no device name (CON, PRN, AUX, NUL, COM0-9, LPT0-9, with any
// extension), which Windows opens as the device in any folder.
bool isLocalFileName(std::string_view name);

}  // namespace quorvel
