// The choice between the two kinds of public Ludo table: classic, and popular, which has undo.
#pragma once

#include "data/prefs/Pref.h"
#include "engine/core/Component.h"

namespace Tarvelo {

enum class GameTypeOMP;
class Toggle;

namespace BV {

class SelectGameMode final : public Component {
public:
    // The choice as it is stored. It counts the other way round than GameTypeOMP.
    static constexpr int kPopular = 0;
    static constexpr int kClassic = 1;
    static constexpr IntPref OMPModeSelection{"OMPModeSelection", kClassic};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowCurrentCurrency();
    void OrderToggles();
    void SetPlayerCount();
    void Choose(GameTypeOMP type);
    void OnClickNext();
    void OnClickHelp();
    void OnClickBack();

    Toggle* tglClassic = nullptr;
    Toggle* tglPopular = nullptr;
    Vec2 posUp;
    Vec2 posDown;
};

}  // namespace BV

}  // namespace Tarvelo
