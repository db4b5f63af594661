// The popup of a challenge that arrives: the challenger's picture and name, the table kind and stake,
// Accept and Later. It serves the menus of both games and their online matches. It hides itself after a
// few seconds, and Later sends nothing: the challenge stays in the challenges list.
//
// It acts on the challenge it shows, also when another arrives behind it. In the menus Accept asks for the
// challenger's table and waits here for the answer, saying so; it still hides itself on time, and Later and
// Back still close it. Left before the answer, it withdraws the request, so that a seat granted late is
// freed and takes no stake. In a running match it only asks whether to leave the
// match; over the result of a finished one it leaves the table and goes to the challenger's room at once.
// The request itself is held by the run's ChallengeAcceptance, which outlives the popup, so a request
// that waits for the user-data exchange still goes out, and a refusal still returns to the main menu.
// Hidden in a match, the popup returns to the play or to the result screen it covered.
#pragma once

#include "data/profile/ChallengeRecords.h"
#include "engine/core/Component.h"

namespace Tarvelo {

enum class INGAME_STATE;

class NewChallengePopUp final : public Component {
public:
    float popupAutoHideTime = 6;
    NewChallengeData thisChallengeData;

    void OnClickAccept();
    void OnClickDecline();
    void OnGetRoom(const std::string& response);
    // `gameMode` is the event: "LUDO_private_room" or "SNL_private_room".
    void EmitChallengeAccepted(const std::string& gameMode);
    // Accept has asked for the challenger's table, and the answer has not come.
    bool IsAwaitingAnswer() const { return isAccepted; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetUIData();
    Routine HidePopup(float popupHidetime);
    void AcceptInLudoMatch();
    void AcceptInSnlMatch();
    // The popup of a match, and not the menus'.
    bool IsInMatch();
    void ShowWaiting(bool isWaiting);
    // Withdraws an acceptance whose answer has not come; `tellsPlayer` with the toast that it failed.
    void GiveUpWaiting(bool tellsPlayer);

    RoutineHandle hiding;
    bool isAccepted = false;
    // Whether the match's result was on screen when the challenge came, and, in Ludo, the state to return to.
    bool isOverResult = false;
    INGAME_STATE returnTo{};
};

}  // namespace Tarvelo
