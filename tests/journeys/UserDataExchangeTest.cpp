/*
 * Runs the game against a test server and checks that coins, wins and name changes made locally
 * reach the account once, through stopped servers, lost or unsound replies, restarts and
 * overlapping requests. A gain is held twice: in the profile on show, and in a pending store such
 * as ChipsToAdd or LCWToAdd, which an exchange with /player/profile sends and then lowers by what
 * it carried. The tests launch the game first, then earn with Win, steer the connection through
 * Wire() or Answer, and compare both sides with ExpectSettledAt. The totals build on 2500 starting
 * coins.
 */
#include "data/prefs/GameConstants.h"
#include "data/prefs/PlayerConstants.h"
#include "economy/wallet/InventoryManager.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

using namespace PlayerConstants;
using namespace std::chrono_literals;
using PlayerDataHandler::Send4in1Request;

constexpr const char* kProfile = "/player/profile";

class UserDataExchange : public ServerJourney {
protected:
    // AddCoins also puts the coins into ChipsToAdd, but a win has to be entered by hand in both
    // the profile and LCWToAdd; with one of them left out, game and account would disagree after
    // the exchange.
    static void Win(int coins) {
        Root().inventoryManager->AddCoins(coins, true);
        ++Profile().LCW;
        LCWToAdd.Add(1);
    }

    // Settled means that account, wallet and profile agree and nothing is pending. A gain booked
    // twice shows in the account, one never sent in the pending stores.
    void ExpectSettledAt(int coins, int wins) {
        EXPECT_EQ(Account().nTotalChips, coins);
        EXPECT_EQ(Account().LCW, wins);
        EXPECT_EQ(Root().inventoryManager->GetCoins(), coins);
        EXPECT_EQ(Profile().LCW, wins);
        EXPECT_EQ(ChipsToAdd.Value(), 0);
        EXPECT_EQ(LCWToAdd.Get(), 0);
    }
};

TEST_F(UserDataExchange, WinsWithTheServerStoppedArriveOnceWhetherOrNotTheGameRestarts) {
    LaunchOnline();
    Wire().StopServer();
    Win(100);
    game->Wait(6);
    Wire().StartServer();
    // Expecting the wait to run out checks the total throughout the 7 seconds, not just at their
    // end.
    EXPECT_FALSE(game->WaitUntil([] { return Profile().nTotalChips != 2600; }, 7))
        << "the wallet never wavers";
    ExpectSettledAt(2600, 1);

    Wire().StopServer();
    Win(50);
    game->Restart();
    game->ReachMainMenu();
    Wire().StartServer();
    game->Wait(7);
    ExpectSettledAt(2650, 2);
}

TEST_F(UserDataExchange, AMatchOutlastsTheServerAndIsBookedUnderANewToken) {
    LaunchOnline();
    for (const char* button : {"BtnComputerMode", "BtnNext", "BtnPlay"}) game->Press(button);
    // Revoked while the server still runs, so the token that the game holds is already void when
    // the server returns.
    Server().accounts.RevokeTokens(Profile()._id);
    Wire().StopServer();
    game->Play();
    const std::string resultScreen = game->MatchState();
    const int wins = Profile().LCW;
    const auto coins = static_cast<int>(Profile().nTotalChips);

    Wire().StartServer();
    game->Wait(12);
    ExpectSettledAt(coins, wins);
    // One match was played, so it is either the one win or the one loss: with 0 wins LCL must be
    // 1.
    EXPECT_EQ(Account().LCL, 1 - wins);
    EXPECT_EQ(game->Screen(), "GameState");
    EXPECT_EQ(game->MatchState(), resultScreen);
}

TEST_F(UserDataExchange, WhatHappensDuringAnExchangeFollowsIt) {
    LaunchOnline();
    Wire().SetDelay(1s);
    Win(100);
    PlayerNameToAdd.Set("First");
    Send4in1Request();
    // Half of the one-second delay: the first exchange is still under way when the next gains and
    // request come.
    game->Wait(0.5);
    Win(30);
    PlayerNameToAdd.Set("Second");
    Send4in1Request();
    EXPECT_EQ(CountOf(kProfile), 1);

    // The reply to the first exchange knows just 2600 coins and "First"; neither may replace the
    // newer local values.
    EXPECT_FALSE(
        game->WaitUntil([] { return Profile().nTotalChips != 2630 || Profile().sName != "Second"; }, 4));
    ExpectSettledAt(2630, 2);
    EXPECT_EQ(Account().sName, "Second");
    ASSERT_EQ(CountOf(kProfile), 2);
    const Json first = PayloadOf(Wire().RequestsTo(kProfile).front());
    Json second = PayloadOf(Wire().RequestsTo(kProfile).back());
    EXPECT_NE(second["sReportId"], first["sReportId"]) << "a report of its own";
    second.erase("sReportId");
    // The first exchange took 100 coins and one win off the pending amounts, which leaves 30 and
    // one for the second.
    EXPECT_EQ(second,
              Json({{"sName", "Second"}, {"nChips", "30"}, {"LCW", "1"}, {"_userId", Profile()._id}}));
}

TEST_F(UserDataExchange, AmountsThatARoomRequestTookAreNotTakenOffAgain) {
    LaunchOnline();
    Wire().SetDelay(1s);
    Win(100);
    Send4in1Request();
    // Empties the store in mid-exchange, as a room request does. Taking the 100 off once the reply
    // comes would turn the pending 30 into -70.
    ChipsToAdd.Clear();
    Win(30);
    game->Wait(3);
    ExpectSettledAt(2630, 2);
}

TEST_F(UserDataExchange, FailuresKeepEverythingPendingAndRetryInTheirOwnTime) {
    LaunchOnline();
    PlayerNameToAdd.Set("Asha");
    Wire().LoseReplies(1);
    Send4in1Request();
    game->Wait(2.9);
    EXPECT_EQ(CountOf(kProfile), 1);
    EXPECT_EQ(PlayerNameToAdd.Get(), "Asha");

    Win(100);
    Answer(kProfile, {503});
    // The lost reply has been followed by one retry; after its 503 the next attempt comes in the 2
    // seconds after this wait.
    game->Wait(59);
    EXPECT_EQ(CountOf(kProfile), 2) << "although an exchange has succeeded before";
    Wire().intercept = {};
    game->Wait(2);
    ExpectSettledAt(2600, 1);
    EXPECT_EQ(PlayerNameToAdd.Get(), "");
    EXPECT_TRUE(Profile().isSynced);
}

TEST_F(UserDataExchange, AnUnsoundReplyChangesNothing) {
    LaunchOnline();
    Win(100);
    // Marks that a sound reply would overwrite, so that even a partly applied one shows in the
    // comparison.
    Profile().eStatus = 1;
    Profile().isSynced = false;
    const std::string before = ToJson(Profile());
    // Refused, empty, not sealed, cut short, an array for an object, a good field before one of
    // the wrong type, and a megabyte of zeros.
    for (const HttpResponse& response :
         std::vector<HttpResponse>{{401},
                                   {200, ""},
                                   {200, "<HTML>"},
                                   {200, Sealed(R"({"nTotalChips":1})").substr(0, 30)},
                                   {200, Sealed("[]")},
                                   {200, Sealed(R"({"nTotalChips":1,"nLevel":"high"})")},
                                   {200, std::string(1 << 20, '0')}}) {
        Answer(kProfile, response);
        Send4in1Request();
        game->Wait(0.2);
        EXPECT_EQ(ToJson(Profile()), before) << response.body.substr(0, 40);
        EXPECT_EQ(ChipsToAdd.Value(), 100);
    }

    Answer(kProfile, {200, Sealed("{}")});
    Send4in1Request();
    game->Wait(0.2);
    EXPECT_EQ(Profile().eStatus, 0) << "a sound reply lifts a block that it does not repeat";
    EXPECT_EQ(Profile().nTotalChips, 2600u);
}

TEST_F(UserDataExchange, ARoomRequestGetsOneWhenItIsNeededOrStale) {
    LaunchOnline();
    Bus().EmitUpdateUserGameDataGlobal();
    game->Wait(6);
    EXPECT_EQ(CountOf(kProfile), 0);

    // With this value the event sends a request at once, without waiting for the data to grow old.
    PlayerDataHandler::Run().is4in1AlreadyCalled = 2;
    Bus().EmitUpdateUserGameDataGlobal();
    ASSERT_EQ(CountOf(kProfile), 1);
    EXPECT_EQ(Wire().RequestsTo(kProfile).front().method, HttpMethod::Get);
    game->Wait(0.2);

    *PlayerDataHandler::Run().UserDataLastUpdatedTime -= 4h;
    // Two events 4 seconds apart share one request, which is still unsent 8 seconds after the
    // first event and sent by 10.
    for (int call = 0; call < 2; ++call) {
        Bus().EmitUpdateUserGameDataGlobal();
        game->Wait(4);
    }
    EXPECT_EQ(CountOf(kProfile), 1);
    game->Wait(2);
    EXPECT_EQ(CountOf(kProfile), 2);
    EXPECT_EQ(PlayerDataHandler::Run().is4in1AlreadyCalled, 1);
}

TEST_F(UserDataExchange, TheCountryIsLookedUpOnceADayAndPassedOnOnce) {
    LaunchOnline();
    EXPECT_EQ(Account().sIPCountry, "ZZ");
    Send4in1Request();
    EXPECT_EQ(Wire().requests.back().body, "");

    Answer("/ip-country", {200, R"({"countryCode":"IN"})"});
    // The times away add up: 23 hours after the launch the stored country still serves, 25 hours
    // after it a new lookup is due.
    for (const auto& [away, lookups] : {std::pair{23h, 0}, {2h, 1}}) {
        game->Restart(away);
        game->ReachMainMenu();
        EXPECT_EQ(CountOf("/ip-country"), lookups);
    }
    EXPECT_EQ(Wire().RequestsTo("/ip-country").at(0).Header("authorization"), "");
    Send4in1Request();
    game->Wait(0.2);
    EXPECT_EQ(Account().sIPCountry, "IN");
    EXPECT_EQ(Profile().sIPCountry, "IN");
}

TEST_F(UserDataExchange, TheStatisticsUploadUsesItsOwnCipher) {
    LaunchOnline();
    Win(100);
    Answer("/player/cryptic", {200, R"({"nTotalChips":7})"});
    PlayerDataHandler::UpdatePlayerStats();
    game->Wait(0.2);
    const HttpForm form = DecodeForm(Wire().RequestsTo("/player/cryptic").at(0).body);
    // The form carries the number _v beside the text, and Decrypt needs both.
    const auto text = AESEncryption(Service<Settings>())
                          .Decrypt({std::stoi(*FormField(form, "_v")), *FormField(form, "data")});
    EXPECT_EQ(Json::parse(text.value()), Json({{"nChips", "100"}, {"LCW", "1"}, {"_userId", Profile()._id}}));
    // The total in the reply replaces the local 2600 outright.
    EXPECT_EQ(Profile().nTotalChips, 7u);
    EXPECT_EQ(ChipsToAdd.Value(), 0);
}

TEST_F(UserDataExchange, AMalformedStoredProfileGivesTheDefaults) {
    Launch({.server = "none"});
    // One bad field, the negative total, discards the whole profile, the sound name included.
    GameConstants::PlayerDataJSON.Set(R"({"sName":"Asha","nTotalChips":-1})");
    game->Restart();
    game->Wait(3);
    EXPECT_EQ(ToJson(Profile()), ToJson(PlayerData{}));
    expectedErrors = 1;
}

}  // namespace
}  // namespace Tarvelo
