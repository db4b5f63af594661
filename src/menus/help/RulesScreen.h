// The illustrated rules of Ludo. The last page leads on to those of team-up.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class Button;

class RulesScreen final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Button& TeamUpMoreDetail() const;
    void Turn(int pages);
    void OnClickBack();
};

}  // namespace Tarvelo
