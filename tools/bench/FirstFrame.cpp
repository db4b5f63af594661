// Starts the game as brimvale does, waits for the first frame that shows it, prints the moment that frame
// was drawn (nanoseconds of the steady clock) and quits. brimvale-figures startup compares it with the
// moment it started the program. With --which-renderer it prints only the renderer that the window takes
// here, software or opengl, so that the bare window can be drawn with the same.
#include <QCoreApplication>
#include <iostream>

#include "engine/base/CommandLine.h"
#include "tools/bench/GameWindow.h"

namespace Tarvelo {
namespace {

void Run(const CommandLine& options) {
    bool hasStepped = false;
    Settings settings = DefaultSettings();
    const auto runtime = StartInAWindow(options.Value("--data-dir").value(), std::move(settings));
    QQuickWindow& window = GameWindow();
    // Frames drawn before the first step show the empty window, not the game.
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        if (!hasStepped) return;
        if (options.Has("--which-renderer")) {
            const bool isSoftware =
                window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
            std::cout << (isSoftware ? "software" : "opengl") << std::endl;
        } else {
            std::cout << std::chrono::steady_clock::now().time_since_epoch().count() << std::endl;
        }
        QCoreApplication::exit();
    });
    Desktop::RunWindow([&] {
        runtime->Step();
        hasStepped = true;
    });
}

}  // namespace
}  // namespace Tarvelo

int main(int argc, char** argv) try {
    Tarvelo::Run({argc, argv, {"--which-renderer"}, {"--data-dir"}});
} catch (const std::exception& failure) {
    std::cerr << "brimvale-first-frame: " << failure.what() << '\n';
    return 1;
}
