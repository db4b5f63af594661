/*
 * Runs the engine on headless devices, with a virtual clock and no network transport, and moves it
 * on frame by frame only when a test asks.
 */
#include "tests/support/EngineTest.h"

#include "app/Application.h"
#include "engine/net/Network.h"
#include "engine/qt/Desktop.h"

namespace Tarvelo {

void EngineTest::SetUp() {
    const auto provideDevices = [](Services& services) {
        Desktop::ProvideHeadless(services);
        // The inner call registers the clock and returns it, so the network runs on that same
        // clock.
        services.Provide<Network>(services.Provide<Clock, VirtualClock>(DateTime()),
                                  std::make_shared<NoTransport>());
    };
    runtime.emplace(Runtime::Options{folder.Path(),
                                     1,
                                     DefaultSettings(),
                                     {{1, "Tree", "tests/engine/Tree"}, {2, "Other", "tests/engine/Lazy"}},
                                     provideDevices});
}

void EngineTest::TearDown() {
    // The runtime goes first, so that errors logged while it shuts down are counted too.
    runtime.reset();
    EXPECT_EQ(Log::ErrorCount() - earlierErrors, expectedErrors) << "error lines were logged";
}

void EngineTest::Step(int frames) {
    while (frames-- > 0) runtime->Step();
}

void EngineTest::Hit(Key key) {
    Service<Input>().Push(key);
    Step();
}

}  // namespace Tarvelo
