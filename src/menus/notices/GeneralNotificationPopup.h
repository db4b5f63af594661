// The one notice popup of both games' menus: a heading, a message and OK. Before it closes, OK shows
// whatever else is still pending. It does not answer the back key.
//
// While it is shown it listens to the notice events of the main menus and of NoticePushes, so those
// switch to its screen first and raise their event then. Open does both in one.
#pragma once

#include "engine/core/Component.h"
#include "menus/notices/GeneralNotificationStatus.h"

namespace Tarvelo {

class GeneralNotificationPopup final : public Component {
public:
    // OK has returned to the previous screen. Not raised when it goes to the main menu instead.
    static inline Event<> generalNotificationEvent;

    // Switches to the current game's popup and fills it. False when the switch was refused.
    static bool Open(GeneralNotificationStatus status);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowUIWithoutParam(GeneralNotificationStatus notificationType);
    void ShowUIOnGeneralNotificationEmit(const std::string& response);
    void ShowTerms(int heading, int message, std::vector<std::string> values = {});
    void ShowPlain(const std::string& heading, const std::string& message);
    void ShowWonGame();
    void ShowAbusiveName();
    void ShowProactiveMessage();
    void ShowValidationTexts(int status);
    void ShowNotificationQueueData();
    void ClearServerQueue();
    // Each is false when it had nothing to show.
    bool ShowPendingCustomMessage();
    bool ShowNextPending();

    void OnOkBtn();

    bool goToMainMenu = false;
    // Until the queue has been emptied and the server asked to clear its copy.
    bool isFirstNotify = true;
    // OK has already stayed open for a logout since the popup last closed.
    bool hasStayedForLogout = false;
};

}  // namespace Tarvelo
