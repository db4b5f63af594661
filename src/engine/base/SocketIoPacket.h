// The text frames of socket.io, for the default namespace. Revisions 3 and 4 of Engine.IO spell them alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace Tarvelo {

// How a frame begins.
namespace EngineIo {
inline constexpr std::string_view kOpen = "0";
inline constexpr std::string_view kClose = "1";
inline constexpr std::string_view kPing = "2";
inline constexpr std::string_view kPong = "3";
inline constexpr std::string_view kMessage = "4";
}  // namespace EngineIo

// The content of a message frame, such as 4217["leave",{}].
struct SocketIoPacket {
    enum class Type : char { Connect = '0', Disconnect, Event, Ack, Error };

    Type type = Type::Connect;
    Json data;                       // Null when there is none.
    std::optional<std::int64_t> id;  // Pairs an event with its acknowledgement.

    // Nothing for a malformed or binary packet or one of another namespace. What comes back is sound: an
    // event's data is an array that begins with its name, and an acknowledgement has an array and an id.
    static std::optional<SocketIoPacket> Parse(std::string_view frame);
    std::string Frame() const;
};

}  // namespace Tarvelo
