/*
 * Computes MD5, SHA-256 and HMAC-SHA256 through OpenSSL and writes digests as hexadecimal text.
 * The two plain digests share Hash, which takes the algorithm as a parameter; the HMAC uses the
 * library's one-call function. Each result is returned only after the library reports success and
 * the expected length.
 */
#include "platform/crypto/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <climits>
#include <memory>

#include "platform/core/Exceptions.h"

namespace Platform {

namespace {

struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// One-shot digest of `bytes` with `type`, into `out` of exactly the digest's size.
void Hash(const EVP_MD* type, std::string_view bytes, std::span<std::uint8_t> out) {
    // The smart pointer frees the context on every way out, the throws included.
    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    if (!context) throw IOException("Digest: cannot allocate a digest context");
    unsigned int length = 0;
    // The steps must run in this order, and || stops at the first that fails. The final length
    // must equal the size of `out`, so a buffer that does not match the algorithm is reported as a
    // failure.
    if (EVP_DigestInit_ex(context.get(), type, nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), out.data(), &length) != 1 || length != out.size()) {
        throw IOException(std::string("Digest: ") + EVP_MD_get0_name(type) + " failed");
    }
}

}  // namespace

Digest::Md5Bytes Digest::Md5(std::string_view bytes) {
    Md5Bytes out{};
    Hash(EVP_md5(), bytes, out);
    return out;
}

Digest::Sha256Bytes Digest::Sha256(std::string_view bytes) {
    Sha256Bytes out{};
    Hash(EVP_sha256(), bytes, out);
    return out;
}

Digest::Sha256Bytes Digest::HmacSha256(std::string_view key, std::string_view bytes) {
    // HMAC() takes the key length as an int, so a larger size would be altered by the cast below.
    if (key.size() > static_cast<std::size_t>(INT_MAX)) {
        throw IOException("Digest: HMAC-SHA256 key too long");
    }
    Sha256Bytes out{};
    unsigned int length = 0;
    // HMAC() takes a null data pointer for empty input badly on some versions; a valid
    // pointer is always passed.
    static const unsigned char kNothing = 0;
    const void* keyData = key.empty() ? static_cast<const void*>(&kNothing) : key.data();
    const unsigned char* data =
        bytes.empty() ? &kNothing : reinterpret_cast<const unsigned char*>(bytes.data());
    if (HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), data, bytes.size(), out.data(),
             &length) == nullptr ||
        length != out.size()) {
        throw IOException("Digest: HMAC-SHA256 failed");
    }
    return out;
}

std::string Digest::ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        // The high half of the byte comes first: 0xA7 gives 'a', then '7'.
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

}  // namespace Platform
