#include "server/program/ReadyDispatcher.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/base/Log.h"

namespace Tarvelo::StandIn {
namespace {

// What each kind of notifier hears. A socket that has failed or hung up is told to whoever reads or writes
// it, who then learns why.
constexpr std::array<std::uint32_t, 3> kHeard{EPOLLIN | EPOLLHUP | EPOLLERR, EPOLLOUT | EPOLLHUP | EPOLLERR,
                                              EPOLLPRI};
constexpr std::array<std::uint32_t, 3> kWanted{EPOLLIN, EPOLLOUT, EPOLLPRI};

int Checked(int result, const char* what) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), what);
    return result;
}

}  // namespace

ReadyDispatcher::ReadyDispatcher()
    : ready(Checked(epoll_create1(EPOLL_CLOEXEC), "epoll_create1")),
      wakes(Checked(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "eventfd")) {
    epoll_event event{.events = EPOLLIN, .data = {.fd = wakes}};
    Checked(epoll_ctl(ready, EPOLL_CTL_ADD, wakes, &event), "epoll_ctl");
}

ReadyDispatcher::~ReadyDispatcher() {
    close(wakes);
    close(ready);
}

bool ReadyDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
    isInterrupted = false;
    emit awake();
    QCoreApplication::sendPostedEvents();

    // Whatever is posted from now on wakes the wait.
    const int wait = WaitFor(flags);
    if (wait != 0) emit aboutToBlock();
    int readyCount = 0;
    do {
        readyCount = epoll_wait(ready, readyEvents.data(), std::ssize(readyEvents), wait);
    } while (readyCount < 0 && errno == EINTR);
    if (wait != 0) emit awake();

    bool hasServed = false;
    if (!(flags & QEventLoop::ExcludeSocketNotifiers)) hasServed = ServeSockets(std::max(readyCount, 0));
    if (!(flags & QEventLoop::X11ExcludeTimers)) hasServed = ServeTimers() || hasServed;
    return hasServed;
}

int ReadyDispatcher::WaitFor(QEventLoop::ProcessEventsFlags flags) const {
    if (!(flags & QEventLoop::WaitForMoreEvents) || isInterrupted) return 0;
    if (schedule.empty()) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(schedule.begin()->first - Clock::now());
    return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
}

// A notifier may end another, or itself, and the table of sockets with it: each is looked up again.
bool ReadyDispatcher::ServeSockets(int readyCount) {
    bool hasServed = false;
    std::vector<epoll_event> events(readyEvents.begin(), readyEvents.begin() + readyCount);
    for (const epoll_event& event : events) {
        if (event.data.fd == wakes) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto read = ::read(wakes, &count, sizeof count);
            hasServed = true;
            continue;
        }
        for (std::size_t type = 0; type < kHeard.size(); ++type) {
            if (!(event.events & kHeard[type])) continue;
            const auto found = sockets.find(event.data.fd);
            if (found == sockets.end() || found->second[type] == nullptr) continue;
            QEvent activated(QEvent::SockAct);
            QCoreApplication::sendEvent(found->second[type], &activated);
            hasServed = true;
        }
    }
    return hasServed;
}

// Each timer that is due when they are served fires once, so that a timer of no interval lets the sockets
// have their turn.
bool ReadyDispatcher::ServeTimers() {
    const Clock::time_point now = Clock::now();
    std::vector<int> due;
    for (auto next = schedule.begin(); next != schedule.end() && next->first <= now; ++next)
        due.push_back(next->second);
    for (const int id : due) {
        // One that an earlier one stopped is gone, and one it started again, under the same id, is not due.
        const auto found = timers.find(id);
        if (found == timers.end() || found->second.due > now) continue;
        Timer& timer = found->second;
        // A repeating timer keeps its beat; one that has fallen behind skips what it missed.
        schedule.erase({timer.due, id});
        timer.due += timer.interval;
        if (timer.due < now) timer.due = now + timer.interval;
        schedule.emplace(timer.due, id);
        QTimerEvent fired(id);
        QCoreApplication::sendEvent(timer.object, &fired);
    }
    return !due.empty();
}

void ReadyDispatcher::registerSocketNotifier(QSocketNotifier* notifier) {
    const auto socket = static_cast<int>(notifier->socket());
    Notifiers& notifiers = sockets[socket];
    notifiers[static_cast<std::size_t>(notifier->type())] = notifier;
    Watch(socket, notifiers);
}

void ReadyDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier) {
    const auto socket = static_cast<int>(notifier->socket());
    const auto found = sockets.find(socket);
    if (found == sockets.end()) return;
    QSocketNotifier*& slot = found->second[static_cast<std::size_t>(notifier->type())];
    if (slot == notifier) slot = nullptr;
    const Notifiers notifiers = found->second;
    if (std::ranges::all_of(notifiers, [](const QSocketNotifier* each) { return each == nullptr; }))
        sockets.erase(found);
    Watch(socket, notifiers);
}

// A socket closed while watched has left the kernel's set by itself, and its number may return for another.
void ReadyDispatcher::Watch(int socket, const Notifiers& notifiers) {
    epoll_event event{.events = 0, .data = {.fd = socket}};
    for (std::size_t type = 0; type < notifiers.size(); ++type) {
        if (notifiers[type]) event.events |= kWanted[type];
    }
    if (event.events == 0) {
        epoll_ctl(ready, EPOLL_CTL_DEL, socket, nullptr);
        return;
    }
    if (epoll_ctl(ready, EPOLL_CTL_MOD, socket, &event) == 0) return;
    if (errno == ENOENT && epoll_ctl(ready, EPOLL_CTL_ADD, socket, &event) == 0) return;
    // Such as a plain file, which epoll cannot watch; nothing here asks for one.
    Log::Warning("Server: descriptor {} cannot be watched: {}", socket, std::strerror(errno));
}

void ReadyDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) {
    unregisterTimer(timerId);
    const std::chrono::milliseconds every(interval);
    const Timer& timer = timers[timerId] = {
        .object = object, .interval = every, .type = timerType, .due = Clock::now() + every};
    schedule.emplace(timer.due, timerId);
}

bool ReadyDispatcher::unregisterTimer(int timerId) {
    const auto found = timers.find(timerId);
    if (found == timers.end()) return false;
    schedule.erase({found->second.due, timerId});
    timers.erase(found);
    return true;
}

bool ReadyDispatcher::unregisterTimers(QObject* object) {
    std::vector<int> owned;
    for (const auto& [id, timer] : timers) {
        if (timer.object == object) owned.push_back(id);
    }
    for (const int id : owned) unregisterTimer(id);
    return !owned.empty();
}

QList<QAbstractEventDispatcher::TimerInfo> ReadyDispatcher::registeredTimers(QObject* object) const {
    QList<TimerInfo> found;
    for (const auto& [id, timer] : timers) {
        if (timer.object == object)
            found.emplace_back(id, static_cast<int>(timer.interval.count()), timer.type);
    }
    return found;
}

int ReadyDispatcher::remainingTime(int timerId) {
    const auto found = timers.find(timerId);
    if (found == timers.end()) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(found->second.due - Clock::now());
    return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
}

void ReadyDispatcher::wakeUp() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(wakes, &one, sizeof one);
}

void ReadyDispatcher::interrupt() {
    isInterrupted = true;
    wakeUp();
}

}  // namespace Tarvelo::StandIn
