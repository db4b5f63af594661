#include "leaderboard/LBGiftWonFlashPanelUIHandler.h"

#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Strings.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollView.h"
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

REGISTER_COMPONENT(LBGiftBoxDataHandler);
REGISTER_COMPONENT(LBGiftBoxUIHandler);
REGISTER_COMPONENT(LBGiftWonFlashPanelUIHandler);

namespace {

constexpr int kOptionSlots = 3;
constexpr double kOpeningSeconds = 3;
constexpr double kClaimGuardSeconds = 5;

LeaderboardToggler& Toggler() { return *Root().leadeerboardToggler; }
bool IsSnl() { return Root().currGameType == Games::SNL; }

// A prize's id names its row, so only a plain one is taken.
bool IsPlainId(const std::string& id) {
    return !id.empty() &&
           std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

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

void RefreshBadges() {
    if (auto* ludo = BV::GameController::GetInstance())
        ludo->Screen<MainMenuScreen>("MainMenu").CheckingGiftWonCountBadge();
}

}  // namespace

// Data

void LBGiftBoxDataHandler::OnEnable() {
    LeaderboardToggler& toggler = Toggler();
    if (!toggler.isResetGiftData) return;
    lbGiftWonInfoData.data.clear();
    lbGiftClaimedInfoData.data.clear();
    LBConstants::Current().giftsWonData = lbGiftWonInfoData;
    LBConstants::Current().giftsClaimedData = lbGiftClaimedInfoData;
    LBConstants::WriteSavedData();
    Log::Debug("<color=yellow> Gift Data Reset </color>");
    toggler.isResetGiftData = false;
}

void LBGiftBoxDataHandler::LoadGiftWonDataFromLocal() {
    Log::Debug("LoadGiftWonDataFromLocal");
    const std::optional<LBSaveData> saved = LBConstants::ReadSavedData();
    lbGiftWonInfoData = saved ? saved->giftsWonData : LBGiftInfoData{};
    LBConstants::GiftWonLocalDataCount.Set(static_cast<int>(lbGiftWonInfoData.data.size()));
    Log::Debug("Local Data Won : {}", lbGiftWonInfoData.data.size());
    LoadGiftClaimedDataFromLocal();
}

void LBGiftBoxDataHandler::LoadGiftClaimedDataFromLocal() {
    const std::optional<LBSaveData> saved = LBConstants::ReadSavedData();
    lbGiftClaimedInfoData = saved ? saved->giftsClaimedData : LBGiftInfoData{};
}

void LBGiftBoxDataHandler::SaveGiftWonDataToLocal() {
    LBConstants::Current().giftsWonData = lbGiftWonInfoData;
    LBConstants::WriteSavedData();
}

void LBGiftBoxDataHandler::SaveGiftClaimedDataToLocal() {
    LBConstants::Current().giftsClaimedData = lbGiftClaimedInfoData;
    LBConstants::WriteSavedData();
}

void LBGiftBoxDataHandler::SyncGiftWon() {
    isGiftWonInfoFetchedFromServer = noGiftWonDataAvailable = false;
    StartRoutine(Sync(true));
}

void LBGiftBoxDataHandler::SyncGiftClaimed() {
    isGiftClaimedInfoFetchedFromServer = noGiftClaimedDataAvailable = false;
    StartRoutine(Sync(false));
}

Routine LBGiftBoxDataHandler::Sync(bool isWon) {
    Toggler().ResetSavedData();
    if (isWon) {
        LBConstants::IsGiftWonFetchFirstTime.Set(1);
        lbNetwork.GetLBGiftWonDataFromServer();
        co_await Until([this] { return lbNetwork.isGiftWonDataFetched || lbNetwork.noGiftWonDataAvailable; });
    } else {
        LBConstants::IsGiftClaimedFetchFirstTime.Set(1);
        LBConstants::IsGiftClaimedDataNeedToFetch.Set(0);
        lbNetwork.GetLBGiftClaimedDataFromServer();
        co_await Until(
            [this] { return lbNetwork.isGiftClaimedDataFetched || lbNetwork.noGiftClaimedDataAvailable; });
    }
    LBGiftInfoData& list = isWon ? lbGiftWonInfoData : lbGiftClaimedInfoData;
    bool failed = isWon ? lbNetwork.noGiftWonDataAvailable : lbNetwork.noGiftClaimedDataAvailable;
    if (!failed) {
        const std::string& text = isWon ? LeaderboardTexts().giftWon : LeaderboardTexts().giftClaimed;
        const std::optional<LBGiftInfoData> reply = FromJson<LBGiftInfoData>(text);
        // A reply that is no list of prizes leaves nothing to show, whatever the file held; an empty one
        // leaves the file's list.
        if (!reply && !text.empty()) {
            Log::Warning("JSON Expection : an unreadable list of prizes");
            failed = true;
        }
        if (reply && !reply->data.empty()) {
            list = *reply;
            isWon ? SaveGiftWonDataToLocal() : SaveGiftClaimedDataToLocal();
        }
    }
    const bool hasAny = !failed && !list.data.empty();
    if (isWon) {
        Log::Debug("CheckWonLocalDataCount : {}", list.data.size());
    } else {
        Log::Debug("CheckClaimedLocalDataCount");
    }
    (isWon ? isGiftWonInfoFetchedFromServer : isGiftClaimedInfoFetchedFromServer) = hasAny;
    (isWon ? noGiftWonDataAvailable : noGiftClaimedDataAvailable) = !hasAny;
}

// Gift box screen

void LBGiftBoxUIHandler::OnCreate() {
    Find<Button>("Frame/Tabs/GiftWonPanelBtn").onClick.Add(this, &LBGiftBoxUIHandler::OnGiftWonPanelBtn);
    Find<Button>("Frame/Tabs/GiftClaimedPanelBtn")
        .onClick.Add(this, &LBGiftBoxUIHandler::OnGiftClaimedPanelBtn);
    Find<Button>("Frame/BackBtnFromGiftBox").onClick.Add(this, &LBGiftBoxUIHandler::OnBackFromGiftBox);
}

void LBGiftBoxUIHandler::OnEnable() {
    LBMainMenu::lbCurrScreenState() = LBMainMenu::LBScreenState::GiftBox;
    OnGiftWonPanelBtn();
    Find<Button>("Frame/Tabs/GiftWonPanelBtn").Select();
}

Node& LBGiftBoxUIHandler::WonRows() const { return Find<ScrollView>("Frame/GiftWonScrollRect").Content(); }
Node& LBGiftBoxUIHandler::ClaimedRows() const {
    return Find<ScrollView>("Frame/GiftClaimedScrollRect").Content();
}

bool LBGiftBoxUIHandler::IsOfThisGame(const LBGiftInfoDetails& prize) const {
    return prize.eGameType == Leaderboard::NameOf(GetInParents<LeaderboardManager>().gameType);
}

void LBGiftBoxUIHandler::OnGiftWonPanelBtn() {
    RestartRoutine(giftWonCoroutine, SetGiftWonUI());
    Find("Frame/GiftWonScrollRect").SetActive(true);
    Find("Frame/GiftClaimedScrollRect").SetActive(false);
    Find("Frame/Tabs/GiftWonPanelBtn").Set("chosen", true);
    Find("Frame/Tabs/GiftClaimedPanelBtn").Set("chosen", false);
}

void LBGiftBoxUIHandler::OnGiftClaimedPanelBtn() {
    RestartRoutine(giftClaimedCoroutine, SetGiftClaimedUI());
    Find("Frame/GiftWonScrollRect").SetActive(false);
    Find("Frame/GiftClaimedScrollRect").SetActive(true);
    Find("Frame/Tabs/GiftWonPanelBtn").Set("chosen", false);
    Find("Frame/Tabs/GiftClaimedPanelBtn").Set("chosen", true);
}

Routine LBGiftBoxUIHandler::SetGiftWonUI() {
    LBGiftBoxDataHandler& data = Get<LBGiftBoxDataHandler>();
    // Plain, so that a change of language does not bring back the message of an empty box.
    SetPlainText(Find("Frame/GiftBoxMsgText"), "");
    Find("Frame/ImgLoading").SetActive(true);
    data.LoadGiftWonDataFromLocal();
    data.SyncGiftWon();
    co_await Until([&] { return data.isGiftWonInfoFetchedFromServer || data.noGiftWonDataAvailable; });
    Find("Frame/ImgLoading").SetActive(false);
    // Rows stay only while they are the same prizes.
    Node& rows = WonRows();
    std::vector<std::string> shown, wanted;
    for (int i = 0; i < rows.ChildCount(); ++i) shown.push_back(rows.Child(i).Name());
    for (const LBGiftInfoDetails& prize : data.lbGiftWonInfoData.data) {
        if (!IsOfThisGame(prize)) Log::Debug("Not For {}", prize.eGameType);
        if (IsOfThisGame(prize) && IsPlainId(prize.id)) wanted.push_back(prize.id);
    }
    if (shown != wanted) rows.DestroyChildren();
    if (data.noGiftWonDataAvailable || wanted.empty()) {
        Find<LocalizeMe>("Frame/GiftBoxMsgText")
            .SetTerm(Locale::You_have_not_received_any_gift, TextStyle::Header);
        co_return;
    }
    if (shown != wanted) co_await NextFrame();
    for (const LBGiftInfoDetails& prize : data.lbGiftWonInfoData.data) {
        if (!IsOfThisGame(prize) || !IsPlainId(prize.id)) continue;
        // A row that stays is written again, in the language of now, and takes claims again.
        if (shown == wanted) {
            FillWonRow(rows.Find(prize.id), prize);
            rows.Find<Button>(prize.id + "/ClaimBtn").SetInteractable(true);
            continue;
        }
        Node& row = rows.Instantiate("leaderboard/GiftWonRow");
        row.SetName(prize.id);
        FillWonRow(row, prize);
        Button& claim = row.Find<Button>("ClaimBtn");
        const LBGiftInfoDetails kept = prize;
        claim.onClick.Add(this, [this, kept, &claim] { OnClaimRow(kept, claim.GetNode()); });
        co_await EndOfFrame();
    }
    RefreshBadges();
    if (rows.ChildCount() > 0) rows.Child(0).Find<Button>("ClaimBtn").Select();
}

Routine LBGiftBoxUIHandler::SetGiftClaimedUI() {
    LBGiftBoxDataHandler& data = Get<LBGiftBoxDataHandler>();
    SetPlainText(Find("Frame/GiftBoxMsgText"), "");
    Find("Frame/ImgLoading").SetActive(true);
    data.LoadGiftClaimedDataFromLocal();
    data.SyncGiftClaimed();
    co_await Until(
        [&] { return data.isGiftClaimedInfoFetchedFromServer || data.noGiftClaimedDataAvailable; });
    Find("Frame/ImgLoading").SetActive(false);
    Node& rows = ClaimedRows();
    rows.DestroyChildren();
    std::vector<const LBGiftInfoDetails*> prizes;
    for (const LBGiftInfoDetails& prize : data.lbGiftClaimedInfoData.data) {
        if (IsOfThisGame(prize)) prizes.push_back(&prize);
    }
    if (prizes.empty()) {
        Find<LocalizeMe>("Frame/GiftBoxMsgText").SetTerm(Locale::No_Gift_Claimed_, TextStyle::Header);
        co_return;
    }
    co_await NextFrame();
    for (const LBGiftInfoDetails* prize : prizes)
        FillClaimedRow(rows.Instantiate("leaderboard/GiftClaimedRow"), *prize);
}

void LBGiftBoxUIHandler::FillWonRow(Node& row, const LBGiftInfoDetails& prize) {
    row.Find("Crown").Set("place", std::clamp(prize.nRank + 1, 1, 4));
    row.Find<LocalizeMe>("Text").SetTerm(
        Locale::_d1_d2_d3, TextStyle::Normal,
        {Root().localizationManager->GetTerm(LBConstants::GetLocalizedKey(prize.eRewardType)),
         Root().localizationManager->GetTerm(Locale::Winner), prize.dDate});
}

void LBGiftBoxUIHandler::FillClaimedRow(Node& row, const LBGiftInfoDetails& prize) {
    row.Find("Crown").Set("place", std::clamp(prize.nRank + 1, 1, 4));
    row.Find<LocalizeMe>("Text").SetTerm(
        Locale::_d1_d2_d32, TextStyle::Normal,
        {Root().localizationManager->GetTerm(LBConstants::GetLocalizedKey(prize.eRewardType)),
         Root().localizationManager->GetTerm(Locale::Winner), prize.dDate});
    const auto [values, count] = LeaderboardRules::ClaimedValues(prize.aItems);
    for (int slot = 0; slot < 2; ++slot) {
        Node& shown = row.Find(fmt::format("Reward{}", slot));
        shown.SetActive(slot < std::ssize(values));
        if (slot >= std::ssize(values)) continue;
        shown.Set("kind", values[slot].kind);
        const int term = count > 1 && slot == 0 ? Locale::_d1_ : Locale::_d1_Claimed;
        shown.Find<LocalizeMe>("Value").SetTerm(term, TextStyle::Normal,
                                                {LeaderboardRules::ClaimedValueText(values[slot].value)});
    }
}

void LBGiftBoxUIHandler::OnClaimRow(const LBGiftInfoDetails& prize, Node& button) {
    if (!InternetChecker::IsInternetAvailable(true)) return;
    LBGiftWonFlashPanelUIHandler* panel = LBGiftWonFlashPanelUIHandler::instance;
    if (!panel) return;
    panel->giftWonTotalCount = 0;
    // The claim reply may take the row away before the button is given back.
    const Handle<Button> claim = &button.Get<Button>();
    claim->SetInteractable(false);
    Invoke(3, [claim] {
        if (claim) claim->SetInteractable(true);
    });
    panel->lbGiftBoxDataHandlerObj = &Get<LBGiftBoxDataHandler>();
    panel->lbGiftBoxUIHandlerObj = this;
    panel->SetLBWinnerData(prize);
    panel->isClaimedFromLb = true;
    GetInParents<LeaderboardManager>().MainPanel().SetActive(false);
    panel->AddBackBlocker();
}

void LBGiftBoxUIHandler::OnBackFromGiftBox() {
    if (WonRows().ChildCount() == 0) LBConstants::GiftWonLocalDataCount.Set(0);
    GetInParents<LeaderboardManager>().OnBackFromGiftBox();
    RefreshBadges();
}

void LBGiftBoxUIHandler::RemoveGiftWonUIPrefab(const std::string& prizeId) {
    if (!IsPlainId(prizeId)) return;
    Node& rows = WonRows();
    for (int i = 0; i < rows.ChildCount(); ++i) {
        if (rows.Child(i).Name() != prizeId) continue;
        const Handle<Node> row = &rows.Child(i);
        Invoke(0.3, [row] {
            if (row) row->Destroy();
        });
        Invoke(0.4, &LBGiftBoxUIHandler::CheckingForGiftWonChildCounts);
        return;
    }
}

void LBGiftBoxUIHandler::CheckingForGiftWonChildCounts() {
    if (WonRows().ChildCount() == 0) {
        Find<LocalizeMe>("Frame/GiftBoxMsgText")
            .SetTerm(Locale::You_have_not_received_any_gift, TextStyle::Header);
    }
}

// Flash panel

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
    StartRoutine(AwaitSelection());
}

// Once the options have come in, the back key closes them.
Routine LBGiftWonFlashPanelUIHandler::AwaitSelection() {
    co_await Seconds(0.5);
    if (isBackBlocked) {
        isBackBlocked = false;
        BackKey().RemoveEscClickDelegate(this, &LBGiftWonFlashPanelUIHandler::OnBackRewardShowScreen);
    }
    BackKey().RemoveEscClickDelegate(this, &LBGiftWonFlashPanelUIHandler::OnBackSelectClaimPanel);
    BackKey().AddEscClickDelegate(this, &LBGiftWonFlashPanelUIHandler::OnBackSelectClaimPanel);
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
    BackKey().RemoveEscClickDelegate(this, &LBGiftWonFlashPanelUIHandler::OnBackSelectClaimPanel);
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
    if (Screens().currState == MainMenuState()) RefreshBadges();
    if (isClaimedFromLb) {
        isClaimedFromLb = false;
        if (!IsSnl()) {
            Screens().TransitionToState(Screens().GetPreState(), true, false, true,
                                        ScreenAnimType::ForwardScaleTransition, true, 0.2f);
        }
        Toggler().lbmInstance().MainPanel().SetActive(true);
    } else {
        Screens().TransitionToState(MainMenuState(), false, false, true,
                                    ScreenAnimType::ForwardScaleTransition, true, 0.2f);
    }
    box.SaveGiftWonDataToLocal();
}

}  // namespace Tarvelo
