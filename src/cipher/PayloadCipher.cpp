/*
 * Enciphers and deciphers text with AES-CBC and carries the result as Base64. Constructors read
 * the keys and vectors from the settings and throw on a wrong length, so the later methods can
 * rely on their form. Payloads and statistics pick a random table entry and send its index along,
 * while documents use one fixed pair. Deciphering returns nothing for input that it cannot read.
 */
#include "cipher/PayloadCipher.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Crypto.h"
#include "engine/base/Strings.h"

namespace Tarvelo {
namespace {

constexpr int kBlock = 16;
// An index travels as one digit.
constexpr std::size_t kMaxEntries = 10;

// A length rule with the words that complete the error message, so that the check and its text
// stay together.
struct Form {
    const char* description;
    bool (*fits)(const std::string&);
};
// These are the three key lengths of AES: 128, 192 and 256 bits.
constexpr Form kKey{"16, 24 or 32 bytes", [](const std::string& key) {
                        return key.size() == 16 || key.size() == 24 || key.size() == 32;
                    }};
constexpr Form kVector{"16 bytes", [](const std::string& vector) { return vector.size() == kBlock; }};

std::string ReadOne(const Settings& settings, std::string_view name, const Form& form) {
    const std::string& value = settings.Get(name);
    if (!form.fits(value)) {
        throw std::invalid_argument(fmt::format("The setting \"{}\" must have {}", name, form.description));
    }
    return value;
}

std::vector<std::string> ReadTable(const Settings& settings, std::string_view name, const Form& form) {
    std::vector<std::string> table;
    // Entries are trimmed, so blanks around the commas do not count towards a key's length.
    for (const std::string& entry : Split(settings.Get(name), ',')) table.emplace_back(Trim(entry));
    if (table.size() > kMaxEntries || !std::ranges::all_of(table, form.fits)) {
        throw std::invalid_argument(
            fmt::format("The setting \"{}\" must list one to ten entries of {}", name, form.description));
    }
    return table;
}

// Unlike Trim(), leaves tabs and line breaks.
std::string_view WithoutOuterBlanks(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

// Servers expect these blanks, also under the cipher's own padding, and counted in characters.
std::string Padded(std::string_view text) {
    // At least one blank is added: 5 characters get 11 blanks, and 16 get 16 more. The count is in
    // UTF-16 units, so "é" gets 15 blanks and comes to 17 bytes in UTF-8.
    return std::string(text).append(kBlock - Utf16Length(text) % kBlock, ' ');
}

std::string Seal(std::string_view text, std::string_view key, std::string_view vector) {
    return Crypto::ToBase64(Crypto::EncryptCbc(text, key, vector).value());
}

std::optional<std::string> Unseal(std::string_view base64, std::string_view key, std::string_view vector) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::optional<Crypto::Bytes> bytes = Crypto::FromBase64(base64);
    std::optional<std::string> text = bytes ? Crypto::DecryptCbc(*bytes, key, vector) : std::nullopt;
    // A byte order mark at the start of the deciphered text is dropped, so callers get the bare
    // text.
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

}  // namespace

PayloadCipher::PayloadCipher(const Settings& settings)
    : documentKey(ReadOne(settings, "cipher.jsonKey", kKey)),
      documentVector(ReadOne(settings, "cipher.jsonIv", kVector)) {
    const bool isLive = settings.Get("server.type") == "Live";
    keys = ReadTable(settings, isLive ? "cipher.productionKeys" : "cipher.localKeys", kKey);
    vectors = ReadTable(settings, isLive ? "cipher.productionIvs" : "cipher.localIvs", kVector);
}

std::string PayloadCipher::Encrypt(std::string_view text, Random& random) const {
    const int key = random.Range(0, static_cast<int>(keys.size()));
    const int vector = random.Range(0, static_cast<int>(vectors.size()));
    const std::string padded = Padded(WithoutOuterBlanks(text));
    // Key 3 and vector 7 give a payload that begins with "37", followed by the Base64. Decrypt()
    // reads one character for each, which is why the tables stop at ten entries.
    return fmt::format("{}{}{}", key, vector, Seal(padded, keys[key], vectors[vector]));
}

std::optional<std::string> PayloadCipher::Decrypt(std::string_view payload) const {
    payload = WithoutOuterBlanks(payload);
    if (payload.size() < 2) return std::nullopt;
    const auto key = ParseNumber<std::size_t>(payload.substr(0, 1));
    const auto vector = ParseNumber<std::size_t>(payload.substr(1, 1));
    // The digits come from the sender and may point past the tables: with four keys, a leading 4
    // is refused.
    if (!key || !vector || *key >= keys.size() || *vector >= vectors.size()) return std::nullopt;
    return Unseal(payload.substr(2), keys[*key], vectors[*vector]);
}

std::string PayloadCipher::EncryptDocument(std::string_view text) const {
    return Seal(text, documentKey, documentVector);
}

std::optional<std::string> PayloadCipher::DecryptDocument(std::string_view payload) const {
    return Unseal(WithoutOuterBlanks(payload), documentKey, documentVector);
}

// The keys are checked with the vector's form, so each must have exactly 16 bytes; longer AES keys
// are refused here.
AESEncryption::AESEncryption(const Settings& settings)
    : keys(ReadTable(settings, "cipher.statsKeys", kVector)),
      vector(ReadOne(settings, "cipher.statsIv", kVector)) {}

std::optional<AESEncryption::Sealed> AESEncryption::EncryptToString(std::string_view plainText,
                                                                    Random& random) const {
    const int index = random.Range(0, static_cast<int>(keys.size()));
    // Without the cipher's own padding the bytes must fill whole blocks. Padded() ensures that for
    // ASCII, but the 17 bytes of a padded "é" do not fit, and the result is then empty. Outer
    // blanks of the text are kept, unlike in PayloadCipher::Encrypt().
    const auto bytes = Crypto::EncryptCbc(Padded(plainText), keys[index], vector, Crypto::Padding::None);
    if (!bytes) return std::nullopt;
    return Sealed{index, Crypto::ToBase64(*bytes)};
}

std::optional<std::string> AESEncryption::Decrypt(const Sealed& sealed) const {
    const std::optional<Crypto::Bytes> bytes = Crypto::FromBase64(sealed.text);
    // The index is signed and comes with the message, so both ends are checked before it selects a
    // key. The padding blanks stay in the returned text.
    if (!bytes || sealed.index < 0 || sealed.index >= std::ssize(keys)) return std::nullopt;
    return Crypto::DecryptCbc(*bytes, keys[sealed.index], vector, Crypto::Padding::None);
}

}  // namespace Tarvelo
