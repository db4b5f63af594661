/*
 * Plays Snakes and Ladders through the real screens, against the computer, among local players and
 * at online tables. The fixture opens the menu, puts a chosen map in place, starts a match and
 * forces the dice; the tests then read the tokens, the focus, the texts and the profile. Online
 * matches are started directly or fed with replies over the bus, with an embedded server or none.
 * Seeded matches are replayed by a referee that works out the boards for itself.
 */
#include <malloc.h>

#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "snl/SNLConstants.h"
#include "snl/board/BoardController.h"
#include "snl/board/BoardRules.h"
#include "snl/board/DevMode.h"
#include "snl/board/DiceController.h"
#include "snl/board/TokenController.h"
#include "snl/board/WarpController.h"
#include "snl/match/InGameUi.h"
#include "tests/support/Journey.h"
#include "tools/drive/EmbeddedNetwork.h"

namespace Tarvelo::SNL {
namespace {

using testing::EndsWith;

// A ladder has no points on its way, while a snake has three. The middle one is box 13 whatever
// the ends are, so a test can watch for a token there.
WarpBox Ladder(int start, int end) { return {start, end, {}}; }
WarpBox Snake(int start, int end) {
    return {start, end, {BoxPosition(start), BoxPosition(13), BoxPosition(end)}};
}

class SnakesAndLadders : public Journey {
protected:
    static InGameUi& Ui() { return GameControllerSNL::GetInstance()->inGameUi(); }
    static BoardController& Board() { return Ui().board(); }

    // Without a server by default; the tests that need a live socket or the gate to the lobby ask
    // for the embedded one.
    void OpenMenu(const std::string& server = "none") {
        LaunchToMenu({.server = server});
        Root().TransitToGame(Games::SNL);
        game->Wait(0.5);
    }

    // Leaves a single map to draw from, so the match must use the given warps; with none given the
    // board is bare. The map has to be in place before the button starts the match. The two tokens
    // belong to this match, and a later one has to look its own up again.
    void StartAgainstComputer(std::vector<WarpBox> warps = {}) {
        OpenMenu();
        WarpMaps::All() = {{std::move(warps)}};
        game->Press("BtnComputerMode");
        own = Board().tokens.at(0);
        computer = Board().tokens.at(1);
    }

    // Goes past the lobby: the mode and the board number have to be set before the match starts,
    // since no server table supplies them here.
    void StartOnline(int boardNumber) {
        SNLConstants::Run().currentGameMode = GameMode::publicMP;
        GamePlayPrefs::GetTableInit().iBoardNumber = boardNumber;
        Ui().StartGame();
    }

    // Ends when the die can be pressed again or the match has left its playing state. Without the
    // second condition a winning roll would wait for a turn that never comes.
    void AwaitTurnOrResult() {
        ASSERT_TRUE(game->WaitUntil(
            [this] { return Board().Dice().DieButton()->IsUsable() || game->MatchState() != "Game"; }));
    }

    // The computer answers with the same number.
    void Roll(int value) {
        // The forced number stays in place after the player's roll, which is why the computer gets
        // it too. Select presses whatever has the focus, so the die must have it.
        DevMode::Run().diceRoll = value;
        game->Hit(Key::Select);
        AwaitTurnOrResult();
    }

    void LeaveAndComeBack() {
        Service<Stage>().NotifyPause(true);
        game->Wait(1);
        Service<Stage>().NotifyPause(false);
    }

    void TypeKey(const std::string& key) {
        // The key is only queued here; the step lets the game take it before the test goes on.
        Service<Input>().Push(Input::Typing{key});
        game->Step();
    }

    Handle<TokenController> own;
    Handle<TokenController> computer;
};

TEST_F(SnakesAndLadders, EntersClimbsSlidesAndWinsByAnExactRollForOnePrize) {
    StartAgainstComputer({Ladder(4, 25), Snake(27, 5)});
    const std::uint64_t coins = Profile().nTotalChips;
    ExpectFitForTheSofa();
    game->Focus("ImgDice");
    // A 3 does not leave home, only a 1 does. Then 1 + 3 = 4 climbs to 25, and 25 + 2 = 27 slides
    // to 5.
    for (const auto& [roll, box] : {std::pair{3, TokenController::kHome}, {1, 1}, {3, 25}, {2, 5}}) {
        Roll(roll);
        EXPECT_EQ(own->boxId, box);
    }
    // The computer rolled the same numbers and stands on box 5 too, so both tokens shrink and move
    // apart. Once one has left, the other is back at full size.
    EXPECT_FLOAT_EQ(own->GetNode().Scale().x, 1 / 1.4f);
    EXPECT_NE(own->GetNode().Position(), computer->GetNode().Position());

    own->Teleport(97, false);
    EXPECT_NEAR(computer->GetNode().Scale().x, 1, 0.01);
    // 97 + 4 would be 101, so the token stays; 97 + 3 is exactly 100 and wins.
    Roll(4);
    EXPECT_EQ(own->boxId, 97);
    Roll(3);
    EXPECT_EQ(game->MatchState(), "ResultScreen");
    EXPECT_EQ(game->TextAt("TxtWinMsg"), "You win 500 coins!");
    ExpectFitForTheSofa();

    // Coming back to the result screen must not pay or count the win again: the sums below allow
    // one prize of 500 and one win.
    LeaveAndComeBack();
    game->Wait(2);
    game->Hit(Key::Back);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(DevMode::Run().diceRoll, 0) << "a forced roll ends with its match";
    EXPECT_EQ(Profile().nTotalChips, coins + 500);
    EXPECT_EQ(std::tuple(Profile().SCW, Profile().SCL, PlayerConstants::SCWToAdd.Get()), std::tuple(1, 0, 1));
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 500);
    EXPECT_THAT(game->TextAt("TxtCoinValue").value(), EndsWith("500"));
}

TEST_F(SnakesAndLadders, AWinNearTheLimitPaysTheWalletOnlyWhatTheServerIsSent) {
    StartAgainstComputer();
    PlayerConstants::ChipsToAdd.Add(3900);
    const std::uint64_t coins = Profile().nTotalChips;
    game->Focus("ImgDice");
    own->Teleport(97, false);
    Roll(3);
    ASSERT_EQ(game->MatchState(), "ResultScreen");
    // With 3900 coins pending and room for 4000, only 100 of the prize of 500 is paid. The wallet
    // and the pending sum grow by the same amount, and the message then names no sum.
    EXPECT_EQ(Profile().nTotalChips, coins + 100);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 4000);
    EXPECT_EQ(game->TextAt("TxtWinMsg"), "You win");
}

TEST_F(SnakesAndLadders, ATokenPassesAlongItsSnake) {
    StartAgainstComputer({Snake(27, 5)});
    // The flag is true here, unlike in the other teleports, and the token goes on down the snake
    // from the box it is put on.
    own->Teleport(27, true);
    EXPECT_TRUE(game->WaitUntil([this] { return own->GetNode().Position() == BoxPosition(13); }, 2));
}

TEST_F(SnakesAndLadders, AnyArrivalOnTheLastBoxFinishes) {
    StartAgainstComputer({Ladder(2, 100)});
    // Box 101 counts as off the board. The player's 1 decides nothing, and the computer's takes it
    // from 1 to 2 and up the ladder to 100, so a win by ladder counts like one by an exact roll.
    own->Teleport(101, false);
    EXPECT_FALSE(own->IsOnBoard());
    computer->Teleport(1, false);
    Roll(1);
    EXPECT_EQ(game->MatchState(), "ResultScreen");
    EXPECT_TRUE(game->TextAt("TxtLooseMsg"));
    EXPECT_EQ(std::pair(Profile().SCW, Profile().SCL), std::pair(0, 1));
    ExpectFitForTheSofa();

    game->Press("BtnMenu");
    game->Press("BtnComputerMode");
    // Fills the pending coins to their limit, so the coming win is counted but adds nothing to the
    // wallet.
    PlayerConstants::ChipsToAdd.Add(Profile().nTempChipsLimit);
    const std::uint64_t coins = Profile().nTotalChips;
    // The token is looked up anew because the fixture's handle is from the match before. The roll
    // is made by hand, as the fixture's own would wait for the result and leave no move to
    // interrupt.
    Board().tokens[0]->Teleport(97, false);
    DevMode::Run().diceRoll = 3;
    game->Hit(Key::Select);
    game->Wait(0.55);
    LeaveAndComeBack();
    game->Wait(1);
    EXPECT_EQ(game->TextAt("TxtWinMsg"), "You win") << "at the limit of pending coins";
    EXPECT_EQ(Profile().nTotalChips, coins);
    EXPECT_EQ(Profile().SCW, 1);
}

TEST_F(SnakesAndLadders, AStayInTheBackgroundNeitherSkipsNorDoublesATurn) {
    StartAgainstComputer({Ladder(16, 40)});
    own->Teleport(10, false);
    std::vector<int> rollers;
    // Notes the seat of every roll that is reported, which shows a turn that was lost or taken
    // twice.
    Board().Dice().diceRollHandler.Add(this, [&](int, int id) { rollers.push_back(id); });
    DevMode::Run().diceRoll = 6;

    game->Hit(Key::Select);
    game->Wait(0.2);
    LeaveAndComeBack();
    AwaitTurnOrResult();
    EXPECT_EQ(own->boxId, 10) << "the roll was cut off";

    // Rolled before the board has taken the turns up again, and then cut off in the walk.
    LeaveAndComeBack();
    game->Hit(Key::Select);
    game->Wait(1);
    LeaveAndComeBack();
    // The interrupted walk is already complete on return: 10 + 6 = 16, and the ladder leads to 40.
    EXPECT_EQ(own->boxId, 40);
    game->Wait(5);
    // One roll by the player and one by the computer. The roll that was cut off is not reported,
    // and the interrupted walk does not pass the turn on twice.
    EXPECT_THAT(rollers, testing::ElementsAre(0, 1));
}

TEST_F(SnakesAndLadders, DigitsForceTheDiceOnlyWithTheCheatOn) {
    StartAgainstComputer();
    TypeKey("5");
    EXPECT_EQ(DevMode::Run().diceRoll, 0);
    Ui().Find("Game/DevMode").Set("isCheatOn", true);
    TypeKey("1");
    // The space bar throws the die, and the forced 1 brings the token from home to box 1.
    TypeKey(" ");
    AwaitTurnOrResult();
    EXPECT_EQ(own->boxId, 1);
}

TEST_F(SnakesAndLadders, TheQuitPopupGivesTheMatchBackOrLeavesItUncounted) {
    StartAgainstComputer();
    game->Hit(Key::Back);
    EXPECT_EQ(game->MatchState(), "Game") << "while the hint shows";
    game->Wait(2);
    game->Hit(Key::Back);
    ExpectFitForTheSofa();
    game->Press("BtnSoundOn");
    // Back closes the popup that it opened, and the focus returns to the die, so the next Select
    // rolls.
    game->Hit(Key::Back);
    EXPECT_THAT(game->FocusPath(), EndsWith("BottomLeft/ImgDice"));

    // Play goes on behind the popup, which keeps the focus.
    game->Hit(Key::Select);
    game->Press("BtnBack");
    game->Wait(4);
    EXPECT_THAT(game->FocusPath(), EndsWith("BtnNo"));
    game->Press("BtnYes");
    EXPECT_EQ(game->Screen(), "MainMenu");
    // A match left through the popup is neither a win nor a loss.
    EXPECT_EQ(Profile().SCW + Profile().SCL, 0);
    EXPECT_EQ(BackKey().EscClickDelegateCount(), 1);

    game->Press("BtnComputerMode");
    game->Wait(2);
    game->Hit(Key::Back);
    game->Play();
    // The sound was switched off in the first match; this button, named after that state, switches
    // it on again.
    game->Press("BtnSoundOff");
    EXPECT_TRUE(GamePlayPrefs::isSFXOn.Get());
}

TEST_F(SnakesAndLadders, ThreeLocalPlayersPlayUnderTheirNamesForNoCoins) {
    OpenMenu();
    ExpectFitForTheSofa();
    const std::uint64_t coins = Profile().nTotalChips;
    game->Press("BtnLocalMultiplayerMode");
    game->Press("p3");
    ExpectFitForTheSofa();
    std::vector<std::string> names{"Asha", "Ben", "Citra"};
    for (int seat = 0; seat < 3; ++seat) {
        game->Press(fmt::format("Player{}/Name", seat));
        game->Type(names[seat]);
    }
    game->Press("BtnPlay");
    EXPECT_EQ(game->TextAt("TopRight/TxtPlayer"), "Citra");
    EXPECT_FALSE(game->TextAt("BottomRight/TxtPlayer"));
    ExpectFitForTheSofa();

    // The last turn of the match is the winner's, so its seat tells who won.
    const auto winner = names.begin() + game->Play().back()["seat"].get<int>();
    EXPECT_EQ(game->MatchState(), "ResultScreenLMP");
    // The winner moves to the front and the others keep their seat order: if seat 2 wins, the rows
    // read Citra, Asha, Ben.
    std::rotate(names.begin(), winner, winner + 1);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(game->TextAt(fmt::format("Player{}/TxtPlayer", row + 1)), names[row]);
    EXPECT_FALSE(game->TextAt("Player4/TxtPlayer"));
    ExpectFitForTheSofa();
    game->Press("BtnMenu");
    EXPECT_EQ(Profile().nTotalChips, coins);
}

// Checks the turns of a match of two against the rules, worked out afresh.
void Referee(const Json& turns, const WarpMap& map) {
    std::array<int, 2> boxes{};
    for (int count = 0; const Json& turn : turns) {
        const int seat = count++ % 2;
        const int dice = turn["dice"];
        int& box = boxes[seat];
        // From home only a 1 moves, to box 1. Later a roll counts if it does not pass 100: 98 + 2
        // finishes, 98 + 3 stays.
        if (box == 0 ? dice == 1 : box + dice <= 100) box += dice;
        const auto warp = std::ranges::find(map.warps, box, &WarpBox::startBoxId);
        if (warp != map.warps.end()) box = warp->endBoxId;
        ASSERT_EQ(turn,
                  Json({{"seat", seat}, {"dice", dice}, {"board", {{"0", boxes[0]}, {"1", boxes[1]}}}}));
        // The count is already raised for this turn, so 15 and 16 are the eighth rolls of the two
        // seats. From then on a token still at home is an error.
        EXPECT_TRUE(box > 0 || count < 15) << "the eighth roll enters at the latest";
    }
    EXPECT_EQ(std::ranges::count(boxes, 100), 1);
}

TEST_F(SnakesAndLadders, SeededGamesEndByTheRulesOnAllSevenMaps) {
    OpenMenu();
    // Goes through a copy, because the loop replaces the list itself to make each match draw the
    // map under test.
    for (const WarpMap& map : std::vector(WarpMaps::All())) {
        WarpMaps::All() = {map};
        game->Press("BtnComputerMode");
        Referee(game->Play(), map);
        game->Press("BtnMenu");
    }
    EXPECT_EQ(Profile().SCW + Profile().SCL, 7);
}

TEST_F(SnakesAndLadders, FiftySwitchesLeaveNeitherMemoryNorBackHandlersBehind) {
    LaunchToMenu({.server = "none"});
    std::size_t settled = 0;
    for (int round = 0; round < 25; ++round) {
        game->Press("BtnSnl");
        ASSERT_EQ(Root().currGameType, Games::SNL);
        ASSERT_EQ(BackKey().EscClickDelegateCount(), 1);
        game->Hit(Key::Back);
        game->Wait(1);
        ASSERT_EQ(Root().currGameType, Games::LUDO);
        ASSERT_EQ(BackKey().EscClickDelegateCount(), 1);
        // Memory is first measured after five rounds, when what is loaded once is already there.
        // The twenty rounds after that may add less than 4 MB in all.
        if (round == 4) settled = mallinfo2().uordblks;
    }
    EXPECT_LT(mallinfo2().uordblks, settled + 4'000'000);
}

TEST_F(SnakesAndLadders, AnOnlineTableSetsTheMapAndTheTokens) {
    OpenMenu();
    // A board number picks its own map, while one past the end, 7, or below zero, -1, falls back
    // to map 0.
    for (const auto& [number, sprite] : {std::pair{6, "SNL/Maps/6"}, {7, "SNL/Maps/0"}, {-1, "SNL/Maps/0"}}) {
        StartOnline(number);
        EXPECT_EQ(Ui().Find("Game/imgBoardBg/Map").Config<std::string>("sprite"), sprite);
    }
    Profile()._id = "me";
    auto& players = GamePlayPrefs::GetTableInit().aPlayers;
    // The player is listed second but gets token 0, and the other player's box 3 goes to token 1.
    // The user ids are handed over before the board so that the boxes find their owners.
    players = {{._userId = "other", .iTurnId = 1, .aTokens = {3}},
               {._userId = "me", .iTurnId = 2, .aTokens = {101}}};
    Board().SetUserIds(players);
    Board().SetBoard(players);
    EXPECT_FALSE(Board().tokens[0]->IsOnBoard());
    EXPECT_EQ(Board().tokens[1]->boxId, 3);
}

TEST_F(SnakesAndLadders, TheHelpOfAnOnlineMatchLeadsBackToIt) {
    OpenMenu("embedded");
    StartOnline(0);
    game->Wait(2.5);
    EXPECT_FALSE(game->TextAt("LblReconnecting_")) << "the socket is up";
    Ui().TransitionState(InGameState::MultiplayerHelp);
    game->Wait(0.5);
    EXPECT_THAT(game->FocusPath(), EndsWith("MultiplayerHelp/BtnBack"));
    ExpectFitForTheSofa();
    game->Hit(Key::Back);
    EXPECT_EQ(game->MatchState(), "Game");
}

TEST_F(SnakesAndLadders, AnOnlineMatchWaitsNinetySecondsForTheConnection) {
    OpenMenu();
    StartOnline(0);
    game->Wait(29.5);
    EXPECT_FALSE(game->TextAt("TxtDcTimer"));
    // A connection starts the wait afresh; otherwise the 29.5 seconds already gone would count
    // towards the next one.
    SocketEventReceiver::onSocketConnected();
    EXPECT_FALSE(game->TextAt("LblReconnecting_"));
    SocketEventReceiver::onSocketDisconnected();
    game->Wait(31.5);
    // The countdown of 60 appears after 30 silent seconds, so 31.5 seconds in it has 58.5 left and
    // shows 59. Another 59 seconds make 90.5, just past the end.
    EXPECT_EQ(game->TextAt("TxtDcTimer"), "59");
    game->Wait(59);
    EXPECT_EQ(game->Screen(), "ConnectionLostPopup");
}

TEST_F(SnakesAndLadders, APendingLogoutIsAnnouncedOnTheLudoMenuAfterALocalMatch) {
    OpenMenu();
    game->Press("BtnLocalMultiplayerMode");
    game->Press("BtnPlay");
    EXPECT_EQ(game->TextAt("TopRight/TxtPlayer"), "Player2");
    // Unlike a match against the computer, a local match goes on after this message; the notice
    // comes only later, on the Ludo menu.
    Bus().onAutoLogout(R"({"reason":"multiple_login"})");
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "Game");

    Ui().ExitToMenu(false);
    game->Wait(1);
    EXPECT_EQ(Root().currGameType, Games::LUDO);
    game->Wait(21);
    EXPECT_EQ(game->Screen(), "GeneralNotificationPopup");
}

TEST_F(SnakesAndLadders, ALoginElsewhereEndsTheMatchMidRoll) {
    StartAgainstComputer();
    game->Hit(Key::Select);
    // Sent straight after the key press, with no time for the roll to finish.
    Bus().onAutoLogout(R"({"reason":"multiple_login"})");
    game->Wait(2);
    EXPECT_EQ(Root().currGameType, Games::LUDO);
    EXPECT_LE(BackKey().EscClickDelegateCount(), 1);
}

TEST_F(SnakesAndLadders, TheGateLeadsToTheLobbyOrToTheRunningTable) {
    OpenMenu("embedded");
    const std::pair<const char*, const char*> replies[]{
        {R"({"status":"x"})", "MainMenu"},
        {R"({"status":"200","eGameType":"SNL"})", "ResumingPopup"},
        {R"({"status":"200","eGameType":"LUDO"})", "PMPLobbySelection"},
        {R"({"status":"404"})", "PMPLobbySelection"},
    };
    // Each of these is heard while the gate waits, and the server's own answer comes too late to count.
    for (const auto& [reply, screen] : replies) {
        // Holds the server's answer back for 60 seconds, so the reply put on the bus below is the
        // one that decides the screen.
        game->Embedded().faults.Script({FaultRule::ToGame, "checkRunningGame", {.delay = FromSeconds(60)}});
        game->Press("BtnPlayewithfriendMode");
        Bus().onCheckRunningGameEvent(reply);
        game->Wait(0.5);
        EXPECT_EQ(game->Screen(), screen) << reply;
        Screens().TransitionToSingleState(UIState::MainMenu);
    }
    EXPECT_EQ(GamePlayPrefs::GetTableInit().eGameType, "");
    // Cleared so that the checks below speak only of the button: under maintenance it leaves the
    // flag alone, and afterwards it sets it.
    SNLConstants::Run().isGameResumed = false;

    GameData().staticGameData.json_settings.MPmaintainence = 1;
    game->Press("BtnOnlineMode");
    EXPECT_EQ(game->Screen(), "GeneralNotificationPopup");
    EXPECT_FALSE(SNLConstants::Run().isGameResumed);
    game->Press("BtnOk");
    GameData().staticGameData.json_settings.MPmaintainence = 0;
    game->Press("BtnOnlineMode");
    EXPECT_TRUE(SNLConstants::Run().isGameResumed);
}

TEST_F(SnakesAndLadders, GreetingsThatFallDueDuringATransitionStillShow) {
    OpenMenu("embedded");
    game->Press("BtnSetting");
    // The stored table id matches the one in the last game's record, so the loss is announced, and
    // the id is then cleared. The rating popup waits until that message is closed.
    GamePlayPrefs::RunningGameTableId.Set("t1");
    Profile().aLastGame = R"({"_tableId":"t1","sSysFlag":"lost_game"})";
    GamePlayPrefs::Run().IsPreviousGameWon = true;
    GoBack();
    game->Wait(1);
    EXPECT_EQ(game->TextAt("TxtMesage"), "You lost the previous game.");
    EXPECT_EQ(GamePlayPrefs::RunningGameTableId.Get(), "");
    game->Press("BtnOk");
    EXPECT_EQ(game->Screen(), "RateUsPopup");
}

TEST_F(SnakesAndLadders, TheSettingsOfferNoButtonThatOnlyLeadsBackToTheMenu) {
    OpenMenu();
    game->Press("BtnSetting");
    ASSERT_EQ(game->Screen(), "SettingsScreen");
    const Json controls = game->State()["controls"];
    // Shows that the list of controls is filled, without which the absences below would prove
    // nothing.
    EXPECT_THAT(controls, testing::Contains(EndsWith("BtnPrivacyAndTerms")));
    for (const char* ludoOnly : {"BtnHowToPlay", "BtnRules", "BtnSupportMail"})
        EXPECT_THAT(controls, testing::Not(testing::Contains(EndsWith(ludoOnly))));
}

TEST_F(SnakesAndLadders, SketchedWarpsSpanMoreThanARow) {
    StartAgainstComputer();
    for (const auto& warp : WarpController::GenerateWarps(Board().GetNode())) {
        // The sign makes the span positive for a warp that runs the right way: a ladder from 4 to
        // 25 gives 21, a snake from 27 to 5 gives 22. One that runs the wrong way comes out
        // negative and fails too.
        EXPECT_GT((warp.endBox - warp.startBox) * (warp.type == WarpType::Ladder ? 1 : -1), 10);
    }
}

}  // namespace
}  // namespace Tarvelo::SNL
