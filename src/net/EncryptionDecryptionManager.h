// The game's side of the payload cipher, with the keys of the settings. What cannot be deciphered is logged
// and gives nothing. The debug log gets each plain text, redacted, and never a cipher text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Http.h"
#include "engine/base/Record.h"

namespace Tarvelo {

class EncryptionDecryptionManager {
public:
    static std::string EncryptStr(std::string_view strData);
    // A reply's body or a socket payload, in double quotes or not. `onName` labels the log lines.
    static std::optional<std::string> DecryptedString(std::string_view response, std::string_view onName);
    // The static game data.
    static std::optional<std::string> DecryptJsonData(std::string_view response);

    // {"data": the enciphered `dict`}. The two names label the log line.
    static Json EncryptedDictionaryForEmit(const Json& dict, std::string_view functionName,
                                           std::string_view emitName);
    // The form whose one field "data" is `dict` as an enciphered JSON object of texts.
    static HttpForm APIFormData(const HttpForm& dict);
};

// A JSON text made fit for the log: tokens, the device id, receipts and mail are blanked at any depth.
std::string Redacted(std::string_view json);

}  // namespace Tarvelo
