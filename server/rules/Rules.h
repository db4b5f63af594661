// The rules of a game, which know nothing of accounts, clocks or messages.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace Tarvelo::StandIn {

inline constexpr int kSix = 6;
inline constexpr int kYard = -1;

// What one player has on the board. Snakes and Ladders uses the first token only.
struct Side {
    std::array<int, 4> tokens{kYard, kYard, kYard, kYard};
    int captures = 0, deaths = 0;
    int ladders = 0, bites = 0;
};

// The sides in the order of their turns.
using Board = std::vector<Side>;

struct Move {
    double seconds = 0;  // How long the game takes to show it.
    bool earnsRoll = false;
};

class Rules {
public:
    virtual ~Rules() = default;

    virtual bool CanMove(const Side& side, int token, int roll) const = 0;
    // For a token that can move.
    virtual Move Play(Board& board, int side, int token, int roll) const = 0;
    virtual bool HasFinished(const Side& side) const = 0;
    // Takes the side of a player who is out off the board.
    virtual void Withdraw(Side& side) const = 0;

    // The server's own pick: a capture, else a token home, else out of the yard, else the foremost.
    // Nothing when no token can move.
    std::optional<int> BestToken(const Board& board, int side, int roll) const;
};

int Progress(const Side& side);

}  // namespace Tarvelo::StandIn
