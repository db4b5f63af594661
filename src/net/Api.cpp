/*
 * Builds requests to the game server and turns its enciphered replies into plain JSON text. A
 * request takes the base address from NetworkHandler and the token from the secret store at the
 * moment it is built, so loginUrl must be filled in by then. On the way back, Deciphered decrypts,
 * parses and normalises a payload, while Fetch lets a routine wait for a reply.
 */
#include "net/Api.h"

#include "engine/base/Json.h"
#include "net/EncryptionDecryptionManager.h"
#include "net/NetworkConstant.h"
#include "net/NetworkHandler.h"
#include "shell/Shell.h"

namespace Tarvelo::Api {
namespace {

// Goes down to the leaves, turning 5 into "5" and true into "true"; texts and nulls stay as they
// are.
void QuoteScalars(Json& json) {
    if (json.is_structured()) {
        for (Json& member : json) QuoteScalars(member);
    } else if (json.is_number() || json.is_boolean()) {
        json = json.dump();
    }
}

}  // namespace

HttpRequest Request(HttpMethod method, std::string_view path) {
    return {method,
            Root().networkHandler->loginUrl + std::string(path),
            {{"authorization", "Bearer " + NetworkConstant::AccessToken()}}};
}

HttpRequest Enciphered(HttpMethod method, std::string_view path, const HttpForm& fields) {
    HttpRequest request = Request(method, path);
    request.SetForm(EncryptionDecryptionManager::APIFormData(fields));
    return request;
}

bool IsFresh(const HttpReply& reply) {
    const int status = StatusOf(reply);
    return status == NetworkConstant::responseSuccessCode || status == NetworkConstant::responseNotModified;
}

std::optional<std::string> Deciphered(std::string_view payload, std::string_view label) {
    const std::optional<std::string> text = EncryptionDecryptionManager::DecryptedString(payload, label);
    // DecryptedString has logged this failure already, so no second warning is given.
    if (!text) return std::nullopt;
    std::optional<Json> json = ParseJson(*text);
    if (!json || !json->is_structured()) {
        Log::Warning("On name : {} , the deciphered text is no JSON record", label);
        return std::nullopt;
    }
    QuoteScalars(*json);
    return JsonText(*json);
}

Routine Fetch(HttpRequest request, HttpReply* reply) {
    // Dies with the routine, and so keeps a late reply away from it.
    Object owner;
    bool isOver = false;
    const auto onReply = [&](const HttpReply& arrived) {
        *reply = arrived;
        // Set after the copy, so the waiting routine resumes with *reply filled in. The caller's
        // reply must live until then.
        isOver = true;
    };
    Service<Network>().Send(std::move(request), {&owner, onReply});
    co_await Until([&] { return isOver; });
}

}  // namespace Tarvelo::Api
