/*
 * Puts one notice at a time into the same heading and message, and uses OK to step through what is
 * still pending. A notice arrives by status, through Open or one of the menu events, or as JSON
 * text through NoticePushes. OnOkBtn then deals with a logout, asks ShowNextPending for more, and
 * closes only when that finds nothing. What was already shown is remembered partly in this object
 * and partly in MainMenuScreenHandler::Run(), so the order of checks in OnOkBtn and
 * ShowNextPending matters.
 */
#include "menus/notices/GeneralNotificationPopup.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "economy/store/InAppManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "menus/main/MainMenuButtonHandler.h"
#include "menus/main/MainMenuScreenHandler.h"
#include "menus/notices/NoticePushes.h"
#include "net/NetworkConstant.h"
#include "net/login/LoginManager.h"
#include "net/socket/SocketHandler.h"
#include "online/snl/Ui2pMP.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/root/UiManager.h"
#include "snl/match/InGameUi.h"
#include "snl/menu/MainMenuSNL.h"
#include "snl/menu/MainMenuScreenHandler.h"
#include "social/names/AbusiveUserName.h"
#include "social/names/PlayerName.h"

namespace Tarvelo {

REGISTER_COMPONENT(GeneralNotificationPopup);

namespace {

constexpr const char* kHeading = "ImgBg/TxtHeader";
constexpr const char* kMessage = "ImgBg/TxtMesage";

struct GeneralNotificationData {
    std::string title;
    std::string message;
    std::string sysFlag;
    std::string type;
    RECORD(title, message, sysFlag, type)
};

// An unknown type gives no colour, and the heading then keeps the one it has.
std::optional<Color> HeadingColorOf(std::string_view type) {
    if (type == "info") return Color{1, 1, 1};
    if (type == "warning") return Color::FromBytes(255, 235, 4);
    if (type == "danger") return Color{1, 0, 0};
    return std::nullopt;
}

// OnEnable and OnDisable both walk this list, so an event added here is subscribed and released
// without further changes.
auto StatusEvents() {
    return std::array{&MainMenuScreenHandler::ShowGeneralNotificationPopupEvent,
                      &MainMenuButtonHandler::notificationOnUnderMaintainance,
                      &SNL::MainMenuScreenHandler::ShowGeneralNotificationPopupEvent,
                      &SNL::MainMenuSNL::notificationOnUnderMaintainanceSNL};
}

std::vector<NotificationData>& Queue() { return PlayerDataHandler::GetNotificationQueue().queueData; }

// Back over a running match of Snakes and Ladders at a table, the focus returns to the board, as the table's
// turns placed it while the notice held it; offline the board has it back as the owed focus comes.
void GiveTheTableItsFocus() {
    // currGameType is checked first because the controller and its match are only of use for
    // Snakes and Ladders, and the live check comes last because offline play has no table to
    // return to.
    if (Root().currGameType != Games::SNL || Screens().currState != UIState::InGameUi) return;
    SNL::InGameUi& match = GameControllerSNL::GetInstance()->inGameUi();
    if (match.currentState == SNL::InGameState::Game && match.ui2pMp().IsLive())
        match.ui2pMp().SetSelection();
}

}  // namespace

bool GeneralNotificationPopup::Open(GeneralNotificationStatus status) {
    const int state =
        StateOfCurrentGame(UiScreenState::GeneralNotificationPopup, UIState::GeneralNotificationPopup);
    OpenScreen(state);
    // A refused switch leaves another state current. Filling the panel then would change a popup
    // that the player does not see, and the caller would not learn that the notice was lost.
    if (Screens().currState != state) return false;
    Root().UIPanels[state]->Get<GeneralNotificationPopup>().ShowUIWithoutParam(status);
    return true;
}

void GeneralNotificationPopup::OnCreate() {
    Find<Button>("ImgBg/BtnOk").onClick.Add(this, &GeneralNotificationPopup::OnOkBtn);
}

void GeneralNotificationPopup::OnEnable() {
    for (auto* event : StatusEvents()) event->Add(this, &GeneralNotificationPopup::ShowUIWithoutParam);
    // This event carries the server's text, not a status, so it has a handler of its own.
    NoticePushes::showGeneralNotificationEvent.Add(
        this, &GeneralNotificationPopup::ShowUIOnGeneralNotificationEmit);
}

void GeneralNotificationPopup::OnDisable() {
    for (auto* event : StatusEvents()) event->RemoveAll(this);
    NoticePushes::showGeneralNotificationEvent.RemoveAll(this);
}

// The values are handed to the message term only; the heading takes none.
void GeneralNotificationPopup::ShowTerms(int heading, int message, std::vector<std::string> values) {
    SetTerm(Find(kHeading), heading);
    SetTerm(Find(kMessage), message, std::move(values));
}

void GeneralNotificationPopup::ShowPlain(const std::string& heading, const std::string& message) {
    SetPlainText(Find(kHeading), heading);
    SetPlainText(Find(kMessage), message);
}

void GeneralNotificationPopup::ShowUIWithoutParam(GeneralNotificationStatus notificationType) {
    using enum GeneralNotificationStatus;
    switch (notificationType) {
        case won_game: return ShowWonGame();
        case lost_game: return ShowTerms(Locale::Notice_, Locale::You_lost_the_previous_game_);
        // Each sentence is looked up as a term of its own and passed as a value to the term that
        // joins them. The order of the values is therefore the order of the sentences.
        case game_called_off:
            return ShowTerms(
                Locale::Coins_Returned_, Locale::_d1_d2,
                {Term(Locale::You_were_disconnected_from_gam), Term(Locale::Keep_playing_Brimvale_)});
        case AbusiveUsernameAlertMsg: return ShowAbusiveName();
        case AutoLogout:
            return ShowTerms(
                Locale::Auto_Logout, Locale::_d1_d2_d3_d4_d5_d6,
                {Term(Locale::Hello), Term(Locale::Player), Term(Locale::You_have_been_logged_out_from_),
                 Term(Locale::Looks_like_you_have_logged_int), Term(Locale::We_suggest_not_to_use_same_log),
                 Term(Locale::Thank_You_)});
        case UnderMaintainance:
            return ShowPlain("Under Maintenance",
                             "Dear " + Profile().sName +
                                 ",\nOur system is under maintenance, please try again after sometimes.");
        case UnderMaintainancePreMsg: return ShowProactiveMessage();
        case NotifyQueue: return ShowNotificationQueueData();
        // A status that is not a number becomes 0, which ShowValidationTexts only logs.
        case validationFailed:
            return ShowValidationTexts(
                ParseNumber<int>(Root().inAppManager->validationFailed.status).value_or(0));
        // Statuses without a case, Err among them, fall back to the profile's custom message. If
        // that is empty or was already shown, the texts stay as they are.
        default: ShowPendingCustomMessage();
    }
}

void GeneralNotificationPopup::ShowWonGame() {
    const LastGameData game = Profile().lastGameData();
    ShowTerms(Locale::Congratulations_, Locale::_d1_d2_d3_d4_d5,
              {Term(Locale::You_won_the_previous_game_), Term(Locale::Your_Rank_),
               std::to_string(game.iWonRank), Term(Locale::Coins_), FormatAmount(game.iWonAmount)});
}

// The notice says that the name was changed, so this makes sure that it was.
void GeneralNotificationPopup::ShowAbusiveName() {
    // The name is replaced and the request sent only when masking yields a new name. The warning
    // is shown either way.
    if (const std::optional<std::string> masked = AbusiveUserName::Masked(Profile().sName)) {
        PlayerName::SetUsername(*masked);
        PlayerDataHandler::Send4in1Request();
    }
    ShowTerms(Locale::Warning_, Locale::Username_is_modified_to_replac);
}

void GeneralNotificationPopup::ShowProactiveMessage() {
    constexpr const char* kAttention = "Attention Please!!!";
    Log::Debug("Content Text : <b>{0}, {1}</b>", kAttention, GameData().Get_tProActiveMessage());
    ShowPlain(kAttention, GameData().Get_tProActiveMessage());
}

// An unknown status changes neither heading nor message, so the previous texts stay visible.
void GeneralNotificationPopup::ShowValidationTexts(int status) {
    switch (status) {
        case 3: return ShowTerms(Locale::Purchase_Failed, Locale::Your_purchase_could_not_be_com);
        case 4: return ShowTerms(Locale::Purchase_Cancelled, Locale::This_purchase_was_cancelled_or);
        case 5: return ShowTerms(Locale::Invalid_Purchase, Locale::This_purchase_could_not_be_ver);
        default: Log::Warning("A purchase notice has the unknown status {}", status);
    }
}

// Takes entries from the end of the queue, one for each call. With two entries the first call
// shows the second entry and leaves one; the next call shows that one, finds the queue empty and
// asks the server to clear its copy.
void GeneralNotificationPopup::ShowNotificationQueueData() {
    if (!Queue().empty()) {
        ShowValidationTexts(Queue().back().status);
        Queue().pop_back();
    }
    if (Queue().empty()) ClearServerQueue();
}

void GeneralNotificationPopup::ClearServerQueue() {
    Root().socketHandler->SendHttpRequest(NetworkConstant::CLEAR_NOTIFICATION_QUEUE);
    isFirstNotify = false;
}

bool GeneralNotificationPopup::ShowPendingCustomMessage() {
    // The order of the two tests matters: an empty message returns before the exchange, so it does
    // not use up the one showing.
    if (Profile().sCustomMessage.empty() ||
        std::exchange(MainMenuScreenHandler::Run().isCustomMessageShown, true))
        return false;
    ShowPlain("From BRIMVALE!", Profile().sCustomMessage);
    return true;
}

void GeneralNotificationPopup::ShowUIOnGeneralNotificationEmit(const std::string& response) {
    const auto notice = FromJson<GeneralNotificationData>(response);
    // Returns before anything is changed, so an unreadable notice leaves the current one in place.
    if (!notice) return Log::Warning("A notification from the server is unreadable");
    if (const std::optional<Color> color = HeadingColorOf(notice->type))
        Find<Text>(kHeading).SetColor(*color);
    ShowPlain(notice->title, notice->message);
    // Only noted here and acted on when OK finally closes the popup, so other pending notices are
    // still shown first.
    if (ParseNotificationStatus(notice->sysFlag) == GeneralNotificationStatus::maintenance ||
        notice->title == "Room is Closed")
        goToMainMenu = true;
    if (auto* ludo = BV::GameController::GetInstance()) ludo->uiManager().Get<UiManager>().HideTutorial();
}

// Shows at most one notice for each call: the custom message, then the name warning, then the
// proactive message, then the queue. The proactive message is marked as shown only once the
// server's flag is 1, because the exchange is not reached before that. The queue is skipped after
// its first clearing.
bool GeneralNotificationPopup::ShowNextPending() {
    if (ShowPendingCustomMessage()) return true;
    if (AbusiveUserName::Masked(Profile().sName)) {
        ShowAbusiveName();
    } else if (GameData().Get_bProActiveMessage() == 1 &&
               !std::exchange(MainMenuScreenHandler::Run().isUMPreMsgShown, true)) {
        ShowProactiveMessage();
    } else if (isFirstNotify && !Queue().empty()) {
        ShowNotificationQueueData();
    } else {
        return false;
    }
    return true;
}

void GeneralNotificationPopup::OnOkBtn() {
    // The popup could not close now, and would still announce that it had.
    if (Screens().isInTransition) return;
    // With the flag at 1, the first OK clears it, logs out and keeps the popup open; the next OK
    // finds 0 and goes on. If the flag is 1 again by then, the logout is repeated but OK still
    // goes on.
    if (GamePlayPrefs::isAutoLogoutFire.Get() == 1) {
        GamePlayPrefs::isAutoLogoutFire.Set(0);
        Root().loginManager->FacebookLogOut();
        // Another sign-in elsewhere while the notice is up announces the logout again, but the player has
        // read it: the popup stays once until it closes, or sign-ins a few seconds apart swallow every OK.
        if (!std::exchange(hasStayedForLogout, true)) return;
    }
    if (ShowNextPending()) return;
    // Reaching this with isFirstNotify still set means that the queue is empty, as ShowNextPending
    // would otherwise have shown an entry.
    if (isFirstNotify) ClearServerQueue();
    hasStayedForLogout = false;
    // The exchange resets the wish, so a later notice closes to the previous screen again.
    if (std::exchange(goToMainMenu, false)) return OpenScreenAtOnce(MainMenuState());
    // Going back comes before the focus, because GiveTheTableItsFocus looks at the current screen.
    GoBack();
    GiveTheTableItsFocus();
    generalNotificationEvent();
}

}  // namespace Tarvelo
