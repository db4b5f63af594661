/*
 * Covers what the players at a table of two do to each other beside the game: messages, gifts,
 * profiles, reports, blocking and buddy requests. The tests on OnlineSnakesAndLadders sit down at
 * a table of the server and use its relay, while those on OnlineTable feed the table's records in
 * themselves through Turn. Keys open a screen over the match, MatchState tells which one is up,
 * and what was sent is heard by listeners on the Bus. Those listeners write into locals of the
 * test, so they are taken off again before it ends.
 */
#include "tests/support/OnlineSnakesAndLadders.h"

namespace Tarvelo::SNL {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The chat and the gifts of a table of two, played by keys, with the server relaying.
TEST_F(OnlineSnakesAndLadders, PresetMessagesAndGiftsReachTheTableByKeys) {
    SitDown();
    // Markup in a message is shown as it was written.
    GameData().staticGameData.chat_msg = {"<b>Hi</b> & <i>bye</i>", "Good luck!"};
    game->Wait(1);
    std::vector<std::string> presets;
    Bus().onPresetChatReceive.Add(this, [&](const std::string& text) { presets.push_back(text); });

    game->Press("ProfileYou/BtnChat");
    ASSERT_EQ(game->MatchState(), "ChatScreenSNL");
    // Strangers at a public table have no custom chat, so the button that would switch to it is
    // not offered.
    EXPECT_FALSE(Ui().Find("ChatScreenSNL/BtnSwitchType").IsActive());
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "snl-chat");
    game->Focus(Ui().Find<PresetChatController>("ChatScreenSNL/PresetChatBG").FirstMessage()->Get<Button>());
    game->Hit(Key::Select);
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "Game");
    ASSERT_EQ(presets.size(), 1u) << "a preset at a public table of strangers goes as \"pc\"";
    EXPECT_EQ(game->TextAt("ProfileYou/ChatMsg/txtChatmsg"), "<b>Hi</b> & <i>bye</i>");
    // The bubble belongs to the sender's card, so the opponent's card must stay without one.
    EXPECT_FALSE(Ui().Find("Ui2pMP/ProfileCom/ChatMsg").IsActive());
    ShootInLanguages(*game, "snl-bubble");

    // Exactly the price: the gift flies from the sender's card and the wallet is empty.
    Profile().nTotalChips = GiftScreen::kGiftPrice;
    // The price is not charged at the server at once but put as a negative amount on ChipsToAdd,
    // on top of what already waits there. That is why the difference is checked and not the value
    // itself.
    const std::int64_t pending = PlayerConstants::ChipsToAdd.Value();
    const std::int64_t wallet = Account().nTotalChips;
    game->Press("ProfileCom/BtnGift");
    ASSERT_EQ(game->MatchState(), "GiftScreenSNL");
    EXPECT_GE(Ui().giftScreen().GiftCount(), 12);
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "snl-gifts");
    game->Focus("ScrollView/Viewport/Content/0");
    game->Hit(Key::Select);
    // Short enough that the gift is still on its way, so the sender's card still holds it when
    // Gift() is asked below.
    game->Wait(0.3);
    EXPECT_EQ(Profile().nTotalChips, 0u);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), pending - 10) << "the price waits for the next exchange";
    EXPECT_EQ(Account().nTotalChips, wallet) << "the server charges nothing";
    EXPECT_TRUE(Ui().ui2pMp().You().Gift());
    ShootInLanguages(*game, "snl-gift-flight");
    EXPECT_EQ(game->TextAt("Bar/You/TxtCoins"), FormatAmount(0));
    // CanSendGift is 0 while a gift flies and goes back to 1 afterwards. Until then the gift
    // button must leave the match on screen.
    EXPECT_EQ(GameConstants::CanSendGift.Get(), 0);
    game->Press("ProfileCom/BtnGift");
    EXPECT_EQ(game->MatchState(), "Game") << "one gift at a time";
    // The flight has to be over before the next part, or the press there would be refused because
    // of it and not for want of coins.
    EXPECT_TRUE(game->WaitUntil([] { return GameConstants::CanSendGift.Get() == 1; }, 10));

    // One coin short: the notice, and nothing goes.
    Profile().nTotalChips = GiftScreen::kGiftPrice - 1;
    int gifts = 0;
    Bus().onGiftReceive.Add(this, [&](const std::string&) { ++gifts; });
    game->Press("ProfileCom/BtnGift");
    // Had the gift screen opened after all, this key would pick a gift and send it; the zero count
    // of gifts below rules that out.
    game->Hit(Key::Select);
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "Game");
    EXPECT_TRUE(Ui().Find("NotEnoughCoinsNotice").IsActive());
    ShootInLanguages(*game, "snl-not-enough");
    EXPECT_EQ(gifts, 0);
    EXPECT_EQ(Profile().nTotalChips, GiftScreen::kGiftPrice - 1);
    // One second of the notice's time has gone by already, so waiting its full length again is
    // sure to reach past its end.
    game->Wait(GiftScreen::kNoticeSeconds);
    EXPECT_FALSE(Ui().Find("NotEnoughCoinsNotice").IsActive());

    // A gift that cannot go out costs nothing and leaves the button free.
    Profile().nTotalChips = 50;
    game->Press("ProfileCom/BtnGift");
    ASSERT_EQ(game->MatchState(), "GiftScreenSNL");
    // The order matters: the gift screen is opened while the line still stands, then the line
    // drops, and one step lets the game notice. The check after it makes sure that the gift is
    // chosen before a reconnect.
    Wire().DropConnections();
    game->Step();
    ASSERT_FALSE(Root().socketHandler->IsSocketConnected(false));
    game->Hit(Key::Select);
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "Game");
    EXPECT_EQ(Profile().nTotalChips, 50u);
    EXPECT_EQ(GameConstants::CanSendGift.Get(), 1);
    EXPECT_EQ(gifts, 0);
    // Both listeners hold references to locals of this test, so they must leave the bus before
    // those go out of scope.
    Bus().onPresetChatReceive.RemoveAll(this);
    Bus().onGiftReceive.RemoveAll(this);
}

// Beside the chat's or the gifts' frame the mouse closes the screen; on the frame it does nothing, and
// neither the pointer nor the remote ever gives that background the focus.
TEST_F(OnlineSnakesAndLadders, AClickBesideTheChatOrTheGiftsClosesThemButTheBackgroundTakesNoFocus) {
    SitDown();
    game->Wait(1);

    // Each pointer event gets a step of its own, so the game handles one position before the next
    // arrives.
    const auto point = [this](bool isClick, Vec2 at) {
        Service<Input>().Push(Input::Pointer{at, isClick});
        game->Step();
    };
    // The corner of each frame, found from a part that lies that far inside it.
    for (const auto& [opener, screen, part, inset] :
         {std::tuple{"ProfileYou/BtnChat", "ChatScreenSNL", "PresetChatBG", 40.0f},
          std::tuple{"ProfileCom/BtnGift", "GiftScreenSNL", "ImgGiftBg", 0.0f}}) {
        SCOPED_TRACE(screen);
        game->Press(opener);
        ASSERT_EQ(game->MatchState(), screen);
        // The inset leads from the measured part back to the frame's corner. If the chat's part
        // begins at (140, 90), the corner is (100, 50), the point beside it (60, 10) and the point
        // on the frame (112, 62), which is outside the part but inside the frame.
        const Vec2 corner =
            Ui().Find(std::string(screen) + "/" + part).WorldBounds().min - Vec2{inset, inset};
        const Vec2 beside = corner - Vec2{40, 40};
        const Vec2 onTheFrame = corner + Vec2{12, 12};
        // The focus has to be on the opened screen to begin with, or its staying the same while
        // the pointer hovers would prove nothing.
        const std::string focus = game->FocusPath();
        ASSERT_THAT(focus, testing::HasSubstr(screen));

        point(false, beside);
        point(false, onTheFrame);
        EXPECT_EQ(game->FocusPath(), focus) << "hovering moves no focus";
        // Walks in all four directions and on past the lower edge, where a focusable background
        // would catch the focus.
        for (const Key key : {Key::Up, Key::Left, Key::Down, Key::Right, Key::Down, Key::Down})
            game->Hit(key);
        EXPECT_THAT(game->FocusPath(), testing::Not(testing::EndsWith("BgClose")));
        EXPECT_THAT(game->FocusPath(), testing::Not(testing::EndsWith("ImgBlackBg")));

        // The click on the frame comes first, because the click beside it closes the screen.
        point(true, onTheFrame);
        game->Wait(0.5);
        EXPECT_EQ(game->MatchState(), screen) << "a click on the frame keeps it open";
        point(true, beside);
        game->Wait(0.5);
        EXPECT_EQ(game->MatchState(), "Game");
    }
}

// The server's computer player is no account: its profile offers no buddy request and no report, which
// could only fail.
TEST_F(OnlineSnakesAndLadders, AComputerPlayersProfileOffersNeitherABuddyNorAReport) {
    SitDown();
    // The buttons could be missing for another reason, so the test first makes sure that a
    // computer holds the second seat.
    ASSERT_TRUE(Live().seats[1].isComputer);
    game->Press("ProfileCom/ImgPic");
    ASSERT_EQ(game->MatchState(), "UserProfileScreenSNL");
    // The first three are the states of one offer (ask, asked, remove), and none of them may
    // appear.
    for (const char* offered : {"BtnAddBuddy", "BuddyReqSent", "BtnRemoveBuddy", "BtnReportPlayer"})
        EXPECT_FALSE(Ui().Find("UserProfileScreenSNL/" + std::string(offered)).IsActive()) << offered;
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("BtnBack"));
    ExpectFitForTheSofa();
}

TEST_F(OnlineTable, AReportGoesOnceAndBlockingHidesThatPlayersBubbles) {
    // Markup in a name is shown as it was written.
    Other().sName = "<i>Asha</i>";
    // Other() changes the fixture's table, so the copy into the stored table has to come after the
    // new name is set, and before StartGame.
    GamePlayPrefs::GetTableInit() = table;
    Ui().StartGame();
    Turn(1, 2);
    EXPECT_EQ(game->TextAt("Bar/Other/TxtName"), "<i>Asha</i>");
    game->Press("ProfileCom/ImgPic");
    ASSERT_EQ(game->MatchState(), "UserProfileScreenSNL");
    EXPECT_EQ(game->TextAt("UserProfileScreenSNL/ProfileAreaBg/ProfileStats/NameBox/Text"), "<i>Asha</i>");
    EXPECT_EQ(game->TextAt("ProfileStats/CoinsBox/Text"), "750");
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "snl-profile");

    game->Press("BtnReportPlayer");
    ASSERT_EQ(game->MatchState(), "ReportPlayerScreenSNL");
    EXPECT_EQ(game->TextAt("ReportPlayerScreenSNL/Parent/ProfileAreaBg/ProfileStats/NameBox/Text"),
              "<i>Asha</i>")
        << "the header shows the player reported";
    EXPECT_TRUE(game->FocusPath().ends_with("CategoryName/OffenseToggle")) << game->FocusPath();
    Node& submit = Ui().Find("ReportPlayerScreenSNL/Parent/BtnSubmit");
    // A report needs a reason: the button stays locked until an offence is switched on.
    EXPECT_FALSE(submit.Get<Button>().IsInteractable());
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "snl-report");
    game->Press("CategoryName/OffenseToggle");
    EXPECT_TRUE(submit.Get<Button>().IsInteractable());
    game->Press("Parent/BtnSubmit");
    EXPECT_EQ(game->MatchState(), "UserProfileScreenSNL");
    EXPECT_FALSE(Ui().Find("UserProfileScreenSNL/BtnReportPlayer").IsActive());
    EXPECT_EQ(GamePlayPrefs::reportedPlayerCount.Get(), 1);

    // Still hidden after the table's next record has replaced the seats.
    game->Hit(Key::Back);
    game->Wait(0.5);
    Turn(2, 2);
    game->Press("ProfileCom/ImgPic");
    ASSERT_EQ(game->MatchState(), "UserProfileScreenSNL");
    EXPECT_FALSE(Ui().Find("UserProfileScreenSNL/BtnReportPlayer").IsActive());

    game->Press("BtnBlockChat");
    EXPECT_TRUE(Ui().ui2pMp().Other().isChatBlocked);
    game->Hit(Key::Back);
    game->Wait(0.5);
    // In a message a is the sender's turn id and b the text. Here 1 is the other seat, the one
    // just blocked, so no bubble may appear.
    Bus().onPresetChatReceive(R"({"a":1,"b":"Hello"})");
    game->Wait(0.5);
    EXPECT_FALSE(Ui().Find("Ui2pMP/ProfileCom/ChatMsg").IsActive());
    // Their own seat has neither switches nor a report button.
    game->Press("ProfileYou/ImgPic");
    EXPECT_FALSE(Ui().Find("UserProfileScreenSNL/BtnBlockChat").IsActive());
    EXPECT_FALSE(Ui().Find("UserProfileScreenSNL/BtnReportPlayer").IsActive());
    // Opening the own profile or looking at the other one again adds nothing to the count of the
    // single report.
    EXPECT_EQ(GamePlayPrefs::reportedPlayerCount.Get(), 1);
}

TEST_F(OnlineSnakesAndLadders, BetweenBuddiesPresetsGoAsCustomAndTheCustomPanelListsTheNewestFirst) {
    SitDown();
    game->Wait(1);
    std::vector<std::string> custom, preset;
    Bus().onCustomChatReceive.Add(this, [&](const std::string& text) { custom.push_back(text); });
    Bus().onPresetChatReceive.Add(this, [&](const std::string& text) { preset.push_back(text); });
    ChatController& chat = Ui().chatController();

    // Strangers: the switch refuses the custom panel.
    game->Press("ProfileYou/BtnChat");
    ASSERT_EQ(game->MatchState(), "ChatScreenSNL");
    ShootInLanguages(*game, "snl-presets");
    // Called directly, because the button is hidden at this table and keys cannot reach it. The
    // handler must refuse by itself and say why in the toast.
    chat.OnClickSwitchChatType();
    EXPECT_EQ(chat.currChatType, ChatController::CHAT_TYPE::Preset);
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Add_as_buddy_on_opponent_accep));

    // Turned on while the chat screen is open. The preset chosen next must go out once as a custom
    // message and not at all as a preset.
    chat.arePlayersBuddies = true;
    game->Focus(Ui().Find<PresetChatController>("ChatScreenSNL/PresetChatBG").FirstMessage()->Get<Button>());
    game->Hit(Key::Select);
    game->Wait(0.5);
    EXPECT_EQ(custom.size(), 1u);
    EXPECT_THAT(preset, IsEmpty());

    // The opponent's messages, newest on top; the own card raises them once each.
    const int opponent = Ui().ui2pMp().Other().Player().iTurnId;
    for (const char* text : {"one", "two", "three"})
        Bus().onCustomChatReceive(fmt::format(R"({{"a":{},"b":"{}","isCustomMsg":true}})", opponent, text));
    game->Step();
    auto& panel = Ui().Find<CustomChatController>("ChatScreenSNL/CustomChatBG");
    // Four messages: the preset sent above and the opponent's three. With the newest on top, child
    // 0 is "three" and child 2 is "one", which leaves the own preset last.
    ASSERT_EQ(panel.ChatList().size(), 4u);
    Node& content = Ui().Find("ChatScreenSNL/CustomChatBG/Scroll View/Viewport/Content");
    EXPECT_EQ(content.Child(0).Find<Text>("Text").GetText(), "three");
    EXPECT_EQ(content.Child(2).Find<Text>("Text").GetText(), "one");

    // The custom panel sends its text with the keyboard's enter key, and nothing when empty.
    game->Press("ProfileYou/BtnChat");
    chat.OnClickSwitchChatType();
    ASSERT_EQ(chat.currChatType, ChatController::CHAT_TYPE::Custom);
    EXPECT_TRUE(game->FocusPath().ends_with("ChatInputBox/InputField")) << "the switch is hidden";
    game->Step();
    ShootInLanguages(*game, "snl-custom");
    auto& input = Ui().Find<InputField>("ChatScreenSNL/CustomChatBG/ChatInputBox/InputField");
    panel.OnEndEditCall("");
    EXPECT_EQ(game->MatchState(), "ChatScreenSNL");
    // The field gets its text first, so that finding it empty after sending shows that it was
    // cleared; the handler alone gets the text only as an argument.
    input.SetText("see you");
    panel.OnEndEditCall("see you");
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "Game");
    // One own preset, three messages of the opponent and this one make five. The empty text sent
    // before it added none.
    ASSERT_EQ(custom.size(), 5u);
    EXPECT_EQ(FromJson<ChatMessageData>(custom.back())->b, "see you");
    EXPECT_EQ(input.GetText(), "");
    Bus().onCustomChatReceive.RemoveAll(this);
    Bus().onPresetChatReceive.RemoveAll(this);
}

TEST(ReportReasons, AreTheSwitchedOffencesInOrderJoinedByACommaOnly) {
    EXPECT_EQ(ReportPlayerManager::ReasonOf(false, false), "");
    EXPECT_EQ(ReportPlayerManager::ReasonOf(true, false), "offensivePhoto");
    EXPECT_EQ(ReportPlayerManager::ReasonOf(false, true), "offensiveName");
    // The order is fixed, photo before name, with no space after the comma. With neither switched
    // on the text is empty, a case the report screen holds back by its locked submit button.
    EXPECT_EQ(ReportPlayerManager::ReasonOf(true, true), "offensivePhoto,offensiveName");
}

TEST_F(OnlineTable, TheProfileAddsAcceptsOrKeepsWithinTheBuddyLimit) {
    Ui().StartGame();
    Turn(1, 2);
    UserProfileManager& popup = Ui().userProfileManager();
    const auto open = [&] {
        game->Press("ProfileCom/ImgPic");
        ASSERT_EQ(game->MatchState(), "UserProfileScreenSNL");
    };
    const auto shown = [&](const char* name) {
        return Ui().Find("UserProfileScreenSNL/" + std::string(name)).IsActive();
    };
    // A reference to the live lists: each part below changes them and then opens the profile
    // again, since its buttons are chosen on opening.
    PlayerBuddyData& lists = PlayerDataHandler::GetPlayerBuddyData();

    // Asked by that player: adding accepts, and records no request of our own.
    lists.pendingBuddyList = {{.buddyUserName = "Asha", .buddyUserId = "other"}};
    open();
    popup.OnClickBtnAddBuddy();
    EXPECT_EQ(popup.buddyStatus, UserProfileManager::BUDDY_REQ_STATUS::ACCEPTED);
    EXPECT_THAT(Profile().buddyReqsSent, IsEmpty());
    EXPECT_FALSE(shown("BuddyReqSent"));
    game->Hit(Key::Back);
    game->Wait(0.5);

    // A request of ours that was accepted meanwhile: the remove button, and the request is dropped.
    lists.pendingBuddyList.clear();
    Profile().buddyReqsSent = {{"other", 2}};
    lists.buddyList = {{.buddyUserName = "Asha", .buddyUserId = "other", .requestStatus = 1}};
    // Opening does the tidying: the player stands both among the sent requests and among the
    // buddies, the buddy list wins, and the leftover request is removed.
    open();
    EXPECT_TRUE(shown("BtnRemoveBuddy"));
    EXPECT_FALSE(shown("BtnAddBuddy"));
    EXPECT_THAT(Profile().buddyReqsSent, IsEmpty());
    game->Hit(Key::Back);
    game->Wait(0.5);

    // A full list: no request; with buying off the add button stays.
    lists.buddyList = {{.buddyUserId = "someone", .requestStatus = 1}};
    // One buddy with a limit of one is a full list. That buddy is someone else, so the profile
    // opened here still offers to add its player.
    Profile().iMaxBuddyCount = 1;
    open();
    ASSERT_TRUE(shown("BtnAddBuddy"));
    // This switch is read at the press, not on opening, so both cases run on the same open
    // profile: off leaves the add button, on puts the buy button in its place and shows the toast.
    GameData().staticGameData.json_settings.IAP_Buddy_On_Off = 0;
    popup.OnClickBtnAddBuddy();
    EXPECT_TRUE(shown("BtnAddBuddy"));
    EXPECT_FALSE(shown("BtnBuyMoreBuddies"));
    EXPECT_THAT(Profile().buddyReqsSent, IsEmpty());
    GameData().staticGameData.json_settings.IAP_Buddy_On_Off = 1;
    popup.OnClickBtnAddBuddy();
    EXPECT_FALSE(shown("BtnAddBuddy"));
    EXPECT_TRUE(shown("BtnBuyMoreBuddies"));
    EXPECT_EQ(game->TextAt("Toast/txtMsg2"), Term(Locale::Your_Buddy_List_is_full_Buy_mo));
    EXPECT_THAT(Profile().buddyReqsSent, IsEmpty());

    // Room for one more: the request is recorded once.
    Profile().iMaxBuddyCount = 5;
    // Leaving and opening again brings the add button back, which the full list had replaced by
    // the buy button.
    game->Hit(Key::Back);
    game->Wait(0.5);
    open();
    popup.OnClickBtnAddBuddy();
    EXPECT_TRUE(shown("BuddyReqSent"));
    ASSERT_EQ(Profile().buddyReqsSent.size(), 1u);
    EXPECT_EQ(Profile().buddyReqsSent[0].buddyUserId, "other");
}

}  // namespace
}  // namespace Tarvelo::SNL
