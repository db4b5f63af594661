// The dialogs that offer to save a local or team-up game that is being quit. A save holds the board as it
// was when the last turn ended, so a roll that has not been played is lost.
#pragma once

#include "engine/base/DateTime.h"
#include "ludo/match/InGameController.h"

namespace Tarvelo {

// The match's own. Back returns to the quit question.
class SaveGameBV final : public MatchPart {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickYes();
    void OnClickNo();
    void OnPressedBack();

    // When the dialog opened: the name that it offers.
    DateTime shownAt;
};

// A simpler one, whose save has no id and is not stored until the list next changes.
class UISaveGame final : public MatchPart {
private:
    void OnCreate() override;

    void OnClickSave();
    void Leave();

    std::string gameName;
};

}  // namespace Tarvelo
