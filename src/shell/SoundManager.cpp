/*
 * Plays the music on one looping source and effects on whichever pooled source is idle. Creation
 * gathers the sources and clips first and then applies the stored switches, which act on those
 * sources. An effect's handle is its source's index in the pool, which StopSFX uses to find it
 * again.
 */
#include "shell/SoundManager.h"

#include "data/prefs/GamePlayPrefs.h"
#include "engine/devices/Audio.h"

namespace Tarvelo {

REGISTER_COMPONENT(SoundManager);

namespace {

// By Sound.
constexpr std::array kClips{
    "btnClick",        "start_game", "dice",           "pawnMove",        "pawnReachHome", "up_level_medium",
    "pawnMoveToSpawn", "down_level", "up_level_small", "up_level_medium", "up_level_big",  "chat-pop",
    "sword",           "net_time",   "spin",           "coins_collect",   "fireworks-sfx"};
// Catches a missing or extra clip, but not a wrong order: entry n must belong to the Sound of
// value n. PAWN_FINISHED (5) and LADDER_MEDIUM (9) share one clip.
static_assert(kClips.size() == static_cast<std::size_t>(Sound::TOTAL));

}  // namespace

void SoundManager::OnCreate() {
    bgMusicSource = &Find<AudioSource>("BGMusic");
    bgMusicSource->isLooping = true;
    sfxSource = Find("SFX").AllInChildren<AudioSource>();
    clipBg = Service<Audio>().Load("bg");
    for (const char* clip : kClips) sfx.push_back(Service<Audio>().Load(clip));

    MusicToggle(GamePlayPrefs::isMusicOn.Get());
    if (GamePlayPrefs::isMusicOn.Get()) PlayBgMusic();
    SFXToggle(GamePlayPrefs::isSFXOn.Get());
}

int SoundManager::PlaySFX(Sound sound, bool loop) {
    const auto idle = std::ranges::find(sfxSource, false, &AudioSource::IsPlaying);
    if (idle == sfxSource.end()) return kNoSource;
    (*idle)->isLooping = loop;
    (*idle)->Play(sfx.at(static_cast<int>(sound)));
    return static_cast<int>(idle - sfxSource.begin());
}

// Takes the handle by reference to reset it to kNoSource, so a second call with the same variable
// does nothing and cannot cut off a later sound on that source.
void SoundManager::StopSFX(int& source) {
    if (source < 0 || source >= std::ssize(sfxSource)) return;
    sfxSource[std::exchange(source, kNoSource)]->Stop();
}

void SoundManager::PlayBgMusic() { bgMusicSource->Play(clipBg); }
void SoundManager::StopBgMusic() { bgMusicSource->Stop(); }
void SoundManager::SetBgMusicVolume(float volume) { bgMusicSource->volume = volume; }

void SoundManager::MusicToggle(bool isOn) {
    GamePlayPrefs::isMusicOn.Set(isOn);
    bgMusicSource->isMuted = !isOn;
}

void SoundManager::SFXToggle(bool isOn) {
    GamePlayPrefs::isSFXOn.Set(isOn);
    for (AudioSource* source : sfxSource) source->isMuted = !isOn;
}

}  // namespace Tarvelo
