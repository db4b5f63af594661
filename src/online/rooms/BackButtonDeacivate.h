// The back button of a public waiting room. For the first five seconds going back costs nothing: the ring
// on the button runs down, and when it is empty the button locks and the room's one handler is called,
// on which the room asks the server for a table. Going back within the window stops everything, so the
// handler is never called and nothing is sent.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tarvelo {

class Button;
class Image;

class BackButtonDeacivate final : public Component {
public:
    static constexpr float maxRefreshTime = 5;

    // `b1` and `b2` take the focus when the window closes: the first of them that shows.
    void Init(Button& b1, Button& b2);
    // Replaces the handler, so that one is registered at most.
    void AddTableInitDelegate(Callback<> handler);
    // Open: interactable, the ring full, no lock.
    void ResetAll();
    void StopRefreshTimer() { StopAllRoutines(); }
    // Also the delayed calls, for when the player goes back inside the window.
    void StopAll();
    // Closes the window.
    void StartTableInIt();

    float RefreshTimer() const { return refreshTimer; }

private:
    void OnEnable() override;
    void OnDisable() override { StopRefreshTimer(); }

    void LoadReferences();
    Routine UpdateRefreshTime();

    Button* btnBack = nullptr;
    Image* imgWaitTimeFill = nullptr;
    Node* imgBackDeactive = nullptr;
    Handle<Button> btn1;
    Handle<Button> btn2;
    float refreshTimer = maxRefreshTime;
    float fillRate = 1 / maxRefreshTime;
    Callback<> tableInitEvent;
    RoutineHandle window;
};

}  // namespace Tarvelo
