/*
 * Runs wallet and pot animations as routines that span many frames. Each public Play method starts
 * a routine; that routine fills the coin or gem list through MakeParticle and starts one Move per
 * particle, which destroys its particle on arrival and takes it off the lists. Nodes can go away
 * between frames, so routines hold them as handles and test these again after a wait. The two
 * lists are shared by all flights of a component: a new flight first clears the particles left in
 * its list.
 */
#include "economy/wallet/CurrencyAnimation.h"

#include <algorithm>
#include <cmath>

#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Graphics.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"

namespace Tarvelo {

REGISTER_COMPONENT(CurrencyAnimation);

namespace {

constexpr const char* kSprites[] = {"common/coin", "common/gem"};

float Draw(float low, float high) { return Service<Random>().Between(low, high); }

}  // namespace

// The handle goes into the list of its type, where the flight loops and the cleanup find it.
// Anything but GEMS counts as chips.
Node& CurrencyAnimation::MakeParticle(CurrencyType cType, Node& parent) {
    Node& particle = parent.Instantiate("economy/wallet/CurrencyParticle");
    particle.SetName(cType == CurrencyType::GEMS ? "GEMS" : "CHIPS");
    particle.Get<Image>().SetSprite(kSprites[cType == CurrencyType::GEMS ? 1 : 0]);
    (cType == CurrencyType::GEMS ? particlesGems : particlesChips).emplace_back(&particle);
    return particle;
}

void CurrencyAnimation::PlayToWallet(CurrencyType cType, Node& end, int particleCount,
                                     Callback<> /*aCallBack*/, Node* parent, float /*waitTime*/) {
    // `end` is read after a wait and so travels as a handle; the raw `parent` is used only before
    // the first wait. Without a parent, the particles hang under this component's own node.
    StartRoutine(PlayAnimToWallet(cType, &end, particleCount, parent ? parent : &GetNode()));
}

Routine CurrencyAnimation::PlayAnimToWallet(CurrencyType cType, Handle<Node> end, int particleCount,
                                            Node* parent) {
    Node* marker = GetNode().TryFind("CurrencyAnimStartPos");
    const Vec2 start = marker ? marker->Position() : Vec2{};
    // Zero or a negative count gives an empty flight, though the sound still plays.
    // `maxParticleCount` must not be negative, since std::clamp needs ordered bounds.
    const int count = std::clamp(particleCount, 0, maxParticleCount);
    ClearParticlesList(cType);
    for (int i = 0; i < count; ++i) {
        Node& particle = MakeParticle(cType, *parent);
        particle.SetPosition({start.x + Draw(-xOffset, xOffset), start.y + Draw(-yOffset, yOffset)});
    }
    co_await Seconds(0.25);
    Sounds().PlaySFX(Sound::COIN_ANIM);
    if (!end) co_return;
    // Read once, after the wait: a wallet icon that moves later is not followed.
    const Vec2 target = end->WorldPosition();
    for (const Handle<Node>& particle : Particles(cType))
        StartRoutine(Move(particle, target, Draw(0.5f, 1), Draw(0, 0.3f), 1, 0.3f));
}

void CurrencyAnimation::PlayWalletText(Node& text, unsigned amountToAdd, CurrencyType cType) {
    StartRoutine(AnimateCurrencyText(&text, amountToAdd, cType));
}

Routine CurrencyAnimation::AnimateCurrencyText(Handle<Node> text, unsigned amountToAdd, CurrencyType cType) {
    co_await Seconds(0.5);
    // As doubles, the start of the count can go below zero instead of wrapping: a balance of 30
    // with 100 added counts up from -70.
    const double balance =
        static_cast<double>(cType == CurrencyType::GEMS ? Profile().nTotalGems : Profile().nTotalChips);
    // One step per frame. With 50 divisions, 1000 gives steps of 20 and takes 50 frames; 10 would
    // give 0.2, is raised to 0.5 and takes 20 frames.
    const double step = std::clamp(static_cast<double>(amountToAdd) / currencyDivisions, 0.5, 2147483648.0);
    Log::Debug("factor: {}", step);
    double counter = balance - amountToAdd;
    while (text) {
        // The last write uses the balance itself, so rounding in the summed steps never shows in
        // the final number. An amount of zero ends here at once.
        if (counter >= balance) {
            SetPlainText(*text, FormatAmount(std::llround(balance)));
            co_return;
        }
        counter += step;
        SetPlainText(*text, FormatAmount(std::llround(counter)));
        co_await NextFrame();
    }
}

void CurrencyAnimation::PlayToPot(const std::vector<Node*>& starts, Node& pot, Vec2 potStartPos) {
    // Handles are taken now because the caller's vector and its nodes may be gone before the
    // routine reads them.
    std::vector<Handle<Node>> handles(starts.begin(), starts.end());
    StartRoutine(PlayAnimToPot(std::move(handles), &pot, potStartPos));
}

Routine CurrencyAnimation::PlayAnimToPot(std::vector<Handle<Node>> starts, Handle<Node> pot,
                                         Vec2 potStartPos) {
    // This comes before the early returns, so old coins vanish even when no new flight follows,
    // and so do those still on their way to the wallet.
    ClearParticlesList(CurrencyType::CHIPS);
    const int state = Screens().currState;
    const bool isSnl = Root().currGameType == Games::SNL;
    const bool inMatch = isSnl ? state == UIState::InGameUi : state == UiScreenState::GameState;
    if (inMatch) {
        Log::Debug(
            "<color=blue>Not playing <b>AnimToPot</b> bcz currState is : {} </color>",
            isSnl ? UIState::names[UIState::InGameUi] : UiScreenState::names[UiScreenState::GameState]);
        co_return;
    }
    if (!pot) co_return;
    // The pot's resting place must be read before the slide moves it, as the slide ends there.
    const Vec2 end = pot->WorldPosition();
    for (float moveTime = 0; moveTime < 1;) {
        // The slide lasts 0.3 s: a frame of 1/60 s adds about 0.056, which makes about 18 frames.
        // The share is capped at 1, so the last step lands exactly on the resting place.
        moveTime += DeltaTime() / 0.3f;
        const float share = std::min(moveTime, 1.0f);
        pot->SetWorldPosition({potStartPos.x + (end.x - potStartPos.x) * share,
                               potStartPos.y + (end.y - potStartPos.y) * share});
        co_await NextFrame();
        if (!pot) co_return;
    }
    // No wait follows the last test of `pot`, so the loop below uses it without testing again.
    Sounds().PlaySFX(Sound::COIN_ANIM);
    for (const Handle<Node>& start : starts) {
        if (!start) continue;
        const int count = std::clamp(30, 0, maxParticleCount);
        for (int i = 0; i < count; ++i)
            MakeParticle(CurrencyType::CHIPS, GetNode()).SetWorldPosition(start->WorldPosition());
        for (const Handle<Node>& particle : particlesChips)
            StartRoutine(Move(particle, pot->WorldPosition(), Draw(0.25f, 0.5f), Draw(0, 0.3f), 0.5f, 0.2f));
    }
    co_await NextFrame();
}

Routine CurrencyAnimation::Move(Handle<Node> particle, Vec2 end, float duration, float delay,
                                float startScale, float endScale) {
    co_await Seconds(delay);
    if (particle) {
        // Read after the delay, so the flight starts from wherever the particle is by then.
        const Vec2 start = particle->WorldPosition();
        for (float t = 0; t < 1;) {
            if (!particle) break;
            // With the default curves the path eases in and out while the scale runs evenly: at t
            // = 0.25 the particle has covered about 0.16 of the way, and at 0.5 a scale from 1 to
            // 0.3 stands at 0.65. Clamping keeps a curve that overshoots from leaving the path.
            const float p = Clamp01(positionCurve(t));
            particle->SetWorldPosition({start.x + (end.x - start.x) * p, start.y + (end.y - start.y) * p});
            particle->SetScale(startScale + (endScale - startScale) * Clamp01(scaleCurve(t)));
            t += DeltaTime() / duration;
            co_await NextFrame();
        }
    }
    co_await Seconds(Draw(0, 0.1f));
    // Move does not know the particle's type, so it has both lists searched.
    if (particle) DestroyParticle(*particle, CurrencyType::ALL);
}

void CurrencyAnimation::ClearParticlesList(CurrencyType cType) {
    if (cType == CurrencyType::ALL) {
        ClearParticlesList(CurrencyType::CHIPS);
        ClearParticlesList(CurrencyType::GEMS);
        return;
    }
    auto& list = cType == CurrencyType::GEMS ? particlesGems : particlesChips;
    // Handles whose node has already gone are skipped. A Move still waiting on a destroyed
    // particle finds its handle empty and ends.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it) (*it)->Destroy();
    list.clear();
}

void CurrencyAnimation::DestroyParticle(Node& particle, CurrencyType cType) {
    for (auto* list : {&particlesChips, &particlesGems}) {
        if (cType == CurrencyType::CHIPS && list != &particlesChips) continue;
        if (cType == CurrencyType::GEMS && list != &particlesGems) continue;
        // Empty handles are swept out along the way. The list entry goes first, while the
        // reference still names a live node.
        std::erase_if(*list, [&](const Handle<Node>& held) { return held.Get() == &particle || !held; });
    }
    particle.Destroy();
}

void CurrencyAnimation::CancelAnimations() {
    // Stopped Moves no longer destroy their particles, so the lists must be cleared as well. A
    // text stopped in mid-count keeps the number last written.
    StopAllRoutines();
    ClearParticlesList(CurrencyType::ALL);
}

void CurrencyAnimation::TestAnim() {
    if (endPos.empty() || !endPos[0]) return;
    // The pot's start equals its resting place, so it stands still for the slide before the coins
    // fly.
    PlayToPot(startPos, *endPos[0], endPos[0]->WorldPosition());
}

void PlayToMenuWallet(CurrencyType cType, unsigned amount) {
    // While the other game loads, the panels are still those of the scene that goes, and the current game
    // is already the new one: there is no menu to fly to. The wallet shows the new total when it comes.
    if (Root().isSceneLoading) return;
    Node* menu = Root().UIPanels[MainMenuState()].Get();
    if (!menu || !Root().currentGameController) return;
    const bool ludo = Root().currGameType != Games::SNL;
    if (!ludo && cType == CurrencyType::GEMS) return;
    const char* icon = !ludo                         ? "ObjectsOnTop/ImgCoin"
                       : cType == CurrencyType::GEMS ? "ObjectOnTop/BtnDiamondStore"
                                                     : "ObjectOnTop/BtnCoinStore";
    const char* label = cType == CurrencyType::GEMS ? "Text" : "TxtCoinValue";
    Node& target = menu->Find(icon);
    auto& flights = Root().currentGameController->uiManager().Get<CurrencyAnimation>();
    // The two routines run independently: the number starts counting after 0.5 s, while the first
    // coins land after 0.75 s at the earliest.
    flights.PlayToWallet(cType, target, 50, {}, nullptr, 0.25f);
    flights.PlayWalletText(target.Find(label), amount, cType);
}

}  // namespace Tarvelo
