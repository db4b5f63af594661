// Small components that change how their own node is drawn.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

// Turns about the vertical axis, like a coin, at 100 degrees a second.
class Rotate final : public Component {
private:
    void OnUpdate() override;
    float angle = 0;
};

// Drifts round very slowly, one way or the other; with the node's property `b_loader`, faster and clockwise.
class RotateStars final : public Component {
private:
    void OnStart() override;
    void OnUpdate() override { GetNode().SetRotation(GetNode().Rotation() + degreesPerFrame); }
    float degreesPerFrame = 0;
};

// Turns by the node's property `rotationSpeed`, in degrees a step.
class Rotator final : public Component {
private:
    void OnUpdate() override;
};

// On a label with a fixed Arabic text.
class FixUIText final : public Component {
private:
    void OnStart() override;
};

// Draws a label over the pictures beside it.
class TextMeshSortLayer final : public Component {
private:
    void OnStart() override { GetNode().Set("z", 1); }
};

// On the top bar of a match: puts its panels away with it.
class BackButtonPosition final : public Component {
private:
    void OnDisable() override;
};

}  // namespace Tarvelo
