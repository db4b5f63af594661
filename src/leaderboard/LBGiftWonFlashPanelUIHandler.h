// The panel that presents the leaderboard prizes won, and the gift box that keeps them.
// PENDING: the panel, the gift box's rows and its file; until then there is no instance
#pragma once

#include "engine/core/Component.h"
#include "leaderboard/LeaderboardRecords.h"

namespace Tarvelo {

class LBGiftBoxDataHandler final : public Component {
public:
    LBGiftInfoData lbGiftWonInfoData;
    LBGiftInfoData lbGiftClaimedInfoData;

    void SaveGiftWonDataToLocal() {}
    void SaveGiftClaimedDataToLocal() {}
};

class LBGiftBoxUIHandler final : public Component {
public:
    void RemoveGiftWonUIPrefab(const std::string& /*prizeId*/) {}
};

class LBGiftWonFlashPanelUIHandler final : public Component {
public:
    static inline Handle<LBGiftWonFlashPanelUIHandler> instance;

    int giftWonTotalCount = 0;
    LBGiftInfoData lbGiftInfoDataOfFlashPanel;
    Handle<LBGiftBoxUIHandler> lbGiftBoxUIHandlerObj;
    Handle<LBGiftBoxDataHandler> lbGiftBoxDataHandlerObj;

    void SetGiftWonFlashPanelData(const std::string& /*json*/) {}
    void GotLBWinner() {}
};

}  // namespace Tarvelo
