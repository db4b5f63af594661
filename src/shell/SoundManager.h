// The one sound player: looping music and a pool of sources for effects. What is switched off still
// plays, muted, so that handles behave the same either way.
#pragma once

#include "engine/base/Curve.h"
#include "engine/core/Component.h"

namespace Tarvelo {

struct AudioClip;
class AudioSource;

enum class Sound {
    CLICK,
    GAME_START,
    DICE_ROLL,
    PAWN_MOVE,
    PAWN_REACH_HOME,
    PAWN_FINISHED,
    PAWN_MOVE_TO_SPWAN,
    SNAKE_BITE,
    LADDER_SMALL,
    LADDER_MEDIUM,
    LADDER_BIG,
    CHAT,
    USER_JOIN,
    CLOCK_TICK,
    SPIN,
    COIN_ANIM,
    FIREWORKS,
    TOTAL
};

class SoundManager final : public Component {
public:
    static constexpr int kNoSource = -1;
    // The music's volume over a button press.
    const Curve easyInEasyOut{{0, 1}, {0.5f, 0.6f}, {1, 1}};

    // The handle of the source that plays it; kNoSource, and silence, when all are busy.
    int PlaySFX(Sound sound, bool loop = false);
    // Stops whatever that source plays by now, and resets the handle.
    void StopSFX(int& source);

    void PlayBgMusic();
    void StopBgMusic();
    void SetBgMusicVolume(float volume);

    // These store the switch too.
    void MusicOn() { MusicToggle(true); }
    void MusicOff() { MusicToggle(false); }
    void SFXon() { SFXToggle(true); }
    void SFXoff() { SFXToggle(false); }
    void SFXToggle(bool isOn);

private:
    void OnCreate() override;
    void MusicToggle(bool isOn);

    AudioSource* bgMusicSource = nullptr;
    std::vector<AudioSource*> sfxSource;
    const AudioClip* clipBg = nullptr;
    std::vector<const AudioClip*> sfx;
};

}  // namespace Tarvelo
