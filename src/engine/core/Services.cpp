/*
 * Keeps the run's services in order of arrival and empties their static slots at the end, so that
 * another run can follow in the same process.
 */
#include "engine/core/Services.h"

#include <stdexcept>
#include <string>

namespace Tarvelo {

Services::Services() {
    if (Detail::serviceSlot<Services>) throw std::logic_error("The application is already running");
    Detail::serviceSlot<Services> = this;
}

Services::~Services() {
    while (!entries.empty()) {
        const Entry last = std::move(entries.back());
        entries.pop_back();
        // The slot is emptied first; the service itself ends with `last`, while those provided
        // before it can still be reached.
        last.withdraw();
    }
    Detail::serviceSlot<Services> = nullptr;
}

Services& Services::Current() { return Service<Services>(); }

void Detail::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error(std::string("Nothing provides the service ") + type.name());
}

}  // namespace Tarvelo
