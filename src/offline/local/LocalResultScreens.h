// The result screens of a local game and of a team-up game. Neither pays anything.
// PENDING: all of it
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class User;

class ResultScreenLMP final : public Component {
public:
    void SetData(const std::vector<User*>& /*activeUsers*/) {}
};

class ResultScreenTeamUp final : public Component {
public:
    void SetData(const std::vector<User*>& /*activeUsers*/) {}
};

}  // namespace Tarvelo
