#include "shell/focus/FocusFeedback.h"

#include "engine/core/Resting.h"
#include "engine/core/Stage.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selection.h"

namespace Tarvelo {

REGISTER_COMPONENT(ButtonEventHandler);
REGISTER_COMPONENT(ButtonHighlightEventHandler);
REGISTER_COMPONENT(ToggleEventHandler);
REGISTER_COMPONENT(InputFieldEventHandler);
REGISTER_COMPONENT(HighlightButtonHandler);

namespace {

constexpr Color kHighlightTint{0, 255, 39, 1};
constexpr float kPulseSeconds = 0.2f;

// Whether a screen of the same layer as the one that holds `node` came later and lies over it. A control that
// shows again under a popup, as the wheel does once a video over it has earned a spin while a challenge
// came, leaves the focus on the popup, and its screen takes it back when the popup closes. A video or a
// keyboard, of a higher layer, gives the focus back to what took it beneath.
bool IsCovered(Node& node) {
    Node* screen = &node;
    while (screen && screen->FocusLayer() <= 0) screen = screen->Parent();
    if (!screen) return false;
    for (Node* other : Service<Stage>().Root().LiveNodes()) {
        if (other->FocusLayer() == screen->FocusLayer() && other->LiveSince() > screen->LiveSince() &&
            !node.IsWithin(*other))
            return true;
    }
    return false;
}

}  // namespace

void FocusFeedback::OnCreate() {
    // A toggle that a HighlightButtonHandler equips may have none.
    highlight = GetNode().TryFind("Highlight");
    btnState = highlight && highlight->IsActive();
    animated = pulses == Pulses::Highlight && highlight ? highlight : &GetNode();
    // The kit's controls are drawn from one picture while the whole of them pulses: see Control.qml.
    keepsDrawing = pulses == Pulses::Control && animated->Has("pulsing");
    ogScale = animated->Scale();
    Get<Selectable>().onSelect.Add(this, &FocusFeedback::OnSelect);
    Get<Selectable>().onDeselect.Add(this, &FocusFeedback::OnDeselect);
}

void FocusFeedback::OnEnable() {
    auto& control = Get<Selectable>();
    if (control.IsSelected()) {
        // The screen chose it before this component was listening.
        OnSelect();
    } else if (highlight && highlight->IsActive() && control.IsInteractable() && !IsCovered(GetNode())) {
        control.Select();
    }
}

void FocusFeedback::OnStart() {
    if (!highlight || !recolours || GetNode().Config<bool>("isRed")) return;
    for (Node* part : highlight->ChildCount() > 0 ? highlight->Children() : std::vector{highlight}) {
        if (auto* image = part->TryGet<Image>()) image->SetColor(kHighlightTint);
    }
}

void FocusFeedback::OnDisable() {
    KeepDrawing(false);
    ShowHighlight(btnState);
}

void FocusFeedback::KeepDrawing(bool isKept) {
    if (keepsDrawing && std::exchange(isDrawingKept, isKept) != isKept) animated->Set("pulsing", isKept);
}

void FocusFeedback::ShowHighlight(bool isShown) {
    if (highlight) highlight->SetActive(isShown);
}

void FocusFeedback::OnSelect() {
    ShowHighlight(true);
    if (pulses == Pulses::Nothing) return;
    KeepDrawing(true);
    RestartRoutine(pulse, ButtonAnim());
}

void FocusFeedback::OnDeselect() {
    pulse.Stop();
    if (pulses != Pulses::Nothing) animated->SetScale(ogScale);
    KeepDrawing(false);
    ShowHighlight(false);
}

Routine FocusFeedback::ButtonAnim() {
    Vec2 from = ogScale;
    Vec2 to = ogScale + ogScale / GetNode().Config("scaleDivider", 10.0f);
    for (float elapsed = 0;;) {
        elapsed += DeltaTime();
        {
            const Decorating decorating;
            animated->SetScale(Lerp(from, to, elapsed / kPulseSeconds));
        }
        if (elapsed >= kPulseSeconds) {
            elapsed = 0;
            std::swap(from, to);
        }
        co_await NextFrame();
    }
}

void HighlightButtonHandler::AssignFirstSelected(Selectable& firstSelected) {
    firstSelected.Select();
    Service<Selection>().Clear();
}

void HighlightButtonHandler::OnCreate() {
    for (Node* node : GetNode().LiveNodes()) {
        if (auto* button = node->TryGet<Button>()) allBtn.push_back(button);
    }
    eventSystemHandler = this;
}

void HighlightButtonHandler::OnStart() {
    for (Node* node : GetNode().LiveNodes()) {
        if (node->TryGet<Toggle>()) node->GetOrAdd<ToggleEventHandler>();
    }
    for (Button* button : allBtn) {
        if (Node* highlight = button ? button->GetNode().TryFind("Highlight") : nullptr;
            highlight && !button->IsLive())
            highlight->SetActive(false);
    }
}

}  // namespace Tarvelo
