// Reading what a client sent, and enciphering what it gets. Whatever is unsound throws a Refusal.
#pragma once

#include <stdexcept>

#include "cipher/PayloadCipher.h"
#include "engine/base/Json.h"
#include "server/core/SecureDraws.h"

namespace Tarvelo::StandIn {

namespace Status {
inline constexpr int kOk = 200;
inline constexpr int kCreated = 201;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kNotFound = 404;
inline constexpr int kTooLarge = 413;
// More than one account may do in a while; the same request is welcome later.
inline constexpr int kTooMany = 429;
inline constexpr int kServerError = 500;
}  // namespace Status

// The most bytes in a request's body or a socket message.
inline constexpr std::size_t kMaxMessageSize = 64 << 10;

// Ends a handler and undoes its changes to the database. The reason is logged, so it never quotes the client.
struct Refusal : std::runtime_error {
    explicit Refusal(const std::string& reason, int status = Status::kBadRequest)
        : std::runtime_error(reason), status(status) {}
    int status;
};

inline void Require(bool condition, const char* reason) {
    if (!condition) throw Refusal(reason);
}

template <class Record>
Record ReadRecord(const Json& json) {
    Record record{};
    Require(Records::Read(json, record), "a field has the wrong type");
    return record;
}

class Payloads {
public:
    explicit Payloads(const Settings& settings) : cipher(settings) {}

    // Each message draws its key and vector from a stream of its own, so that none tells of another.
    std::string Seal(const Json& json) const {
        Random choice(SecureSeed());
        return cipher.Encrypt(JsonText(json), choice);
    }
    std::string SealDocument(const Json& json) const { return cipher.EncryptDocument(JsonText(json)); }

    // The JSON object inside an enciphered payload.
    Json Open(std::string_view payload) const {
        std::optional<Json> json = ParseJson(cipher.Decrypt(payload).value_or(""));
        Require(json && json->is_object(), "the payload is no enciphered object");
        return std::move(*json);
    }

private:
    PayloadCipher cipher;
};

// The account that an access token belongs to, if any.
using Authenticator = std::function<std::optional<std::string>(std::string_view token)>;

}  // namespace Tarvelo::StandIn
