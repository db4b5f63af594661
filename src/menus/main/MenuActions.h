// What both games' main menus do alike. Each acts in the current game's scene.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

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
// SocketEventReceiver::onCheckRunningGameEvent. False when the socket could not take the question.
bool CheckForRunnimgGames();
enum class RunningGame { Unreadable, None, OfOtherGame, OfThisGame };
// A running table becomes the current one.
RunningGame ReadRunningGame(const std::string& response);

// Seconds that a gate waits for the server's answer about the running table before it gives up.
inline constexpr float kAnswerTimeOut = kSocketTimeOut;

// The question whether the player's last table still runs, as a menu's gate asks it. Its answer counts only
// while the gate waits for it: one that comes after the wait has ended, after the player has left the menu,
// or a second time, opens nothing.
class RunningGameQuestion {
public:
    // Asks, and waits up to kAnswerTimeOut for an answer given to Hear. Without one it tells the player so,
    // and Answer() is empty.
    Routine AskAndWait();
    // With every answer that the menu hears.
    void Hear(const std::string& response) {
        if (isWaiting && !answer) answer = response;
    }
    // When the gate is stopped in its wait, as the menu goes.
    void Forget() { isWaiting = false; }
    const std::optional<std::string>& Answer() const { return answer; }

private:
    bool isWaiting = false;
    std::optional<std::string> answer;
};

}  // namespace OnlineGate

}  // namespace Tarvelo
