// Other players on the embedded server, who do to the driven game's player what the fault plan draws, when
// it draws it: challenge the player to a private table of their own, ask to be buddies, send a gift or a
// word where the two share a running table, have the server send a notice, rate the player for a
// leaderboard's prize, and sign in on a second device of the player's own account, which the server answers
// with "autoLogout" to the first. They act as real players do, through the server's routes and socket events
// and with guest accounts of their own, so that the server's books stay whole. The player is whoever owns
// the token that the game holds; without one, nobody can be reached and the act is skipped.
#pragma once

#include <map>
#include <memory>

#include "cipher/PayloadCipher.h"
#include "engine/net/Network.h"
#include "engine/net/SocketIoClient.h"
#include "tools/drive/EmbeddedNetwork.h"

namespace Tarvelo {

class Strangers {
public:
    // Their own devices reach `host`'s server, on its clock, and meet no faults of their own.
    Strangers(EmbeddedNetwork& host, const Clock& clock, const Settings& settings);
    ~Strangers();
    Strangers(const Strangers&) = delete;
    Strangers& operator=(const Strangers&) = delete;

    void Act(StrangerAct act);
    // Once a frame: carries their sockets, and finishes what takes more than one step.
    void Poll();

    // By act's name: what was carried out, and what could not be done at that moment.
    std::map<std::string, long long> done;
    std::map<std::string, long long> skipped;

private:
    struct Guest;

    // The one who challenges, able to pay the stake; null when no guest can be made now.
    Guest* Challenger();
    // With a socket when `isOnline`.
    std::unique_ptr<Guest> NewGuest(const std::string& name, bool isOnline);
    HttpResponse Call(const Guest& guest, HttpMethod method, const std::string& path, const Json& payload);
    std::string Player() const;
    void Count(StrangerAct act, bool isDone);
    void StartFullTable();

    bool Challenge();
    void Invite();
    bool AskToBeBuddies();
    bool TalkAtTable(StrangerAct act);
    bool Notify();
    bool Rate();
    bool LogInElsewhere();

    EmbeddedNetwork& host;
    const Clock& clock;
    const std::string origin;
    Network network;
    PayloadCipher cipher;
    Random random;
    std::unique_ptr<Guest> challenger;
    // The challenge waits until the challenger's table has opened.
    bool isInvitationDue = false;
    // A table of the challenger's that the player has joined starts a little later, as its owner sees him.
    std::optional<DateTime> startsAt;
    // The second device of the player's account, which goes away after a while.
    std::unique_ptr<SocketIoClient> secondDevice;
    DateTime secondDeviceLeavesAt;
    int guestCount = 0;
};

}  // namespace Tarvelo
