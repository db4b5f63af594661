/*
 * Enciphers what goes to the server, deciphers what comes back, and writes redacted plain texts to
 * the debug log. Outgoing data is first made into one JSON text, then logged, then enciphered into
 * a single "data" member. All directions use the one cipher behind Cipher(), and each log line
 * with a plain text passes through Redacted.
 */
#include "net/EncryptionDecryptionManager.h"

#include <algorithm>
#include <array>

#include "cipher/PayloadCipher.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/core/Services.h"

namespace Tarvelo {
namespace {

struct InstalledKeys {
    PayloadCipher cipher{Service<Settings>()};
};

const PayloadCipher& Cipher() { return PerRun<InstalledKeys>().cipher; }

// Two ways to match: kKeys must equal the key exactly, as a short one like "did" would otherwise
// also hit "candidate"; kWords may stand anywhere in it, so "userAccessToken" matches
// "accesstoken". Keep kWords in lower case, since they are compared with the lowered key.
bool IsSecret(const std::string& key) {
    static constexpr std::array kKeys = {"did", "nDevice", "location", "sEmail", "sMessage"};
    static constexpr std::array kWords = {"accesstoken", "purchasetoken", "authorization", "secret",
                                          "receipt"};
    const std::string lower = ToLower(key);
    return std::ranges::count(kKeys, key) > 0 || std::ranges::any_of(kWords, [&](const char* word) {
               return lower.find(word) != std::string::npos;
           });
}

void Redact(Json& json) {
    if (!json.is_structured()) return;
    for (auto item = json.begin(); item != json.end(); ++item) {
        // Array elements have no key, so is_object() must be tested first. A secret key loses its
        // whole value, even an object or an array.
        if (json.is_object() && IsSecret(item.key())) {
            *item = "[redacted]";
        } else {
            Redact(*item);
        }
    }
}

void LogPlainText(std::string_view label, std::string_view json) {
    // The level is tested first to spare parsing and rewriting the whole text when nobody will
    // read it.
    if (Log::IsEnabled(Log::Level::Debug)) Log::Debug("{}{}", label, Redacted(json));
}

}  // namespace

std::string EncryptionDecryptionManager::EncryptStr(std::string_view strData) {
    return Cipher().Encrypt(strData, Service<Random>());
}

// Strips all double quotes at both ends before deciphering. The size in the warning is that of the
// stripped text.
std::optional<std::string> EncryptionDecryptionManager::DecryptedString(std::string_view response,
                                                                        std::string_view onName) {
    while (response.starts_with('"')) response.remove_prefix(1);
    while (response.ends_with('"')) response.remove_suffix(1);
    std::optional<std::string> text = Cipher().Decrypt(response);
    if (text) {
        LogPlainText(fmt::format("On name : {} , Decrypted string : ", onName), *text);
    } else {
        Log::Warning("On name : {} , {} bytes could not be deciphered", onName, response.size());
    }
    return text;
}

std::optional<std::string> EncryptionDecryptionManager::DecryptJsonData(std::string_view response) {
    std::optional<std::string> text = Cipher().DecryptDocument(response);
    if (!text) Log::Warning("The static game data could not be deciphered");
    return text;
}

Json EncryptionDecryptionManager::EncryptedDictionaryForEmit(const Json& dict, std::string_view functionName,
                                                             std::string_view emitName) {
    // An empty initialiser list makes a null, not an empty object.
    const std::string text = dict.is_null() ? "{}" : JsonText(dict);
    LogPlainText(fmt::format("Emit name : {} , Function name : {} , JSON: ", emitName, functionName), text);
    return {{"data", EncryptStr(text)}};
}

HttpForm EncryptionDecryptionManager::APIFormData(const HttpForm& dict) {
    // Starts as an object so that an empty form gives {} and not null.
    Json object = Json::object();
    for (const auto& [key, value] : dict) object[key] = value;
    const std::string text = JsonText(object);
    LogPlainText("API dictionary JSON: ", text);
    return {{"data", EncryptStr(text)}};
}

std::string Redacted(std::string_view json) {
    std::optional<Json> tree = ParseJson(json);
    // What is no object or array has no keys to judge by, so only its size is logged: a text of 12
    // bytes gives "[12 bytes]".
    if (!tree || !tree->is_structured()) return fmt::format("[{} bytes]", json.size());
    Redact(*tree);
    return JsonText(*tree);
}

}  // namespace Tarvelo
