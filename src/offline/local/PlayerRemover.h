// A smaller removal dialog, which no screen opens: slots that ask for a seat's removal and a confirmation
// that announces it. They only exchange events; taking the seat out is up to whoever listens.
#pragma once

#include "ludo/match/InGameController.h"

namespace Tarvelo {

struct RemoveCustomEventArgs {
    std::string Name;
    // The slot's place among its siblings, from 1.
    int ID = 0;
    Sprite GetSprite;

    bool operator==(const RemoveCustomEventArgs&) const = default;
};

class PlayerRemover final : public MatchPart {
public:
    static inline Event<const RemoveCustomEventArgs&> OnClickRemovePlayerEvent;

private:
    void OnCreate() override;

    RemoveCustomEventArgs args;
};

class ConfirmRemove final : public Component {
public:
    static inline Event<const RemoveCustomEventArgs&> onPlayerRemoved;

private:
    void OnCreate() override;

    RemoveCustomEventArgs args;
};

}  // namespace Tarvelo
