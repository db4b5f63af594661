// Install-and-earn: a tile offers coins for installing another game of ours. Its claim opens the game's store
// page, queues the claim and shows the reward notice; while the tile shows, it asks the device every 5
// seconds whether the game is installed. Once it is, the install is reported over the socket, the reward is
// credited as pending coins (which the next profile exchange books) and the popups close. A claim unconfirmed
// for more than 6 hours after its click is dropped.
#pragma once

#include "engine/base/Record.h"
#include "engine/core/Component.h"

namespace Tarvelo {

struct PromoGame {
    std::string id;  // The package id.
    std::string imagelink;
    int chips = 0;
    std::string name;
    int game_id = 0;
    std::string redirect;
    int isOn = 0;
    RECORD(id, imagelink, chips, name, game_id, redirect, isOn)
};

class PromoAppPrefabData final : public Component {
public:
    static constexpr double kCheckSeconds = 5;
    static constexpr auto kClaimLifetime = std::chrono::hours(6);
    // An install has been found.
    static Event<>& appInstalledEvent();

    void CreateInstallAndEarnObject(const PromoGame& promoGameData);
    void OnClickClaim();

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine CheckAppIsInstalled();

    std::string sUrlRedirect;
    int rewardCoins = 0;
    std::string sGameId;
    std::string sPackageId;
    RoutineHandle appInstalledCheckCouritine;
};

class CustomPromoPopup final : public Component {
public:
    void OnClickBack();
    // Places no tiles: promotion records come from nowhere yet.
    void LoadPromoContent() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void HideUIOnNoApps();
};

class GetRewardAfterGameInstallPopup final : public Component {
public:
    // Of the last claim.
    static int& rewardCoins();

    void OnBack();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tarvelo
