// Invitations to other players' private tables.
#pragma once

#include "engine/base/Record.h"

namespace Tarvelo {

struct NewChallengeData {
    std::string _id;
    std::string _tableId;
    std::string _receiverId;
    std::string _senderId;
    std::string eGameType;
    std::string vPrivateCode;
    std::uint32_t iLobbyChips = 0;
    std::string sName;
    std::string sImage;
    std::uint32_t bUndo = 0;
    std::string dCreatedDate;
    RECORD(_id, _tableId, _receiverId, _senderId, eGameType, vPrivateCode, iLobbyChips, sName, sImage, bUndo,
           dCreatedDate)

    // Codes that begin with these digits belong to kinds of room that this edition does not have; an empty
    // code leads to no room at all.
    bool IsPlayableHere() const { return !vPrivateCode.empty() && vPrivateCode.find_first_of("235") != 0; }
};

struct PlayerChallengesData {
    std::vector<NewChallengeData> challengesList;
};

}  // namespace Tarvelo
