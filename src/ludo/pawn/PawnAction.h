// Lets a pawn that may move be picked, and carries out the pick: a person's, the computer's, the automatic
// one or the server's. A pick moves one pawn, never a stack.
#pragma once

#include "engine/ui/Controls.h"
#include "ludo/pawn/Pawn.h"

namespace Tarvelo {

class PawnAction final : public PawnPart {
public:
    // The roll that activated it.
    int diceValue = 0;

    // For a new match.
    void Init();
    // Never true for a remote player's pawn.
    bool IsPickable() const { return isPickable; }
    Button& GetButton() const { return Get<Button>(); }
    // Makes the button agree with that, and with whether a popup is open.
    void RefreshButton() const;
    void ShowPawn(bool isShown) const { Find("pic").SetActive(isShown); }

    void ActivatePawn(int roll);
    // A pickable pawn stands down and gives its count back.
    void Deactivate();
    void DeactivatePawn();
    void AbortAllProcesses();

    // A pick on this device, which the debug panel may take instead.
    void OnClick();
    void Clicked();

private:
    void OnCreate() override;
    void OnClickPawn();
    void SetPickable(bool pickable);

    bool isPickable = false;
};

}  // namespace Tarvelo
