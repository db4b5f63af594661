// The result of an online Snakes and Ladders table, public or private. It lists the players by their
// places with what they won, and books the player's own result into the profile: coins, wins or losses,
// the streak, the rating, ladders, snakes and experience. The server books the same by itself, so nothing
// is queued for it, and a table is booked once however often its result is shown.
#pragma once

#include "snl/results/ResultScreensSNL.h"

namespace Tarvelo::SNL {

class MPResultScreenSNL final : public ResultPanelSNL {
public:
    enum class StatType { RankStat, XPStat, CaptureStat, DeathStat, WinStat, LoseStat };
    static constexpr int totalStats = 6;

    // Books the rating of a running table that the player quits.
    void UpdatePR();

private:
    void OnCreate() override;
    void SetUiData() override;
    // Not while the wheel's turn is on.
    void OnClickMenu() override;
    // The spin for a video over the result, where the operator's switch for the outcome has it on.
    Routine OfferSpin(bool hasWon);

    void SetRows();
    // Books the result once a table; true when it did.
    bool BookOwnResult();
    Node& Stat(StatType type) const;
    void SetStat(StatType type, const std::string& text) const;
    void OnClickStat(StatType type);
    void HideDescriptions() const;
};

}  // namespace Tarvelo::SNL
