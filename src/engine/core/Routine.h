// Routines: coroutines that a component starts and the scheduler resumes over frames.
//
//     Routine Banner::Flash(int times) {
//         for (int i = 0; i < times; ++i) co_await Seconds(0.2f);
//         co_await Until([this] { return isReady; });
//         co_await SlideOut();  // Another routine, run as part of this one.
//     }
//
// Take parameters by value, and make no coroutine of a capturing lambda: both would dangle.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Tarvelo {

struct Task;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame ended) noexcept { return ended.promise().caller; }
        void await_resume() noexcept {}
    };

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        frame.promise().task = caller.promise().task;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}
    Frame frame;
};

// What a routine waits for; made by the functions below.
class Wait {
public:
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds };

    explicit Wait(Kind kind, double seconds = 0, std::function<bool()> condition = {})
        : kind(kind), seconds(seconds), condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    Kind kind;
    double seconds;
    std::function<bool()> condition;
};

inline Wait NextFrame() { return Wait(Wait::Kind::Frame); }
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
// At least one frame, however short.
inline Wait Seconds(double seconds) { return Wait(Wait::Kind::Seconds, seconds); }
// Unaffected by the time scale.
inline Wait RealSeconds(double seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }
// Tested once a frame, first on the next frame.
inline Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Frame, 0, std::move(condition));
}

// Names a started routine. A default one, or one whose routine has ended, is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

    bool IsRunning() const;
    // A routine that is executing right now still runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<Task> task;
};

}  // namespace Tarvelo
