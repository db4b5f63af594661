// Push messages: the subscription, and the banner for those that arrive while the game is in front.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct PushMessage;

// The node's property `uiNotification` is the path of the banner; without one, messages are only logged.
class PushHandler final : public Component {
public:
    void InitializePush();

private:
    void OnMessageReceived(const PushMessage& message);
};

class UINotification final : public Component {
public:
    // A banner that is up starts again with the new texts.
    void ShowNotofication(const std::string& title, const std::string& message);

private:
    Routine Animate();
    Routine Slide(Vec2 from, Vec2 to);

    RoutineHandle animation;
};

}  // namespace Tarvelo
