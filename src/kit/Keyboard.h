// The on-screen keyboard. KeyboardHost sits in the application scene and shows its child "Keyboard"
// whenever a text field is being edited. Left and right wrap around its rows.
#pragma once

#include "engine/ui/Controls.h"

namespace Tarvelo {

class KeyboardHost final : public Component {
public:
    // From the bottom of the stage to the top of the keyboard; 0 while it is closed.
    float CoveredHeight() const;

private:
    void OnCreate() override;
    void OnEntryChanged();
};

class Keyboard final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void WrapRows();
    void ShowPage(const std::string& newPage);
    void OnClickKey(Node& key);
    void OnTyped();

    std::string page;
    std::optional<std::string> shownText;
};

}  // namespace Tarvelo
