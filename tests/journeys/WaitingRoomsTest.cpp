#include "tests/support/WaitingRooms.h"

namespace Tarvelo {
namespace {

using testing::HasSubstr;

TEST_F(WaitingRooms, ALonePlayerWaitsFiveFreeSecondsAndIsSeatedWithAComputerPlayer) {
    LaunchOnline();
    // A wallet of 5,000 at a table of 500.
    Server().accounts.Update(Profile()._id, [](StandIn::Account& account) { account.nTotalChips = 5000; });
    Wire().DropConnections();
    ASSERT_TRUE(
        game->WaitUntil([] { return IsConnected() && Root().inventoryManager->GetCoins() == 5000; }, 15));
    SetUpPublic(2, 1, 500);
    OpenScreen(UiScreenState::WaitingForPlayerScreenOMP2p);
    game->Wait(4.5);
    EXPECT_EQ(Sent("LUDO_public_room"), 0);
    EXPECT_GT(Window("WaitingForPlayerScreenOMP2p").RefreshTimer(), 0);

    game->Wait(0.7);
    EXPECT_EQ(Sent("LUDO_public_room"), 1);
    EXPECT_THAT(game->FocusPath(), HasSubstr("BtnMusic/BtnMusicOn"));
    game->Hit(Key::Back);
    game->Wait(0.5);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreenOMP2p");
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::BACK_KEY_FUNCTIONALITY_IS_NOT_));
    ExpectFitForTheSofa();

    // Each switch turns its sound off, and its other half, which then has the focus, turns it on again.
    for (const auto& [pair, isOn] : {std::pair{"BtnMusic/BtnMusic", &GamePlayPrefs::isMusicOn},
                                     {"BtnSound/BtnSound", &GamePlayPrefs::isSFXOn}}) {
        game->Press(std::string(pair) + "On");
        EXPECT_FALSE(isOn->Get()) << pair;
        EXPECT_THAT(game->FocusPath(), testing::EndsWith(std::string(pair) + "Off"));
        game->Press(std::string(pair) + "Off");
        EXPECT_TRUE(isOn->Get()) << pair;
        EXPECT_THAT(game->FocusPath(), testing::EndsWith(std::string(pair) + "On"));
    }

    // Computer players come within 20 s, and are shown before the table runs.
    ASSERT_TRUE(game->WaitUntil(
        [&] { return game->TextAt("ScrollView/NameHolder/TxtOtherName") == "Computer"; }, 20));
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GameState"; }, 12));
    EXPECT_EQ(Root().inventoryManager->GetCoins(), 4500);
    EXPECT_EQ(Account().nTotalChips, 4500U);
    EXPECT_EQ(Sent("LUDO_public_room"), 1);
}

TEST_F(WaitingRooms, BackInsideTheWindowAsksForNothingAndAReturnStartsAFreshWindow) {
    LaunchOnline();
    SetUpPublic(4);
    GamePlayPrefs::RunningGameTableId.Set("old");
    OpenScreen(UiScreenState::WaitingForPlayerScreenOMP4p);
    game->Wait(3);
    game->Hit(Key::Back);
    game->Wait(6);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Sent("LUDO_public_room"), 0);
    EXPECT_EQ(GamePlayPrefs::RunningGameTableId.Get(), "");

    OpenScreen(UiScreenState::WaitingForPlayerScreenOMP4p);
    game->Wait(1);
    EXPECT_TRUE(Root()
                    .currentGameController->uiManager()
                    .Find<Button>("WaitingForPlayerScreenOMP4p/Back/BtnBackLock")
                    .IsInteractable());
    game->Wait(4.5);
    EXPECT_EQ(Sent("LUDO_public_room"), 1);
    ExpectFitForTheSofa();
}

// The room slides in for a moment: a back key meanwhile could not leave it, and must not stop its window,
// or it would never ask for a table and end in "no table found".
TEST_F(WaitingRooms, ABackKeyWhileThePublicRoomSlidesInStopsNothing) {
    LaunchOnline();
    SetUpPublic(2);
    OpenScreen(UiScreenState::WaitingForPlayerScreenOMP2p);
    game->Wait(1.0 / 30);
    ASSERT_TRUE(Screens().isInTransition);
    game->Hit(Key::Back);
    game->Wait(5.5);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreenOMP2p");
    EXPECT_EQ(Sent("LUDO_public_room"), 1);
    EXPECT_FALSE(Window("WaitingForPlayerScreenOMP2p").GetNode().Get<Button>().IsInteractable());
}

// Each pending amount travels once: in the room request when it goes out at once, else in the exchange.
TEST_F(WaitingRooms, PendingAmountsTravelOnceAndStayWhenNothingWentOut) {
    LaunchOnline();
    SetUpPublic(2);
    const std::uint64_t coins = Account().nTotalChips;
    const std::uint64_t gems = Account().nTotalGems;
    PlayerConstants::ChipsToAdd.Add(300);
    PlayerConstants::GemsToAdd.Add(4);

    Wire().SetReachable(false);
    Wire().DropConnections();
    game->Wait(0.5);
    RoomRequest unsent = PublicRoom::BuildRoomRequest(false);
    EXPECT_EQ(unsent.payload.at("nChipsToAdd"), "300");
    EXPECT_FALSE(unsent.Send());
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 300);
    EXPECT_EQ(PlayerConstants::GemsToAdd.Value(), 4);

    Wire().SetReachable(true);
    ASSERT_TRUE(game->WaitUntil(IsConnected, 12));
    game->Wait(2);
    PlayerDataHandler::Run().is4in1AlreadyCalled = 2;
    for (const bool isFourSeats : {false, true}) {
        const RoomRequest held = PublicRoom::BuildRoomRequest(isFourSeats);
        EXPECT_TRUE(held.mustWait);
        EXPECT_EQ(held.payload.contains("nChipsToAdd"), isFourSeats);
        if (isFourSeats) {
            EXPECT_EQ(held.payload.at("nChipsToAdd"), "0");
        }
        EXPECT_EQ(held.payload.at("nGemsToAdd"), "0");
    }
    ASSERT_TRUE(game->WaitUntil([] { return PlayerDataHandler::Run().is4in1AlreadyCalled == 1; }, 10));
    game->Wait(1);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 0);
    EXPECT_EQ(Account().nTotalChips, coins + 300);
    EXPECT_EQ(Account().nTotalGems, gems + 4);

    PlayerConstants::GemsToAdd.Add(2);
    const RoomRequest now = PublicRoom::BuildRoomRequest(false);
    EXPECT_FALSE(now.mustWait);
    EXPECT_EQ(now.payload.at("nGemsToAdd"), "2");
    EXPECT_EQ(now.payload.at("iLobbyId"), 2);
    EXPECT_FALSE(now.payload.contains("bUndo"));
    EXPECT_TRUE(now.Send());
    game->Wait(1);
    EXPECT_EQ(PlayerConstants::GemsToAdd.Value(), 0);
    EXPECT_EQ(Account().nTotalGems, gems + 6);

    // Coins pending above a limit that has since come down travel up to the limit, and the rest is gone.
    PlayerConstants::ChipsToAdd.Add(900);
    Profile().nTempChipsLimit = 600;
    const RoomRequest capped = PublicRoom::BuildRoomRequest(false);
    EXPECT_EQ(capped.payload.at("nChipsToAdd"), "600");
    EXPECT_TRUE(capped.Send());
    // Pending until the answer shows that the server has them.
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 600);
    game->Wait(1);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 0);
    EXPECT_EQ(Account().nTotalChips, coins + 900);
}

// Opponents keep the place where they were first seen, and a record moves the count by one at most.
TEST_F(WaitingRooms, TheFourSeatRoomFillsItsPlacesInTheOrderOfFirstSight) {
    LaunchOnline();
    SetUpPublic(4);
    OpenScreen(UiScreenState::WaitingForPlayerScreenOMP4p);
    game->Wait(5.5);
    const auto seat = [](const std::string& id) {
        return Json{{"_userId", id}, {"sName", id + " Surname"}, {"sImage", "3"}};
    };
    const auto waiting = [&](std::vector<std::string> ids) {
        Json players = Json::array({seat(Profile()._id)});
        for (const std::string& id : ids) players.push_back(seat(id));
        return Json{{"_id", "t4"},
                    {"eGameType", "LUDO"},
                    {"eRoomMode", "Public"},
                    {"eStatus", "Waiting"},
                    {"aPlayers", players}};
    };
    const auto& room = Root().currentGameController->uiManager().Find<WaitingForPlayerScreenOMP4p>(
        "WaitingForPlayerScreenOMP4p");
    const auto names = [&] {
        std::vector<std::string> shown;
        for (const auto& player : room.UserList()) shown.push_back(player._userId);
        return shown;
    };

    Push("tableInit", waiting({"Bela", "Cora"}));
    EXPECT_EQ(room.PlayerJoined(), 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"Bela", "Cora"}));
    EXPECT_EQ(game->TextAt("P3/NameHolder/PlayerName"), "Cora");
    EXPECT_TRUE(Root().currentGameController->uiManager().Find("WaitingForPlayerScreenOMP4p/P4").IsActive());

    Push("tableInit", waiting({"Dana", "Cora", "Bela"}));
    EXPECT_EQ(room.PlayerJoined(), 3);
    EXPECT_EQ(names(), (std::vector<std::string>{"Bela", "Cora", "Dana"}));
    EXPECT_EQ(game->TextAt("P4/NameHolder/PlayerName"), "Dana");
    EXPECT_EQ(GamePlayPrefs::RunningGameTableId.Get(), "t4");
}

// Alone at the end of the countdown, the four-seat room gives way to the no-table popup; with company that
// never came to a start, to the main menu. Each visit opens a new window, and listens once.
TEST_F(WaitingRooms, TheFourSeatCountdownEndsByWhoHasCome) {
    LaunchOnline();
    SetUpPublic(4);
    GamePlayPrefs::isMusicOn.Set(false);
    std::optional<int> firstListeners;
    for (const bool hasCompany : {false, true}) {
        SCOPED_TRACE(hasCompany ? "with company" : "alone");
        OpenScreen(UiScreenState::WaitingForPlayerScreenOMP4p);
        game->Wait(1);
        Node& back =
            Root().currentGameController->uiManager().Find("WaitingForPlayerScreenOMP4p/Back/BtnBackLock");
        EXPECT_TRUE(back.Get<Button>().IsInteractable());
        EXPECT_FALSE(back.Find("ImgLock").IsActive());
        // Nothing is left over from the visit before.
        const int listeners = SocketEventReceiver::onUserData.Count();
        EXPECT_EQ(listeners, firstListeners.value_or(listeners));
        firstListeners = listeners;
        game->Wait(4.5);
        EXPECT_TRUE(back.Find("ImgLock").IsActive());
        // The music is off, so its "off" half is the one that shows.
        EXPECT_THAT(game->FocusPath(), testing::EndsWith("BtnMusic/BtnMusicOff"));
        EXPECT_EQ(SocketEventReceiver::onUserData.Count(), listeners + 1);
        // Nobody comes to fill it.
        Server().tables.TableOf(Profile()._id)->dueAt = Service<Clock>().UtcNow() + std::chrono::minutes(5);
        if (hasCompany) {
            Json record = Json::parse(ToJson(GamePlayPrefs::GetTableInit()));
            record["aPlayers"].push_back({{"_userId", "Bela"}, {"sName", "Bela Surname"}, {"sImage", "3"}});
            Push("tableInit", record);
            EXPECT_EQ(game->TextAt("P2/NameHolder/PlayerName"), "Bela");
        }
        const std::string expected = hasCompany ? "MainMenu" : "NoTableFoundPopUp";
        ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == expected; }, 40));
        game->Wait(0.5);
        if (!hasCompany) game->Press("NoTableFoundPopUp/ImgBg/BtnOk");
        ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "MainMenu"; }, 2));
    }
}

// The four-seat room pauses a second before it starts the match; a running record heard again meanwhile
// must not take the stake again.
TEST_F(WaitingRooms, TheFourSeatRoomTakesItsStakeOnceThoughTheRunningRecordComesTwice) {
    LaunchOnline();
    SetUpPublic(4);
    const std::int64_t before = Root().inventoryManager->GetCoins();
    std::string running;
    Bus().onTableInit.Add(this, [&](const std::string& record) {
        if (running.empty() && record.find(R"("eStatus":"Running")") != std::string::npos) running = record;
    });
    OpenScreen(UiScreenState::WaitingForPlayerScreenOMP4p);
    ASSERT_TRUE(game->WaitUntil([&] { return !running.empty(); }, 30));
    Push("tableInit", Json::parse(running));
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreenOMP4p");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GameState"; }, 10));
    Bus().onTableInit.RemoveAll(this);
    EXPECT_EQ(Root().inventoryManager->GetCoins(), before - static_cast<std::int64_t>(kLobby2Stake));
    EXPECT_EQ(Account().nTotalChips, static_cast<std::uint64_t>(before) - kLobby2Stake);
    EXPECT_EQ(Root().prefabsDataManager->staticsOfPublicMPMode.classicData.at(0).numberOfUsers, 4);
}

TEST_F(WaitingRooms, SnakesAndLaddersFindsAPublicTableInTheSameRoom) {
    LaunchOnline();
    SwitchToSnakesAndLadders();
    const std::int64_t before = Root().inventoryManager->GetCoins();
    SNL::SNLConstants::Run().selectedLobbyIndex = 2;
    SNL::SNLConstants::Run().selectedLobbyEntryAmount = kLobby2Stake;
    SNL::SNLConstants::Run().CurrentPlayerCount = GamePlayerCount::P2;
    OpenScreen(UIState::WaitingForPlayerScreenOMP2p);
    game->Wait(5.5);
    EXPECT_EQ(Sent("SNL_public_room"), 1);
    EXPECT_EQ(game->TextAt("TxtGamemode"), Term(Locale::Entry_Amount_d1, {"250"}));
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "InGameUi"; }, 25));
    EXPECT_EQ(Root().inventoryManager->GetCoins(), before - static_cast<std::int64_t>(kLobby2Stake));
    EXPECT_TRUE(SNL::SNLConstants::IsMode(GameMode::publicMP));
    EXPECT_EQ(SNL::SNLConstants::Run().users[1].playerData.sName, "Computer 1");
}

// The room counts the players of the lobby chosen, as its button in the lobby did.
TEST_F(WaitingRooms, TheSnakesAndLaddersRoomCountsThePlayersOfItsOwnLobby) {
    LaunchOnline();
    SwitchToSnakesAndLadders();
    OnlinePlayerCountContainer counts;
    counts.gs.SnLOMPPlayerCount[1] = 7;
    counts.gs.SnLOMPPlayerCount[2] = 99;
    GamePlayPrefs::GetOnlinePlayerCount() = counts;
    // The second lobby of the list.
    SNL::SNLConstants::Run().selectedLobbyIndex = 2;
    SNL::SNLConstants::Run().selectedLobbyEntryAmount = kLobby2Stake;
    OpenScreen(UIState::WaitingForPlayerScreenOMP2p);
    game->Wait(1);
    EXPECT_EQ(game->TextAt("WaitingForPlayerScreenOMP2p/TxtPlayerCount"), Term(Locale::Players_d1, {"07"}));
}

// After a reconnect the room re-attaches its socket, and then asks for its table every 15 s.
TEST_F(WaitingRooms, AReconnectReattachesTheRoomAndPollsItsTable) {
    LaunchOnline();
    SetUpPublic(2);
    OpenScreen(UiScreenState::WaitingForPlayerScreenOMP2p);
    game->Wait(5.5);
    StandIn::Table& table = *Server().tables.TableOf(Profile()._id);
    // Nobody comes to fill it meanwhile.
    table.dueAt = Service<Clock>().UtcNow() + std::chrono::minutes(5);
    // The room compares the running table with the user data that it heard.
    PlayerDataHandler::Send4in1Request();
    game->Wait(1);
    Wire().DropConnections();
    ASSERT_TRUE(game->WaitUntil([] { return !IsConnected(); }, 2));
    ASSERT_TRUE(game->WaitUntil(IsConnected, 12));
    game->Wait(0.5);
    EXPECT_EQ(Sent("assignSocket"), 1);
    const int polls = Sent("tableInit");
    game->Wait(14);
    EXPECT_EQ(Sent("tableInit"), polls);
    game->Wait(1.5);
    EXPECT_EQ(Sent("tableInit"), polls + 1);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreenOMP2p");
}

}  // namespace
}  // namespace Tarvelo
