/*
 * Fills the result panels of offline matches and books the outcome of a game against the computer.
 * ResultPanelSNL gives the order: the base panel is enabled, SetUiData of the derived class fills
 * it, and the banner is hidden. ResultVsComp changes the profile before it shows the totals, while
 * LMPResultScreenSNL only reads the run's users and books nothing.
 */
#include "snl/results/ResultScreensSNL.h"

#include "ads/AdController.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "ludo/popups/FireWorksHandler.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "snl/SNLConstants.h"
#include "snl/match/InGameUi.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(ResultVsComp);
REGISTER_COMPONENT(LMPResultScreenSNL);

using namespace SNLConstants;

namespace {

constexpr int kWinAmount = 500;

// Each result is counted twice: in the profile's total and in a separate amount still to be added.
void BookLoss() {
    ++Profile().SCL;
    PlayerConstants::SCLToAdd.Add(1);
}

}  // namespace

void ResultPanelSNL::OnEnable() {
    ResultPanel::OnEnable();
    SetUiData();
    Root().adController->HideBanner(AdType::BANNER);
}

void ResultPanelSNL::OnClickMenu() {
    PlayClick();
    Root().adController->ShowPostGameAd();
    GetInParents<InGameUi>().ExitToMenu(false);
}

void ResultVsComp::SetUiData() {
    const bool hasWon = Run().PlayerWon;
    // Only a successful claim books and saves; when the panel is enabled again, the texts below
    // are filled without a second booking.
    if (GetInParents<InGameUi>().ClaimResult()) {
        hasWon ? BookWin() : BookLoss();
        PlayerDataHandler::SavePlayerProfile();
    }
    Find("Image").Set("hasWon", hasWon);
    SetHeadline(hasWon ? Locale::Congratulations_ : Locale::YOU_LOST_);
    Find("Image/Stats/TxtWinMsg").SetActive(hasWon);
    Find("Image/Stats/TxtLooseMsg").SetActive(!hasWon);
    // Read after the booking, so the totals include this match.
    SetPlainText(Find("Image/Stats/WinCount"), std::to_string(Profile().SCW));
    SetPlainText(Find("Image/Stats/LoseCount"), std::to_string(Profile().SCL));
    // The winner's token goes first: token 0 after a win, token 1 after a loss.
    Find<Podium>("Image/Podium").SetTokens({TokenSprite(hasWon ? 0 : 1), TokenSprite(hasWon ? 1 : 0)});
    if (hasWon) FireWorksHandler::ShowFireworks(GetNode());
}

void ResultVsComp::BookWin() {
    // The pending coins stop at the limit, and the server books no more than they carry: the wallet takes
    // the same share of the prize, or it would show coins that the next exchange takes away again.
    const std::int64_t room = Profile().nTempChipsLimit - PlayerConstants::ChipsToAdd.Value();
    // With a limit of 1000 and 700 pending, the room is 300 and 300 is paid. With 1200 pending the
    // room is -200, which the clamp turns into 0.
    const std::int64_t paid = std::clamp<std::int64_t>(room, 0, kWinAmount);
    if (paid > 0) {
        PlayerConstants::ChipsToAdd.Add(paid);
        Profile().nTotalChips += static_cast<std::uint64_t>(paid);
    }
    // The win counts even when no coins were paid.
    ++Profile().SCW;
    PlayerConstants::SCWToAdd.Add(1);
    Find("Image").Set("isPaid", paid > 0);
    // The text that names 500 coins is used only for the full prize; a smaller or missing payment
    // gets the plain one.
    SetTerm(Find("Image/Stats/TxtWinMsg"), paid == kWinAmount ? Locale::You_win_500_coins_ : Locale::You_win);
}

void LMPResultScreenSNL::SetUiData() {
    const auto row = [this](int index) -> Node& { return Find(fmt::format("Image/Player{0}", index + 1)); };
    for (int index = 0; index < MaxPlayerCount; ++index) row(index).SetActive(index < GetPlayerCount());

    // Row 0 is kept for rank 1, so players without a rank fill the rows from 1 on. If token 2 of
    // four has won, it takes row 0, and tokens 0, 1 and 3 take rows 1, 2 and 3.
    for (int tokenId = 0, next = 1; tokenId < GetPlayerCount(); ++tokenId) {
        const UserSNL& user = Run().users[tokenId];
        Node& place = row(user.winRank >= 1 ? user.winRank - 1 : next++);
        SetPlainText(place.Find("TxtPlayer"), user.name);
        place.Find<Image>("ImgToken").SetSprite(TokenSprite(tokenId));
        if (user.winRank == 1) Find<Podium>("Image/Podium").SetTokens({TokenSprite(tokenId)});
    }
    FireWorksHandler::ShowFireworks(GetNode());
}

}  // namespace Tarvelo::SNL
