/*
 * Subscribes to a push topic and shows arriving notifications in a banner that slides in, waits
 * and slides out. InitializePush hands the push service callbacks marshalled through MainThread;
 * the one for messages writes the log and, when a banner is due, calls UINotification. That keeps
 * a single animation routine, made of two slides and a wait, which moves the BG child.
 */
#include "shell/services/PushHandler.h"

#include "engine/core/MainThread.h"
#include "engine/devices/Push.h"
#include "engine/ui/Graphics.h"

namespace Tarvelo {

REGISTER_COMPONENT(PushHandler);
REGISTER_COMPONENT(UINotification);

namespace {

constexpr const char* kTopic = "yarrowin";

// Above the stage, and just inside its upper margin.
constexpr Vec2 kOffPosition{0, 750};
constexpr Vec2 kOnPosition{0, 400};
constexpr float kAnimationTime = 0.2f;
constexpr float kTimeWait = 3;

// A cancelled outcome is logged as that alone, even if it has errors. An error with code 5 gets
// "Error.5: " before its text; one without a code logs just the text.
void LogOutcome(const char* operation, const PushOutcome& outcome) {
    if (outcome.isCanceled) return Log::Warning("{} canceled.", operation);
    if (outcome.errors.empty()) return Log::Debug("{} completed", operation);
    Log::Warning("{} encounted an error.", operation);
    for (const PushOutcome::Error& error : outcome.errors) {
        Log::Warning("{}{}", error.code ? fmt::format("Error.{0}: ", *error.code) : "", error.text);
    }
}

}  // namespace

void PushHandler::InitializePush() {
    auto& push = Service<PushService>();
    auto& mainThread = Service<MainThread>();
    const auto logAs = [&](const char* operation) {
        return mainThread.Marshal<PushOutcome>({this, std::bind_front(LogOutcome, operation)});
    };
    push.Listen(mainThread.Marshal<PushMessage>({this, &PushHandler::OnMessageReceived}),
                mainThread.Marshal(Callback<>(this, [] { Log::Debug("Received a registration token"); })));
    push.Subscribe(kTopic, logAs("SubscribeAsync"));
    Log::Debug("Push set-up called");
    push.RequestPermission(logAs("RequestPermissionAsync"));
}

void PushHandler::OnMessageReceived(const PushMessage& message) {
    if (message.notification) {
        Log::Debug("title: {}", message.notification->title);
        Log::Debug("body: {}", message.notification->body);
        const auto banner = GetNode().Config<std::string>("uiNotification");
        // A message with `wasOpened` set gets no banner. The heading is fixed and the
        // notification's title takes the message line; its body is only logged.
        if (!message.wasOpened && !banner.empty()) {
            Find<UINotification>(banner).ShowNotofication("NOTIFICATION", message.notification->title);
        }
    }
    if (!message.from.empty()) Log::Debug("from: {}", message.from);
    if (!message.link.empty()) Log::Debug("link: {}", message.link);
    if (!message.data.empty()) Log::Debug("data:");
}

void UINotification::ShowNotofication(const std::string& title, const std::string& message) {
    SetActive(true);
    Find<Text>("BG/TextTitle").SetText(title);
    Find<Text>("BG/TextMessage").SetText(message);
    // Restarted through the handle, so that two animations do not move BG at once.
    RestartRoutine(animation, Animate());
}

Routine UINotification::Animate() {
    Find("BG").SetActive(true);
    co_await Slide(kOffPosition, kOnPosition);
    co_await Seconds(kTimeWait);
    co_await Slide(kOnPosition, kOffPosition);
    Find("BG").SetActive(false);
}

Routine UINotification::Slide(Vec2 from, Vec2 to) {
    for (float elapsed = 0; elapsed < kAnimationTime; elapsed += DeltaTime()) {
        // From 750 to 400, 0.1 s of the 0.2 s gives a height of 575.
        Find("BG").SetPosition(Lerp(from, to, elapsed / kAnimationTime));
        co_await NextFrame();
    }
    // The loop ends without drawing the full time, so the end position is set exactly here.
    Find("BG").SetPosition(to);
}

}  // namespace Tarvelo
