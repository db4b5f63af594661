/*
 * Checks the payload cipher against texts made by a separate tool, then by its own round trips,
 * damaged input and bad settings. A payload is two index digits, which pick a key and a vector,
 * followed by the cipher text in base64. Fixed expected texts are possible only where the settings
 * leave a single choice.
 */
#include "cipher/PayloadCipher.h"

#include "tests/support/Embedded.h"

namespace Tarvelo {
namespace {

// With one key and one vector the random choice can only be "00", so Encrypt gives the same text
// on each run.
Settings WithOneKey() {
    Settings settings = DefaultSettings();
    settings.Override(R"(server.type = Live
                         cipher.productionKeys = 0123456789abcdef
                         cipher.productionIvs = fedcba9876543210
                         cipher.jsonKey = 0123456789abcdef
                         cipher.jsonIv = fedcba9876543210)");
    return settings;
}

// The cipher texts come from "openssl enc -aes-128-cbc".
TEST(PayloadCipher, AgreesWithAnIndependentCipher) {
    const PayloadCipher cipher(WithOneKey());
    Random random;
    const struct {
        // Outer blanks are trimmed, a tab is not, and blanks are then appended: "{}" gets 14,
        // while a text of 16 characters gets 16 more. The count goes by characters and not by
        // UTF-8 bytes, so the six bytes of the third text get more than the ten that would fill a
        // block.
        const char *text, *padded, *payload;
    } cases[] = {
        {"  {} ", "{}              ", "000ReBAX+ss7tpJh9Lk95ve7qfvkvRE02hv8tVZJ3Pmq4="},
        {"0123456789abcde\t", "0123456789abcde\t                ",
         "00L0Y6XlcDWFFLYwFa5mkl74fLJbVFijkhXeshNtBJ1V7nuqaCdDn+h1OWxfZRPuZi"},
        {"é😀", "é😀             ", "00DnFwdSLP1NIX35pfibk42ND5kwmA05dInkEFlES5hCE="},
    };
    for (const auto& [text, padded, payload] : cases) {
        EXPECT_EQ(cipher.Encrypt(text, random), payload);
        EXPECT_EQ(cipher.Decrypt(payload), padded);
    }
    EXPECT_EQ(cipher.DecryptDocument(" nl3djyaEmq8ZGp6p8joVDg== "), "{}") << "without its byte-order mark";
}

// The cipher text comes from "openssl enc -aes-128-cbc -nopad".
TEST(AESEncryption, PadsWithBlanksAlone) {
    Settings settings = DefaultSettings();
    settings.Override("cipher.statsKeys = 0123456789abcdef\ncipher.statsIv = fedcba9876543210");
    const AESEncryption cipher(settings);
    Random random;
    EXPECT_EQ(cipher.EncryptToString("{}", random).value().text, "0ReBAX+ss7tpJh9Lk95vew==");
    // One character gets 15 blanks, but it takes two bytes, which makes 17. That is no whole
    // block, and this cipher adds no further padding.
    EXPECT_FALSE(cipher.EncryptToString("é", random));
}

TEST(PayloadCipher, UsesEveryKeyWithEveryVector) {
    const PayloadCipher cipher(DefaultSettings());
    Random random;
    std::set<std::string> prefixes;
    // There are 12 pairs, so with an even choice 200 draws miss one of them less than once in a
    // million runs.
    for (int i = 0; i < 200; ++i) {
        const std::string payload = cipher.Encrypt("{}", random);
        prefixes.insert(payload.substr(0, 2));
        ASSERT_EQ(cipher.Decrypt(payload), "{}              ");
    }
    EXPECT_EQ(prefixes.size(), 3u * 4u);
}

TEST(PayloadCipher, RefusesDamagedPayloads) {
    const PayloadCipher cipher(WithOneKey());
    Random random;
    const std::string body = cipher.Encrypt("{}", random).substr(2);
    // In order: too short for the prefix, no cipher text, a prefix that is no number, two indexes
    // past the single entry, 20 base64 characters that make 15 bytes and so no whole block, and a
    // character outside base64.
    for (const std::string& payload :
         std::vector<std::string>{"", "0", "00", "a0" + body, "10" + body, "01" + body,
                                  "00" + body.substr(0, 20), "00!" + body.substr(1)}) {
        EXPECT_EQ(cipher.Decrypt(payload), std::nullopt) << payload;
    }
}

TEST(PayloadCipher, RefusesUnusableSettings) {
    // Live alone is refused, which is why WithOneKey supplies the production keys and vectors
    // along with it.
    for (const char* line : {"server.type = Live", "cipher.localKeys = short", "cipher.jsonIv ="}) {
        Settings settings = DefaultSettings();
        settings.Override(line);
        EXPECT_THROW(PayloadCipher{settings}, std::invalid_argument) << line;
    }
}

}  // namespace
}  // namespace Tarvelo
