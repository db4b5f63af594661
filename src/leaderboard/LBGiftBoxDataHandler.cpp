/*
 * Keeps the lists of won and claimed gifts in step between the server's replies, the shared
 * in-memory record and the player's file. The load methods fill the lists from the file, and a
 * sync replaces one of them when the server sends a list with entries. For each list a pair of
 * flags tells the outcome: both are false while a sync runs, and exactly one is true once it ends.
 */
#include "leaderboard/LBGiftBoxDataHandler.h"

#include "leaderboard/LBConstants.h"
#include "leaderboard/LeaderboardRules.h"
#include "leaderboard/LeaderboardToggler.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(LBGiftBoxDataHandler);

void LBGiftBoxDataHandler::OnEnable() {
    LeaderboardToggler& toggler = *Root().leadeerboardToggler;
    // The lists survive being shown again unless the toggler has asked for a reset.
    if (!toggler.isResetGiftData) return;
    lbGiftWonInfoData.data.clear();
    lbGiftClaimedInfoData.data.clear();
    // Both lists go into the shared record before the single write, so the file never holds just
    // one of them emptied.
    LBConstants::Current().giftsWonData = lbGiftWonInfoData;
    LBConstants::Current().giftsClaimedData = lbGiftClaimedInfoData;
    LBConstants::WriteSavedData();
    Log::Debug("<color=yellow> Gift Data Reset </color>");
    // Cleared last, so that the next time this is enabled the gifts are kept.
    toggler.isResetGiftData = false;
}

void LBGiftBoxDataHandler::LoadGiftWonDataFromLocal() {
    Log::Debug("LoadGiftWonDataFromLocal");
    const std::optional<LBSaveData> saved = LBConstants::ReadSavedData();
    // A missing or unreadable file counts as no gifts, which also sets the stored count to 0.
    lbGiftWonInfoData = saved ? saved->giftsWonData : LBGiftInfoData{};
    LBConstants::GiftWonLocalDataCount.Set(static_cast<int>(lbGiftWonInfoData.data.size()));
    Log::Debug("Local Data Won : {}", lbGiftWonInfoData.data.size());
    // Loading the won gifts brings the claimed ones along; the reverse does not hold.
    LoadGiftClaimedDataFromLocal();
}

void LBGiftBoxDataHandler::LoadGiftClaimedDataFromLocal() {
    const std::optional<LBSaveData> saved = LBConstants::ReadSavedData();
    lbGiftClaimedInfoData = saved ? saved->giftsClaimedData : LBGiftInfoData{};
}

void LBGiftBoxDataHandler::SaveGiftWonDataToLocal() {
    LBConstants::Current().giftsWonData = lbGiftWonInfoData;
    // Writes the whole shared record, not the won list alone.
    LBConstants::WriteSavedData();
}

void LBGiftBoxDataHandler::SaveGiftClaimedDataToLocal() {
    LBConstants::Current().giftsClaimedData = lbGiftClaimedInfoData;
    LBConstants::WriteSavedData();
}

void LBGiftBoxDataHandler::SyncGiftWon() {
    // Cleared before the routine starts, so that an earlier outcome is not taken for the new one.
    isGiftWonInfoFetchedFromServer = noGiftWonDataAvailable = false;
    StartRoutine(Sync(true));
}

void LBGiftBoxDataHandler::SyncGiftClaimed() {
    isGiftClaimedInfoFetchedFromServer = noGiftClaimedDataAvailable = false;
    StartRoutine(Sync(false));
}

Routine LBGiftBoxDataHandler::Sync(bool isWon) {
    Root().leadeerboardToggler->ResetSavedData();
    if (isWon) {
        LBConstants::IsGiftWonFetchFirstTime.Set(1);
        lbNetwork.GetLBGiftWonDataFromServer();
        // The network part raises one flag for data and the other for none; waiting on both keeps
        // a reply without data from holding the routine for good.
        co_await Until([this] { return lbNetwork.isGiftWonDataFetched || lbNetwork.noGiftWonDataAvailable; });
    } else {
        LBConstants::IsGiftClaimedFetchFirstTime.Set(1);
        LBConstants::IsGiftClaimedDataNeedToFetch.Set(0);
        lbNetwork.GetLBGiftClaimedDataFromServer();
        co_await Until(
            [this] { return lbNetwork.isGiftClaimedDataFetched || lbNetwork.noGiftClaimedDataAvailable; });
    }
    // A reference, so that assigning the reply below changes the member which the save methods
    // then store.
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
    // Three gifts in the reply give true, and so does an empty reply while the list still holds
    // two from the file. After a failure it is false even if the list has entries.
    const bool hasAny = !failed && !list.data.empty();
    if (isWon) {
        Log::Debug("CheckWonLocalDataCount : {}", list.data.size());
    } else {
        Log::Debug("CheckClaimedLocalDataCount");
    }
    (isWon ? isGiftWonInfoFetchedFromServer : isGiftClaimedInfoFetchedFromServer) = hasAny;
    (isWon ? noGiftWonDataAvailable : noGiftClaimedDataAvailable) = !hasAny;
}

}  // namespace Tarvelo
