// Components that adapt what is shown to the screen's shape and to the keyboard.
#pragma once

#include "engine/core/Component.h"
#include "engine/devices/Device.h"

namespace Tarvelo {

// For a screen of that many pixels.
Vec2 ReferenceResolutionFor(Vec2 screen);

// Watches the screen's size and the device's orientation, and keeps the reference resolution in step.
class OrientationManager final : public Component {
public:
    static inline Event<> OnResolutionChange;
    static inline Event<> OnOrientationChange;
    // After each new layout, with whether the screen is upright.
    static inline Event<bool> UA_OnOrientationChange;

    // Lays out anew now.
    void Ping();

private:
    void OnCreate() override;
    Routine CheckForChange();
};

// Scales the stage so that a background fills the screen's width. The node's property `bg` is its path.
class OrthoCamSize final : public Component {
private:
    void OnStart() override;
};

// Marks the container that a KeyBoardScript below it moves.
class KeyboardParent final : public Component {};

// On a text field low on the screen: lifts its KeyboardParent while the field has the focus.
class KeyBoardScript final : public Component {
private:
    void OnCreate() override;
    Routine Lift();
    void PutBack(const char* reason);

    Node* keyBoardParent = nullptr;
    Vec2 parentPosOriginal;
};

}  // namespace Tarvelo
