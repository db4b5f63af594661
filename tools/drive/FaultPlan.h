// What a network that misbehaves does to the messages between the game and the stand-in server: a reply that
// comes late, never, refused or twice, a socket that drops or is slow to open, and the moments at which other
// players do something that the server pushes to this one. Each message's fate is decided as it passes: by
// the first scripted rule that it matches, else, in a seeded plan, by a draw. A run of the game with the same
// seed and the same keys meets the same faults, since the draws follow the messages in the order they pass.
//
//     network.faults.Script({FaultRule::Request, "/lb/list", {.delay = FromSeconds(6)}});
//     network.faults.Script({FaultRule::ToGame, "joinTable", {.isLost = true}, FaultRule::kAlways});
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"

namespace Tarvelo {

// What befalls one message.
struct Fate {
    // It arrives this much later. On a socket the messages after it wait too, since a socket keeps order.
    TimeSpan delay{};
    // A reply that never comes: the server has done the work. On a socket, the connection drops with it.
    bool isLost = false;
    // A reply of 503 from a proxy: the server never sees the request.
    bool isRefused = false;
    // The server's work is done, and its answer arrives as a body, or a frame's payload, that does not
    // decipher.
    bool isGarbled = false;
    // The server gets the request twice, as from a proxy that tried again, and the game hears the second
    // answer; a frame from the server arrives twice.
    bool isDoubled = false;

    bool IsNone() const { return delay == TimeSpan{} && !isLost && !isRefused && !isGarbled && !isDoubled; }
};

struct FaultRule {
    enum Passage {
        // An HTTP request and its reply; `match` is a part of its address.
        Request,
        // What the game emits on its socket; `match` is a part of the frame's text, such as an event's name.
        ToServer,
        // What the server sends down the socket: acknowledgements and pushes.
        ToGame,
        // The opening of a socket: a delay holds its acceptance back, a loss refuses it.
        Connect,
    };
    static constexpr int kAlways = -1;

    Passage passage = Request;
    std::string match;
    Fate fate;
    // How many messages it befalls; kAlways for all.
    int count = 1;
};

// The kinds of thing that another player does to this one, each of which the server pushes.
enum class StrangerAct { Challenge, BuddyRequest, Gift, Chat, Notice, Prize, AutoLogout };
inline constexpr std::array kStrangerActNames{"challenge", "buddy request", "gift",       "chat",
                                              "notice",    "prize",         "auto-logout"};
const char* NameOf(StrangerAct act);

// Where the payload of a frame from the server lies, as its offset and length: the text of a "data" field,
// else the sealed text that a push or an acknowledgement carries as its last argument, 42["name","..."] or
// 43N["..."]. Nothing for the frames of the socket's own upkeep.
std::optional<std::pair<std::size_t, std::size_t>> PayloadOf(std::string_view frame);

class FaultPlan {
public:
    // Only what is scripted.
    FaultPlan() = default;
    // And as much again drawn from the seed.
    explicit FaultPlan(std::uint64_t seed);

    bool IsSeeded() const { return draws.has_value(); }

    // Rules are tried in the order they were given.
    void Script(FaultRule rule) { rules.push_back(std::move(rule)); }
    void ClearScript() { rules.clear(); }

    // The fate of the next message of that passage, counted in `injected`.
    Fate Decide(FaultRule::Passage passage, std::string_view text);
    // Asked once for each poll of the network: whether the sockets drop now.
    bool DropsNow(DateTime now);
    // Asked once for each poll: what another player does now, if anything.
    std::optional<StrangerAct> StrangerActsNow(DateTime now);

    // How often each fault was made to happen: "delay", "long delay", "lost", "refused", "garbled",
    // "doubled", "drop", "slow connect", "refused connect", and "push: " with the act's name.
    std::map<std::string, long long> injected;

private:
    std::optional<Fate> Scripted(FaultRule::Passage passage, std::string_view text);
    Fate Draw(FaultRule::Passage passage);
    TimeSpan DrawDelay();
    DateTime DrawNext(DateTime after, double meanSeconds);
    void Count(const Fate& fate);

    std::vector<FaultRule> rules;
    std::optional<Random> draws;
    std::optional<DateTime> nextDrop;
    std::optional<DateTime> nextAct;
};

}  // namespace Tarvelo
