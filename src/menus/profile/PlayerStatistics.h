// The player's own profile and statistics, in both games. It fills itself each time it is shown, so
// nobody needs to mark it for a refresh.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class PlayerStatistics final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine FillNowAndWhenSynced();
    void FillProfile();
    void FillStatistics();
    Routine Explain(Node* description);

    void OnClickEditProfile();
    void OnClickBack();
};

}  // namespace Tarvelo
