/*
 * Keeps the player's leaderboard wins in prefs, fetches the prizes for them and books each claim.
 * Win counts come by two routes, the user data and a winner's notice, and both handlers walk the
 * same table of counters. If the loaded game has a win while the main menu shows, the prizes are
 * requested; a list with entries goes to the flash panel and clears the win flags. The answer to a
 * claim then updates the totals, moves the prize from the waiting list to the claimed one and lets
 * the panel go on. The handlers are bound from OnEnable to OnDisable.
 */
#include "leaderboard/PrizePushes.h"

#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Json.h"
#include "leaderboard/LBConstants.h"
#include "leaderboard/LBGiftWonFlashPanelUIHandler.h"
#include "menus/main/MainMenuScreen.h"
#include "net/Api.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/root/GameControllers.h"

namespace Tarvelo {

REGISTER_COMPONENT(PrizePushes);

namespace {

using namespace LBConstants;

// Only the periods just won are named.
struct WinnerNotice {
    // A period that is not named stays empty, so its stored count is not overwritten.
    std::optional<int> nLUDODaily, nLUDOWeekly, nLUDOMonthly, nSNLDaily, nSNLWeekly, nSNLMonthly;
    RECORD(nLUDODaily, nLUDOWeekly, nLUDOMonthly, nSNLDaily, nSNLWeekly, nSNLMonthly)
};

// Ties one stored count to its game's win flag and to the field that carries it in each of the two
// messages. A new period needs only a new row here, besides its fields.
struct WinCounter {
    IntPref count;
    IntPref isWinner;
    int PlayerData::*inProfile;
    std::optional<int> WinnerNotice::*inNotice;
};

// The three rows of a game share one flag, so a loop over them may raise it but not lower it: a
// monthly 0 would otherwise wipe out a daily win.
constexpr WinCounter kWinCounters[] = {
    {LBDailyWinCountLudo, IsMeAsLBWinnerLudo, &PlayerData::nLUDODaily, &WinnerNotice::nLUDODaily},
    {LBWeeklyWinCountLudo, IsMeAsLBWinnerLudo, &PlayerData::nLUDOWeekly, &WinnerNotice::nLUDOWeekly},
    {LBMonthlyWinCountLudo, IsMeAsLBWinnerLudo, &PlayerData::nLUDOMonthly, &WinnerNotice::nLUDOMonthly},
    {LBDailyWinCountSNL, IsMeAsLBWinnerSNL, &PlayerData::nSNLDaily, &WinnerNotice::nSNLDaily},
    {LBWeeklyWinCountSNL, IsMeAsLBWinnerSNL, &PlayerData::nSNLWeekly, &WinnerNotice::nSNLWeekly},
    {LBMonthlyWinCountSNL, IsMeAsLBWinnerSNL, &PlayerData::nSNLMonthly, &WinnerNotice::nSNLMonthly},
};

// A default Data has an empty id and no history, which MoveToClaimed treats as nothing to move.
struct ClaimReply {
    struct Data {
        std::string _id;
        std::optional<std::uint64_t> nTotalChips, nTotalGems;
        std::optional<int> iMaxBuddyCount;
        std::optional<LBGiftInfoDetails> history;
        RECORD(_id, nTotalChips, nTotalGems, iMaxBuddyCount, history)
    };

    int status = 0;
    std::string error;
    Data data;
    RECORD(status, error, data)
};

// With no game loaded the answer is false, whatever the flags say. Every game other than SNL is
// judged by the Ludo flag.
bool HasWinInLoadedGame() {
    const Games game = Root().currGameType;
    return game != Games::NONE && (game == Games::SNL ? IsMeAsLBWinnerSNL : IsMeAsLBWinnerLudo).Get() == 1;
}

bool IsOnMainMenu() { return Screens().currState == MainMenuState(); }

// Erases the first match only; an id that is not in the list changes nothing.
void RemoveFirst(LBGiftInfoData& prizes, const std::string& id) {
    const auto prize = std::ranges::find(prizes.data, id, &LBGiftInfoDetails::id);
    if (prize != prizes.data.end()) prizes.data.erase(prize);
}

// Needs both handlers of the panel, and otherwise leaves lists and count untouched. The removal
// comes before the count is stored: with three prizes waiting and one of them claimed, the count
// becomes 2.
void MoveToClaimed(LBGiftWonFlashPanelUIHandler& panel, const ClaimReply::Data& claim) {
    if (!panel.lbGiftBoxDataHandlerObj || !panel.lbGiftBoxUIHandlerObj) return;
    LBGiftBoxDataHandler& box = *panel.lbGiftBoxDataHandlerObj;
    // Without an id no prize is taken off, but the count below is still brought up to date.
    if (!claim._id.empty()) {
        panel.lbGiftBoxUIHandlerObj->RemoveGiftWonUIPrefab(claim._id);
        RemoveFirst(panel.lbGiftInfoDataOfFlashPanel, claim._id);
        RemoveFirst(box.lbGiftWonInfoData, claim._id);
        box.SaveGiftWonDataToLocal();
    }
    // The badges count what still waits, which the closing of the options counted with this prize.
    GiftWonLocalDataCount.Set(static_cast<int>(box.lbGiftWonInfoData.data.size()));
    if (claim.history) {
        box.lbGiftClaimedInfoData.data.push_back(*claim.history);
        box.SaveGiftClaimedDataToLocal();
    }
}

}  // namespace

// The managers come before this node in the scene, so the bus is there already. The user data is read
// after UiSocketHandler and the wallet have read it.
void PrizePushes::OnEnable() {
    SocketEventReceiver::onUserData.Add(this, &PrizePushes::TakeWinCounts);
    Bus().onClaimReward.Add(this, &PrizePushes::OnLBRewardClaimed);
    Bus().onGetLbRewards.Add(this, &PrizePushes::OnLbRewardsGot);
    Bus().onLbWinnerDeclare.Add(this, &PrizePushes::OnLbWinnerDeclare);
}

// Mirrors OnEnable: each event bound there needs its removal here, or the handler would still be
// called while the component is disabled.
void PrizePushes::OnDisable() {
    SocketEventReceiver::onUserData.RemoveAll(this);
    Bus().onClaimReward.RemoveAll(this);
    Bus().onGetLbRewards.RemoveAll(this);
    Bus().onLbWinnerDeclare.RemoveAll(this);
}

// The user data is the full picture, so it replaces all six counts and both flags. A response that
// does not parse leaves them as they were.
void PrizePushes::TakeWinCounts(const std::string& response) {
    const std::optional<PlayerData> data = FromJson<PlayerData>(response);
    if (!data) return;
    // Lowered first because the loop only raises them. Ludo counts of 0, 2 and 0 leave the Ludo
    // flag at 1; three zeros leave it at 0.
    IsMeAsLBWinnerLudo.Set(0);
    IsMeAsLBWinnerSNL.Set(0);
    for (const WinCounter& counter : kWinCounters) {
        counter.count.Set((*data).*counter.inProfile);
        if (counter.count.Get() > 0) counter.isWinner.Set(1);
    }
    if (HasWinInLoadedGame() && IsOnMainMenu()) EmitGetLBRewards();
}

// Unlike the user data, a notice only adds: flags are not lowered here, and counts it does not
// name are kept.
void PrizePushes::OnLbWinnerDeclare(const std::string& response) {
    const std::optional<WinnerNotice> notice = FromJson<WinnerNotice>(response);
    if (!notice) return Log::Warning("An unsound winner's notice was dropped");
    for (const WinCounter& counter : kWinCounters) {
        if (const std::optional<int>& count = (*notice).*counter.inNotice) {
            counter.isWinner.Set(1);
            counter.count.Set(*count);
        }
    }
    // A win in the other game is stored above, but starts no fetch.
    if (!HasWinInLoadedGame()) return;
    // Away from the main menu the fetch is put off, and this flag remembers the win until
    // OnLbRewardsGot clears it.
    IsOnMainMenu() ? EmitGetLBRewards() : IsLBWinnerDeclaredDuringGame.Set(1);
}

void PrizePushes::EmitGetLBRewards() { StartRoutine(FetchPrizes()); }

// Waits as a routine, so a call made before the socket is connected is delayed, not lost. The
// player's id is read after the wait.
Routine PrizePushes::FetchPrizes() {
    co_await Until([] { return Root().socketHandler->isConnected; });
    Root().socketHandler->SendHttpRequest(NetworkConstant::LB_REWARDS_HTTP, Profile()._id);
}

void PrizePushes::OnLbRewardsGot(const std::string& response) {
    const std::optional<LBGiftInfoData> prizes = FromJson<LBGiftInfoData>(response);
    if (!prizes) return Log::Warning("An unsound list of prizes was dropped");
    Log::Debug("<b>OnLbRewardsGot: </b>{}", response);
    LBGiftWonFlashPanelUIHandler* panel = LBGiftWonFlashPanelUIHandler::instance;
    // Returning here leaves the win flags raised, so a win whose prizes were not handed to the
    // panel is not forgotten.
    if (prizes->data.empty() || !panel) return;
    panel->SetGiftWonFlashPanelData(response);
    // Both games' flags are cleared whichever game is loaded, as the request names the player and
    // no game.
    for (const IntPref& flag : {IsMeAsLBWinnerSNL, IsMeAsLBWinnerLudo, IsLBWinnerDeclaredDuringGame})
        flag.Set(0);
}

// Whatever the answer, the end of this method runs: the profile is saved, the inventory announced
// and the badge checked. Only the totals depend on a fresh reply.
void PrizePushes::OnLBRewardClaimed(const HttpReply& reply) {
    // A missing response, a body that yields no text and a text that is no claim reply all end as
    // an empty `claim`.
    const std::optional<std::string> text =
        reply.response ? Api::Deciphered(reply.response->body, "LBRewardClaimedCallBack") : std::nullopt;
    const std::optional<ClaimReply> claim = text ? FromJson<ClaimReply>(*text) : std::nullopt;
    if (claim) Log::Debug("LBRewardClaimedCallBack: {}", *text);

    // A claim without an answer to read, a proxy's error page or a dropped connection among them, is told
    // like a refused one: the prize waits in the gift box, and the list goes on to its next prize.
    if (claim && Api::IsFresh(reply)) {
        // The totals come from the raw "data" object, not from ClaimReply; when it is absent an
        // empty object is passed.
        PlayerDataHandler::TakeBookedTotals(ParseJson(*text).value_or(Json()).value("data", Json::object()));
    } else {
        if (claim) {
            Log::Info("<color=yellow>{} {}</color>", claim->status, claim->error);
        } else {
            Log::Info("<color=yellow>{} a prize claim without a readable reply</color>",
                      Api::StatusOf(reply));
        }
        Screens().ShowToast(Locale::Gift_already_claimed);
        // The server may have booked it all the same, when the answer was lost or garbled on its way, or
        // when this was the repeat of a claim that it heard twice: its profile tells.
        PlayerDataHandler::Send4in1Request();
    }
    PlayerDataHandler::SavePlayerProfile();
    Bus().onPlayerInventoryUpdate();

    LBGiftWonFlashPanelUIHandler* panel = LBGiftWonFlashPanelUIHandler::instance;
    // A readable refusal passes here too, so an id that it names also leaves the waiting list. An
    // unreadable answer passes empty data.
    if (panel) MoveToClaimed(*panel, claim ? claim->data : ClaimReply::Data{});
    if (const auto* ludo = BV::GameController::GetInstance())
        ludo->Screen<MainMenuScreen>("MainMenu").CheckingGiftWonCountBadge();
    if (panel && panel->giftWonTotalCount > 0) panel->GotLBWinner();
    IsGiftClaimedDataNeedToFetch.Set(1);
}

}  // namespace Tarvelo
