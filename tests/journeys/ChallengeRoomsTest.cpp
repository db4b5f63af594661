/*
 * Plays out what follows when a player accepts a challenge to a private room, checking the game's
 * screens, the frames sent and the server's tables and accounts. Where a real room is needed, a
 * second client joins first and opens a table, and the test reads the table's code back from the
 * server to build the challenge. From the waiting screen the challenge goes straight to
 * ChallengeRequest::Accept; out of a running match it is put on the leave popup, whose Yes gives
 * up the match and sends the request. The room's code, seats and totals then show where the player
 * ended up.
 */
#include "social/SocialPushes.h"
#include "tests/support/WaitingRooms.h"

namespace Tarvelo {
namespace {

using testing::HasSubstr;

// The old table is given up before the request goes out, so a refusal (the server's 400 or 404, both told as
// an invalid code) must not leave the player in a room
// that never comes.
TEST_F(WaitingRooms, ARefusedChallengeAnswersWithAToastAndTheMainMenu) {
    LaunchOnline();
    OpenScreen(UiScreenState::WaitingForPlayerScreen);
    game->Wait(0.5);
    // The value 2 holds the request back: nothing is sent right after Accept, and the one frame
    // goes out only after the value has come back to 1.
    PlayerDataHandler::Run().is4in1AlreadyCalled = 2;
    ChallengeRequest::Accept({.vPrivateCode = "01234567", .iLobbyChips = 100}, "LUDO_private_room");
    EXPECT_EQ(Sent("LUDO_private_room"), 0);
    ASSERT_TRUE(game->WaitUntil([] { return PlayerDataHandler::Run().is4in1AlreadyCalled == 1; }, 10));
    game->Wait(0.5);
    EXPECT_EQ(Sent("LUDO_private_room"), 1);
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "MainMenu"; }, 3));
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Invalid_private_room_code_));
    game->Wait(4);

    // A room that is there, with a wallet that the server finds too small for it.
    Stranger challenger = Join("tv-challenger");
    // "newTable" makes the server open a table and choose its code, which is why the code is
    // looked up by the challenger's id afterwards.
    Emit(challenger, "LUDO_private_room",
         {{"vPrivateCode", "newTable"}, {"iLobbyId", 1}, {"iLobbyChips", kLobby1Stake}});
    Server().accounts.Update(Profile()._id, [](StandIn::Account& account) { account.nTotalChips = 50; });
    // Leaves the menu that the first refusal led to; otherwise the wait for MainMenu below would
    // be met at once, without a second refusal.
    OpenScreen(UiScreenState::WaitingForPlayerScreen);
    game->Wait(0.5);
    Root().socialPushes->newChallengeData = {.vPrivateCode = Server().tables.TableOf(challenger.id)->code,
                                             .iLobbyChips = kLobby1Stake};
    ChallengeRequest::Accept(Root().socialPushes->newChallengeData, "LUDO_private_room");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "MainMenu"; }, 3));
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Invalid_private_room_code_));
    // The one seat is the challenger's: the refused player was not seated, even for a table that
    // exists.
    EXPECT_EQ(Server().tables.TableOf(challenger.id)->seats.size(), 1U);
}

TEST_F(WaitingRooms, AcceptingAChallengeInAMatchLeavesItForTheChallengersRoom) {
    LaunchOnline();
    Stranger challenger = Join("tv-challenger");
    Emit(challenger, "LUDO_private_room",
         {{"vPrivateCode", "newTable"}, {"iLobbyId", 1}, {"iLobbyChips", kLobby1Stake}});
    const std::string code = Server().tables.TableOf(challenger.id)->code;
    SetUpPublic(2);
    OpenScreen(UiScreenState::WaitingForPlayerScreenOMP2p);
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GameState"; }, 30));
    game->Wait(8);

    // The other television's frames travel on the same wire.
    const int requests = Sent("LUDO_private_room");
    InGameUIManager& ui = *BV::GameController::GetInstance()->inGameController().inGameUIManager;
    // The challenge must be on the popup before the transition shows it, since Yes acts on what
    // the popup holds. This takes the place of accepting in the challenge popup, which leads to
    // the same state.
    ui.ScreenOf(INGAME_STATE::LEAVE_GAME).Get<LeaveGameScreen>().challenge = {.vPrivateCode = code,
                                                                              .iLobbyChips = kLobby1Stake};
    ui.TransitionToState(INGAME_STATE::LEAVE_GAME);
    game->Wait(0.5);
    // The focus starts on No, so giving up the match takes a deliberate move to Yes.
    EXPECT_THAT(game->FocusPath(), HasSubstr("LeaveGameScreen/Parent/BtnNo"));
    game->Press("LeaveGameScreen/Parent/BtnYes");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "WaitingForPlayerScreen"; }, 3));
    game->Wait(1);
    EXPECT_EQ(Sent("LUDO_private_room"), requests + 1);
    EXPECT_EQ(game->TextAt("TxtRoomCodeValues"), code);
    EXPECT_EQ(GamePlayPrefs::GetTableInit().GetTotalPlayers(), 2);
    EXPECT_FALSE(Root().currentGameController->uiManager().Find("WaitingForPlayerScreen/BtnPlay").IsActive());
    EXPECT_EQ(ProfileServerPlayer::OnClickUndo.Count(), 0)
        << "the undo popup of the match left listens no more";

    // The match is given up: quitting the room leads to the main menu alone.
    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Press("QuitRoomPopup/Parent/BtnYes");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "MainMenu"; }, 3));
    // The main menu on top is not enough: the state of the match that was left must be off as
    // well, or it would still lie beneath the menu.
    EXPECT_FALSE(Screens().IsStateOn(UiScreenState::GameState));
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), nullptr);
}

// The gems pending on the device go with the request; the coins wait for the next exchange. Neither is
// booked twice.
TEST_F(WaitingRooms, AnAcceptedChallengeTakesThePendingGemsOnceAndLeavesTheCoinsToTheExchange) {
    LaunchOnline();
    Stranger challenger = Join("tv-challenger");
    Emit(challenger, "LUDO_private_room",
         {{"vPrivateCode", "newTable"}, {"iLobbyId", 1}, {"iLobbyChips", kLobby1Stake}});
    // Taken before anything is pending, so that the later totals can be compared with it. From 10
    // gems and 1,000 chips, say, accepting gives 14 and 1,000, and the exchange then gives 14 and
    // 1,300.
    const StandIn::Account before = Account();
    PlayerConstants::ChipsToAdd.Add(300);
    PlayerConstants::GemsToAdd.Add(4);
    OpenScreen(UiScreenState::WaitingForPlayerScreen);
    game->Wait(0.5);
    Root().socialPushes->newChallengeData = {.vPrivateCode = Server().tables.TableOf(challenger.id)->code,
                                             .iLobbyChips = kLobby1Stake};
    ChallengeRequest::Accept(Root().socialPushes->newChallengeData, "LUDO_private_room");
    game->Wait(1);
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), Server().tables.TableOf(challenger.id));
    EXPECT_EQ(Account().nTotalGems, before.nTotalGems + 4);
    // Neither the 300 pending chips nor the room's stake has touched the server's total at this
    // point.
    EXPECT_EQ(Account().nTotalChips, before.nTotalChips);
    EXPECT_EQ(PlayerConstants::GemsToAdd.Value(), 0);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 300);

    PlayerDataHandler::Send4in1Request();
    ASSERT_TRUE(game->WaitUntil([] { return PlayerConstants::ChipsToAdd.Value() == 0; }, 10));
    game->Wait(0.5);
    EXPECT_EQ(Account().nTotalChips, before.nTotalChips + 300);
    // Still 4 more and not 8: the exchange does not book again the gems that the request took
    // along.
    EXPECT_EQ(Account().nTotalGems, before.nTotalGems + 4);
}

TEST_F(WaitingRooms, AcceptingAChallengeInASnakesAndLaddersMatchOpensItsPrivateRoom) {
    LaunchOnline();
    Stranger challenger = Join("tv-challenger");
    Emit(challenger, "SNL_private_room",
         {{"vPrivateCode", "newTable"}, {"iLobbyId", 1}, {"iLobbyChips", kLobby1Stake}});
    const std::string code = Server().tables.TableOf(challenger.id)->code;
    SwitchToSnakesAndLadders();
    // The match is played in lobby 2 while the challenge is for lobby 1, so the room joined later
    // differs from the match in its stake too.
    SNL::SNLConstants::Run().selectedLobbyIndex = 2;
    SNL::SNLConstants::Run().selectedLobbyEntryAmount = kLobby2Stake;
    OpenScreen(UIState::WaitingForPlayerScreenOMP2p);
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "InGameUi"; }, 30));
    game->Wait(8);

    const int requests = Sent("SNL_private_room");
    SNL::InGameUi& match = GameControllerSNL::GetInstance()->inGameUi();
    match.Find<LeaveGameScreen>("LeaveGameScreenSNL").challenge = {.vPrivateCode = code,
                                                                   .iLobbyChips = kLobby1Stake};
    match.TransitionState(SNL::InGameState::LeaveGameScreenSNL);
    game->Wait(0.5);
    ASSERT_THAT(game->FocusPath(), HasSubstr("LeaveGameScreenSNL/Parent/BtnNo"));
    game->Press("LeaveGameScreenSNL/Parent/BtnYes");
    // The waiting screen has to be seen first. The match being left also shows as InGameUi, so the
    // next wait alone could succeed before the player had gone anywhere.
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "WaitingForPlayerScreen"; }, 3));
    // Two seats: the server starts the table at once.
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "InGameUi"; }, 6));
    EXPECT_EQ(Sent("SNL_private_room"), requests + 1);
    // The screen's name is the same in both matches; the code and the private mode tell the
    // challenger's table from the public one.
    EXPECT_EQ(GamePlayPrefs::GetTableInit().vPrivateCode, code);
    EXPECT_TRUE(SNL::SNLConstants::IsMode(GameMode::privateMP));
}

}  // namespace
}  // namespace Tarvelo
