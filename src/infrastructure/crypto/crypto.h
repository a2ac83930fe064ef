#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace quorvel {

// SHA-256 of a file's content as 64 lower-case hexadecimal digits, read in fixed-size blocks.
std::string sha256FileHex(const std::filesystem::path& file);

// SHA-256 of a byte string as 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

// A source of random numbers 0 to 15; tests replace it to make names predictable.
using RandomSource = std::function<int()>;

// The operating system's cryptographically secure random source.
RandomSource secureRandom();

}  // namespace quorvel
