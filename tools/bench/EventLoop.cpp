#include "tools/bench/EventLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "server/program/ReadyDispatcher.h"

namespace Tarvelo {

void EnsureApplication(bool isForManySockets) {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "brimvale-figures";
    static char* argv[] = {name, nullptr};
    if (isForManySockets)
        QCoreApplication::setEventDispatcher(std::make_unique<StandIn::ReadyDispatcher>().release());
    // It lives as long as the process.
    [[maybe_unused]] static const auto* application = new QCoreApplication(argc, argv);
}

void Await(const std::function<bool()>& isDone, int seconds, const std::string& what) {
    QElapsedTimer clock;
    clock.start();
    // Wakes the wait now and then, so that a time-out is seen also when nothing comes.
    QTimer nudge;
    nudge.start(50);
    QEventLoop loop;
    while (!isDone()) {
        if (clock.elapsed() > qint64{seconds} * 1000) throw std::runtime_error("Timed out: " + what);
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace Tarvelo
