/*
 * Builds the settings and the runtime that the program runs on. Settings start from the bundled
 * defaults, a file may override them, and the renderer is then parsed from the result.
 * StartApplication() creates the runtime before it asks for any service and ends by loading the
 * boot scene.
 */
#include "app/Application.h"

#include <fstream>
#include "engine/core/Resources.h"
#include "shell/root/AppController.h"

namespace Tarvelo {

Settings DefaultSettings() { return Settings(Resources::File("settings.conf").value()); }

void ReadSettingsFile(const std::filesystem::path& file, Settings& settings) {
    std::ifstream stream(file);
    if (!stream) throw std::invalid_argument(fmt::format("Cannot read the settings file {}", file.string()));
    settings.Override(std::string(std::istreambuf_iterator<char>(stream), {}));
}

Renderer RendererOf(const Settings& settings) {
    const std::string& word = settings.Get("display.renderer");
    if (const auto renderer = ParseRenderer(word)) return *renderer;
    throw std::invalid_argument(
        fmt::format("The renderer \"{}\" is none of auto, software and opengl", word));
}

std::unique_ptr<Runtime> StartApplication(Runtime::Options options) {
    // The ids of the two games come from the Games enumeration, so its values for them must stay
    // apart from 0 and 3.
    options.scenes = {
        {0, "Boot", "app/BootScene"},
        {static_cast<int>(Games::LUDO), "Ludo", "app/LudoScene"},
        {static_cast<int>(Games::SNL), "SnakesAndLadders", "app/SnlScene"},
        {3, "MainMenu", "app/ApplicationScene"},
    };
    auto runtime = std::make_unique<Runtime>(std::move(options));
    // The backdrop of the boot scene is the largest picture of the first frame.
    Service<Display>().Foresee("backdrops/ludo", Display::kStageSize);
    Service<Stage>().LoadScene("Boot");
    return runtime;
}

}  // namespace Tarvelo
