// Brings the player back to an online table that the server still holds for them. The main menu has kept
// the server's answer to "checkRunningGame" as the table record and opens this popup instead of the
// lobby. The popup asks for the table's current record and counts down 30 seconds; once a Running record
// has come and about three seconds have passed, the match starts again on that table, with no new stake.
// When the countdown runs out, the screen it came from returns and the running table id stays stored.
// Ludo and Snakes and Ladders each have one; they differ in how the match starts and in what a Finished
// record does.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct APIInGameData;
class DeviceTimer;
struct TableInit;

class ResumingPopupBase : public Component {
public:
    static constexpr const char* waitTimerId = "waitTimer";
    static constexpr double fakeTimerAmount = 30;
    // The countdown must show fewer whole seconds than this before the match starts again.
    static constexpr int timeLimit = 27;

    void OnTableInit(const std::string& response);
    void EmitTableInit();
    void OnWaitTimerEnd();

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void PlayResumeGame() = 0;
    virtual void OnFinishedTable() {}

    bool tableInitReceived = false;

private:
    void InitTimer();
    Routine UpdateTimerText();

    DeviceTimer* waitTimer = nullptr;
};

namespace BV {

class ResumingPopup final : public ResumingPopupBase {
private:
    void PlayResumeGame() override;
};

}  // namespace BV

// A Ludo match that goes on with the table `table`: seat 0 is blue, and the other colours follow it.
APIInGameData ResumedLudoMatch(const TableInit& table);

namespace SNL {

class ResumeScreenSNL final : public ResumingPopupBase {
private:
    void PlayResumeGame() override;
    // The table ended while the player was away.
    void OnFinishedTable() override;
};

}  // namespace SNL
}  // namespace Tarvelo
