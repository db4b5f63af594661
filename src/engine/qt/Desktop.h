// The two ways to show a run: in a window, or nowhere. This header is free of Qt.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "engine/qt/Renderer.h"

namespace Tarvelo::Desktop {

std::filesystem::path DefaultDataFolder();

// Provides the Display and the Device, and plays the run's sound. The window draws with `renderer`, or
// with the one that suits this machine when that is Automatic (see engine/qt/Renderer.h).
void ProvideWindow(Services& services, const std::string& title, bool isFullScreen, Renderer renderer);
// Calls `step` 60 times a second until the window is closed or the Device asked to quit.
void RunWindow(const std::function<void()>& step);

// Starts Qt without a screen, unless it is running already.
void StartHeadless();
// Provides a Display of the stage's size that needs no screen, and a Device that does nothing.
void ProvideHeadless(Services& services);
// Lets Qt do its housekeeping where no window loop does.
void ProcessEvents();

}  // namespace Tarvelo::Desktop
