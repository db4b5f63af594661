// Ciphers, digests and encodings. Bytes travel in std::string. An AES key has 16, 24 or 32 bytes and
// a vector 16; with any other length, or with data that does not fit, the result is nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tarvelo::Crypto {

using Bytes = std::string;

enum class Padding { Pkcs7, None };

// PKCS#7 padding, unless told otherwise.
std::optional<Bytes> EncryptEcb(std::string_view plain, std::string_view key);
std::optional<Bytes> DecryptEcb(std::string_view cipher, std::string_view key);
std::optional<Bytes> EncryptCbc(std::string_view plain, std::string_view key, std::string_view vector,
                                Padding padding = Padding::Pkcs7);
std::optional<Bytes> DecryptCbc(std::string_view cipher, std::string_view key, std::string_view vector,
                                Padding padding = Padding::Pkcs7);

Bytes Md5(std::string_view data);
Bytes Sha256(std::string_view data);
Bytes SecureRandom(std::size_t count);

// Lower-case.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace Tarvelo::Crypto
