/*
 * Wraps OpenSSL for ciphers, digests, random bytes and text encodings. The four cipher functions
 * all pass through Aes, which reports failure as an empty optional, while digests and random bytes
 * throw, since their callers get plain bytes back.
 */
#include "engine/base/Crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace Tarvelo::Crypto {
namespace {

constexpr std::size_t kBlock = 16;
// The values 0 and 1 are what EVP_CipherInit_ex expects for decryption and encryption.
enum Direction { kDecrypt, kEncrypt };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(Bytes& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::optional<Bytes> Aes(Direction direction, std::string_view data, std::string_view key,
                         std::optional<std::string_view> vector, Padding padding = Padding::Pkcs7) {
    // The key's length picks the cipher and the presence of a vector picks the mode: 16 bytes with
    // a vector give "aes-128-cbc". A wrong length yields a name OpenSSL does not know, hence a
    // null cipher.
    const std::string name = fmt::format("aes-{}-{}", key.size() * 8, vector ? "cbc" : "ecb");
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(name.c_str());
    if (!cipher || (vector && vector->size() != kBlock)) return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 32 bytes become 48.
    Bytes result(data.size() + kBlock, '\0');
    int body = 0;
    int tail = 0;
    // The final step fails when padding does not fit or a block is incomplete. With Padding::None,
    // the data must therefore be a multiple of 16 bytes.
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), vector ? In(*vector) : nullptr,
                           direction) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), padding == Padding::Pkcs7) ||
        !EVP_CipherUpdate(context.get(), Out(result), &body, In(data), static_cast<int>(data.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(result) + body, &tail)) {
        return std::nullopt;
    }
    // Cuts the spare room: encrypting 20 bytes gives a body of 16 and a tail of 16, and decrypting
    // those 32 gives 16 and 4.
    result.resize(body + tail);
    return result;
}

Bytes Digest(const EVP_MD* kind, std::string_view data) {
    Bytes result(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(data.data(), data.size(), Out(result), nullptr, kind, nullptr)) {
        throw std::runtime_error("The system's OpenSSL refuses a digest");
    }
    return result;
}

}  // namespace

std::optional<Bytes> EncryptEcb(std::string_view plain, std::string_view key) {
    return Aes(kEncrypt, plain, key, std::nullopt);
}
std::optional<Bytes> DecryptEcb(std::string_view cipher, std::string_view key) {
    return Aes(kDecrypt, cipher, key, std::nullopt);
}
std::optional<Bytes> EncryptCbc(std::string_view plain, std::string_view key, std::string_view vector,
                                Padding padding) {
    return Aes(kEncrypt, plain, key, vector, padding);
}
std::optional<Bytes> DecryptCbc(std::string_view cipher, std::string_view key, std::string_view vector,
                                Padding padding) {
    return Aes(kDecrypt, cipher, key, vector, padding);
}

Bytes Md5(std::string_view data) { return Digest(EVP_md5(), data); }
Bytes Sha256(std::string_view data) { return Digest(EVP_sha256(), data); }

Bytes SecureRandom(std::size_t count) {
    Bytes result(count, '\0');
    if (RAND_bytes(Out(result), static_cast<int>(count)) != 1) throw std::runtime_error("No random source");
    return result;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // Unsigned, so that bytes above 127 do not turn into negative numbers.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes, or part of them, become 4 characters, and EVP_EncodeBlock also writes a
    // closing zero: 4 bytes need 8 + 1, and the resize drops the extra one.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    // Counts from the first '=' to the end, or zero without one. With the checks below, '=' can
    // stand only in the last one or two places.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && text.back() != '=')) return std::nullopt;
    Bytes bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock returns -1 for bad characters and a smaller length when it has skipped
    // blanks at the ends; both are refused. It counts padding as zero bytes, so "QQ==" gives 3,
    // cut to 1 below.
    if (length != static_cast<int>(bytes.size())) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Tarvelo::Crypto
