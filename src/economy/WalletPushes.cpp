#include "economy/WalletPushes.h"

#include "data/profile/PlayerDataHandler.h"
#include "economy/rewards/DailyRewardPopup.h"
#include "economy/spin/SpinWheelApi.h"
#include "economy/store/InAppManager.h"
#include "economy/store/PurchaseQueues.h"
#include "net/EncryptionDecryptionManager.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(WalletPushes);

// The managers come before this node in the scene, so the bus is there already. A reply's profile is read
// here after UiSocketHandler has checked the conduct and set the clock by it, and a pushed one before the
// rooms read its table.
void WalletPushes::OnEnable() {
    SocketEventReceiver::onUserData.Add(this, &WalletPushes::OnUserDataReceived);
    Bus().onUserDataPushed.Add(this, &WalletPushes::OnUserDataPushed);
    Bus().onIapStatusChange.Add(this, &WalletPushes::OnIapStatusChanged);
    Bus().onUpdateIAPNoAdsPurchaseEvent.Add(
        this, &StoreNoAdsPurchaseProcessToServer::UpdateIAPNoAdsPurchaseCallBack);
    Bus().onUpdateIAPVideoPackPurchase.Add(
        this, &StoreVideoPackPurchaseProcessToServer::UpdateIAPVideoPackPurchaseCallBack);
    Bus().onUpdatePromoAppInstalled.Add(this, &PromoAppProcessToServer::UpdatePromoAppCallBack);
}

void WalletPushes::OnDisable() {
    SocketEventReceiver::onUserData.RemoveAll(this);
    Bus().onUserDataPushed.RemoveAll(this);
    Bus().onIapStatusChange.RemoveAll(this);
    Bus().onUpdateIAPNoAdsPurchaseEvent.RemoveAll(this);
    Bus().onUpdateIAPVideoPackPurchase.RemoveAll(this);
    Bus().onUpdatePromoAppInstalled.RemoveAll(this);
}

void WalletPushes::OnUserDataReceived(const std::string& response) {
    const std::optional<PlayerData> data = FromJson<PlayerData>(response);
    if (!data) return;
    if (PlayerDataHandler::Run().isNewUser) {
        Profile().bonus = DailyBonusServerData{};
        PlayerDataHandler::SavePlayerProfile();
        Log::Debug("Daily Bonus Data Reset: {0}", ToJson(Profile().bonus));
    }
    // A reply brings a bonus only in the place of a push that the game could not read.
    if (DailyReward::IsDue(data->bonus) && DailyReward::IsDue(Profile().bonus))
        DailyRewardPopup::bonusArrived();
    Root()
        .Find<SpinWheelApi>("Managers/SpinWheelManager")
        .SyncData(data->dNextSpinWheel, data->nSpinValue, data->nSpinVideoCap);
}

void WalletPushes::OnUserDataPushed(const Json&) {
    if (DailyReward::IsDue(Profile().bonus)) DailyRewardPopup::bonusArrived();
    StartRoutine(ResendPurchases());
}

Routine WalletPushes::ResendPurchases() {
    co_await Until([] { return Root().socketHandler->isConnected; });
    StoreCoinsPurchaseProcessToServer::UpdateIAPCoinsPurchase();
    StoreGemsPurchaseProcessToServer::UpdateIAPGemsPurchase();
    StoreOffersPurchaseProcessToServer::UpdateIAPOffersPurchase();
    StoreBuddiesPurchaseProcessToServer::UpdateIAPBuddiesPurchase();
    StoreNoAdsPurchaseProcessToServer::UpdateIAPNoAdsPurchase();
    StoreSpinPackPurchaseProcessToServer::UpdateIAPSpinPackPurchase();
    StoreVideoPackPurchaseProcessToServer::UpdateIAPVideoPackPurchase();
}

void WalletPushes::OnIapStatusChanged(const std::string& response) {
    Log::Debug("<color=yellow>OnIapStatusChanged: </color>{}", Redacted(response));
    Root().inAppManager->UpdateStatus(response);
}

}  // namespace Tarvelo
