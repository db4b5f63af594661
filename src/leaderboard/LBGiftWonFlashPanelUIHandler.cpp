#include "leaderboard/LBGiftWonFlashPanelUIHandler.h"

#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Strings.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selection.h"
#include "leaderboard/LBConstants.h"
#include "leaderboard/LeaderboardManager.h"
#include "leaderboard/LeaderboardRules.h"
#include "leaderboard/LeaderboardToggler.h"
#include "menus/main/MainMenuScreen.h"
#include "menus/profile/ProfilePicHandler.h"
#include "net/Api.h"
#include "net/InternetChecker.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/screens/ButtonHandler.h"
#include "shell/screens/LoadUnloadPanel.h"
#include "shell/screens/ScreenStates.h"

namespace Tarvelo {

REGISTER_COMPONENT(LBGiftWonFlashPanelUIHandler);

namespace {

constexpr int kOptionSlots = 3;
constexpr double kOpeningSeconds = 3;
constexpr double kClaimGuardSeconds = 5;

LeaderboardToggler& Toggler() { return *Root().leadeerboardToggler; }
bool IsSnl() { return Root().currGameType == Games::SNL; }

int RankTerm(int rank) { return rank >= 0 && rank < 3 ? Locale::_1st_Winner + rank : Locale::_d1th_Winner; }

void SetRankText(LocalizeMe& text, int rank) {
    if (rank >= 0 && rank < 3) return text.SetTerm(RankTerm(rank), TextStyle::Header);
    text.SetTerm(Locale::_d1th_Winner, TextStyle::Header, {std::to_string(rank + 1)});
}

std::string_view StateName(int state) {
    if (state < 0) return {};
    if (IsSnl()) return state < UIState::Total ? UIState::names[state] : std::string_view{};
    return state < UiScreenState::Total ? UiScreenState::names[state] : std::string_view{};
}

}  // namespace

void LBGiftWonFlashPanelUIHandler::OnCreate() {
    instance = this;
    Find<Button>("AnimatedGiftBoxPanel/BtnOpen")
        .onClick.Add(this, &LBGiftWonFlashPanelUIHandler::OnAnimatedGiftBox);
    Find<Button>("SelectClaimPanel/Frame/BackBtnOnFlashPanel")
        .onClick.Add(this, &LBGiftWonFlashPanelUIHandler::OnBackSelectClaimPanel);
    Find<Button>("SelectClaimPanel/Frame/GiftClaimBtnOnFlashPanel")
        .onClick.Add(this, &LBGiftWonFlashPanelUIHandler::OnClaimBtn);
    for (int option = 0; option < kOptionSlots; ++option) {
        Find<Button>(fmt::format("SelectClaimPanel/Frame/Options/{}", option))
            .onClick.Add(this, [this, option] { OnToggle(option); });
    }
    Find("AnimatedGiftBoxPanel").SetActive(false);
    Find("SelectClaimPanel").SetActive(false);
}

void LBGiftWonFlashPanelUIHandler::AddBackBlocker() {
    // Two lists in a row must not leave a handler behind.
    if (isBackBlocked) return;
    isBackBlocked = true;
    BackKey().AddEscClickDelegate(this, &LBGiftWonFlashPanelUIHandler::OnBackRewardShowScreen);
}

void LBGiftWonFlashPanelUIHandler::SetGiftWonFlashPanelData(const std::string& json) {
    const std::optional<LBGiftInfoData> list = FromJson<LBGiftInfoData>(json);
    if (!list) return;
    AddBackBlocker();
    lbGiftInfoDataOfFlashPanel = *list;
    giftWonTotalCount = static_cast<int>(list->data.size());
    TakeGiftBox();
    GotLBWinner();
}

void LBGiftWonFlashPanelUIHandler::TakeGiftBox() {
    Node& box = Toggler().lbmInstance().Find("MainPanel/GiftBox");
    lbGiftBoxDataHandlerObj = &box.Get<LBGiftBoxDataHandler>();
    lbGiftBoxUIHandlerObj = &box.Get<LBGiftBoxUIHandler>();
}

void LBGiftWonFlashPanelUIHandler::GotLBWinner() {
    if (giftWonTotalCount < 1 || giftWonTotalCount > std::ssize(lbGiftInfoDataOfFlashPanel.data)) return;
    currentGiftWonFlashPanelData = lbGiftInfoDataOfFlashPanel.data[giftWonTotalCount - 1];
    ShowAnimatedGiftBoxPanel();
}

void LBGiftWonFlashPanelUIHandler::SetLBWinnerData(const LBGiftInfoDetails& prize) {
    currentGiftWonFlashPanelData = prize;
    ShowAnimatedGiftBoxPanel();
}

void LBGiftWonFlashPanelUIHandler::ShowAnimatedGiftBoxPanel() {
    // The screen beneath steps aside, so that its back key and its buttons rest while the box shows.
    // Snakes and Ladders has no winner's screen of its own and uses its empty leaderboard screen, where a
    // claim from its gift box already is.
    Screens().TransitionToState(StateOfCurrentGame(UiScreenState::LBWinnerState, UIState::LeaderBoardState),
                                false, false, false, ScreenAnimType::ForwardScaleTransition, true, 0.2f);
    const LBGiftInfoDetails& prize = currentGiftWonFlashPanelData;
    Node& box = Find("AnimatedGiftBoxPanel");
    box.SetActive(true);
    box.Set("open", false);
    box.Set("snl", IsSnl());
    isClickedOnGiftBox = false;
    ProfilePicHandler::ShowOwnPicture(Find<Image>("SelectClaimPanel/Frame/ImgProfilePic"));
    SetRankText(Find<LocalizeMe>("SelectClaimPanel/Frame/GiftWinnerMsg"), prize.nRank);
    SetRankText(box.Find<LocalizeMe>("GiftWinnerMsg"), prize.nRank);
    Find<LocalizeMe>("SelectClaimPanel/Frame/GiftWinnerMsg2")
        .SetTerm(LBConstants::GetLocalizedKey(prize.eRewardType), TextStyle::Header);
    const auto any = [&](auto test) { return std::ranges::any_of(prize.aItems, test); };
    box.Find("Kinds/0").SetActive(any([](const RewardItem& o) { return o.chips != 0; }));
    box.Find("Kinds/1").SetActive(any([](const RewardItem& o) { return o.buddies != 0; }));
    box.Find("Kinds/2").SetActive(any([](const RewardItem& o) { return o.gems != 0; }));
    box.Find("Kinds/3").SetActive(any([](const RewardItem& o) { return !o.cash.empty(); }));
    ResetAllClaimToggles();
    // Only as many options as there are slots; the others are hidden, so that no stale one can be claimed.
    for (int slot = 0; slot < kOptionSlots; ++slot) {
        Node& option = Find(fmt::format("SelectClaimPanel/Frame/Options/{}", slot));
        const bool isShown = slot < std::ssize(prize.aItems);
        option.SetActive(isShown);
        if (!isShown) continue;
        const auto items = LeaderboardRules::ItemsOf(prize.aItems[slot]);
        for (int k = 0; k < 4; ++k) {
            Node& item = option.Find(fmt::format("Items/{}", k));
            item.SetActive(k < std::ssize(items));
            if (k >= std::ssize(items)) continue;
            item.Set("kind", items[k].first);
            item.Find<Text>("Value").SetText(items[k].second);
        }
    }
    box.Find<Button>("BtnOpen").Select();
}

void LBGiftWonFlashPanelUIHandler::OnAnimatedGiftBox() {
    if (!InternetChecker::IsInternetAvailable(true) || isClickedOnGiftBox) return;
    isClickedOnGiftBox = true;
    Find("AnimatedGiftBoxPanel").Set("open", true);
    opening.Cancel();
    opening = Invoke(kOpeningSeconds, &LBGiftWonFlashPanelUIHandler::ShowSelectClaimPanel);
}

void LBGiftWonFlashPanelUIHandler::ShowSelectClaimPanel() {
    Find("AnimatedGiftBoxPanel").SetActive(false);
    isClickedOnGiftBox = false;
    Find("SelectClaimPanel").SetActive(true);
    Find<Button>("SelectClaimPanel/Frame/GiftClaimBtnOnFlashPanel").SetInteractable(false);
    Find<Button>("SelectClaimPanel/Frame/Options/0").Select();
    RestartRoutine(awaitingSelection, AwaitSelection());
}

// Once the options have come in, the back key closes them.
Routine LBGiftWonFlashPanelUIHandler::AwaitSelection() {
    co_await Seconds(0.5);
    RemoveBackBlocker();
    BackKey().RemoveEscClickDelegate(this, &LBGiftWonFlashPanelUIHandler::OnBackKeyOverOptions);
    BackKey().AddEscClickDelegate(this, &LBGiftWonFlashPanelUIHandler::OnBackKeyOverOptions);
}

// The key belongs to a popup that lies over the options, such as a buddy request, also while it closes, and
// to none while the screens change: the options would leave for the menu beneath it, which a change under
// way refuses, and the winner's screen would come back with nothing on it.
void LBGiftWonFlashPanelUIHandler::OnBackKeyOverOptions() {
    if (!Find("SelectClaimPanel").IsWithin(Service<Selection>().TopScreen()) || Screens().isInTransition)
        return;
    HideSelectClaimPanel();
}

void LBGiftWonFlashPanelUIHandler::RemoveBackBlocker() {
    if (!isBackBlocked) return;
    isBackBlocked = false;
    BackKey().RemoveEscClickDelegate(this, &LBGiftWonFlashPanelUIHandler::OnBackRewardShowScreen);
}

void LBGiftWonFlashPanelUIHandler::ResetAllClaimToggles() {
    chosenOption = -1;
    for (int slot = 0; slot < kOptionSlots; ++slot)
        Find(fmt::format("SelectClaimPanel/Frame/Options/{}", slot)).Set("chosen", false);
}

void LBGiftWonFlashPanelUIHandler::OnToggle(int option) {
    ResetAllClaimToggles();
    chosenOption = option;
    Find(fmt::format("SelectClaimPanel/Frame/Options/{}", option)).Set("chosen", true);
    Find<Button>("SelectClaimPanel/Frame/GiftClaimBtnOnFlashPanel").SetInteractable(true);
}

void LBGiftWonFlashPanelUIHandler::OnClaimBtn() {
    if (!InternetChecker::IsInternetAvailable(true) || isClaimBtnClicked || chosenOption < 0) return;
    isClaimBtnClicked = true;
    --giftWonTotalCount;
    claimRelease.Cancel();
    claimRelease = Invoke(kClaimGuardSeconds, [this] { isClaimBtnClicked = false; });
    Find<Button>("SelectClaimPanel/Frame/GiftClaimBtnOnFlashPanel").SetInteractable(false);
    EmitGetLBRewardClaimed(currentGiftWonFlashPanelData.id, chosenOption);
    HideSelectClaimPanel();
}

void LBGiftWonFlashPanelUIHandler::EmitGetLBRewardClaimed(const std::string& claimedId, int option) {
    // Claims go out once the connection has been set up, connected or not.
    if (!Root().socketHandler->HasSocket()) return;
    Log::Debug("EmitGetLBRewardClaimed -> _rewardId : {0} | option : {1} | _userId : {2}", claimedId, option,
               Profile()._id);
    HttpRequest request = Api::Request(HttpMethod::Put, NetworkConstant::CLAIM_REWARD_HTTP);
    request.SetForm({{"_rewardId", claimedId}, {"option", std::to_string(option)}});
    Service<Network>().Send(std::move(request), {&Bus(), &SocketEventReceiver::OnClaimRewardHTTP});
}

void LBGiftWonFlashPanelUIHandler::OnBackRewardShowScreen() {
    Screens().ShowToast(Locale::BACK_KEY_FUNCTIONALITY_IS_NOT_, 3);
}

void LBGiftWonFlashPanelUIHandler::HideSelectClaimPanel() {
    // Options left within their first half second must not take the back key after they have gone: it
    // would close them a second time, over the screen that they went back to.
    awaitingSelection.Stop();
    RemoveBackBlocker();
    BackKey().RemoveEscClickDelegate(this, &LBGiftWonFlashPanelUIHandler::OnBackKeyOverOptions);
    Find("SelectClaimPanel").SetActive(false);
    AddFlashGiftDataToMainGiftWonList();
    currentGiftWonFlashPanelData = {};
}

void LBGiftWonFlashPanelUIHandler::AddFlashGiftDataToMainGiftWonList() {
    Log::Debug("AddFlashGiftDataToMainGiftWonList");
    if (!lbGiftBoxDataHandlerObj) TakeGiftBox();
    LBGiftBoxDataHandler& box = *lbGiftBoxDataHandlerObj;
    for (const LBGiftInfoDetails& prize : lbGiftInfoDataOfFlashPanel.data) {
        if (std::ranges::find(box.lbGiftWonInfoData.data, prize.id, &LBGiftInfoDetails::id) ==
            box.lbGiftWonInfoData.data.end()) {
            box.lbGiftWonInfoData.data.push_back(prize);
        }
    }
    // The prizes that wait are those of the list, however often it is merged.
    LBConstants::GiftWonLocalDataCount.Set(static_cast<int>(box.lbGiftWonInfoData.data.size()));
    Log::Debug("<b>Current State from LBGiftWonFlashPanelUIHandler: {0}</b>", StateName(Screens().currState));
    if (Screens().currState == MainMenuState()) RefreshGiftBadge();
    if (isClaimedFromLb) {
        isClaimedFromLb = false;
        if (!IsSnl()) {
            Screens().TransitionToState(Screens().GetPreState(), true, false, true,
                                        ScreenAnimType::ForwardScaleTransition, true, 0.2f);
        }
        Toggler().lbmInstance().MainPanel().SetActive(true);
    } else {
        // A prize that came over the board leaves it as its Back does. The menu is gone back to, so that it
        // keeps its own way back: the winner's screen, empty once its prize has gone, must not become the
        // screen that a back from the menu returns to.
        Toggler().lbmInstance().MainPanel().SetActive(false);
        Screens().TransitionToState(MainMenuState(), true, false, true,
                                    ScreenAnimType::ForwardScaleTransition, true, 0.2f);
    }
    box.SaveGiftWonDataToLocal();
}

}  // namespace Tarvelo
