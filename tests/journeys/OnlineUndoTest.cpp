// A public Ludo table with undo, reached and played by remote keys, against another television that the
// server seats opposite.
#include "data/prefs/GamePlayPrefs.h"
#include "data/table/TableInit.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "ludo/match/InGameController.h"
#include "ludo/match/InGameResourceManager.h"
#include "ludo/pawn/PawnAction.h"
#include "ludo/turn/DiceHandler.h"
#include "ludo/turn/SeatPanel.h"
#include "menus/tutorial/CoachMarks.h"
#include "online/ludo/ProfileServerPlayer.h"
#include "server/Server.h"
#include "tests/support/ServerJourney.h"
#include "tools/drive/PlayLudo.h"

namespace Tarvelo {
namespace {

using Ludo::Match;

constexpr std::uint64_t kStake = 500;

class OnlineUndo : public ServerJourney {
protected:
    // The face that the local seat's dice shows.
    static std::string DiceFace() {
        return Match().users[0]->panel->GetNode().Find("BtnDice/diceDots").Config<std::string>("dots");
    }
    static std::string FaceOf(int value) {
        return Match().resourceManager->spriteDiceValues.at(value - 1).dots;
    }

    // The rolls that the other television has been told of, by the seat's turn id.
    std::vector<std::pair<int, int>> rollsHeard;

    // Online, the popular tables, the lobby of 500 and Play, with the other television opposite.
    void SitAtTheTable() {
        game->Press("BtnOnlineMode");
        game->Press("TglPopular");
        game->Press("BtnNext");
        game->Press("GameSelectionPannel/BtnPlus");
        EXPECT_EQ(game->TextAt("LobbyLists/EntryValueText"), "Entry: 500");
        game->Press("BtnPlay");
        ASSERT_EQ(game->Screen(), "WaitingForPlayerScreenOMP2p");
        ASSERT_TRUE(
            game->WaitUntil([this] { return Server().tables.TableOf(Profile()._id) != nullptr; }, 10));

        other = Join("tv-opposite");
        other->probe->client.On(
            "throwDice", {this, [this](const SocketMessage& message) {
                              const std::string sealed = message.arguments.at(0).get<std::string>();
                              const Json roll = Json::parse(
                                  EncryptionDecryptionManager::DecryptedString(sealed, "test").value());
                              rollsHeard.emplace_back(roll.at("iCurrentTurnId"), roll.at("iDiceValue"));
                          }});
        Emit(*other, "LUDO_public_room",
             {{"iLobbyId", 3}, {"iLobbyChips", kStake}, {"iMaxPlayer", 2}, {"bUndo", 1}, {"nGemsToAdd", ""}});
        table = Server().tables.TableOf(Profile()._id);
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(game->WaitUntil([&] { return table->status == StandIn::TableStatus::Running; }, 30));
        EXPECT_FALSE(table->seats[1].isComputer) << "the other television sits opposite";
        // A pawn out of the yard, so that the roll after the undo has a move to go with it.
        table->board[0].tokens = {5, -1, -1, -1};
    }

    // Its socket goes before the game that it talks to.
    void TearDown() override {
        other.reset();
        ServerJourney::TearDown();
    }

    std::optional<Stranger> other;
    StandIn::Table* table = nullptr;
};

TEST_F(OnlineUndo, TheRollOfFortyTwoShowsFourThenTwoAfterTheUndoAndIsChargedOnce) {
    LaunchOnline();
    for (const auto screen :
         {TUT_INGAME_SCREENS::DiceRoll, TUT_INGAME_SCREENS::TokenPick, TUT_INGAME_SCREENS::Undo})
        TutorialInGameController::RegisterAsTutorialShown(screen);
    Server().referee.dice.script = {4, 2};
    const std::uint64_t gems = Account().nTotalGems;
    const std::uint64_t coins = Account().nTotalChips;

    SitAtTheTable();
    ASSERT_FALSE(HasFailure());

    DiceHandler& dice = *Match().users[0]->diceHandler;
    ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "PLAY" && dice.AwaitsRoll(); }, 30));
    EXPECT_EQ(Match().users[0]->serverPlayerData->PlayerData()->iTurnId, 1);
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("BtnDice")) << "the dice waits for the remote";
    const std::string gemsShown = "Players/0/ProfileServerPlayer/ChipGemsHolder/imgGems/txtGemsAmount";
    EXPECT_EQ(game->TextAt(gemsShown), FormatAmount(static_cast<std::int64_t>(gems)));

    game->Hit(Key::Select);
    ProfileServerPlayer& card = *Match().users[0]->serverPlayerData;
    ASSERT_TRUE(game->WaitUntil([&] { return card.isUndoTimerInProgress; }, 5));
    EXPECT_EQ(DiceFace(), FaceOf(4)) << "the tens of 42";
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("ProfileServerPlayer/Undo")) << "the undo is offered";
    EXPECT_TRUE(rollsHeard.empty()) << "the countdown holds the roll back";
    if (const char* shots = std::getenv("BRIMVALE_SHOTS")) game->Shot(std::string(shots) + "/undo-four.png");

    game->Hit(Key::Select);
    ASSERT_TRUE(game->WaitUntil([&] { return dice.currDiceState == DiceHandler::DiceState::idle; }, 5));
    game->Wait(0.1);
    EXPECT_EQ(DiceFace(), FaceOf(2)) << "the units of 42";
    EXPECT_EQ(rollsHeard, (std::vector<std::pair<int, int>>{{1, 2}})) << "what the other television sees";
    if (const char* shots = std::getenv("BRIMVALE_SHOTS")) game->Shot(std::string(shots) + "/undo-two.png");

    // The one pawn that can move goes by the replacement, and its move goes out flagged as well.
    ASSERT_TRUE(game->WaitUntil([&] { return table->board[0].tokens[0] == 7; }, 5));
    game->Wait(2);
    EXPECT_EQ(Match().users[0]->userPawn[0]->currCell, 7);
    if (const char* shots = std::getenv("BRIMVALE_SHOTS")) game->Shot(std::string(shots) + "/undo-moved.png");

    const std::uint32_t price = GamePlayPrefs::GetUndoGemArray()->at(0);
    EXPECT_EQ(Account().nTotalGems, gems - price) << "on the server, once";
    EXPECT_EQ(Profile().nTotalGems, gems - price) << "in the game";
    EXPECT_EQ(game->TextAt(gemsShown), FormatAmount(static_cast<std::int64_t>(gems - price)))
        << "on the card";
    EXPECT_EQ(Account().nTotalChips, coins - kStake);
    EXPECT_EQ(Root().inventoryManager->GetCoins(), static_cast<std::int64_t>(coins - kStake));
}

// The hint of the first table with undo closes by itself ten seconds into the match, which can be within the
// first countdown, or is closed by its X during it: either way the focus stays on Undo, and not on the dice
// picture, which cannot roll until the countdown ends, so that the remote can still take the roll back.
class UndoHintInTheCountdown : public OnlineUndo, public testing::WithParamInterface<bool> {};

TEST_P(UndoHintInTheCountdown, LeavesTheFocusOnUndo) {
    const bool isClosedByItsX = GetParam();
    LaunchOnline();
    for (const auto screen : {TUT_INGAME_SCREENS::DiceRoll, TUT_INGAME_SCREENS::TokenPick})
        TutorialInGameController::RegisterAsTutorialShown(screen);
    Server().referee.dice.script = {4, 2};
    SitAtTheTable();
    ASSERT_FALSE(HasFailure());

    DiceHandler& dice = *Match().users[0]->diceHandler;
    ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "PLAY" && dice.AwaitsRoll(); }, 30));
    if (!isClosedByItsX) game->Wait(7);
    ASSERT_FALSE(IsTutorialShown(TUT_INGAME_SCREENS::Undo)) << "the hint is still up";
    game->Hit(Key::Select);
    ProfileServerPlayer& card = *Match().users[0]->serverPlayerData;
    ASSERT_TRUE(game->WaitUntil([&] { return card.isUndoTimerInProgress; }, 5));
    if (isClosedByItsX) {
        ASSERT_FALSE(IsTutorialShown(TUT_INGAME_SCREENS::Undo)) << "the hint is still up";
        game->Focus("Dialogues/Undo/BtnClose");
        game->Hit(Key::Select);
        ASSERT_TRUE(IsTutorialShown(TUT_INGAME_SCREENS::Undo));
    } else {
        ASSERT_TRUE(game->WaitUntil([] { return IsTutorialShown(TUT_INGAME_SCREENS::Undo); }, 5));
    }
    ASSERT_TRUE(card.isUndoTimerInProgress) << "the hint went within the countdown";
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("ProfileServerPlayer/Undo"));

    game->Hit(Key::Select);
    ASSERT_TRUE(game->WaitUntil([&] { return dice.currDiceState == DiceHandler::DiceState::idle; }, 5));
    game->Wait(0.1);
    EXPECT_EQ(DiceFace(), FaceOf(2)) << "undone by the remote";
}

INSTANTIATE_TEST_SUITE_P(, UndoHintInTheCountdown, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ClosedByItsX" : "ClosingByItself";
                         });

// The player's own picture opens nothing, so the remote passes over it; the opponent's opens the profile.
TEST_F(OnlineUndo, TheRemotePassesOverThePlayersOwnPicture) {
    LaunchOnline();
    for (const auto screen :
         {TUT_INGAME_SCREENS::DiceRoll, TUT_INGAME_SCREENS::TokenPick, TUT_INGAME_SCREENS::Undo})
        TutorialInGameController::RegisterAsTutorialShown(screen);
    SitAtTheTable();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(game->WaitUntil([this] { return game->MatchState() == "PLAY"; }, 30));

    EXPECT_THROW(game->Focus("Players/0/ProfileServerPlayer/imgPic"), std::runtime_error);
    game->Focus("Players/2/ProfileServerPlayer/imgPic");
}

}  // namespace
}  // namespace Tarvelo
