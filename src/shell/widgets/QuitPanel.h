// What the quit popups of both games do alike: Yes, No and the sound switch, and the room for an
// advertisement. Back means No while the popup is on top. A popup that overrides a lifecycle method calls
// this one's.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class QuitPanel : public Component {
protected:
    explicit QuitPanel(float secondsBeforeAd) : secondsBeforeAd(secondsBeforeAd) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnClickYes() = 0;
    virtual void OnClickNo() = 0;

private:
    // A popup that lies over this one, such as a notice, has the key.
    void OnBackKey();
    Routine ShowAd();

    const float secondsBeforeAd;
};

}  // namespace Tarvelo
