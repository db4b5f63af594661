// The popup of a challenge that arrives while the player is in the menus of either game: the challenger's
// picture and name, the table kind and stake, Accept and Later. It hides itself after a few seconds, and
// Later sends nothing: the challenge stays in the challenges list.
//
// It acts on the challenge it shows, also when another arrives behind it. Accepting hands the room request
// to the run's ChallengeAcceptance, which outlives the popup, so a request that waits for the user-data
// exchange still goes out, and a refusal still returns to the main menu.
#pragma once

#include "engine/core/Component.h"
#include "social/challenges/ChallengeRecords.h"

namespace Tarvelo {

class NewChallengePopUp final : public Component {
public:
    float popupAutoHideTime = 6;
    NewChallengeData thisChallengeData;

    void OnClickAccept();
    void OnClickDecline();
    void OnGetRoom(const std::string& response);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetUIData();
    Routine HidePopup(float popupHidetime);

    RoutineHandle hiding;
    bool isAccepted = false;
};

}  // namespace Tarvelo
