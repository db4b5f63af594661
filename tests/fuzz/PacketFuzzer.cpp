// A socket.io text frame, as the server's socket hands it over.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/SocketIoPacket.h"

using Tarvelo::SocketIoPacket;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view frame(reinterpret_cast<const char*>(data), size);
    const std::optional<SocketIoPacket> packet = SocketIoPacket::Parse(frame);
    if (!packet) return 0;

    // What was read is written again so that it reads the same. A disconnection or an error may carry
    // a bare number, which its frame could not tell from an id; they hold nothing we act on.
    using enum SocketIoPacket::Type;
    if (packet->type == Disconnect || packet->type == Error) return 0;
    const std::optional<SocketIoPacket> again = SocketIoPacket::Parse(packet->Frame());
    if (!again || again->type != packet->type || again->id != packet->id || again->data != packet->data) {
        std::abort();
    }
    return 0;
}
