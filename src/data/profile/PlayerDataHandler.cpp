/*
 * Moves the run's profile between memory and storage and serves values derived from it. The
 * recorded fields travel as one JSON text in the preferences, the Facebook token apart from them
 * in the secret store. Buddies, challenges and queued notices are held for the run only.
 */
#include "data/profile/PlayerDataHandler.h"

#include "data/IconManager.h"
#include "data/prefs/GameConstants.h"
#include "data/profile/BuddyRecords.h"
#include "data/profile/ChallengeRecords.h"
#include "shell/Shell.h"

namespace Tarvelo::PlayerDataHandler {

constexpr const char* kFacebookToken = "fbAccessToken";

void RestorePlayerProfile() {
    const std::string stored = GameConstants::PlayerDataJSON.Get();
    if (!stored.empty() && !OverwriteFromJson(stored, Profile()))
        Log::Error("The stored profile is damaged; starting with a new one");
    Profile().fbAccessToken = Service<SecretStore>().Get(kFacebookToken);
}

void SavePlayerProfile() {
    GameConstants::PlayerDataJSON.Set(ToJson(Profile()));
    SecretStore& secrets = Service<SecretStore>();
    // Compared first, so that a save with an unchanged token does not write to the secret store.
    if (secrets.Get(kFacebookToken) != Profile().fbAccessToken)
        secrets.Set(kFacebookToken, Profile().fbAccessToken);
}

void ResetPlayerData() {
    Profile() = {};
    // The new profile has an empty token, so this save also replaces a token left in the secret
    // store.
    SavePlayerProfile();
}

PlayerBuddyData& GetPlayerBuddyData() { return PerRun<PlayerBuddyData>(); }
PlayerChallengesData& GetPlayerChallengesData() { return PerRun<PlayerChallengesData>(); }

void SetNotificationQueue() {
    if (Profile().aNotifyQueue.empty()) return;
    const auto notices = FromJson<std::vector<NotificationData>>(Profile().aNotifyQueue);
    if (!notices) return Log::Warning("An unsound queue of notices was dropped");
    // The profile's text is not emptied here, so a second call with the same text appends the same
    // notices again.
    std::ranges::copy(*notices, std::back_inserter(GetNotificationQueue().queueData));
}

Sprite LoadPlayerImage(ImageType type) {
    if (type == ImageType::CountryFlag) return Root().iconManager->Flag(Profile().countryIndex);
    return Profile().profilePic = Root().iconManager->Avatar(Profile().profilePicId);
}

Sprite GetSprite(const Sprite& fallback, const std::vector<Sprite>& sheet) {
    const int index = Profile().profilePicId;
    // With ten sprites, 0 to 9 pick from the sheet, while -1 and 10 give the fallback.
    return index >= 0 && index < std::ssize(sheet) ? sheet[index] : fallback;
}

std::string SplitString(std::string_view fullName) {
    // Without a space, find gives npos and the whole name is returned; a leading space gives an
    // empty text.
    return std::string(fullName.substr(0, fullName.find(' ')));
}

}  // namespace Tarvelo::PlayerDataHandler
