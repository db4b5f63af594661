// The fixture of tests that need the engine but none of the game. Like Journey, it fails on error lines.
#pragma once

#include "engine/Runtime.h"
#include "engine/ui/Input.h"
#include "gmock/gmock.h"
#include "tests/support/TempFolder.h"

namespace Tarvelo {

class EngineTest : public testing::Test, public Object {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts a QML file of the tests ("engine/Tree") on the stage.
    Node& Show(const std::string& fixture) { return Service<Stage>().Root().Instantiate("tests/" + fixture); }
    void Step(int frames = 1);
    void Hit(Key key);

    TempFolder folder;
    std::optional<Runtime> runtime;
    int expectedErrors = 0;

private:
    const int earlierErrors = Log::ErrorCount();
};

}  // namespace Tarvelo
