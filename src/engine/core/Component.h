// The base of every screen, manager and widget: behaviour that sits on a node.
//
// OnCreate runs at the first activation and OnEnable right after it, both inside the activating call,
// parents before children and in declared order on one node. OnStart runs before the component's first
// frame, OnUpdate in each frame, OnDisable on deactivation and before OnDestroy. A component that has
// never been live has had none of these, though its other members can be called.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

// Lets QML name the class in a node's `components`. Put it in the class's source file.
#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_ON_LINE(Type, __LINE__)
#define REGISTER_COMPONENT_ON_LINE(Type, line) REGISTER_COMPONENT_AS(Type, line)
#define REGISTER_COMPONENT_AS(Type, line) \
    static const bool kRegistered##line = ::Tarvelo::Component::Register<Type>(#Type)

namespace Tarvelo {

class Component : public Object {
public:
    Node& GetNode() const { return *node; }
    void SetActive(bool active) { node->SetActive(active); }
    bool IsActive() const { return node->IsActive(); }
    bool IsLive() const { return node->IsLive(); }

    // A component that is not enabled behaves as if its node were inactive, but keeps its routines.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);

    // These throw when the node or the component is missing.
    Node& Find(std::string_view path) const { return node->Find(path); }
    template <class T>
    T& Find(std::string_view path) const {
        return node->Find<T>(path);
    }
    template <class T>
    T& Get() const {
        return node->Get<T>();
    }
    template <class T>
    T& GetInParents() const {
        T* found = node->TryGetInParents<T>();
        return found ? *found : Get<T>();
    }

    // Runs the routine at once up to its first wait. It dies when the node stops being live, and does
    // not start on a node that is not.
    RoutineHandle StartRoutine(Routine routine);
    // Stops what `handle` names and keeps the new routine in it.
    void RestartRoutine(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();

    // Delayed calls of a method or lambda. They survive deactivation but not destruction.
    template <class Self>
    CallHandle Invoke(double seconds, void (Self::*method)(), double interval = 0) {
        return Service<Scheduler>().After(seconds, {static_cast<Self*>(this), method}, interval);
    }
    CallHandle Invoke(double seconds, std::function<void()> call, double interval = 0);
    void CancelInvokes();

    template <class T>
    static bool Register(const char* type) {
        return Register(type, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }

protected:
    // When the component is put on its node, live or not. For widgets, to read their QML configuration;
    // the nodes above may not be complete yet.
    virtual void OnAttach() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // Overrides do not call this one: it takes the component off the list of those updated.
    virtual void OnUpdate() { hasUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scheduler;
    friend class Stage;

    static bool Register(const char* type, std::unique_ptr<Component> (*make)());
    static std::unique_ptr<Component> Make(const std::string& type, const Node& node);
    void AttachTo(Node& owner);
    void MatchLiveness();
    void Notify(void (Component::*handler)());
    void Retire();

    Node* node = nullptr;
    std::vector<RoutineHandle> routines;
    bool isEnabled = true;
    bool isCreated = false;
    bool isAwake = false;  // Between its OnEnable and its OnDisable.
    bool isStarted = false;
    bool hasUpdate = true;
};

}  // namespace Tarvelo
