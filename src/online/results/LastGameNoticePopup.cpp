/*
 * Shows how the player's last online game ended and leaves the match on OK. LastGameStatus turns
 * the server's flag into a status, and ShowUIWithoutParam turns that status into a picture, a
 * heading and a message. The popup listens to the static events of both socket wrappers from
 * OnEnable to OnDisable, so an event raised while it is disabled does not reach it. The back key
 * does the same as the OK button.
 */
#include "online/results/LastGameNoticePopup.h"

#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "ludo/match/InGameUIManager.h"
#include "online/ludo/InGameSocketWrapper.h"
#include "online/snl/SNLSocketWrapper.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/AppController.h"
#include "shell/root/GameControllers.h"
#include "snl/match/InGameUi.h"

namespace Tarvelo {

REGISTER_COMPONENT(LastGameNoticePopup);

// A numeric flag is cast after a range check, with Err as the highest value accepted: "-1" or a
// number above Err gives Err. Text that is no number is looked up by name.
GeneralNotificationStatus LastGameStatus(const LastGameData& lastGame) {
    if (const auto number = ParseNumber<int>(lastGame.sSysFlag)) {
        const bool isMember = *number >= 0 && *number <= static_cast<int>(GeneralNotificationStatus::Err);
        return isMember ? static_cast<GeneralNotificationStatus>(*number) : GeneralNotificationStatus::Err;
    }
    return ParseNotificationStatus(lastGame.sSysFlag);
}

void LastGameNoticePopup::OnCreate() {
    Find<Button>("ImgBg/BtnOk").onClick.Add(this, &LastGameNoticePopup::OnOkBtn);
}

void LastGameNoticePopup::OnEnable() {
    InGameSocketWrapper::lastGameNoticePopupEvent.Add(this, &LastGameNoticePopup::ShowUIWithoutParam);
    SNL::SNLSocketWrapper::lastGameNoticePopupSNLEvent.Add(this, &LastGameNoticePopup::ShowUIWithoutParam);
    BackKey().AddEscClickDelegate(this, &LastGameNoticePopup::OnOkBtn);
}

// Mirrors OnEnable line for line. The two events are static and outlive the popup, so a handler
// left on them would still be called for a popup that is gone, and enabling it again would add a
// second one.
void LastGameNoticePopup::OnDisable() {
    InGameSocketWrapper::lastGameNoticePopupEvent.Remove(this, &LastGameNoticePopup::ShowUIWithoutParam);
    SNL::SNLSocketWrapper::lastGameNoticePopupSNLEvent.Remove(this, &LastGameNoticePopup::ShowUIWithoutParam);
    BackKey().RemoveEscClickDelegate(this, &LastGameNoticePopup::OnOkBtn);
}

void LastGameNoticePopup::ShowUIWithoutParam(GeneralNotificationStatus notificationType) {
    Node& heading = Find("ImgBg/TxtHeader");
    Node& content = Find("ImgBg/TxtMesage");
    switch (notificationType) {
        case GeneralNotificationStatus::game_called_off:
            Find("ImgBg").Set("sprite", "results/coins");
            SetTerm(heading, Locale::Coins_Returned_);
            SetTerm(content, Locale::_d1_d2,
                    {Term(Locale::You_were_disconnected_from_gam), Term(Locale::Keep_playing_Brimvale_)});
            break;
        case GeneralNotificationStatus::lost_game:
            Find("ImgBg").Set("sprite", "common/door");
            SetTerm(heading, Locale::Notice_);
            SetTerm(content, Locale::You_lost_the_previous_game_);
            break;
        case GeneralNotificationStatus::won_game: {
            // Read now: the profile's last game is the one that ended.
            const LastGameData lastGame = Profile().lastGameData();
            Find("ImgBg").Set("sprite", "common/trophy");
            SetTerm(heading, Locale::Congratulations_);
            // The five arguments fill the pattern in order: a second place with 150 coins puts "2"
            // third and "150" fifth.
            SetTerm(content, Locale::_d1_d2_d3_d4_d5,
                    {Term(Locale::You_won_the_previous_game_), Term(Locale::Your_Rank_),
                     std::to_string(lastGame.iWonRank), Term(Locale::Coins_),
                     std::to_string(lastGame.iWonAmount)});
            break;
        }
        default: break;
    }
}

// The game type picks the controller that ends the match. With neither game running the press does
// nothing.
void LastGameNoticePopup::OnOkBtn() {
    switch (Root().currGameType) {
        case Games::SNL: GameControllerSNL::GetInstance()->inGameUi().ExitToMenu(false); break;
        case Games::LUDO: InGameUIManager::GetInstance()->ExitToMenu(); break;
        default: break;
    }
}

}  // namespace Tarvelo
