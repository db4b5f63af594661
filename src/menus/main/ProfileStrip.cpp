/*
 * Shows the player's picture, name, flag and level, and the state of the connection. Opening the
 * strip starts two routines: one fills it, and once more when the profile is synced; the other
 * swaps the loader for the green dot when the socket connects and then restarts the first. Each
 * fill ends by raising filled, on which MainMenuScreen refreshes the wallet amounts.
 */
#include "menus/main/ProfileStrip.h"

#include "data/profile/PlayerDataHandler.h"
#include "economy/wallet/XPHandler.h"
#include "engine/ui/Graphics.h"
#include "menus/profile/ProfilePicHandler.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(ProfileStrip);

void ProfileStrip::OnEnable() {
    // Both events can share one handler, because it starts from the loader and reads the socket's
    // state itself.
    SocketEventReceiver::onSocketConnected.Add(this, &ProfileStrip::CheckGreenDot);
    SocketEventReceiver::onSocketDisconnected.Add(this, &ProfileStrip::CheckGreenDot);
    RestartRoutine(loginRoutine, LoadSaveData());
    CheckGreenDot();
}

void ProfileStrip::OnDisable() {
    SocketEventReceiver::onSocketConnected.RemoveAll(this);
    SocketEventReceiver::onSocketDisconnected.RemoveAll(this);
}

void ProfileStrip::ShowConnected(bool isConnected) const {
    Find("ImgGreenDot").SetActive(isConnected);
    Find("ImgGreenDotLoader").SetActive(!isConnected);
}

void ProfileStrip::CheckGreenDot() {
    Log::Debug("/=|=\\ Checking Green Dot ");
    RestartRoutine(greenDotRoutine, ToggleGreenDot());
}

Routine ProfileStrip::ToggleGreenDot() {
    ShowConnected(false);
    co_await Until([] { return Root().socketHandler->isConnected; });
    ShowConnected(true);
    RestartRoutine(loginRoutine, LoadSaveData());
}

Routine ProfileStrip::LoadSaveData() {
    Fill();
    // A synced profile needs no second fill: the one above already showed its final values.
    if (Profile().isSynced) co_return;
    co_await Until([] { return Profile().isSynced; });
    Fill();
}

void ProfileStrip::Fill() {
    Find<Image>("ImgFlag").SetSprite(PlayerDataHandler::LoadPlayerImage(ImageType::CountryFlag));
    // With another login type, the name and the picture keep what they showed before.
    if (Profile().loginType == LoginType::Guest || Profile().loginType == LoginType::FB) {
        Find<Text>("ImgFlag/TxtPlayerName").SetText(Profile().sName);
        ProfilePicHandler::ShowOwnPicture(Find<Image>("Mask/UserProfileImage"));
    }
    Find<Text>("Xpbar/Star/TxtLevel").SetText(std::to_string(Profile().playerLevel()));
    Find<Image>("Xpbar/ImgXpFill").SetFillAmount(XPHandler::GetXpFill());
    filled();
}

}  // namespace Tarvelo
