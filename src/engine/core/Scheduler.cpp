/*
 * Advances the frame counter and the scaled clock, and runs whatever falls due by them. A started
 * routine runs at once to its first wait; the wait writes its terms into the routine's Task, and
 * ResumeRoutines or EndFrame resumes it once they are met. Stopped tasks and cancelled calls stay
 * listed, marked or emptied, until a walk over their list has ended, so indices hold while game
 * code runs.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Component.h"

namespace Tarvelo {

// Absorbs the error of durations given as float: 0.2f must be 12 frames, not 13.
constexpr double kTolerance = 1e-4;

// One started routine and those nested in it, which all share this record. `since` is the frame in
// which the current wait began, `until` its deadline.
struct Task {
    std::optional<Routine> routine;
    std::coroutine_handle<> waiting;  // The innermost of the nested routines.
    Wait::Kind kind = Wait::Kind::Frame;
    std::int64_t since = 0;
    double until = 0;
    std::function<bool()> condition;
    bool isExecuting = false;
    bool isOver = false;
};

// An empty callback marks a call that is done or cancelled.
struct DelayedCall {
    Callback<> callback;
    std::int64_t since = 0;
    double due = 0;
    double interval = 0;
};

void Wait::await_suspend(Routine::Frame frame) {
    const Scheduler& scheduler = Service<Scheduler>();
    Task& task = *frame.promise().task;
    task.waiting = frame;
    task.kind = kind;
    task.since = scheduler.FrameCount();
    // The deadline must be on the clock that IsDue later compares it with.
    task.until = seconds + (kind == Kind::RealSeconds ? scheduler.RealTime() : scheduler.Time());
    task.condition = std::move(condition);
}

bool RoutineHandle::IsRunning() const {
    const auto held = task.lock();
    return held && !held->isOver;
}

void RoutineHandle::Stop() {
    const auto held = task.lock();
    if (!held) return;
    held->isOver = true;
    // A coroutine must not be destroyed while it executes; Resume frees one that was stopped
    // during its own step.
    if (!held->isExecuting) held->routine.reset();
}

bool CallHandle::IsPending() const {
    const auto held = call.lock();
    return held && held->callback;
}

void CallHandle::Cancel() {
    if (const auto held = call.lock()) held->callback = {};
}

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& ownersRoutines) {
    const auto task = std::make_shared<Task>();
    // Set before the first step, because the first wait finds its Task through the promise.
    routine.frame.promise().task = task.get();
    task->waiting = routine.frame;
    task->routine.emplace(std::move(routine));
    tasks.push_back(task);
    // Listed before its first step, which may already stop all of its owner's routines.
    ownersRoutines.emplace_back(task);
    Resume(task);
    return RoutineHandle(task);
}

// The pointer is taken by value: the routine may start others, and `tasks` may then move its
// elements.
void Scheduler::Resume(std::shared_ptr<Task> task) {
    task->isExecuting = true;
    task->waiting.resume();
    task->isExecuting = false;
    if (task->routine->frame.done()) {
        task->isOver = true;
        // An error in a nested routine passes to its caller at the co_await; one that leaves the
        // outermost routine is rethrown here and logged.
        Guarded([&] { task->routine->await_resume(); });
    }
    if (task->isOver) task->routine.reset();
}

bool Scheduler::IsDue(const Task& task) const {
    // A wait never ends in the frame that began it, so even Seconds(0) takes one frame.
    if (task.isOver || task.since == frame) return false;
    switch (task.kind) {
        case Wait::Kind::Frame: return !task.condition || task.condition();
        case Wait::Kind::Seconds: return time + kTolerance >= task.until;
        case Wait::Kind::RealSeconds: return RealTime() + kTolerance >= task.until;
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

CallHandle Scheduler::After(double seconds, Callback<> callback, double interval) {
    calls.push_back(
        std::make_shared<DelayedCall>(DelayedCall{std::move(callback), frame, time + seconds, interval}));
    return CallHandle(calls.back());
}

void Scheduler::CancelCallsOf(const Object* owner) {
    for (const auto& call : calls) {
        if (call->callback.IsOwnedBy(owner)) call->callback = {};
    }
}

void Scheduler::BeginFrame() {
    ++frame;
    // At a time scale of 0.5 a frame adds 1/120 s, so Seconds(1) takes 120 frames. At 0 scaled
    // waits stand still, while frame and real-time waits go on.
    time += static_cast<double>(timeScale) / kFramesPerSecond;
}

// The lists below grow while they are walked, hence the indices.
void Scheduler::StartComponents() {
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i];
        // Marked as started before OnStart runs, so that it runs once. A component that is not
        // awake leaves the list unmarked.
        if (!component || !component->isAwake || std::exchange(component->isStarted, true)) continue;
        updating.push_back(component);
        Guarded([&] { component->OnStart(); });
    }
    starting.clear();
}

void Scheduler::UpdateComponents() {
    std::erase_if(updating, [](Component* component) { return !component || !component->hasUpdate; });
    for (Component* component : updating) {
        if (component && component->isAwake) Guarded([&] { component->OnUpdate(); });
    }
}

void Scheduler::RunDelayedCalls() {
    for (std::size_t i = 0; i < calls.size(); ++i) {
        DelayedCall& call = *calls[i];
        if (call.since == frame || time + kTolerance < call.due) continue;
        // Counted from the due time and not from now, so that lateness does not add up: with an
        // interval of 0.5, a call due at 1.0 is next due at 1.5.
        call.due += call.interval;
        // A single call is emptied before it runs and is no longer pending inside its own
        // callback. A repeating one runs from a copy, so it may cancel itself.
        const Callback<> callback = call.interval > 0 ? call.callback : std::exchange(call.callback, {});
        Guarded(callback);
    }
    std::erase_if(calls, [](const auto& call) { return !call->callback; });
}

void Scheduler::ResumeRoutines() {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        try {
            // The condition is game code and may stop this very routine, hence the second look at
            // isOver.
            if (IsDue(task) && !task.isOver) Resume(tasks[i]);
        } catch (const std::exception& fault) {
            Log::Error("A routine's condition failed: {}", fault.what());
            task.isOver = true;
        }
    }
}

void Scheduler::EndFrame() {
    // Routines started from here on wait for the next frame's end.
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // `since` is not checked, so a routine that began this wait earlier in the frame resumes
        // in the same frame.
        if (!tasks[i]->isOver && tasks[i]->kind == Wait::Kind::EndOfFrame) Resume(tasks[i]);
    }
    std::erase_if(tasks, [](const auto& task) { return task->isOver; });
}

}  // namespace Tarvelo
