// The challenges tab of the buddies screen: a row for each challenge of the loaded game that other players
// sent, with the challenger, the table kind and stake, how long ago it came, Accept and Decline. Each list
// reply replaces the list and every row. Accepting takes the record off the list but leaves its row until
// the next reply; declining takes both away.
#pragma once

#include "engine/core/Component.h"
#include "social/challenges/ChallengeRecords.h"

namespace Tarvelo {

class PlayerChallengePrefabData final : public Component {
public:
    NewChallengeData challengeData;

    void SetUIData();
    void OnAccept();
    void OnDecline();

private:
    void OnEnable() override;
    void OnDisable() override;
};

class PlayerChallengesUI final : public Component {
public:
    // The reply to the list request, an array of challenges; the buddies screen hands it on.
    void GetChallengesCallback(const std::string& data);
    void SetUIData();
    void ClearAllChallengesPrefab();
    void OnGetRoom(const std::string& response);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine CreateChallengeObject(NewChallengeData challenge);
};

}  // namespace Tarvelo
