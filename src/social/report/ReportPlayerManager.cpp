/*
 * Runs the report screen from opening to leaving. Enabling looks up the controls and subscribes to
 * them, an event then delivers the player, and submitting records the report locally, sends the
 * request and goes back to the profile screen. The submit button is active only while a switch is
 * on, so a request started from it carries a reason. IsReported reads the list of user ids that
 * submitting fills, and that list belongs to one table id at a time.
 */
#include "social/report/ReportPlayerManager.h"

#include "data/prefs/GamePlayPrefs.h"
#include "engine/core/Services.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/InGameController.h"
#include "ludo/match/InGameUIManager.h"
#include "menus/profile/ProfilePicHandler.h"
#include "net/Api.h"
#include "net/NetworkConstant.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "snl/match/InGameUi.h"
#include "social/profile/UserProfileManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(ReportPlayerManager);
REGISTER_COMPONENT(ReportPlayer);

namespace {

constexpr const char* kStats = "Parent/ProfileAreaBg/ProfileStats/";
constexpr float kDimmed = 0.5f;

// The players reported at one table.
struct ReportedPlayers {
    // The list counts only while this equals the running table's _id; the first report at another
    // table replaces the whole record.
    std::string tableId;
    std::vector<std::string> userIds;
};

}  // namespace

std::string ReportPlayerManager::ReasonOf(bool offensivePicture, bool offensiveName) {
    std::string reason;
    // Each reason brings its own trailing comma and the loop below strips the last one: both
    // switches give "offensivePhoto,offensiveName," and then "offensivePhoto,offensiveName". With
    // neither switch on the text is empty, ends_with is false and pop_back is not reached.
    if (offensivePicture) reason += "offensivePhoto,";
    if (offensiveName) reason += "offensiveName,";
    while (reason.ends_with(',')) reason.pop_back();
    return reason;
}

bool ReportPlayerManager::IsReported(const std::string& userId) {
    const ReportedPlayers& reported = PerRun<ReportedPlayers>();
    // The table is compared first, so a list left from an earlier table says nothing about the
    // same player met again at a new one.
    return reported.tableId == GamePlayPrefs::GetTableInit()._id &&
           std::ranges::find(reported.userIds, userId) != reported.userIds.end();
}

void ReportPlayerManager::OnEnable() {
    btnSubmit = &Find<Button>("Parent/BtnSubmit");
    btnBack = &Find<Button>("Parent/BtnBack");
    toggleOffensePic = &Find<Toggle>(std::string(kStats) + "OffenseList/CategoryProfile/OffenseToggle");
    toggleOffenseName = &Find<Toggle>(std::string(kStats) + "OffenseList/CategoryName/OffenseToggle");
    // The switches are cleared before the listeners are added, so the direct call to
    // OnClickToggles is what sets the submit button. Without it the button could keep the state of
    // the previous opening.
    toggleOffensePic->SetIsOn(false);
    toggleOffenseName->SetIsOn(false);
    OnClickToggles(false);
    toggleOffensePic->onValueChanged.Add(this, &ReportPlayerManager::OnClickToggles);
    toggleOffenseName->onValueChanged.Add(this, &ReportPlayerManager::OnClickToggles);
    btnSubmit->onClick.Add(this, &ReportPlayerManager::OnClickBtnSubmit);
    btnBack->onClick.Add(this, &ReportPlayerManager::OnClickBtnBack);
    UserProfileManager::OnClickReportPlayer.Add(this, &ReportPlayerManager::OnReportPlayerDataReceived);
    BackKey().AddEscClickDelegate(this, &ReportPlayerManager::OnClickBtnBack);
    toggleOffenseName->Select();
}

// Takes back the six subscriptions of OnEnable. The profile manager's event is static and outlives
// this screen, so a subscription left there would still reach the disabled component, and the next
// opening would add a second one.
void ReportPlayerManager::OnDisable() {
    toggleOffensePic->onValueChanged.RemoveAll(this);
    toggleOffenseName->onValueChanged.RemoveAll(this);
    btnSubmit->onClick.RemoveAll(this);
    btnBack->onClick.RemoveAll(this);
    UserProfileManager::OnClickReportPlayer.RemoveAll(this);
    BackKey().RemoveEscClickDelegate(this, &ReportPlayerManager::OnClickBtnBack);
}

// The header shows the player being reported, who arrives right after the screen was enabled.
void ReportPlayerManager::OnReportPlayerDataReceived(const TableInitPlayerData& data) {
    // Submitting works from this copy, and an empty _userId in it makes the submit handler return
    // at once.
    playerData = data;
    GetPlayerData(data);
}

void ReportPlayerManager::GetPlayerData(const TableInitPlayerData& player) {
    ProfilePicHandler::GetProfilePic(player.sImage, Find<Image>(std::string(kStats) + "Pic"),
                                     FBImageSize::SMALL);
    SetPlainText(Find(std::string(kStats) + "NameBox/Text"), player.sName);
    SetPlainText(Find(std::string(kStats) + "CountryBox/Text"), player.sCountryCode);
}

// The argument tells about the one switch that changed, so it is ignored and both are read:
// turning the picture switch off while the name switch is on must leave the button active.
void ReportPlayerManager::OnClickToggles(bool /*isOn*/) {
    const bool interactable = toggleOffensePic->IsOn() || toggleOffenseName->IsOn();
    btnSubmit->SetInteractable(interactable);
    EnableDisableButtonUI(interactable);
}

void ReportPlayerManager::EnableDisableButtonUI(bool isOn) {
    btnSubmit->GetNode().SetOpacity(isOn ? 1 : kDimmed);
}

void ReportPlayerManager::OnClickBtnSubmit() {
    if (playerData._userId.empty()) return;
    playerData.isPlayerReported = true;
    TableInit& table = GamePlayPrefs::GetTableInit();
    // If the player's seat has gone from the table, this loop marks nothing and the id list below
    // still holds the report.
    for (TableInitPlayerData& seat : table.aPlayers) {
        if (seat._userId == playerData._userId) seat.isPlayerReported = true;
    }
    ReportedPlayers& reported = PerRun<ReportedPlayers>();
    // With t1 holding a and b, a report of c at t2 leaves a record for t2 with c alone.
    if (reported.tableId != table._id) reported = {table._id, {}};
    reported.userIds.push_back(playerData._userId);

    // Counted before any reply, so the number stands for reports submitted and not for reports the
    // server accepted.
    GamePlayPrefs::reportedPlayerCount.Add(1);
    const HttpForm fields{{"_culpritId", playerData._userId},
                          {"reason", ReasonOf(toggleOffensePic->IsOn(), toggleOffenseName->IsOn())}};
    // The callback goes with Root() and captures nothing of this component, because the screen is
    // left right after sending and the reply may come later.
    Service<Network>().Send(Api::Enciphered(HttpMethod::Post, NetworkConstant::REPORT_PLAYER_HTTP, fields),
                            {&Root(), [](const HttpReply& reply) {
                                 // Any other status shows no toast, and the local mark and the
                                 // count stay as they are.
                                 if (Api::StatusOf(reply) == NetworkConstant::responseSuccessCode)
                                     Screens().ShowToast(Locale::Successfully_Reported_, 3);
                             }});
    OnClickBtnBack();
    onHideReportButtonEvent(false);
}

// Serves the back button, the escape key and the end of a submit. Any game type other than SNL
// takes the second branch.
void ReportPlayerManager::OnClickBtnBack() {
    if (Root().currGameType == Games::SNL) {
        GameControllerSNL::GetInstance()->inGameUi().TransitionState(SNL::InGameState::UserProfileScreenSNL);
    } else {
        BV::GameController::GetInstance()->inGameController().inGameUIManager->TransitionToState(
            INGAME_STATE::USER_PROFILE);
    }
}

}  // namespace Tarvelo
