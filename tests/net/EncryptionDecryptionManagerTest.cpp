/*
 * Encrypts a form and a socket message, decrypts the form again and checks what reached the log on
 * the way.
 */
#include "net/EncryptionDecryptionManager.h"

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/core/Services.h"
#include "tests/support/Embedded.h"

namespace Tarvelo {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(EncryptionDecryptionManager, CarriesSecretsWithoutLoggingThem) {
    Services services;
    services.Provide<Settings>(DefaultSettings());
    services.Provide<Random>();
    std::string log;
    // Collects the log lines while it lives, so it must exist before the first call.
    const Log::Tap tap([&](Log::Level, const std::string& line) { log += line; });

    const HttpForm form = EncryptionDecryptionManager::APIFormData({{"did", "hush"}, {"sName", "Asha"}});
    const std::string payload = FormField(form, "data").value();
    // Stray quotes around a payload are tolerated, whereas another leading character makes
    // decryption return nothing.
    EXPECT_THAT(EncryptionDecryptionManager::DecryptedString("\"\"" + payload + "\"", "Reply").value(),
                testing::StartsWith(R"({"did":"hush","sName":"Asha"} )"));
    EncryptionDecryptionManager::EncryptedDictionaryForEmit(
        Json::parse(R"({"items": [{"receipt": "hush"}], "sMessage": "hush"})"), "CallEmit", "inAppChips");
    EXPECT_FALSE(EncryptionDecryptionManager::DecryptedString("x" + payload, "Reply"));

    EXPECT_THAT(log, HasSubstr("Asha"));
    // The device id, receipt and message text are kept out, and so is a piece of the encrypted
    // payload.
    EXPECT_THAT(log, Not(HasSubstr("hush")));
    EXPECT_THAT(log, Not(HasSubstr(payload.substr(2, 16))));
}

}  // namespace
}  // namespace Tarvelo
