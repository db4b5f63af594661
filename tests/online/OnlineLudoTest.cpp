#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/static/GameDataHandler.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Selection.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/pawn/PawnAction.h"
#include "ludo/turn/DiceHandler.h"
#include "ludo/turn/SeatPanel.h"
#include "ludo/turn/TurnHandler.h"
#include "menus/tutorial/CoachMarks.h"
#include "net/socket/SocketEventReceiver.h"
#include "online/ludo/InGameSocketWrapper.h"
#include "online/ludo/ProfileServerPlayer.h"
#include "online/table/TableInit.h"
#include "server/Server.h"
#include "server/rules/LudoRules.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/root/GameControllers.h"
#include "social/chat/PresetChatController.h"
#include "social/profile/UserProfileManager.h"
#include "tests/support/ServerJourney.h"
#include "tools/drive/PlayLudo.h"

namespace Tarvelo {
namespace {

using Ludo::Match;
using StandIn::TableStatus;

// The player and a computer at a public Ludo table of the stand-in server, the match started as the waiting
// room starts it. Every record that starts a turn is held against the board that the game shows.
class OnlineLudo : public ServerJourney {
protected:
    static constexpr int kStake = 500;

    void SetUp() override {
        LaunchOnline();
        for (const auto screen :
             {TUT_INGAME_SCREENS::DiceRoll, TUT_INGAME_SCREENS::TokenPick, TUT_INGAME_SCREENS::Undo})
            TutorialInGameController::RegisterAsTutorialShown(screen);
        Bus().onTableInit.Add(this, &OnlineLudo::Compare);
    }

    void TearDown() override {
        Bus().onTableInit.RemoveAll(this);
        ServerJourney::TearDown();
    }

    StandIn::Table* Live() const {
        return Server().tables.Find([](const StandIn::Table& table) { return table.IsOpen(); });
    }

    // `rolls` are the server's dice from the first turn on; undo tables take two a turn.
    void StartTable(bool hasUndo, std::deque<int> rolls, int seats = 2) {
        Root().socketHandler->CallEmit("LUDO_public_room", {{"iLobbyId", 3},
                                                            {"iLobbyChips", kStake},
                                                            {"iMaxPlayer", seats},
                                                            {"bUndo", int{hasUndo}},
                                                            {"nGemsToAdd", ""}});
        ASSERT_TRUE(game->WaitUntil([this] { return Live() && Live()->status == TableStatus::Running; }, 30));
        Server().referee.dice.script = std::move(rolls);
        game->Wait(0.2);
        ASSERT_FALSE(lastRecord.empty());
        TableInit& table = GamePlayPrefs::GetTableInit();
        ASSERT_TRUE(OverwriteFromJson(lastRecord, table));
        GamePlayPrefs::RunningGameTableId.Set(table._id);
        GamePlayPrefs::SetConnectedRoomData({.status = "200", ._tableId = table._id, .iTurnId = 1});
        // As the waiting room does when the table runs.
        Root().inventoryManager->RemoveCoins(kStake, false);

        APIInGameData match = Ludo::DescribeMatch(GameMode::publicMP, seats);
        match.gameTypeOMP = hasUndo ? GameTypeOMP::POPULAR : GameTypeOMP::CLASSIC;
        Ludo::StartMatch(match);
        isComparing = true;
    }

    // Waits until the local player's dice is up, unless the match ends first.
    bool AwaitOwnRoll(double seconds = 60) {
        return game->WaitUntil([] { return Match().users[0]->diceHandler->AwaitsRoll(); }, seconds);
    }
    static ProfileServerPlayer& OwnCard() { return *Match().users[0]->serverPlayerData; }
    static Node& Card(int seat) { return Match().users[seat]->Find("ProfileServerPlayer"); }
    // No text of the screen is clipped in English, Hindi or Arabic, nor back in English. With BRIMVALE_SHOTS
    // set, a picture in each language.
    void ExpectNothingClippedInAnyLanguage(const std::string& name) {
        const char* shots = std::getenv("BRIMVALE_SHOTS");
        LocalizationManager& texts = *Root().localizationManager;
        for (const LanguageType language :
             {LanguageType::EN, LanguageType::HI, LanguageType::AR, LanguageType::EN}) {
            texts.currentLanguage = language;
            texts.SetLanguage();
            EXPECT_THAT(game->ClippedTexts(), testing::IsEmpty())
                << "in language " << static_cast<int>(language);
            if (shots) game->Shot(fmt::format("{}/{}-{}.png", shots, name, static_cast<int>(language)));
        }
    }
    // Selects a button of a seat's card by the remote; it opens the match state `state`.
    void OpenFromCard(int seat, const char* button, const char* state) {
        game->Focus(Card(seat).Find<Button>(button));
        game->Hit(Key::Select);
        game->Wait(0.5);
        ASSERT_EQ(game->MatchState(), state);
    }

    void Compare(const std::string& text) {
        const std::optional<TableInit> record = FromJson<TableInit>(text);
        if (!record) return;
        lastRecord = text;
        if (static_cast<int>(record->iTurnCounter) == dropAtTurn) {
            dropAtTurn = -1;
            Wire().DropConnections();
        }
        if (!isComparing || !record->bNewTurnStart || GamePlayPrefs::GetTableInit().aPlayers.empty()) return;
        ++compared;
        for (const TableInitPlayerData& player : record->aPlayers) {
            const int seat = GamePlayPrefs::GetTableInit().ProcessTurnId(player.GetTurnId());
            const User& user = *Match().users.at(seat);
            for (int token = 0; token < InGameSocketWrapper::numOfTokens; ++token) {
                const int shown = user.userPawn.at(token)->currCell;
                if (shown != player.aTokens.GetTokenPathIndex(token))
                    mismatches.push_back(
                        fmt::format("turn {}: seat {} token {} shows {} in state {}, the server has {}",
                                    record->iTurnCounter, seat, token, shown,
                                    static_cast<int>(user.userPawn.at(token)->state),
                                    player.aTokens.GetTokenPathIndex(token)));
            }
        }
    }

    std::string lastRecord;
    bool isComparing = false;
    // The record of this turn cuts the game's connection as it arrives.
    int dropAtTurn = -1;
    int compared = 0;
    std::vector<std::string> mismatches;
};

TEST_F(OnlineLudo, WholeGamesKeepTheBoardOfTheServerAndPayTheWinner) {
    // Enough for six stakes.
    Server().accounts.Update(Profile()._id, [](StandIn::Account& account) { account.nTotalChips = 5000; });
    Profile().nTotalChips = 5000;
    for (const std::uint64_t seed : {7, 8, 9, 10, 11, 12}) {
        const std::int64_t wallet = Account().nTotalChips;
        mismatches.clear();
        compared = 0;
        const std::size_t connections = Wire().socketUrls.size();
        // Every other game loses its connection in mid-match, once or twice.
        const bool isCut = seed % 2 == 0;
        StartTable(false, {});
        if (isCut) dropAtTurn = 9 + static_cast<int>(seed);
        EXPECT_EQ(Card(0).Find("ChipGemsHolder/imgCoins/txtAmount").Config<std::string>("text"),
                  FormatAmount(Profile().nTotalChips));
        EXPECT_EQ(Card(2).Find("ChipGemsHolder/imgCoins/txtAmount").Config<std::string>("text"),
                  FormatAmount(Live()->seats[1].player.nTotalChips - kStake));
        EXPECT_FALSE(Card(0).Find("btnGift").IsActive()) << "nobody sends himself a gift";
        EXPECT_TRUE(Card(2).Find("btnGift").IsActive());

        Ludo::Play(*game, seed);
        EXPECT_EQ(game->MatchState(), "RESULT_OMP");
        EXPECT_GT(compared, 20);
        EXPECT_THAT(mismatches, testing::IsEmpty()) << "seed " << seed;
        const TableInit& table = GamePlayPrefs::GetTableInit();
        EXPECT_EQ(table.eStatus, "Finished");
        EXPECT_EQ(GamePlayPrefs::RunningGameTableId.Get(), "") << "later texts of the table are dropped";
        // The seat looks its player up afresh, so it sees how the game ended for it.
        ASSERT_NE(OwnCard().PlayerData(), nullptr);
        const std::string& status = OwnCard().PlayerData()->eStatus;
        EXPECT_EQ(status, table.GetUser()->eStatus);
        EXPECT_EQ(Account().nTotalChips - wallet, status == "Won" ? 450 : -kStake) << status;
        EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips), Account().nTotalChips) << "seed " << seed;
        EXPECT_EQ(dropAtTurn, -1) << "the cut came";
        EXPECT_EQ(Wire().socketUrls.size() > connections, isCut)
            << "the game came back, and only after a cut";
        Match().inGameUIManager->ExitToMenu();
        game->Wait(1);
    }
}

TEST_F(OnlineLudo, TheWinnerIsPaidOnTheServerAndSeesItsWin) {
    const std::int64_t wallet = Account().nTotalChips;
    StartTable(false, {1});
    isComparing = false;
    EXPECT_EQ(game->TextAt("BackButton/TopPanel/MainPanel/Data/TxtCoins"), "950")
        << "the prize heads the match";
    EXPECT_FALSE(game->TextAt("TopPanel4p/MainPanel/Data/first/TxtCoins"));
    if (const char* shots = std::getenv("BRIMVALE_SHOTS")) {
        game->Wait(0.5);
        game->Shot(fmt::format("{}/prize-two.png", shots));
    }
    Live()->board[0].tokens = {StandIn::LudoRules::kHome, StandIn::LudoRules::kHome,
                               StandIn::LudoRules::kHome, StandIn::LudoRules::kHome - 1};
    Ludo::Play(*game, 1);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    ASSERT_NE(OwnCard().PlayerData(), nullptr);
    EXPECT_EQ(OwnCard().PlayerData()->eStatus, "Won");
    EXPECT_EQ(OwnCard().PlayerData()->iWonRank, 1u);
    EXPECT_EQ(Account().nTotalChips - wallet, 450) << "a stake of 500 at a table of two";
}

// The remote brings the prize back, and the prize's own back button asks to quit.
TEST_F(OnlineLudo, ThePrizeComesBackOnItsButtonAndItsBackButtonAsksToQuit) {
    StartTable(false, {});
    game->Wait(4);
    game->Press("TopPanel/BtnPanel");
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("TopPanel/MainPanel/BtnBack"));
    game->Press("TopPanel/MainPanel/BtnBack");
    EXPECT_EQ(game->MatchState(), "EXIT");
}

// Above the screen nothing of the prize takes a key, and a focus that was on it leaves with it: when it
// slides back by itself, and when its back button asked to quit and the match goes on.
TEST_F(OnlineLudo, APrizeThatGoesBackLeavesNoKeyAboveTheScreen) {
    StartTable(false, {});
    game->Wait(4);
    const auto reachesThePanel = [] {
        return std::ranges::any_of(Service<Selection>().Controls(), [](const Selectable* control) {
            return control->GetNode().Path().find("TopPanel/MainPanel") != std::string::npos;
        });
    };
    game->Press("TopPanel/BtnPanel");
    EXPECT_TRUE(reachesThePanel());
    game->Wait(4);
    EXPECT_FALSE(reachesThePanel());
    EXPECT_THAT(game->FocusPath(), testing::Not(testing::HasSubstr("TopPanel/MainPanel")));

    game->Press("TopPanel/BtnPanel");
    game->Press("TopPanel/MainPanel/BtnBack");
    ASSERT_EQ(game->MatchState(), "EXIT");
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "PLAY");
    EXPECT_FALSE(reachesThePanel());
    EXPECT_THAT(game->FocusPath(), testing::Not(testing::HasSubstr("TopPanel/MainPanel")));
}

TEST_F(OnlineLudo, AnUndoShowsTheReplacementAndIsChargedOnce) {
    const std::int64_t gems = Account().nTotalGems;
    StartTable(true, {4, 2, 3, 5});
    ASSERT_TRUE(AwaitOwnRoll());
    DiceHandler& dice = *Match().users[0]->diceHandler;
    EXPECT_EQ(dice.turnData->dice, 4) << "the tens of 42";
    game->Hit(Key::Select);
    ASSERT_TRUE(game->WaitUntil([] { return OwnCard().isUndoTimerInProgress; }, 5));
    EXPECT_EQ(Match().turnHandler->lastDiceValue, 4);
    game->Wait(0.5);
    EXPECT_EQ(Live()->turn.phase, StandIn::Turn::Phase::Rolling) << "the countdown holds the throw back";
    EXPECT_TRUE(Card(0).Find<Button>("Undo").IsSelected()) << "focus: " << game->FocusPath();

    const auto counter = static_cast<std::uint32_t>(Live()->turn.counter);
    game->Hit(Key::Select);
    ASSERT_TRUE(game->WaitUntil([&] { return GamePlayPrefs::GetDiceRoleData().iTurnCounter == counter; }, 2));
    EXPECT_EQ(static_cast<std::uint32_t>(Live()->turn.counter), counter);
    EXPECT_TRUE(Live()->turn.isUndone) << "the throw went out with the undo";
    EXPECT_EQ(GamePlayPrefs::GetDiceRoleData().iDiceValue, 2) << "what the opponent sees";
    ASSERT_TRUE(game->WaitUntil([&] { return dice.currDiceState == DiceHandler::DiceState::idle; }, 5));
    EXPECT_EQ(Match().turnHandler->lastDiceValue, 2);
    EXPECT_EQ(GamePlayPrefs::UndoCounter.Get(), 1);
    // A second press in the same turn changes nothing.
    OwnCard().OnBtnClickUndo();
    game->Wait(3);

    const std::uint32_t price = GamePlayPrefs::GetUndoGemArray()->at(0);
    EXPECT_EQ(Account().nTotalGems, gems - price) << "on the server";
    EXPECT_EQ(Profile().nTotalGems, static_cast<std::uint64_t>(gems - price)) << "on the screen";
    EXPECT_EQ(Card(0).Find("Undo/UndoValueBg/Text").Config<std::string>("text"),
              std::to_string(GamePlayPrefs::GetUndoGemArray()->at(1)));

    // With every price used, the badge goes, and so does the switch.
    const int prices = static_cast<int>(GamePlayPrefs::GetUndoGemArray()->size());
    GamePlayPrefs::SetUndoCounter(prices);
    OwnCard().UpdateGemsValue(prices);
    EXPECT_FALSE(Card(0).Find("Undo/UndoValueBg").IsActive());
    EXPECT_FALSE(Match().IsUndoEnable());
    EXPECT_FALSE(Match()
                     .inGameUIManager->ScreenOf(INGAME_STATE::UNDO_MESSAGE_SCREEN)
                     .Find<Toggle>("Parent/Content/UndoOnParent/Toggle")
                     .IsOn());
}

TEST_F(OnlineLudo, MissedTurnsLightTheDotsAndTheSixthIsOut) {
    StartTable(false, {});
    std::vector<int> missed;
    int lastMissed = 0;
    const bool isOut = game->WaitUntil(
        [&] {
            const TableInitPlayerData* own = GamePlayPrefs::GetTableInit().GetUser();
            if (own && own->iMissTurn != lastMissed) missed.push_back(lastMissed = own->iMissTurn);
            return own && own->eStatus == "AutoExit";
        },
        600);
    ASSERT_TRUE(isOut) << "missed " << missed.size();
    EXPECT_THAT(missed, testing::ElementsAre(1, 2, 3, 4, 5, 6));
    for (int dot = 0; dot < ProfileServerPlayer::maxAutoMove; ++dot)
        EXPECT_TRUE(Card(0).Find<Toggle>(fmt::format("autoMove{}", dot)).IsOn()) << dot;
    EXPECT_EQ(OwnCard().autoMoveCounter, ProfileServerPlayer::maxAutoMove) << "the sixth miss is clamped";
    EXPECT_THAT(mismatches, testing::IsEmpty());
}

TEST_F(OnlineLudo, TheAutoButtonTakesTheTurnsBackFromTheServer) {
    StartTable(false, {});
    Node& button = Card(0).Find("tglAutoMove");
    ASSERT_TRUE(game->WaitUntil([&] { return button.IsActive(); }, 120))
        << "shown once the server plays for us";
    EXPECT_TRUE(Live()->seats[0].isAuto);
    button.Get<Button>().onClick();
    game->Wait(0.5);
    EXPECT_FALSE(Live()->seats[0].isAuto);
    EXPECT_FALSE(button.IsActive()) << "the server's answer hides it";
}

TEST_F(OnlineLudo, TheRingRunsToTheDeadlineAndTurnsRedForTheLastSeconds) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    const auto color = [] { return Card(0).Config<Color>("timerColor"); };
    const auto fill = [] { return Card(0).Config<float>("timerFill"); };
    EXPECT_EQ(color(), (Color{0, 1, 0}));
    EXPECT_GT(fill(), 0.9f);
    const float length = Match().turnHandler->maxTurnTimer;
    EXPECT_NEAR(Match().turnHandler->currTimer, length, 1) << "from the table's deadline";
    ASSERT_TRUE(game->WaitUntil([&] { return color() == Color{1, 0, 0}; }, length));
    EXPECT_NEAR(Match().turnHandler->currTimer, 5, 0.1);
    ASSERT_TRUE(game->WaitUntil([&] { return fill() == 0; }, 6));
    game->Step();
    EXPECT_FALSE(Match().users[0]->panel->Dice().IsInteractable()) << "the time is up";
}

TEST_F(OnlineLudo, LeavingGivesTheTableUpAndCountsALoss) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    const int losses = Profile().LML;
    const int booked = Account().LML;
    Match().requestHandler->LeaveGame();
    game->Wait(0.5);
    EXPECT_EQ(Profile().LML, losses + 1);
    EXPECT_EQ(GamePlayPrefs::RunningGameTableId.Get(), "");
    EXPECT_EQ(Account().LML, booked + 1) << "the server has booked the loss";
    EXPECT_EQ(Live(), nullptr) << "the computer alone is left, and has won";
}

TEST_F(OnlineLudo, AReconnectAsksForTheTableEveryFifteenSecondsUntilARecordComes) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    // The server hears both requests and answers neither; the turn's deadline brings the next record.
    std::map<std::string, int> heard;
    for (const char* event : {"assignSocket", "tableInit"})
        Server().sockets.On(event, [&heard, event](const StandIn::SocketEvent&) { ++heard[event]; });
    Match().requestHandler->OnSocketConnected();
    game->Wait(0.5);
    EXPECT_EQ(heard["assignSocket"], 1);
    game->Wait(14);
    EXPECT_EQ(heard["tableInit"], 0) << "none in the first 15 seconds";
    game->Wait(1);
    EXPECT_EQ(heard["tableInit"], 1);
    ASSERT_TRUE(game->WaitUntil([] { return !Ludo::Match().requestHandler->isGameReconnected; }, 10));
    game->Wait(20);
    EXPECT_EQ(heard["tableInit"], 1) << "the record that came ended the asking";
}

TEST_F(OnlineLudo, OtherTablesAndOlderTurnsAreDroppedAndARetryListensOnce) {
    StartTable(false, {6, 3});
    ASSERT_TRUE(AwaitOwnRoll());
    const int listeners = Bus().onTableInit.Count();
    Match().requestHandler->GameInit(std::nullopt);
    Match().requestHandler->GameInit(std::nullopt);
    EXPECT_EQ(Bus().onTableInit.Count(), listeners);

    TableInit& stored = GamePlayPrefs::GetTableInit();
    const std::string kept = ToJson(stored);
    const std::string record = lastRecord;
    Json other = Json::parse(record);
    other["_id"] = "another-table";
    other["vPrivateCode"] = "01234567";
    Bus().onTableInit(JsonText(other));
    Json older = Json::parse(record);
    older["iTurnCounter"] = stored.iTurnCounter - 1;
    older["vPrivateCode"] = "01234567";
    Bus().onTableInit(JsonText(older));
    Bus().onLeave(R"({"_userId":"nobody"})");
    EXPECT_EQ(ToJson(stored), kept);
    EXPECT_FALSE(Match().users[2]->left);

    // The same counter is taken, and a text without the flag starts no turn.
    Json again = Json::parse(record);
    again["bNewTurnStart"] = false;
    again["sOwnerName"] = "changed";
    const std::shared_ptr<TurnData> step = Match().requestHandler->turnData;
    Bus().onTableInit(JsonText(again));
    EXPECT_EQ(stored.sOwnerName, "changed");
    EXPECT_EQ(Match().requestHandler->turnData, step);
}

TEST_F(OnlineLudo, TheThrowAndThePickGoOutOnceATurnAndAReportOutlivesTheRecord) {
    StartTable(false, {6, 3});
    ASSERT_TRUE(AwaitOwnRoll());
    GamePlayPrefs::GetTableInit().aPlayers.back().isPlayerReported = true;
    const std::uint32_t counter = GamePlayPrefs::GetTableInit().iTurnCounter;
    game->Hit(Key::Select);
    ASSERT_TRUE(game->WaitUntil([this] { return Live()->turn.phase != StandIn::Turn::Phase::Rolling; }, 3));
    expectedErrors = 2;
    Match().requestHandler->EmitThrowDice();
    ASSERT_TRUE(
        game->WaitUntil([] { return Ludo::Match().users[0]->userPawn[0]->pawnAction->IsPickable(); }, 5));
    game->Focus(Match().users[0]->userPawn[0]->pawnAction->GetButton());
    game->Hit(Key::Select);
    Match().requestHandler->EmitUserAction(1);
    ASSERT_TRUE(
        game->WaitUntil([counter] { return GamePlayPrefs::GetTableInit().iTurnCounter > counter; }, 5));
    EXPECT_EQ(Live()->board[0].tokens[0], 0) << "the pick that went out";
    EXPECT_EQ(Live()->board[0].tokens[1], -1) << "the one that was refused";
    EXPECT_TRUE(GamePlayPrefs::GetTableInit().aPlayers.back().isPlayerReported);
    EXPECT_FALSE(GamePlayPrefs::GetTableInit().aPlayers.front().isPlayerReported);
}

// A press on the dice that comes after the server has played the idle player's turn throws nothing more.
TEST_F(OnlineLudo, ThePlayersDiceWaitsNoMoreOnceTheServerHasPlayedTheTurn) {
    StartTable(false, {3, 3, 3, 3});
    ASSERT_TRUE(AwaitOwnRoll());
    const auto counter = GamePlayPrefs::GetTableInit().iTurnCounter;
    ASSERT_TRUE(game->WaitUntil(
        [counter] {
            const std::optional<UserActionData>& action = GamePlayPrefs::GetUserActionData();
            return action && action->iTurnCounter == counter && action->bAutoStatus == 1;
        },
        60));
    EXPECT_FALSE(Match().users[0]->diceHandler->AwaitsRoll());
    EXPECT_THAT(game->FocusPath(), testing::Not(testing::EndsWith("BtnDice")));
    game->Hit(Key::Select);
    game->Wait(0.5);
    EXPECT_EQ(game->Errors(), 0);
}

// A record that still runs the table but has the local player out ends the match for that player, once:
// the table is no longer the running one, so its later texts are dropped.
TEST_F(OnlineLudo, ARunningTableThatHasThePlayerOutShowsTheResultOnce) {
    StartTable(false, {6, 3});
    ASSERT_TRUE(AwaitOwnRoll());
    isComparing = false;
    Json record = Json::parse(lastRecord);
    record["bNewTurnStart"] = false;
    for (Json& player : record["aPlayers"]) {
        if (player["_userId"] == Profile()._id) player["eStatus"] = "Exit";
    }
    Bus().onTableInit(JsonText(record));
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    EXPECT_EQ(GamePlayPrefs::RunningGameTableId.Get(), "");
    EXPECT_TRUE(Match().requestHandler->ResultShown);

    record["iTurnCounter"] = GamePlayPrefs::GetTableInit().iTurnCounter + 1;
    record["sOwnerName"] = "later";
    Bus().onTableInit(JsonText(record));
    EXPECT_NE(GamePlayPrefs::GetTableInit().sOwnerName, "later") << "dropped";
}

// The record that finishes the table can come while the winning move is still walking on this screen, or
// after a cut connection lost that move: either way the board ends as the server's.
TEST_F(OnlineLudo, TheFinishingRecordLaysTheServersBoard) {
    StartTable(false, {6, 3});
    ASSERT_TRUE(AwaitOwnRoll());
    isComparing = false;
    Json record = Json::parse(lastRecord);
    record["bNewTurnStart"] = false;
    record["eStatus"] = "Finished";
    for (Json& player : record["aPlayers"]) {
        const bool isOwn = player["_userId"] == Profile()._id;
        player["eStatus"] = isOwn ? "Lost" : "Won";
        player["iWonRank"] = isOwn ? "2" : "1";
        if (!isOwn) player["aTokens"] = {{"L0", "56"}, {"L1", "56"}, {"L2", "56"}, {"L3", "56"}};
    }
    Bus().onTableInit(JsonText(record));
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    for (int token = 0; token < 4; ++token)
        EXPECT_EQ(Match().users[2]->userPawn[token]->currCell, 56) << "token " << token;
}

TEST_F(OnlineLudo, ACutConnectionComesBackToTheServersBoard) {
    StartTable(false, {});
    ASSERT_TRUE(game->WaitUntil([] { return GamePlayPrefs::GetTableInit().iTurnCounter >= 6; }, 120));
    Wire().SetReachable(false);
    game->Wait(10);
    EXPECT_TRUE(Match().Find("InGameUIManager/DisconnectPanel").IsActive());
    Wire().SetReachable(true);
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected(); }, 30));
    ASSERT_TRUE(game->WaitUntil([] { return !Ludo::Match().requestHandler->isGameReconnected; }, 5))
        << "the answer to assignSocket comes at once";
    Ludo::Play(*game, 3);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    EXPECT_THAT(mismatches, testing::IsEmpty());
}

TEST_F(OnlineLudo, TheCardsAndTheUndoPopupFitInEveryLanguage) {
    StartTable(true, {4, 2, 3, 5});
    ASSERT_TRUE(AwaitOwnRoll());
    Bus().onPresetChatReceive(R"({"a":2,"b":"Good luck!","isCustomMsg":false})");
    game->Wait(0.5);
    EXPECT_TRUE(Card(2).Find("chatmsg").IsActive()) << "the sender's card speaks";
    EXPECT_FALSE(Card(0).Find("chatmsg").IsActive());
    ExpectFitForTheSofa();
    game->Focus(Match().users[0]->panel->Dice());
    ExpectNothingClippedInAnyLanguage("card");
    game->Hit(Key::Select);
    ASSERT_TRUE(game->WaitUntil([] { return OwnCard().isUndoTimerInProgress; }, 5));
    if (const char* shots = std::getenv("BRIMVALE_SHOTS")) game->Shot(fmt::format("{}/countdown.png", shots));

    // Undo out of the countdown explains itself.
    game->Wait(4);
    OwnCard().OnBtnClickUndo();
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "UNDO_MESSAGE_SCREEN");
    ExpectNothingClippedInAnyLanguage("undo");
    game->Hit(Key::Back);
    EXPECT_EQ(game->MatchState(), "PLAY");
}

TEST_F(OnlineLudo, FourSeatsKeepTheBoardOfTheServerAndFitOnTheScreen) {
    StartTable(false, {}, 4);
    ASSERT_TRUE(AwaitOwnRoll());
    EXPECT_EQ(game->TextAt("TopPanel4p/MainPanel/Data/first/TxtCoins"), "1,400");
    EXPECT_EQ(game->TextAt("TopPanel4p/MainPanel/Data/second/TxtCoins"), "500");
    for (const int seat : {0, 1, 2, 3}) {
        ASSERT_NE(Match().users[seat]->serverPlayerData->PlayerData(), nullptr) << seat;
        EXPECT_EQ(Match().users[seat]->serverPlayerData->PlayerData()->iTurnId, seat + 1)
            << "the local player came first";
    }
    Bus().onPresetChatReceive(R"({"a":3,"b":"Good luck!"})");
    game->Wait(0.5);
    EXPECT_TRUE(Card(2).Find("chatmsg").IsActive());
    ExpectNothingClippedInAnyLanguage("four");
    Ludo::Play(*game, 11);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    EXPECT_GT(compared, 40);
    EXPECT_THAT(mismatches, testing::IsEmpty());
}

TEST_F(OnlineLudo, AtATableOfFourTheUndoAndAutoButtonsLieClearOfTheCardAbove) {
    StartTable(true, {}, 4);
    ASSERT_TRUE(AwaitOwnRoll());
    Node& own = Card(0);
    own.Find("tglAutoMove").SetActive(true);
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    const Rect whole = Root().currentGameController->uiManager().WorldBounds();
    const Rect screen{whole.min + whole.Size() * 0.05f, whole.max - whole.Size() * 0.05f};
    for (const char* button : {"Undo", "tglAutoMove"}) {
        ASSERT_TRUE(own.Find(button).IsLive()) << button;
        const Rect bounds = own.Find(button).WorldBounds();
        for (const int seat : {1, 2, 3})
            EXPECT_FALSE(overlaps(bounds, Card(seat).WorldBounds())) << button << " over seat " << seat;
    }
    for (const int seat : {0, 1, 2, 3}) {
        const Rect card = Card(seat).WorldBounds();
        EXPECT_TRUE(screen.Contains(card.min) && screen.Contains(card.max))
            << "seat " << seat << " in the margin";
    }
}

TEST_F(OnlineLudo, GiftsAndChatsReachTheSendersCardAndWhatIsAmissIsIgnored) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    const auto gifts = [] { return std::ssize(Match().gamePlay->Children()); };
    const auto before = gifts();
    for (const char* id : {"abc", "-1", "100", "7x", ""})
        Bus().onGiftReceive(fmt::format(R"({{"a":2,"b":"1","c":"{}"}})", id));
    UserProfileManager::OnToggleGift(true, Live()->seats[1].player._id);
    Bus().onGiftReceive(R"({"a":2,"b":"1","c":"2"})");
    game->Step();
    EXPECT_EQ(gifts(), before) << "bad ids, and gifts of a blocked player";

    UserProfileManager::OnToggleGift(false, Live()->seats[1].player._id);
    GameConstants::CanSendGift.Set(0);
    // At a table of two the fourth seat's id is read as the opponent's.
    Bus().onGiftReceive(R"({"a":3,"b":"1","c":"2"})");
    game->Step();
    EXPECT_EQ(gifts(), before + 1);
    game->Wait(3.5);
    EXPECT_EQ(gifts(), before);
    EXPECT_EQ(GameConstants::CanSendGift.Get(), 1);

    // A public table shows no custom chat of strangers, and the payload may be a string that holds the
    // record.
    Bus().onCustomChatReceive(R"({"a":2,"b":"psst","isCustomMsg":true})");
    game->Step();
    EXPECT_FALSE(Card(2).Find("chatmsg").IsActive());
    Bus().onPresetChatReceive(R"("{\"a\":2,\"b\":\"Well played\"}")");
    game->Step();
    EXPECT_TRUE(Card(2).Find("chatmsg").IsActive());
    EXPECT_EQ(Card(2).Find("chatmsg/txtChatmsg").Config<std::string>("text"), "Well played");
    game->Wait(4);
    EXPECT_FALSE(Card(2).Find("chatmsg").IsActive());
}

// The game's own presets read, and go out, in the player's language.
TEST_F(OnlineLudo, TheGamesOwnPresetsAreInThePlayersLanguage) {
    Root().localizationManager->ChooseLanguage(LanguageType::HI);
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    GameData().staticGameData.chat_msg = {"Good luck!", "Hi there"};
    OpenFromCard(0, "btnChat", "CHAT_SCREEN");
    Node& presets = Match()
                        .inGameUIManager->ScreenOf(INGAME_STATE::CHAT_SCREEN)
                        .Find<PresetChatController>("PresetChatBG")
                        .GetNode();
    const auto shown = [&](int row) {
        return presets.Find("Scroll View/Viewport/Content")
            .Child(row)
            .Find("Text")
            .Config<std::string>("text");
    };
    EXPECT_EQ(shown(0), "शुभकामनाएँ!");
    EXPECT_EQ(shown(1), "Hi there");
    game->Hit(Key::Select);
    game->Wait(0.5);
    EXPECT_EQ(Card(0).Find("chatmsg/txtChatmsg").Config<std::string>("text"), "शुभकामनाएँ!");
}

TEST_F(OnlineLudo, APresetChosenByKeysShowsOnTheSendersCardAsItWasWritten) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    GameData().staticGameData.chat_msg = {"<font color='red'>Hi</font>", "Good luck!"};
    OpenFromCard(0, "btnChat", "CHAT_SCREEN");
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "ludo-chat");
    auto& presets = Match()
                        .inGameUIManager->ScreenOf(INGAME_STATE::CHAT_SCREEN)
                        .Find<PresetChatController>("PresetChatBG");
    game->Focus(presets.FirstMessage()->Get<Button>());
    game->Hit(Key::Select);
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "PLAY");
    EXPECT_TRUE(Card(0).Find("chatmsg").IsActive());
    EXPECT_EQ(Card(0).Find("chatmsg/txtChatmsg").Config<std::string>("text"), "<font color='red'>Hi</font>");
    ShootInLanguages(*game, "ludo-bubble");
    EXPECT_FALSE(Card(2).Find("chatmsg").IsActive());

    // The opponent's profile; blocked, their messages show no bubble.
    OpenFromCard(2, "imgPic", "USER_PROFILE");
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "ludo-profile");
    game->Press("BtnBlockChat");
    game->Hit(Key::Back);
    game->Wait(0.5);
    Bus().onPresetChatReceive(R"({"a":2,"b":"Well played"})");
    game->Step();
    EXPECT_FALSE(Card(2).Find("chatmsg").IsActive());
}

// The hint on adding a buddy lies over the profile popup and goes when it closes, also when the match
// itself moves on to another state.
TEST_F(OnlineLudo, TheBuddyHintOfAProfileGoesWithIt) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    Node& hint = Match().inGameUIManager->Tutorial().GetNode();
    OpenFromCard(2, "imgPic", "USER_PROFILE");
    ASSERT_TRUE(hint.IsActive());
    EXPECT_TRUE(hint.Find("Dialogues/AddBuddyProfile").IsActive());
    Match().inGameUIManager->TransitionToState(INGAME_STATE::PAUSE);
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "PAUSE");
    EXPECT_FALSE(hint.IsActive());
}

TEST_F(OnlineLudo, AReportIsSentOnceWithBothReasonsAndItsButtonStaysHidden) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    const std::string culprit = Live()->seats[1].player._id;
    OpenFromCard(2, "imgPic", "USER_PROFILE");
    game->Press("BtnReportPlayer");
    ASSERT_EQ(game->MatchState(), "REPORT_PLAYER");
    EXPECT_EQ(game->TextAt("ReportPlayerScreen/Parent/ProfileAreaBg/ProfileStats/NameBox/Text"),
              Live()->seats[1].player.sName);
    ShootInLanguages(*game, "ludo-report");
    game->Press("CategoryProfile/OffenseToggle");
    game->Press("CategoryName/OffenseToggle");
    game->Press("Parent/BtnSubmit");
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "USER_PROFILE");
    EXPECT_FALSE(Match().inGameUIManager->Find("UserProfileScreen/BtnReportPlayer").IsActive());

    game->Hit(Key::Back);
    game->Wait(0.5);
    OpenFromCard(2, "imgPic", "USER_PROFILE");
    EXPECT_FALSE(Match().inGameUIManager->Find("UserProfileScreen/BtnReportPlayer").IsActive());
    // The opponent is one of the server's computer players, whom it does not take reports of.
    const auto sent = Wire().RequestsTo("/report/player");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PayloadOf(sent[0]),
              (Json{{"_culpritId", culprit}, {"reason", "offensivePhoto,offensiveName"}}));
    EXPECT_EQ(GamePlayPrefs::reportedPlayerCount.Get(), 1);
}

TEST_F(OnlineLudo, TheBuddyHintGoesWithTheProfileWhateverTakesItsPlace) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    Node& hint = Match().inGameUIManager->Find("TutorialInGame");
    OpenFromCard(2, "imgPic", "USER_PROFILE");
    ASSERT_TRUE(hint.IsActive()) << "a first profile shows the hint";
    // An incoming challenge opens its popup in the profile's place.
    Match().inGameUIManager->TransitionToState(INGAME_STATE::NEW_CHALLENGE);
    game->Wait(0.5);
    EXPECT_FALSE(hint.IsActive());
    EXPECT_TRUE(IsTutorialShown(TUT_INGAME_SCREENS::AddBuddyProfile));
}

TEST_F(OnlineLudo, AGiftOfTheLastTenCoinsFliesAndOneCoinShortNothingGoes) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    const auto flights = [] { return std::ssize(Match().gamePlay->Children()); };
    const auto before = flights();
    Profile().nTotalChips = 10;
    OpenFromCard(2, "btnGift", "GIFT_SCREEN");
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "ludo-gifts");
    game->Focus("ScrollView/Viewport/Content/0");
    game->Hit(Key::Select);
    game->Wait(0.3);
    EXPECT_EQ(game->MatchState(), "PLAY");
    EXPECT_EQ(Profile().nTotalChips, 0u);
    EXPECT_EQ(flights(), before + 1) << "the server relayed the gift to its sender";
    ASSERT_TRUE(game->WaitUntil([] { return GameConstants::CanSendGift.Get() == 1; }, 10));

    Profile().nTotalChips = 9;
    OpenFromCard(2, "btnGift", "GIFT_SCREEN");
    game->Hit(Key::Select);
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "PLAY");
    EXPECT_EQ(Profile().nTotalChips, 9u);
    EXPECT_EQ(flights(), before);
    EXPECT_TRUE(Match().inGameUIManager->Find("NotEnoughCoinsNotice").IsActive());
}

TEST_F(OnlineLudo, APickEndsTheCountdownAndWithTheSwitchOffTheThrowGoesAtOnce) {
    StartTable(true, {6, 3, 5, 2});
    ASSERT_TRUE(AwaitOwnRoll());
    game->Hit(Key::Select);
    ASSERT_TRUE(game->WaitUntil([] { return OwnCard().isUndoTimerInProgress; }, 5));
    ASSERT_TRUE(Match().users[0]->userPawn[0]->pawnAction->IsPickable());
    game->Focus(Match().users[0]->userPawn[0]->pawnAction->GetButton());
    game->Hit(Key::Select);
    EXPECT_FALSE(OwnCard().isUndoTimerInProgress);
    game->Wait(0.3);
    EXPECT_EQ(Live()->board[0].tokens[0], 0) << "the pick carried the throw";
    EXPECT_FALSE(Live()->turn.isUndone);

    ASSERT_TRUE(AwaitOwnRoll()) << "a six rolls again";
    auto& undoSwitch = Match()
                           .inGameUIManager->ScreenOf(INGAME_STATE::UNDO_MESSAGE_SCREEN)
                           .Find<Toggle>("Parent/Content/UndoOnParent/Toggle");
    undoSwitch.SetIsOn(false);
    game->Hit(Key::Select);
    game->Wait(0.2);
    EXPECT_NE(Live()->turn.phase, StandIn::Turn::Phase::Rolling) << "thrown while the dice still rolls";
    EXPECT_FALSE(OwnCard().isUndoTimerPlayed);
}

TEST_F(OnlineLudo, TheUndoPopupClosesWhenThePlayersNextTurnBegins) {
    StartTable(true, {});
    ASSERT_TRUE(AwaitOwnRoll());
    const std::uint32_t counter = GamePlayPrefs::GetTableInit().iTurnCounter;
    OwnCard().OnBtnClickUndo();
    EXPECT_EQ(game->MatchState(), "UNDO_MESSAGE_SCREEN") << "out of the countdown it explains";
    ASSERT_TRUE(game->WaitUntil(
        [counter] {
            const TableInit& table = GamePlayPrefs::GetTableInit();
            return table.iTurnCounter > counter + 1 && table.GetCurrTurnId() == table.GetUser()->GetTurnId();
        },
        120));
    EXPECT_EQ(game->MatchState(), "PLAY");
}

TEST_F(OnlineLudo, AnUndoNeedsTheWalletToCoverItsPriceAndACutKeepsTheCount) {
    StartTable(true, {4, 2, 3, 5});
    ASSERT_TRUE(AwaitOwnRoll());
    Profile().nTotalGems = 0;
    game->Hit(Key::Select);
    ASSERT_TRUE(game->WaitUntil([] { return OwnCard().isUndoTimerInProgress; }, 5));
    game->Hit(Key::Select);
    EXPECT_EQ(game->MatchState(), "UNDO_MESSAGE_SCREEN");
    EXPECT_FALSE(OwnCard().isUndoUsed);
    EXPECT_EQ(Profile().nTotalGems, 0u) << "no wrap below zero";
    EXPECT_EQ(GamePlayPrefs::UndoCounter.Get(), 0);

    GamePlayPrefs::SetUndoCounter(2);
    GamePlayPrefs::Run().isConnectionLost = true;
    Match().Reset();
    EXPECT_EQ(GamePlayPrefs::UndoCounter.Get(), 2) << "for the resumed table";
    GamePlayPrefs::Run().isConnectionLost = false;
}

}  // namespace
}  // namespace Tarvelo
