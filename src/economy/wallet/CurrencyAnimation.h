// Coin and gem gains made visible: small coins or gems fly to the wallet icon that received them while
// the wallet's number counts up, and before an online match the stakes fly from the seats into the pot.
// Display only: callers change the wallet first. It sits on each game scene's "UiManager".
#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Geometry.h"
#include "engine/core/Component.h"

namespace Tarvelo {

enum class CurrencyType { CHIPS, GEMS, ALL };

class CurrencyAnimation final : public Component {
public:
    // Progress along the path, and from start scale to end scale, by the flight's share of its time.
    Curve positionCurve{{0, 0, 0}, {1, 1, 0}};
    Curve scaleCurve{{0, 0, 1}, {1, 1, 1}};
    float xOffset = 50, yOffset = 50;
    int maxParticleCount = 50;
    int currencyDivisions = 50;
    std::vector<Node*> startPos;
    std::vector<Node*> endPos;

    // `aCallBack` is never called and `waitTime` is not used: the flight always waits a quarter second.
    void PlayToWallet(CurrencyType cType, Node& endPos, int particleCount, Callback<> aCallBack = {},
                      Node* parent = nullptr, float waitTime = 0.25f);
    // Counts `text` up to the wallet's balance, from the balance less `amountToAdd`.
    void PlayWalletText(Node& text, unsigned amountToAdd, CurrencyType cType);
    // The pot slides in from `potStartPos`, and 30 coins fly to it from each start point.
    void PlayToPot(const std::vector<Node*>& startPos, Node& endPos, Vec2 potStartPos);
    void CancelAnimations();
    void TestAnim();

    const std::vector<Handle<Node>>& Particles(CurrencyType cType) const {
        return cType == CurrencyType::GEMS ? particlesGems : particlesChips;
    }

private:
    Routine PlayAnimToWallet(CurrencyType cType, Handle<Node> endPos, int particleCount, Node* parent);
    Routine AnimateCurrencyText(Handle<Node> text, unsigned amountToAdd, CurrencyType cType);
    Routine PlayAnimToPot(std::vector<Handle<Node>> startPos, Handle<Node> endPos, Vec2 potStartPos);
    Routine Move(Handle<Node> particle, Vec2 end, float duration, float delay, float startScale,
                 float endScale);
    Node& MakeParticle(CurrencyType cType, Node& parent);
    void ClearParticlesList(CurrencyType cType);
    void DestroyParticle(Node& particle, CurrencyType cType);

    std::vector<Handle<Node>> particlesChips;
    std::vector<Handle<Node>> particlesGems;
};

// What a reward screen does as it returns to the main menu of the current game: 50 coins or gems fly to
// that menu's wallet icon, and its number counts up by `amount` to the balance. The Snakes-and-Ladders
// menu shows no gems, so a gem flight there shows nothing.
void PlayToMenuWallet(CurrencyType cType, unsigned amount);

}  // namespace Tarvelo
