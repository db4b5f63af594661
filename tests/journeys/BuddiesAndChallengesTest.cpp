#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/net/Network.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/UiSocketHandler.h"
#include "online/table/TableInit.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "social/buddies/BuddiesManager.h"
#include "social/buddies/ShowBuddiesList.h"
#include "social/challenges/ChallengeRequest.h"
#include "social/challenges/ChallengesList.h"
#include "tests/support/Embedded.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

constexpr std::uint32_t kStake = 1000;

class BuddiesAndChallenges : public ServerJourney {
protected:
    struct Challenger {
        std::string id;
        std::string token;
        std::unique_ptr<SocketProbe> probe;
    };

    Challenger Join(const std::string& device, const std::string& name = "Ravi") {
        HttpRequest login{HttpMethod::Post, Origin() + "/api/v1/auth/guest", {}};
        login.SetForm(EncryptionDecryptionManager::APIFormData({{"did", device}, {"sName", name}}));
        const HttpResponse response = Server().routes.Handle(login);
        const Json answer =
            Json::parse(EncryptionDecryptionManager::DecryptedString(response.body, "test").value());
        Challenger challenger{
            answer.at("_id"), response.Header("authorization"),
            std::make_unique<SocketProbe>(Service<Network>(), Origin(), response.Header("authorization"),
                                          std::vector<std::string>{"tableInit", "buddyRequest"})};
        game->Wait(0.5);
        return challenger;
    }

    HttpResponse Call(const Challenger& from, HttpMethod method, const std::string& path,
                      const Json& payload) {
        HttpRequest request{method, Origin() + "/api/v1" + path, {{"authorization", "Bearer " + from.token}}};
        request.SetForm({{"data", Sealed(JsonText(payload))}});
        return Server().routes.Handle(request);
    }

    // The challenger opens a private Ludo table for 1,000 and invites the player.
    void Challenge(Challenger& challenger) {
        challenger.probe->client.Emit("LUDO_private_room",
                                      {{"data", Sealed(JsonText({{"vPrivateCode", "newTable"},
                                                                 {"iLobbyId", 4},
                                                                 {"iLobbyChips", kStake},
                                                                 {"nGemsToAdd", ""}}))}});
        game->Wait(1);
        const StandIn::Table* table = Server().tables.TableOf(challenger.id);
        ASSERT_NE(table, nullptr);
        code = table->code;
        ASSERT_EQ(Call(challenger, HttpMethod::Post, "/challenge/new",
                       {{"_receiverId", Profile()._id}, {"vPrivateCode", code}, {"eGameType", "LUDO"}})
                      .status,
                  200);
        game->Wait(1);
    }

    void SetCoins(std::uint64_t coins) {
        Server().accounts.Update(Profile()._id,
                                 [&](StandIn::Account& account) { account.nTotalChips = coins; });
        Profile().nTotalChips = coins;
    }

    int Sent(const std::string& name) const {
        return static_cast<int>(std::ranges::count_if(Wire().sentFrames, [&](const std::string& frame) {
            return frame.find("[\"" + name + "\"") != std::string::npos;
        }));
    }

    static std::string Origin() { return Service<Settings>().Get("server.url"); }

    static std::vector<std::string> Ids(const std::vector<BuddyUserData>& list) {
        std::vector<std::string> ids;
        for (const BuddyUserData& entry : list) ids.push_back(entry.buddyUserId);
        return ids;
    }

    // Whether a label shows at or under `path`.
    bool Shows(const std::string& path) const {
        return std::ranges::any_of(
            game->Texts(), [&](const auto& text) { return text.first.find(path) != std::string::npos; });
    }

    std::string code;
};

TEST_F(BuddiesAndChallenges, AChallengeForAThousandNeedsAThousandCoinsAndThenLeadsToTheChallengersRoom) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv");
    Challenge(ravi);
    Wire().sentFrames.clear();
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    EXPECT_EQ(game->TextAt("PopupElements/TxtChallengerName"), "Ravi");
    EXPECT_EQ(game->TextAt("PopupElements/TxtBetAmount"), "CLASSIC - 1,000 ");

    SetCoins(999);
    game->Press("PopupElements/BtnAccept");
    game->Wait(0.3);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Not_enough_coins_to_play_in_th));
    EXPECT_EQ(Sent("LUDO_private_room"), 0);
    EXPECT_EQ(game->Screen(), "NewChallengePopUp");

    // Another challenge arriving behind the popup does not change what Accept takes.
    Root().uiSocketHandler->newChallengeData.vPrivateCode = "999999";
    Root().uiSocketHandler->newChallengeData.iLobbyChips = 5;
    SetCoins(1000);
    game->Press("PopupElements/BtnAccept");
    game->Wait(1.5);
    EXPECT_EQ(Sent("LUDO_private_room"), 1);
    const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->code, code);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
}

TEST_F(BuddiesAndChallenges, ThePopupHidesItselfAndLaterSendsNothing) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv");
    Challenge(ravi);
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    ExpectFitForTheSofa();
    Wire().sentFrames.clear();
    game->Wait(7);
    EXPECT_EQ(game->Screen(), "MainMenu");

    Push("newInvitation", Json::parse(ToJson(Root().uiSocketHandler->newChallengeData)));
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    game->Press("PopupElements/BtnClose");
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Sent("LUDO_private_room"), 0);

    // Later left it in the challenges list, from which it can be declined.
    std::optional<bool> isEmpty;
    const auto read = [&](const std::string& data) { isEmpty = ChallengesList::Read(data); };
    Bus().onGetChallengesListCallback.Add(this, read);
    Root().socketHandler->SendHttpRequest(NetworkConstant::GET_CHALLENGES_LIST_HTTP);
    game->Wait(1);
    EXPECT_EQ(isEmpty, false);
    const std::vector<NewChallengeData> listed = ChallengesList::OfCurrentGame();
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed[0].vPrivateCode, code);
    ChallengesList::Decline(listed[0]);
    EXPECT_TRUE(PlayerDataHandler::GetPlayerChallengesData().challengesList.empty());
    game->Wait(1);
    Root().socketHandler->SendHttpRequest(NetworkConstant::GET_CHALLENGES_LIST_HTTP);
    game->Wait(1);
    EXPECT_EQ(isEmpty, true);
    Bus().onGetChallengesListCallback.Remove(this, read);
    EXPECT_EQ(Sent("LUDO_private_room"), 0);
}

TEST_F(BuddiesAndChallenges, ABuddyRequestAcceptedInItsPopupIsInBothListsAfterARestartUntilRemoved) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv");
    const auto listOf = [&](const Challenger& who) {
        HttpRequest request{
            HttpMethod::Get, Origin() + "/api/v1/buddy/list?n=1", {{"authorization", "Bearer " + who.token}}};
        return Json::parse(
            EncryptionDecryptionManager::DecryptedString(Server().routes.Handle(request).body, "test")
                .value());
    };

    ASSERT_EQ(Call(ravi, HttpMethod::Post, "/buddy/request", {{"_receiver", Profile()._id}}).status, 200);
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
    EXPECT_EQ(ravi.probe->lastArguments.at("buddyRequest").at(0).at("type"), "accept");
    EXPECT_EQ(listOf(ravi).at(0).at("_buddyId"), Profile()._id);
    EXPECT_EQ(listOf(ravi).at(0).at("eStatus"), 1);

    game->Restart();
    game->ReachMainMenu();
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }));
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

    Root().buddiesManager->CallBuddyRequestDecline(ravi.id);
    game->Wait(1);
    EXPECT_EQ(listOf(ravi), Json::array());
    Root().buddiesManager->EmitGetAllBuddiesListGlobal();
    game->Wait(1);
    EXPECT_TRUE(PlayerDataHandler::GetPlayerBuddyData().buddyList.empty());
}

TEST_F(BuddiesAndChallenges, ABuddyRequestSentFromHereIsSettledByTheAnswer) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv");
    Profile().buddyReqsSent.push_back({ravi.id, 2});
    Root().buddiesManager->EmitBuddyRequest(ravi.id, 2);
    game->Wait(1);
    EXPECT_EQ(Profile().buddyReqsSent.size(), 1U);
    ASSERT_EQ(Call(ravi, HttpMethod::Post, "/buddy/request", {{"_receiver", Profile()._id}}).status, 200);
    game->Wait(1);
    EXPECT_EQ(Ids(PlayerDataHandler::GetPlayerBuddyData().buddyList), (std::vector<std::string>{ravi.id}));
    EXPECT_TRUE(Profile().buddyReqsSent.empty());

    // A request that the server refuses no longer shows as sent.
    Profile().buddyReqsSent.push_back({"asha", 2});
    Answer("/buddy/request", {.status = 500, .body = "{}"});
    Root().buddiesManager->EmitBuddyRequest("asha", 2);
    game->Wait(1);
    EXPECT_TRUE(Profile().buddyReqsSent.empty());
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Something_went_wrong_try_again));
}

TEST_F(BuddiesAndChallenges, TheBuddiesTabListsTheBuddiesAndRemovesOneByKeys) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv");
    ASSERT_EQ(Call(ravi, HttpMethod::Post, "/buddy/request", {{"_receiver", Profile()._id}}).status, 200);
    game->Wait(7);
    Root().buddiesManager->EmitBuddyRequest(ravi.id, 1);
    game->Wait(1);
    ASSERT_EQ(Ids(PlayerDataHandler::GetPlayerBuddyData().buddyList), (std::vector<std::string>{ravi.id}));

    game->Press("BtnBuddy");
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "BuddiesMenuScreen");
    const std::string tabs = "BuddiesContentParent/TglGroup/Toggle";
    const std::string panels = "BuddiesContentParent/ImgBg/";
    EXPECT_TRUE(Shows(panels + "PopUpChallenges"));
    EXPECT_FALSE(Shows(panels + "PopUpBuddies"));

    game->Press(tabs + "3");
    game->Wait(1);
    EXPECT_FALSE(Shows(panels + "PopUpChallenges"));
    const std::string list = panels + "PopUpBuddies/";
    EXPECT_EQ(game->TextAt(list + "Txtheading"), "BRIMVALE BUDDIES (1/10)");
    EXPECT_FALSE(Shows(list + "TxtNoBuddiesMsg"));
    const std::string row = list + "Parent/Viewport/Content/Ravi/";
    EXPECT_EQ(game->TextAt(row + "TxtUserName"), "Ravi");
    EXPECT_TRUE(Shows(row + "BtnInvite"));
    EXPECT_FALSE(Shows(row + "RequestPendingText"));
    ExpectFitForTheSofa();

    game->Press(row + "BtnClose");
    EXPECT_TRUE(Shows(row + "RemoveBuddyUI"));
    game->Press(row + "RemoveBuddyUI/BtnRemoveBuddy");
    game->Wait(1);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Removed_from_your_buddy_list_));
    EXPECT_TRUE(PlayerDataHandler::GetPlayerBuddyData().buddyList.empty());
    EXPECT_THAT(game->FocusPath(), testing::EndsWith(tabs + "3"));
    EXPECT_FALSE(Shows(row));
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

TEST_F(BuddiesAndChallenges, TheInviteListKeepsOneRowPerBuddyAndSearchesWhateverTheCase) {
    LaunchOnline();
    for (const auto& [device, name] : {std::pair{"ravi-tv", "Ravi"}, {"asha-tv", "Asha"}}) {
        Challenger buddy = Join(device, name);
        ASSERT_EQ(Call(buddy, HttpMethod::Post, "/buddy/request", {{"_receiver", Profile()._id}}).status,
                  200);
        game->Wait(7);
        Root().buddiesManager->EmitBuddyRequest(buddy.id, 1);
        game->Wait(1);
    }
    ASSERT_EQ(PlayerDataHandler::GetPlayerBuddyData().buddyList.size(), 2U);

    GamePlayPrefs::GetTableInit() = {};
    GamePlayPrefs::GetTableInit().eRoomMode = "Private";
    OpenScreen(UiScreenState::WaitingForPlayerScreen);
    game->Wait(0.5);
    OpenScreen(UiScreenState::AddFriendAndBuddyScreen);
    game->Wait(1);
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

    for (const auto& [typed, expected] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{{"RAV", {"Ravi"}},
                                                                       {"sha", {"Asha"}},
                                                                       {"a", {"Asha", "Ravi"}},
                                                                       {"zz", {}},
                                                                       {"", {"Asha", "Ravi"}}}) {
        SCOPED_TRACE(typed);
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
        ASSERT_EQ(Call(*from, HttpMethod::Post, "/buddy/request", {{"_receiver", Profile()._id}}).status,
                  200);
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

    game->Press(rows + asha.id + "/BtnCancel");
    EXPECT_EQ(Ids(PlayerDataHandler::GetPlayerBuddyData().pendingBuddyList),
              (std::vector<std::string>{ravi.id}));
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("TglGroup/Toggle0"));
    // The open tab chosen again asks for nothing; another tab and back reads the list again.
    game->Press("BuddiesContentParent/TglGroup/Toggle0");
    game->Press("BuddiesContentParent/TglGroup/Toggle1");
    game->Wait(1);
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

}  // namespace
}  // namespace Tarvelo
