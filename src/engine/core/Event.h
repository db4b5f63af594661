// Callbacks and events. Every callback has an owner and is skipped once that owner is destroyed.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace Tarvelo {

// One call, written {this, &Screen::OnReply} or {this, [this](int x) { ... }}. It may be empty.
// Two callbacks are equal when they name the same method of the same object; lambdas equal nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : owner(owner) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function == sizeof method);
            std::memcpy(method.data(), &function, sizeof function);
            call = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        } else {
            call = std::move(function);
        }
    }

    // The callback may be replaced or cleared by the call itself.
    void operator()(Args... args) const {
        if (*this) std::function{call}(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return owner.Get() != nullptr; }
    bool IsOwnedBy(const Object* object) const { return owner.Get() == object; }
    bool operator==(const Callback& other) const {
        return other.IsOwnedBy(owner) && method == other.method && method != Method{};
    }

private:
    using Method = std::array<std::size_t, 2>;

    Handle<const Object> owner;
    Method method{};
    std::function<void(Args...)> call;
};

// Handlers run at once, in the order added. A dispatch serves those that were there when it began,
// whatever they add or remove. A handler added twice runs twice and is removed one copy at a time.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> handler) {
        std::erase_if(handlers, [](const auto& old) { return !old; });
        if (handler) handlers.push_back(std::move(handler));
    }
    void Add(auto* owner, auto function) { Add({owner, std::move(function)}); }

    void Remove(const Callback<Args...>& handler) {
        const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (last != handlers.rend()) handlers.erase(std::next(last).base());
    }
    void Remove(auto* owner, auto method) { Remove({owner, method}); }

    void RemoveAll(const Object* owner) {
        std::erase_if(handlers, [owner](const auto& handler) { return handler.IsOwnedBy(owner); });
    }
    void Clear() { handlers.clear(); }

    int Count() const {
        return static_cast<int>(std::ranges::count_if(handlers, [](const auto& h) { return bool(h); }));
    }

    void operator()(Args... args) const {
        for (const auto& handler : std::vector(handlers)) handler(args...);
    }

private:
    std::vector<Callback<Args...>> handlers;
};

}  // namespace Tarvelo
