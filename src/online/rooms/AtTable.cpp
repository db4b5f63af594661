/*
 * Answers from the lobby request still pending, or else from the current screen's number. That
 * number is looked up in the list of the running game, as each game takes its screens from its own
 * enumeration. A new screen that waits for a table has to be added to its game's list to count.
 */
#include "online/rooms/AtTable.h"

#include <algorithm>

#include "online/rooms/RoomRequest.h"
#include "shell/Shell.h"

namespace Tarvelo {

namespace {

constexpr int kLudoTableScreens[] = {UiScreenState::WaitingForPlayerScreen,
                                     UiScreenState::WaitingForPlayerScreenOMP2p,
                                     UiScreenState::WaitingForPlayerScreenOMP4p,
                                     UiScreenState::AddFriendAndBuddyScreen, UiScreenState::ResumingPopup};
constexpr int kSnlTableScreens[] = {UIState::WaitingForPlayerScreen, UIState::WaitingForPlayerScreenOMP2p,
                                    UIState::AddFriendAndBuddyScreen, UIState::ResumingPopup};

}  // namespace

bool IsWaitingAtTable() {
    // A private lobby's request may have seated the player already.
    if (GivenUp().IsLobbyAwaiting()) return true;
    const int state = Screens().currState;
    switch (Root().currGameType) {
        case Games::LUDO: return std::ranges::count(kLudoTableScreens, state) > 0;
        case Games::SNL: return std::ranges::count(kSnlTableScreens, state) > 0;
        // With no game chosen no screen counts as waiting.
        case Games::NONE: break;
    }
    return false;
}

}  // namespace Tarvelo
