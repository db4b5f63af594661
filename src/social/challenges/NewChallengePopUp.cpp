#include "social/challenges/NewChallengePopUp.h"

#include "ads/AdController.h"
#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "menus/profile/ProfilePicHandler.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/UiSocketHandler.h"
#include "online/table/TableMessages.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "social/challenges/ChallengeRequest.h"

namespace Tarvelo {

REGISTER_COMPONENT(NewChallengePopUp);

namespace {

// 1234567 as "1,234,567".
std::string Grouped(std::uint32_t amount) {
    const std::string digits = std::to_string(amount);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

void NewChallengePopUp::OnCreate() {
    Find<Button>("PopupElements/BtnAccept").onClick.Add(this, &NewChallengePopUp::OnClickAccept);
    Find<Button>("PopupElements/BtnClose").onClick.Add(this, &NewChallengePopUp::OnClickDecline);
}

void NewChallengePopUp::OnEnable() {
    Bus().onGetRoom.Add(this, &NewChallengePopUp::OnGetRoom);
    BackKey().AddEscClickDelegate(this, &NewChallengePopUp::OnClickDecline);
    isAccepted = false;
    SetUIData();
    Root().adController->HideBanner(AdType::BANNER);
    Root().adController->HideBanner(AdType::RECTANGLE);
}

void NewChallengePopUp::OnDisable() {
    Bus().onGetRoom.Remove(this, &NewChallengePopUp::OnGetRoom);
    BackKey().RemoveEscClickDelegate(this, &NewChallengePopUp::OnClickDecline);
}

void NewChallengePopUp::SetUIData() {
    RestartRoutine(hiding, HidePopup(popupAutoHideTime));
    thisChallengeData = Root().uiSocketHandler->newChallengeData;
    SetPlainText(Find("PopupElements/TxtChallengerName"), thisChallengeData.sName);
    SetTerm(Find("PopupElements/TxtBetAmount"), Locale::_d1_d2_d33,
            {Term(thisChallengeData.bUndo == 1 ? Locale::POPULAR : Locale::CLASSIC),
             Grouped(thisChallengeData.iLobbyChips), ""});
    ProfilePicHandler::GetProfilePic(thisChallengeData.sImage,
                                     Find<Image>("PopupElements/BtnProfile/ImgProfile"), FBImageSize::SMALL);
}

Routine NewChallengePopUp::HidePopup(float popupHidetime) {
    co_await Seconds(popupHidetime);
    Screens().TransitionToState(Screens().GetPreState(), true, false, true,
                                ScreenAnimType::ForwardScaleTransition, true,
                                LoadUnloadPanel::screenTransitionTime);
}

void NewChallengePopUp::OnClickDecline() {
    if (isAccepted) return;
    RestartRoutine(hiding, HidePopup(0.1F));
}

void NewChallengePopUp::OnClickAccept() {
    if (isAccepted || !ChallengeRequest::HasCoinsFor(thisChallengeData)) return;
    // The answer decides where the player goes; until then the popup stays.
    isAccepted = true;
    hiding.Stop();
    GameConstants::Run().IsJoiningRoomViaChallenge = 1;
    ChallengeRequest::Accept(thisChallengeData, ChallengeRequest::EventNameOfCurrentGame());
}

void NewChallengePopUp::OnGetRoom(const std::string& response) {
    if (!isAccepted) return;
    isAccepted = false;
    const std::optional<GetRoom> room = FromJson<GetRoom>(response);
    // A refusal is shown by the acceptance itself, which also returns to the main menu.
    if (!room || room->status != "200") return;
    Screens().TransitionToSingleState(MainMenuState());
    Screens().TransitionToState(
        StateOfCurrentGame(UiScreenState::WaitingForPlayerScreen, UIState::WaitingForPlayerScreen), false,
        true, true, ScreenAnimType::ForwardScaleTransition, false, LoadUnloadPanel::screenTransitionTime);
}

}  // namespace Tarvelo
