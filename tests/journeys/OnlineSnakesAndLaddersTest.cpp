#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "economy/spin/WatchAndSpin.h"
#include "engine/base/Strings.h"
#include "engine/core/Stage.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Input.h"
#include "menus/notices/GeneralNotificationStatus.h"
#include "online/AnimCurves.h"
#include "online/snl/MPResultScreenSNL.h"
#include "online/snl/SNLSocketWrapper.h"
#include "online/snl/ServerPlayerProfileSNL.h"
#include "online/snl/Ui2pMP.h"
#include "online/table/TableInit.h"
#include "online/table/TableMessages.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/time/TimeManagement.h"
#include "snl/SNLConstants.h"
#include "snl/board/BoardController.h"
#include "snl/board/DiceController.h"
#include "snl/board/TokenController.h"
#include "snl/board/WarpMaps.h"
#include "snl/match/InGameController.h"
#include "snl/match/InGameUi.h"
#include "social/buddies/BuddyRecords.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatMessageData.h"
#include "social/chat/CustomChatController.h"
#include "social/chat/PresetChatController.h"
#include "social/gifts/GiftScreen.h"
#include "social/profile/UserProfileManager.h"
#include "social/report/ReportPlayerManager.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo::SNL {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kStake = 250;
constexpr int kLobby = 2;
// Never a 1: the computer stays at home.
constexpr int kComputersRoll = 2;

class OnlineSnakesAndLadders : public ServerJourney {
protected:
    static InGameUi& Ui() { return GameControllerSNL::GetInstance()->inGameUi(); }
    static BoardController& Board() { return Ui().board(); }
    StandIn::Table& Live() {
        return *Server().tables.Find([](const StandIn::Table&) { return true; });
    }

    // Takes a seat at a public table, which a computer player fills, and enters the match as the waiting
    // room would once the table runs.
    void SitDown() {
        LaunchOnline();
        Root().TransitToGame(Games::SNL);
        game->Wait(1);
        Bus().onTableInit.Add(this, &OnlineSnakesAndLadders::OnRecord);
        TakeSeat();
    }
    void TakeSeat() {
        isPlaying = false;
        Root().socketHandler->CallEmit("SNL_public_room",
                                       Json{{"iLobbyId", kLobby}, {"iLobbyChips", kStake}});
        ASSERT_TRUE(game->WaitUntil([this] { return isPlaying; }, 30));
    }
    struct Killed {};
    // By keys, as `play` does; `midway` runs once, after that many turns, and may throw Killed to stop.
    void PlayOn(int turns = -1, const std::function<void()>& midway = {}) try {
        for (bool done = !midway; game->MatchState() != "ResultScreenOnline";) {
            if (!done && turnsCompared >= turns) {
                done = true;
                midway();
            }
            if (const Button* die = Board().Dice().DieButton(); die && die->IsUsable()) {
                game->Focus(*die);
                game->Hit(Key::Select);
            } else {
                game->Step();
            }
        }
    } catch (const Killed&) {
    }

    void OnRecord(const std::string& text) {
        const std::optional<TableInit> table = FromJson<TableInit>(text);
        if (!table || table->eStatus != "Running") return;
        if (!isPlaying) {
            isPlaying = true;
            GamePlayPrefs::RunningGameTableId.Set(table->_id);
            GamePlayPrefs::GetTableInit() = *table;
            SNLConstants::Run().currentGameMode = GameMode::publicMP;
            if (onRunning) onRunning(*table);
            return Ui().StartGame();
        }
        if (!table->bNewTurnStart) return;
        // What was missed while the connection was down is mended by this record.
        if (std::exchange(isCutOff, false)) return;
        // Before the record lays the tokens: the board must have come to rest where the server has them.
        ++turnsCompared;
        for (const TokenController* token : Board().tokens) {
            const auto seat = std::ranges::find_if(table->aPlayers, [&](const TableInitPlayerData& player) {
                return table->GetSequenceId(player.GetTurnId()) == token->tokenId;
            });
            const int box = std::max(token->boxId, -1);
            if (token->IsMoving() || box != seat->aTokens.L0)
                mismatches.push_back(fmt::format("turn {}: token {} at {} for {}", table->iTurnCounter,
                                                 token->tokenId, box, seat->aTokens.L0));
        }
    }

    // The local player, who sits first, takes the longest roll that lands highest; the computer never
    // leaves home.
    static std::deque<int> WinningScript(int boardNumber) {
        const std::vector<WarpBox>& warps = WarpMaps::All().at(boardNumber).warps;
        const auto after = [&](int box) {
            const auto warp = std::ranges::find(warps, box, &WarpBox::startBoxId);
            return warp == warps.end() ? box : warp->endBoxId;
        };
        std::deque<int> rolls{1, kComputersRoll};
        for (int box = 1; box < SNLConstants::BoardSize;) {
            int best = 0;
            for (int roll = 1; roll <= 6 && box + roll <= SNLConstants::BoardSize; ++roll) {
                if (best == 0 || after(box + roll) > after(box + best)) best = roll;
            }
            box = after(box + best);
            rolls.insert(rolls.end(), {best, kComputersRoll});
        }
        return rolls;
    }

    // The red missed-turn dots on the strip "You" or "Other".
    static int RedDots(const char* strip) {
        int red = 0;
        for (int dot = 1; dot <= ServerPlayerProfileSNL::kDots; ++dot) {
            red +=
                Ui().Find<Image>(fmt::format("Ui2pMP/Bar/{}/ImgToken/AutoMove{}", strip, dot)).GetSprite() ==
                AnimCurves::redDot;
        }
        return red;
    }
    // Unplugs the device until the server has counted `misses` missed turns of the local player, or has put
    // the player out.
    void CutOffUntilMissed(int misses) {
        Wire().SetReachable(false);
        isCutOff = true;
        // The sixth miss ends the table, which the server then keeps among the closed ones.
        ASSERT_TRUE(game->WaitUntil(
            [&] {
                const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
                return !table || table->seats[0].misses >= misses;
            },
            80));
        Wire().SetReachable(true);
    }

    bool isPlaying = false;
    bool isCutOff = false;
    std::function<void(const TableInit&)> onRunning;
    int turnsCompared = 0;
    std::vector<std::string> mismatches;
};

TEST_F(OnlineSnakesAndLadders, APublicTableIsPlayedByKeysInStepWithTheServerToThePayout) {
    onRunning = [this](const TableInit& table) {
        Server().referee.dice.script = WinningScript(table.iBoardNumber);
    };
    SitDown();
    const std::int64_t walletBefore = Account().nTotalChips;
    const std::uint64_t coinsBefore = Profile().nTotalChips;
    EXPECT_EQ(game->TextAt("Ui2pMP/Bar/You/TxtName"), "You");
    EXPECT_EQ(game->TextAt("Ui2pMP/Bar/Other/TxtName"), "Computer 1");
    EXPECT_EQ(game->TextAt("BackButton/TopPanel/MainPanel/Data/TxtCoins"), "475");
    if (const char* shots = std::getenv("BRIMVALE_SHOTS")) {
        game->Shot(fmt::format("{}/snl-prize-a.png", shots));
        game->Wait(0.8);
        game->Shot(fmt::format("{}/snl-prize-b.png", shots));
        game->Wait(4);
        game->Shot(fmt::format("{}/snl-prize-c.png", shots));
    }
    EXPECT_EQ(game->TextAt("Ui2pMP/Bar/Other/TxtCoins"),
              FormatAmount(Live().seats[1].player.nTotalChips - kStake));

    const Json turns = game->Play();
    ASSERT_EQ(game->MatchState(), "ResultScreenOnline");
    EXPECT_THAT(mismatches, IsEmpty());
    EXPECT_GT(turnsCompared, 10);
    EXPECT_EQ(turns.back()["board"]["0"], 100);
    EXPECT_EQ(game->TextAt("ResultScreenOnline/Image/Stats/PlayerInfo1/CoinsText"), "475");
    EXPECT_EQ(game->TextAt("ResultScreenOnline/Image/Stats/PlayerInfo2/CoinsText"), "Lost");
    EXPECT_EQ(Account().nTotalChips, walletBefore + 475);
    EXPECT_EQ(Profile().nTotalChips, coinsBefore + 475);
    EXPECT_EQ(Profile().SMW, 1);

    // Shown again, the result is not booked again.
    Ui().TransitionState(InGameState::Game);
    Ui().TransitionState(InGameState::ResultScreenOnline);
    game->Wait(0.5);
    EXPECT_EQ(Profile().nTotalChips, coinsBefore + 475);
    EXPECT_EQ(Profile().SMW, 1);
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

TEST_F(OnlineSnakesAndLadders, AnIdlePlayerRollsWhenTheRingRunsOutAndTheServerCountsNoMiss) {
    SitDown();
    ASSERT_TRUE(game->WaitUntil([] { return Board().Dice().DieButton()->IsUsable(); }));
    const std::uint32_t counter = GamePlayPrefs::GetTableInit().iTurnCounter;
    const Image& ring = Ui().Find<Image>("Ui2pMP/ProfileYou/ImgTimer");
    game->Wait(7.5);
    EXPECT_NEAR(ring.FillAmount(), 0.5, 0.05);
    EXPECT_TRUE(Board().Dice().DieButton()->IsUsable());
    game->Wait(10);
    EXPECT_GT(GamePlayPrefs::GetTableInit().iTurnCounter, counter);
    EXPECT_EQ(Live().seats[0].misses, 0);
    EXPECT_THAT(mismatches, IsEmpty());
}

TEST_F(OnlineSnakesAndLadders, SeededGamesStayInStepWithTheServerThroughADroppedConnection) {
    // Of the six, the computer wins four.
    SitDown();
    std::int64_t seatWallet = Account().nTotalChips + kStake;
    for (int table = 0; table < 6; ++table) {
        const std::int64_t walletBefore = Account().nTotalChips;
        EXPECT_EQ(walletBefore, seatWallet - kStake) << "one stake a table";
        const std::uint64_t coinsBefore = Profile().nTotalChips;
        turnsCompared = 0;
        const std::size_t connections = Wire().socketUrls.size();
        if (table == 1) {
            PlayOn(8, [this] {
                Wire().DropConnections();
                isCutOff = true;
            });
            EXPECT_GT(Wire().socketUrls.size(), connections) << "the game came back";
        } else {
            PlayOn();
        }
        EXPECT_THAT(mismatches, IsEmpty()) << "table " << table;
        EXPECT_GT(turnsCompared, 10);
        const bool hasWon = GamePlayPrefs::GetTableInit().GetUser()->eStatus == "Won";
        EXPECT_FALSE(isCutOff);
        EXPECT_EQ(Account().nTotalChips - walletBefore, hasWon ? 475 : 0) << "table " << table;
        EXPECT_EQ(Profile().nTotalChips - coinsBefore, hasWon ? 475u : 0u);
        game->Press("BtnMenu");
        game->Wait(1);
        // Leaving a match may bring an advertisement.
        if (game->FocusPath().find("Interstitial") != std::string::npos)
            game->Press("Interstitial/Frame/BtnClose");
        // The experience of these games brings a level up in the menu's chain.
        if (game->Screen() == "LevelUpPopUp") {
            game->Wait(2);
            game->Press("OkayBtn");
            ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "MainMenu"; }, 10));
        }
        ASSERT_EQ(game->Screen(), "MainMenu");
        seatWallet = Account().nTotalChips;
        TakeSeat();
    }
}

TEST_F(OnlineSnakesAndLadders, AGameKilledMidMatchResumesOnTheSameBoardWithoutASecondStake) {
    // Both enter at once, so that the board to come back to has both tokens on it.
    onRunning = [this](const TableInit&) { Server().referee.dice.script = {1, 1, 3, 4, 5, 6}; };
    SitDown();
    PlayOn(6, [this] { throw Killed(); });
    game->Restart(FromSeconds(2));
    game->ReachMainMenu();
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }));
    const std::int64_t wallet = Account().nTotalChips;
    Root().TransitToGame(Games::SNL);
    game->Wait(1);
    Bus().onTableInit.Add(this, [this](const std::string& text) { OnRecord(text); });
    turnsCompared = 0;
    game->Press("BtnOnlineMode");
    EXPECT_EQ(game->Screen(), "ResumingPopup");
    ShootInLanguages(*game, "snl-resuming");
    ASSERT_TRUE(game->WaitUntil([this] { return game->MatchState() == "Game"; }, 10));
    ShootInLanguages(*game, "snl-resumed");
    // The tokens stand where the server has them, each of its player.
    for (const TokenController* token : Board().tokens) {
        EXPECT_FALSE(token->IsMoving());
        EXPECT_EQ(std::max(token->boxId, -1), Live().board.at(token->tokenId).tokens[0]) << token->tokenId;
        EXPECT_EQ(token->userId, Live().seats.at(token->tokenId).player._id);
    }

    PlayOn();
    EXPECT_THAT(mismatches, IsEmpty());
    EXPECT_GT(turnsCompared, 3);
    const bool hasWon = GamePlayPrefs::GetTableInit().GetUser()->eStatus == "Won";
    EXPECT_EQ(Account().nTotalChips, wallet + (hasWon ? 475 : 0));
}

TEST_F(OnlineSnakesAndLadders, ACutConnectionCountsDownAndThePlayGoesOnWhenItComesBack) {
    SitDown();
    const std::int64_t walletBefore = Account().nTotalChips;
    const std::uint64_t coinsBefore = Profile().nTotalChips;
    PlayOn(4, [] { throw Killed(); });
    Wire().SetReachable(false);
    isCutOff = true;
    game->Step();
    Node& panel = Ui().Find("Game/DisconnectPanel");
    const Node& count = Ui().Find("Game/DisconnectPanel/TxtDcTimer");
    ASSERT_TRUE(panel.IsLive());
    EXPECT_FALSE(count.IsLive()) << "the count shows only from a minute before the end";
    EXPECT_FALSE(Board().Dice().DieButton()->IsUsable());
    game->Wait(35);
    ASSERT_TRUE(count.IsLive());
    EXPECT_EQ(game->TextAt("DisconnectPanel/TxtDcTimer"), "55");
    ShootInLanguages(*game, "snl-disconnected");
    ExpectFitForTheSofa();

    Wire().SetReachable(true);
    ASSERT_TRUE(game->WaitUntil([&] { return !panel.IsLive(); }, 10));
    EXPECT_EQ(game->MatchState(), "Game");
    PlayOn();
    EXPECT_FALSE(isCutOff) << "a record came after the return";
    EXPECT_THAT(mismatches, IsEmpty());
    EXPECT_GT(turnsCompared, 4);
    const bool hasWon = GamePlayPrefs::GetTableInit().GetUser()->eStatus == "Won";
    EXPECT_EQ(Account().nTotalChips - walletBefore, hasWon ? 475 : 0);
    EXPECT_EQ(Profile().nTotalChips - coinsBefore, hasWon ? 475u : 0u);
}

// The game rolls for an idle player, so only a player cut off misses turns: the dots show the server's
// count when the connection comes back, and the sixth miss puts the player out.
TEST_F(OnlineSnakesAndLadders, MissedTurnsFillTheDotsAndTheSixthPutsThePlayerOut) {
    // Nobody leaves home, so the match lasts.
    onRunning = [this](const TableInit&) { Server().referee.dice.script = std::deque<int>(400, 2); };
    SitDown();
    const std::int64_t walletBefore = Account().nTotalChips;
    for (const int misses : {3, 5}) {
        CutOffUntilMissed(misses);
        ASSERT_TRUE(game->WaitUntil([&] { return RedDots("You") == misses; }, 40)) << misses;
        EXPECT_EQ(RedDots("Other"), 0);
    }
    ShootInLanguages(*game, "snl-five-dots");
    ExpectFitForTheSofa();
    // Back in play, the game rolls on time again and the server counts no further miss.
    game->Wait(40);
    EXPECT_EQ(Live().seats[0].misses, 5);
    EXPECT_EQ(game->MatchState(), "Game");

    CutOffUntilMissed(6);
    ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "ResultScreenOnline"; }, 40));
    EXPECT_EQ(GamePlayPrefs::GetTableInit().GetUser()->eStatus, "AutoExit");
    EXPECT_EQ(game->TextAt("congo_Text"), "Auto Moves Exhausted");
    EXPECT_EQ(Account().nTotalChips, walletBefore);
    EXPECT_THAT(mismatches, IsEmpty());
}

TEST(TurnTime, CountsEverySecondToTheDeadline) {
    const DateTime now = FromUnixMilliseconds(1'800'000'000'000);
    const std::pair<double, float> cases[] = {{75, 75}, {20, 20}, {60, 60}, {-3, -3}, {0.5, 0.5f}};
    for (const auto& [ahead, seconds] : cases) {
        std::string deadline = IsoDateText(now + FromSeconds(ahead));
        deadline.pop_back();
        EXPECT_FLOAT_EQ(SecondsUntil(deadline, now), seconds) << deadline;
    }
    EXPECT_EQ(SecondsUntil("soon", now), 0);
}

// A table of two without the server: the test speaks for it.
class OnlineTable : public OnlineSnakesAndLadders {
protected:
    static constexpr int kOwnBox = 12;
    static constexpr int kOtherBox = 40;

    void SetUp() override {
        LaunchToMenu({.server = "none"});
        Root().TransitToGame(Games::SNL);
        game->Wait(1);
        WarpMaps::All() = {{{{99, 9, {}}}}};
        Profile()._id = "me";
        table = {._id = "t1",
                 .eGameType = "SNL",
                 .eRoomMode = "Public",
                 .iLobbyId = kLobby,
                 .iLobbyChips = kStake,
                 .iTotalPlayer = 2,
                 .eStatus = "Running",
                 .iTurnCounter = 7,
                 .iCurrentTurnId = 1,
                 .aPlayers = {{._userId = "other",
                               .sName = "Asha",
                               .nTotalChips = 1000,
                               .iTurnId = 1,
                               .aTokens = {kOtherBox}},
                              {._userId = "me", .sName = "Me", .iTurnId = 2, .aTokens = {kOwnBox}}}};
        GamePlayPrefs::RunningGameTableId.Set("t1");
        GamePlayPrefs::GetTableInit() = table;
        SNLConstants::Run().currentGameMode = GameMode::publicMP;
    }

    // The next turn of `turnId`, with `dice`.
    void Turn(int turnId, int dice) {
        table.iTurnCounter++;
        table.iCurrentTurnId = turnId;
        table.iDiceValue = dice;
        table.bNewTurnStart = true;
        table.timestamp = Deadline(15);
        Send();
    }
    void Send() {
        Bus().onTableInit(ToJson(table));
        game->Step();
    }
    static std::string Deadline(double seconds) {
        std::string text = IsoDateText(TimeManagement::Instance().GetCurrentTime(TimeStandards::UTC) +
                                       TimeManagement::kIstOffset + FromSeconds(seconds));
        text.pop_back();
        return text;
    }
    static TokenController& Token(int id) { return *Board().tokens.at(id); }
    TableInitPlayerData& Own() { return table.aPlayers[1]; }
    TableInitPlayerData& Other() { return table.aPlayers[0]; }

    TableInit table;
};

TEST_F(OnlineTable, AResumedMatchLaysTheBoardAndFollowsTheServersTurnsAndDice) {
    SNLConstants::Run().isGameResumed = true;
    Ui().StartGame();
    EXPECT_EQ(Token(0).boxId, kOwnBox);
    EXPECT_EQ(Token(1).boxId, kOtherBox);
    // A retried start hears each message once.
    const int listeners = Bus().onTableInit.Count();
    Ui().Find<SNLSocketWrapper>("Game").GameInit();
    EXPECT_EQ(Bus().onTableInit.Count(), listeners);

    GamePlayPrefs::GetTableInit().aPlayers[0].isPlayerReported = true;
    Turn(2, 3);
    EXPECT_FALSE(SNLConstants::Run().isGameResumed);
    EXPECT_TRUE(GamePlayPrefs::GetTableInit().aPlayers[0].isPlayerReported)
        << "what only this device knows stays";
    ASSERT_TRUE(Board().Dice().DieButton()->IsUsable());
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("Ui2pMP/BtnDice"));
    // The own roll is on screen already when its broadcast comes.
    Bus().onThrowDiceSNL(R"({"iTurnCounter":8,"iCurrentTurnId":2,"iDiceValue":3})");
    game->Step();
    EXPECT_TRUE(Board().Dice().DieButton()->IsUsable());
    game->Hit(Key::Select);
    game->Wait(3);
    EXPECT_EQ(Token(0).boxId, kOwnBox + 3);

    Own().aTokens.L0 = kOwnBox + 3;
    Turn(1, 4);
    EXPECT_FALSE(Board().Dice().DieButton()->IsUsable());
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("ProfileYou/ImgDiceHolder"));
    EXPECT_EQ(Ui().Find("Ui2pMP/BtnDice").WorldPosition(), Ui().Find("Ui2pMP/BtnDiceComp").WorldPosition());
    // The value of the turn's record is the one shown.
    Bus().onThrowDiceSNL(R"({"iTurnCounter":9,"iCurrentTurnId":1,"iDiceValue":6})");
    game->Wait(3);
    EXPECT_EQ(Token(1).boxId, kOtherBox + 4);

    // The record of another table changes nothing, and the server's positions hold over the board's.
    TableInit stale = table;
    stale._id = "t0";
    stale.iTurnCounter = 10;
    stale.bNewTurnStart = true;
    stale.aPlayers[0].aTokens.L0 = 2;
    Bus().onTableInit(ToJson(stale));
    game->Step();
    EXPECT_EQ(GamePlayPrefs::GetTableInit()._id, "t1");
    EXPECT_EQ(Token(1).boxId, kOtherBox + 4);
    Other().aTokens.L0 = kOtherBox + 5;
    Turn(2, 1);
    EXPECT_EQ(Token(1).boxId, kOtherBox + 5);
}

TEST_F(OnlineTable, ARecordThatLeavesFieldsOutKeepsWhatTheTableSaidBefore) {
    Ui().StartGame();
    Turn(2, 3);
    // A turn told in a few fields: the seats, the stake and the room stay as they were.
    Bus().onTableInit(Json{
        {"_id", "t1"},
        {"eStatus", "Running"},
        {"iTurnCounter", 9},
        {"iCurrentTurnId", 1},
        {"iDiceValue", 4},
        {"bNewTurnStart", true},
        {"timestamp",
         Deadline(15)}}.dump());
    game->Step();
    const TableInit& stored = GamePlayPrefs::GetTableInit();
    ASSERT_EQ(stored.aPlayers.size(), 2u);
    EXPECT_EQ(stored.iLobbyChips, static_cast<std::uint32_t>(kStake));
    EXPECT_EQ(stored.eRoomMode, "Public");
    EXPECT_EQ(stored.iTurnCounter, 9u);
    // The other seat's turn, on the board.
    EXPECT_FALSE(Board().Dice().DieButton()->IsUsable());
    EXPECT_EQ(Board().turn.Get(), &Token(1));

    // Without a new turn, a record changes the table and starts nothing.
    Bus().onTableInit(Json{{"_id", "t1"}, {"eStatus", "Running"}, {"iCurrentTurnId", 2}}.dump());
    game->Step();
    EXPECT_FALSE(Board().Dice().DieButton()->IsUsable());
}

TEST_F(OnlineTable, AfterAReconnectTheMatchAsksForItsTableOrShowsThatItEnded) {
    Ui().StartGame();
    Turn(2, 3);
    auto& protocol = Ui().Find<SNLSocketWrapper>("Game");
    SocketEventReceiver::onSocketConnected();
    EXPECT_TRUE(protocol.isGameReconnected);
    Turn(1, 2);
    EXPECT_FALSE(protocol.isGameReconnected) << "the table has answered";

    std::vector<GeneralNotificationStatus> notices;
    SNLSocketWrapper::lastGameNoticePopupSNLEvent.Add(
        this, [&](GeneralNotificationStatus status) { notices.push_back(status); });
    Profile().aLastGame = R"({"_tableId":"t1","sSysFlag":"won_game"})";
    SocketEventReceiver::onSocketConnected();
    EXPECT_FALSE(protocol.isGameReconnected);
    EXPECT_EQ(Ui().currentState, InGameState::LastGameNoticePopup);
    EXPECT_THAT(notices, ElementsAre(GeneralNotificationStatus::won_game));
    EXPECT_TRUE(GamePlayPrefs::RunningGameTableId.Get().empty());
    SNLSocketWrapper::lastGameNoticePopupSNLEvent.RemoveAll(this);
}

TEST_F(OnlineTable, ADestroyedTableLeavesForTheMenu) {
    Ui().StartGame();
    Turn(2, 3);
    table.eStatus = "Destroyed";
    Send();
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_TRUE(GamePlayPrefs::RunningGameTableId.Get().empty());
    EXPECT_EQ(GamePlayPrefs::GetConnectedRoomData()->_tableId, "");
}

TEST_F(OnlineTable, BackInFrontTheRingTakesUpTheWholeTimeThatIsLeft) {
    Ui().StartGame();
    Turn(2, 3);
    GamePlayPrefs::GetTableInit().timestamp = Deadline(70);
    Service<Stage>().NotifyFocus(false);
    Service<Stage>().NotifyFocus(true);
    game->Step();
    EXPECT_NEAR(Ui().inGameController().currTimer, 70, 0.1);
}

TEST_F(OnlineTable, AFinishedTableShowsItsResultOnceAndBooksItOnce) {
    Ui().StartGame();
    Turn(2, 3);
    const std::uint64_t coins = Profile().nTotalChips;
    table.eStatus = "Finished";
    Own().eStatus = "Won";
    Own().iWonRank = 1;
    Own().nGameLadderClimbed = 1;
    Own().nLadderClimbed = 40;
    Own().aTokens.L0 = 100;
    Other().eStatus = "Lost";
    Other().iWonRank = 2;
    Send();
    Send();
    EXPECT_EQ(game->MatchState(), "ResultScreenOnline");
    EXPECT_TRUE(GamePlayPrefs::RunningGameTableId.Get().empty());
    EXPECT_EQ(Profile().nTotalChips, coins + 475);
    EXPECT_EQ(Profile().SMW, 1);
    EXPECT_EQ(Profile().nLadderClimbed, 1);
    // The game's own ladders: 1 - 0 + 8.
    EXPECT_EQ(game->TextAt("RankStat/Stat/DataText"), "9");
    EXPECT_EQ(Profile().nSNLRatings, 9);
    ExpectFitForTheSofa();

    game->Focus("RankStat");
    game->Hit(Key::Select);
    EXPECT_EQ(game->TextAt("RankStat/Description/LblPerformance_Rating"), "Performance Rating");
    game->Wait(1.6);
    EXPECT_FALSE(game->TextAt("RankStat/Description/LblPerformance_Rating"));
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

// Back after a kill, the game took the server's profile once the table had ended: it holds the payout and
// the win already, and the result screen shows them without booking them again.
TEST_F(OnlineTable, AResultThatCameWithTheServersProfileIsShownAndNotBookedAgain) {
    Ui().StartGame();
    Turn(2, 3);
    Profile().nTotalChips = 1475;
    Profile().SMW = 1;
    Profile().nLadderClimbed = 1;
    Profile().aLastGame = JsonText(Json{{"_tableId", "t1"},
                                        {"iWonRank", 1},
                                        {"iWonAmount", 475},
                                        {"eGameType", "SNL"},
                                        {"sSysFlag", "won_game"}});
    table.eStatus = "Finished";
    Own().eStatus = "Won";
    Own().iWonRank = 1;
    Own().nGameLadderClimbed = 1;
    Own().aTokens.L0 = 100;
    Other().eStatus = "Lost";
    Other().iWonRank = 2;
    Send();
    EXPECT_EQ(game->MatchState(), "ResultScreenOnline");
    EXPECT_EQ(game->TextAt("PlayerInfo1/CoinsText"), "475");
    EXPECT_EQ(Profile().nTotalChips, 1475u);
    EXPECT_EQ(Profile().SMW, 1);
    EXPECT_EQ(Profile().nLadderClimbed, 1);
}

TEST_F(OnlineTable, APrivateTableListsWinnersByRankAndTheOthersFromTheBottom) {
    Ui().StartGame();
    table.eStatus = "Finished";
    table.eRoomMode = "Private";
    table.vPrivateCode = "01234567";
    table.aPlayers.push_back({._userId = "third", .sName = "Ravi", .iTurnId = 3, .eStatus = "Won"});
    Other().eStatus = "Won";
    Other().iWonRank = 1;
    Own().eStatus = "Lost";
    Own().iMissTurn = 6;
    Own().nGameSnakeBites = 3;
    Own().nSnakeBites = 30;
    const int xp = Profile().nExp;
    Send();
    ASSERT_EQ(game->MatchState(), "ResultScreenOnline");
    const auto row = [this](int index, const char* field) {
        return game->TextAt(fmt::format("PlayerInfo{}/{}", index, field)).value_or("");
    };
    EXPECT_THAT((std::array{row(1, "NameText"), row(2, "NameText"), row(3, "NameText")}),
                ElementsAre("Asha", "Ravi", "Me"));
    // The house takes its tenth of the pot.
    EXPECT_EQ(row(1, "CoinsText"), "450");
    EXPECT_EQ(row(2, "CoinsText"), "Won") << "a win without a place is no place";
    EXPECT_EQ(row(3, "CoinsText"), "Lost");
    EXPECT_EQ(game->TextAt("Image/Stats/RoomCode"), "Room Code: 01234567");
    EXPECT_EQ(game->TextAt("congo_Text"), "Auto Moves Exhausted");
    // The snakes of this game: min(0 - 3 - 8, 0).
    EXPECT_EQ(game->TextAt("RankStat/Stat/DataText"), "-11");
    EXPECT_EQ(Profile().nExp, xp);
    EXPECT_EQ(game->TextAt("XPStat/Stat/DataText"), "+0");
    EXPECT_EQ(Profile().SML, 1);
}

TEST_F(OnlineTable, TheCardsShowMissedTurnsMessagesAndGifts) {
    Ui().StartGame();
    Turn(1, 2);
    Own().iMissTurn = 1;
    Turn(2, 2);
    // A dot pulses for two seconds before it stays red.
    game->Wait(2.1);
    EXPECT_EQ(RedDots("You"), 1);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), "You ran out of time!");
    Own().iMissTurn = 3;
    Turn(1, 2);
    game->Wait(2.1);
    EXPECT_EQ(RedDots("You"), 3);
    Other().iMissTurn = 9;
    Turn(2, 2);
    game->Wait(2.1);
    EXPECT_EQ(RedDots("Other"), ServerPlayerProfileSNL::kDots);
    EXPECT_EQ(game->TextAt("Bar/Other/TxtCoins"), "750");
    ExpectFitForTheSofa();

    // A message in mid-animation starts again from the bubble's full size.
    Node& bubble = Ui().Find("Ui2pMP/ProfileCom/ChatMsg");
    const Vec2 size = bubble.Size();
    Bus().onPresetChatReceive(R"({"a":1,"b":"Hello"})");
    game->Wait(0.1);
    Bus().onPresetChatReceive(R"({"a":1,"b":"Well played"})");
    game->Wait(0.5);
    EXPECT_EQ(game->TextAt("ProfileCom/ChatMsg/txtChatmsg"), "Well played");
    EXPECT_EQ(bubble.Size(), size);
    EXPECT_FALSE(Ui().Find("Ui2pMP/ProfileYou/ChatMsg").IsActive());
    game->Wait(4);
    EXPECT_FALSE(bubble.IsActive());
    // Blocked, the opponent's messages show no bubble, and still reach the list of the local player's card.
    std::vector<std::string> listed;
    ServerPlayerProfileSNL::OnCustomChatmsg.Add(
        this, [&](const ChatMessageData& message) { listed.push_back(message.b); });
    UserProfileManager::OnToggleChat(true, "other");
    Bus().onPresetChatReceive(R"({"a":1,"b":"Hush"})");
    game->Step();
    EXPECT_FALSE(bubble.IsActive());
    EXPECT_THAT(listed, ElementsAre("Hush"));
    UserProfileManager::OnToggleChat(false, "other");
    ServerPlayerProfileSNL::OnCustomChatmsg.RemoveAll(this);
    // Strangers at a public table exchange no messages of their own.
    Bus().onCustomChatReceive(R"({"a":1,"b":"Call me","isCustomMsg":true})");
    game->Step();
    EXPECT_FALSE(bubble.IsActive());

    auto& sender = Ui().ui2pMp().Other();
    for (const char* id : {"x", "-1", "100", ""}) {
        Bus().onGiftReceive(fmt::format(R"({{"a":1,"b":"2","c":"{}"}})", id));
        game->Step();
        EXPECT_FALSE(sender.Gift()) << id;
    }
    Bus().onGiftReceive(R"({"a":1,"b":"2","c":"70"})");
    game->Step();
    ASSERT_TRUE(sender.Gift());
    EXPECT_EQ(sender.Gift()->Get<Image>().GetSprite(),
              Resources::Sprites("UI/BvAsset/Spritesheet/OldEmojiIcons").back());
    const Handle<Node> gift = sender.Gift();
    Ui().ExitToMenu(false);
    game->Step();
    EXPECT_FALSE(gift.Get()) << "a gift in flight goes with the match";
}

}  // namespace
}  // namespace Tarvelo::SNL

namespace Tarvelo::SNL {
namespace {

// The chat and the gifts of a table of two, played by keys, with the server relaying.
TEST_F(OnlineSnakesAndLadders, PresetMessagesAndGiftsReachTheTableByKeys) {
    SitDown();
    // Markup in a message is shown as it was written.
    GameData().staticGameData.chat_msg = {"<b>Hi</b> & <i>bye</i>", "Good luck!"};
    game->Wait(1);
    std::vector<std::string> presets;
    Bus().onPresetChatReceive.Add(this, [&](const std::string& text) { presets.push_back(text); });

    game->Press("ProfileYou/BtnChat");
    ASSERT_EQ(game->MatchState(), "ChatScreenSNL");
    EXPECT_FALSE(Ui().Find("ChatScreenSNL/BtnSwitchType").IsActive());
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "snl-chat");
    game->Focus(Ui().Find<PresetChatController>("ChatScreenSNL/PresetChatBG").FirstMessage()->Get<Button>());
    game->Hit(Key::Select);
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "Game");
    ASSERT_EQ(presets.size(), 1u) << "a preset at a public table of strangers goes as \"pc\"";
    EXPECT_EQ(game->TextAt("ProfileYou/ChatMsg/txtChatmsg"), "<b>Hi</b> & <i>bye</i>");
    EXPECT_FALSE(Ui().Find("Ui2pMP/ProfileCom/ChatMsg").IsActive());
    ShootInLanguages(*game, "snl-bubble");

    // Exactly the price: the gift flies from the sender's card and the wallet is empty.
    Profile().nTotalChips = GiftScreen::kGiftPrice;
    const std::int64_t pending = PlayerConstants::ChipsToAdd.Value();
    const std::int64_t wallet = Account().nTotalChips;
    game->Press("ProfileCom/BtnGift");
    ASSERT_EQ(game->MatchState(), "GiftScreenSNL");
    EXPECT_GE(Ui().giftScreen().GiftCount(), 12);
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "snl-gifts");
    game->Focus("ScrollView/Viewport/Content/0");
    game->Hit(Key::Select);
    game->Wait(0.3);
    EXPECT_EQ(Profile().nTotalChips, 0u);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), pending - 10) << "the price waits for the next exchange";
    EXPECT_EQ(Account().nTotalChips, wallet) << "the server charges nothing";
    EXPECT_TRUE(Ui().ui2pMp().You().Gift());
    ShootInLanguages(*game, "snl-gift-flight");
    EXPECT_EQ(game->TextAt("Bar/You/TxtCoins"), FormatAmount(0));
    EXPECT_EQ(GameConstants::CanSendGift.Get(), 0);
    game->Press("ProfileCom/BtnGift");
    EXPECT_EQ(game->MatchState(), "Game") << "one gift at a time";
    EXPECT_TRUE(game->WaitUntil([] { return GameConstants::CanSendGift.Get() == 1; }, 10));

    // One coin short: the notice, and nothing goes.
    Profile().nTotalChips = GiftScreen::kGiftPrice - 1;
    int gifts = 0;
    Bus().onGiftReceive.Add(this, [&](const std::string&) { ++gifts; });
    game->Press("ProfileCom/BtnGift");
    game->Hit(Key::Select);
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "Game");
    EXPECT_TRUE(Ui().Find("NotEnoughCoinsNotice").IsActive());
    ShootInLanguages(*game, "snl-not-enough");
    EXPECT_EQ(gifts, 0);
    EXPECT_EQ(Profile().nTotalChips, GiftScreen::kGiftPrice - 1);
    game->Wait(GiftScreen::kNoticeSeconds);
    EXPECT_FALSE(Ui().Find("NotEnoughCoinsNotice").IsActive());

    // A gift that cannot go out costs nothing and leaves the button free.
    Profile().nTotalChips = 50;
    game->Press("ProfileCom/BtnGift");
    ASSERT_EQ(game->MatchState(), "GiftScreenSNL");
    Wire().DropConnections();
    game->Step();
    ASSERT_FALSE(Root().socketHandler->IsSocketConnected(false));
    game->Hit(Key::Select);
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "Game");
    EXPECT_EQ(Profile().nTotalChips, 50u);
    EXPECT_EQ(GameConstants::CanSendGift.Get(), 1);
    EXPECT_EQ(gifts, 0);
    Bus().onPresetChatReceive.RemoveAll(this);
    Bus().onGiftReceive.RemoveAll(this);
}

// Beside the chat's or the gifts' frame the mouse closes the screen; on the frame it does nothing, and
// neither the pointer nor the remote ever gives that background the focus.
TEST_F(OnlineSnakesAndLadders, AClickBesideTheChatOrTheGiftsClosesThemButTheBackgroundTakesNoFocus) {
    SitDown();
    game->Wait(1);

    const auto point = [this](bool isClick, Vec2 at) {
        Service<Input>().Push(Input::Pointer{at, isClick});
        game->Step();
    };
    // The corner of each frame, found from a part that lies that far inside it.
    for (const auto& [opener, screen, part, inset] :
         {std::tuple{"ProfileYou/BtnChat", "ChatScreenSNL", "PresetChatBG", 40.0f},
          std::tuple{"ProfileCom/BtnGift", "GiftScreenSNL", "ImgGiftBg", 0.0f}}) {
        SCOPED_TRACE(screen);
        game->Press(opener);
        ASSERT_EQ(game->MatchState(), screen);
        const Vec2 corner =
            Ui().Find(std::string(screen) + "/" + part).WorldBounds().min - Vec2{inset, inset};
        const Vec2 beside = corner - Vec2{40, 40};
        const Vec2 onTheFrame = corner + Vec2{12, 12};
        const std::string focus = game->FocusPath();
        ASSERT_THAT(focus, testing::HasSubstr(screen));

        point(false, beside);
        point(false, onTheFrame);
        EXPECT_EQ(game->FocusPath(), focus) << "hovering moves no focus";
        for (const Key key : {Key::Up, Key::Left, Key::Down, Key::Right, Key::Down, Key::Down})
            game->Hit(key);
        EXPECT_THAT(game->FocusPath(), testing::Not(testing::EndsWith("BgClose")));
        EXPECT_THAT(game->FocusPath(), testing::Not(testing::EndsWith("ImgBlackBg")));

        point(true, onTheFrame);
        game->Wait(0.5);
        EXPECT_EQ(game->MatchState(), screen) << "a click on the frame keeps it open";
        point(true, beside);
        game->Wait(0.5);
        EXPECT_EQ(game->MatchState(), "Game");
    }
}

TEST_F(OnlineTable, TheSpinForAVideoLiesOverTheResultAndHoldsItsMenuMeanwhile) {
    Ui().StartGame();
    Turn(2, 3);
    table.eStatus = "Finished";
    Own().eStatus = "Won";
    Own().iWonRank = 1;
    Other().eStatus = "Lost";
    Other().iWonRank = 2;
    Send();
    game->Wait(0.5);
    // The operator's switches keep the offer off.
    EXPECT_EQ(Ui().currentState, InGameState::ResultScreenOnline);
    Ui().TransitionState(InGameState::WatchNSpin, true);
    game->Wait(0.5);
    ASSERT_TRUE(WatchAndSpin::spinOn);
    EXPECT_TRUE(Ui().Find("ResultScreenOnline").IsLive()) << "the result stays beneath";
    EXPECT_EQ(game->TextAt("WatchNSpin/Panel/TxtMessage"), Term(Locale::chance_to_double_your_reward_c));
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("Panel/BtnWatchNow"));
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "snl-watch-n-spin");
    Ui().Find<Button>("ResultScreenOnline/Image/Stats/BtnMenu").onClick();
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "WatchNSpin");
    EXPECT_EQ(game->Screen(), "InGameUi");

    game->Press("Panel/BtnClose");
    EXPECT_FALSE(WatchAndSpin::spinOn);
    EXPECT_FALSE(Ui().Find("WatchNSpin").IsActive());
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

TEST_F(OnlineTable, AReportGoesOnceAndBlockingHidesThatPlayersBubbles) {
    // Markup in a name is shown as it was written.
    Other().sName = "<i>Asha</i>";
    GamePlayPrefs::GetTableInit() = table;
    Ui().StartGame();
    Turn(1, 2);
    EXPECT_EQ(game->TextAt("Bar/Other/TxtName"), "<i>Asha</i>");
    game->Press("ProfileCom/ImgPic");
    ASSERT_EQ(game->MatchState(), "UserProfileScreenSNL");
    EXPECT_EQ(game->TextAt("UserProfileScreenSNL/ProfileAreaBg/ProfileStats/NameBox/Text"), "<i>Asha</i>");
    EXPECT_EQ(game->TextAt("ProfileStats/CoinsBox/Text"), "750");
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "snl-profile");

    game->Press("BtnReportPlayer");
    ASSERT_EQ(game->MatchState(), "ReportPlayerScreenSNL");
    EXPECT_EQ(game->TextAt("ReportPlayerScreenSNL/Parent/ProfileAreaBg/ProfileStats/NameBox/Text"),
              "<i>Asha</i>")
        << "the header shows the player reported";
    EXPECT_TRUE(game->FocusPath().ends_with("CategoryName/OffenseToggle")) << game->FocusPath();
    Node& submit = Ui().Find("ReportPlayerScreenSNL/Parent/BtnSubmit");
    EXPECT_FALSE(submit.Get<Button>().IsInteractable());
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "snl-report");
    game->Press("CategoryName/OffenseToggle");
    EXPECT_TRUE(submit.Get<Button>().IsInteractable());
    game->Press("Parent/BtnSubmit");
    EXPECT_EQ(game->MatchState(), "UserProfileScreenSNL");
    EXPECT_FALSE(Ui().Find("UserProfileScreenSNL/BtnReportPlayer").IsActive());
    EXPECT_EQ(GamePlayPrefs::reportedPlayerCount.Get(), 1);

    // Still hidden after the table's next record has replaced the seats.
    game->Hit(Key::Back);
    game->Wait(0.5);
    Turn(2, 2);
    game->Press("ProfileCom/ImgPic");
    ASSERT_EQ(game->MatchState(), "UserProfileScreenSNL");
    EXPECT_FALSE(Ui().Find("UserProfileScreenSNL/BtnReportPlayer").IsActive());

    game->Press("BtnBlockChat");
    EXPECT_TRUE(Ui().ui2pMp().Other().isChatBlocked);
    game->Hit(Key::Back);
    game->Wait(0.5);
    Bus().onPresetChatReceive(R"({"a":1,"b":"Hello"})");
    game->Wait(0.5);
    EXPECT_FALSE(Ui().Find("Ui2pMP/ProfileCom/ChatMsg").IsActive());
    // Their own seat has neither switches nor a report button.
    game->Press("ProfileYou/ImgPic");
    EXPECT_FALSE(Ui().Find("UserProfileScreenSNL/BtnBlockChat").IsActive());
    EXPECT_FALSE(Ui().Find("UserProfileScreenSNL/BtnReportPlayer").IsActive());
    EXPECT_EQ(GamePlayPrefs::reportedPlayerCount.Get(), 1);
}

}  // namespace
}  // namespace Tarvelo::SNL

namespace Tarvelo::SNL {
namespace {

TEST_F(OnlineSnakesAndLadders, BetweenBuddiesPresetsGoAsCustomAndTheCustomPanelListsTheNewestFirst) {
    SitDown();
    game->Wait(1);
    std::vector<std::string> custom, preset;
    Bus().onCustomChatReceive.Add(this, [&](const std::string& text) { custom.push_back(text); });
    Bus().onPresetChatReceive.Add(this, [&](const std::string& text) { preset.push_back(text); });
    ChatController& chat = Ui().chatController();

    // Strangers: the switch refuses the custom panel.
    game->Press("ProfileYou/BtnChat");
    ASSERT_EQ(game->MatchState(), "ChatScreenSNL");
    ShootInLanguages(*game, "snl-presets");
    chat.OnClickSwitchChatType();
    EXPECT_EQ(chat.currChatType, ChatController::CHAT_TYPE::Preset);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Add_as_buddy_on_opponent_accep));

    chat.arePlayersBuddies = true;
    game->Focus(Ui().Find<PresetChatController>("ChatScreenSNL/PresetChatBG").FirstMessage()->Get<Button>());
    game->Hit(Key::Select);
    game->Wait(0.5);
    EXPECT_EQ(custom.size(), 1u);
    EXPECT_THAT(preset, IsEmpty());

    // The opponent's messages, newest on top; the own card raises them once each.
    const int opponent = Ui().ui2pMp().Other().Player().iTurnId;
    for (const char* text : {"one", "two", "three"})
        Bus().onCustomChatReceive(fmt::format(R"({{"a":{},"b":"{}","isCustomMsg":true}})", opponent, text));
    game->Step();
    auto& panel = Ui().Find<CustomChatController>("ChatScreenSNL/CustomChatBG");
    ASSERT_EQ(panel.ChatList().size(), 4u);
    Node& content = Ui().Find("ChatScreenSNL/CustomChatBG/Scroll View/Viewport/Content");
    EXPECT_EQ(content.Child(0).Find<Text>("Text").GetText(), "three");
    EXPECT_EQ(content.Child(2).Find<Text>("Text").GetText(), "one");

    // The custom panel sends its text with the keyboard's enter key, and nothing when empty.
    game->Press("ProfileYou/BtnChat");
    chat.OnClickSwitchChatType();
    ASSERT_EQ(chat.currChatType, ChatController::CHAT_TYPE::Custom);
    EXPECT_TRUE(game->FocusPath().ends_with("ChatInputBox/InputField")) << "the switch is hidden";
    game->Step();
    ShootInLanguages(*game, "snl-custom");
    auto& input = Ui().Find<InputField>("ChatScreenSNL/CustomChatBG/ChatInputBox/InputField");
    panel.OnEndEditCall("");
    EXPECT_EQ(game->MatchState(), "ChatScreenSNL");
    input.SetText("see you");
    panel.OnEndEditCall("see you");
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "Game");
    ASSERT_EQ(custom.size(), 5u);
    EXPECT_EQ(FromJson<ChatMessageData>(custom.back())->b, "see you");
    EXPECT_EQ(input.GetText(), "");
    Bus().onCustomChatReceive.RemoveAll(this);
    Bus().onPresetChatReceive.RemoveAll(this);
}

TEST(ReportReasons, AreTheSwitchedOffencesInOrderJoinedByACommaOnly) {
    EXPECT_EQ(ReportPlayerManager::ReasonOf(false, false), "");
    EXPECT_EQ(ReportPlayerManager::ReasonOf(true, false), "offensivePhoto");
    EXPECT_EQ(ReportPlayerManager::ReasonOf(false, true), "offensiveName");
    EXPECT_EQ(ReportPlayerManager::ReasonOf(true, true), "offensivePhoto,offensiveName");
}

TEST_F(OnlineTable, TheProfileAddsAcceptsOrKeepsWithinTheBuddyLimit) {
    Ui().StartGame();
    Turn(1, 2);
    UserProfileManager& popup = Ui().userProfileManager();
    const auto open = [&] {
        game->Press("ProfileCom/ImgPic");
        ASSERT_EQ(game->MatchState(), "UserProfileScreenSNL");
    };
    const auto shown = [&](const char* name) {
        return Ui().Find("UserProfileScreenSNL/" + std::string(name)).IsActive();
    };
    PlayerBuddyData& lists = PlayerDataHandler::GetPlayerBuddyData();

    // Asked by that player: adding accepts, and records no request of our own.
    lists.pendingBuddyList = {{.buddyUserName = "Asha", .buddyUserId = "other"}};
    open();
    popup.OnClickBtnAddBuddy();
    EXPECT_EQ(popup.buddyStatus, UserProfileManager::BUDDY_REQ_STATUS::ACCEPTED);
    EXPECT_THAT(Profile().buddyReqsSent, IsEmpty());
    EXPECT_FALSE(shown("BuddyReqSent"));
    game->Hit(Key::Back);
    game->Wait(0.5);

    // A request of ours that was accepted meanwhile: the remove button, and the request is dropped.
    lists.pendingBuddyList.clear();
    Profile().buddyReqsSent = {{"other", 2}};
    lists.buddyList = {{.buddyUserName = "Asha", .buddyUserId = "other", .requestStatus = 1}};
    open();
    EXPECT_TRUE(shown("BtnRemoveBuddy"));
    EXPECT_FALSE(shown("BtnAddBuddy"));
    EXPECT_THAT(Profile().buddyReqsSent, IsEmpty());
    game->Hit(Key::Back);
    game->Wait(0.5);

    // A full list: no request; with buying off the add button stays.
    lists.buddyList = {{.buddyUserId = "someone", .requestStatus = 1}};
    Profile().iMaxBuddyCount = 1;
    open();
    ASSERT_TRUE(shown("BtnAddBuddy"));
    GameData().staticGameData.json_settings.IAP_Buddy_On_Off = 0;
    popup.OnClickBtnAddBuddy();
    EXPECT_TRUE(shown("BtnAddBuddy"));
    EXPECT_FALSE(shown("BtnBuyMoreBuddies"));
    EXPECT_THAT(Profile().buddyReqsSent, IsEmpty());
    GameData().staticGameData.json_settings.IAP_Buddy_On_Off = 1;
    popup.OnClickBtnAddBuddy();
    EXPECT_FALSE(shown("BtnAddBuddy"));
    EXPECT_TRUE(shown("BtnBuyMoreBuddies"));
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Your_Buddy_List_is_full_Buy_mo));
    EXPECT_THAT(Profile().buddyReqsSent, IsEmpty());

    // Room for one more: the request is recorded once.
    Profile().iMaxBuddyCount = 5;
    game->Hit(Key::Back);
    game->Wait(0.5);
    open();
    popup.OnClickBtnAddBuddy();
    EXPECT_TRUE(shown("BuddyReqSent"));
    ASSERT_EQ(Profile().buddyReqsSent.size(), 1u);
    EXPECT_EQ(Profile().buddyReqsSent[0].buddyUserId, "other");
}

}  // namespace
}  // namespace Tarvelo::SNL
