// What was earned or changed on this device and waits for the server, and a few switches of the player.
#pragma once

#include <cstdint>
#include "data/prefs/Pref.h"

namespace Tarvelo {

// A signed amount, stored as decimal text. Callers pass the change, never the new total.
struct PendingAmount {
    const char* key;
    // The total stops at the profile's nTempChipsLimit.
    bool isCapped = false;

    std::string Get() const { return Prefs().GetString(key, "0"); }
    // 0 when the stored text is no number.
    std::int64_t Value() const;
    // Adds. When `change` or the stored text is no number, the total becomes "0".
    void Set(std::string_view change) const;
    void Add(std::int64_t change) const { Set(std::to_string(change)); }
    void Clear() const { Set(""); }
    // In this run. By it an upload can tell that somebody else has taken what it carries.
    int TimesCleared() const;
};

namespace PlayerConstants {

inline constexpr PendingAmount ChipsToAdd{"ChipsToAdd", true};
inline constexpr PendingAmount GemsToAdd{"GemsToAdd"};
inline constexpr TextPref PlayerNameToAdd{"PlayerNameToAdd"};
inline constexpr TextPref PlayerImageToAdd{"PlayerImageToAdd"};
inline constexpr TextPref PlayerCountryToAdd{"PlayerCountryToAdd"};
inline constexpr TextPref sIPCountry{"sIPCountry"};
// Wins and losses against the computer, in Ludo and in Snakes and Ladders.
inline constexpr IntPref LCWToAdd{"LCWToAdd"};
inline constexpr IntPref LCLToAdd{"LCLToAdd"};
inline constexpr IntPref SCWToAdd{"SCWToAdd"};
inline constexpr IntPref SCLToAdd{"SCLToAdd"};
inline constexpr IntPref RatingToAdd{"RatingToAdd"};
// The amounts of the last upload, under its id, until a reply has settled them. They stay in the pending
// amounts meanwhile, and every retry, in this run or after a restart, carries just these under the same id,
// so that the server books them once.
inline constexpr TextPref UnsettledReport{"UnsettledReport"};

// The local date and time at which the daily-limit popup was last shown.
inline constexpr TextPref ShowTempChipsLimitOverPopup{"ShowTempChipsLimitOverPopup"};
// The level last shown, so that a level-up is celebrated once.
inline constexpr IntPref PreLevel{"PreLevel"};
inline constexpr IntPref WatchVideoTutAfterWin{"WatchVideoTutAfterWin"};
inline constexpr IntPref IsGoogleLogin{"IsGoogleLogin"};
inline constexpr IntPref IsGPGAuthenticated{"IsGPGAuthenticated"};

inline void DeleteKey(std::string_view key) { Prefs().DeleteKey(key); }

}  // namespace PlayerConstants

}  // namespace Tarvelo
