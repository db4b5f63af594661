/*
 * Feeds the buddy and challenge code replies such as a server would send and checks the lists and
 * records they leave in the player's data. Pushes go in through the bus as plain JSON, while HTTP
 * replies are wrapped by Reply with an encrypted body. The buddy list, the pending list and the
 * record of sent requests are shared state, so the tests clear or refill them between cases.
 * Several cases pin down that a reply which is no list leaves the stored one as it was.
 */
#include "data/profile/PlayerDataHandler.h"
#include "engine/net/Network.h"
#include "net/EncryptionDecryptionManager.h"
#include "net/socket/SocketEventReceiver.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "social/buddies/BuddiesManager.h"
#include "social/challenges/ChallengesList.h"
#include "tests/support/Journey.h"

namespace Tarvelo {
namespace {

class BuddyService : public Journey {
protected:
    void SetUp() override {
        LaunchToMenu();
        game->Wait(1);
    }
    static BuddiesManager& Buddies() { return *Root().buddiesManager; }
    static PlayerBuddyData& Lists() { return PlayerDataHandler::GetPlayerBuddyData(); }
    // Joins id and status, as in "p1:1", so that one comparison covers members, order and status.
    static std::vector<std::string> Ids(const std::vector<BuddyUserData>& list) {
        std::vector<std::string> ids;
        ids.reserve(list.size());
        for (const BuddyUserData& entry : list)
            ids.push_back(entry.buddyUserId + ":" + std::to_string(entry.requestStatus));
        return ids;
    }
    static HttpReply Reply(int status, const std::string& json) {
        HttpReply reply;
        reply.response =
            HttpResponse{.status = status, .body = EncryptionDecryptionManager::EncryptStr(json)};
        return reply;
    }
};

TEST_F(BuddyService, ListRepliesReplaceTheListsAndTakeBuddiesOutOfTheRequests) {
    Buddies().AddToPendingBuddyList({.buddyUserId = "p1"});
    Buddies().AddToPendingBuddyList({.buddyUserId = "p2"});
    Buddies().AddToBuddyList({.buddyUserId = "old", .requestStatus = 1});
    // The reply names p1 twice: the entry keeps its first place but takes the later data, so "A2"
    // wins. "old" is not named and goes, p1 leaves the pending list, and b is listed even with
    // status 0.
    Bus().onUpdateBuddiesList(
        R"([{"sName":"A","_buddyId":"p1","sImage":"3","nPlayingCount":2.7,"eOnlineStatus":1,"eStatus":1},)"
        R"({"sName":"B","_buddyId":"b","sImage":"0","nPlayingCount":0,"eOnlineStatus":0,"eStatus":0},)"
        R"({"sName":"A2","_buddyId":"p1","sImage":"4","nPlayingCount":0,"eOnlineStatus":0,"eStatus":1}])");
    EXPECT_TRUE(Buddies().isBuddiesCalled);
    EXPECT_EQ(Ids(Lists().buddyList), (std::vector<std::string>{"p1:1", "b:0"}));
    EXPECT_EQ(Lists().buddyList[0].buddyUserName, "A2");
    EXPECT_EQ(Ids(Lists().pendingBuddyList), (std::vector<std::string>{"p2:0"}));

    // A reply that is no list keeps what is known.
    Bus().onUpdateBuddiesList(R"({"error":"x"})");
    EXPECT_EQ(Lists().buddyList.size(), 2U);
    Bus().onGetPendingBuddyRequestsCallback(
        R"([{"_buddyId":"r1","eStatus":1},{"_buddyId":"r2"},{"_buddyId":"r3"}])");
    // Pending entries get status 0 whatever the reply says, as r1 shows, and p2 is gone because
    // the list is replaced, not added to.
    EXPECT_EQ(Ids(Lists().pendingBuddyList), (std::vector<std::string>{"r1:0", "r2:0", "r3:0"}));
    Bus().onGetPendingBuddyRequestsCallback("7");
    EXPECT_EQ(Lists().pendingBuddyList.size(), 3U);
    // An empty list is still a list and clears the buddies, unlike the object and the number
    // above.
    Bus().onUpdateBuddiesList("[]");
    EXPECT_TRUE(Lists().buddyList.empty());
}

TEST_F(BuddyService, OutcomesOfSentRequestsSettleTheRecordInTheProfile) {
    const struct {
        const char* outcome;
        bool isBuddy;
        bool isStillSent;
    } pushes[] = {{R"({"_buddyId":"x","status":404,"type":"accept"})", false, true},
                  {R"({"_buddyId":"x","status":200,"type":"send"})", false, true},
                  {R"({"_buddyId":"x","status":200,"type":"expire"})", false, false},
                  {R"({"_buddyId":"x","status":200,"type":"decline"})", false, false},
                  {R"({"_buddyId":"x","status":200,"type":"accept"})", true, false}};
    for (const auto& [outcome, isBuddy, isStillSent] : pushes) {
        // Refilled for each case, since an outcome may take the record away. A push with status
        // 404 changes nothing, "send" leaves the request open, "expire" and "decline" drop it, and
        // "accept" turns it into a buddy.
        Profile().buddyReqsSent = {{"x", 2}};
        Lists().buddyList.clear();
        Bus().onUpdateBuddiesRequest(outcome);
        EXPECT_EQ(Lists().buddyList.size(), isBuddy ? 1U : 0U) << outcome;
        EXPECT_EQ(Profile().buddyReqsSent.size(), isStillSent ? 1U : 0U) << outcome;
    }
    // An acceptance of a request that is not on record still makes a buddy.
    Profile().buddyReqsSent.clear();
    Lists().buddyList.clear();
    Bus().onUpdateBuddiesRequest(R"({"_buddyId":"y","status":200,"type":"accept"})");
    EXPECT_EQ(Ids(Lists().buddyList), (std::vector<std::string>{"y:1"}));

    const struct {
        const char* eStatus;
        bool isBuddy;
        bool isStillSent;
    } replies[] = {{"2", false, true}, {"1", true, false}, {"0", false, false}, {"9", false, false}};
    // In a direct reply eStatus decides: "2" keeps the request open, "1" makes a buddy, and both
    // "0" and "9" drop the record without one.
    for (const auto& [eStatus, isBuddy, isStillSent] : replies) {
        Profile().buddyReqsSent = {{"x", 2}};
        Lists().buddyList.clear();
        Buddies().OnUpdateBuddiesRequestHTTP(
            Reply(200, std::string(R"({"_receiver":"x","eStatus":")") + eStatus + "\"}"));
        EXPECT_EQ(Lists().buddyList.size(), isBuddy ? 1U : 0U) << eStatus;
        EXPECT_EQ(Profile().buddyReqsSent.size(), isStillSent ? 1U : 0U) << eStatus;
    }
    // A refused request says so.
    Buddies().OnUpdateBuddiesRequestHTTP(Reply(500, "{}"));
    game->Wait(0.3);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Something_went_wrong_try_again));
}

TEST_F(BuddyService, TheChallengesListKeepsThePlayableChallengesAndShowsThoseOfTheLoadedGame) {
    const auto entry = [](const char* id, const char* game, const char* code, int undo = 0) {
        return Json{{"_id", id},           {"eGameType", game}, {"vPrivateCode", code},
                    {"iLobbyChips", 1000}, {"bUndo", undo},     {"sName", id}};
    };
    const Json reply = {entry("a", "LUDO", "100001"), entry("b", "SNL", "100002"),
                        entry("c", "1", "100003", 1), entry("d", "LUDO", "200004"),
                        entry("e", "LUDO", ""),       entry("f", "CHESS", "100005")};
    // Challenges d and e drop out for their codes, one beginning with 2 and one empty. f stays in
    // the list although its game is not the loaded one, and c is shown below since "1" counts as
    // the same game as "LUDO".
    EXPECT_EQ(ChallengesList::Read(JsonText(reply)), false);
    std::vector<std::string> listed, shown;
    for (const auto& challenge : PlayerDataHandler::GetPlayerChallengesData().challengesList)
        listed.push_back(challenge._id);
    for (const auto& challenge : ChallengesList::OfCurrentGame()) shown.push_back(challenge._id);
    EXPECT_EQ(listed, (std::vector<std::string>{"a", "b", "c", "f"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(ChallengesList::BetText(ChallengesList::OfCurrentGame()[0]), "CLASSIC>1000");
    // The undo flag of c picks POPULAR where a gets CLASSIC.
    EXPECT_EQ(ChallengesList::BetText(ChallengesList::OfCurrentGame()[1]), "POPULAR>1000");

    // Only unplayable codes: nothing listed, and yet no note that there are none.
    EXPECT_EQ(ChallengesList::Read(JsonText(Json::array({entry("g", "LUDO", "300001")}))), false);
    EXPECT_TRUE(PlayerDataHandler::GetPlayerChallengesData().challengesList.empty());
    // Read has three answers: false for a list with entries, even if none is kept, true for an
    // empty one, and no value for a reply that is no list, which leaves the stored challenges
    // untouched.
    EXPECT_EQ(ChallengesList::Read("[]"), true);
    PlayerDataHandler::GetPlayerChallengesData().challengesList.push_back({._id = "kept"});
    EXPECT_EQ(ChallengesList::Read(R"({"status":500})"), std::nullopt);
    EXPECT_EQ(PlayerDataHandler::GetPlayerChallengesData().challengesList.size(), 1U);
}

}  // namespace
}  // namespace Tarvelo
