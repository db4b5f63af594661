// Sample components on which no flow of the game depends, and the older profile record that one writes.
#pragma once

#include "data/profile/PlayerData.h"
#include "engine/core/Component.h"

namespace Tarvelo {

struct APIPlayerProfileData {
    LoginType loginType = LoginType::None;
    std::string accessTokenForSocket;
    int sImage = 0;
    int sCountryCode = 0;
    std::string sName;
    std::string countryName;
    int nGold = 1000;
    int energy = 0;
    int nDiamonds = 0;
    float playerXpPoitns = 0;
    int playerLevelNumber = 0;
    int diamondsToEnergy = 0;
    int diamondsToCoins = 0;
    bool isSync = false;
    int status = 0;
    std::string facebookId;
    std::string fbAccessToken;
    std::string facebookName;
    std::string profileImageUrl;
    bool getFbReward = false;
    bool doFbSocketConnention = false;
    RECORD(loginType, accessTokenForSocket, sImage, sCountryCode, sName, countryName, nGold, energy,
           nDiamonds, playerXpPoitns, playerLevelNumber, diamondsToEnergy, diamondsToCoins, isSync, status,
           facebookId, fbAccessToken, facebookName, profileImageUrl, getFbReward, doFbSocketConnention)
};

// Writes a made-up profile to "player.xml" in the data folder.
class XMLSerializer final : public Component {
private:
    void OnStart() override;
};

}  // namespace Tarvelo
