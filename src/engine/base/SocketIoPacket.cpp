/*
 * Reads and writes message frames: a marker, a type digit, an optional id and optional JSON. Parse
 * takes these off the front in that order and returns only what IsSound accepts; Frame writes them
 * back in the same order without that check.
 */
#include "engine/base/SocketIoPacket.h"

#include "engine/base/Strings.h"

namespace Tarvelo {
namespace {

bool IsSound(const SocketIoPacket& packet) {
    using enum SocketIoPacket::Type;
    const Json& data = packet.data;
    switch (packet.type) {
        case Connect: return data.is_null() || data.is_object();
        case Event: return data.is_array() && !data.empty() && data.front().is_string();
        case Ack: return data.is_array() && packet.id.has_value();
        case Disconnect:
        case Error: return true;
    }
    // Reached when the type byte is no enumerator, such as '5', since Parse casts it unchecked.
    return false;
}

}  // namespace

std::optional<SocketIoPacket> SocketIoPacket::Parse(std::string_view frame) {
    if (frame.size() < 2 || !frame.starts_with(EngineIo::kMessage)) return std::nullopt;
    SocketIoPacket packet{.type = static_cast<Type>(frame[1])};
    frame.remove_prefix(2);

    // In 4217["leave",{}] the 4 is the marker, the 2 the type and 17 the id.
    const std::string_view digits = frame.substr(0, frame.find_first_not_of("0123456789"));
    frame.remove_prefix(digits.size());
    packet.id = ParseNumber<std::int64_t>(digits);
    if (!frame.empty()) {
        std::optional<Json> data = ParseJson(frame);
        if (!data) return std::nullopt;
        packet.data = std::move(*data);
    }
    if (!IsSound(packet)) return std::nullopt;
    return packet;
}

std::string SocketIoPacket::Frame() const {
    std::string frame = std::string(EngineIo::kMessage) + static_cast<char>(type);
    if (id) frame += std::to_string(*id);
    // Parse leaves the data null when nothing follows, so null is written as nothing.
    if (!data.is_null()) frame += JsonText(data);
    return frame;
}

}  // namespace Tarvelo
