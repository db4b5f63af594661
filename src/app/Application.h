// Brimvale on the engine: its scenes and settings.
#pragma once

#include "engine/Runtime.h"
#include "engine/qt/Renderer.h"

namespace Tarvelo {

// Those of assets/settings.conf.
Settings DefaultSettings();
// Overrides `settings` from a file; throws, with a message for the user, when it is unreadable or wrong.
void ReadSettingsFile(const std::filesystem::path& file, Settings& settings);

// The renderer that display.renderer asks for; throws, with a message for the user, for an unknown one.
Renderer RendererOf(const Settings& settings);

// A run that begins with the boot scene.
std::unique_ptr<Runtime> StartApplication(Runtime::Options options);

}  // namespace Tarvelo
