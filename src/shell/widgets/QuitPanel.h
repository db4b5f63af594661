// What the quit popups of both games do alike: Yes, No and the sound switch, and the room for an
// advertisement. Back means No. A popup that overrides a lifecycle method calls this one's.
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
    Routine ShowAd();

    const float secondsBeforeAd;
};

}  // namespace Tarvelo
