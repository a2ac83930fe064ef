#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace quorvel {

// SHA-256 of a file's content as 64 lower-case hexadecimal digits, read in fixed-size blocks.
std::string sha256FileHex(const std::filesystem::path& file);

// SHA-256 of a byte string.
using Sha256Digest = std::array<unsigned char, 32>;
Sha256Digest sha256(std::string_view bytes);

// SHA-256 of a byte string as 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

// SHA-256 of bytes handed over piece by piece, for data that is hashed while it is copied.
// Neither copyable nor movable; one thread at a time.
class Sha256 {
  public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void update(const void* data, std::size_t size);
    // The digest of everything given so far, as 64 lower-case hexadecimal digits; ends the
    // digest, so that only a new object takes further bytes.
    std::string finishHex();

  private:
    struct State;
    std::unique_ptr<State> _state;
};

// A source of random numbers 0 to 15; tests replace it to make names predictable.
using RandomSource = std::function<int()>;

// The operating system's cryptographically secure random source.
RandomSource secureRandom();

}  // namespace quorvel
