// The language chooser of the settings screens. It sits on its button, and opens the choices in
// "Panel/Content" of the screen three levels up.
#pragma once

#include "engine/ui/Controls.h"

namespace Tarvelo {

class LanguageSelectionSettings final : public Component {
public:
    bool IsOpen() const { return Panel().IsActive(); }
    // Closes the choices, back on their button.
    void Close();

private:
    void OnCreate() override;
    void OnEnable() override { ShowCurrent(); }
    void OnDisable() override { Panel().SetActive(false); }

    Node& Panel() const { return Find("../../../Panel"); }
    void AddChoices();
    void AddChoice(int index);
    void ShowCurrent();
    void OnClickOpen();
    void OnToggle(int index, bool isOn);

    std::vector<Toggle*> toggles;
};

}  // namespace Tarvelo
