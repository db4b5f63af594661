// Game time and everything that waits for it: routines, delayed calls, first frames and updates.
// Logic steps at a fixed 60 Hz. Components reach most of this through their own members.
#pragma once

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"

namespace Tarvelo {

class Component;
struct DelayedCall;

// Names a delayed or repeating call. A default one is harmless.
class CallHandle {
public:
    CallHandle() = default;
    explicit CallHandle(std::weak_ptr<DelayedCall> call) : call(std::move(call)) {}

    bool IsPending() const;
    void Cancel();

private:
    std::weak_ptr<DelayedCall> call;
};

class Scheduler {
public:
    static constexpr int kFramesPerSecond = 60;

    float timeScale = 1;

    std::int64_t FrameCount() const { return frame; }
    // Seconds since the start, scaled and not.
    double Time() const { return time; }
    double RealTime() const { return static_cast<double>(frame) / kFramesPerSecond; }

    // Runs `callback` after scaled seconds, in a later frame; with an interval, again and again.
    CallHandle After(double seconds, Callback<> callback, double interval = 0);
    void CancelCallsOf(const Object* owner);

    // The steps of a frame, in the order in which the loop takes them.
    void BeginFrame();
    void StartComponents();
    void UpdateComponents();
    void RunDelayedCalls();
    void ResumeRoutines();
    void EndFrame();

private:
    friend class Component;
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& ownersRoutines);
    static void Resume(std::shared_ptr<Task> task);
    bool IsDue(const Task& task) const;

    std::int64_t frame = 0;
    double time = 0;
    std::vector<std::shared_ptr<Task>> tasks;
    std::vector<std::shared_ptr<DelayedCall>> calls;
    std::vector<Handle<Component>> starting;
    std::vector<Handle<Component>> updating;
};

// The scaled duration of a frame, in seconds.
inline float DeltaTime() { return Service<Scheduler>().timeScale / Scheduler::kFramesPerSecond; }

// Where the engine calls the game: a fault ends that one call with an error line, not the evening.
void Guarded(const auto& call) {
    try {
        call();
    } catch (const std::exception& fault) {
        Log::Error("{}", fault.what());
    }
}

}  // namespace Tarvelo
