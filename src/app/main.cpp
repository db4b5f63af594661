/*
 * Turns the command line into a running game. Run() layers the settings, checks them while a
 * failure can still be told on the terminal, then starts the runtime and steps it from the
 * window's loop. Errors travel as exceptions to main(), which prints them and returns 1.
 */
#include <random>

#include "app/Application.h"
#include "cipher/PayloadCipher.h"
#include "data/prefs/PlayerPrefsPlus.h"
#include "data/static/ServerAddresses.h"
#include "engine/base/CommandLine.h"
#include "engine/base/DateTime.h"
#include "engine/net/Network.h"
#include "engine/qt/Desktop.h"

namespace Tarvelo {
namespace {

constexpr const char* kUsage = R"(Brimvale: Ludo and Snakes and Ladders for the television.

Usage: brimvale [OPTION]...
  --fullscreen      fill the screen
  --data-dir DIR    keep the player's data in DIR instead of {}
  --settings FILE   override built-in settings; the names are those of assets/settings.conf
  --server URL      play on this server, such as http://192.0.2.7:7420 or https://192.0.2.7:7420
  --renderer NAME   draw with opengl or software; auto, the default, takes OpenGL only where it runs on
                    a graphics card
  --version         print the version
  --help            print this text

Keys: the arrows move, Enter selects, Escape goes back.
)";

void Run(const CommandLine& options) {
    // Answered before any settings are read, so the help appears even when the settings file is
    // broken.
    if (options.Has("--help")) return fmt::print(fmt::runtime(kUsage), Desktop::DefaultDataFolder().string());

    Settings settings = DefaultSettings();
    // The order sets the precedence: the file overrides the defaults, and the options override the
    // file. A server.url in the file thus gives way to --server.
    if (const auto file = options.Value("--settings")) ReadSettingsFile(*file, settings);
    if (const auto url = options.Value("--server")) settings.Set("server.url", *url);
    if (const auto renderer = options.Value("--renderer")) settings.Set("display.renderer", *renderer);
    // The version is itself a setting, so it is read after the file, and an unreadable file stops
    // this option too.
    if (options.Has("--version")) return fmt::print("Brimvale {}\n", settings.Get("version"));
    // These refuse a malformed address or key now, with a clear message.
    const ServerAddresses addresses(settings);
    const PayloadCipher cipher(settings);
    const AESEncryption statisticsCipher(settings);
    PlayerPrefsPlus::CheckFileKey(settings);
    const Renderer renderer = RendererOf(settings);

    // The local settings are moved away here, so the checks above must come earlier, and the
    // device callback reads them through Service<Settings>(). The callback holds options and
    // renderer by reference; both outlive the runtime.
    const auto runtime = StartApplication({
        .dataFolder = options.Value("--data-dir").value_or(Desktop::DefaultDataFolder()),
        .seed = std::random_device()(),
        .settings = std::move(settings),
        .provideDevices =
            [&](Services& services) {
                services.Provide<Clock, SystemClock>();
                Desktop::ProvideWindow(services, "Brimvale", options.Has("--fullscreen"), renderer);
                // The network takes the clock, so the clock must be provided before it.
                services.Provide<Network>(Service<Clock>(),
                                          MakeSystemTransport(Service<Settings>().Get("server.url"),
                                                              Service<Settings>().Get("server.caFile")));
            },
    });
    Desktop::RunWindow([&] { runtime->Step(); });
}

}  // namespace
}  // namespace Tarvelo

int main(int argc, char** argv) try {
    Tarvelo::Run({argc,
                  argv,
                  {"--help", "--version", "--fullscreen"},
                  {"--data-dir", "--settings", "--server", "--renderer"}});
} catch (const std::exception& failure) {
    fmt::print(stderr, "brimvale: {}\n", failure.what());
    return 1;
}
