// The spin wheel's dealings with the server, on the application root at "Managers/SpinWheelManager", and the
// keeper of the profile's spin fields. The server chooses whether a spin is allowed, where it lands and how
// many video spins are left; this stores its answers, aims the wheel and refreshes the wheel's view on
// screen.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct HttpReply;
class SpinWheelModule;
class SpinWheelUIManager;

namespace SpinWheelReply {

// What a 200 or 422 reply says, its numbers truncated; nothing when it is unusable.
struct Fields {
    std::optional<std::string> dNextSpinWheel;
    int nSpinValue = 0;
    int nSpinVideoCap = 0;
    // The stamp of the state that a free spin's booking left the account in.
    std::optional<std::int64_t> utcTimestamp;
};
// `json` is the deciphered or plain object; throws when the slice or a number is malformed.
Fields Read(const std::string& json);

}  // namespace SpinWheelReply

class SpinWheelApi final : public Component {
public:
    static constexpr double kFailureDelay = 1.2;

    // The 200 reply to the spin in progress has come and the wheel has its aim.
    bool gotSpinRewardFromServer = false;
    // A refresh of the upcoming value is outstanding.
    bool resetingSpin = false;
    // The stamp of the state that the last free spin's booking left the account in, once its answer has come:
    // the totals of a profile made later hold its win, and those of one made before do not.
    std::optional<std::int64_t> spinBookedAt;
    // The free spins asked for in this run.
    int freeSpinsAsked = 0;

    // The current game scene's screen and footer button; null while the scene has none.
    SpinWheelUIManager* pSpinWheelUIManager() const;
    SpinWheelModule* pSpinWheelModule() const;

    // "/spin/free" or "/player/spinAgain".
    void SpinWheelDataRequest(const std::string& path);
    void SpinWheelDataCallBack(const HttpReply& reply);
    // The win that the server has booked reaches the wallet with the server's totals, while the wheel that
    // would pay it is gone: asked for until a profile made after the booking has been taken.
    void AskForTheBookedWin() const;
    // Stores the values and saves the profile; the first time since a spin, it also refreshes the view.
    void SyncData(const std::string& nextSpinDataTime, int upcomingReward, int capingvalue);
    void ResetSpinWheelUi();
    void HandleSpinRewardReqFail();
    // Asks for the upcoming value until it has it.
    Routine ResetSpinValue();
    void ResetSpinValueCallBack(int nextSpinReward);
};

}  // namespace Tarvelo
