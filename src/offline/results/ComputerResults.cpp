/*
 * Turns the finishing places of a match into a prize, a win or loss in the profile, and a podium.
 * The result screen and the lose screen share one flag on the match controller through
 * ClaimBooking, so whichever is shown first books the result and later showings only display it.
 * Booking comes before the tally is drawn, so the numbers shown include this match.
 */
#include "offline/results/ComputerResults.h"

#include "ads/AdController.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/popups/FireWorksHandler.h"
#include "ludo/turn/User.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(BV::ResultScreen);
REGISTER_COMPONENT(VsComLoseScreen);
REGISTER_COMPONENT(YW::ResultScreen);

namespace {

// By place.
constexpr std::array kWinAmount{500, 300, 100};
// Runs parallel to kWinAmount and is indexed by place - 1 as well; a change to one needs the same
// change in the other.
constexpr std::array kWinMessage{Locale::You_ve_won_500_coins, Locale::You_ve_won_300_coins,
                                 Locale::You_ve_won_100_coins};

InGameUIManager& Ui() { return *InGameUIManager::GetInstance(); }

// True once a match.
bool ClaimBooking() { return !std::exchange(Ui().Controller().isResultBooked, true); }

// The loss is counted in the pending counter and in the profile. ShowTally reads the profile, so
// it shows the new number at once.
void BookLoss() {
    PlayerConstants::LCLToAdd.Add(1);
    ++Profile().LCL;
    PlayerDataHandler::SavePlayerProfile();
}

void ShowTally(Node& stats) {
    stats.Find<Text>("WinCount").SetText(std::to_string(Profile().LCW));
    stats.Find<Text>("LoseCount").SetText(std::to_string(Profile().LCL));
}

// Seats that are still playing all hold the last place, and so none of them stands on it.
std::vector<Sprite> TokensByPlace(const std::vector<User*>& users) {
    // One entry for each user, in order of place; an entry that nobody fills remains an empty
    // sprite and gives a bare step.
    std::vector<Sprite> tokens(users.size());
    for (const User* user : users) {
        // With places 1, 4, 4, 4 only the first token is set; with 1, 2, 3, 4 all four are.
        if (std::ranges::count(users, user->winnerNumber, &User::winnerNumber) > 1) continue;
        tokens.at(user->winnerNumber - 1) = user->GetTokenSprite();
    }
    return tokens;
}

void BindReplayAndMenu(Component& owner, std::string_view replay, std::string_view menu) {
    owner.Find<Button>(replay).onClick.Add(&owner, [] { Ui().RestartGame(); });
    owner.Find<Button>(menu).onClick.Add(&owner, [] { Ui().ExitToMenu(); });
}

}  // namespace

// Places after the third earn 0. With a limit of 1000, first place gets the full 500 while up to
// 500 coins are pending; at 700 pending it gets 300 and is cut, and at 1000 or more it gets 0 and
// is cut.
ComputerPrize PrizeAgainstComputer(int place, std::int64_t pendingCoins, int limit) {
    const int full = place <= std::ssize(kWinAmount) ? kWinAmount.at(place - 1) : 0;
    if (pendingCoins <= std::int64_t{limit} - full) return {.coins = full};
    return {.coins = pendingCoins < limit ? static_cast<int>(limit - pendingCoins) : 0, .isCut = true};
}

void BV::ResultScreen::OnEnable() {
    ResultPanel::OnEnable();
    Root().adController->HideBanner(AdType::BANNER);
    FocusSoundButton();
}

void BV::ResultScreen::SetData(const std::vector<User*>& activeUsers) {
    const int place = activeUsers.front()->winnerNumber;
    // Every place but the last is a win: 1 to 3 among four users, only 1 among two.
    const bool hasWon = place < std::ssize(activeUsers);
    if (ClaimBooking()) hasWon ? BookWin(place) : BookLoss();
    if (!hasWon) Find("Image/Stats/MessageText").SetActive(false);

    ShowTally(Find("Image/Stats"));
    SetHeadline(hasWon ? Locale::Congratulations_ : Locale::LOSE);
    Find("Image").Set("hasWon", hasWon);
    Find<Podium>("Image/Podium").SetTokens(TokensByPlace(activeUsers));
    FireWorksHandler::ShowFireworks(GetNode());
}

void BV::ResultScreen::BookWin(int place) {
    const ComputerPrize prize =
        PrizeAgainstComputer(place, PlayerConstants::ChipsToAdd.Value(), Profile().nTempChipsLimit);
    Node& message = Find("Image/Stats/MessageText");
    // The texts name fixed amounts, so a cut prize shows none. A place without a prize hides the
    // message too, which keeps the lookup below within the three texts.
    message.SetActive(prize.coins > 0 && !prize.isCut);
    if (message.IsActive()) SetTerm(message, kWinMessage.at(place - 1));

    // The limit is measured against this pending sum, so the prize of the next match takes this
    // one into account.
    if (prize.coins > 0) PlayerConstants::ChipsToAdd.Add(prize.coins);
    Profile().nTotalChips += prize.coins;
    PlayerConstants::LCWToAdd.Add(1);
    ++Profile().LCW;
    PlayerDataHandler::SavePlayerProfile();
}

void VsComLoseScreen::OnCreate() {
    BindReplayAndMenu(*this, "ImgBgExit/Stats/BtnReplay", "ImgBgExit/Stats/BtnMenu");
}

void VsComLoseScreen::SetData() {
    if (ClaimBooking()) BookLoss();
    ShowTally(Find("ImgBgExit/Stats"));
    const std::vector<User*>& users = Ui().Controller().activeUsers;
    // In this lost game of two the person is at the front of the list, so the opponent comes first
    // and takes the top step.
    Find<Podium>("ImgBgExit/Podium")
        .SetTokens({users.back()->GetTokenSprite(), users.front()->GetTokenSprite()});
}

void YW::ResultScreen::OnCreate() { BindReplayAndMenu(*this, "Root/BtnRetry", "Root/BtnHome"); }

void YW::ResultScreen::SetData(const std::vector<User*>& activeUsers) {
    // Only first place wins here, unlike in BV::ResultScreen.
    const bool hasWon = activeUsers.front()->winnerNumber == 1;
    Find("Root/WinRoot").SetActive(hasWon);
    Find("Root/LoseRoot").SetActive(!hasWon);
}

}  // namespace Tarvelo
