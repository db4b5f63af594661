/*
 * Runs the queued calls outside the lock, so one may queue more without deadlocking.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Scheduler.h"

namespace Tarvelo {

void MainThread::Deliver() {
    std::unique_lock lock(queue->mutex);
    const auto due = std::exchange(queue->calls, {});
    lock.unlock();
    for (const auto& call : due) Guarded(call);
}

}  // namespace Tarvelo
