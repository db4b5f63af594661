// The server's event loop, on a thread of its own: what the listener asks of Qt's timers, sockets and
// queued calls.
#include "server/program/ReadyDispatcher.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <future>
#include <thread>

#include "engine/qt/Desktop.h"

namespace Tarvelo {
namespace {

using namespace std::chrono_literals;

// Far beyond what any of it takes: only a fault waits so long.
constexpr auto kPatience = 20s;

class ReadyLoop : public testing::Test {
protected:
    ReadyLoop() {
        Desktop::StartHeadless();
        thread.setEventDispatcher(std::make_unique<StandIn::ReadyDispatcher>().release());
        thread.start();
        context.moveToThread(&thread);
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), 0);
    }
    ~ReadyLoop() override {
        thread.quit();
        thread.wait();
        for (const int end : ends) close(end);
    }

    // Runs `work` on the loop's thread and waits for it; a loop that never runs it is a fault.
    void OnLoop(std::function<void()> work) {
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> isDone = done->get_future();
        QMetaObject::invokeMethod(&context, [work = std::move(work), done] {
            work();
            done->set_value();
        });
        if (isDone.wait_for(kPatience) != std::future_status::ready) {
            ADD_FAILURE() << "the loop did not run what was posted to it";
            std::abort();
        }
    }

    // Asks on the loop's thread until `condition` holds.
    void LoopUntil(const std::function<bool()>& condition) {
        const auto giveUpAt = std::chrono::steady_clock::now() + kPatience;
        bool holds = false;
        while (!holds && std::chrono::steady_clock::now() < giveUpAt) {
            OnLoop([&] { holds = condition(); });
            if (!holds) std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(holds);
    }

    void Say(std::string_view text) const {
        ASSERT_EQ(write(ends[1], text.data(), text.size()), std::ssize(text));
    }

    QThread thread;
    QObject context;
    std::array<int, 2> ends{};
};

TEST_F(ReadyLoop, FiresTimersInTheirOrderAndHearsWhatASocketSays) {
    std::vector<std::string> fired;
    std::vector<std::string> heard;
    int beats = 0;
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<QTimer> beat;
    OnLoop([&] {
        beat = std::make_unique<QTimer>();
        beat->callOnTimeout([&] {
            if (++beats == 3) beat->stop();
        });
        beat->start(5ms);
        QTimer::singleShot(30ms, &context, [&] { fired.push_back("late"); });
        QTimer::singleShot(10ms, &context, [&] { fired.push_back("soon"); });
        notifier = std::make_unique<QSocketNotifier>(ends[0], QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, &context, [&] {
            std::array<char, 16> text{};
            const auto length = read(ends[0], text.data(), text.size());
            heard.emplace_back(text.data(), std::max<ssize_t>(length, 0));
        });
        // The loop comes back late, when both are due at once.
        std::this_thread::sleep_for(40ms);
    });
    Say("hello");
    LoopUntil([&] { return heard.size() == 1; });
    Say("bye");
    LoopUntil([&] { return heard.size() == 2 && fired.size() == 2 && beats == 3; });
    OnLoop([&] {
        notifier.reset();
        beat.reset();
    });
    EXPECT_THAT(fired, testing::ElementsAre("soon", "late"));
    EXPECT_THAT(heard, testing::ElementsAre("hello", "bye"));
    EXPECT_EQ(beats, 3);
}

// Qt gives a stopped timer's id to the next timer started, so a timer restarted while others fire keeps its
// id, and with it its place among those due.
TEST_F(ReadyLoop, FiresNoTimerThatAnotherPutOffInTheSameRound) {
    int putOffFired = 0;
    std::unique_ptr<QTimer> first;
    std::unique_ptr<QTimer> putOff;
    OnLoop([&] {
        first = std::make_unique<QTimer>();
        putOff = std::make_unique<QTimer>();
        first->setSingleShot(true);
        putOff->setSingleShot(true);
        putOff->callOnTimeout([&] { ++putOffFired; });
        first->callOnTimeout([&] { putOff->start(kPatience); });
        first->start(5ms);
        putOff->start(10ms);
        // The loop comes back late, when both are due at once.
        std::this_thread::sleep_for(40ms);
    });
    LoopUntil([&] { return !first->isActive(); });
    OnLoop([&] {
        EXPECT_EQ(putOffFired, 0);
        EXPECT_TRUE(putOff->isActive());
        first.reset();
        putOff.reset();
    });
}

// The listener serves its sockets' frames in rounds on a timer of no interval, and reads them between rounds.
TEST_F(ReadyLoop, LetsTheSocketsInBetweenTheRoundsOfATimerOfNoInterval) {
    int rounds = 0;
    int roundsWhenHeard = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<QTimer> serving;
    std::promise<void> isHeard;
    OnLoop([&] {
        serving = std::make_unique<QTimer>();
        serving->callOnTimeout([&] { ++rounds; });
        serving->start(0);
        notifier = std::make_unique<QSocketNotifier>(ends[0], QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, &context, [&] {
            notifier->setEnabled(false);
            roundsWhenHeard = rounds;
            isHeard.set_value();
        });
    });
    Say("x");
    ASSERT_EQ(isHeard.get_future().wait_for(kPatience), std::future_status::ready);
    OnLoop([&] {
        EXPECT_GT(rounds, roundsWhenHeard);
        EXPECT_GE(roundsWhenHeard, 0);
        serving.reset();
        notifier.reset();
    });
}

// A handler may stop a timer due later in its round, start one twice over, or delete the object of another:
// none of those fires in that round, and what was started fires once, in a round to come.
TEST_F(ReadyLoop, FiresNeitherAStoppedTimerNorOneOfADeletedObjectInTheSameRound) {
    std::vector<std::string> fired;
    std::unique_ptr<QTimer> first;
    std::unique_ptr<QTimer> stopped;
    std::unique_ptr<QTimer> twice;
    std::unique_ptr<QTimer> last;
    QObject* owner = nullptr;
    OnLoop([&] {
        first = std::make_unique<QTimer>();
        stopped = std::make_unique<QTimer>();
        twice = std::make_unique<QTimer>();
        last = std::make_unique<QTimer>();
        owner = new QObject;
        const auto note = [&](QTimer& timer, const char* name) {
            timer.setSingleShot(true);
            timer.callOnTimeout([&fired, name] { fired.emplace_back(name); });
        };
        note(*stopped, "stopped");
        note(*twice, "twice");
        note(*last, "last");
        first->setSingleShot(true);
        first->callOnTimeout([&] {
            fired.emplace_back("first");
            stopped->stop();
            twice->start(0);
            twice->start(0);
            delete owner;
        });
        first->start(5ms);
        stopped->start(6ms);
        twice->start(7ms);
        QTimer::singleShot(8ms, owner, [&] { fired.emplace_back("owned"); });
        last->start(9ms);
        // The loop comes back late, when all are due at once.
        std::this_thread::sleep_for(40ms);
    });
    LoopUntil([&] { return fired.size() >= 3; });
    OnLoop([&] {
        EXPECT_THAT(fired, testing::ElementsAre("first", "last", "twice"));
        EXPECT_FALSE(stopped->isActive());
        first.reset();
        stopped.reset();
        twice.reset();
        last.reset();
    });
}

}  // namespace
}  // namespace Tarvelo
