// What the server's benchmarks share: the one application that their clients run in, and a wait on its
// events.
#pragma once

#include <functional>
#include <string>

namespace Tarvelo {

// Makes the application if there is none yet; with `isForManySockets` its loop wakes only for the sockets
// that are ready, as the server's does, which hundreds of mostly idle clients need. The first call decides.
void EnsureApplication(bool isForManySockets = false);
// Runs the event loop until `isDone`, or throws after `seconds`. It waits for events rather than looking for
// them without end, which took the processor from the server that it measures.
void Await(const std::function<bool()>& isDone, int seconds, const std::string& what);

}  // namespace Tarvelo
