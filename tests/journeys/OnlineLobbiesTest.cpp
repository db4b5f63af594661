/*
 * Drives the online lobbies of both games from the stake stepper to the waiting room, against a
 * server embedded in the test. Most checks compare two sides: what the screen says, and what the
 * server's own table and account records hold after the request. Stakes, coins and counts are set
 * by hand once the profile is synced, then a press sends them on their way. Coins still pending on
 * the device are followed closely, since they have to reach the server's account once and no more.
 * The prize panels are also built on their own, from a table record filled in by the test.
 */
#include "data/local/PrefasDataManager.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "data/table/OnlinePlayerCount.h"
#include "data/table/TableInit.h"
#include "economy/popups/NotEnoughPopup.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "menus/modes/SelectGameMode.h"
#include "net/socket/SocketHandler.h"
#include "online/friends/PlayWithFriendsScreen.h"
#include "online/lobby/LobbySelection.h"
#include "online/lobby/OnlineSelectionScreen.h"
#include "server/Server.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "snl/SNLConstants.h"
#include "tests/support/Journey.h"
#include "tools/drive/EmbeddedNetwork.h"

namespace Tarvelo {
namespace {

class OnlineLobbies : public Journey {
protected:
    // Waits for the profile as well as the socket, because a room request treats pending coins
    // differently while an exchange is open. A time-out ends this helper alone, as ASSERT_TRUE
    // returns from the function it stands in.
    void LaunchOnline() {
        LaunchToMenu();
        ASSERT_TRUE(game->WaitUntil([] { return Root().socketHandler->isConnected && Profile().isSynced; }));
        game->Wait(0.5);
    }
    StandIn::Server& Server() { return game->Embedded().Server(); }
    // Null while the player sits at no table, which the tests use as proof that a request was
    // refused or not sent.
    const StandIn::Table* MyTable() { return Server().tables.TableOf(Profile()._id); }
    std::optional<std::string> Toast() const { return game->TextAt("Toast/txtMsg2"); }
    // The kind has to be set before the screen opens. Going through the main menu first drops
    // whatever popup or waiting room the last step left open, so one test can call this
    // repeatedly.
    void OpenOnlineSetUp(int kind) {
        BV::SelectGameMode::OMPModeSelection.Set(kind);
        Screens().TransitionToSingleState(UiScreenState::MainMenu);
        OpenScreen(UiScreenState::OnlineSelectionScreen);
        game->Wait(0.5);
    }
};

TEST_F(OnlineLobbies, TheCountsComeWithTheUserDataAndShowOnTheLobbies) {
    LaunchOnline();
    ASSERT_TRUE(GamePlayPrefs::GetOnlinePlayerCount());

    // Three people at a classic table of the third public lobby (id 4).
    const std::string reply = R"({"gs":{"l":9,"lp":12},"LUDO_lobby_4":3})";
    // Handed straight to the handler, without the socket.
    SocketEventReceiver::onUserData(reply);
    game->Wait(0.1);
    // Lobby ids and list places differ: id 4 in the reply lands at index 2.
    EXPECT_EQ(GamePlayPrefs::GetOnlinePlayerCount()->gs.BVOMPClassicPlayerCount[2], 3);
    OpenOnlineSetUp(BV::SelectGameMode::kClassic);
    PublicSetUp().gameTypeOMP = GameTypeOMP::CLASSIC;
    // Two steps up from the first lobby, with stakes of 250, 500 and 1,000, reach the one whose
    // count was sent.
    for (int step = 0; step < 2; ++step) game->Press("GameSelectionPannel/BtnPlus");
    EXPECT_EQ(game->TextAt("LobbyLists/PlayerCount"), "Players: 03");
    EXPECT_EQ(game->TextAt("LobbyLists/EntryValueText"), "Entry: 1,000");

    Screens().TransitionToSingleState(UiScreenState::MainMenu);
    game->Press("BtnPlayewithfriendMode");
    // The friends' lobby shows the reply's "lp" of 12, not a count of a public lobby.
    EXPECT_EQ(game->TextAt("CreateRoom/LobbyLists/PlayerCount"), "Players: 12");
}

TEST_F(OnlineLobbies, ThePublicSetUpTakesTheStakeAndTheSizeOfTheTable) {
    LaunchOnline();
    // The saved place in the list is read when the set-up opens, so it is written first. Index 1
    // is the stake of 500.
    Prefs().SetInt("ompLobbyIndex", 1);
    OpenOnlineSetUp(BV::SelectGameMode::kClassic);
    EXPECT_EQ(PublicSetUp().selectedLobbyValue, 500U);
    // Two stakes of 500 make 1,000, and a twentieth less is 950. With four seats 2,000 become
    // 1,900, of which the winner's 1,400 leave 500, the stake, for the second.
    EXPECT_EQ(game->TextAt("LobbyLists/WinAmountText"), "950");
    game->Press("Tgl4p");
    EXPECT_EQ(game->TextAt("LobbyLists/WinAmountText"), "1,400");
    EXPECT_EQ(PublicSetUp().selectedLobbyValue, 500U) << "the stake stays";
    ExpectFitForTheSofa();

    // Down to the first public lobby, where minus goes and the focus moves to plus.
    game->Press("GameSelectionPannel/BtnMinus");
    EXPECT_EQ(PublicSetUp().selectedLobbyValue, 250U);
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("BtnPlus"));
    EXPECT_FALSE(
        Root().UIPanels[UiScreenState::OnlineSelectionScreen]->Find("GameSelectionPannel/BtnMinus").IsLive());
    // The step down is saved at once. The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Prefs().GetInt("ompLobbyIndex", -1), 0);
    game->Press("TglGreen");
    EXPECT_EQ(PublicSetUp().listOfUserData[0].tokenColor, TokenColor::Green);

    // 250 coins pay exactly for the first lobby; 249 do not.
    Profile().nTotalChips = 249;
    game->Press("BtnPlay");
    EXPECT_EQ(game->Screen(), "NotEnoughPopup");
    EXPECT_EQ(NotEnoughPopup::StoreState(), UiScreenState::Store) << "the popup's button leads to this store";
    // The popup has taken the place of the set-up, which must be opened again before the next
    // press. The choice of four seats survives that, as the waiting room for four shows.
    OpenOnlineSetUp(BV::SelectGameMode::kClassic);
    Profile().nTotalChips = 250;
    game->Press("BtnPlay");
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreenOMP4p");
}

TEST_F(OnlineLobbies, ThePopularModeWarnsOfFewGemsOnEverySecondPlay) {
    LaunchOnline();
    GamePlayPrefs::SetUndoGemArray({1, 2, 3});
    // One gem below the count at which the warning starts.
    Profile().nTotalGems = GameData().Get_undo_warning_gems_count() - 1;
    OpenOnlineSetUp(BV::SelectGameMode::kPopular);
    Node& warning = BV::GameController::GetInstance()->uiManager().Find("NotEnoughDiamondsPopup");
    const std::pair<bool, const char*> presses[]{{true, "OnlineSelectionScreen"},
                                                 {false, "WaitingForPlayerScreenOMP2p"},
                                                 {true, "OnlineSelectionScreen"}};
    // The turn to warn outlives the set-up, which is opened anew after each press: warned, let
    // through, warned again.
    for (const auto& [warns, screen] : presses) {
        Root().UIPanels[UiScreenState::OnlineSelectionScreen]->Get<OnlineSelectionScreen>().OnClickPlay();
        game->Wait(0.5);
        EXPECT_EQ(warning.IsLive(), warns);
        // The warning is no screen of its own. The set-up remains the current screen by name while
        // its panel is hidden, which is why the panel itself is checked as well.
        EXPECT_EQ(game->Screen(), screen);
        if (warns) {
            // Closing the warning shows the set-up again.
            EXPECT_FALSE(Root().UIPanels[UiScreenState::OnlineSelectionScreen]->IsLive());
            game->Hit(Key::Back);
            EXPECT_FALSE(warning.IsLive());
            EXPECT_TRUE(Root().UIPanels[UiScreenState::OnlineSelectionScreen]->IsLive());
        }
        OpenOnlineSetUp(BV::SelectGameMode::kPopular);
    }
    // Classic tables never look at the gems.
    OpenOnlineSetUp(BV::SelectGameMode::kClassic);
    game->Press("BtnPlay");
    EXPECT_FALSE(warning.IsLive());
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreenOMP2p");
}

TEST_F(OnlineLobbies, AFriendsRoomIsCreatedOrJoinedByItsCode) {
    LaunchOnline();
    game->Press("BtnPlayewithfriendMode");
    ExpectFitForTheSofa();
    game->Press("BtnJoin");
    // The first three codes are turned down for their form: empty, seven digits, and eight digits
    // without the leading 0. The last one passes and fails at the lookup, as no such room exists.
    const std::pair<const char*, int> codes[]{
        {"", Locale::Please_enter_private_room_code},
        {"0123456", Locale::Invalid_private_room_code_},
        {"12345678", Locale::Invalid_private_room_code_},
        {"01234567", Locale::Room_not_found_May_be_version_},
    };
    for (const auto& [code, toast] : codes) {
        game->Press("JoinRoom/InputField");
        game->Type(code);
        game->Press("BtnJoinRoom");
        game->Wait(0.5);
        EXPECT_EQ(Toast(), Term(toast)) << code;
        EXPECT_EQ(game->Screen(), "PlayWithFriendsScreen");
        EXPECT_EQ(MyTable(), nullptr);
        // Lets the toast go. Two neighbouring codes expect the same text, so a toast left standing
        // could pass for the second answer.
        game->Wait(3);
    }
    // The join tab always starts empty.
    game->Press("BtnCreate");
    game->Press("BtnJoin");
    EXPECT_EQ(BV::GameController::GetInstance()
                  ->Screen<BV::PlayWithFriendsScreen>("PlayWithFriendsScreen")
                  .RoomCodeInput()
                  .GetText(),
              "");

    // Pending coins over the day's limit travel once, capped, with the request.
    PlayerConstants::ChipsToAdd.Clear();
    // A thousand over the limit: the account gains the limit alone, and the pending amount still
    // ends at 0, so the excess is not kept for later.
    PlayerConstants::ChipsToAdd.Add(Profile().nTempChipsLimit + 1000);
    const std::uint64_t before = Server().accounts.Get(Profile()._id).nTotalChips;
    game->Press("BtnCreate");
    game->Press("GameSelectionPannel/CreateRoom/BtnPlus");
    game->Press("BtnCreateRoom");
    game->Wait(0.5);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
    const StandIn::Table* room = MyTable();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->terms.isPrivate);
    // One step up from the first private lobby, which gives id 2 and its stake of 250.
    EXPECT_EQ(room->terms.lobbyId, 2);
    EXPECT_EQ(room->terms.stake, 250);
    // Read from the server's account, not from the profile on the device. Creating the room has
    // not taken the stake yet, or the sum would fall short by 250.
    EXPECT_EQ(Server().accounts.Get(Profile()._id).nTotalChips, before + Profile().nTempChipsLimit);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 0);

    // The info button opens the room's prizes, and closing them gives the focus back to it.
    game->Press("PlayerSearch/BtnClose");
    game->Press("BtnInfo");
    EXPECT_EQ(game->TextAt("PanelInfoPwf/ImgBg/FourthPanel/FirstWinner/TxtAmount"), "1st Winner: 650 Coins");
    ExpectFitForTheSofa();
    game->Press("PanelInfoPwf/ImgBg/BtnClose");
    EXPECT_FALSE(game->TextAt("PanelInfoPwf/ImgBg/FourthPanel/FirstWinner/TxtAmount"));
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("BtnInfo"));
}

// After a few wrong codes the server looks none up for a while, and the lobby says so.
TEST_F(OnlineLobbies, AJoinAfterSeveralWrongCodesIsAskedToWait) {
    LaunchOnline();
    game->Press("BtnPlayewithfriendMode");
    game->Press("BtnJoin");
    // Reads the toast before the long wait, which then clears it for the next call.
    const auto join = [&] {
        game->Press("JoinRoom/InputField");
        game->Type("01234567");
        game->Press("BtnJoinRoom");
        game->Wait(0.5);
        const std::optional<std::string> toast = Toast();
        game->Wait(3);
        return toast;
    };
    // The same code counts as wrong each time. These tries use up what one account is allowed, so
    // the join after the loop is the first to be put off.
    for (int wrong = 0; wrong < StandIn::GuessLimit::kWrongPerAccount; ++wrong)
        EXPECT_EQ(join(), Term(Locale::Room_not_found_May_be_version_));
    EXPECT_EQ(join(), Term(Locale::Try_again_shortly));
    EXPECT_EQ(game->Screen(), "PlayWithFriendsScreen");
    // Being asked to wait is an ordinary answer and is not counted as an error.
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(OnlineLobbies, AFriendsRoomNeedsTheCoinsOfItsStake) {
    LaunchOnline();
    Profile().nTotalChips = 99;
    game->Press("BtnPlayewithfriendMode");
    game->Press("BtnCreateRoom");
    EXPECT_EQ(game->Screen(), "NotEnoughPopup");
    // The coins are checked before the request leaves, so the server has made no table.
    EXPECT_EQ(MyTable(), nullptr);
}

TEST_F(OnlineLobbies, SnakesAndLaddersLobbiesOpenTheirRooms) {
    LaunchOnline();
    // Set before the scene and its lobby screen come up, which offer rooms up to this id: Room6 is
    // there, Room7 is not.
    GameData().staticGameData.game_lobbies.SNL_OMP_maxLobbyId = 6;
    Root().TransitToGame(Games::SNL);
    // Waits for the state, as the scene of the other game has to load first.
    ASSERT_TRUE(game->WaitUntil([] { return Screens().currState == UIState::MainMenu; }));
    game->Wait(1);
    OpenScreen(UIState::OMPLobbySelection);
    game->Wait(0.5);
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("RoomGrid/Room1"));
    // Two entries of 250 make 500, less a twentieth.
    EXPECT_EQ(game->TextAt("Room2/ImgWinAmt/TxtAmount"), "475");
    EXPECT_TRUE(game->TextAt("Room6/TxtEntry"));
    EXPECT_FALSE(game->TextAt("Room7/TxtEntry")) << "six lobbies offered";
    ExpectFitForTheSofa();
    // Exactly the entry of Room2 and too little for Room3, so the two presses test both sides of
    // the limit.
    Profile().nTotalChips = 250;
    game->Press("Room3");
    EXPECT_EQ(game->Screen(), "NotEnoughPopup");
    Screens().TransitionToSingleState(UIState::OMPLobbySelection);
    game->Press("Room2");
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreenOMP2p");
    // Counted from 1 here, whereas the other game's saved lobby index starts at 0.
    EXPECT_EQ(SNL::SNLConstants::Run().selectedLobbyIndex, 2);
    EXPECT_EQ(SNL::SNLConstants::Run().selectedLobbyEntryAmount, 250U);

    Profile().nTotalChips = 2500;
    Screens().TransitionToSingleState(UIState::MainMenu);
    OpenScreen(UIState::PMPLobbySelection);
    game->Wait(0.5);
    ExpectFitForTheSofa();
    game->Press("BtnJoin");
    game->Press("JoinRoom/InputField");
    game->Type("1234567");
    game->Press("BtnJoinRoom");
    EXPECT_EQ(Toast(), Term(Locale::Invalid_private_room_code_));
    game->Wait(3);
    game->Press("BtnCreate");
    game->Press("BtnCreateRoom");
    game->Wait(0.5);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
    ASSERT_NE(MyTable(), nullptr);
    EXPECT_EQ(MyTable()->terms.game, StandIn::Game::Snakes);
    // The stepper was not touched, so this is the first private stake. The prize below follows
    // from it: two times 100, less a tenth, is 180.
    EXPECT_EQ(MyTable()->terms.stake, 100);
    game->Press("BtnInfo");
    EXPECT_EQ(game->TextAt("PanelInfoPwf/ImgBg/SecondPanel/FirstWinner/TxtAmount"), "1st Winner: 180 Coins");
    ExpectFitForTheSofa();
    // A picture is taken only if the environment names a folder for it.
    if (const char* shots = std::getenv("BRIMVALE_SHOTS")) game->Shot(std::string(shots) + "/snl-info.png");
    game->Press("PanelInfoPwf/ImgBg/BtnClose");
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("BtnInfo"));
}

// A record that comes while the owner picks friends is kept, and a running table takes the owner back
// to the waiting room that starts it.
TEST_F(OnlineLobbies, ThePickerWatchesThePrivateTable) {
    LaunchOnline();
    // The record is shared, so what an earlier step left in it is cleared before the stake is set.
    GamePlayPrefs::GetTableInit() = {};
    GamePlayPrefs::GetTableInit().iLobbyChips = 1000;
    // The waiting room has to be opened before the picker, since it is the screen to which a
    // running table leads back.
    OpenScreen(UiScreenState::WaitingForPlayerScreen);
    game->Wait(0.5);
    OpenScreen(UiScreenState::AddFriendAndBuddyScreen);
    game->Wait(0.5);
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("TglGroup/Toggle0"));
    EXPECT_EQ(game->TextAt("BuddyList/TxtEntry"), "Entry: 1,000 Coins");
    EXPECT_EQ(game->TextAt("Toggle1/Label"), "Buddies (0/10)");
    ExpectFitForTheSofa();

    // Calls the bus directly, as if the record had just arrived. While the table is "Waiting" the
    // record is taken over and the picker stays.
    Bus().onTableInit(R"({"_id":"t1","eStatus":"Waiting","aPlayers":[{"_userId":"me"}]})");
    EXPECT_EQ(game->Screen(), "AddFriendAndBuddyScreen");
    EXPECT_EQ(GamePlayPrefs::GetTableInit()._id, "t1");

    // Incomplete: asked for again.
    expectedErrors = 1;
    const std::size_t sent = game->Embedded().sentFrames.size();
    // Running, yet with a single player whose id is empty and without a turn counter: not enough
    // to leave the picker. The number of frames sent grows, which shows the new request.
    Bus().onTableInit(R"({"eStatus":"Running","aPlayers":[{"_userId":""}]})");
    game->Wait(0.1);
    EXPECT_EQ(game->Screen(), "AddFriendAndBuddyScreen");
    EXPECT_GT(game->Embedded().sentFrames.size(), sent);

    Bus().onTableInit(
        R"({"eStatus":"Running","iTurnCounter":0,"aPlayers":[{"_userId":"me"},{"_userId":"you"}]})");
    game->Wait(0.5);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
    EXPECT_EQ(GamePlayPrefs::GetTableInit().aPlayers.size(), 2U);
    // Neither record named the stake. That 1,000 is still there shows that records are read into
    // the existing one, field by field, instead of replacing it.
    EXPECT_EQ(GamePlayPrefs::GetTableInit().iLobbyChips, 1000U) << "overwritten in place";
}

// A joiner's own stepper may stand anywhere: the room's prizes come from the table's stake.
TEST_F(OnlineLobbies, APrivateRoomShowsThePrizesOfItsOwnStake) {
    LaunchOnline();
    // A decoy: prizes worked out from the stepper's 100 would give a first prize of 180 where 450
    // is expected.
    SNL::SNLConstants::Run().selectedLobbyEntryAmount = 100;
    TableInit& table = GamePlayPrefs::GetTableInit();
    table = {};
    table.iLobbyChips = 250;
    table.eRoomMode = "Private";
    Node& ui = BV::GameController::GetInstance()->uiManager();
    // With a stake of 250, two seats pay 500 less a tenth, 450. Three pay 750 less a tenth, 675,
    // split into 425 and the second's stake of 250. The 650 for four fits too: 1,000 less a tenth
    // is 900, less 250 for the second.
    for (const auto& [panel, texts] :
         {std::pair{"PanelInfoPwfSnl", std::vector<std::string>{"Entry: 250 Coins", "1st Winner: 450 Coins"}},
          {"PanelInfoPwf",
           {"Entry: 250 Coins", "1st Winner: 450 Coins", "1st Winner: 425 Coins", "2nd Winner: 250 Coins",
            "1st Winner: 650 Coins", "3rd Winner No prize"}}}) {
        Node& made = ui.Instantiate(std::string("online/prizes/") + panel);
        made.SetActive(true);
        game->Wait(0.2);
        // In the order of the expected texts. The first panel has two of them, so its loop ends
        // after the second path and does not look for panels it may not have.
        const std::vector<std::string> paths{
            "TopPanel/ImgLobbyAmount/TxtAmount", "SecondPanel/FirstWinner/TxtAmount",
            "ThirdPanel/FirstWinner/TxtAmount",  "ThirdPanel/SecondWinner/TxtAmount",
            "FourthPanel/FirstWinner/TxtAmount", "FourthPanel/ThirdWinner/TxtAmount"};
        for (std::size_t at = 0; at < texts.size(); ++at)
            EXPECT_EQ(made.Find<Text>("ImgBg/" + paths[at]).GetText(), texts[at])
                << panel << " " << paths[at];
        ExpectFitForTheSofa();
        game->Press("BtnClose");
        EXPECT_FALSE(made.IsLive());
        // Closing merely hides the panel. Destroying it keeps its button and texts from being
        // found in the next round.
        made.Destroy();
    }
}

// Pending coins travel once: with the exchange that a request waits for, or with the request itself, and
// they stay pending while nothing could be sent.
TEST_F(OnlineLobbies, PendingCoinsTravelOnceWithARoomRequest) {
    LaunchOnline();
    const std::uint64_t before = Server().accounts.Get(Profile()._id).nTotalChips;
    PlayerConstants::ChipsToAdd.Clear();
    PlayerConstants::ChipsToAdd.Add(300);
    PlayerDataHandler::Run().is4in1AlreadyCalled = 2;
    game->Press("BtnPlayewithfriendMode");
    game->Press("BtnCreateRoom");
    // The request may have to wait for an exchange to be answered, so this waits for the table
    // itself, up to five seconds.
    EXPECT_TRUE(game->WaitUntil([this] { return MyTable() != nullptr; }, 5));
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
    // Exactly 300 more: coins sent with both the exchange and the request would make it 600.
    EXPECT_EQ(Server().accounts.Get(Profile()._id).nTotalChips, before + 300);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 0);

    // Without a socket the request cannot leave, so the 200 coins and 3 gems added below must
    // still be pending after the press.
    Root().socketHandler->DisconnectFromSocket();
    game->Wait(0.5);
    Screens().TransitionToSingleState(UiScreenState::PlayWithFriendsScreen);
    game->Wait(0.5);
    PlayerConstants::ChipsToAdd.Add(200);
    PlayerConstants::GemsToAdd.Add(3);
    game->Press("BtnCreateRoom");
    game->Wait(0.5);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 200);
    EXPECT_EQ(PlayerConstants::GemsToAdd.Value(), 3);
}

TEST_F(OnlineLobbies, APrizePanelShowsWhatTheWinnersTake) {
    LaunchOnline();
    Node& ui = BV::GameController::GetInstance()->uiManager();
    TableInit& table = GamePlayPrefs::GetTableInit();
    // Two seats at 500 pay 1,000 less a twentieth, 950. Four at 1,000 pay 3,800 of 4,000: the
    // second gets the stake of 1,000 back and the first takes 2,800.
    const struct {
        const char* panel;
        int players;
        std::uint32_t entry;
        std::vector<std::pair<const char*, const char*>> texts;
    } cases[]{{"Panel2p", 2, 500, {{"MainPanel/Data/TxtCoins", "950"}}},
              {"Panel4p",
               4,
               1000,
               {{"MainPanel/Data/first/TxtCoins", "2,800"}, {"MainPanel/Data/second/TxtCoins", "1,000"}}}};
    for (const auto& [name, players, entry, texts] : cases) {
        table = {};
        // The record is filled before the panel is switched on, since the panel takes its amounts
        // from it. The players stay blank; their number is what gives the seats.
        table.iLobbyChips = entry;
        table.iLobbyId = 4;
        table.aPlayers.resize(players);
        Node& panel = ui.Instantiate(std::string("online/prizes/") + name);
        panel.SetActive(true);
        game->Wait(0.2);
        for (const auto& [path, text] : texts) EXPECT_EQ(panel.Find<Text>(path).GetText(), text) << name;
        panel.Destroy();
        game->Wait(0.1);
    }
}

TEST_F(OnlineLobbies, APrizePanelSlidesDownForAWhileAndComesBackOnItsButton) {
    LaunchOnline();
    Node& panel = BV::GameController::GetInstance()->uiManager().Instantiate("online/prizes/Panel4p");
    Node& main = panel.Find("MainPanel");
    // Both heights are read before the panel is switched on, as the slide starts with that.
    const float bottom = panel.Find("BottomPos").WorldPosition().y;
    const float resting = main.WorldPosition().y;
    // Guards the checks below: if the two places lay close together, they would pass without any
    // movement.
    ASSERT_GT(std::abs(bottom - resting), 50.0f);
    panel.SetActive(true);
    game->Wait(0.5);
    EXPECT_NEAR(main.WorldPosition().y, bottom, 0.5f);
    EXPECT_FALSE(panel.Find("BtnPanel").IsLive());
    // Four seconds after it was shown, the panel has gone back by itself and its button is there
    // to call it again.
    game->Wait(3.5);
    EXPECT_NEAR(main.WorldPosition().y, resting, 0.5f);
    EXPECT_TRUE(panel.Find("BtnPanel").IsLive());

    // Shown again by its button; the four-seat panel hides at once when pressed.
    panel.Find<Button>("BtnPanel").Submit();
    game->Wait(0.5);
    EXPECT_NEAR(main.WorldPosition().y, bottom, 0.5f);
    panel.Find<Button>("MainPanel").Submit();
    EXPECT_NEAR(main.WorldPosition().y, resting, 0.5f);
    EXPECT_TRUE(panel.Find("BtnPanel").IsLive());
    panel.Destroy();
}

// What an exchange under way carries is not sent again by a room request.
TEST_F(OnlineLobbies, ARoomRequestLeavesThePendingCoinsToAnExchangeUnderWay) {
    LaunchOnline();
    const std::uint64_t before = Server().accounts.Get(Profile()._id).nTotalChips;
    game->Press("BtnPlayewithfriendMode");
    PlayerConstants::ChipsToAdd.Clear();
    PlayerConstants::ChipsToAdd.Add(300);
    // Stands for an exchange under way without starting one, so nothing but the room request could
    // carry the 300.
    Profile().isSynced = false;
    game->Press("BtnCreateRoom");
    // Checked without a wait: the request does not hold back for the open exchange. The table
    // exists, while the account and the pending amount are unchanged.
    ASSERT_NE(MyTable(), nullptr);
    EXPECT_EQ(Server().accounts.Get(Profile()._id).nTotalChips, before);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 300);
}

}  // namespace
}  // namespace Tarvelo
