// The small helpers of the popups in a Snakes and Ladders match.
#pragma once

#include "economy/store/BuddiesStoreScreen.h"
#include "engine/core/Component.h"

namespace Tarvelo::SNL {

// On a popup: while it is open, the match's own controls neither answer nor take the focus.
class IngameTVScreensSNL final : public Component {
private:
    void OnEnable() override { SetMatchInteractable(false); }
    void OnDisable() override { SetMatchInteractable(true); }
    void SetMatchInteractable(bool interactable);
};

// The store of buddy slots, which in a match leads back to the opponent's profile.
class IngameBuddiesStoreSnl final : public BuddiesStoreScreen {
private:
    void OnClickBack() override;
};

}  // namespace Tarvelo::SNL
