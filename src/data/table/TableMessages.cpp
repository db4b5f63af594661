#include "online/table/TableMessages.h"

#include "data/static/GameDataHandler.h"
#include "shell/root/AppController.h"

namespace Tarvelo {

std::uint32_t GetRoom::CubeTimeOfCurrentGame() {
    const AppController* root = AppController::GetInstance();
    if (!root || root->currGameType == Games::NONE) return 0;
    return root->currGameType == Games::SNL ? GameData().GetCubeTimeSNL() : GameData().GetCubeTimeBV();
}

int UserActionData::GetTokenId() const {
    const bool isToken = iTokenId.size() == 2 && iTokenId >= "L0" && iTokenId <= "L3";
    return isToken ? iTokenId[1] - '0' : -1;
}

std::optional<PrivateInvitationData>& PrivateInviteDataHolder::GetPvtInviteData() {
    return PerRun<PrivateInviteDataHolder>().pvtInviteData;
}

}  // namespace Tarvelo
