// The kit's Dropdown: shows one of its options, and all of them in a list when it is pressed.
#pragma once

#include "engine/ui/Controls.h"

namespace Tarvelo {

class Dropdown final : public Selectable {
public:
    // Replaces the options and shows the first.
    void SetOptions(const std::vector<std::string>& labels);
    int GetValue() const { return value; }
    // An index that names no option shows nothing.
    void SetValue(int index);
    void Submit() override;

private:
    void OnDisable() override;
    Node& Options() const { return Find("Options/List/Viewport/Content"); }

    int value = 0;
};

}  // namespace Tarvelo
