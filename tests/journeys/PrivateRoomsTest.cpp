#include "tests/support/WaitingRooms.h"
#include "tools/drive/Monkey.h"

namespace Tarvelo {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

TEST_F(WaitingRooms, ThreePlayersMeetInAPrivateRoomByItsCodeAndTheOwnerStarts) {
    LaunchOnline();
    const std::int64_t before = Root().inventoryManager->GetCoins();
    OpenPrivateRoom();
    const std::string code = game->TextAt("TxtRoomCodeValues").value_or("");
    EXPECT_THAT(code, MatchesRegex("0[0-9]{7}"));
    EXPECT_EQ(GamePlayPrefs::GetRoomCode.Get(), code);
    EXPECT_FALSE(Root().currentGameController->uiManager().Find("WaitingForPlayerScreen/BtnPlay").IsActive());

    Stranger second = Join("tv-second");
    // A joiner's own stake does not count.
    Emit(second, "LUDO_private_room", {{"vPrivateCode", code}, {"iLobbyChips", 5}});
    Stranger third = Join("tv-third");
    Emit(third, "LUDO_private_room", {{"vPrivateCode", code}, {"iLobbyChips", kLobby1Stake}});
    game->Wait(0.5);
    const auto& room =
        Root().currentGameController->uiManager().Find<WaitingForPlayerScreen>("WaitingForPlayerScreen");
    EXPECT_EQ(room.PlayerJoined(), 3);
    EXPECT_EQ(GamePlayPrefs::GetTableInit().GetTotalPlayers(), 3);
    EXPECT_TRUE(game->TextAt("P3/NameHolder/PlayerName").has_value());
    EXPECT_EQ(game->TextAt("TxtOwnerName"), Term(Locale::You));
    ExpectFitForTheSofa();

    game->Press("BtnPlay");
    EXPECT_EQ(Sent("startPvtTableGame"), 1);
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GameState"; }, 10));
    EXPECT_EQ(Root().inventoryManager->GetCoins(), before - static_cast<std::int64_t>(kLobby1Stake));
    EXPECT_EQ(Account().nTotalChips, static_cast<std::uint64_t>(before) - kLobby1Stake);
    for (const Stranger* stranger : {&second, &third}) {
        EXPECT_EQ(Server().accounts.Get(stranger->id).nTotalChips, 2500 - kLobby1Stake);
    }
    EXPECT_EQ(Root().prefabsDataManager->staticsOfPrivateMPMode.classicData.at(0).numberOfUsers, 4);
}

// Three wallets of 100 at a private table of 100, which keeps a tenth of the pot: the first takes 170, the
// second their stake back and the last nothing. The game joins by the code, typed on the remote.
TEST_F(WaitingRooms, AThreeSeatPrivateTablePaysTheFirstTheRestOfThePotAndTheSecondTheStake) {
    LaunchOnline();
    const auto setWallet = [&](const std::string& id) {
        Server().accounts.Update(id, [](StandIn::Account& account) { account.nTotalChips = kLobby1Stake; });
    };
    setWallet(Profile()._id);
    Wire().DropConnections();
    ASSERT_TRUE(game->WaitUntil(
        [] { return IsConnected() && Root().inventoryManager->GetCoins() == kLobby1Stake; }, 15));
    game->Wait(1);
    Stranger owner = Join("tv-owner");
    setWallet(owner.id);
    Emit(owner, "LUDO_private_room",
         {{"vPrivateCode", "newTable"}, {"iLobbyId", 1}, {"iLobbyChips", kLobby1Stake}});
    const std::string code = Server().tables.TableOf(owner.id)->code;

    game->Press("BtnPlayewithfriendMode");
    game->Press("BtnJoin");
    game->Press("JoinRoom/InputField");
    game->Type(code);
    game->Press("BtnJoinRoom");
    game->Wait(0.5);
    ASSERT_EQ(game->Screen(), "WaitingForPlayerScreen");
    EXPECT_EQ(game->TextAt("TxtRoomCodeValues"), code);
    Stranger last = Join("tv-last");
    setWallet(last.id);
    Emit(last, "LUDO_private_room", {{"vPrivateCode", code}, {"iLobbyChips", kLobby1Stake}});
    EXPECT_EQ(GamePlayPrefs::GetTableInit().GetTotalPlayers(), 3);
    // The hint of the first visit has gone, and the focus waits on the place still free.
    EXPECT_FALSE(Root().currentGameController->uiManager().Find("TutorialMainMenu").IsActive());
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("P4/BtnAddPlayer"));
    // Only the owner may start.
    EXPECT_FALSE(Root().currentGameController->uiManager().Find("WaitingForPlayerScreen/BtnPlay").IsActive());

    StandIn::Table& table = *Server().tables.TableOf(owner.id);
    Emit(owner, "startPvtTableGame", {{"_tableId", table.id}});
    ASSERT_EQ(table.status, TableStatus::Running);
    // Each seat one token short of the end: the owner rolls too little, then the game and the last come
    // home in turn. The two others never press anything, and the server plays their turns at the deadline.
    for (StandIn::Side& side : table.board) side.tokens = {kHome, kHome, kHome, kHome - 3};
    Server().referee.dice.script = {1, 3, 3};
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GameState"; }, 10));
    EXPECT_EQ(Root().inventoryManager->GetCoins(), 0);

    game->Play();
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    ASSERT_TRUE(game->WaitUntil([&] { return table.status == TableStatus::Finished; }, 60));
    game->Wait(1);
    // The game heads the list.
    EXPECT_EQ(game->TextAt("ResultScreenOnline/Image/PlayerInfo1/NameText"), Profile().sName);
    EXPECT_EQ(game->TextAt("ResultScreenOnline/Image/PlayerInfo1/CoinsText"), "170");
    EXPECT_EQ(game->TextAt("ResultScreenOnline/Image/PlayerInfo2/CoinsText"), "100");
    EXPECT_EQ(game->TextAt("ResultScreenOnline/Image/PlayerInfo3/CoinsText"), Term(Locale::Lost));
    EXPECT_EQ(Account().nTotalChips, 170U);
    EXPECT_EQ(Server().accounts.Get(last.id).nTotalChips, kLobby1Stake);
    EXPECT_EQ(Server().accounts.Get(owner.id).nTotalChips, 0U);

    game->Press("ResultScreenOnline/Image/Stats/BtnMenu");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "MainMenu"; }, 5));
    EXPECT_EQ(game->TextAt("MainMenu/ObjectOnTop/BtnCoinStore/TxtCoinValue"), "170");
}

TEST_F(WaitingRooms, TheQuitPopupLeavesThePrivateRoomAndItsTable) {
    LaunchOnline();
    OpenPrivateRoom();
    const std::string tableId = GamePlayPrefs::RunningGameTableId.Get();
    ASSERT_FALSE(tableId.empty());

    game->Hit(Key::Back);
    game->Wait(0.5);
    EXPECT_THAT(game->FocusPath(), HasSubstr("QuitRoomPopup/Parent/BtnNo"));
    EXPECT_FALSE(Root()
                     .currentGameController->uiManager()
                     .Find<Button>("WaitingForPlayerScreen/Back/BtnBackLock")
                     .IsInteractable());
    ExpectFitForTheSofa();
    game->Hit(Key::Back);
    game->Wait(0.5);
    EXPECT_THAT(game->FocusPath(), HasSubstr("WaitingForPlayerScreen/Back/BtnBackLock"));

    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Press("QuitRoomPopup/Parent/BtnYes");
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Sent("leave"), 1);
    EXPECT_EQ(GamePlayPrefs::RunningGameTableId.Get(), "");
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), nullptr);
}

// The room stays in view while the screen that follows slides in; a back key meanwhile must not ask again
// to leave the room that was left.
TEST_F(WaitingRooms, ABackKeyWhileTheLeftRoomSlidesAwayAsksNothing) {
    LaunchOnline();
    OpenPrivateRoom();
    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Focus("QuitRoomPopup/Parent/BtnYes");
    game->Hit(Key::Select);
    game->Wait(1.0 / 30);
    ASSERT_TRUE(Screens().isInTransition);
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    Node& ui = Root().currentGameController->uiManager();
    EXPECT_FALSE(ui.Find("QuitRoomPopup").IsLive());
    EXPECT_FALSE(ui.Find("WaitingForPlayerScreen").IsLive());
}

// The hint of the first visit closes by its X as by its own button, and the focus is in the room.
TEST_F(WaitingRooms, TheRoomsHintClosedByItsCrossLeavesTheFocusInTheRoom) {
    LaunchOnline();
    game->Press("BtnPlayewithfriendMode");
    game->Press("BtnCreateRoom");
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "WaitingForPlayerScreen");
    Node& hint = Root().currentGameController->uiManager().Find("TutorialMainMenu");
    ASSERT_TRUE(hint.IsActive());
    game->Press("Dialogues/PlayerSearch/BtnClose");
    EXPECT_FALSE(hint.IsActive());
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("WaitingForPlayerScreen/Back/BtnBackLock"));
}

// The room's hint lies over every screen, so it must go with the room however the room is left: also
// when it was still to come.
TEST_F(WaitingRooms, TheHintOfThePrivateRoomGoesWithTheRoom) {
    LaunchOnline();
    Node& hint = Root().currentGameController->uiManager().Find("TutorialMainMenu");
    auto& menus = hint.Parent()->Get<UiManager>();
    menus.ShowTutorial(TUT_MAINMENU_SCREENS::PlayerSearch);
    menus.DropTutorial();
    game->Wait(1);
    EXPECT_FALSE(hint.IsActive());

    // Before its table is there, which hides the hint too.
    OpenScreen(UiScreenState::WaitingForPlayerScreen);
    game->Wait(1);
    ASSERT_TRUE(hint.IsActive());
    OpenScreen(UiScreenState::MainMenu);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_FALSE(hint.IsActive());
}

// A running table must not be missed while the quit popup or the friend picker covers the room.
TEST_F(WaitingRooms, ATableThatStartsUnderThePopupOrThePickerStillStartsTheMatchOnce) {
    LaunchOnline();
    const std::int64_t before = Root().inventoryManager->GetCoins();
    OpenPrivateRoom();
    const std::string code = GamePlayPrefs::GetRoomCode.Get();
    Stranger second = Join("tv-second");
    Emit(second, "LUDO_private_room", {{"vPrivateCode", code}, {"iLobbyChips", kLobby1Stake}});
    game->Hit(Key::Back);
    game->Wait(0.5);
    ASSERT_THAT(game->FocusPath(), HasSubstr("QuitRoomPopup"));
    Server().referee.Start(*Server().tables.TableOf(Profile()._id));
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GameState"; }, 10));
    EXPECT_EQ(Root().inventoryManager->GetCoins(), before - static_cast<std::int64_t>(kLobby1Stake));

    SwitchToSnakesAndLadders();
    const std::int64_t snlBefore = Root().inventoryManager->GetCoins();
    OpenScreen(UIState::WaitingForPlayerScreen);
    game->Wait(0.5);
    Root().socketHandler->CallEmit(
        "SNL_private_room",
        Json{{"vPrivateCode", "newTable"}, {"iLobbyId", 1}, {"iLobbyChips", kLobby1Stake}});
    game->Wait(1);
    ExpectFitForTheSofa();
    game->Press("P2/BtnAddPlayer");
    game->Wait(0.5);
    ASSERT_EQ(game->Screen(), "AddFriendAndBuddyScreen");
    Stranger third = Join("tv-third");
    Emit(third, "SNL_private_room", {{"vPrivateCode", GamePlayPrefs::GetRoomCode.Get()}, {"iLobbyChips", 1}});
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "InGameUi"; }, 10));
    game->Wait(2);
    EXPECT_EQ(Root().inventoryManager->GetCoins(), snlBefore - static_cast<std::int64_t>(kLobby1Stake));
    EXPECT_EQ(Account().nTotalChips, static_cast<std::uint64_t>(snlBefore) - kLobby1Stake);
}

// A Running record hides the back button and switches off the free places, where the focus may wait, and
// the room stays for up to seconds yet while the match's first turn is late. The focus must stay in sight:
// in the Ludo room of a player who joined and waits on a free place, and in that of Snakes and Ladders on
// its back button.
TEST_F(WaitingRooms, APrivateRoomThatStartsKeepsItsFocusInSight) {
    LaunchOnline();
    for (const bool isSnl : {false, true}) {
        SCOPED_TRACE(isSnl ? "Snakes and Ladders" : "Ludo");
        const std::string asked = isSnl ? "SNL_private_room" : "LUDO_private_room";
        if (isSnl) SwitchToSnakesAndLadders();
        OpenScreen(isSnl ? int{UIState::WaitingForPlayerScreen} : int{UiScreenState::WaitingForPlayerScreen});
        game->Wait(0.5);
        Root().socketHandler->CallEmit(
            asked, Json{{"vPrivateCode", "newTable"}, {"iLobbyId", 1}, {"iLobbyChips", kLobby1Stake}});
        game->Wait(1);
        // The match's first turn comes late.
        Wire().faults.Script({FaultRule::ToGame, "tableInit", {.delay = FromSeconds(2)}, FaultRule::kAlways});
        Stranger friendly = Join(isSnl ? "tv-snl-friend" : "tv-friend");
        // The second player starts the table of Snakes and Ladders.
        if (isSnl) {
            ASSERT_THAT(game->FocusPath(), testing::EndsWith("Back/BtnBackLock"));
        }
        Emit(friendly, asked,
             {{"vPrivateCode", GamePlayPrefs::GetRoomCode.Get()}, {"iLobbyChips", kLobby1Stake}});
        if (!isSnl) {
            game->Wait(3);
            ASSERT_THAT(game->FocusPath(), testing::EndsWith("P3/BtnAddPlayer"));
            Server().referee.Start(*Server().tables.TableOf(Profile()._id));
        }
        ASSERT_TRUE(game->WaitUntil(
            [] { return GamePlayPrefs::GetTableInit().GetCurrStatus() == TableInit::EStatusCode::Running; },
            5));
        game->Wait(0.5);
        ASSERT_EQ(game->Screen(), "WaitingForPlayerScreen");
        EXPECT_NE(VisibleFocus(), nullptr) << game->FocusPath();
        Wire().faults.ClearScript();
        const std::string match = isSnl ? "InGameUi" : "GameState";
        ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == match; }, 15));
    }
}

// The owner starts the table, and the back key opens the quit popup before the match has opened. The room
// has taken the stake as the table started; shown again after either answer, it must not take it again,
// nor start the match that Yes leaves.
TEST_F(WaitingRooms, TheQuitPopupOverAStartingTableLeavesOneStakeTaken) {
    LaunchOnline();
    for (const std::string answer : {"BtnYes", "BtnNo"}) {
        SCOPED_TRACE(answer);
        const std::int64_t before = Root().inventoryManager->GetCoins();
        ASSERT_EQ(Account().nTotalChips, static_cast<std::uint64_t>(before));
        Stranger owner = SitAtThePrivateTableOf("tv-owner-" + answer);
        ASSERT_EQ(GamePlayPrefs::GetTableInit().GetTotalPlayers(), 2);

        Emit(owner, "startPvtTableGame", {{"_tableId", Server().tables.TableOf(owner.id)->id}});
        ASSERT_EQ(game->Screen(), "WaitingForPlayerScreen");
        game->Hit(Key::Back);
        game->Wait(0.2);
        ASSERT_THAT(game->FocusPath(), HasSubstr("QuitRoomPopup"));
        game->Press("QuitRoomPopup/Parent/" + answer);
        const std::string after = answer == "BtnYes" ? "MainMenu" : "GameState";
        ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == after; }, 10));
        game->Wait(4);
        EXPECT_EQ(game->Screen(), after);
        EXPECT_EQ(Account().nTotalChips, static_cast<std::uint64_t>(before) - kLobby1Stake);
        EXPECT_EQ(Root().inventoryManager->GetCoins(), before - static_cast<std::int64_t>(kLobby1Stake));
    }
}

}  // namespace
}  // namespace Tarvelo
