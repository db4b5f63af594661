/*
 * Maps games and periods to their stored prefs and text terms, and moves the leaderboard record
 * between memory and the player's file.
 */
#include "leaderboard/LBConstants.h"

#include "data/prefs/PlayerPrefsPlus.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Log.h"
#include "engine/core/Services.h"
#include "shell/localization/Locale.h"

namespace Tarvelo {

using Leaderboard::GameType;
using Leaderboard::LeaderboardType;

IntPref LBConstants::PreRank(GameType game, LeaderboardType type) {
    constexpr IntPref kLudo[] = {PreRankDailyBV, PreRankWeeklyBV, PreRankMonthlyBV, PreRankAllTimeBV};
    constexpr IntPref kSnl[] = {PreRankDailySNL, PreRankWeeklySNL, PreRankMonthlySNL, PreRankAllTimeSNL};
    // Both tables must keep the order that IndexOf gives the periods. A game other than LUDO gets
    // the second table.
    return (game == GameType::LUDO ? kLudo : kSnl)[Leaderboard::IndexOf(type)];
}

int LBConstants::GetLocalizedKey(int type) {
    constexpr int kTerms[] = {Locale::Daily, Locale::Weekly, Locale::Monthly, Locale::All_Time};
    // 2 gives Monthly, while 7 or -1 falls back to Daily.
    return kTerms[type >= 0 && type < 4 ? type : 0];
}

std::optional<LBSaveData> LBConstants::ReadSavedData() {
    // Current() is left as it was; a caller that wants the file's content there has to copy it.
    return PlayerPrefsPlus::GetFile<LBSaveData>(Profile()._id).object;
}

void LBConstants::WriteSavedData() {
    const std::string& id = Profile()._id;
    PlayerPrefsPlus::SetFile(id, Current(), [&] {
        Log::Debug(" {} File Saved", PlayerPrefsPlus::GetPath(id).value_or("").string());
    });
}

LBSaveData& LBConstants::Current() { return PerRun<LBSaveData>(); }

}  // namespace Tarvelo
