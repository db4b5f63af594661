#include "tests/support/Leaderboards.h"

namespace Tarvelo {
namespace {

using testing::HasSubstr;
using testing::Not;

// "Unchanged" is read as the list it comes with, except for prizes that the device holds already.
TEST_F(Leaderboards, UnchangedRepliesAreReadLikeFreshOnesUnlessSavedPrizesWait) {
    LaunchOnline();
    const auto prize = [](const char* id) {
        return fmt::format(R"({{"_id":"{}","eGameType":"LUDO","eRewardType":0,"nRank":1,"dDate":"2024-05-14",
                               "aItems":[{{"chips":500}}]}})",
                           id);
    };
    Answer("/lb/list", HttpResponse{304, Sealed(R"({"lb":[{"sName":"Asha","_id":"a","nScore":9}],
                                                    "self":{"nRank":"0","nScore":"0"}})")});
    OpenBoard();
    EXPECT_EQ(Row(0, "Name"), "Asha");

    LBConstants::Current().giftsWonData =
        *FromJson<LBGiftInfoData>(fmt::format(R"({{"data":[{},{}]}})", prize("saved1"), prize("saved2")));
    LBConstants::WriteSavedData();
    LBConstants::IsMeAsLBWinnerLudo.Set(1);
    Answer("/lb/", HttpResponse{304, Sealed(fmt::format(R"({{"data":[{}]}})", prize("sent")))});
    game->Press("BtnGift");
    game->Wait(1);
    const auto shown = [&](const char* id) {
        return game->TextAt(fmt::format("GiftWonScrollRect/Viewport/Content/{}/Text", id)).has_value();
    };
    EXPECT_TRUE(shown("saved1") && shown("saved2"));
    EXPECT_FALSE(shown("sent"));
    EXPECT_EQ(LBConstants::IsMeAsLBWinnerLudo.Get(), 0);

    // The box starts afresh on its next opening, and then the list that comes is taken.
    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Press("BtnGift");
    game->Wait(1);
    EXPECT_TRUE(shown("sent"));
    EXPECT_FALSE(shown("saved1"));
    EXPECT_EQ(LBConstants::ReadSavedData()->giftsWonData.data.at(0).id, "sent");
    EXPECT_EQ(game->Errors(), 0);
}

// A prize list that cannot be read leaves nothing to show, also when the file holds prizes; an empty one
// leaves those of the file.
TEST_F(Leaderboards, AnUnreadablePrizeListShowsAnEmptyBoxAndAnEmptyOneKeepsTheSavedPrizes) {
    LaunchOnline();
    Rival("Asha", 10);
    const std::string saved =
        R"({"data":[{"_id":"saved1","eGameType":"LUDO","eRewardType":0,"nRank":1,"dDate":"2024-05-14",
                     "aItems":[{"chips":500}]}]})";
    const auto openBox = [&](const char* reply) {
        // As on a first opening, when the box does not start afresh.
        Root().leadeerboardToggler->isResetGiftData = false;
        LBConstants::Current().giftsWonData = *FromJson<LBGiftInfoData>(saved);
        LBConstants::WriteSavedData();
        Answer("/lb/reward", HttpResponse{200, Sealed(reply)});
        OpenBoard();
        game->Press("BtnGift");
        game->Wait(1);
    };
    const auto savedRowShows = [&] {
        return game->TextAt("GiftWonScrollRect/Viewport/Content/saved1/Text").has_value();
    };

    openBox(R"({"data":"none"})");
    EXPECT_FALSE(savedRowShows());
    EXPECT_EQ(game->TextAt("GiftBoxMsgText"), Term(Locale::You_have_not_received_any_gift));

    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Hit(Key::Back);
    game->Wait(1);
    openBox(R"({"data":[]})");
    EXPECT_TRUE(savedRowShows());
    EXPECT_EQ(game->Errors(), 0);
}

// A file that cannot be read is left alone until the next save replaces it; the prize is still the
// server's to give, so the gift box finds it again. Each read of the broken file says so.
TEST_F(Leaderboards, ACorruptSavedFileIsReplacedByTheNextSave) {
    expectedErrors = 3;
    LaunchBeforeMidnight();
    Rate(40);
    Rival("Asha", 10);
    CloseDay();
    WaitForThePrizeBox();
    const std::filesystem::path file = PlayerPrefsPlus::GetPath(Profile()._id).value();
    const std::string broken = "not a saved file";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << broken;

    game->Restart();
    game->ReachMainMenu();
    game->Wait(1);
    EXPECT_TRUE(LBConstants::Current().giftsWonData.data.empty());
    EXPECT_EQ(std::filesystem::file_size(file), broken.size());
    Rival("Ben", 10);
    OpenBoard();
    game->Press("BtnGift");
    game->Wait(2);
    EXPECT_THAT(game->FocusPath(), HasSubstr("ClaimBtn"));
    const std::optional<LBSaveData> saved = LBConstants::ReadSavedData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->giftsWonData.data.size(), 1);
}

// After a logout the gift box and the winners start afresh, and another player's prizes stay in that
// player's own file.
TEST_F(Leaderboards, AfterALogoutTheNextPlayerSeesOnlyOwnPrizes) {
    WinTheDay();
    LeaveThePrizeForLater();
    const std::string first = Profile()._id;
    ASSERT_EQ(LBConstants::ReadSavedData()->giftsWonData.data.size(), 1);

    const StandIn::Account other = Server().accounts.Create("other-tv");
    Root().loginManager->OnFBLogOut();
    Answer("/auth/fb", {200,
                        JsonText({{"sName", "Asha"}, {"did", NetworkConstant::GetDeviceID()}}),
                        {{"Authorization", Server().accounts.IssueToken(other._id)}}});
    Profile().facebookId = "1234";
    Profile().fbAccessToken = "facebook-secret";
    Root().facebookManager->FBLoginSocketConnection();
    ASSERT_TRUE(game->WaitUntil([&] { return Profile()._id == other._id && IsConnected(); }, 10));
    Wire().intercept = nullptr;
    Root().TransitToGame(Games::LUDO);
    game->ReachMainMenu();
    Rival("Ben", 10);
    OpenBoard();
    game->Press("BtnGift");
    game->Wait(1);
    EXPECT_EQ(game->TextAt("GiftBoxMsgText"), Term(Locale::You_have_not_received_any_gift));
    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Press("BtnWinnerHistory");
    game->Wait(1);
    EXPECT_THAT(game->TextAt("DailyPanel/Viewport/Content/0/Rows/1/Name").value_or(""), HasSubstr("Guest"));

    const PlayerPrefsPlus::Loaded<LBSaveData> firstFile = PlayerPrefsPlus::GetFile<LBSaveData>(first);
    ASSERT_TRUE(firstFile.object);
    EXPECT_EQ(firstFile.object->giftsWonData.data.size(), 1);
    EXPECT_TRUE(LBConstants::ReadSavedData()->giftsWonData.data.empty());
    EXPECT_EQ(game->Errors(), 0);
}

// Prize lists may come twice, with more options than the panel has room for, or with values that make no
// sense. The back key keeps one handler, no option of an earlier prize stays to be claimed, the count of
// prizes that wait is that of the list, and the gift box rebuilds rows that name other prizes.
TEST_F(Leaderboards, PrizeListsInARowShowOnlyTheirOwnOptionsAndCountOnce) {
    LaunchOnline();
    const auto prize = [](const char* id, const char* items) {
        return fmt::format(R"({{"_id":"{}","eGameType":"LUDO","eRewardType":7,"nRank":9,"dDate":"2024-05-14",
                               "aItems":[{}]}})",
                           id, items);
    };
    const std::string wide = prize("wide", R"({"chips":1},{"gems":2},{"buddies":3},{"cash":"lots"})");
    const std::string single = prize("single", R"({"chips":500,"cash":"lots"})");
    const auto pushList = [&](const std::string& prizes) {
        Bus().onGetLbRewards(fmt::format(R"({{"data":[{}]}})", prizes));
        game->Wait(0.5);
    };
    const auto usable = [&](const std::string& path) {
        const Json controls = game->State()["controls"];
        return std::ranges::any_of(controls,
                                   [&](const Json& c) { return c.get<std::string>().ends_with(path); });
    };

    const int onTheMenu = BackKey().EscClickDelegateCount();
    pushList(wide);
    ASSERT_THAT(game->FocusPath(), HasSubstr("BtnOpen"));
    const int handlers = BackKey().EscClickDelegateCount();
    pushList(wide);
    EXPECT_EQ(BackKey().EscClickDelegateCount(), handlers);
    game->Press("BtnOpen");
    game->Wait(3.5);
    EXPECT_TRUE(usable("Options/2"));
    EXPECT_FALSE(usable("Options/3"));
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(LBConstants::GiftWonLocalDataCount.Get(), 1);

    pushList(single);
    game->Press("BtnOpen");
    game->Wait(3.5);
    EXPECT_TRUE(usable("Options/0"));
    EXPECT_FALSE(usable("Options/1")) << "an option of the earlier prize";
    EXPECT_EQ(game->TextAt("Options/0/Items/1/Value"), "lots");
    game->Hit(Key::Back);
    game->Wait(1);
    pushList(single);
    game->Press("BtnOpen");
    game->Wait(3.5);
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(LBConstants::GiftWonLocalDataCount.Get(), 2) << "the same prize came twice";
    EXPECT_EQ(BackKey().EscClickDelegateCount(), onTheMenu);

    Rival("Asha", 10);
    OpenBoard();
    game->Press("BtnGift");
    game->Wait(2);
    const auto row = [&](const char* id) {
        return game->TextAt(fmt::format("GiftWonScrollRect/Viewport/Content/{}/Text", id));
    };
    EXPECT_EQ(row("wide"),
              Term(Locale::_d1_d2_d3, {Term(Locale::Daily), Term(Locale::Winner), "2024-05-14"}));
    EXPECT_TRUE(row("single"));
    game->Hit(Key::Back);
    game->Wait(0.5);
    Answer("/lb/reward", HttpResponse{200, Sealed(fmt::format(R"({{"data":[{},{}]}})",
                                                              prize("other", R"({"chips":1})"), single))});
    game->Press("BtnGift");
    game->Wait(2);
    EXPECT_TRUE(row("other"));
    EXPECT_FALSE(row("wide"));
    EXPECT_EQ(game->Errors(), 0);
}

}  // namespace
}  // namespace Tarvelo
