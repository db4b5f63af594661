// The fixture of the buddies and challenges journeys: other players who sign in to the embedded server as
// guests, send requests and challenges, and hear what it pushes to them.
#pragma once

#include "data/local/PrefasDataManager.h"
#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/net/Network.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketEventReceiver.h"
#include "online/ludo/ProfileServerPlayer.h"
#include "online/snl/Ui2pMP.h"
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

class BuddiesAndChallenges : public ServerJourney {
protected:
    static constexpr std::uint32_t kStake = 1000;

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

    // Once the challenge's popup has hidden itself, the buddies screen opens on the challenges; `row` is the
    // path of the only one.
    void OpenTheOnlyChallengesRow(std::string& row) {
        game->Wait(7);
        game->Press("BtnBuddy");
        game->Wait(1);
        const auto& challenges = PlayerDataHandler::GetPlayerChallengesData().challengesList;
        ASSERT_EQ(challenges.size(), 1U);
        row = "PopUpChallenges/Parent/Viewport/Content/" + challenges[0]._id + "/";
    }

    // With the player in the challenger's room of `roomCode`, its owner starts the table, and the match is
    // played to its result: the player's seat by keys; the challenger's, left alone, is played for when its
    // time runs out, until it has missed too many turns and gives the match up.
    void PlayTheChallengersTable(Challenger& challenger, const std::string& roomCode) {
        const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->code, roomCode);
        StartTable(challenger);
        ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "PLAY"; }, 30));
        EXPECT_GT(game->Play().size(), 5U);
        EXPECT_EQ(game->MatchState(), "RESULT_OMP");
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
        SwitchToSnakesAndLadders();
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

}  // namespace Tarvelo
