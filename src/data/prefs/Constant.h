// Preference keys and fixed numbers that many areas share.
#pragma once

#include "data/prefs/Pref.h"
#include "engine/base/Geometry.h"

namespace Tarvelo {

class Node;

namespace GlobalContext {
inline constexpr const char* GAME_NAME = "Brimvale";
}

namespace Constant {

inline constexpr const char* savelang = "SAVE_LANGUAGE";
inline constexpr const char* watchCounterSave = "SAVE_WATCH_COUNTER";
inline constexpr const char* ytPromoIconCounter = "YT_PROMO_ICON_COUNTER";
inline constexpr const char* spinWheelTimerId = "spinWheelTimerId";
inline constexpr const char* strPrefasUservsComputerData = "VS_COMPUTER_DATA";
inline constexpr const char* strPrefasUservsLocalMPData = "VS_LOCAL_MULTIPLAYER_DATA";
inline constexpr const char* strPrefasLocalSavedGames = "LOCAL_SAVED_GAMES";
inline constexpr const char* strPrefasTeamUpData = "TEAMP_UP_DATA";
inline constexpr const char* strPrefasTeamSavedGames = "TEAMP_UP_SAVED_GAMES";
inline constexpr const char* strPrefasMysteryBoxData = "MYSTERY_BOX_DATA";
inline constexpr const char* strPrefasSettingData = "SETTINGS_DATA";
inline constexpr const char* BOARD_THEME_DATA = "BOARD_THEME_DATA";
inline constexpr const char* store_Prefas_LocalIAP = "LOCAL_IAP_DATA";

// Seconds that the logo stays at the first start.
inline constexpr float waitFortime = 2.5f;
inline constexpr int maxDigitsInName = 4;
inline constexpr Vec2 AspectRatio_3_4{3, 4};
inline constexpr Vec2 AspectRatio_2_3{2, 3};

inline constexpr IntPref rateUsShowed{"RATE_SHOW"};
inline constexpr IntPref rated{"RATED"};
inline constexpr TextPref lastShowedDate{"LAST_DATE"};

struct RunValues {
    bool videoWatchedForSession = false;
    // The spin wheel has its values from the server.
    bool isSynced = false;
    // Experience points, as texts; empty until SetAllXPVariables.
    std::string winXP, lossXP, pawnKillXP, itemBoughtXP, pawnHomeXP, twoSixesXP;
};
inline RunValues& Run() { return PerRun<RunValues>(); }

// The store pages of the television, mobile and iOS editions.
const std::string& BrimvaleLink();
const std::string& BrimvaleLinkMobile();
const std::string& BrimvaleLinkIOS();

inline int OnGetPrefs(std::string_view key) { return Prefs().GetInt(key); }
inline void OnSetPrefs(std::string_view key, int value) { Prefs().SetInt(key, value); }
inline float OnGetFloatPrefs(std::string_view key) { return Prefs().GetFloat(key); }
inline void OnSetFloatPrefs(std::string_view key, float value) { Prefs().SetFloat(key, value); }

// A size in pixels, reduced to its smallest whole numbers.
Vec2 AspectRatioOf(Vec2 size);
bool IsEqualToCurrentAspectRatio(Vec2 ratio);

void SetAllXPVariables();
// The points gained within the level and those it takes: "30/120".
std::string UpdateLevelProgressText();

// Capitalises each word. One that is all capitals stays so.
std::string StringToTitleString(std::string_view text);
// The local time now, in ticks of 100 ns since the year 1.
std::string GetUniqueId();
// The last of that name among `root` and all below it; null when there is none.
Node* FindTransfromByName(Node& root, std::string_view name);
// Three or more of letters, digits, blanks and underscores, with at most maxDigitsInName digits.
bool CheckForValidPlayerName(std::string_view name);

}  // namespace Constant

}  // namespace Tarvelo
