// What the cell does to a pawn that lands on it. Both rules sit on the mover's seat.
#pragma once

#include "ludo/turn/User.h"

namespace Tarvelo {

class KillCheck final : public SeatPart {
public:
    // Off the safe cells, the mover's stack captures every opposing stack that is not larger, for a bonus
    // turn. In team-up it captures nothing while the other team has more pawns there.
    void Kill(const Pawn& movedPawn) const;
    // In team-up, the partner's pawns that the mover has left among as many opponents are captured.
    void PartnerKillCheck(const Pawn& movedPawn) const;

private:
    int TeamCount(int seat, int cellId) const;
    int EnemyTeamCount(int cellId) const { return TeamCount(Seat().id + 1, cellId); }
    void Capture(Pawn& victim) const;
};

// A table's entries are looked up by cell id, and its exits are indices on the mover's route.
class Teleport final : public SeatPart {
public:
    void SetTeleportPos() const;
    void ShowTeleport(bool isShown) const;
    // Sends the pawn on, or completes its move.
    void TeleportCheck(Pawn& pawn) const;

private:
    bool IsOnRoute(int index) const { return index >= 0 && index <= Seat().HomeIndex(); }
    void PlaceMarkers(Node& markers, const std::vector<int>& indices) const;
};

}  // namespace Tarvelo
