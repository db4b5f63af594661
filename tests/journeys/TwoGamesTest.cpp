// Two copies of the game, each a process of its own, meet at a public table of brimvale-server over
// real sockets and play it out by remote keys.
#include <gmock/gmock.h>

#include <set>

#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "tests/support/TwoGames.h"

namespace Tarvelo {
namespace {

constexpr const char* kMatchCoins =
    "InGame/GamePlay/Players/0/ProfileServerPlayer/ChipGemsHolder/imgCoins/txtAmount";
constexpr const char* kMenuCoins = "UiManager/MainMenu/ObjectOnTop/BtnCoinStore/TxtCoinValue";
constexpr const char* kWinnings = "CanvasResultScreens/ResultScreenOnline/Image/PlayerInfo1/CoinsText";

// From the main menu to the two-seat table of the lobby of 500 coins.
constexpr const char* kToTheTable =
    "menu\npress BtnOnlineMode\npress BtnNext\npress GameSelectionPannel/BtnPlus\npress BtnPlay\n";

class TwoGames : public TwoGamesOnAServer {
protected:
    explicit TwoGames(int startingChips = 5000, bool isOverTls = false)
        : TwoGamesOnAServer(startingChips, 20, isOverTls) {}

    // The wallet that the server keeps for a player's game.
    std::int64_t WalletOnTheServer(int player) {
        return Call(player, HttpMethod::Get, "/player/profile")["nTotalChips"];
    }

    static std::string TextOf(const Json& answer, const char* path) {
        return answer["texts"].value(path, std::string("(none)"));
    }

    // The text of the first label whose path ends in `suffix`.
    static std::string TextEndingIn(const Json& answer, std::string_view suffix) {
        for (const auto& [path, text] : answer["texts"].items()) {
            if (path.ends_with(suffix)) return text;
        }
        return "(none)";
    }

    static bool HasControl(const Json& answer, std::string_view suffix) {
        return std::ranges::any_of(
            answer["controls"], [&](const Json& path) { return path.get<std::string>().ends_with(suffix); });
    }
};

TEST_F(TwoGames, MeetAtAPublicTableAndTheOneWhoStaysIsPaidOnScreenAndOnTheServer) {
    // The first stays to the end; the second gives the match up once both have seen the stakes taken.
    const std::array<std::string, 2> scripts{
        std::string(kToTheTable) + "wait 25\nstate\nwait 25\nstate\npress BtnMenu\nwait 2\n",
        std::string(kToTheTable) + "wait 25\nstate\nwait 7\nkey back\npress BtnYes\nwait 3\n",
    };
    const auto [stayer, leaver] = Play(scripts);
    ASSERT_EQ(stayer.size(), 11u);
    ASSERT_EQ(leaver.size(), 11u);
    for (const auto& answers : {stayer, leaver}) {
        for (const Json& answer : answers) EXPECT_EQ(answer["errors"], 0) << answer.dump();
        EXPECT_EQ(answers[4]["screen"], "WaitingForPlayerScreenOMP2p");
        // In the match, each game shows its own wallet less the stake.
        EXPECT_EQ(answers[6]["matchState"], "PLAY");
        EXPECT_EQ(TextOf(answers[6], kMatchCoins), "4,500");
    }
    // Both sit at the one table: each card names the other player.
    EXPECT_NE(TextOf(stayer[6], "InGame/GamePlay/Players/0/ProfileServerPlayer/TxtName"),
              TextOf(leaver[6], "InGame/GamePlay/Players/0/ProfileServerPlayer/TxtName"));

    EXPECT_EQ(stayer[8]["matchState"], "RESULT_OMP");
    EXPECT_EQ(TextOf(stayer[8], kWinnings), "950");
    EXPECT_EQ(stayer.back()["screen"], "MainMenu");
    EXPECT_EQ(TextOf(stayer.back(), kMenuCoins), "5,450");
    EXPECT_EQ(leaver.back()["screen"], "MainMenu");
    EXPECT_EQ(TextOf(leaver.back(), kMenuCoins), "4,500");

    EXPECT_EQ(WalletOnTheServer(0), 5450);
    EXPECT_EQ(WalletOnTheServer(1), 4500);
}

TEST_F(TwoGames, PlaySnakesAndLaddersToTheEndAndTheWinnerTakesTheFourHundredAndSeventyFive) {
    // The lobby of 250 coins, rolled by keys to the last box.
    const std::string script =
        "menu\npress BtnSnl\nwait 2\npress BtnOnlineMode\npress Room2\nwait 25\nstate\nplay\nstate\n"
        "press BtnMenu\nwait 2\n";
    const auto [first, second] = Play({script, script});
    ASSERT_EQ(first.size(), 11u);
    ASSERT_EQ(second.size(), 11u);
    std::multiset<std::string> menuCoins;
    for (const auto& answers : {first, second}) {
        for (const Json& answer : answers) EXPECT_EQ(answer["errors"], 0) << answer.dump();
        EXPECT_EQ(answers[6]["matchState"], "Game");
        EXPECT_EQ(TextOf(answers[6], "UiManager/InGameUi/Ui2pMP/Bar/You/TxtCoins"), "4,750");
        EXPECT_EQ(TextOf(answers[6], "UiManager/InGameUi/Ui2pMP/Bar/Other/TxtCoins"), "4,750");
        EXPECT_EQ(answers[8]["matchState"], "ResultScreenOnline");
        // Both list the winner first.
        EXPECT_EQ(
            TextOf(answers[8], "UiManager/InGameUi/ResultScreenOnline/Image/Stats/PlayerInfo1/CoinsText"),
            "475");
        EXPECT_EQ(
            TextOf(answers[8], "UiManager/InGameUi/ResultScreenOnline/Image/Stats/PlayerInfo2/CoinsText"),
            "Lost");
        menuCoins.insert(TextOf(answers.back(), "UiManager/MainMenu/ObjectsOnTop/ImgCoin/TxtCoinValue"));
    }
    EXPECT_EQ(menuCoins, (std::multiset<std::string>{"4,750", "5,225"}));
    EXPECT_EQ(std::multiset({WalletOnTheServer(0), WalletOnTheServer(1)}),
              (std::multiset<std::int64_t>{4750, 5225}));
}

class TwoGamesOverTls : public TwoGames {
protected:
    TwoGamesOverTls() : TwoGames(5000, true) {}
};

// Played to the end, a match of Snakes and Ladders takes as long as the server's dice have it, some two
// seconds a turn, and once took more than 80 turns: here the second player gives it up after a few rolls, and
// the first takes the pot as the winner would.
TEST_F(TwoGamesOverTls, PlaySnakesAndLaddersUntilOneGivesUpOverHttpsAndWss) {
    EXPECT_THAT(origin, testing::StartsWith("https://"));
    const std::string toTheTable =
        "menu\npress BtnSnl\nwait 2\npress BtnOnlineMode\npress Room2\nwait 25\nstate\n";
    const auto [stayer, leaver] =
        Play({toTheTable + "play\nstate\n", toTheTable + "play 4\nkey back\npress BtnYes\nwait 3\n"});
    ASSERT_EQ(stayer.size(), 9u);
    ASSERT_EQ(leaver.size(), 11u);
    for (const auto& answers : {stayer, leaver}) {
        for (const Json& answer : answers) EXPECT_EQ(answer["errors"], 0) << answer.dump();
        EXPECT_TRUE(answers[6]["connected"]);
        EXPECT_EQ(answers[6]["matchState"], "Game");
        EXPECT_EQ(answers[6]["coins"], 4750);
    }
    EXPECT_GE(leaver[7]["turns"].size(), 4u);
    EXPECT_EQ(stayer[8]["matchState"], "ResultScreenOnline");
    EXPECT_EQ(stayer[8]["coins"], 5225);
    EXPECT_EQ(leaver.back()["screen"], "MainMenu");
    EXPECT_EQ(leaver.back()["coins"], 4750);
    EXPECT_EQ(WalletOnTheServer(0), 5225);
    EXPECT_EQ(WalletOnTheServer(1), 4750);
}

TEST_F(TwoGames, ABuddyAddedFromTheProfileAndAcceptedIsListedByBothAfterARestartUntilRemoved) {
    constexpr const char* kRows = "PopUpBuddies/Parent/Viewport/Content/";
    // A table of Snakes and Ladders for 250, and after it the buddies tab of the main menu.
    const std::string toTheTable =
        "menu\npress BtnSnl\nwait 2\npress BtnOnlineMode\npress Room2\nwait 25\nstate\n";
    const std::string toTheBuddies =
        "restart 1\nmenu\npress ObjectOnTop/BtnBuddy\nwait 1\npress Toggle3\nwait 2\n";
    // The first asks from the other's profile and, back at the menu, removes the buddy a while later;
    // the second accepts in the popup that the request brings, gives the match up, and looks at the list
    // again after the removal.
    const std::string asker = toTheTable +
                              "press ProfileCom/ImgPic\npress BtnAddBuddy\nkey back\nwait 3\n"
                              "play\npress BtnMenu\nwait 2\n" +
                              toTheBuddies +
                              "wait 8\npress BtnClose\npress RemoveBuddyUI/BtnRemoveBuddy\nwait 2\n";
    const std::string accepter = toTheTable +
                                 "wait 5\npress BtnAccept\nwait 1\nkey back\npress BtnYes\nwait 3\n" +
                                 toTheBuddies + "wait 15\npress Toggle2\npress Toggle3\nwait 2\n";
    const auto [a, b] = Play({asker, accepter});
    ASSERT_EQ(a.size(), 24u);
    ASSERT_EQ(b.size(), 23u);
    for (const auto& answers : {a, b}) {
        for (const Json& answer : answers) EXPECT_EQ(answer["errors"], 0) << answer.dump();
    }
    const auto rowsOf = [&](const Json& answer) {
        std::vector<std::string> names;
        for (const auto& [path, text] : answer["texts"].items()) {
            if (path.find(kRows) != std::string::npos && path.ends_with("/TxtUserName"))
                names.push_back(text);
        }
        return names;
    };
    const auto heading = [&](const Json& answer) {
        return TextOf(answer,
                      "UiManager/BuddiesMenuScreen/BuddiesContentParent/ImgBg/PopUpBuddies/Txtheading");
    };

    ASSERT_EQ(a[7]["matchState"], "UserProfileScreenSNL");
    const std::string bName =
        TextOf(a[7], "UiManager/InGameUi/UserProfileScreenSNL/ProfileAreaBg/ProfileStats/NameBox/Text");
    EXPECT_TRUE(a[8]["texts"].contains("UiManager/InGameUi/UserProfileScreenSNL/BuddyReqSent"));
    ASSERT_EQ(b[7]["screen"], "BuddyRequestPopUpSNL");
    const std::string aName = TextOf(b[7], "UiManager/BuddyRequestPopUpSNL/PopupElements/TxtBuddyUsername");
    EXPECT_NE(aName, bName);

    // Both lists hold the other after the restart.
    EXPECT_EQ(a[19]["screen"], "BuddiesMenuScreen");
    EXPECT_EQ(rowsOf(a[19]), std::vector<std::string>{bName});
    EXPECT_TRUE(heading(a[19]).ends_with("(1/10)")) << heading(a[19]);
    EXPECT_EQ(rowsOf(b[18]), std::vector<std::string>{aName});

    // Removed by one, gone from both lists.
    EXPECT_TRUE(rowsOf(a[23]).empty());
    EXPECT_TRUE(rowsOf(b[22]).empty());
    EXPECT_TRUE(heading(b[22]).ends_with("(0/10)")) << heading(b[22]);
}

// After the stake of 500, each player has the price of one gift left.
class TwoGamesWithAGiftLeft : public TwoGames {
protected:
    TwoGamesWithAGiftLeft() : TwoGames(510) {}
};

TEST_F(TwoGamesWithAGiftLeft, APresetShowsOnTheSendersCardOnBothScreensAndTheLastTenCoinsBuyOneGift) {
    constexpr const char* kOwnCard = "InGame/GamePlay/Players/0/ProfileServerPlayer/";
    constexpr const char* kOtherCard = "InGame/GamePlay/Players/2/ProfileServerPlayer/";
    // The sender names itself with markup, then, at the table, sends the first preset and a gift by keys.
    std::string sender =
        "wait 8\npress BtnContinue\npress BtnGuestLogin\nfocus UserNameInputField\nkey select\n"
        "type <i>ravi</i>\npress DoneButton\n" +
        std::string(kToTheTable) +
        "wait 25\nstate\n"
        "press Players/0/ProfileServerPlayer/btnChat\nkey select\nwait 0.5\n"
        "wait 5\npress Players/2/ProfileServerPlayer/btnGift\nkey select\nwait 0.5\n"
        "wait 5\npress Players/2/ProfileServerPlayer/btnGift\nkey select\nwait 0.5\n";
    // The other watches the sender's card.
    std::string watcher = std::string(kToTheTable) + "wait 25\nstate\n";
    for (int second = 0; second < 20; ++second) watcher += "wait 1\n";
    const auto [a, b] = Play({sender, watcher});
    ASSERT_EQ(a.size(), 25u);
    ASSERT_EQ(b.size(), 27u);
    for (const auto& answers : {a, b}) {
        for (const Json& answer : answers) EXPECT_EQ(answer["errors"], 0) << answer.dump();
    }
    const std::string own = std::string(kOwnCard), other = std::string(kOtherCard);

    // The name is shown as it was typed, in the words' own case, on both screens.
    EXPECT_EQ(TextOf(a[13], (own + "TxtName").c_str()), "<I>Ravi</I>");
    EXPECT_EQ(TextOf(b[6], (other + "TxtName").c_str()), "<I>Ravi</I>");
    EXPECT_EQ(a[13]["coins"], 10);

    // The sender's own card shows the preset, and so does the sender's card on the other screen.
    EXPECT_EQ(a[14]["matchState"], "CHAT_SCREEN");
    const std::string preset = TextOf(a[16], (own + "chatmsg/txtChatmsg").c_str());
    EXPECT_NE(preset, "(none)");
    const bool isSeen = std::ranges::any_of(b, [&](const Json& answer) {
        return TextOf(answer, (other + "chatmsg/txtChatmsg").c_str()) == preset;
    });
    EXPECT_TRUE(isSeen) << "the preset on the sender's card of the other screen";
    EXPECT_TRUE(std::ranges::none_of(
        b, [&](const Json& answer) { return answer["texts"].contains(own + "chatmsg/txtChatmsg"); }));

    // The gift takes the last ten coins; once its flight has played, the next one finds too few.
    EXPECT_EQ(a[18]["matchState"], "GIFT_SCREEN");
    EXPECT_EQ(a[19]["matchState"], "PLAY");
    EXPECT_EQ(a[19]["coins"], 0);
    EXPECT_EQ(a[22]["matchState"], "GIFT_SCREEN") << "the sender saw its gift fly, so it may send again";
    EXPECT_EQ(a[24]["matchState"], "PLAY");
    EXPECT_EQ(a[24]["coins"], 0);
    const Json& texts = a[24]["texts"];
    EXPECT_TRUE(std::ranges::any_of(texts.items(), [](const auto& text) {
        return text.key().ends_with("NotEnoughCoinsNotice/Text");
    })) << "the notice of too few coins";
    EXPECT_EQ(WalletOnTheServer(0), 10) << "the price waits for the next exchange";
}

TEST_F(TwoGames, AReportGoesOnceAndABlockedPlayersPresetShowsOnlyOnTheirOwnScreen) {
    constexpr const char* kOtherCard = "InGame/GamePlay/Players/2/ProfileServerPlayer/";
    // The one reported names itself with markup and, a while after the other has blocked it, sends a preset.
    const std::string reported =
        "wait 8\npress BtnContinue\npress BtnGuestLogin\nfocus UserNameInputField\nkey select\n"
        "type <i>ravi</i>\npress DoneButton\n" +
        std::string(kToTheTable) +
        "wait 25\nstate\nwait 10\npress Players/0/ProfileServerPlayer/btnChat\nkey select\nwait 0.5\nwait "
        "4\n";
    // The other blocks its chat and reports its name from its profile, opens the profile once more, and then
    // watches its card.
    std::string reporter =
        std::string(kToTheTable) +
        "wait 25\nstate\npress Players/2/ProfileServerPlayer/imgPic\npress BtnBlockChat\n"
        "press BtnReportPlayer\npress CategoryName/OffenseToggle\npress Parent/BtnSubmit\n"
        "key back\nwait 0.5\npress Players/2/ProfileServerPlayer/imgPic\nkey back\nwait 0.5\n";
    for (int second = 0; second < 16; ++second) reporter += "wait 1\n";
    const auto [a, b] = Play({reported, reporter});
    ASSERT_EQ(a.size(), 19u);
    ASSERT_EQ(b.size(), 33u);
    for (const auto& answers : {a, b}) {
        for (const Json& answer : answers) EXPECT_EQ(answer["errors"], 0) << answer.dump();
    }

    ASSERT_EQ(b[7]["matchState"], "USER_PROFILE");
    EXPECT_EQ(TextEndingIn(b[7], "ProfileAreaBg/ProfileStats/NameBox/Text"), "<I>Ravi</I>");
    EXPECT_TRUE(HasControl(b[7], "/BtnReportPlayer"));
    // The report screen names the player reported, as written.
    ASSERT_EQ(b[9]["matchState"], "REPORT_PLAYER");
    EXPECT_EQ(TextEndingIn(b[9], "Parent/ProfileAreaBg/ProfileStats/NameBox/Text"), "<I>Ravi</I>");
    // Sent, and the button is gone, also when the profile is opened again.
    EXPECT_EQ(b[11]["matchState"], "USER_PROFILE");
    EXPECT_FALSE(HasControl(b[11], "/BtnReportPlayer"));
    EXPECT_EQ(b[14]["matchState"], "USER_PROFILE");
    EXPECT_FALSE(HasControl(b[14], "/BtnReportPlayer"));
    EXPECT_TRUE(std::ranges::any_of(b.begin() + 11, b.begin() + 17, [](const Json& answer) {
        return TextEndingIn(answer, "Toast/txtMsg2") == "Successfully Reported!";
    })) << "the server took the report";

    // The preset shows on the sender's own card, and not on the screen that blocked it.
    EXPECT_NE(TextEndingIn(a[17], "Players/0/ProfileServerPlayer/chatmsg/txtChatmsg"), "(none)");
    EXPECT_TRUE(std::ranges::none_of(b.begin() + 17, b.end(), [&](const Json& answer) {
        return answer["texts"].contains(std::string(kOtherCard) + "chatmsg/txtChatmsg");
    }));
}

}  // namespace
}  // namespace Tarvelo
