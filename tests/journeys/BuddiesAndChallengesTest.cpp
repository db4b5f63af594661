#include "data/local/PrefasDataManager.h"
#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/net/Network.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/UiSocketHandler.h"
#include "online/ludo/ProfileServerPlayer.h"
#include "online/snl/Ui2pMP.h"
#include "online/table/TableInit.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "snl/SNLConstants.h"
#include "snl/match/InGameUi.h"
#include "social/buddies/BuddiesManager.h"
#include "social/buddies/ShowBuddiesList.h"
#include "social/challenges/ChallengeRequest.h"
#include "social/challenges/ChallengesList.h"
#include "tests/support/Embedded.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

using testing::HasSubstr;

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

    // The challenger asks the player to be buddies; the server pushes it as "buddyRequest".
    void AskToBeBuddies(const Challenger& from) {
        ASSERT_EQ(Call(from, HttpMethod::Post, "/buddy/request", {{"_receiver", Profile()._id}}).status, 200);
    }

    // The challenger opens a private Ludo table for 1,000 and invites the player.
    void Challenge(Challenger& challenger) {
        OpenTable(challenger);
        Invite(challenger);
    }

    // A private table of the challenger's own, of Ludo or of Snakes and Ladders, for 1,000.
    void OpenTable(Challenger& challenger, const std::string& eventName = "LUDO_private_room") {
        challenger.probe->client.Emit(eventName, {{"data", Sealed(JsonText({{"vPrivateCode", "newTable"},
                                                                            {"iLobbyId", 4},
                                                                            {"iLobbyChips", kStake},
                                                                            {"nGemsToAdd", ""}}))}});
        game->Wait(1);
        const StandIn::Table* table = Server().tables.TableOf(challenger.id);
        ASSERT_NE(table, nullptr);
        code = table->code;
    }

    // Invites the player to the challenger's table, which the server pushes as "newInvitation".
    void Invite(const Challenger& challenger) {
        const StandIn::Table* table = Server().tables.TableOf(challenger.id);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(Call(challenger, HttpMethod::Post, "/challenge/new",
                       {{"_receiverId", Profile()._id}, {"vPrivateCode", table->code}})
                      .status,
                  200);
        game->Wait(1);
    }

    // The challenge popup over a match, open now, closes by its button and, invited again, by the back key,
    // which is the popup's and does not also ask to quit the match.
    void ExpectTheChallengeClosesByButtonAndBack(const Challenger& challenger, const std::string& popup,
                                                 const std::string& popupState, const std::string& playing) {
        game->Press(popup + "/PopupElements/BtnClose");
        game->Wait(1);
        EXPECT_EQ(game->MatchState(), playing);
        Invite(challenger);
        ASSERT_EQ(game->MatchState(), popupState);
        game->Hit(Key::Back);
        game->Wait(1);
        EXPECT_EQ(game->MatchState(), playing);
    }

    // The challenger's own table starts with whoever has joined it.
    void StartTable(Challenger& challenger) {
        const StandIn::Table* table = Server().tables.TableOf(challenger.id);
        ASSERT_NE(table, nullptr);
        challenger.probe->client.Emit("startPvtTableGame",
                                      {{"data", Sealed(JsonText({{"_tableId", table->id}}))}});
        game->Wait(1);
    }

    // A public Ludo table of two, with whoever the server seats there, as the lobby screen leaves it.
    void EnterPublicMatch() {
        SetUpPublicLudoTable(2, 0, 250);
        OpenScreen(UiScreenState::WaitingForPlayerScreenOMP2p);
        ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GameState"; }, 30));
        game->Wait(8);
        ASSERT_EQ(game->MatchState(), "PLAY");
    }

    // Snakes and Ladders loaded, and a public table of two for 250, as the lobby screen leaves it.
    void EnterPublicSnlMatch() {
        Root().TransitToGame(Games::SNL);
        ASSERT_TRUE(
            game->WaitUntil([] { return GameControllerSNL::GetInstance() && Root().isAppInitialized; }, 30));
        game->Wait(3);
        SNL::SNLConstants::Run().selectedLobbyIndex = 2;
        SNL::SNLConstants::Run().selectedLobbyEntryAmount = 250;
        OpenScreen(UIState::WaitingForPlayerScreenOMP2p);
        ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "InGameUi"; }, 30));
        game->Wait(8);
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
        ids.reserve(list.size());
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
    AskToBeBuddies(ravi);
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
    AskToBeBuddies(ravi);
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
        AskToBeBuddies(buddy);
        game->Wait(7);
        Root().buddiesManager->EmitBuddyRequest(buddy.id, 1);
        game->Wait(1);
    }
    ASSERT_EQ(PlayerDataHandler::GetPlayerBuddyData().buddyList.size(), 2U);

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
        AskToBeBuddies(*from);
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

TEST_F(BuddiesAndChallenges, TheChallengesTabAnswersTheLoadedGamesChallengesByKeysAndTheMatchIsPlayed) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    Challenger asha = Join("asha-tv", "Asha");
    Challenger mina = Join("mina-tv", "Mina");
    OpenTable(ravi);
    const std::string raviCode = code;
    OpenTable(asha, "SNL_private_room");
    OpenTable(mina);
    for (const Challenger* from : {&ravi, &asha, &mina}) {
        Invite(*from);
        game->Wait(7);
    }
    ASSERT_EQ(game->Screen(), "MainMenu");
    Wire().sentFrames.clear();

    game->Press("BtnBuddy");
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "BuddiesMenuScreen");
    const std::string tab = "BuddiesContentParent/ImgBg/PopUpChallenges/";
    const std::string rows = tab + "Parent/Viewport/Content/";
    const auto idOf = [](const Challenger& from) {
        for (const NewChallengeData& challenge : PlayerDataHandler::GetPlayerChallengesData().challengesList)
            if (challenge._senderId == from.id) return challenge._id;
        return std::string("(none)");
    };
    // The challenge of Snakes and Ladders is kept, but has no row in Ludo.
    ASSERT_EQ(PlayerDataHandler::GetPlayerChallengesData().challengesList.size(), 3U);
    EXPECT_EQ(game->TextAt(rows + idOf(ravi) + "/TxtUserName"), "Ravi");
    EXPECT_EQ(game->TextAt(rows + idOf(ravi) + "/TxtBet"), "CLASSIC>1000");
    EXPECT_THAT(game->TextAt(rows + idOf(ravi) + "/TxtTime").value_or(""), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(game->TextAt(rows + idOf(mina) + "/TxtUserName"), "Mina");
    EXPECT_FALSE(Shows(rows + idOf(asha) + "/"));
    EXPECT_FALSE(Shows(tab + "TxtNoDataMsg"));
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "challenges-tab");

    // With 999 coins a challenge for 1,000 is refused at once, and stays.
    SetCoins(999);
    game->Press(rows + idOf(ravi) + "/BtnAccept");
    game->Wait(0.3);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Not_enough_coins_to_play_in_th));
    EXPECT_EQ(Sent("LUDO_private_room"), 0);
    EXPECT_EQ(PlayerDataHandler::GetPlayerChallengesData().challengesList.size(), 3U);

    // Declining takes the row away at once and the challenge off the server.
    const std::string minaRow = rows + idOf(mina) + "/";
    game->Press(minaRow + "BtnCancel");
    EXPECT_FALSE(Shows(minaRow));
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("TglGroup/Toggle0"));
    EXPECT_EQ(idOf(mina), "(none)");
    game->Press("BuddiesContentParent/TglGroup/Toggle1");
    game->Press("BuddiesContentParent/TglGroup/Toggle0");
    game->Wait(1);
    EXPECT_EQ(idOf(mina), "(none)");
    EXPECT_EQ(PlayerDataHandler::GetPlayerChallengesData().challengesList.size(), 2U);

    // With 1,000 the player reaches the challenger's room, and the match is played there. A request that
    // went out at once does not count as joining by a challenge.
    SetCoins(1000);
    game->Press(rows + idOf(ravi) + "/BtnAccept");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "WaitingForPlayerScreen"; }, 5));
    EXPECT_EQ(Sent("LUDO_private_room"), 1);
    EXPECT_EQ(GameConstants::Run().IsJoiningRoomViaChallenge, 0);
    const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->code, raviCode);
    StartTable(ravi);
    ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "PLAY"; }, 30));
    // The player's seat is played by keys; the challenger's, left alone, is played for when its time runs
    // out, until it has missed too many turns and gives the match up.
    EXPECT_GT(game->Play().size(), 5U);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
}

TEST_F(BuddiesAndChallenges, TheChallengesTabShowsItsNoteForAnEmptyReplyAndTakesGamesByNameOrNumber) {
    LaunchOnline();
    const auto challenge = [](const std::string& id, const std::string& gameType, const std::string& code) {
        return Json{{"_id", id},
                    {"eGameType", gameType},
                    {"vPrivateCode", code},
                    {"sName", id},
                    {"iLobbyChips", 500.7},
                    {"bUndo", 1},
                    {"dCreatedDate", "2026-12-28T10:00:00.000Z"}};
    };
    struct Case {
        const char* name;
        Json reply;
        std::vector<std::string> rows;
        bool isNoteShown;
    };
    const std::vector<Case> cases{
        {"empty", Json::array(), {}, true},
        {"other kinds of room only",
         Json::array({challenge("a", "LUDO", "21234567"), challenge("b", "1", "51234567")}),
         {},
         false},
        {"a game of each",
         Json::array({challenge("a", "LUDO", "01234567"), challenge("b", "SNL", "01234568"),
                      challenge("c", "1", "01234569")}),
         {"a", "c"},
         false},
    };
    game->Press("BtnBuddy");
    game->Wait(1);
    const std::string tab = "BuddiesContentParent/ImgBg/PopUpChallenges/";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Answer("/challenge/list", {.status = 200, .body = Sealed(JsonText(test.reply))});
        game->Press("BuddiesContentParent/TglGroup/Toggle1");
        game->Press("BuddiesContentParent/TglGroup/Toggle0");
        game->Wait(1);
        std::vector<std::string> shown;
        for (const auto& [path, text] : game->Texts())
            if (path.find(tab + "Parent/Viewport/Content/") != std::string::npos &&
                path.ends_with("TxtUserName"))
                shown.push_back(text);
        EXPECT_EQ(shown, test.rows);
        EXPECT_EQ(Shows(tab + "TxtNoDataMsg"), test.isNoteShown);
        if (!test.rows.empty()) {
            EXPECT_EQ(game->TextAt(tab + "Parent/Viewport/Content/a/TxtBet"), "POPULAR>500");
        }
    }
}

TEST_F(BuddiesAndChallenges, AChallengeDuringALudoMatchAsksToLeaveItAndTakesTheOneShown) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    Challenger asha = Join("asha-tv", "Asha");
    OpenTable(ravi);
    const std::string raviCode = code;
    OpenTable(asha, "SNL_private_room");
    EnterPublicMatch();

    // A buddy request pops up over the play, and Later returns to it with the focus on the board.
    AskToBeBuddies(ravi);
    game->Wait(1);
    ASSERT_EQ(game->MatchState(), "BUDDY_REQUEST");
    EXPECT_EQ(game->TextAt("BuddyRequestPopUp/PopupElements/TxtBuddyUsername"), "Ravi");
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "match-buddy-request");
    game->Press("BuddyRequestPopUp/PopupElements/BtnClose");
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "PLAY");
    EXPECT_THAT(game->FocusPath(), HasSubstr("InGame/"));

    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NEW_CHALLENGE");
    EXPECT_EQ(game->TextAt("NewChallengePopUp/PopupElements/TxtChallengerName"), "Ravi");
    EXPECT_EQ(game->TextAt("NewChallengePopUp/PopupElements/TxtBetAmount"), "CLASSIC - 1,000 ");
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "match-challenge");
    ExpectTheChallengeClosesByButtonAndBack(ravi, "NewChallengePopUp", "NEW_CHALLENGE", "PLAY");

    // Asha's challenge of the other game only shows a toast, and does not change what Accept takes.
    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NEW_CHALLENGE");
    Invite(asha);
    Wire().sentFrames.clear();
    game->Press("NewChallengePopUp/PopupElements/BtnAccept");
    game->Wait(0.5);
    ASSERT_EQ(game->MatchState(), "LEAVE_GAME");
    EXPECT_EQ(Sent("LUDO_private_room"), 0);
    ASSERT_EQ(ProfileServerPlayer::OnClickGift.Count(), 1) << "the gift screen hears the seats' gift buttons";
    game->Press("LeaveGameScreen/Parent/BtnYes");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "WaitingForPlayerScreen"; }, 5));
    EXPECT_EQ(ProfileServerPlayer::OnClickGift.Count(), 0) << "the left match's gift screen stops listening";
    game->Wait(1);
    EXPECT_EQ(Sent("LUDO_private_room"), 1);
    const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->code, raviCode);
    StartTable(ravi);
    ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "PLAY"; }, 30));
    // The player's seat is played by keys; the challenger's, left alone, is played for when its time runs
    // out, until it has missed too many turns and gives the match up.
    EXPECT_GT(game->Play().size(), 5U);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
}

TEST_F(BuddiesAndChallenges, PopupsOverAResultReturnToItAsItWasAndAcceptingThereLeavesForTheRoom) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    OpenTable(ravi);
    const std::string raviCode = code;
    EnterPublicMatch();
    game->Play();
    ASSERT_EQ(game->MatchState(), "RESULT_OMP");
    game->Wait(2);
    const std::int64_t coins = Root().inventoryManager->GetCoins();
    const int played = Profile().LMW + Profile().LML;
    const std::string winnings = "CanvasResultScreens/ResultScreenOnline/Image/PlayerInfo1/CoinsText";
    const std::optional<std::string> shownWinnings = game->TextAt(winnings);
    ASSERT_TRUE(shownWinnings);

    AskToBeBuddies(ravi);
    game->Wait(1);
    ASSERT_EQ(game->MatchState(), "BUDDY_REQUEST");
    game->Wait(7);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    EXPECT_EQ(game->TextAt(winnings), shownWinnings);
    EXPECT_THAT(game->FocusPath(), HasSubstr("ResultScreenOnline"));

    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NEW_CHALLENGE");
    game->Press("NewChallengePopUp/PopupElements/BtnClose");
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    EXPECT_EQ(game->TextAt(winnings), shownWinnings);
    EXPECT_EQ(Root().inventoryManager->GetCoins(), coins);
    EXPECT_EQ(Profile().LMW + Profile().LML, played);

    // Accepting over the result leaves the finished table at once. The request waits for a user-data
    // exchange, and still goes out once the popup is gone.
    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NEW_CHALLENGE");
    Wire().sentFrames.clear();
    PlayerDataHandler::Run().is4in1AlreadyCalled = 2;
    game->Press("NewChallengePopUp/PopupElements/BtnAccept");
    game->Wait(0.5);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
    EXPECT_EQ(Sent("leave"), 1);
    EXPECT_EQ(ProfileServerPlayer::OnClickGift.Count(), 0) << "the left match's gift screen stops listening";
    ASSERT_TRUE(game->WaitUntil([&] { return Sent("LUDO_private_room") == 1; }, 10));
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreen");
    const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->code, raviCode);
    EXPECT_EQ(Root().inventoryManager->GetCoins(), coins);
}

TEST_F(BuddiesAndChallenges, AChallengeAcceptedOverAResultWhoseTableHasGoneReturnsToTheMenu) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    OpenTable(ravi);
    EnterPublicMatch();
    game->Play();
    ASSERT_EQ(game->MatchState(), "RESULT_OMP");
    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NEW_CHALLENGE");
    ravi.probe->client.Emit(
        "leave", {{"data", Sealed(JsonText({{"_tableId", Server().tables.TableOf(ravi.id)->id}}))}});
    game->Wait(0.3);
    game->Press("NewChallengePopUp/PopupElements/BtnAccept");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "MainMenu"; }, 5));
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Invalid_private_room_code_));
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), nullptr);
}

TEST_F(BuddiesAndChallenges, AChallengeDuringASnakesAndLaddersMatchOpensItsPopupAndThenTheLeavePopup) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    OpenTable(ravi, "SNL_private_room");
    const std::string raviCode = code;
    EnterPublicSnlMatch();
    ASSERT_EQ(game->MatchState(), "Game");

    // A buddy request lies over the match as a screen of the game, and gives the focus back to the board.
    AskToBeBuddies(ravi);
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "BuddyRequestPopUpSNL");
    EXPECT_THAT(game->FocusPath(), HasSubstr("BuddyRequestPopUpSNL/PopupElements/BtnAccept"));
    ShootInLanguages(*game, "match-buddy-request-snl");
    // A turn that starts meanwhile hands the die the focus only once the popup has gone.
    GameControllerSNL::GetInstance()->inGameUi().ui2pMp().ChangeDicePos();
    EXPECT_THAT(game->FocusPath(), HasSubstr("BuddyRequestPopUpSNL/PopupElements/BtnAccept"));
    game->Press("PopupElements/BtnClose");
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "InGameUi");
    EXPECT_EQ(game->MatchState(), "Game");
    EXPECT_THAT(game->FocusPath(), HasSubstr("InGameUi/Ui2pMP/"));

    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NewChallengePopUpSNL");
    EXPECT_EQ(game->TextAt("NewChallengePopUpSNL/PopupElements/TxtChallengerName"), "Ravi");
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "match-challenge-snl");
    ExpectTheChallengeClosesByButtonAndBack(ravi, "NewChallengePopUpSNL", "NewChallengePopUpSNL", "Game");

    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NewChallengePopUpSNL");
    Wire().sentFrames.clear();
    game->Press("NewChallengePopUpSNL/PopupElements/BtnAccept");
    game->Wait(0.5);
    ASSERT_EQ(game->MatchState(), "LeaveGameScreenSNL");
    EXPECT_EQ(Sent("SNL_private_room"), 0);
    game->Press("LeaveGameScreenSNL/Parent/BtnYes");
    // Two seats: the challenger's table starts at once.
    ASSERT_TRUE(
        game->WaitUntil([&] { return game->Screen() == "InGameUi" && game->MatchState() == "Game"; }, 10));
    EXPECT_EQ(Sent("SNL_private_room"), 1);
    EXPECT_EQ(GamePlayPrefs::GetTableInit().vPrivateCode, raviCode);
}

// However the screen was left, it opens on the challenges with one request for them.
TEST_F(BuddiesAndChallenges, TheBuddiesScreenAsksForTheChallengesOnceAsItOpens) {
    LaunchOnline();
    game->Press("BtnBuddy");
    game->Wait(1);
    game->Press("BuddiesContentParent/TglGroup/Toggle3");
    game->Wait(1);
    // Left from the buddies tab, as an invitation made there leaves it.
    Screens().TransitionToState(UiScreenState::MainMenu, false, false, false,
                                ScreenAnimType::ForwardScaleTransition, true, 0);
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "MainMenu");
    Wire().requests.clear();
    game->Press("BtnBuddy");
    game->Wait(1);
    EXPECT_TRUE(Shows("BuddiesContentParent/ImgBg/PopUpChallenges/"));
    EXPECT_EQ(CountOf("/challenge/list"), 1);
    EXPECT_EQ(game->Errors(), 0);
}

// No friend list arrives in this edition: both friends tabs show the sign-in, which only says so.
TEST_F(BuddiesAndChallenges, TheFriendsTabsAskForNothingMakeNoRowsAndOfferTheSignIn) {
    LaunchOnline();
    game->Press("BtnBuddy");
    game->Wait(1);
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

    GamePlayPrefs::GetTableInit() = {};
    GamePlayPrefs::GetTableInit().eRoomMode = "Private";
    OpenScreen(UiScreenState::WaitingForPlayerScreen);
    game->Wait(0.5);
    OpenScreen(UiScreenState::AddFriendAndBuddyScreen);
    game->Wait(1);
    Wire().requests.clear();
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
    hint.Get<Text>().SetText("");
    field.SetText("");
    EXPECT_EQ(hint.Get<Text>().GetText(), Term(Locale::Search_your_friends_));
}

// The menus keep their place on a refusal: the popup returns to the screen it covered, the tab stays.
TEST_F(BuddiesAndChallenges, AChallengeWhoseTableHasGoneIsRefusedWhereItWasAccepted) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    const auto closeTable = [&] {
        ravi.probe->client.Emit(
            "leave", {{"data", Sealed(JsonText({{"_tableId", Server().tables.TableOf(ravi.id)->id}}))}});
        game->Wait(0.3);
    };
    game->Press("BtnSetting");
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "SettingsScreen");
    Challenge(ravi);
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    closeTable();
    game->Press("PopupElements/BtnAccept");
    game->Wait(1);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Invalid_private_room_code_));
    EXPECT_EQ(game->Screen(), "SettingsScreen");
    game->Hit(Key::Back);
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "MainMenu");

    OpenTable(ravi);
    Invite(ravi);
    game->Wait(7);
    game->Press("BtnBuddy");
    game->Wait(1);
    ASSERT_EQ(PlayerDataHandler::GetPlayerChallengesData().challengesList.size(), 1U);
    const std::string row = "PopUpChallenges/Parent/Viewport/Content/" +
                            PlayerDataHandler::GetPlayerChallengesData().challengesList[0]._id + "/";
    closeTable();
    game->Press(row + "BtnAccept");
    game->Wait(1);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Room_not_found_May_be_version_));
    EXPECT_EQ(game->Screen(), "BuddiesMenuScreen");
    // The row stays until the next list; the challenge has left the list.
    EXPECT_TRUE(Shows(row));
    EXPECT_TRUE(PlayerDataHandler::GetPlayerChallengesData().challengesList.empty());
}

// Nothing can go out without a connection, so the popup does not wait for an answer.
TEST_F(BuddiesAndChallenges, WithoutAConnectionAnAcceptedChallengeLeavesThePopupToHideItself) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    Challenge(ravi);
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    Root().socketHandler->DisconnectFromSocket();
    game->Press("PopupElements/BtnAccept");
    game->Wait(7);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Server().tables.TableOf(Profile()._id), nullptr);
}

TEST_F(BuddiesAndChallenges, OverTheResultOfSnakesAndLaddersTheChallengeReturnsToItOrLeavesForTheRoom) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    OpenTable(ravi, "SNL_private_room");
    const std::string raviCode = code;
    EnterPublicSnlMatch();
    game->Play();
    ASSERT_EQ(game->MatchState(), "ResultScreenOnline");
    game->Wait(2);
    const std::int64_t coins = Root().inventoryManager->GetCoins();

    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NewChallengePopUpSNL");
    game->Wait(7);
    EXPECT_EQ(game->MatchState(), "ResultScreenOnline");
    EXPECT_EQ(Root().inventoryManager->GetCoins(), coins);

    Invite(ravi);
    ASSERT_EQ(game->MatchState(), "NewChallengePopUpSNL");
    Wire().sentFrames.clear();
    game->Press("NewChallengePopUpSNL/PopupElements/BtnAccept");
    ASSERT_TRUE(
        game->WaitUntil([&] { return game->Screen() == "InGameUi" && game->MatchState() == "Game"; }, 10));
    EXPECT_EQ(Sent("leave"), 1);
    EXPECT_EQ(Sent("SNL_private_room"), 1);
    EXPECT_EQ(GamePlayPrefs::GetTableInit().vPrivateCode, raviCode);
}

// A row's request that waits for the user-data exchange tells the room that it is joined by a challenge.
TEST_F(BuddiesAndChallenges, ARowsAcceptanceThatWaitsForTheExchangeMarksTheJoinByChallenge) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    Challenge(ravi);
    game->Wait(7);
    game->Press("BtnBuddy");
    game->Wait(1);
    ASSERT_EQ(PlayerDataHandler::GetPlayerChallengesData().challengesList.size(), 1U);
    const std::string row = "PopUpChallenges/Parent/Viewport/Content/" +
                            PlayerDataHandler::GetPlayerChallengesData().challengesList[0]._id + "/";
    Wire().sentFrames.clear();
    PlayerDataHandler::Run().is4in1AlreadyCalled = 2;
    game->Press(row + "BtnAccept");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "WaitingForPlayerScreen"; }, 10));
    EXPECT_EQ(Sent("LUDO_private_room"), 1);
    EXPECT_EQ(GameConstants::Run().IsJoiningRoomViaChallenge, 1);
    EXPECT_EQ(Server().tables.TableOf(Profile()._id)->code, code);
}

}  // namespace
}  // namespace Tarvelo
