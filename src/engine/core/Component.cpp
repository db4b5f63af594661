/*
 * Maps component type names to factories and turns changes in a node's state into life-cycle
 * calls. MatchLiveness compares what the component was last told with what holds now and runs the
 * handlers for the difference; SetEnabled, Retire and the node's own passes go through it.
 * Routines and delayed calls are handed to the Scheduler.
 */
#include "engine/core/Component.h"

#include <map>

namespace Tarvelo {
namespace {

// A local static is built on first use, so registrations that run during static initialisation
// find it ready in whatever order the source files come.
auto& Registry() {
    static std::map<std::string, std::unique_ptr<Component> (*)()> registry;
    return registry;
}

}  // namespace

bool Component::Register(const char* type, std::unique_ptr<Component> (*make)()) {
    if (!Registry().emplace(type, make).second) Log::Error("Two components are registered as {}", type);
    return true;
}

std::unique_ptr<Component> Component::Make(const std::string& type, const Node& node) {
    const auto found = Registry().find(type);
    if (found == Registry().end()) {
        throw std::out_of_range(fmt::format("{} names the unknown component {}", node.Path(), type));
    }
    return found->second();
}

void Component::AttachTo(Node& owner) {
    node = &owner;
    OnAttach();
}

void Component::MatchLiveness() {
    if (!node->IsLive()) {
        StopAllRoutines();
    } else if (!std::exchange(isCreated, true)) {
        Guarded([this] { OnCreate(); });
    }

    const bool shouldBeAwake = node->IsLive() && isEnabled;
    // The flag changes before the handler runs, so a handler that switches its own node or
    // component comes back here and meets the new state.
    if (std::exchange(isAwake, shouldBeAwake) == shouldBeAwake) return;
    if (isAwake && !isStarted) Service<Scheduler>().starting.push_back(this);
    Guarded([this] { isAwake ? OnEnable() : OnDisable(); });
}

void Component::Notify(void (Component::*handler)()) {
    if (isAwake) Guarded([&] { (this->*handler)(); });
}

void Component::Retire() {
    MatchLiveness();
    if (std::exchange(isCreated, false)) Guarded([this] { OnDestroy(); });
    Expire();
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    // Before creation the flag is merely stored: a component disabled by then still gets OnCreate
    // at its first activation, but not OnEnable.
    if (isCreated) MatchLiveness();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node->IsLive()) {
        Log::Debug("A routine was not started because {} is not live", node->Path());
        return {};
    }
    std::erase_if(routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    return Service<Scheduler>().Start(std::move(routine), routines);
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    const RoutineHandle started = StartRoutine(std::move(routine));
    // Its first step may have come back here and left a successor in `handle`, which then stands.
    if (!handle.IsRunning()) handle = started;
}

void Component::StopAllRoutines() {
    for (RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

CallHandle Component::Invoke(double seconds, std::function<void()> call, double interval) {
    return Service<Scheduler>().After(seconds, {this, std::move(call)}, interval);
}

void Component::CancelInvokes() { Service<Scheduler>().CancelCallsOf(this); }

}  // namespace Tarvelo
