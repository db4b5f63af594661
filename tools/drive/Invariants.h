// What must hold of a game on the embedded server however its network misbehaves, checked by the monkey
// after each step:
//   1. no screen stays without a way out longer than the longest wait it gives;
//   2. at a quiet moment, the wallet that the game holds is the server's plus what the game has pending, the
//      stored profile holds the same, and so do the top screen's labels of the wallet once they have counted;
//   3. the server never holds the player at a table or room that the screen does not show;
//   4. what the server books matches one thing that the game did: the second handling of a doubled request,
//      and a purchase or a claim sent again, book nothing; a purchase or a claim whose answer the game took
//      as a success has been booked; each stake answers a room request of the game, and each payout is for a
//      table at which it sat.
// A quiet moment is one when nothing is on its way between game and server, no upload of pending amounts
// travels, the game is connected and in step with the server, and no table holds the player. A game whose
// account another device has signed in to is in step again only once it has taken the server's totals.
#pragma once

#include <map>
#include <set>

#include "engine/base/Http.h"
#include "tools/drive/Driver.h"

namespace Tarvelo {

class Invariants {
public:
    // Watches what the server books for the driver's embedded network from now on.
    explicit Invariants(Driver& driver);
    ~Invariants();
    Invariants(const Invariants&) = delete;
    Invariants& operator=(const Invariants&) = delete;

    // Once a frame: only what is cheap. Empty, or what broke.
    std::string CheckFrame(const std::string& place);
    // After each step of the player: all of them.
    std::string CheckStep(const std::string& place);
    // The walk home, which checks nothing on its way, has found a way out: a lock counts afresh.
    void WayOutTaken() { lockedSince = -1; }

    // By invariant's name, how often each was checked.
    std::map<std::string, long long> checks;

private:
    struct Wallet {
        std::int64_t coins = 0;
        std::int64_t gems = 0;
        bool operator==(const Wallet&) const = default;
    };
    // Since when, in the game's seconds, something has been wrong; -1 while it is right.
    struct Wrong {
        double since = -1;
    };
    // Whether it has been wrong longer than a count-up of the wallet takes.
    static bool Lasts(Wrong& wrong, bool isWrong, double now);
    // What the purchases waiting in their queues have credited and the server has not booked.
    Wallet QueuedPurchases();

    void Serve(const HttpRequest& request, int handling, const std::function<void()>& handle);
    void Answered(const HttpRequest& request, const std::optional<HttpResponse>& response);
    std::string BookingKey(const HttpRequest& request) const;
    // Whether the payload deciphers, as the game's reading of an answer needs.
    bool Opens(const std::string& payload) const;
    std::string CheckLedger(const std::string& player);
    std::string Player() const;
    bool IsQuiet(const std::string& player) const;
    // Notes whether another device has the player's pushes now, and so what the account gets meanwhile.
    void NoteOtherDevice(const std::string& player);
    std::string CheckWallet(const std::string& player);
    static std::string ShownWallet(const Wallet& held);
    std::string CheckSeat(const std::string& player, const std::string& place);

    Driver& driver;
    std::string lockedPlace;
    double lockedSince = -1;
    double unseenTableSince = -1;
    // Since another device had the player's pushes, and the count of the server's totals taken then, which
    // each run of the game counts afresh from none.
    bool isOutOfStep = false;
    int totalsTakenAway = 0;
    int runCounted = 0;
    // The wallet against the server's, the stored profile against the game's, and the top screen's labels.
    Wrong walletWrong, storedWrong, shownWrong;
    // What was wrong with the bookings, as found while the server handled them.
    std::string bookingFault;
    // The purchases and claims that booked something, by BookingKey.
    std::set<std::string> booked;
    // Of the request that the server handles now.
    struct {
        bool hasBooked = false;
    } serving;
    // The game's frames read so far, and its room requests among them since the last stake.
    std::size_t framesSeen = 0;
    int roomRequests = 0;
    // The tables whose stakes the server took from the player, and the table of the last payout seen.
    std::set<std::string> staked;
    std::string lastPaid;
};

// The longest that `screen` may leave the player without a way out: the time-out of a request, and the
// longest countdown that the screen shows.
double LongestWaitOn(const std::string& screen, const std::string& matchState);

}  // namespace Tarvelo
