// What the start of a window does, and what it leaves until the window has shown the game.
#pragma once

#include <QByteArray>
#include <QQuickWindow>
#include <functional>
#include <vector>

namespace Tarvelo::Desktop {

// The fonts compiled into the program, as the bytes where it keeps them: none is copied out.
std::vector<QByteArray> FontFiles();
// Runs `task` once the window has shown its first frame, at the next turn of the event loop: what that
// frame does not show waits for it, so that the game shows as soon as it can. Never once `context` has
// gone.
void AfterFirstFrame(QQuickWindow& window, QObject& context, std::function<void()> task);

}  // namespace Tarvelo::Desktop
