// The game started as brimvale starts it, for the benchmark's programs that measure a player's machine: in
// a window of the renderer that its settings pick, on the real clock and network.
#pragma once

#include "app/Application.h"
#include "engine/net/Network.h"
#include "engine/qt/Desktop.h"
#include "engine/qt/QuickDisplay.h"

namespace Tarvelo {

inline std::unique_ptr<Runtime> StartInAWindow(const std::string& dataFolder, Settings settings) {
    const Renderer renderer = RendererOf(settings);
    return StartApplication({
        .dataFolder = dataFolder,
        .seed = 1,
        .settings = std::move(settings),
        .provideDevices =
            [renderer](Services& services) {
                services.Provide<Clock, SystemClock>();
                Desktop::ProvideWindow(services, "Brimvale", false, renderer);
                services.Provide<Network>(Service<Clock>(),
                                          MakeSystemTransport(Service<Settings>().Get("server.url")));
            },
    });
}

inline QQuickWindow& GameWindow() { return static_cast<QuickDisplay&>(Service<Display>()).Window(); }

}  // namespace Tarvelo
