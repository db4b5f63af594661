// Shows the pages of PrivacyConstants one at a time, in both games. Every visit starts at the first.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class PrivacyAndTermsScreen final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowPage(int index);
    void OnClickBack();

    int counterForText = 0;
};

}  // namespace Tarvelo
