// Makes the focus visible. The kit's controls carry these by themselves.
#pragma once

#include "engine/ui/Controls.h"

namespace Tarvelo {

// What the four have in common. The child "Highlight" shows while the control has the focus, and is put
// back as it was configured when the control is disabled. A control whose "Highlight" is active by
// then takes the focus as it appears: that is a screen's first focus.
class FocusFeedback : public Component {
protected:
    enum class Pulses { Control, Highlight, Nothing };
    FocusFeedback(Pulses pulses, bool recolours) : pulses(pulses), recolours(recolours) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnSelect();
    void OnDeselect();
    void ShowHighlight(bool isShown);
    void KeepDrawing(bool isKept);
    Routine ButtonAnim();

    const Pulses pulses;
    const bool recolours;
    Node* highlight = nullptr;  // May be missing.
    Node* animated = nullptr;
    Vec2 ogScale;
    bool btnState = false;
    bool keepsDrawing = false;
    bool isDrawingKept = false;
    RoutineHandle pulse;
};

class ButtonEventHandler final : public FocusFeedback {
public:
    ButtonEventHandler() : FocusFeedback(Pulses::Control, true) {}
};

class ButtonHighlightEventHandler final : public FocusFeedback {
public:
    ButtonHighlightEventHandler() : FocusFeedback(Pulses::Highlight, false) {}
};

class ToggleEventHandler final : public FocusFeedback {
public:
    ToggleEventHandler() : FocusFeedback(Pulses::Control, false) {}
};

class InputFieldEventHandler final : public FocusFeedback {
public:
    InputFieldEventHandler() : FocusFeedback(Pulses::Nothing, true) {}
};

// On a screen: gives its toggles their feedback, and takes the first focus from buttons that were hidden
// before its first frame.
class HighlightButtonHandler final : public Component {
public:
    // The one created last.
    static HighlightButtonHandler* GetInstance() { return eventSystemHandler; }

    void SetButtonSelection(Button& button) { button.Select(); }
    // Nothing has the focus afterwards; the next direction key starts from that control.
    void AssignFirstSelected(Selectable& firstSelected);

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Handle<Button>> allBtn;
    static inline Handle<HighlightButtonHandler> eventSystemHandler;
};

}  // namespace Tarvelo
