/*
 * Walks the recorded turns of a finished match, or the final state of its controller, and writes
 * down each broken rule as a sentence. The turn checks compare the board after a roll with the
 * board after the roll before it, so the turns must come in the order in which they were played.
 * They stop after the first turn with a fault, because later boards would be measured against a
 * wrong one, but that turn is examined to its end. The functions only collect; the caller decides
 * whether an entry becomes a thrown Fault.
 */
#include "tools/drive/SoakChecks.h"

#include "ludo/match/InGameController.h"
#include "ludo/pawn/Pawn.h"
#include "ludo/turn/User.h"

#include <fmt/ranges.h>

namespace Tarvelo::Soak {

namespace {

constexpr int kLastBox = 100;

}  // namespace

// A board maps the seat number, as text, to the list of its pawns' cells. Without `start` the
// first turn has nothing to be compared with, so there only the dice, the pawn counts and the
// range of the cells are checked.
std::vector<std::string> LudoTurnFaults(const Json& turns, int pawns, int home,
                                        const std::map<int, int>& partners, const Json& start) {
    std::vector<std::string> faults;
    Json before = start;
    for (std::size_t index = 0; index < turns.size() && faults.empty(); ++index) {
        const Json& turn = turns[index];
        const int roller = turn.at("seat").get<int>();
        // A seat that has finished rolls for its partner.
        const auto partner = partners.find(roller);
        const std::string rollerKey = std::to_string(roller);
        // Judged on the board before the roll, so the roll that brings a seat's last pawn home
        // still counts as that seat's own. The test with `contains` comes first, as the board may
        // be null or lack the seat.
        const bool hasFinished =
            before.contains(rollerKey) &&
            std::ranges::all_of(before[rollerKey], [&](const Json& cell) { return cell.get<int>() == home; });
        // With partners {0: 2, 2: 0} and seat 0 wholly home, a roll of seat 0 makes seat 2 the
        // mover. While one pawn of seat 0 is still out, the mover is seat 0.
        const int mover = hasFinished && partner != partners.end() ? partner->second : roller;
        const auto say = [&](const std::string& what) {
            faults.push_back(fmt::format("turn {} (seat {} rolled {}): {}", index + 1, roller,
                                         turn.at("dice").dump(), what));
        };
        const int dice = turn.at("dice").get<int>();
        if (dice < 1 || dice > 6) say("no roll of a dice");
        for (const auto& [seat, cells] : turn.at("board").items()) {
            if (std::ssize(cells) != pawns) say(fmt::format("seat {} has {} pawns", seat, cells.size()));
            const int id = std::stoi(seat);
            const bool mayAdvance = id == mover;
            for (std::size_t pawn = 0; pawn < cells.size(); ++pawn) {
                const int cell = cells[pawn].get<int>();
                if (cell < -1 || cell > home)
                    say(fmt::format("pawn {} of seat {} is at {}", pawn, seat, cell));
                if (!before.contains(seat) || pawn >= before[seat].size()) continue;
                const int was = before[seat][pawn].get<int>();
                // From 20 to 18 is a fault, from 20 to -1 is not: that is the return to base,
                // which the next test forbids to the mover alone.
                if (cell < was && cell != -1)
                    say(fmt::format("pawn {} of seat {} went back from {} to {}", pawn, seat, was, cell));
                if (cell == -1 && was != -1 && mayAdvance)
                    say(fmt::format("pawn {} of seat {} was sent home on its own turn", pawn, seat));
                // Leaving the base counts as going forward too, since -1 is less than any cell of
                // the route.
                if (cell > was && !mayAdvance)
                    say(fmt::format("pawn {} of seat {} moved on another's turn", pawn, seat));
            }
        }
        before = turn.at("board");
    }
    return faults;
}

std::vector<std::string> LudoTurnFaults(const Json& turns, const InGameController& match, const Json& start) {
    std::map<int, int> partners;
    int home = 0;
    for (const User* user : match.activeUsers) {
        if (user->partnerId >= 0) partners[user->id] = user->partnerId;
        // The last seat's index serves for all, so this relies on one common home index.
        home = user->HomeIndex();
    }
    return LudoTurnFaults(turns, match.apiPlayerStats.numberOfPawns, home, partners, start);
}

std::vector<std::string> LudoEndFaults(const InGameController& match) {
    std::vector<std::string> faults;
    std::vector<int> places;
    int stillPlaying = 0;
    for (const User* user : match.activeUsers) {
        if (std::ssize(user->userPawn) != match.apiPlayerStats.numberOfPawns)
            faults.push_back(fmt::format("seat {} has {} pawns", user->id, user->userPawn.size()));
        if (user->state == UserState::ACTIVE) ++stillPlaying;
        if (user->state != UserState::WON) continue;
        places.push_back(user->winnerNumber);
        const bool isHome = std::ranges::all_of(
            user->userPawn, [&](const Pawn* pawn) { return pawn->currCell == user->HomeIndex(); });
        // A place with pawns still out is accepted from a computer seat in local mode only; in the
        // other modes it is a fault for the computer as well.
        if (!isHome && !(user->IsAI() && match.GetGameMode() == GameMode::local))
            faults.push_back(
                fmt::format("seat {} has place {} with pawns out", user->id, user->winnerNumber));
    }
    // Once sorted, the places must equal their position plus one: {2, 1} passes, while {1, 3} and
    // {1, 1} both stop at the second entry.
    std::ranges::sort(places);
    for (std::size_t index = 0; index < places.size(); ++index) {
        if (places[index] != static_cast<int>(index) + 1) {
            faults.push_back(fmt::format("the places are {}", fmt::join(places, ", ")));
            break;
        }
    }
    const bool isTeamUp = match.GetGameMode() == GameMode::localTeamUp;
    // One seat may be left playing as the last. In a team match two may be left once two places
    // are given, for instance places 1 and 2 with the losing pair still active.
    if (places.empty() || (stillPlaying > 1 && !(isTeamUp && places.size() >= 2)))
        faults.push_back(fmt::format("the result came with {} still playing", stillPlaying));
    return faults;
}

std::vector<std::string> SnlFaults(const Json& turns, int players) {
    std::vector<std::string> faults;
    Json before;
    for (std::size_t index = 0; index < turns.size() && faults.empty(); ++index) {
        const Json& turn = turns[index];
        const int roller = turn.at("seat").get<int>();
        const auto say = [&](const std::string& what) {
            faults.push_back(fmt::format("turn {} (token {} rolled {}): {}", index + 1, roller,
                                         turn.at("dice").dump(), what));
        };
        const int dice = turn.at("dice").get<int>();
        if (dice < 1 || dice > 6) say("no roll of a dice");
        if (roller < 0 || roller >= players) say("no such token");
        // Such a turn leaves `before` as it was, so the next board is compared with the last one
        // seen.
        if (!turn.contains("board")) continue;
        if (std::ssize(turn["board"]) != players) say(fmt::format("{} tokens", turn["board"].size()));
        for (const auto& [token, box] : turn["board"].items()) {
            if (box.get<int>() < 0 || box.get<int>() > kLastBox)
                say(fmt::format("token {} is at {}", token, box.dump()));
            // The roller's token is exempt, as it may go up or down; any change of another token
            // is a fault.
            if (std::stoi(token) != roller && before.contains(token) && before[token] != box)
                say(fmt::format("token {} moved from {} to {} on another's turn", token, before[token].dump(),
                                box.dump()));
        }
        before = turn["board"];
    }
    const bool hasFinisher = std::ranges::any_of(
        before.items(), [](const auto& entry) { return entry.value().template get<int>() == kLastBox; });
    // Asked only of a match without faults, since after an early stop `before` is not the final
    // board. A match without any board ends up here as well.
    if (faults.empty() && !hasFinisher) faults.push_back("the match ended with no token on the last box");
    return faults;
}

}  // namespace Tarvelo::Soak
