#include "infrastructure/crypto/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <memory>
#include <vector>

#include "base/error.h"
#include "base/files.h"

namespace quorvel {

namespace {

struct DigestContext {
    DigestContext() : ctx(EVP_MD_CTX_new()) {
        if (ctx == nullptr || EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) != 1) {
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
    std::string hex() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(ctx, digest, &length) != 1) {
            throw QuorvelError(ErrorKind::State, "SHA-256 digest failed.");
        }
        static const char* const kDigits = "0123456789abcdef";
        std::string text;
        text.reserve(length * 2);
        for (unsigned int i = 0; i < length; ++i) {
            text += kDigits[digest[i] >> 4];
            text += kDigits[digest[i] & 0x0F];
        }
        return text;
    }
    EVP_MD_CTX* ctx;
};

}  // namespace

std::string sha256FileHex(const std::filesystem::path& file) {
    FilePtr in = openFile(file, "rb");
    DigestContext digest;
    std::vector<unsigned char> buffer(1 << 20);
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0) {
        digest.update(buffer.data(), got);
    }
    if (std::ferror(in.get())) {
        raiseFileError("Cannot read", file, errno);
    }
    return digest.hex();
}

std::string sha256Hex(std::string_view bytes) {
    DigestContext digest;
    digest.update(bytes.data(), bytes.size());
    return digest.hex();
}

RandomSource secureRandom() {
    return [] {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1) {
            throw QuorvelError(ErrorKind::State, "The secure random source failed.");
        }
        return static_cast<int>(byte & 0x0F);
    };
}

}  // namespace quorvel
