/*
 * Shows one button of each on/off pair at a time and switches the run's music and sounds with it.
 * Load must come first, since the other methods use the four pointers unchecked; Reset follows the
 * stored switches, while the flips go by the caller's `isOn`.
 */
#include "online/rooms/RoomSwitches.h"

#include "data/prefs/GamePlayPrefs.h"
#include "engine/ui/Controls.h"
#include "shell/Shell.h"

namespace Tarvelo {
namespace {

Button& Swap(Button& pressed, Button& other) {
    pressed.SetActive(false);
    other.SetActive(true);
    return other;
}

}  // namespace

void RoomSwitches::Load(Node& room) {
    musicOn = &room.Find<Button>("BtnMusic/BtnMusicOn");
    musicOff = &room.Find<Button>("BtnMusic/BtnMusicOff");
    soundOn = &room.Find<Button>("BtnSound/BtnSoundOn");
    soundOff = &room.Find<Button>("BtnSound/BtnSoundOff");
}

void RoomSwitches::Reset() const {
    const bool isMusicOn = GamePlayPrefs::isMusicOn.Get();
    const bool isSfxOn = GamePlayPrefs::isSFXOn.Get();
    musicOn->SetActive(isMusicOn);
    musicOff->SetActive(!isMusicOn);
    soundOn->SetActive(isSfxOn);
    soundOff->SetActive(!isSfxOn);
}

// With `isOn` true, musicOn is hidden, musicOff is shown and returned, and the music stops.
Button& RoomSwitches::FlipMusic(bool isOn) const {
    Button& now = isOn ? Swap(*musicOn, *musicOff) : Swap(*musicOff, *musicOn);
    isOn ? Sounds().MusicOff() : Sounds().MusicOn();
    return now;
}

Button& RoomSwitches::FlipSound(bool isOn) const {
    Button& now = isOn ? Swap(*soundOn, *soundOff) : Swap(*soundOff, *soundOn);
    isOn ? Sounds().SFXoff() : Sounds().SFXon();
    return now;
}

}  // namespace Tarvelo
