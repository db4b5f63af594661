// Weak references. Whatever can outlive its target (a static, a callback, a link across scenes) holds a
// Handle, which reads as null from the moment the target is destroyed.
#pragma once

#include <memory>
#include <stdexcept>

namespace Tarvelo {

// The base of everything that a Handle can name and that can own callbacks.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    bool IsAlive() const { return *alive; }

protected:
    // Makes all handles null ahead of the destructor.
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Handle;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target(target), alive(target ? static_cast<const Object*>(target)->alive : nullptr) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) throw std::logic_error("A null handle was used");
        return *target;
    }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace Tarvelo
