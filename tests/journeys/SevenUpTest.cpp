/*
 * Plays the dice game through its buttons and checks the coins, the messages and the server's
 * account. Each test starts on the game's screen with 1000 coins, set at the embedded server and
 * fetched by a synchronisation. The stake leaves the wallet when the dice are thrown and a prize
 * comes once they settle, so the balance is read at both moments.
 */
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/wallet/InventoryManager.h"
#include "offline/sevenup/SevenUpRules.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "tests/support/Journey.h"
#include "tools/drive/EmbeddedNetwork.h"

namespace Tarvelo {
namespace {

class SevenUp : public Journey {
protected:
    void SetUp() override {
        LaunchToMenu();
        ASSERT_TRUE(game->WaitUntil([] { return Profile().isSynced; }));
        game->Embedded().Server().accounts.Update(
            Profile()._id, [](StandIn::Account& account) { account.nTotalChips = 1000; });
        Synchronise();
        game->Press("BtnSevenUp");
    }
    void Synchronise() {
        PlayerDataHandler::Send4in1Request();
        game->Wait(1);
    }
    // Leaves the dice rolling.
    void Roll(int first, int second) {
        game->Focus("BtnRollDice");
        // Tries seeds from 0 until the first two draws give the wanted pair. The game's generator
        // is set before the trial draws, so its own next two draws are the same.
        for (std::uint64_t seed = 0;; ++seed) {
            Random trial(seed);
            Service<Random>() = trial;
            if (trial.Range(1, 7) == first && trial.Range(1, 7) == second) break;
        }
        game->Hit(Key::Select);
    }
    static std::int64_t Coins() { return Root().inventoryManager->GetCoins(); }
};

TEST_F(SevenUp, ExactlySevenPaysAndTheServerAgrees) {
    ExpectFitForTheSofa();
    game->Press("TglExactly");
    EXPECT_EQ(Coins(), 1000);
    Roll(3, 4);
    EXPECT_EQ(Coins(), 900);
    game->Wait(1.5);
    // The stake is 100 and an exact seven pays five times that: 1000 - 100 + 500.
    EXPECT_EQ(Coins(), 1400);
    EXPECT_EQ(game->TextAt("TxtMessage"), "You won 500 coins!!!");
    EXPECT_EQ(game->TextAt("TxtDiceVal"), "Dice Roll: 7");
    ExpectFitForTheSofa();

    game->Press("BtnMenu");
    EXPECT_EQ(game->TextAt("MainMenu/ObjectOnTop/BtnCoinStore/TxtCoinValue"), "1,400");
    Synchronise();
    EXPECT_EQ(game->Embedded().Server().accounts.Get(Profile()._id).nTotalChips, 1400);
    EXPECT_EQ(Coins(), 1400);
}

TEST_F(SevenUp, APrizeOfAThousandIsWrittenAsTheWalletWritesIt) {
    game->Press("TglExactly");
    game->Press("BtnPlus");
    Roll(3, 4);
    game->Wait(1.5);
    EXPECT_EQ(Coins(), 1800);
    EXPECT_EQ(game->TextAt("TxtMessage"), "You won 1,000 coins!!!");
}

TEST_F(SevenUp, NothingPressedDuringTheRollChangesIt) {
    Roll(3, 4);
    game->Hit(Key::Back);
    game->Press("TglExactly");
    game->Press("BtnPlus");
    game->Wait(1);
    // With no choice made before the roll the bet is on under seven, so 3 + 4 loses its 100.
    EXPECT_EQ(game->TextAt("TxtMessage"), "You lost!!!");
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), -100);
    ExpectFitForTheSofa();

    game->Hit(Key::Back);
    EXPECT_EQ(game->Screen(), "MainMenu");
    game->Press("BtnSevenUp");
    EXPECT_FALSE(game->TextAt("TxtMessage"));
    EXPECT_EQ(game->TextAt("TxtBetAmount"), "200");
}

TEST_F(SevenUp, ARollThatIsCutShortStillPays) {
    Roll(1, 2);
    game->Restart();
    game->ReachMainMenu();
    // 1 + 2 is under seven and pays double: 1000 - 100 + 200.
    EXPECT_EQ(Coins(), 1100);
}

TEST_F(SevenUp, RefusesAnEntryThatTheWalletCannotPay) {
    game->Press("BtnMinus");
    EXPECT_EQ(game->TextAt("TxtBetAmount"), "100");
    // Six steps up make the bet 800. 6 + 6 loses it, and the 200 left cannot pay the same bet
    // again.
    for (int press = 0; press < 6; ++press) game->Press("BtnPlus");
    EXPECT_EQ(game->TextAt("TglExactly/Label"), "4,000");
    Roll(6, 6);
    game->Wait(1.5);
    game->Press("BtnReplay");
    Roll(1, 1);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Do_not_have_sufficient_coins_t));
}

static_assert(Wins(BetCondition::UnderSeven, 6) && Wins(BetCondition::OverSeven, 8) &&
              !Wins(BetCondition::OverSeven, 7));

}  // namespace
}  // namespace Tarvelo
