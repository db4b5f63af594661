// Asks before the game is closed, with a rectangle advertisement when one is ready.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class ExitScreen final : public Component {
public:
    void CloseApplication();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine ShowAd();
    void OnClickBack();

    RoutineHandle adRoutine;
};

}  // namespace Tarvelo
