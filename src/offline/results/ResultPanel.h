// What the offline result screens do alike. Their QML is a ResultFrame: replay and menu, and mostly share
// and the sound switch. Back means Menu, and the fireworks end with the screen. A screen that overrides a
// lifecycle method calls this one's.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace Tarvelo {

class ResultPanel : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // These act on the Ludo match; Menu first shows an advertisement, if one is ready.
    virtual void OnClickReplay();
    virtual void OnClickMenu();

    void SetHeadline(int term);
    void FocusSoundButton();
};

// The first three places, each with a token on its step. See Podium.qml.
class Podium final : public Component {
public:
    // By place. A step without a token stays bare; those past the end of the list are hidden.
    void SetTokens(const std::vector<Sprite>& tokens);
};

}  // namespace Tarvelo
