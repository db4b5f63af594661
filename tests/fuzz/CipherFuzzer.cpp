// An enciphered payload from the server, a static game document and a sealed statistics upload; and any
// text the game enciphers, which must come back as it went.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cipher/PayloadCipher.h"

using namespace Tarvelo;

namespace {

Settings Keys() {
    Settings settings(R"(server.type = Live
                         cipher.localKeys =
                         cipher.localIvs =
                         cipher.productionKeys = 0123456789abcdef, 0123456789abcdef01234567, 0123456789abcdef0123456789abcdef
                         cipher.productionIvs = fedcba9876543210, 0011223344556677
                         cipher.jsonKey = 0123456789abcdef
                         cipher.jsonIv = fedcba9876543210
                         cipher.statsKeys = 0123456789abcdef, fedcba9876543210
                         cipher.statsIv = fedcba9876543210)");
    return settings;
}

std::string_view WithoutOuterBlanks(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Settings settings = Keys();
    static const PayloadCipher cipher(settings);
    static const AESEncryption stats(settings);
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    (void)cipher.Decrypt(input);
    (void)cipher.DecryptDocument(input);
    for (int index : {-1, 0, 1, 2}) (void)stats.Decrypt({index, std::string(input)});

    // Deciphering drops a leading byte-order mark, which only documents from outside carry.
    if (WithoutOuterBlanks(input).starts_with("\xEF\xBB\xBF")) return 0;
    Random random(size);
    const std::optional<std::string> back = cipher.Decrypt(cipher.Encrypt(input, random));
    if (!back || WithoutOuterBlanks(*back) != WithoutOuterBlanks(input)) std::abort();
    if (cipher.DecryptDocument(cipher.EncryptDocument(input)) != input) std::abort();
    if (const auto sealed = stats.EncryptToString(input, random)) {
        const std::optional<std::string> opened = stats.Decrypt(*sealed);
        if (!opened || !opened->starts_with(input)) std::abort();
    }
    return 0;
}
