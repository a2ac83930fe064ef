#include "infrastructure/crypto/crypto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "base/error.h"
#include "support/expect_error.h"
#include "support/temp_dir.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// The test vectors of FIPS 180-2 and NIST's example values for SHA-256, plus inputs around the
// 64-byte block and the file reader's 1 MiB buffer, whose digests come from the same hash of the
// same bytes in memory.
struct DigestCase {
    const char* name;
    std::string input;
    const char* hex;
};

const DigestCase kKnownDigests[] = {
    {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"two blocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"a million a", std::string(1'000'000, 'a'),
     "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

TEST(Sha256, MatchesThePublishedVectorsInMemoryAndFromAFile) {
    test::TempDir dir;
    for (const DigestCase& c : kKnownDigests) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sha256Hex(c.input), c.hex);
        EXPECT_EQ(sha256FileHex(dir.write("input.bin", c.input)), c.hex);
    }
}

TEST(Sha256, AFileReadInBlocksHashesLikeItsBytes) {
    test::TempDir dir;
    // Sizes at the reader's 1 MiB block: one short, exact, one over, and two blocks and a bit.
    for (const std::size_t size : {(1u << 20) - 1, 1u << 20, (1u << 20) + 1, (2u << 20) + 65}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) {
            bytes[i] = static_cast<char>((i * 131 + i / 4096) & 0xFF);
        }
        EXPECT_EQ(sha256FileHex(dir.write("block.bin", bytes)), sha256Hex(bytes));
    }
}

TEST(Sha256, AMissingFileFailsWithItsPath) {
    test::TempDir dir;
    const fs::path missing = dir / "absent.bin";
    EXPECT_TRUE(test::failsWith([&] { sha256FileHex(missing); }, ErrorKind::FileSystem,
                                "Cannot open " + missing.string() + ": "));
}

// Bytes handed over in pieces of any size, none at all included, give the digest of the whole.
TEST(Sha256, PiecesHashLikeTheWhole) {
    for (const DigestCase& c : kKnownDigests) {
        SCOPED_TRACE(c.name);
        Sha256 digest;
        std::size_t at = 0;
        for (std::size_t piece = 0; at < c.input.size(); piece = piece * 3 + 1) {
            const std::size_t size = std::min(piece, c.input.size() - at);
            digest.update(c.input.data() + at, size);
            at += size;
        }
        EXPECT_EQ(digest.finishHex(), c.hex);
        EXPECT_TRUE(test::failsWith([&] { digest.finishHex(); }, ErrorKind::State, "finished"));
        EXPECT_TRUE(test::failsWith([&] { digest.update("a", 1); }, ErrorKind::State, "finished"));
    }
}

TEST(SecureRandom, GivesEveryValueFromZeroToFifteenAndNothingElse) {
    const RandomSource random = secureRandom();
    std::array<int, 16> seen{};
    // The chance that one of 16 values is missing after 4000 fair draws is below 1e-110.
    for (int i = 0; i < 4000; ++i) {
        const int value = random();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 15);
        ++seen[static_cast<std::size_t>(value)];
    }
    for (std::size_t value = 0; value < seen.size(); ++value) {
        EXPECT_GT(seen[value], 0) << value;
    }
}

}  // namespace
}  // namespace quorvel
