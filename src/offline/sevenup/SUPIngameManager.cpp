/*
 * Runs the seven-up panel: the player picks a lobby and a bet, pays the entry, and two dice are
 * thrown. The click on the roll button settles the outcome at once and queues it in rolls; the
 * animation that follows only shows it and then pays the oldest queued roll. If the panel is
 * disabled before that, OnDisable pays what is left. So a roll must be queued before its routine
 * starts, and prizes are paid in PayOldestRoll alone.
 */
#include "offline/sevenup/SUPIngameManager.h"

#include "economy/wallet/InventoryManager.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"

namespace Tarvelo {

REGISTER_COMPONENT(SUPIngameManager);
REGISTER_COMPONENT(ResultScreenSUP);

namespace {

constexpr std::array kBets{BetCondition::UnderSeven, BetCondition::ExactlySeven, BetCondition::OverSeven};
// The sheet holds this many frames of a rolling die, and then its faces.
constexpr int kRollingFrames = 8;
constexpr float kFrameSeconds = 0.05f;
constexpr float kSecondsToLook = 1;

// Without a readable list the result is empty, and then ShowLobbyData and OnClickRollDice return
// at their first line, so no entry is taken.
BetValuesList LoadLobbies() {
    const auto lobbies = FromJson<BetValuesList>(Resources::Text("SUPLobbyData/BetLobbyData").value_or(""));
    if (!lobbies) Log::Error("<b>(*_*)</b> Failed to load text asset");
    return lobbies.value_or(BetValuesList{});
}

Sprite DiceSprite(int index) { return "Dice/dicevalueAnim/" + std::to_string(index); }

// Eight frames of 0.05 s make 0.4 s. The last frame is set one wait before the end, so it does not
// draw over a face set afterwards.
Routine Tumble(Image* die) {
    for (int frame = 0; frame < kRollingFrames; ++frame) {
        die->SetSprite(DiceSprite(frame));
        co_await Seconds(kFrameSeconds);
    }
}

}  // namespace

bool IsSevenUpShowing() {
    const auto* ludo = BV::GameController::GetInstance();
    return ludo && ludo->sup().IsLive();
}

void SUPIngameManager::OnCreate() {
    lobbies = LoadLobbies();
    Find<Button>("GamePlay/GameScreen/BtnBack").onClick.Add(this, &SUPIngameManager::OnClickBack);
    Table().Find<Button>("DiceRoll/BtnRollDice").onClick.Add(this, &SUPIngameManager::OnClickRollDice);
    Table().Find<Button>("Bet/BtnPlus").onClick.Add(this, [this] {
        ShowLobbyData(setUp.selectedLobbyIndex + 1);
    });
    Table().Find<Button>("Bet/BtnMinus").onClick.Add(this, [this] {
        ShowLobbyData(setUp.selectedLobbyIndex - 1);
    });
    for (const BetCondition bet : kBets) {
        // The toggle that goes on sets the bet; the one that goes off is ignored, so the order of
        // their two events does not matter.
        ToggleOf(bet).onValueChanged.Add(this, [this, bet](bool isOn) {
            if (isOn) setUp.betCondition = bet;
        });
    }
    ToggleOf(setUp.betCondition).SetIsOn(true);
    ShowLobbyData(0);
}

void SUPIngameManager::OnEnable() {
    BackKey().AddEscClickDelegate(this, &SUPIngameManager::OnClickBack);
    ShowGameScreen();
}

void SUPIngameManager::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &SUPIngameManager::OnClickBack);
    // A popup or the end of the run has cut the roll short, but its entry is paid.
    while (!rolls.empty()) PayOldestRoll();
}

Toggle& SUPIngameManager::ToggleOf(BetCondition bet) const {
    // The enum's value is the child's index, 0 to 2, so the toggles must stand in the order under,
    // exactly, over.
    return Table().Find("ToggleGroup").Child(static_cast<int>(bet)).Get<Toggle>();
}

void SUPIngameManager::ShowGameScreen() {
    Find("GamePlay/ResultScreen").SetActive(false);
    Find("GamePlay/GameScreen").SetActive(true);
    ShowWallet();
    ToggleOf(setUp.betCondition).Select();
}

void SUPIngameManager::ShowLobbyData(int index) {
    // std::clamp needs a low bound not above the high one, and an empty list would give 0 and -1.
    // Otherwise a step past either end stays there: with four lobbies, index 4 becomes 3 and -1
    // becomes 0.
    if (lobbies.lobbyDatas.empty()) return;
    setUp.selectedLobbyIndex = std::clamp(index, 0, static_cast<int>(lobbies.lobbyDatas.size()) - 1);
    const BetLobbyData& lobby = lobbies.lobbyDatas[setUp.selectedLobbyIndex];
    Table()
        .Find<Text>("Bet/BetLobbyList/TxtBetAmount")
        .SetText(FormatAmount(static_cast<std::int64_t>(lobby.entryAmount)));
    for (const BetCondition bet : kBets)
        ToggleOf(bet).Find<Text>("Label").SetText(FormatAmount(PrizeOf(bet, lobby)));
}

void SUPIngameManager::ShowWallet() {
    Find<Text>("GamePlay/TxtCoinValue").SetText(FormatAmount(Root().inventoryManager->GetCoins()));
}

void SUPIngameManager::OnClickRollDice() {
    if (lobbies.lobbyDatas.empty()) return;
    const BetLobbyData& lobby = lobbies.lobbyDatas[setUp.selectedLobbyIndex];
    InventoryManager& wallet = *Root().inventoryManager;
    // The entry is unsigned; std::cmp_less compares the true values whatever the signs of the
    // types.
    if (std::cmp_less(wallet.GetCoins(), lobby.entryAmount))
        return Screens().ShowToast(Locale::Do_not_have_sufficient_coins_t);
    // Booked for the server as well: taken from the wallet alone, the entry would come back with the
    // next exchange.
    wallet.RemoveCoins(lobby.entryAmount, true);
    ShowWallet();

    const int first = Service<Random>().Range(1, 7);
    const int second = Service<Random>().Range(1, 7);
    // With dice 3 and 4 the sum 7 wins only for ExactlySeven, which takes winningAmountExact; for
    // the other two bets the prize stays empty, and that marks a lost roll.
    const bool wins = Wins(setUp.betCondition, first + second);
    rolls.push_back(
        {first + second, wins ? std::optional(PrizeOf(setUp.betCondition, lobby)) : std::nullopt});
    StartRoutine(PlayFirstDiceAnimation(first, second));
}

Routine SUPIngameManager::PlayFirstDiceAnimation(int firstVal, int secondVal) {
    auto& firstDice = Table().Find<Image>("DiceRoll/FirstDice");
    auto& secondDice = Table().Find<Image>("DiceRoll/SecondDice");
    Sounds().PlaySFX(Sound::DICE_ROLL);
    StartRoutine(PlaySecondDiceAnimation());
    co_await Tumble(&firstDice);
    // The faces follow the eight rolling frames: a 1 is sprite 8 and a 6 is sprite 13.
    firstDice.SetSprite(DiceSprite(kRollingFrames + firstVal - 1));
    secondDice.SetSprite(DiceSprite(kRollingFrames + secondVal - 1));
    co_await Seconds(kSecondsToLook);
    // Rolls can overlap, but each takes the same 0.4 s and then 1 s, so the first routine to get
    // here belongs to the oldest roll. The prize is paid before the result screen shows the
    // balance.
    SetResultData(PayOldestRoll());
}

Routine SUPIngameManager::PlaySecondDiceAnimation() {
    return Tumble(&Table().Find<Image>("DiceRoll/SecondDice"));
}

// Needs a queued roll, as front() on an empty deque is undefined. The roll leaves the queue before
// its prize is booked, so it is paid once.
SUPIngameManager::Roll SUPIngameManager::PayOldestRoll() {
    const Roll roll = rolls.front();
    rolls.pop_front();
    if (roll.prize) Root().inventoryManager->AddCoins(*roll.prize, true);
    return roll;
}

void SUPIngameManager::SetResultData(const Roll& roll) {
    auto& result = Find<ResultScreenSUP>("GamePlay/ResultScreen");
    Find("GamePlay/GameScreen").SetActive(false);
    result.SetActive(true);
    result.SetData(roll.prize.has_value(), roll.sum, roll.prize.value_or(0));
    ShowWallet();
}

void SUPIngameManager::OnClickBack() {
    if (!rolls.empty()) return;
    Screens().TransitionToSingleState(UiScreenState::MainMenu);
    SetActive(false);
}

void ResultScreenSUP::OnCreate() {
    auto* game = &GetInParents<SUPIngameManager>();
    // This shares the panel's own way out, so it too does nothing while another roll is unpaid.
    Find<Button>("ImgBg/BtnMenu").onClick.Add(game, &SUPIngameManager::OnClickBack);
    Find<Button>("ImgBg/BtnReplay").onClick.Add(game, &SUPIngameManager::ShowGameScreen);
}

void ResultScreenSUP::SetData(bool won, int diceVal, std::int64_t amount) {
    SetTerm(Find("ImgBg/TxtHeader"), won ? Locale::Congratulations_ : Locale::Better_luck_next_time);
    SetTerm(Find("ImgBg/TxtMessage"), won ? Locale::Seven_Up_Won_d1 : Locale::Seven_Up_Lost,
            {FormatAmount(amount)});
    SetTerm(Find("ImgBg/TxtDiceVal"), Locale::Dice_Roll_d1, {std::to_string(diceVal)});
    Find("ImgBg/ImgWon").SetActive(won);
    Find("ImgBg/ImgLost").SetActive(!won);
}

}  // namespace Tarvelo
