// The challenges that other players sent to this one, as the challenges tab lists them: the list reply
// replaces PlayerDataHandler's challengesList, and only those of the game that is loaded get a row.
#pragma once

#include "data/profile/ChallengeRecords.h"

namespace Tarvelo::ChallengesList {

// Replaces the list with the playable entries of a reply; a reply that is no list keeps it. Whether the
// no-challenges note shows: the reply held no entry at all.
std::optional<bool> Read(const std::string& data);
// The game of a record as its number in decimal: "LUDO" and "1" are both "1". A name that is no game
// stays as it is.
std::string GameNumberOf(const std::string& eGameType);
// The records of the loaded game, in list order.
std::vector<NewChallengeData> OfCurrentGame();
// The table kind and the stake of a row, as "POPULAR>500".
std::string BetText(const NewChallengeData& challenge);

// A row's Accept: the coin check, then the room request of the loaded game; the record leaves the list.
// False when the coins fall short, and nothing was asked.
bool Accept(const NewChallengeData& challenge);
// A row's decline: tells the server and takes the record off the list.
void Decline(const NewChallengeData& challenge);

}  // namespace Tarvelo::ChallengesList
