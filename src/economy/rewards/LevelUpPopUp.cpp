#include "economy/rewards/LevelUpPopUp.h"

#include "ads/AdController.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/spin/SpinWheelUIManager.h"
#include "economy/wallet/CurrencyAnimation.h"
#include "economy/wallet/XPHandler.h"
#include "engine/base/Json.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "net/Api.h"
#include "net/InternetChecker.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/root/UiManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(LevelUpAnimationHandler);
REGISTER_COMPONENT(LevelUpPopUp);

namespace {

constexpr float kFailureToastSeconds = 3;
// The server's answer to a claim for a level that has had its reward.
constexpr int kAlreadyRewarded = 422;

struct RunValues {
    bool isPutOff = false;
};

std::string XpText() {
    return fmt::format("{0} / {1}", Profile().nExp, XPHandler::CalculateXpLimitForLevel());
}

void SetLevelTexts(const Component& handler, const std::string& level) {
    handler.Find<Text>("StarGroup/Centre/Level").SetText(level);
    handler.Find<Text>("BG/XPContainer/Star/Level").SetText(level);
}

}  // namespace

void LevelUpAnimationHandler::OnEnable() {
    isUpdated = false;
    StartRoutine(PlayOpening());
}

Routine LevelUpAnimationHandler::PlayOpening() {
    co_await Seconds(kRevealDelay);
    UpdateLevelValue();
    // The spin for a video is offered only when a video can play.
    if (Root().adController->IsAdAvailable(AdType::VIDEO)) checkForRewardedVideoAvailable();
}

void LevelUpAnimationHandler::UpdateLevelValue() {
    const int level = static_cast<int>(Profile().playerLevel());
    SetLevelTexts(*this, std::to_string(level));
    Find<Text>("BG/XPContainer/FillBoundry/Fill/CurrentXPText").SetText(XpText());
    Find<Text>("BG/Mask/Data/CoinsSection/CoinsValue").SetText(std::to_string(rewardedCoins));
    rewardedDiamonds = XPHandler::GetRewardDiamondsOnLevelUp();
    Find<Text>("BG/Mask/Data/DiamondsSection/DiamondValues").SetText(std::to_string(rewardedDiamonds));
    isUpdated = true;
    Find<Button>("BG/OkayBtn").SetInteractable(true);
    Log::Debug("Level Updated!");
}

void LevelUpAnimationHandler::checkForRewardedVideoAvailable() { Find("WatchVideoBtn").SetActive(true); }

bool LevelUpPopUp::IsPutOff() { return PerRun<RunValues>().isPutOff; }

void LevelUpPopUp::OnCreate() {
    animation = &Find<LevelUpAnimationHandler>("BG");
    Find<Button>("BG/BG/OkayBtn").onClick.Add(this, &LevelUpPopUp::ClaimLevelUpReward);
    Find<Button>("BG/ShareFbBtn").onClick.Add(this, [] {});
    Find<Button>("BG/WatchVideoBtn").onClick.Add(this, &LevelUpPopUp::OnClickSpinWheel);
    Find("BG/WatchVideoBtn").SetActive(false);
}

void LevelUpPopUp::OnEnable() {
    Log::Debug("Level up popup enabled");
    isClaiming = false;
    SetData();
    Button& okay = Find<Button>("BG/BG/OkayBtn");
    // Until the new level shows: an earlier claim would pay for a level that the popup has not marked.
    okay.SetInteractable(false);
    okay.Select();
    if (Root().currGameType == Games::LUDO)
        Root().currentGameController->uiManager().Get<UiManager>().HideTutorial();
    BackKey().AddEscClickDelegate(this, &LevelUpPopUp::OnClickBack);
    // Shown again for a level gained since, as when the popup over it led elsewhere, it is opened anew. The
    // close stays due until it is done: back from under a buddy request, the popup is enabled twice, and the
    // first enabling's routine dies with the second.
    if (closeDueAtLevel == static_cast<int>(Profile().playerLevel())) {
        StartRoutine(CloseOnceShown());
    } else {
        closeDueAtLevel = 0;
    }
}

void LevelUpPopUp::OnDisable() { BackKey().RemoveEscClickDelegate(this, &LevelUpPopUp::OnClickBack); }

void LevelUpPopUp::SetData() {
    SetLevelTexts(*animation, std::to_string(PlayerConstants::PreLevel.Get()));
    Find<Text>("BG/BG/Mask/Data/DiamondsSection/DiamondValues").SetText("");
    Find<Text>("BG/BG/Mask/Data/CoinsSection/CoinsValue").SetText("");
    Find<Text>("BG/BG/XPContainer/FillBoundry/Fill/CurrentXPText").SetText(XpText());
    Find("BG/WatchVideoBtn").SetActive(false);
}

void LevelUpPopUp::ClaimLevelUpReward() {
    if (isClaiming || !animation->isUpdated) return;
    // The checker's toast says why nothing was paid.
    if (!InternetChecker::IsInternetAvailable(true)) return PutOff();
    isClaiming = true;
    HttpRequest request = Api::Request(HttpMethod::Get, "/rv/level");
    request.headers.emplace_back("Content-Type", "application/json");
    Service<Network>().Send(request, {this, &LevelUpPopUp::OnClaimReply});
}

namespace {

// The answer names the stamp of the state that its booking left: a profile made after it, taken before the
// answer came, holds the reward already, and one made before it that comes later is left aside.
bool IsInTakenProfile(const HttpReply& reply) {
    const std::optional<std::int64_t> stamp =
        JsonField<std::int64_t>(ParseJson(reply.response->body).value_or(Json()), "utcTimestamp");
    if (!stamp) return false;
    PlayerDataHandler::KnowBookedState(*stamp);
    return PlayerDataHandler::Run().newestProfileStamp > *stamp;
}

}  // namespace

void LevelUpPopUp::OnClaimReply(const HttpReply& reply) {
    const int status = Api::StatusOf(reply);
    Log::Debug("<color=red>Data needs to be synced:Response Received {0}</color>", status);
    const bool isBooked = reply.state == HttpRequestState::Finished && status == 200;
    // The server had booked this level's reward already, as when the answer to an earlier claim was lost or
    // a doubled claim's second answer came.
    const bool wasBooked = reply.state == HttpRequestState::Finished && status == kAlreadyRewarded;
    if (isBooked) return OnClickOkay(IsInTakenProfile(reply));
    // Neither an answer that books nothing now nor one that never came tells what the wallet holds: the
    // server may have booked this claim. Its profile brings the totals that it has.
    if (wasBooked || reply.state != HttpRequestState::Finished) PlayerDataHandler::Send4in1Request();
    if (wasBooked) {
        PlayerConstants::PreLevel.Set(static_cast<int>(Profile().playerLevel()));
        return Close();
    }
    PutOff();
    Screens().ShowToast(Locale::Something_went_wrong_try_again, kFailureToastSeconds);
}

void LevelUpPopUp::OnClickOkay(bool isInWallet) {
    PlayerConstants::PreLevel.Set(static_cast<int>(Profile().playerLevel()));
    const auto coins = static_cast<unsigned>(animation->rewardedCoins);
    const auto gems = static_cast<unsigned>(animation->rewardedDiamonds);
    // The server books both in either game; the Snakes-and-Ladders menu shows no gems to fly them to.
    if (!isInWallet) {
        Profile().nTotalChips += coins;
        Profile().nTotalGems += gems;
    }
    PlayToMenuWallet(CurrencyType::CHIPS, coins);
    if (Root().currGameType != Games::SNL) PlayToMenuWallet(CurrencyType::GEMS, gems);
    Close();
}

void LevelUpPopUp::OnClickBack() {
    // The claim's answer closes the popup, with or without the reward.
    if (!isClaiming) PutOff();
}

void LevelUpPopUp::PutOff() {
    PerRun<RunValues>().isPutOff = true;
    Close();
}

void LevelUpPopUp::Close() {
    // A popup that came while the claim was on its way, such as a notice, lies over this one and goes back to
    // it: this one goes once it shows again, and the menu's chain goes on then. A buddy request leaves it
    // live beneath, and the step back would close the request instead.
    if (!GetNode().IsLive() ||
        Screens().currState != StateOfCurrentGame(UiScreenState::LevelUpPopUp, UIState::LevelUpPopUp)) {
        closeDueAtLevel = static_cast<int>(Profile().playerLevel());
        return;
    }
    closeDueAtLevel = 0;
    GoBack();
    levelUpPopupEvent();
}

Routine LevelUpPopUp::CloseOnceShown() {
    co_await Until([] { return !Screens().isInTransition; });
    Close();
}

void LevelUpPopUp::OnClickSpinWheel() {
    OpenScreen(StateOfCurrentGame(UiScreenState::SpinWheelUIScreen, UIState::SpinWheelUIScreen));
    Root().StartRoutine(ShowSpinWheel());
}

Routine LevelUpPopUp::ShowSpinWheel() {
    co_await Until([] { return SpinWheelUIManager::instance.Get() != nullptr; });
    SpinWheelUIManager::instance->OnWatchVideoLevelUp();
}

}  // namespace Tarvelo
