// The one profile of the run, and its exchange with the server. Change the profile in place, then call
// SavePlayerProfile. What the server is to learn goes into the pending values of PlayerConstants.
#pragma once

#include <functional>

#include "data/profile/PlayerData.h"
#include "engine/base/DateTime.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"

namespace Tarvelo {

struct PlayerBuddyData;
struct PlayerChallengesData;

inline PlayerData& Profile() { return PerRun<PlayerData>(); }

enum class ImageType { ProfilePic, CountryFlag };

namespace PlayerDataHandler {

struct RunValues {
    // 0: an exchange with the server is due; 1: it has succeeded; 2: one is needed before the next room.
    int is4in1AlreadyCalled = 0;
    // While this is set, CallUserData does nothing.
    bool isPlayerDataUpdated = false;
    std::optional<DateTime> UserDataLastUpdatedTime;
    // The login made a new account.
    bool isNewUser = false;
    // The next exchange asks the server to empty its queue of notices.
    bool isNotifyQueueCalled = false;
    // The next exchange passes on the reply of the IP-country lookup.
    bool isCountryDataCalled = false;
    std::string countryDataResponse;
    // Counts the times that the server's totals replaced the wallet: a gain that the server booked and the
    // device shows before paying it can tell by it whether the wallet holds it already.
    int serverTotalsTaken = 0;
    // The server's stamp of the newest profile taken, in its milliseconds.
    std::int64_t newestProfileStamp = 0;
    // The stamp of the newest state of the account that the game knows of: that profile's, or that of a
    // booking answered since whose gain the game adds to the wallet itself, such as a free spin's.
    std::int64_t newestStateStamp = 0;
    // The stamp of a gain that the server booked and that only its totals bring to the wallet: profiles are
    // asked for until one made after it has been taken.
    std::int64_t totalsWantedAfter = 0;
};
inline RunValues& Run() { return PerRun<RunValues>(); }

// From the stored text; a malformed one leaves the defaults.
void RestorePlayerProfile();
void SavePlayerProfile();
void ResetPlayerData();

PlayerBuddyData& GetPlayerBuddyData();
PlayerChallengesData& GetPlayerChallengesData();
inline NotificationList& GetNotificationQueue() { return PerRun<NotificationList>(); }
// Appends the notices of the profile's aNotifyQueue.
void SetNotificationQueue();

// The player's avatar or flag; picture 0 for an index outside the sheet.
Sprite LoadPlayerImage(ImageType type);
Sprite GetSprite(const Sprite& fallback, const std::vector<Sprite>& sheet);
// The first word.
std::string SplitString(std::string_view fullName);

// An id of its own for a request that books, such as a report or a spin: the server books the request once
// under it, however often it comes.
std::string NewBookingId();

// A booking's answer names the stamp of the state that it left the account in, in the order of the
// profiles' "utcTimestamp": a profile made before it lacks what it booked.
void KnowBookedState(std::int64_t stamp);

// The totals that a booking's answer brings, such as a prize claim's, stamped as a profile is: they replace
// the wallet's, with what is still pending on top, unless a profile made after them has been taken.
void TakeBookedTotals(const Json& answer);

// What the wallet holds that the server's totals lack and no pending amount tells the server, in coins and
// gems: purchases credited on the device whose confirmations the server refused, and so has not booked.
// Totals taken keep it on top. Given once, by the purchase queues.
using UnbookedCredit = std::function<std::pair<std::int64_t, std::int64_t>()>;
void SetUnbookedCredit(UnbookedCredit credit);
// What the wallet holds on top of the server's totals now, as above; nothing before it is given.
std::pair<std::int64_t, std::int64_t> UnbookedCreditHeld();

// The exchange uploads what is pending and takes over the server's profile. One runs at a time, and one
// asked for meanwhile follows it.
void Send4in1Request();
// The server has booked a gain at `stamp` that the wallet is to have from its totals, as a spin's win whose
// wheel went before it showed it. The profile is asked for now, and again while the one that comes was made
// before a later state known (a stake taken since, say) and so is left aside with the gain.
void AskForTotalsAfter(std::int64_t stamp);
// An upload is on its way, or its report awaits a reply that settles it: what it carries must not travel
// again in another request.
bool IsExchangeInFlight();
// A room request carries these pending amounts as a report of its own, whose id it names: from now on the
// report is unsettled, as an upload's is, and goes again with the next exchange unless the room's answer or
// a profile that names it as booked settles it first. Empty, with nothing kept, when there is nothing.
std::string KeepRoomReport(std::int64_t chips, std::int64_t gems);
// The server has answered the room request that carried this report, and so has booked it.
void SettleRoomReport(const std::string& reportId);
// The same after a delay, and as soon as there is a network and a login; unless one has succeeded already.
void CallUserData(int delayMilliseconds);
// No exchange has succeeded in this run, or the last is four hours old.
bool CheckLastSyncTimeForUserDataCall();
// The push "userData". It lacks what is still pending here, which stays in the wallet and is uploaded now.
// False, with nothing changed, for what is no profile.
bool OnUserDataPush(const Json& profile);
// A "userData" that could not be read. Whatever it brought, the server counts as the game's: the profile is
// asked for, with a word that a push was missed, until a profile has come.
void OnUnreadablePush();

// Uploads of one half each: name, avatar and countries; coins, gems and games.
void UpdateUserProfileData();
void UpdatePlayerStats();
// The server says that it has booked everything pending.
void OnUpdatePlayerStats(const Json& profile);

}  // namespace PlayerDataHandler

}  // namespace Tarvelo
