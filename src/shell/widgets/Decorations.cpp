/*
 * Runs small effects on single nodes: rotations advanced each frame, a text shaped once at the
 * start, and panels switched off with their owner.
 */
#include "shell/widgets/Decorations.h"

#include <numbers>

#include "engine/ui/Effects.h"
#include "shell/localization/LocalizationManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(Rotate);
REGISTER_COMPONENT(RotateStars);
REGISTER_COMPONENT(Rotator);
REGISTER_COMPONENT(FixUIText);
REGISTER_COMPONENT(TextMeshSortLayer);
REGISTER_COMPONENT(BackButtonPosition);

void Rotate::OnUpdate() {
    angle = std::fmod(angle + DeltaTime() * 100, 360.0f);
    const float height = GetNode().Scale().y;
    // Only the width follows the cosine: 60 degrees gives half of it, 120 degrees the same half
    // mirrored.
    GetNode().SetScale({height * std::cos(angle * std::numbers::pi_v<float> / 180), height});
}

void RotateStars::OnStart() {
    // Zero is not among the amounts, so without `b_loader` the stars still move, by 0.005 or 0.01
    // degrees a frame.
    constexpr std::array kAmounts{-1.0f, -0.5f, 0.5f, 1.0f};
    const float rotateAmount = kAmounts[PerRun<CosmeticRandom>().Range(0, std::ssize(kAmounts))];
    degreesPerFrame = GetNode().Config<bool>("b_loader") ? -0.1f : rotateAmount * 0.01f;
}

void Rotator::OnUpdate() {
    GetNode().SetRotation(std::fmod(GetNode().Rotation() + GetNode().Config("rotationSpeed", 1.0f), 360.0f));
}

void FixUIText::OnStart() { Get<Text>().SetText(ShapeArabic(Get<Text>().GetText())); }

void BackButtonPosition::OnDisable() {
    Find("TopPanel").SetActive(false);
    if (Node* curved = GetNode().TryFind("PanelCurved")) curved->SetActive(false);
}

}  // namespace Tarvelo
