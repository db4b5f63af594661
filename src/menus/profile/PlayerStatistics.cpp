/*
 * Shows the player's own card and the statistics of the game being played, Ludo or the other one.
 * OnEnable starts a routine that fills the screen from the profile at once and, if the profile is
 * not synced yet, again when it is. One table drives the wiring, the filling and the hiding of the
 * statistics, so these three stay in step. A click on a statistic shows its explanation for a
 * moment.
 */
#include "menus/profile/PlayerStatistics.h"

#include "data/IconManager.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/wallet/XPHandler.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "menus/profile/ProfilePicHandler.h"
#include "net/login/LoginManager.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(PlayerStatistics);

namespace {

constexpr double kExplanationSeconds = 1.5;

// `button` is a path from this screen, and `value` is a path below that button. The two member
// pointers name the profile field to show in each game: the TokenDied button shows `nTokenDied` in
// Ludo and `nSnakeBites` otherwise.
struct Statistic {
    const char* button;
    const char* value;
    int PlayerData::*ludo;
    int PlayerData::*snl;
};

// The size must match the entries. One entry too many does not compile, but one too few leaves a
// last element with null paths, which the loops below would still visit.
constexpr std::array<Statistic, 7> kStatistics{{
    {"Bg/VsComBg/Win", "Image/TxtLCW", &PlayerData::LCW, &PlayerData::SCW},
    {"Bg/VsComBg/Loss", "Image/TxtLCL", &PlayerData::LCL, &PlayerData::SCL},
    {"Bg/OnlineMultiplayerBg/Win", "Image/TxtLMW", &PlayerData::LMW, &PlayerData::SMW},
    {"Bg/OnlineMultiplayerBg/Loss", "Image/TxtLML", &PlayerData::LML, &PlayerData::SML},
    {"Bg/OnlineMultiplayerBg/WinStreak", "Image/TxtWinStreak", &PlayerData::nLUDOWinStreak,
     &PlayerData::nSNLWinStreak},
    {"Bg/OnlineMultiplayerBg/TokensCaptured", "Image/TxtTokensCaptured", &PlayerData::nTokenCaptured,
     &PlayerData::nLadderClimbed},
    {"Bg/OnlineMultiplayerBg/TokenDied", "Image/TxtTokenDied", &PlayerData::nTokenDied,
     &PlayerData::nSnakeBites},
}};

bool IsLudo() { return Root().currGameType == Games::LUDO; }

}  // namespace

void PlayerStatistics::OnCreate() {
    Find<Button>("Bg/BtnBack").onClick.Add(this, &PlayerStatistics::OnClickBack);
    Find<Button>("Bg/BtnEditProfile").onClick.Add(this, &PlayerStatistics::OnClickEditProfile);
    for (const Statistic& statistic : kStatistics) {
        // The node is looked up once and its pointer captured by value, because this local
        // variable is gone by the time a click comes.
        Node* description = &Find(statistic.button).Find("DescriptionParent");
        Find<Button>(statistic.button).onClick.Add(this, [this, description] {
            StartRoutine(Explain(description));
        });
    }
}

void PlayerStatistics::OnEnable() {
    BackKey().AddEscClickDelegate(this, &PlayerStatistics::OnClickBack);
    // Only the Ludo scene has the editor.
    Find("Bg/BtnEditProfile").SetActive(IsLudo());
    // The focus must land on a visible button. Outside Ludo the edit button has just been hidden,
    // so Back takes it.
    Find<Button>(IsLudo() ? "Bg/BtnEditProfile" : "Bg/BtnBack").Select();
    StartRoutine(FillNowAndWhenSynced());
}

void PlayerStatistics::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &PlayerStatistics::OnClickBack);
    // The screen may close within the 1.5 seconds of an explanation, so all of them are hidden
    // here instead of being left to Explain.
    for (const Statistic& statistic : kStatistics)
        Find(statistic.button).Find("DescriptionParent").SetActive(false);
}

// With a synced profile this makes one pass and ends. Otherwise the values at hand are shown
// first, the routine waits for the flag, and a second pass replaces them. The flag is tested again
// after each pass, so the routine ends only after a fill that found the profile synced.
Routine PlayerStatistics::FillNowAndWhenSynced() {
    for (;;) {
        FillProfile();
        FillStatistics();
        if (Profile().isSynced) co_return;
        co_await Until([] { return Profile().isSynced; });
    }
}

void PlayerStatistics::FillProfile() {
    const PlayerData& profile = Profile();
    Node& card = Find("Bg");
    card.Find<Image>("ImgFlag").SetSprite(Root().iconManager->Flag(profile.countryIndex));
    card.Find<Text>("UserNameInputField/TxtPlayerName").SetText(profile.sName);
    ProfilePicHandler::ShowOwnPicture(card.Find<Image>("ProfileImageButton/Mask/UserProfileImage"));
    card.Find<Text>("ImgBgCoins/TxtCoins").SetText(FormatAmount(profile.nTotalChips));
    card.Find<Text>("ImgBgGems/TxtGems").SetText(FormatAmount(profile.nTotalGems));
    // With 350 points and a limit of 1000 this reads "350/1000".
    card.Find<Text>("XpBar/TxtXP")
        .SetText(fmt::format("{0}/{1}", profile.nExp, XPHandler::CalculateXpLimitForLevel()));
    card.Find<Image>("XpBar/ImgXPFill").SetFillAmount(XPHandler::GetXpFill());
    card.Find<Text>("ImgStar/TxtLevel").SetText(std::to_string(profile.playerLevel()));
}

void PlayerStatistics::FillStatistics() {
    PlayerData& profile = Profile();
    // A negative rating is raised to 0 in the profile itself, not just on the screen: -15 becomes
    // 0 and stays so.
    profile.nLUDORatings = std::max(profile.nLUDORatings, 0);
    profile.nSNLRatings = std::max(profile.nSNLRatings, 0);
    Find<Text>("Bg/ImgBgRating/TxtRating")
        .SetText(std::to_string(IsLudo() ? profile.nLUDORatings : profile.nSNLRatings));
    for (const Statistic& statistic : kStatistics) {
        // Picks the member pointer of the current game and reads that field from the profile.
        const int value = profile.*(IsLudo() ? statistic.ludo : statistic.snl);
        Find(statistic.button).Find<Text>(statistic.value).SetText(std::to_string(value));
    }
}

// Waits in real seconds between showing and hiding, and leaves the rest of the screen usable
// meanwhile.
Routine PlayerStatistics::Explain(Node* description) {
    description->SetActive(true);
    co_await RealSeconds(kExplanationSeconds);
    description->SetActive(false);
}

void PlayerStatistics::OnClickEditProfile() {
    PlayClick();
    OpenScreenAtOnce(UiScreenState::GuestLoginScreen);
}

void PlayerStatistics::OnClickBack() {
    PlayClick();
    const bool isGuest = Profile().loginType == LoginType::Guest;
    // Only a guest in Ludo without a connection gets past this line. That player is sent through
    // the guest login instead of GoBack; everyone else simply returns.
    if (!IsLudo() || !isGuest || Root().socketHandler->IsSocketConnected(false)) return GoBack();
    Log::Debug("<color=blue>Reconnecting to Guest Socket </color>");
    Root().loginManager->GuestLoginSocketConnection();
}

}  // namespace Tarvelo
