// The player's profile, as it is stored and as the server sends it.
#pragma once

#include <algorithm>
#include <optional>

#include "engine/base/Record.h"

namespace Tarvelo {

enum class LoginType { None, Guest, FB, Google, Tarvelo };

struct DailyBonusServerData {
    int nConsecutive = 0;
    int nAmount = 0;
    RECORD(nConsecutive, nAmount)
};

namespace DailyReward {

// The record holds a bonus to show.
inline bool IsDue(const std::optional<DailyBonusServerData>& bonus) {
    return bonus && bonus->nConsecutive > 0;
}
// The record that the profile keeps when the server's arrives: an empty one leaves a bonus that waits.
inline std::optional<DailyBonusServerData> Kept(const std::optional<DailyBonusServerData>& waiting,
                                                const std::optional<DailyBonusServerData>& arrived) {
    return IsDue(arrived) || !IsDue(waiting) ? arrived : waiting;
}

}  // namespace DailyReward

struct BuddySentUserData {
    std::string buddyUserId;
    int requestStatus = 0;
    RECORD(buddyUserId, requestStatus)
};

// How the player's last online game ended.
struct LastGameData {
    std::string _tableId;
    int iWonRank = 0;
    int iWonAmount = 0;
    std::string eGameType;
    // The name of a GeneralNotificationStatus.
    std::string sSysFlag;
    RECORD(_tableId, iWonRank, iWonAmount, eGameType, sSysFlag)
};

struct NotificationData {
    int sSysFlag = 0;
    int status = 0;
    std::string txnId;
    RECORD(sSysFlag, status, txnId)
};

struct NotificationList {
    std::vector<NotificationData> queueData;
};

struct PlayerData {
    LoginType loginType = LoginType::None;
    std::string _id;
    // 0 normal, 1 blocked, 2 and 3 a warning about conduct.
    int eStatus = 0;
    std::string sName;
    std::string guestName;
    std::string sImage = "0";
    std::string sCountryCode;
    std::string sIPCountry;
    int profilePicId = 0;
    int countryIndex = 0;

    std::uint64_t nTotalChips = 0;
    std::uint64_t nTotalGems = 0;
    std::uint32_t nLevel = 0;
    // Within the current level.
    std::uint32_t nExp = 0;

    // Ludo or Snakes and Ladders; against the Computer or Multiplayer; Won or Lost.
    int LCW = 0, LCL = 0, LMW = 0, LML = 0;
    int SCW = 0, SCL = 0, SMW = 0, SML = 0;
    int nLUDOWinStreak = 0, nSNLWinStreak = 0;
    int nTokenCaptured = 0, nTokenDied = 0;
    int nSnakeBites = 0, nLadderClimbed = 0;
    int nLUDORatings = 0, nSNLRatings = 0;

    // The fields named a... hold JSON text.
    std::string aLastGame;
    int eNoAds = 0, eSpinPack = 0, eVideoPack = 0;
    std::string aOtherGames;
    std::string aBuddyPackages;
    int iMaxBuddyCount = 10;
    std::string sCustomMessage;
    std::int64_t utcTimestamp = 0;
    int nLUDODaily = 0, nLUDOWeekly = 0, nLUDOMonthly = 0;
    int nSNLDaily = 0, nSNLWeekly = 0, nSNLMonthly = 0;
    // The most coins that may wait for the server's confirmation.
    int nTempChipsLimit = 4000;
    std::string aNotifyQueue;

    // A credential, and so missing from the field list: it never enters the stored text.
    std::string fbAccessToken;
    std::string facebookId;
    std::string facebookName;
    std::string profileImageUrl;
    bool getFbReward = false;
    int isFBNormalLogin = 0;
    std::string did;
    // The sprite of the picture last looked up or downloaded, for this run only; empty for none.
    std::string profilePic;

    int nSpinValue = 0;
    std::string dNextSpinWheel;
    int nSpinVideoCap = 0;
    std::optional<DailyBonusServerData> bonus;
    std::string prevUID;
    std::vector<BuddySentUserData> buddyReqsSent;
    bool isSynced = false;

    RECORD(loginType, _id, eStatus, sName, guestName, sImage, sCountryCode, sIPCountry, profilePicId,
           countryIndex, nTotalChips, nTotalGems, nLevel, nExp, LCW, LCL, LMW, LML, SCW, SCL, SMW, SML,
           nLUDOWinStreak, nSNLWinStreak, nTokenCaptured, nTokenDied, nSnakeBites, nLadderClimbed,
           nLUDORatings, nSNLRatings, aLastGame, eNoAds, eSpinPack, eVideoPack, aOtherGames, aBuddyPackages,
           iMaxBuddyCount, sCustomMessage, utcTimestamp, nLUDODaily, nLUDOWeekly, nLUDOMonthly, nSNLDaily,
           nSNLWeekly, nSNLMonthly, nTempChipsLimit, aNotifyQueue, facebookId, facebookName, profileImageUrl,
           getFbReward, isFBNormalLogin, did, nSpinValue, dNextSpinWheel, nSpinVideoCap, bonus, prevUID,
           buddyReqsSent, isSynced)

    std::uint32_t playerLevel() const { return std::max(nLevel, 1u); }
    LastGameData lastGameData() const { return FromJson<LastGameData>(aLastGame).value_or(LastGameData{}); }
};

}  // namespace Tarvelo
