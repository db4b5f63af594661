/*
 * Opens the game's notices over the settings screen and checks their texts, the way out of them
 * and the screen left behind. What a popup says comes from values set beforehand in the profile,
 * the preferences and the static data, from a push of the embedded server, or from a direct call
 * on the alert. The closing events of two popups feed one counter, which tells a popup that merely
 * changed its text from one that closed. After a switch to the other game, screens are opened by
 * their UIState instead of their UiScreenState.
 */
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "engine/devices/Device.h"
#include "engine/ui/Graphics.h"
#include "menus/notices/AlertPopup.h"
#include "menus/notices/GeneralNotificationPopup.h"
#include "menus/notices/NoTableFoundPopUp.h"
#include "menus/notices/ShowDynamicMessages.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizationManager.h"
#include "tests/support/Journey.h"
#include "tools/drive/EmbeddedNetwork.h"

namespace Tarvelo {
namespace {

using Status = GeneralNotificationStatus;

// Over the settings, which unlike the main menu open no popups of their own.
class Notices : public Journey {
protected:
    // The subscriptions come last, so nothing that closed on the way to the settings is counted.
    void SetUp() override {
        LaunchToMenu().Wait(1);
        Open(UiScreenState::SettingsScreen);
        GeneralNotificationPopup::generalNotificationEvent.Add(this, [this] { ++closings; });
        ShowDynamicMessages::dynamicMessagePopupEvent.Add(this, [this] { ++closings; });
    }
    void Open(int state) {
        OpenScreenAtOnce(state);
        game->Step();
    }
    // The half second outlasts the moment in which a fresh popup ignores OK, so a test may press
    // right after this. A failed ASSERT_TRUE leaves this helper alone, and the calling test goes
    // on.
    void Show(Status status) {
        ASSERT_TRUE(GeneralNotificationPopup::Open(status));
        game->Wait(0.5);
    }
    void SwitchToSnl() {
        Root().TransitToGame(Games::SNL);
        game->Wait(1);
        Open(UIState::SettingsScreen);
    }

    int closings = 0;
};

TEST_F(Notices, LocalNoticesFitAndAnEarlyOkIsIgnored) {
    Profile().aLastGame = R"({"iWonRank":1,"iWonAmount":2500})";
    // Opened without Show, because the Select that follows has to arrive before the popup takes
    // input.
    GeneralNotificationPopup::Open(Status::won_game);
    game->Hit(Key::Select);
    game->Wait(0.5);
    EXPECT_EQ(closings, 0);
    EXPECT_EQ(game->TextAt("TxtMesage"), "You won the previous game!\nYour Rank: 1\nCoins: 2,500");
    // The popup of the step before is still open, so this also proves that a new status can be
    // opened over an old one.
    for (const Status status : {Status::game_called_off, Status::AutoLogout, Status::UnderMaintainance}) {
        Show(status);
        ExpectFitForTheSofa();
    }
}

TEST_F(Notices, OkShowsEachPendingNoticeOnceAndThenCloses) {
    // Six notices become pending here: the logout, the custom message, the proactive message, two
    // queue entries and the name to be masked. They match the six headings below.
    GamePlayPrefs::isAutoLogoutFire.Set(1);
    Profile().sCustomMessage = "Welcome";
    GameData().staticGameData.json_settings.bProActiveMessage = 1;
    PlayerDataHandler::GetNotificationQueue().queueData = {{3, 5, "a"}, {3, 3, "b"}};
    Profile().sName = "Big Bastard";
    // Holds back the profile that the server sends in answer to the masked name.
    game->Embedded().SetDelay(std::chrono::seconds(20));

    Show(Status::lost_game);
    for (const char* heading : {"Notice!", "From BRIMVALE!", "Warning!", "Attention Please!!!",
                                "Purchase Failed", "Invalid Purchase"}) {
        game->Press("BtnOk");
        EXPECT_EQ(game->TextAt("TxtHeader"), heading);
    }
    // Six presses changed the text of one open popup, which raises no closing event. The seventh
    // finds nothing pending, closes the popup and raises the event once.
    EXPECT_EQ(closings, 0);
    game->Press("BtnOk");
    EXPECT_EQ(game->Screen(), "SettingsScreen");
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Profile().sName, "Big *");
    // One request clears the queue, although two of its entries were shown.
    EXPECT_EQ(game->Embedded().RequestsTo("/clearNotifyQueue").size(), 1u);
}

TEST_F(Notices, AServerNoticeOfMaintenanceLeadsToTheCurrentGamesMenu) {
    // Sends through the embedded server, so the notice takes the whole way to the popup. The text
    // is compared with its tags, as "<b>Soon</b>".
    const auto push = [&](const StandIn::GeneralNotification& notice) {
        game->Embedded().Server().notices.Notify(Profile()._id, notice);
        game->Wait(0.5);
        EXPECT_EQ(game->TextAt("TxtMesage"), notice.message);
    };
    SwitchToSnl();
    push({"Closing", "<b>Soon</b>", "maintenance", "danger"});
    // The last field of the notice, "danger", is what turns the heading red.
    EXPECT_EQ(
        Root().UIPanels[UIState::GeneralNotificationPopup]->Find("ImgBg/TxtHeader").Config<Color>("color"),
        (Color{1, 0, 0}));
    game->Press("BtnOk");
    EXPECT_EQ(game->Screen(), "MainMenu");
    // Leaving for the menu is not a closing: the event stays silent on this path.
    EXPECT_EQ(closings, 0);

    // Back to the settings, so that the second notice can show the ordinary way out: without
    // "maintenance" OK returns to the screen below, and an unknown last field does not keep the
    // notice from showing.
    Open(UIState::SettingsScreen);
    push({"Hello", "Again", "", "unheard of"});
    game->Press("BtnOk");
    EXPECT_EQ(game->Screen(), "SettingsScreen");
}

// A notice heard while a game's scene loads waits for the scene's first screen, which the popup would
// otherwise hold up, and then closes to it.
TEST_F(Notices, ANoticeHeardWhileASceneLoadsClosesToItsMenu) {
    // Starts from the other game, so that the transit below has a scene to load.
    SwitchToSnl();
    // Heard in the frame that the scene comes alive in, before the scene has started.
    Service<Stage>().sceneLoaded.Add(this, [this](int) {
        game->Embedded().Server().notices.Notify(Profile()._id, {"Hello", "Again", "", "info"});
    });
    Root().TransitToGame(Games::LUDO);
    game->Wait(1);
    // Otherwise a later scene load would push the notice again.
    Service<Stage>().sceneLoaded.RemoveAll(this);
    EXPECT_EQ(game->Screen(), "GeneralNotificationPopup");
    game->Press("BtnOk");
    game->Wait(0.5);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

TEST_F(Notices, WhatsNewIsFollowedOnceByADuePromotion) {
    StaticGameData& data = GameData().staticGameData;
    data.whats_new.reset();
    data.promo_msg->Counter = 4;
    // An entry that is no number does not keep the promotion from showing.
    data.promo_msg->VersionCode = {"soon", "55", "1"};
    Open(UiScreenState::ShowDynamicMessage);
    // With the news taken out the first popup has no heading, and Back leads on to the promotion
    // instead of the settings.
    EXPECT_FALSE(game->TextAt("TxtHeader"));
    game->Hit(Key::Back);
    EXPECT_EQ(game->TextAt("TxtHeader"), data.promo_msg->HeaderMsg);
    ExpectFitForTheSofa();
    game->Press("BtnClose");
    EXPECT_EQ(game->Screen(), "SettingsScreen");
    // Two messages were left but the event came once, at the end of the sequence.
    EXPECT_EQ(closings, 1);
    // The saved counter has taken over the promotion's own Counter, 4.
    EXPECT_EQ(ShowDynamicMessages::PromoCounter.Get(), 4);
}

TEST_F(Notices, UpdatesOpenOnlySafeLinksAndCanBePutOff) {
    std::string& link = GameData().staticGameData.json_settings.updateGameLink;
    for (const int state : {UiScreenState::ForcedUpdatePopup, UiScreenState::UpdateAvailablePopup}) {
        Open(state);
        // The copy in safe keeps its text when link changes below. The state in the address makes
        // the two rounds differ, so the second cannot pass on what the first one opened.
        const std::string safe = link = fmt::format("https://brimvale.example/{}", state);
        game->Press("BtnUpdateNow");
        link = "file:///etc/passwd";
        game->Press("BtnUpdateNow");
        // The press on the file: link opened nothing, so the address of the press before is still
        // the last one.
        EXPECT_EQ(Service<Device>().LastOpenedUrl(), safe);
        ExpectFitForTheSofa();
        game->Hit(Key::Back);
        game->Wait(0.5);
        EXPECT_EQ(game->Screen(), "SettingsScreen");
    }
}

TEST_F(Notices, WhatIsNewInAnUpdateIsTheServersOrElseTheGamesOwnInThePlayersLanguage) {
    Root().localizationManager->ChooseLanguage(LanguageType::ID);
    std::string& news = GameData().staticGameData.json_settings.update_data;
    for (const std::string& sent : {std::string(), std::string("<b>Faster</b> dice")}) {
        // The reference points into the static data, so the text is in place when the popup opens
        // and reads it.
        news = sent;
        Open(UiScreenState::UpdateAvailablePopup);
        EXPECT_EQ(game->TextAt("TxtMesage"),
                  sent.empty()
                      ? "Versi baru Brimvale sudah siap. Perbarui sekarang untuk mendapatkan penyempurnaan "
                        "terbaru."
                      : sent);
        game->Hit(Key::Back);
        game->Wait(0.5);
    }
}

TEST_F(Notices, TheStoresTextsHoldForOneOpening) {
    SwitchToSnl();
    // Set once for two openings: the first uses it up, and the second shows the ordinary heading.
    // Exactly one of the two headings is on screen at a time.
    NoTableFoundPopUp::iapPopup.Set(1);
    for (const bool isAboutStore : {true, false}) {
        Open(UIState::NoTableFoundPopUp);
        ExpectFitForTheSofa();
        EXPECT_EQ(game->TextAt("TxtHeadLogin").has_value(), isAboutStore);
        EXPECT_NE(game->TextAt("TxtHead").has_value(), isAboutStore);
        game->Press("BtnOk");
        EXPECT_EQ(game->Screen(), "MainMenu");
    }
}

TEST_F(Notices, ABlockedPlayerCanOnlyWriteOrQuit) {
    Profile().eStatus = 1;
    Profile().sCustomMessage = "dummy";
    Open(UiScreenState::BlockedPopup);
    ExpectFitForTheSofa();
    game->Hit(Key::Back);
    // Read after Back, so it proves that the popup stayed open, and that the standard text is
    // shown instead of the profile's "dummy".
    EXPECT_EQ(
        game->TextAt("TxtMesage"),
        "Your account has been blocked. Please contact unblock@brimvale.example for further assistance.");
    game->Focus("BtnClose");
    game->Hit(Key::Select);
    EXPECT_TRUE(Service<Device>().IsQuitting());
}

TEST_F(Notices, AnAlertShowsAndHidesItself) {
    auto& alert = Service<Stage>().Root().Instantiate("menus/notices/AlertPopup").Get<AlertPopup>();
    alert.ShowAlertScreen(Locale::Oops_, Locale::Something_went_wrong_);
    game->Press("ButtonOK");
    // The same object is shown again after its OK, so closing may hide the alert but not destroy
    // it. This call passes plain strings, the one before it localized terms.
    alert.ShowAlertScreen("Title", "Message");
    game->Step();
    EXPECT_EQ(game->TextAt("TextMessage"), "Message");
    game->Hit(Key::Back);
    EXPECT_FALSE(alert.IsActive());
}

}  // namespace
}  // namespace Tarvelo
