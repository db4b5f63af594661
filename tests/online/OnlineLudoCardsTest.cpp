/*
 * Plays online Ludo tables in the running game and checks the players' cards with what opens from
 * them: undo, chat, gifts, profiles, reports and hints. A test starts a table, as a rule waits for
 * the player's own roll, then acts through keys and buttons or raises the events that carry
 * messages from other players, and reads back states, nodes and focus. Waits stand between action
 * and check, because popups slide and bubbles run out. Cards go by their place on the board: at a
 * table of two the opponent is Card(2), though the server lists them as seats[1].
 */
#include "shell/localization/LocalizeMe.h"
#include "shell/screens/LoadUnloadPanel.h"
#include "shell/screens/Toast.h"
#include "tests/support/OnlineLudo.h"

namespace Tarvelo {
namespace {

using Ludo::Match;
using StandIn::TableStatus;
using testing::HasSubstr;
using testing::Not;

TEST_F(OnlineLudo, TheCardsAndTheUndoPopupFitInEveryLanguage) {
    StartTable(true, {4, 2, 3, 5});
    ASSERT_TRUE(AwaitOwnRoll());
    // The payload names the sender by turn number in a and holds the text in b. At this table of
    // two, sender 2 speaks from card 2.
    Bus().onPresetChatReceive(R"({"a":2,"b":"Good luck!","isCustomMsg":false})");
    game->Wait(0.5);
    EXPECT_TRUE(Card(2).Find("chatmsg").IsActive()) << "the sender's card speaks";
    EXPECT_FALSE(Card(0).Find("chatmsg").IsActive());
    ExpectFitForTheSofa();
    game->Focus(Match().users[0]->panel->Dice());
    ExpectNothingClippedInAnyLanguage("card");
    game->Hit(Key::Select);
    // The countdown has to be seen running first. Otherwise the message further down could appear
    // because no countdown had ever begun.
    ASSERT_TRUE(game->WaitUntil([] { return OwnCard().isUndoTimerInProgress; }, 5));
    // The picture is taken only if the variable names a folder, so an ordinary run writes none
    // here.
    if (const char* shots = std::getenv("BRIMVALE_SHOTS")) game->Shot(fmt::format("{}/countdown.png", shots));

    // Undo out of the countdown explains itself.
    game->Wait(4);
    // The countdown lasts 3 seconds, so after a wait of 4 this click comes too late and brings up
    // the message in place of an undo.
    OwnCard().OnBtnClickUndo();
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "UNDO_MESSAGE_SCREEN");
    ExpectNothingClippedInAnyLanguage("undo");
    game->Hit(Key::Back);
    EXPECT_EQ(game->MatchState(), "PLAY");
}

// The hint that the first table with undo shows gives the seconds that its countdown lasts.
TEST_F(OnlineLudo, TheUndoHintGivesTheSecondsOfTheCountdown) {
    // Clears the record of hints already shown, then marks those for the roll and the token as
    // shown, so that the hint waited for below is the one on undo.
    TutorialInGameController::ResetTutorialStatus();
    for (const auto screen : {TUT_INGAME_SCREENS::DiceRoll, TUT_INGAME_SCREENS::TokenPick})
        TutorialInGameController::RegisterAsTutorialShown(screen);
    // The expected wording names 3 seconds. Checking the setting first makes a changed value fail
    // here, where the cause is plain, and not in the text.
    ASSERT_EQ(GameData().Get_undoTimer(), 3);
    StartTable(true, {4, 2, 3, 5});
    ASSERT_TRUE(
        game->WaitUntil([this] { return game->TextAt("Dialogues/Undo/Dialogue/Text").has_value(); }, 10));
    EXPECT_THAT(*game->TextAt("Dialogues/Undo/Dialogue/Text"), testing::HasSubstr("within 3 seconds after"));
}

// The player whom missed turns put out is told so as the result comes: the message covers neither the
// result's ribbon nor its focused button, though every other place covers one of its figures.
TEST_F(OnlineLudo, TheMessageOfAMissedTurnOverTheResultKeepsItsRibbonAndFocusFree) {
    StartTable(false, {6, 3});
    ASSERT_TRUE(AwaitOwnRoll());
    HearThePlayerPutOut();
    ASSERT_EQ(game->MatchState(), "RESULT_OMP");
    Screens().ShowToast(Locale::You_ran_out_of_time_, 3);
    // Gives the game a step to put the message in its place before its bounds are read.
    game->Step();
    ShootInLanguages(*game, "toast-over-result");
    const Rect shown = Screens().GetNode().Find<Toast>("../CanvasToast/Toast").Shown();
    Node& result = Match().inGameUIManager->ScreenOf(INGAME_STATE::RESULT_OMP);
    EXPECT_FALSE(ToastPlaces::Overlaps(shown, result.Find("Image/Top").WorldBounds()));
    // The overlap check that follows measures BtnMenu, so it only speaks for the focused button if
    // the focus really rests there.
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("BtnMenu"));
    EXPECT_FALSE(ToastPlaces::Overlaps(shown, result.Find("Image/Stats/BtnMenu").WorldBounds()));
}

TEST_F(OnlineLudo, FourSeatsKeepTheBoardOfTheServerAndFitOnTheScreen) {
    StartTable(false, {}, 4);
    ASSERT_TRUE(AwaitOwnRoll());
    EXPECT_EQ(game->TextAt("TopPanel4p/MainPanel/Data/first/TxtCoins"), "1,400");
    EXPECT_EQ(game->TextAt("TopPanel4p/MainPanel/Data/second/TxtCoins"), "500");
    for (const int seat : {0, 1, 2, 3}) {
        // This assertion ends the test on failure, because the next line reads through the
        // pointer.
        ASSERT_NE(Match().users[seat]->serverPlayerData->PlayerData(), nullptr) << seat;
        EXPECT_EQ(Match().users[seat]->serverPlayerData->PlayerData()->iTurnId, seat + 1)
            << "the local player came first";
    }
    // Turn numbers run one ahead of the seats, so at a table of four sender 3 is seat 2. At a
    // table of two the same card answers to sender 2.
    Bus().onPresetChatReceive(R"({"a":3,"b":"Good luck!"})");
    game->Wait(0.5);
    EXPECT_TRUE(Card(2).Find("chatmsg").IsActive());
    ExpectNothingClippedInAnyLanguage("four");
    Ludo::Play(*game, 11);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    // An empty list of mismatches would prove nothing if no boards had been compared, so more than
    // 40 comparisons are required as well.
    EXPECT_GT(compared, 40);
    EXPECT_THAT(mismatches, testing::IsEmpty());
}

TEST_F(OnlineLudo, AtATableOfFourTheUndoAndAutoButtonsLieClearOfTheCardAbove) {
    StartTable(true, {}, 4);
    ASSERT_TRUE(AwaitOwnRoll());
    Node& own = Card(0);
    // Switched on by hand, so that the button is live and its bounds can be measured without
    // playing up to the point where it shows.
    own.Find("tglAutoMove").SetActive(true);
    // The comparisons are strict, so two rectangles that only share an edge do not overlap.
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    const Rect whole = Root().currentGameController->uiManager().WorldBounds();
    // Takes 5 percent off each side: on a width from 0 to 1920, cards must lie between 96 and
    // 1824.
    const Rect screen{whole.min + whole.Size() * 0.05f, whole.max - whole.Size() * 0.05f};
    for (const char* button : {"Undo", "tglAutoMove"}) {
        ASSERT_TRUE(own.Find(button).IsLive()) << button;
        const Rect bounds = own.Find(button).WorldBounds();
        for (const int seat : {1, 2, 3})
            EXPECT_FALSE(overlaps(bounds, Card(seat).WorldBounds())) << button << " over seat " << seat;
    }
    for (const int seat : {0, 1, 2, 3}) {
        const Rect card = Card(seat).WorldBounds();
        EXPECT_TRUE(screen.Contains(card.min) && screen.Contains(card.max))
            << "seat " << seat << " in the margin";
    }
}

TEST_F(OnlineLudo, GiftsAndChatsReachTheSendersCardAndWhatIsAmissIsIgnored) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    // A gift in flight is a child of the game play node, so counting the children tells whether
    // one was let through.
    const auto gifts = [] { return std::ssize(Match().gamePlay->Children()); };
    const auto before = gifts();
    // Text, a negative number, one too high, digits followed by a letter, and nothing at all. The
    // doubled braces are fmt's escape for single ones in the payload.
    for (const char* id : {"abc", "-1", "100", "7x", ""})
        Bus().onGiftReceive(fmt::format(R"({{"a":2,"b":"1","c":"{}"}})", id));
    // The block goes by the player's _id, while the payload gives only turn number 2, so the
    // sender has to be looked up among the seats before the block can take effect.
    UserProfileManager::OnToggleGift(true, Live()->seats[1].player._id);
    Bus().onGiftReceive(R"({"a":2,"b":"1","c":"2"})");
    game->Step();
    EXPECT_EQ(gifts(), before) << "bad ids, and gifts of a blocked player";

    UserProfileManager::OnToggleGift(false, Live()->seats[1].player._id);
    // Set to 0 by hand, so that the 1 read after the flight shows that the arriving gift put it
    // back.
    GameConstants::CanSendGift.Set(0);
    // At a table of two the fourth seat's id is read as the opponent's.
    Bus().onGiftReceive(R"({"a":3,"b":"1","c":"2"})");
    game->Step();
    EXPECT_EQ(gifts(), before + 1);
    // This outlasts the flight, after which the gift's node is gone and the count is back where it
    // began.
    game->Wait(3.5);
    EXPECT_EQ(gifts(), before);
    EXPECT_EQ(GameConstants::CanSendGift.Get(), 1);

    // A public table shows no custom chat of strangers, and the payload may be a string that holds the
    // record.
    Bus().onCustomChatReceive(R"({"a":2,"b":"psst","isCustomMsg":true})");
    game->Step();
    EXPECT_FALSE(Card(2).Find("chatmsg").IsActive());
    Bus().onPresetChatReceive(R"("{\"a\":2,\"b\":\"Well played\"}")");
    game->Step();
    EXPECT_TRUE(Card(2).Find("chatmsg").IsActive());
    EXPECT_EQ(Card(2).Find("chatmsg/txtChatmsg").Config<std::string>("text"), "Well played");
    // No further event is sent: the bubble goes by itself within these 4 seconds.
    game->Wait(4);
    EXPECT_FALSE(Card(2).Find("chatmsg").IsActive());
}

// The game's own presets read, and go out, in the player's language.
TEST_F(OnlineLudo, TheGamesOwnPresetsAreInThePlayersLanguage) {
    Root().localizationManager->ChooseLanguage(LanguageType::HI);
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    // The list is replaced before the chat opens, so its rows show these two. The first has a
    // translation, and the second has none and must appear unchanged.
    GameData().staticGameData.chat_msg = {"Good luck!", "Hi there"};
    OpenFromCard(0, "btnChat", "CHAT_SCREEN");
    Node& presets = Match()
                        .inGameUIManager->ScreenOf(INGAME_STATE::CHAT_SCREEN)
                        .Find<PresetChatController>("PresetChatBG")
                        .GetNode();
    const auto shown = [&](int row) {
        return presets.Find("Scroll View/Viewport/Content")
            .Child(row)
            .Find("Text")
            .Config<std::string>("text");
    };
    EXPECT_EQ(shown(0), "शुभकामनाएँ!");
    EXPECT_EQ(shown(1), "Hi there");
    // The focus is not set here. Opening the chat leaves it on the first preset, which the key
    // then sends.
    game->Hit(Key::Select);
    game->Wait(0.5);
    EXPECT_EQ(Card(0).Find("chatmsg/txtChatmsg").Config<std::string>("text"), "शुभकामनाएँ!");
}

TEST_F(OnlineLudo, APresetChosenByKeysShowsOnTheSendersCardAsItWasWritten) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    // The text looks like markup on purpose: its tags must reach the bubble character for
    // character and not be taken as formatting.
    GameData().staticGameData.chat_msg = {"<font color='red'>Hi</font>", "Good luck!"};
    OpenFromCard(0, "btnChat", "CHAT_SCREEN");
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "ludo-chat");
    auto& presets = Match()
                        .inGameUIManager->ScreenOf(INGAME_STATE::CHAT_SCREEN)
                        .Find<PresetChatController>("PresetChatBG");
    game->Focus(presets.FirstMessage()->Get<Button>());
    game->Hit(Key::Select);
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "PLAY");
    EXPECT_TRUE(Card(0).Find("chatmsg").IsActive());
    EXPECT_EQ(Card(0).Find("chatmsg/txtChatmsg").Config<std::string>("text"), "<font color='red'>Hi</font>");
    ShootInLanguages(*game, "ludo-bubble");
    // The player's own message belongs on their own card alone.
    EXPECT_FALSE(Card(2).Find("chatmsg").IsActive());

    // The opponent's profile; blocked, their messages show no bubble.
    OpenFromCard(2, "imgPic", "USER_PROFILE");
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "ludo-profile");
    game->Press("BtnBlockChat");
    game->Hit(Key::Back);
    game->Wait(0.5);
    // An unblocked sender's message of this kind does raise a bubble on this card, so its absence
    // here comes from the block.
    Bus().onPresetChatReceive(R"({"a":2,"b":"Well played"})");
    game->Step();
    EXPECT_FALSE(Card(2).Find("chatmsg").IsActive());
}

// A direction key while the chat slides away moves the focus on the board it uncovers, and not into the
// chat, where it was lost once the chat had gone.
TEST_F(OnlineLudo, AKeyWhileTheChatClosesKeepsTheFocusOnTheBoard) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    OpenFromCard(0, "btnChat", "CHAT_SCREEN");
    game->Hit(Key::Back);
    // No wait may stand between the two keys: Down has to arrive while the chat is still sliding
    // away.
    game->Hit(Key::Down);
    EXPECT_THAT(game->FocusPath(), Not(HasSubstr("ChatScreen")));
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "PLAY");
    EXPECT_THAT(game->FocusPath(), HasSubstr("InGame/GamePlay/Players/"));
    EXPECT_FALSE(Match().inGameUIManager->ScreenOf(INGAME_STATE::CHAT_SCREEN).IsActive());
}

// The chat opened again from the board while it still slides away opens as afresh, with the focus in it.
TEST_F(OnlineLudo, TheChatOpenedAgainAsItClosesTakesTheFocus) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    OpenFromCard(0, "btnChat", "CHAT_SCREEN");
    game->Hit(Key::Back);
    game->Focus(Card(0).Find<Button>("btnChat"));
    game->Hit(Key::Select);
    // Half a second outlasts the slide. If the first closing still ran to its end, it would by now
    // have hidden the reopened chat and taken the focus with it.
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "CHAT_SCREEN");
    EXPECT_THAT(game->FocusPath(), HasSubstr("ChatScreen/PresetChatBG/"));
}

// The hint on adding a buddy lies over the profile popup and goes when it closes, also when the match
// itself moves on to another state.
TEST_F(OnlineLudo, TheBuddyHintOfAProfileGoesWithIt) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    // The opponent is a computer player, so they are passed off as a person before the profile
    // opens.
    TakeTheComputersForPeople();
    Node& hint = Match().inGameUIManager->Tutorial().GetNode();
    OpenFromCard(2, "imgPic", "USER_PROFILE");
    // A hint that never appeared would also pass the last check, so it must be seen first.
    ASSERT_TRUE(hint.IsActive());
    EXPECT_TRUE(hint.Find("Dialogues/AddBuddyProfile").IsActive());
    // The state is changed directly and not with the Back key, so the hint cannot rely on the
    // profile being closed by the player.
    Match().inGameUIManager->TransitionToState(INGAME_STATE::PAUSE);
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "PAUSE");
    EXPECT_FALSE(hint.IsActive());
}

TEST_F(OnlineLudo, AReportIsSentOnceWithBothReasonsAndItsButtonStaysHidden) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    TakeTheComputersForPeople();
    const std::string culprit = Live()->seats[1].player._id;
    OpenFromCard(2, "imgPic", "USER_PROFILE");
    game->Press("BtnReportPlayer");
    ASSERT_EQ(game->MatchState(), "REPORT_PLAYER");
    EXPECT_EQ(game->TextAt("ReportPlayerScreen/Parent/ProfileAreaBg/ProfileStats/NameBox/Text"),
              Live()->seats[1].player.sName);
    ShootInLanguages(*game, "ludo-report");
    game->Press("CategoryProfile/OffenseToggle");
    game->Press("CategoryName/OffenseToggle");
    game->Press("Parent/BtnSubmit");
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "USER_PROFILE");
    EXPECT_FALSE(Match().inGameUIManager->Find("UserProfileScreen/BtnReportPlayer").IsActive());

    game->Hit(Key::Back);
    game->Wait(0.5);
    OpenFromCard(2, "imgPic", "USER_PROFILE");
    // The profile has been closed and opened again, so the report must be remembered beyond the
    // screen it was sent from.
    EXPECT_FALSE(Match().inGameUIManager->Find("UserProfileScreen/BtnReportPlayer").IsActive());
    // The server does not take reports of its computer players.
    const auto sent = Wire().RequestsTo("/report/player");
    ASSERT_EQ(sent.size(), 1u);
    // Both toggles go out in one request, their reasons joined by a comma with the photo first.
    EXPECT_EQ(PayloadOf(sent[0]),
              (Json{{"_culpritId", culprit}, {"reason", "offensivePhoto,offensiveName"}}));
    // The count on the device rises although the server does not take the report.
    EXPECT_EQ(GamePlayPrefs::reportedPlayerCount.Get(), 1);
}

TEST_F(OnlineLudo, TheBuddyHintGoesWithTheProfileWhateverTakesItsPlace) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    TakeTheComputersForPeople();
    Node& hint = Match().inGameUIManager->Find("TutorialInGame");
    OpenFromCard(2, "imgPic", "USER_PROFILE");
    ASSERT_TRUE(hint.IsActive()) << "a first profile shows the hint";
    // An incoming challenge opens its popup in the profile's place.
    Match().inGameUIManager->TransitionToState(INGAME_STATE::NEW_CHALLENGE);
    game->Wait(0.5);
    EXPECT_FALSE(hint.IsActive());
    // The hint counts as shown even though another popup cut it short.
    EXPECT_TRUE(IsTutorialShown(TUT_INGAME_SCREENS::AddBuddyProfile));
}

TEST_F(OnlineLudo, AGiftOfTheLastTenCoinsFliesAndOneCoinShortNothingGoes) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    const auto flights = [] { return std::ssize(Match().gamePlay->Children()); };
    const auto before = flights();
    // The gift costs 10, so 10 coins are just enough and leave 0. The 9 set further down are one
    // short: they stay untouched, and the notice appears.
    Profile().nTotalChips = 10;
    OpenFromCard(2, "btnGift", "GIFT_SCREEN");
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "ludo-gifts");
    game->Focus("ScrollView/Viewport/Content/0");
    game->Hit(Key::Select);
    game->Wait(0.3);
    EXPECT_EQ(game->MatchState(), "PLAY");
    EXPECT_EQ(Profile().nTotalChips, 0u);
    EXPECT_EQ(flights(), before + 1) << "the server relayed the gift to its sender";
    // Sending has to be allowed again before the second try. Otherwise the gift still in flight
    // might stop it, and not the missing coin.
    ASSERT_TRUE(game->WaitUntil([] { return GameConstants::CanSendGift.Get() == 1; }, 10));

    Profile().nTotalChips = 9;
    OpenFromCard(2, "btnGift", "GIFT_SCREEN");
    game->Hit(Key::Select);
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "PLAY");
    EXPECT_EQ(Profile().nTotalChips, 9u);
    // The first gift has landed and no second one has joined it, so the count is back at its
    // start.
    EXPECT_EQ(flights(), before);
    EXPECT_TRUE(Match().inGameUIManager->Find("NotEnoughCoinsNotice").IsActive());
}

}  // namespace
}  // namespace Tarvelo
