/*
 * Writes the forced roll that DiceController::DrawRoll reads. The value is shared through Run()
 * and stays in force for later rolls until it is replaced or the dice are disabled.
 */
#include "snl/board/DevMode.h"

#include "engine/base/Strings.h"
#include "engine/ui/Input.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(DevMode);

void DevMode::OnCreate() {
    auto& field = Find<InputField>("customRoll");
    field.SetActive(IsCheatOn());
    field.onValueChanged.Add(this, &DevMode::OnChangeCustomRoll);
}

void DevMode::OnUpdate() {
    const std::string key = Service<Input>().TypedText();
    if (!ParseNumber<int>(key) || !IsCheatOn()) return;
    Find<InputField>("customRoll").SetText(key);
    OnChangeCustomRoll(key);
}

void DevMode::OnChangeCustomRoll(const std::string& text) {
    // Text that is not a number gives 0, so clearing the field brings the random roll back.
    Run().diceRoll = ParseNumber<int>(text).value_or(0);
}

}  // namespace Tarvelo::SNL
