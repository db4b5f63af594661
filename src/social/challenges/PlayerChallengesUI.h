// The challenges tab of the buddies screen: a row for each challenge of the loaded game that other players
// sent, with the challenger, the table kind and stake, how long ago it came, Accept and Decline. Each list
// reply replaces the list and every row. Accepting takes the record off the list but leaves its row until
// the next reply; declining takes both away. The tab waits for the answer to an acceptance: closed before
// it, it withdraws the request, so that neither a request that waits for the user-data exchange nor an
// answer that comes late seats the player at a table that they have left.
#pragma once

#include "data/profile/ChallengeRecords.h"
#include "engine/core/Component.h"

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
    // A row's challenge has been accepted.
    void AwaitRoom(const NewChallengeData& challenge) { awaited = challenge; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine CreateChallengeObject(NewChallengeData challenge);

    std::optional<NewChallengeData> awaited;
};

}  // namespace Tarvelo
