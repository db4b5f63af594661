// Everything that exists once per run of the application: devices, storage, the clock, and the game's
// own run-wide values. Keeping these here instead of in statics lets a test restart the application
// inside one process. Only one Services object exists at a time.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace Tarvelo {

namespace Detail {
template <class T>
inline T* serviceSlot = nullptr;
[[noreturn]] void ThrowMissingService(const std::type_info& type);
}  // namespace Detail

class Services {
public:
    Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    // Ends the services in the reverse order of their arrival.
    ~Services();

    static Services& Current();

    template <class Interface, class Implementation = Interface, class... Args>
    Implementation& Provide(Args&&... args) {
        auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
        Detail::serviceSlot<Interface> = service.get();
        entries.push_back({service, [] { Detail::serviceSlot<Interface> = nullptr; }});
        return *service;
    }

private:
    struct Entry {
        std::shared_ptr<void> service;
        void (*withdraw)();
    };
    std::vector<Entry> entries;
};

// The service provided as T; it is an error when there is none.
template <class T>
T& Service() {
    if (!Detail::serviceSlot<T>) Detail::ThrowMissingService(typeid(T));
    return *Detail::serviceSlot<T>;
}

// This run's T, made on first use. For values that would otherwise be mutable statics.
template <class T>
T& PerRun() {
    return Detail::serviceSlot<T> ? *Detail::serviceSlot<T> : Services::Current().Provide<T>();
}

}  // namespace Tarvelo
