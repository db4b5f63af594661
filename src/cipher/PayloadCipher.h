// The enciphered form of what game and server tell each other: the digits of a key and a vector, then the
// Base64 of the AES-CBC cipher text. The static game data has one key and vector of its own and no digits.
// Every copy of the game holds the keys, so a payload proves nothing about its sender.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Settings.h"

namespace Tarvelo {

class PayloadCipher {
public:
    // Takes the production tables when "server.type" is Live, else the local ones. Throws
    // std::invalid_argument, with a message for the user, when a key or vector has the wrong form.
    explicit PayloadCipher(const Settings& settings);

    std::string Encrypt(std::string_view text, Random& random) const;
    // The sender's padding blanks stay. Nothing when the payload is malformed or made with other keys.
    std::optional<std::string> Decrypt(std::string_view payload) const;

    std::string EncryptDocument(std::string_view text) const;
    std::optional<std::string> DecryptDocument(std::string_view payload) const;

private:
    std::vector<std::string> keys;
    std::vector<std::string> vectors;
    std::string documentKey;
    std::string documentVector;
};

// The second cipher, of the statistics upload alone: ten keys, whose index travels beside the text, and
// no padding but the blanks.
class AESEncryption {
public:
    struct Sealed {
        int index = 0;
        std::string text;  // Base64.
    };

    // Throws as PayloadCipher does.
    explicit AESEncryption(const Settings& settings);

    // Nothing when characters outside ASCII leave the last block incomplete.
    std::optional<Sealed> EncryptToString(std::string_view plainText, Random& random) const;
    std::optional<std::string> Decrypt(const Sealed& sealed) const;

private:
    std::vector<std::string> keys;
    std::string vector;
};

}  // namespace Tarvelo
