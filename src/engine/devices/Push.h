// The push-messaging service. It may call every function given to it on any thread.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tarvelo {

struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
    };

    std::optional<Notification> notification;
    // From the system tray, as opposed to arriving while the game is in the foreground.
    bool wasOpened = false;
    std::string from;
    std::string link;
    std::map<std::string, std::string> data;
};

// How an operation ended; without errors, it completed.
struct PushOutcome {
    struct Error {
        std::optional<int> code;  // For the service's own errors.
        std::string text;
    };

    bool isCanceled = false;
    std::vector<Error> errors;
};

class PushService {
public:
    using Done = std::function<void(PushOutcome)>;

    virtual ~PushService() = default;

    // Registers the device.
    virtual void Listen(std::function<void(PushMessage)> onMessage, std::function<void()> onToken) = 0;
    virtual void Subscribe(const std::string& topic, Done done) = 0;
    virtual void RequestPermission(Done done) = 0;
};

// Registers nowhere, so the only messages are those handed to Deliver.
class LocalPush final : public PushService {
public:
    void Listen(std::function<void(PushMessage)> onMessage, std::function<void()> /*onToken*/) override {
        listener = std::move(onMessage);
    }
    void Subscribe(const std::string& /*topic*/, Done done) override { done({}); }
    void RequestPermission(Done done) override { done({}); }

    void Deliver(PushMessage message) const {
        if (listener) listener(std::move(message));
    }

private:
    std::function<void(PushMessage)> listener;
};

}  // namespace Tarvelo
