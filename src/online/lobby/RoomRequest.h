// A request for a room, in either game, carries the coins and gems that were earned on this device and
// not yet reported. Each amount travels once: it is read when the request goes out and cleared only
// when the socket took it, so a request that waits or fails loses nothing.
#pragma once

#include "engine/base/Json.h"
#include "engine/core/Routine.h"

namespace Tarvelo::RoomRequest {

// How the amounts are written. Ludo's private room sends texts and leaves out pending coins of none;
// Snakes and Ladders always sends both, "0" for none.
enum class Amounts { LudoTexts, AlwaysBoth };

struct Request {
    std::string eventName;
    // The fields before the amounts, and those after them.
    Json head = Json::object();
    Json tail = Json::object();
    Amounts amounts = Amounts::LudoTexts;
};

// Caps the pending coins at the profile's nTempChipsLimit. A user-data exchange is started when a
// level-up made one due or when the coins alone cannot pay `stake`; the request then waits for its
// answer, which takes the amounts with it. True when the request has to wait.
bool PrepareAmounts(std::uint64_t stake);
// Adds the pending amounts, sends, and clears what was sent. While a user-data exchange is under way the
// amounts are left to it.
bool Send(const Request& request);
// Waits until the user data is in step, then sends. Start it on the screen that asked.
Routine SendWhenSynced(Request request);
// The country of the profile, when it names one.
void AddCountry(Json& fields);

}  // namespace Tarvelo::RoomRequest
