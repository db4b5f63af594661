#include "data/local/PrefasDataManager.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/net/Network.h"
#include "engine/ui/Controls.h"
#include "ludo/match/InGameController.h"
#include "ludo/match/InGameUIManager.h"
#include "menus/tutorial/CoachMarks.h"
#include "net/socket/UiSocketHandler.h"
#include "online/ludo/ProfileServerPlayer.h"
#include "online/rooms/BackButtonDeacivate.h"
#include "online/rooms/LeaveGameScreen.h"
#include "online/rooms/PrivateRoom.h"
#include "online/rooms/PublicRoom.h"
#include "online/rooms/WaitingForPlayerScreenOMP4p.h"
#include "online/table/OnlinePlayerCount.h"
#include "online/table/TableInit.h"
#include "server/rules/LudoRules.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/root/UiManager.h"
#include "snl/SNLConstants.h"
#include "snl/match/InGameUi.h"
#include "social/challenges/ChallengeRequest.h"
#include "tests/support/Embedded.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

using StandIn::TableStatus;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

constexpr std::uint64_t kLobby2Stake = 250;
constexpr std::uint64_t kLobby1Stake = 100;
constexpr int kHome = StandIn::LudoRules::kHome;

class WaitingRooms : public ServerJourney {
protected:
    static void SetUpPublic(int users, int lobbyIndex = 0, std::uint64_t stake = kLobby2Stake) {
        SetUpPublicLudoTable(users, lobbyIndex, stake);
    }

    // The events of that name that the game has sent.
    int Sent(const std::string& name) const {
        return static_cast<int>(std::ranges::count_if(Wire().sentFrames, [&](const std::string& frame) {
            return frame.find("[\"" + name + "\"") != std::string::npos;
        }));
    }

    // As the play-with-friends screen does.
    void OpenPrivateRoom() {
        OpenScreen(UiScreenState::WaitingForPlayerScreen);
        game->Wait(0.5);
        Root().socketHandler->CallEmit(
            "LUDO_private_room",
            Json{{"vPrivateCode", "newTable"}, {"iLobbyId", 1}, {"iLobbyChips", kLobby1Stake}});
        game->Wait(1);
    }

    static BackButtonDeacivate& Window(const std::string& room) {
        return Root().currentGameController->uiManager().Find<BackButtonDeacivate>(room +
                                                                                   "/Back/BtnBackLock");
    }
};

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
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 0);
}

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

// The old table is given up before the request goes out, so a refusal (the server's 400 or 404, both told as
// an invalid code) must not leave the player in a room
// that never comes.
TEST_F(WaitingRooms, ARefusedChallengeAnswersWithAToastAndTheMainMenu) {
    LaunchOnline();
    OpenScreen(UiScreenState::WaitingForPlayerScreen);
    game->Wait(0.5);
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
    Emit(challenger, "LUDO_private_room",
         {{"vPrivateCode", "newTable"}, {"iLobbyId", 1}, {"iLobbyChips", kLobby1Stake}});
    Server().accounts.Update(Profile()._id, [](StandIn::Account& account) { account.nTotalChips = 50; });
    OpenScreen(UiScreenState::WaitingForPlayerScreen);
    game->Wait(0.5);
    Root().uiSocketHandler->newChallengeData = {.vPrivateCode = Server().tables.TableOf(challenger.id)->code,
                                                .iLobbyChips = kLobby1Stake};
    ChallengeRequest::Accept(Root().uiSocketHandler->newChallengeData, "LUDO_private_room");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "MainMenu"; }, 3));
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Invalid_private_room_code_));
    EXPECT_EQ(Server().tables.TableOf(challenger.id)->seats.size(), 1U);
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
    ui.ScreenOf(INGAME_STATE::LEAVE_GAME).Get<LeaveGameScreen>().challenge = {.vPrivateCode = code,
                                                                              .iLobbyChips = kLobby1Stake};
    ui.TransitionToState(INGAME_STATE::LEAVE_GAME);
    game->Wait(0.5);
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
    const StandIn::Account before = Account();
    PlayerConstants::ChipsToAdd.Add(300);
    PlayerConstants::GemsToAdd.Add(4);
    OpenScreen(UiScreenState::WaitingForPlayerScreen);
    game->Wait(0.5);
    Root().uiSocketHandler->newChallengeData = {.vPrivateCode = Server().tables.TableOf(challenger.id)->code,
                                                .iLobbyChips = kLobby1Stake};
    ChallengeRequest::Accept(Root().uiSocketHandler->newChallengeData, "LUDO_private_room");
    game->Wait(1);
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), Server().tables.TableOf(challenger.id));
    EXPECT_EQ(Account().nTotalGems, before.nTotalGems + 4);
    EXPECT_EQ(Account().nTotalChips, before.nTotalChips);
    EXPECT_EQ(PlayerConstants::GemsToAdd.Value(), 0);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 300);

    PlayerDataHandler::Send4in1Request();
    ASSERT_TRUE(game->WaitUntil([] { return PlayerConstants::ChipsToAdd.Value() == 0; }, 10));
    game->Wait(0.5);
    EXPECT_EQ(Account().nTotalChips, before.nTotalChips + 300);
    EXPECT_EQ(Account().nTotalGems, before.nTotalGems + 4);
}

TEST_F(WaitingRooms, AcceptingAChallengeInASnakesAndLaddersMatchOpensItsPrivateRoom) {
    LaunchOnline();
    Stranger challenger = Join("tv-challenger");
    Emit(challenger, "SNL_private_room",
         {{"vPrivateCode", "newTable"}, {"iLobbyId", 1}, {"iLobbyChips", kLobby1Stake}});
    const std::string code = Server().tables.TableOf(challenger.id)->code;
    SwitchToSnakesAndLadders();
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
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "WaitingForPlayerScreen"; }, 3));
    // Two seats: the server starts the table at once.
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "InGameUi"; }, 6));
    EXPECT_EQ(Sent("SNL_private_room"), requests + 1);
    EXPECT_EQ(GamePlayPrefs::GetTableInit().vPrivateCode, code);
    EXPECT_TRUE(SNL::SNLConstants::IsMode(GameMode::privateMP));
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
