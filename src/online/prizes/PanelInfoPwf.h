// The prize information of a private room: its entry, and what the winners take at two, three and four
// players once the private-room share is taken. The Snakes-and-Ladders room shows the table of two only.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Tarvelo {

class LocalizationManager;

// The winners' coins of a private table with `entry` each, `percentage` taken from the pot.
struct PrivatePrizes {
    std::int64_t twoFirst = 0;
    std::int64_t threeFirst = 0;
    std::int64_t threeSecond = 0;
    std::int64_t fourFirst = 0;
    std::int64_t fourSecond = 0;
    bool operator==(const PrivatePrizes&) const = default;
};
PrivatePrizes PrivatePrizesOf(std::int64_t entry, int percentage);

class PanelInfoPwf : public Component {
public:
    // The waiting room puts the focus back on its info button.
    Event<> onClosed;

protected:
    void OnCreate() override;
    void OnEnable() override { SetData(); }

    virtual void LoadReferences();
    virtual void SetData();
    virtual void SetStaticTexts();
    virtual void SetLobbyAmount();
    virtual void CalculationFor2P();
    virtual void OnClickClose();
    void CalculationFor3P();
    void CalculationFor4P();

    // The stake of the table, which a joiner took over from the room.
    static std::int64_t Entry();
    static int Percentage();
    // "{label}: {amount} Coins".
    static void ShowAmount(Node& label, int term, std::int64_t amount);
};

class PanelInfoPwfSnl final : public PanelInfoPwf {
protected:
    void LoadReferences() override;
    void SetData() override;
    void SetStaticTexts() override;
};

}  // namespace Tarvelo
