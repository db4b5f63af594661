// The result of an online Ludo match.
// PENDING: all of it
#pragma once

#include "data/local/MatchRecords.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class User;

class ResultScreenOnline final : public Component {
public:
    void SetData(const std::vector<User*>& /*activeUsers*/, GameMode /*gameMode*/) {}
    // Books the rating of a match that the local player leaves.
    void UpdatePR(const std::vector<User*>& /*activeUsers*/) {}
};

}  // namespace Tarvelo
