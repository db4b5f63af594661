// The way back to the main thread for outside services, which answer on threads of their own.
#pragma once

#include <mutex>

#include "engine/core/Event.h"

namespace Tarvelo {

class MainThread {
public:
    // The result may be called on any thread, also after the run has ended. `callback` then runs at the
    // start of the next frame, if its owner still lives.
    template <class... Args>
    std::function<void(Args...)> Marshal(Callback<Args...> callback) {
        return [queue = queue, callback](Args... args) {
            const std::lock_guard lock(queue->mutex);
            queue->calls.push_back([callback, args...] { callback(args...); });
        };
    }

    // The frame's step.
    void Deliver();

private:
    struct Queue {
        std::mutex mutex;
        std::vector<std::function<void()>> calls;
    };
    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
};

}  // namespace Tarvelo
