// The undo popup of online tables: it explains undo, shows how many undos are left, holds the player's
// switch for the undo countdown and leads to the store. The switch is on at the start of every match.
#pragma once

#include "ludo/match/InGameController.h"

namespace Tarvelo {

struct TableInit;

class UndoHandeler final : public MatchPart {
public:
    static constexpr int undoONKey = 489;
    static constexpr int undoOffKey = 492;
    static constexpr int undoOverKey = 485;

    int undoLeft = 0;

    // At the start of each online match, and at its end.
    void Init();
    void RemoveListners();
    // Without a toast.
    void SwitchUndoOn();

    // Online, on an undo table, with an undo left, and with the switch on.
    bool IsUndoEnable() const;
    void OnClickUndo(const TableInit& table, int headerKey, int boddyKey);
    void ShowUndoRemaining(int count);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnSwitchChanged(bool isUndo);
    void OnClickClose();
    void OnClickBuyButton();
    void OnUndoCounterValueChanged(int count);
    void OnTableInit(const std::string& text);
};

}  // namespace Tarvelo
