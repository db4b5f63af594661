// What the player cards of both games' online matches do alike: the ring of the turn time, the missed-turn
// dots, which table messages they show, the chat bubble and the flight of a gift. The cards themselves
// differ in their looks, their seats and their dice.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace Tarvelo {

class Node;
struct ChatMessageData;
struct TableInit;

namespace SeatCard {

// The dots of missed turns on a card.
inline constexpr int kDots = 5;

// The seconds from `now` to a deadline written as the server writes it; none when it cannot be read.
std::optional<float> SecondsUntil(std::string_view deadline, DateTime now);
// Of the running table's turn, by the server's clock.
std::optional<float> TurnSecondsLeft();

// The ring of a turn's time, as it runs down: red for the last five seconds, and from then on a clock tick
// in every frame that finds more than 0.75 s gone since the last.
class TurnRing {
public:
    struct Frame {
        bool turnsRed = false;
        bool ticks = false;
    };
    // Takes one frame of `deltaTime` off `left`, which others may also set meanwhile.
    Frame Advance(float& left, float deltaTime);
    // How much of the ring shows for `left` of `length` seconds, in steps of a degree and a half, so that the
    // picture is cut anew only when that shows.
    static float Fill(float left, float length);
    // The ring's scale: once red, it beats with the tick, growing at each and easing back.
    float Pulse() const;

private:
    bool isRed = false;
    float tick = 0;
};

// The dots of a player who has missed `missTurn` turns as the server counts them, `shown` of which the card
// has shown: how many dots are red, from the first, and the one to pulse when exactly one miss is new, after
// which `shown` counts it. The server counts past the last dot only on its way to putting the player out.
struct Misses {
    int red = 0;
    std::optional<int> pulse;
};
Misses CountMisses(int missTurn, int& shown);

// The picture of a gift message: an index of the gift sheet, below 100; none for anything else.
std::optional<int> GiftIdOf(std::string_view text);

// Whether a table may show a message: a custom text comes neither from an opponent whose buddy request is
// still open, nor between players who are not buddies at a public table.
bool IsHeard(const ChatMessageData& message, const TableInit& table, bool isPublic, bool arePlayersBuddies);

// Grows the bubble from below to its resting place and size in 0.2 s, holds it 3 s and shrinks it away; it
// ends hidden, at rest. A routine of the card, which may start it again from wherever it stands.
Routine PlayBubble(Node* bubble, Vec2 restingPosition, Vec2 restingSize);

// Flies the gift from one picture to the other in a second, growing from 0.3 of its size, lets it play for
// two seconds and takes it away; then the next gift may be sent. A routine of the sender's card.
Routine FlyGift(Node* gift, int giftId, Vec2 from, Vec2 to);
// Takes away a gift still in flight, as a card does when its match ends.
void EndGiftFlight(Handle<Node>& gift);

}  // namespace SeatCard
}  // namespace Tarvelo
