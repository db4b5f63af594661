// The second step towards a match against the computer: the player's colour, and Play.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct APIInGameData;
class Toggle;

class CompColorSelection final : public Component {
public:
    // Appends the seats 1 to 3, whose colours follow on from that of seat 0.
    static void LoadPendingTokenColor(APIInGameData& match);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Toggle& ToggleOf(int color) const;
    void LoadData();
    void OnClickPlay();
    void OnClickBack();
};

}  // namespace Tarvelo
