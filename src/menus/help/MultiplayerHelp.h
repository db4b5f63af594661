// The help of an online match, in either game. Five dots show the turns missed at this table.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class MultiplayerHelpBase : public Component {
private:
    virtual void ReturnToMatch() = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetAutoMoveUI();
    void OnClickBack();
};

class MultiplayerHelp final : public MultiplayerHelpBase {
private:
    void ReturnToMatch() override;
};

namespace SNL {

class MultiplayerHelpSNL final : public MultiplayerHelpBase {
private:
    void ReturnToMatch() override;
};

}  // namespace SNL
}  // namespace Tarvelo
