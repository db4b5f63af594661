/*
 * Blinks a strip on every enable and, in Ludo, starts play afterwards.
 */
#include "ludo/popups/InGameStart.h"

#include "ludo/match/InGameUIManager.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(InGameStart);

// Ten flips 0.2 seconds apart take about two seconds; the even count leaves the strip visible.
constexpr int kFlips = 10;
constexpr float kGap = 0.2f;

void InGameStart::OnEnable() {
    // A leftover run would flip the strip as well and start play a second time.
    StopAllRoutines();
    StartRoutine(PlayAnim());
}

Routine InGameStart::PlayAnim() {
    Sounds().PlaySFX(Sound::GAME_START);
    Node& strip = Find("imgStrip");
    strip.SetActive(true);
    for (int flip = 0; flip < kFlips; ++flip) {
        co_await Seconds(kGap);
        strip.SetActive(!strip.IsActive());
    }
    if (Root().currGameType == Games::LUDO) InGameUIManager::GetInstance()->StartPlaying();
}

}  // namespace Tarvelo
