// The panel that presents the leaderboard prizes won, and the gift box that keeps them.
// PENDING: the panel, the gift box's rows and its file; until then there is no instance
#pragma once

#include "data/static/StaticGameData.h"
#include "engine/core/Component.h"

namespace Tarvelo {

struct LBGiftInfoDetails {
    std::string id;
    std::string eGameType;
    int eRewardType = 0;
    int nRank = 0;
    std::string dDate;
    std::vector<RewardItem> aItems;

    void Fields(auto&& visit) {
        Records::VisitNamed(visit, "_id, eGameType, eRewardType, nRank, dDate, aItems", id, eGameType,
                            eRewardType, nRank, dDate, aItems);
    }
};

struct LBGiftInfoData {
    std::vector<LBGiftInfoDetails> data;
    RECORD(data)
};

class LBGiftBoxDataHandler final : public Component {
public:
    LBGiftInfoData lbGiftWonInfoData;
    LBGiftInfoData lbGiftClaimedInfoData;

    void SaveGiftWonDataToLocal() {}
    void SaveGiftClaimedDataToLocal() {}
};

class LBGiftBoxUIHandler final : public Component {
public:
    void RemoveWonGiftRow(const std::string& /*prizeId*/) {}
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
