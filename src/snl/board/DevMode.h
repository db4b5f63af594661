// A value that replaces the random roll. Online it is the server's. With `isCheatOn` set on the node, which
// it never is in a release, a developer can give it with the digit keys or in the field "customRoll".
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo::SNL {

class DevMode final : public Component {
public:
    struct RunValues {
        // 0 for none.
        int diceRoll = 0;
    };
    static RunValues& Run() { return PerRun<RunValues>(); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool IsCheatOn() const { return GetNode().Config<bool>("isCheatOn"); }
    void OnChangeCustomRoll(const std::string& text);
};

}  // namespace Tarvelo::SNL
