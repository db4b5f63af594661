// The set-up of a team-up game: four names. Seats 0 and 2 play against seats 1 and 3.
#pragma once

#include "engine/ui/Controls.h"

namespace Tarvelo {

class LMPTeamUp final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    InputField& FieldOf(int seat) const;
    void OnClickHelp();
    void OnClickLoadSavedGame();
    void OnClickPlay();
    void OnClickBack();
};

}  // namespace Tarvelo
