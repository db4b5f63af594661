// A short message over everything; shown through LoadUnloadPanel::ShowToast. A new one replaces the
// texts at once, and ends with the earliest time that is still running. It sits at the foot of the
// screen, or at its head where the foot would hide the focused control.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class Toast final : public Component {
public:
    void ShowText(const std::string& name, const std::string& message, float seconds);
    void ShowTerm(const std::string& name, int term, const std::vector<std::string>& values, float seconds);
    void ShowTerms(const std::vector<int>& terms, float seconds);

private:
    void OnUpdate() override;
    bool CoversTheFocus();
    Routine HideAfter(float seconds);
};

}  // namespace Tarvelo
