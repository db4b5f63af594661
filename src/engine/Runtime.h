// One run of the engine: its services and its frame.
#pragma once

#include <filesystem>

#include "engine/base/Settings.h"
#include "engine/core/Stage.h"

namespace Tarvelo {

class Runtime {
public:
    struct Options {
        std::filesystem::path dataFolder;
        std::uint64_t seed = 0;
        Settings settings{""};
        std::vector<SceneInfo> scenes;
        // Provides what differs between a window and a test: the Clock, Display, Device and Network.
        std::function<void(Services&)> provideDevices;
    };

    explicit Runtime(Options options);
    // Ends the run as quitting does: components are told, and preferences are written.
    ~Runtime();

    // Advances the game by one frame of 1/60 s.
    void Step();

private:
    Services services;
};

}  // namespace Tarvelo
