// What both games' main menus do alike. Each acts in the current game's scene.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace Tarvelo {

enum class GeneralNotificationStatus;
// One of those that the notice popup listens to while it is shown.
using NoticeEvent = Event<GeneralNotificationStatus>;

namespace MenuActions {

// False when the state machine refused the switch.
bool Opens(int state);
// Opens the notice popup and then raises the event. False when the switch was refused.
bool ShowNotice(const NoticeEvent& event, GeneralNotificationStatus status);

void ShowBannerIfAvailable();
void HideBanners();
// These two play the click themselves.
void OpenBuddies();
void OpenLeaderboard();
void OpenSocialPage();
void OpenStorePage();
// False when it has told the player instead why the store cannot open.
bool CheckStoreIsReady();
// Asks for the prizes of a leaderboard win that was declared during a match.
void FetchLeaderboardPrizes();

}  // namespace MenuActions

namespace OnlineGate {

// Seconds that a menu waits for the socket before it gives up.
inline constexpr float kSocketTimeOut = 10;

// Makes `chosen` what the connection-lost popup's Connect repeats, once, in place of `other`.
void RepeatOnReconnect(const Callback<>& chosen, const Callback<>& other);
// False when it has opened the popup of a forced update, of maintenance or of a blocked account instead.
bool CheckOnlinePlayIsOpen(const NoticeEvent& onMaintenance);

// Asks whether the table that the player last sat at is still running. The answer comes through
// SocketEventReceiver::onCheckRunningGameEvent.
void CheckForRunnimgGames();
enum class RunningGame { Unreadable, None, OfOtherGame, OfThisGame };
// A running table becomes the current one.
RunningGame ReadRunningGame(const std::string& response);

}  // namespace OnlineGate

}  // namespace Tarvelo
