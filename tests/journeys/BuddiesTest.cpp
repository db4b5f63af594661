#include "data/static/GameDataHandler.h"
#include "tests/support/BuddiesAndChallenges.h"

namespace Tarvelo {
namespace {

using testing::HasSubstr;

// Follows one friendship through request, acceptance, restart and removal, and checks it from both
// players' sides.
TEST_F(BuddiesAndChallenges, ABuddyRequestAcceptedInItsPopupIsInBothListsAfterARestartUntilRemoved) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv");
    // Asks the server's route handler directly with the given player's token, so the other side's
    // list can be read without its client or the game's own connection. The reply body is
    // encrypted and has to be decrypted before parsing; a failed decryption throws at value() and
    // fails the test.
    const auto listOf = [&](const Challenger& who) {
        HttpRequest request{
            HttpMethod::Get, Origin() + "/api/v1/buddy/list?n=1", {{"authorization", "Bearer " + who.token}}};
        return Json::parse(
            EncryptionDecryptionManager::DecryptedString(Server().routes.Handle(request).body, "test")
                .value());
    };

    AskToBeBuddies(ravi);
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "BuddyRequestPopUp");
    EXPECT_EQ(game->TextAt("PopupElements/TxtBuddyUsername"), "Ravi");
    EXPECT_EQ(Ids(PlayerDataHandler::GetPlayerBuddyData().pendingBuddyList),
              (std::vector<std::string>{ravi.id}));
    ExpectFitForTheSofa();
    // A later request behind the popup does not change whom Accept takes.
    Root().buddiesManager->buddyUserData.buddyUserId = "someone-else";
    game->Press("PopupElements/BtnAccept");
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Ids(PlayerDataHandler::GetPlayerBuddyData().buddyList), (std::vector<std::string>{ravi.id}));
    EXPECT_TRUE(PlayerDataHandler::GetPlayerBuddyData().pendingBuddyList.empty());
    // The answer has to reach the asker too: his client receives an accept, and his own list at
    // the server names this player with status 1.
    EXPECT_EQ(ravi.probe->lastArguments.at("buddyRequest").at(0).at("type"), "accept");
    EXPECT_EQ(listOf(ravi).at(0).at("_buddyId"), Profile()._id);
    EXPECT_EQ(listOf(ravi).at(0).at("eStatus"), 1);

    game->Restart();
    game->ReachMainMenu();
    // The menu can be reached before the connection and the profile are ready, so both are waited
    // for before the list is requested.
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }));
    // An empty list here shows that nothing was carried over locally, so the entry restored below
    // must come from the server.
    EXPECT_TRUE(PlayerDataHandler::GetPlayerBuddyData().buddyList.empty());
    Root().buddiesManager->EmitGetAllBuddiesListGlobal();
    game->Wait(1);
    const auto& restored = PlayerDataHandler::GetPlayerBuddyData().buddyList;
    ASSERT_EQ(restored.size(), 1U);
    EXPECT_EQ(restored[0].buddyUserId, ravi.id);
    EXPECT_EQ(restored[0].buddyUserName, "Ravi");
    EXPECT_EQ(restored[0].requestStatus, 1);
    EXPECT_TRUE(restored[0].isOnline);
    EXPECT_EQ(listOf(ravi).at(0).at("_buddyId"), Profile()._id);

    // The decline call also ends an accepted friendship, and for both sides: Ravi's list is empty
    // afterwards as well.
    Root().buddiesManager->CallBuddyRequestDecline(ravi.id);
    game->Wait(1);
    EXPECT_EQ(listOf(ravi), Json::array());
    Root().buddiesManager->EmitGetAllBuddiesListGlobal();
    game->Wait(1);
    EXPECT_TRUE(PlayerDataHandler::GetPlayerBuddyData().buddyList.empty());
}

// Two requests that cross make the players buddies: this player asks, Ravi asks back, and neither
// presses Accept.
TEST_F(BuddiesAndChallenges, ABuddyRequestSentFromHereIsSettledByTheAnswer) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv");
    // The test adds the sent record itself, as the id with a 2; 2 goes with making a request,
    // where 1 accepts one. The record stays while the request is open and goes when Ravi's own
    // request settles it.
    Profile().buddyReqsSent.push_back({ravi.id, 2});
    Root().buddiesManager->EmitBuddyRequest(ravi.id, 2);
    game->Wait(1);
    EXPECT_EQ(Profile().buddyReqsSent.size(), 1U);
    AskToBeBuddies(ravi);
    game->Wait(1);
    EXPECT_EQ(Ids(PlayerDataHandler::GetPlayerBuddyData().buddyList), (std::vector<std::string>{ravi.id}));
    EXPECT_TRUE(Profile().buddyReqsSent.empty());

    // A request that the server refuses no longer shows as sent.
    Profile().buddyReqsSent.push_back({"asha", 2});
    // The answer is replaced before the request goes out, so the sent record has to be taken back
    // by the failure reply.
    Answer("/buddy/request", {.status = 500, .body = "{}"});
    Root().buddiesManager->EmitBuddyRequest("asha", 2);
    game->Wait(1);
    EXPECT_TRUE(Profile().buddyReqsSent.empty());
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Something_went_wrong_try_again));
}

// With more places on sale, as the built-in data has it, the screen still opens on what it is for.
TEST_F(BuddiesAndChallenges, TheScreenOpensOnItsTabsBesideTheOfferOfPlaces) {
    LaunchOnline();
    // This is a precondition: without the offer on the screen, the focus check at the end would
    // prove nothing.
    ASSERT_EQ(GameData().Get_IAP_Buddy_On_Off(), 1);
    game->Press("BtnBuddy");
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "BuddiesMenuScreen");
    EXPECT_TRUE(Root()
                    .currentGameController->uiManager()
                    .Find("BuddiesMenuScreen/BuddiesContentParent/BtnBuyMoreBuddies")
                    .IsLive());
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("TglGroup/Toggle0"));
}

TEST_F(BuddiesAndChallenges, TheBuddiesTabListsTheBuddiesAndRemovesOneByKeys) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv");
    AskToBeBuddies(ravi);
    // The popup is left to hide itself, which keeps the request pending, and the next call accepts
    // it with status 1. Answering in the popup is thus not part of what is tested here.
    game->Wait(7);
    Root().buddiesManager->EmitBuddyRequest(ravi.id, 1);
    game->Wait(1);
    ASSERT_EQ(Ids(PlayerDataHandler::GetPlayerBuddyData().buddyList), (std::vector<std::string>{ravi.id}));

    game->Press("BtnBuddy");
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "BuddiesMenuScreen");
    // On this screen the toggles open these panels: 0 challenges, 1 requests, 2 friends and 3
    // buddies.
    const std::string tabs = "BuddiesContentParent/TglGroup/Toggle";
    const std::string panels = "BuddiesContentParent/ImgBg/";
    EXPECT_TRUE(Shows(panels + "PopUpChallenges"));
    EXPECT_FALSE(Shows(panels + "PopUpBuddies"));

    game->Press(tabs + "3");
    game->Wait(1);
    EXPECT_FALSE(Shows(panels + "PopUpChallenges"));
    const std::string list = panels + "PopUpBuddies/";
    // The heading counts the buddies against the ten places and has to follow the list: 1/10 here,
    // 0/10 once Ravi is removed.
    EXPECT_EQ(game->TextAt(list + "Txtheading"), "BRIMVALE BUDDIES (1/10)");
    EXPECT_FALSE(Shows(list + "TxtNoBuddiesMsg"));
    const std::string row = list + "Parent/Viewport/Content/Ravi/";
    EXPECT_EQ(game->TextAt(row + "TxtUserName"), "Ravi");
    EXPECT_TRUE(Shows(row + "BtnInvite"));
    EXPECT_FALSE(Shows(row + "RequestPendingText"));
    ExpectFitForTheSofa();

    // The row's close button just opens a confirmation inside the row; the removal happens on the
    // second press, within it.
    game->Press(row + "BtnClose");
    EXPECT_TRUE(Shows(row + "RemoveBuddyUI"));
    game->Press(row + "RemoveBuddyUI/BtnRemoveBuddy");
    game->Wait(1);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Removed_from_your_buddy_list_));
    EXPECT_TRUE(PlayerDataHandler::GetPlayerBuddyData().buddyList.empty());
    EXPECT_THAT(game->FocusPath(), testing::EndsWith(tabs + "3"));
    EXPECT_FALSE(Shows(row));
    // At once, before the list is asked for again.
    EXPECT_EQ(game->TextAt(list + "Txtheading"), "BRIMVALE BUDDIES (0/10)");
    EXPECT_TRUE(Shows(list + "TxtNoBuddiesMsg"));
    // The same checks after a fresh reply show that the server removed the buddy as well.
    Root().buddiesManager->EmitGetAllBuddiesListGlobal();
    game->Wait(1);
    EXPECT_TRUE(PlayerDataHandler::GetPlayerBuddyData().buddyList.empty());
    EXPECT_TRUE(Shows(list + "TxtNoBuddiesMsg"));
    EXPECT_EQ(game->TextAt(list + "Txtheading"), "BRIMVALE BUDDIES (0/10)");

    // Back goes through the challenges tab to the main menu.
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

// A list that does not come is not taken for an empty one, on the buddies tab or in the invite list.
TEST_F(BuddiesAndChallenges, AFailedBuddyListSaysSoAndNotThatThereAreNone) {
    LaunchOnline();
    Answer("/buddy/list", {.status = 500, .body = "{}"});
    game->Press("BtnBuddy");
    game->Wait(1);
    game->Press("BuddiesContentParent/TglGroup/Toggle3");
    game->Wait(1);
    const std::string note = "BuddiesContentParent/ImgBg/PopUpBuddies/TxtNoBuddiesMsg";
    // The failure is written into the same note that otherwise says there are no buddies, so its
    // text, and not its presence, tells the two apart.
    EXPECT_EQ(game->TextAt(note), Term(Locale::Something_went_wrong_try_again));
    ExpectFitForTheSofa();
}

TEST_F(BuddiesAndChallenges, TheInviteListKeepsOneRowPerBuddyAndSearchesWhateverTheCase) {
    LaunchOnline();
    // Just the first pair names its type and the second takes it over. Each request is left
    // pending by its popup hiding, then accepted by the call, so two buddies exist before the room
    // opens.
    for (const auto& [device, name] : {std::pair{"ravi-tv", "Ravi"}, {"asha-tv", "Asha"}}) {
        Challenger buddy = Join(device, name);
        AskToBeBuddies(buddy);
        game->Wait(7);
        Root().buddiesManager->EmitBuddyRequest(buddy.id, 1);
        game->Wait(1);
    }
    ASSERT_EQ(PlayerDataHandler::GetPlayerBuddyData().buddyList.size(), 2U);

    // Cleared first so that no earlier table settings remain. The mode and the entry of 500 are
    // set before the room opens, since the invite list shows that entry.
    GamePlayPrefs::GetTableInit() = {};
    GamePlayPrefs::GetTableInit().eRoomMode = "Private";
    GamePlayPrefs::GetTableInit().iLobbyChips = 500;
    OpenScreen(UiScreenState::WaitingForPlayerScreen);
    game->Wait(0.5);
    // The room's first-visit hint holds the focus until it is closed; the picker is opened the player's
    // way, by an empty seat, and leaves nothing of the room showing.
    game->Press("TutorialBubble/BtnBack");
    game->Press("P2/BtnAddPlayer");
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "AddFriendAndBuddyScreen");
    EXPECT_FALSE(game->TextAt("TutorialBubble/Text"));
    EXPECT_EQ(game->TextAt("BuddyList/TxtEntry"), "Entry: 500 Coins");
    const std::string rows = "BuddyList/Parent/Viewport/Content/";
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const auto& [path, text] : game->Texts())
            if (path.find(rows) != std::string::npos && path.ends_with("TxtUserName")) names.push_back(text);
        std::ranges::sort(names);
        return names;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"Asha", "Ravi"}));
    // A second reply replaces the rows; the map of shown texts would hide a doubled one.
    Root().buddiesManager->EmitGetAllBuddiesListGlobal();
    game->Wait(1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Asha", "Ravi"}));
    EXPECT_EQ(BV::GameController::GetInstance()->GetNode().AllInChildren<BuddiesPrefabsList>().size(), 2U);
    EXPECT_FALSE(game->TextAt("BuddyList/TxtNoBuddiesMsg"));
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "invite-buddies");

    // RAV finds Ravi although the case differs, sha matches in the middle of Asha, a is in both
    // names, and zz is in none. The empty text comes last because it must bring both rows back
    // after a search that hid them.
    for (const auto& [typed, expected] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{{"RAV", {"Ravi"}},
                                                                       {"sha", {"Asha"}},
                                                                       {"a", {"Asha", "Ravi"}},
                                                                       {"zz", {}},
                                                                       {"", {"Asha", "Ravi"}}}) {
        SCOPED_TRACE(typed);
        // Typing after the press has to replace the earlier text: if it were added, RAV followed
        // by sha would match nobody.
        game->Press("Searching/InputField");
        game->Type(typed);
        game->Wait(0.3);
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(BuddiesAndChallenges, TheRequestsTabAcceptsOneRequestAndDeclinesTheOther) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    Challenger asha = Join("asha-tv", "Asha");
    for (const Challenger* from : {&ravi, &asha}) {
        AskToBeBuddies(*from);
        // Letting each popup hide leaves its request unanswered, so both are still pending when
        // the tab opens.
        game->Wait(7);
    }
    game->Press("BtnBuddy");
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "BuddiesMenuScreen");
    game->Press("BuddiesContentParent/TglGroup/Toggle1");
    game->Wait(1);
    const std::string rows = "BuddiesContentParent/ImgBg/PopUpBuddyRequest/Parent/Viewport/Content/";
    EXPECT_EQ(game->TextAt(rows + ravi.id + "/TxtUserName"), "Ravi");
    EXPECT_EQ(game->TextAt(rows + asha.id + "/TxtUserName"), "Asha");
    EXPECT_FALSE(game->TextAt("PopUpBuddyRequest/TxtNoDataMsg"));
    ExpectFitForTheSofa();
    if (const char* shots = std::getenv("BRIMVALE_SHOTS"))
        game->Shot(std::string(shots) + "/buddy-requests.png");

    // No wait follows the press, so the pending list must change at once, without the server's
    // reply.
    game->Press(rows + asha.id + "/BtnCancel");
    EXPECT_EQ(Ids(PlayerDataHandler::GetPlayerBuddyData().pendingBuddyList),
              (std::vector<std::string>{ravi.id}));
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("TglGroup/Toggle0"));
    // The open tab chosen again asks for nothing; another tab and back reads the list again.
    game->Press("BuddiesContentParent/TglGroup/Toggle0");
    game->Press("BuddiesContentParent/TglGroup/Toggle1");
    game->Wait(1);
    // The list has been read anew by now, so the absent row shows that the server dropped Asha's
    // request too.
    EXPECT_FALSE(game->TextAt(rows + asha.id + "/TxtUserName"));
    game->Press(rows + ravi.id + "/BtnAccept");
    game->Wait(1);
    EXPECT_EQ(Ids(PlayerDataHandler::GetPlayerBuddyData().buddyList), (std::vector<std::string>{ravi.id}));
    EXPECT_TRUE(PlayerDataHandler::GetPlayerBuddyData().pendingBuddyList.empty());
    game->Press("BuddiesContentParent/TglGroup/Toggle0");
    game->Press("BuddiesContentParent/TglGroup/Toggle1");
    game->Wait(1);
    EXPECT_TRUE(game->TextAt("PopUpBuddyRequest/TxtNoDataMsg"));
}

// No friend list arrives in this edition: both friends tabs show the sign-in, which only says so.
TEST_F(BuddiesAndChallenges, TheFriendsTabsAskForNothingMakeNoRowsAndOfferTheSignIn) {
    LaunchOnline();
    game->Press("BtnBuddy");
    game->Wait(1);
    // Opening the screen asks for the challenges, so the record is emptied afterwards; a request
    // found below would come from the friends tab.
    Wire().requests.clear();
    const std::string tab = "BuddiesContentParent/ImgBg/PopUpFBFriends/";
    game->Press("BuddiesContentParent/TglGroup/Toggle2");
    game->Wait(1);
    EXPECT_TRUE(Wire().requests.empty());
    EXPECT_TRUE(Shows(tab + "FacebookNotLogin/"));
    EXPECT_TRUE(Root()
                    .currentGameController->uiManager()
                    .Find("BuddiesMenuScreen/" + tab + "Parent/Viewport/Content")
                    .Children()
                    .empty());
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "friends-tab");
    // The sign-in goes back to the challenges tab first, which asks for the challenges again.
    game->Press(tab + "FacebookNotLogin/FbLogInButton");
    game->Wait(1);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Facebook_login_unavailable));
    EXPECT_TRUE(Shows("BuddiesContentParent/ImgBg/PopUpChallenges/"));
    EXPECT_FALSE(Shows(tab));
    EXPECT_EQ(CountOf("/challenge/list"), 1);

    // The room is opened first, as the invite list is opened from it; both are opened directly
    // here, without pressing an empty seat.
    GamePlayPrefs::GetTableInit() = {};
    GamePlayPrefs::GetTableInit().eRoomMode = "Private";
    OpenScreen(UiScreenState::WaitingForPlayerScreen);
    game->Wait(0.5);
    OpenScreen(UiScreenState::AddFriendAndBuddyScreen);
    game->Wait(1);
    Wire().requests.clear();
    // In the invite list Toggle0 is the friends tab, unlike on the buddies screen.
    game->Press("TglGroup/Toggle0");
    game->Wait(1);
    EXPECT_TRUE(Wire().requests.empty());
    EXPECT_TRUE(Shows("FbFriendList/FacebookNotLogin/"));
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "invite-friends-tab");
    // The room's connection is kept: there is no sign-in to make way for.
    game->Press("FbFriendList/FacebookNotLogin/FbLogInButton");
    game->Wait(1);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Facebook_login_unavailable));
    EXPECT_TRUE(IsConnected());
    EXPECT_EQ(game->Screen(), "AddFriendAndBuddyScreen");

    // A search with no rows changes nothing; an empty one brings back its hint.
    Node& list = Root().currentGameController->uiManager().Find("AddFriendAndBuddyScreen/FbFriendList");
    auto& field = list.Find<InputField>("Searching/InputField");
    Node& hint = list.Find("Searching/InputField/Placeholder");
    field.SetText("ravi");
    EXPECT_TRUE(list.Find("Parent/Viewport/Content").Children().empty());
    // The hint is blanked by hand, so the text found at the end shows that the empty search wrote
    // it again.
    hint.Get<Text>().SetText("");
    field.SetText("");
    EXPECT_EQ(hint.Get<Text>().GetText(), Term(Locale::Search_your_friends_));
}

}  // namespace
}  // namespace Tarvelo
