// The stored profile text and the switches that several areas share.
#pragma once

#include "data/prefs/Pref.h"

namespace Tarvelo {

namespace GameConstants {

inline constexpr TextPref PlayerDataJSON{"PlayerDataJSON"};
inline constexpr IntPref IsStoreOpenedFromLobby{"IsStoreOpenedFromLobby"};
inline constexpr IntPref PrivateInvitationsCounter{"privateInvitationsCounter"};
inline constexpr IntPref CanSendGift{"canSendGift"};

struct RunValues {
    int IsChallengeGotInResultScreen = 0;
    int IsJoiningRoomViaChallenge = 0;
};
inline RunValues& Run() { return PerRun<RunValues>(); }

}  // namespace GameConstants

}  // namespace Tarvelo
