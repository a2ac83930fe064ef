/*
 * Hashes bytes with SHA-256 and draws random numbers through the platform's library, CNG on
 * Windows and OpenSSL elsewhere. Each platform branch defines a `DigestContext` with the same
 * `update`, `bytes` and `hex`, plus a `randomByte`, so the public functions after the `#endif` are
 * written once for both. Data goes through any number of `update` calls and is then finished once,
 * by `bytes` or by `hex`, which itself calls `bytes`. A failing library call surfaces as a State
 * error, a failing read as a file error.
 */
#include "infrastructure/crypto/crypto.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include "base/buffer.h"
#include "base/error.h"
#include "base/files.h"

#ifdef _WIN32
#include <windows.h>
#include <bcrypt.h>
#else
#include <openssl/evp.h>
#include <openssl/rand.h>
#endif

namespace quorvel {

namespace {

constexpr std::size_t kSha256Size = 32;

// Writes the high four bits of each byte first and keeps leading zeros, so 0x05 gives "05" and
// 0xA7 gives "a7"; the text is always twice `length`.
std::string toHex(const unsigned char* digest, std::size_t length) {
    static const char* const kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (std::size_t i = 0; i < length; ++i) {
        text += kDigits[digest[i] >> 4];
        text += kDigits[digest[i] & 0x0F];
    }
    return text;
}

#ifdef _WIN32

// CNG's SHA-256: one algorithm provider for the process (opening one is slow), one hash object
// per digest.
BCRYPT_ALG_HANDLE sha256Provider() {
    // Initialised once, even when several threads arrive together. A failed opening is returned as
    // null rather than thrown, so the failure is remembered and later calls throw without trying
    // again.
    static const BCRYPT_ALG_HANDLE provider = [] {
        BCRYPT_ALG_HANDLE handle = nullptr;
        if (!BCRYPT_SUCCESS(
                BCryptOpenAlgorithmProvider(&handle, BCRYPT_SHA256_ALGORITHM, nullptr, 0))) {
            return BCRYPT_ALG_HANDLE{nullptr};
        }
        return handle;
    }();
    if (provider == nullptr) {
        throw QuorvelError(ErrorKind::State, "Cannot start a SHA-256 digest.");
    }
    return provider;
}

struct DigestContext {
    DigestContext() {
        // With no buffer given for the hash object, CNG allocates that memory itself and frees it
        // in `BCryptDestroyHash`.
        if (!BCRYPT_SUCCESS(BCryptCreateHash(sha256Provider(), &hash, nullptr, 0, nullptr, 0, 0))) {
            throw QuorvelError(ErrorKind::State, "Cannot start a SHA-256 digest.");
        }
    }
    ~DigestContext() { BCryptDestroyHash(hash); }
    DigestContext(const DigestContext&) = delete;
    DigestContext& operator=(const DigestContext&) = delete;
    void update(const void* data, std::size_t size) {
        // BCryptHashData takes at most 4 GiB - 1 at a time.
        const auto* bytes = static_cast<const unsigned char*>(data);
        while (size > 0) {
            // Pieces of at most 1 GiB fit a ULONG: 2.5 GiB goes in as 1, 1 and 0.5 GiB. A size of
            // zero skips the loop and leaves the digest unchanged.
            const ULONG part = static_cast<ULONG>(std::min<std::size_t>(size, 0x40000000));
            if (!BCRYPT_SUCCESS(BCryptHashData(hash, const_cast<PUCHAR>(bytes), part, 0))) {
                throw QuorvelError(ErrorKind::State, "SHA-256 digest failed.");
            }
            bytes += part;
            size -= part;
        }
    }
    Sha256Digest bytes() {
        Sha256Digest digest{};
        // CNG wants the output length to equal the digest's length exactly, which the 32-byte
        // array meets. The hash takes no more data after this call.
        if (!BCRYPT_SUCCESS(BCryptFinishHash(hash, digest.data(), digest.size(), 0))) {
            throw QuorvelError(ErrorKind::State, "SHA-256 digest failed.");
        }
        return digest;
    }
    std::string hex() {
        const Sha256Digest digest = bytes();
        return toHex(digest.data(), digest.size());
    }
    BCRYPT_HASH_HANDLE hash = nullptr;
};

unsigned char randomByte() {
    unsigned char byte = 0;
    if (!BCRYPT_SUCCESS(
            BCryptGenRandom(nullptr, &byte, 1, BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
        throw QuorvelError(ErrorKind::State, "The secure random source failed.");
    }
    return byte;
}

#else

struct DigestContext {
    DigestContext() : ctx(EVP_MD_CTX_new()) {
        if (ctx == nullptr || EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) != 1) {
            // The destructor does not run when a constructor throws, so the context is freed here;
            // freeing null does nothing.
            EVP_MD_CTX_free(ctx);
            throw QuorvelError(ErrorKind::State, "Cannot start a SHA-256 digest.");
        }
    }
    ~DigestContext() { EVP_MD_CTX_free(ctx); }
    void update(const void* data, std::size_t size) {
        if (EVP_DigestUpdate(ctx, data, size) != 1) {
            throw QuorvelError(ErrorKind::State, "SHA-256 digest failed.");
        }
    }
    Sha256Digest bytes() {
        // OpenSSL is given room for its largest digest, and the length it reports is checked
        // before exactly 32 bytes are copied out.
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(ctx, digest, &length) != 1 || length != kSha256Size) {
            throw QuorvelError(ErrorKind::State, "SHA-256 digest failed.");
        }
        Sha256Digest result{};
        std::copy(digest, digest + kSha256Size, result.begin());
        return result;
    }
    std::string hex() {
        const Sha256Digest digest = bytes();
        return toHex(digest.data(), digest.size());
    }
    EVP_MD_CTX* ctx;
};

unsigned char randomByte() {
    unsigned char byte = 0;
    if (RAND_bytes(&byte, 1) != 1) {
        throw QuorvelError(ErrorKind::State, "The secure random source failed.");
    }
    return byte;
}

#endif

}  // namespace

std::string sha256FileHex(const std::filesystem::path& file) {
    FilePtr in = openFile(file, "rb");
    DigestContext digest;
    ByteBuffer buffer(1 << 20);
    std::size_t got = 0;
    // The last block is usually short, so `got` bytes are hashed, not the whole buffer. `fread`
    // returns 0 both at the end and on an error, hence the `ferror` check after the loop. An empty
    // file yields the digest of no bytes.
    while ((got = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0) {
        digest.update(buffer.data(), got);
    }
    if (std::ferror(in.get())) {
        raiseFileError("Cannot read", file, errno);
    }
    return digest.hex();
}

Sha256Digest sha256(std::string_view bytes) {
    DigestContext digest;
    digest.update(bytes.data(), bytes.size());
    return digest.bytes();
}

std::string sha256Hex(std::string_view bytes) {
    DigestContext digest;
    digest.update(bytes.data(), bytes.size());
    return digest.hex();
}

// The flag lives beside the context so that `update` and `finishHex` can refuse a finished digest
// before reaching the library.
struct Sha256::State {
    DigestContext digest;
    bool finished = false;
};

Sha256::Sha256() : _state(std::make_unique<State>()) {}
// Defined here, where `State` is complete, because `unique_ptr` needs the full type to delete it.
Sha256::~Sha256() = default;

void Sha256::update(const void* data, std::size_t size) {
    if (_state->finished) {
        throw QuorvelError(ErrorKind::State, "SHA-256 digest already finished.");
    }
    _state->digest.update(data, size);
}

std::string Sha256::finishHex() {
    if (_state->finished) {
        throw QuorvelError(ErrorKind::State, "SHA-256 digest already finished.");
    }
    // Set before finishing, so the object counts as finished even if `hex` throws.
    _state->finished = true;
    return _state->digest.hex();
}

RandomSource secureRandom() {
    // Keeps the low four bits, so 0xB7 gives 7. As 256 is a multiple of 16, uniform bytes give
    // uniform results.
    return [] { return static_cast<int>(randomByte() & 0x0F); };
}

}  // namespace quorvel
