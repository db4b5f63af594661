/*
 * Shows the won and claimed prizes of one game in two tabs, and hands a won prize to the flash
 * panel when its claim button is pressed. Opening the screen or pressing a tab starts a routine
 * that loads the saved list, asks the data handler to sync it, waits for one of its two result
 * flags and then builds the rows. A won row carries its prize's id as its node name, and that name
 * is how it is later refreshed or removed. The stored count and the main menu badge are brought up
 * to date on the way out.
 */
#include "leaderboard/LBGiftBoxUIHandler.h"

#include "engine/base/Strings.h"
#include "engine/ui/ScrollView.h"
#include "leaderboard/LBConstants.h"
#include "leaderboard/LBGiftBoxDataHandler.h"
#include "leaderboard/LBGiftWonFlashPanelUIHandler.h"
#include "leaderboard/LeaderboardManager.h"
#include "leaderboard/LeaderboardRules.h"
#include "menus/main/MainMenuScreen.h"
#include "net/InternetChecker.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/screens/ButtonHandler.h"
#include "shell/screens/LoadUnloadPanel.h"

namespace Tarvelo {

REGISTER_COMPONENT(LBGiftBoxUIHandler);

namespace {

// A prize's id names its row, so only a plain one is taken.
bool IsPlainId(const std::string& id) {
    // An empty id has to be refused separately, since all_of is true of an empty range. Ids also
    // go into lookup paths such as id + "/ClaimBtn", where a slash would point to another node:
    // "a-1_b" passes, "a/b" does not. The unsigned char keeps bytes above 127 from reaching
    // isalnum as negative numbers.
    return !id.empty() &&
           std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

}  // namespace

// Does nothing while there is no game controller.
void RefreshGiftBadge() {
    if (auto* ludo = BV::GameController::GetInstance())
        ludo->Screen<MainMenuScreen>("MainMenu").CheckingGiftWonCountBadge();
}

void LBGiftBoxUIHandler::OnCreate() {
    Find<Button>("Frame/Tabs/GiftWonPanelBtn").onClick.Add(this, &LBGiftBoxUIHandler::OnGiftWonPanelBtn);
    Find<Button>("Frame/Tabs/GiftClaimedPanelBtn")
        .onClick.Add(this, &LBGiftBoxUIHandler::OnGiftClaimedPanelBtn);
    Find<Button>("Frame/BackBtnFromGiftBox").onClick.Add(this, &LBGiftBoxUIHandler::OnBackFromGiftBox);
}

// Each opening starts on the won tab and so loads that list anew. The tab button holds the
// selection until SetGiftWonUI has rows and moves it to the first claim button.
void LBGiftBoxUIHandler::OnEnable() {
    LBMainMenu::lbCurrScreenState() = LBMainMenu::LBScreenState::GiftBox;
    OnGiftWonPanelBtn();
    Find<Button>("Frame/Tabs/GiftWonPanelBtn").Select();
}

Node& LBGiftBoxUIHandler::WonRows() const { return Find<ScrollView>("Frame/GiftWonScrollRect").Content(); }
Node& LBGiftBoxUIHandler::ClaimedRows() const {
    return Find<ScrollView>("Frame/GiftClaimedScrollRect").Content();
}

// The saved lists can hold prizes of several games, so both tabs filter by the name of the game
// that the enclosing manager shows.
bool LBGiftBoxUIHandler::IsOfThisGame(const LBGiftInfoDetails& prize) const {
    return prize.eGameType == Leaderboard::NameOf(GetInParents<LeaderboardManager>().gameType);
}

// Each tab stops the other's load, whose late list would write its message over this tab.
void LBGiftBoxUIHandler::OnGiftWonPanelBtn() {
    giftClaimedCoroutine.Stop();
    RestartRoutine(giftWonCoroutine, SetGiftWonUI());
    ShowTab(true);
}

void LBGiftBoxUIHandler::OnGiftClaimedPanelBtn() {
    giftWonCoroutine.Stop();
    RestartRoutine(giftClaimedCoroutine, SetGiftClaimedUI());
    ShowTab(false);
}

void LBGiftBoxUIHandler::ShowTab(bool isWon) {
    Find("Frame/GiftWonScrollRect").SetActive(isWon);
    Find("Frame/GiftClaimedScrollRect").SetActive(!isWon);
    Find("Frame/Tabs/GiftWonPanelBtn").Set("chosen", isWon);
    Find("Frame/Tabs/GiftClaimedPanelBtn").Set("chosen", !isWon);
}

// Runs across many frames and can be stopped at any wait by the other tab or by a restart. A build
// cut short leaves fewer rows than prizes, which the comparison of names on the next run notices,
// so the list is then built again from nothing.
Routine LBGiftBoxUIHandler::SetGiftWonUI() {
    LBGiftBoxDataHandler& data = Get<LBGiftBoxDataHandler>();
    // Plain, so that a change of language does not bring back the message of an empty box.
    SetPlainText(Find("Frame/GiftBoxMsgText"), "");
    Find("Frame/ImgLoading").SetActive(true);
    data.LoadGiftWonDataFromLocal();
    data.SyncGiftWon();
    // Either flag ends the wait, so a sync that finds no prizes also takes the loading picture
    // away.
    co_await Until([&] { return data.isGiftWonInfoFetchedFromServer || data.noGiftWonDataAvailable; });
    Find("Frame/ImgLoading").SetActive(false);
    // Rows stay only while they are the same prizes.
    Node& rows = WonRows();
    // Both lists are compared in order: rows a, b are kept for prizes a, b, but prizes b, a or a
    // alone cause a full rebuild.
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
    // New rows wait a frame after the old ones were told to go, so that the two sets do not mix in
    // lookups by name or index.
    if (shown != wanted) co_await NextFrame();
    for (const LBGiftInfoDetails& prize : data.lbGiftWonInfoData.data) {
        // Must be the same test that filled the wanted list, because a kept row is looked up by id
        // and exists only for prizes that passed it.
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
        // The click handler owns its copy of the prize, as the row outlives this loop and the data
        // handler's list may change meanwhile.
        const LBGiftInfoDetails kept = prize;
        claim.onClick.Add(this, [this, kept, &claim] { OnClaimRow(kept, claim.GetNode()); });
        // One row is added per frame, which spreads the cost of a long list.
        co_await EndOfFrame();
    }
    RefreshGiftBadge();
    if (rows.ChildCount() > 0) rows.Child(0).Find<Button>("ClaimBtn").Select();
}

// Unlike the won rows, these are rebuilt on every showing. They have no button and no name, so the
// id needs no check here.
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
    // The rank counts from 0 and the crown from 1: rank 0 gives place 1, rank 2 gives 3, and rank
    // 3 and beyond share place 4.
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
        // Of two values only the last carries the word for claimed: with a count of 2, slot 0 uses
        // the bare term and slot 1 the claimed one, while a single value in slot 0 uses the
        // claimed one.
        const int term = count > 1 && slot == 0 ? Locale::_d1_ : Locale::_d1_Claimed;
        shown.Find<LocalizeMe>("Value").SetTerm(term, TextStyle::Normal,
                                                {LeaderboardRules::ClaimedValueText(values[slot].value)});
    }
}

void LBGiftBoxUIHandler::OnClaimRow(const LBGiftInfoDetails& prize, Node& button) {
    if (!InternetChecker::IsInternetAvailable(true)) return;
    LBGiftWonFlashPanelUIHandler* panel = LBGiftWonFlashPanelUIHandler::instance;
    if (!panel) return;
    // With the count at 0, GotLBWinner finds no next prize, so a claim from a row is not followed
    // by leftovers of an earlier flash list.
    panel->giftWonTotalCount = 0;
    // The claim reply may take the row away before the button is given back.
    const Handle<Button> claim = &button.Get<Button>();
    claim->SetInteractable(false);
    // Blocks repeated presses for three seconds. SetGiftWonUI may enable the button sooner if it
    // refreshes a row that stayed.
    Invoke(3, [claim] {
        if (claim) claim->SetInteractable(true);
    });
    panel->lbGiftBoxDataHandlerObj = &Get<LBGiftBoxDataHandler>();
    panel->lbGiftBoxUIHandlerObj = this;
    panel->SetLBWinnerData(prize);
    // Tells the panel, when it closes, to bring back the main panel hidden below instead of
    // leaving for the main menu.
    panel->isClaimedFromLb = true;
    GetInParents<LeaderboardManager>().MainPanel().SetActive(false);
    panel->AddBackBlocker();
}

void LBGiftBoxUIHandler::OnBackFromGiftBox() {
    // The count is stored before the badge is refreshed at the end.
    if (WonRows().ChildCount() == 0) LBConstants::GiftWonLocalDataCount.Set(0);
    GetInParents<LeaderboardManager>().OnBackFromGiftBox();
    RefreshGiftBadge();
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
        // Runs a tenth of a second after the row is destroyed, so that the row is no longer
        // counted and the message of an empty box can appear.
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

}  // namespace Tarvelo
