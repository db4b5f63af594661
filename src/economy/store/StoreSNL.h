// The store of the Snakes-and-Ladders scene: coin packs only, each a PanelLiveStore tile, and the entry to
// the install-and-earn popup, shown while free-coin videos are left. A bought pack is credited and queued
// (InAppManager::Deliver) and the store returns to the screen it was opened from.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class Button;

class StoreSNL final : public Component {
public:
    void OnClickBack();
    void InstallandEarn();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Button* firstBtn = nullptr;
};

}  // namespace Tarvelo
