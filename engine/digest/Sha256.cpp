/*
 * Computes SHA-256 through OpenSSL or PortableSha256, chosen at build time by
 * HENNA_OPENSSL_DIGEST, and writes digests as lowercase hex.
 */
#include "engine/digest/Sha256.h"

#if HENNA_OPENSSL_DIGEST
#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#else
#include "engine/digest/PortableSha256.h"
#endif

namespace henna {

#if HENNA_OPENSSL_DIGEST
namespace {

// Lets unique_ptr free the context on every way out, the throw below included.
struct MdCtxDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

}  // namespace

Sha256Digest Sha256(std::string_view bytes) {
    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
    // Room for the largest digest the library makes; the length check below ensures that exactly a
    // Sha256Digest's worth was written before it is copied.
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // These only fail when the crypto library is out of memory or broken; a wrong digest
    // would silently stamp every save, so refuse loudly instead.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out, &length) != 1 || length != Sha256Digest{}.size()) {
        throw std::runtime_error("SHA-256 digest failed in the crypto library");
    }
    Sha256Digest digest{};
    std::copy(out, out + digest.size(), digest.begin());
    return digest;
}
#else
Sha256Digest Sha256(std::string_view bytes) {
    return PortableSha256(bytes);
}
#endif

std::string HexDigits(const Sha256Digest& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest) {
        // High half first, and always two characters a byte, so leading zeros stay: 0x0a gives
        // "0a" and 0xf3 gives "f3".
        hex.push_back(kHex[byte >> 4]);
        hex.push_back(kHex[byte & 0x0f]);
    }
    return hex;
}

std::string Sha256Hex(std::string_view bytes) {
    return HexDigits(Sha256(bytes));
}

}  // namespace henna
