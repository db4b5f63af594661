// Runs a thread's event loop on epoll: each wait costs the same however many sockets are open. Qt's own
// dispatchers hand the kernel every socket at every turn of the loop, which with a few hundred players, most
// of them idle at any moment, took half of the server's time.
//
// Set it before the thread's first event loop: for the main thread before the QCoreApplication is made
// (QCoreApplication::setEventDispatcher), for another with QThread::setEventDispatcher before it starts.
// Timers are kept to the millisecond whatever their type.
#pragma once

#include <sys/epoll.h>

#include <QAbstractEventDispatcher>
#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <set>
#include <unordered_map>

namespace Tarvelo::StandIn {

class ReadyDispatcher final : public QAbstractEventDispatcher {
public:
    ReadyDispatcher();
    ~ReadyDispatcher() override;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;
    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;
    void wakeUp() override;
    void interrupt() override;

private:
    using Clock = std::chrono::steady_clock;

    struct Timer {
        QObject* object;
        std::chrono::milliseconds interval;
        Qt::TimerType type;
        Clock::time_point due;
    };

    // Read, write and exception, as QSocketNotifier::Type numbers them.
    using Notifiers = std::array<QSocketNotifier*, 3>;

    // Tells the kernel which of the socket's events are wanted now.
    void Watch(int socket, const Notifiers& notifiers);
    int WaitFor(QEventLoop::ProcessEventsFlags flags) const;
    bool ServeSockets(int readyCount);
    bool ServeTimers();

    const int ready;
    const int wakes;
    std::atomic<bool> isInterrupted = false;
    std::unordered_map<int, Notifiers> sockets;
    std::map<int, Timer> timers;
    // The timers by when they are due, then by id.
    std::set<std::pair<Clock::time_point, int>> schedule;
    std::array<epoll_event, 256> readyEvents{};
};

}  // namespace Tarvelo::StandIn
