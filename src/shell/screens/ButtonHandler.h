// The back key, and the one entry that starts a Ludo match. A screen adds its back handler when it is
// enabled and removes it when it is disabled, so that only the visible ones answer.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct APIInGameData;
struct ModeDataArray;

class ButtonHandler final : public Component {
public:
    void AddEscClickDelegate(auto* owner, auto method) { OnClickEscBack.Add(owner, method); }
    void RemoveEscClickDelegate(auto* owner, auto method) { OnClickEscBack.Remove(owner, method); }
    int EscClickDelegateCount() const { return OnClickEscBack.Count(); }

    bool IsLoadingScreenOn() const;
    // Raises the back event whether or not the loading overlay is up.
    void OnclickEscOnline() { OnClickEscBack(); }

    // The match works on a copy of the description. One that is out of range starts nothing.
    void OnClickPlay(const APIInGameData& playerData, const ModeDataArray& dispData,
                     bool isLoadingFromLastSaved);

private:
    void OnUpdate() override;

    Event<> OnClickEscBack;
};

}  // namespace Tarvelo
