/*
 * Decodes a message payload that is either the record itself or a JSON string wrapping it, trying
 * the wrapped form first.
 */
#include "social/chat/ChatMessageData.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace Tarvelo {

std::optional<ChatMessageData> ChatMessageData::Read(const std::string& payload) {
    // With exceptions turned off, malformed text gives a discarded value, which is neither string
    // nor object, instead of throwing.
    const Json decoded = Json::parse(payload, nullptr, false);
    if (decoded.is_string()) {
        if (auto inner = FromJson<ChatMessageData>(decoded.get<std::string>())) return inner;
    }
    if (!decoded.is_object()) Log::Info("OnChatOrGiftReceive response exception: {}", payload);
    return FromJson<ChatMessageData>(payload);
}

}  // namespace Tarvelo
