// The result screens of a local game and of a team-up game. Neither pays anything.
#pragma once

#include "offline/results/ResultPanel.h"

namespace Tarvelo {

class User;

// The finishing order. Removed players have no row.
class ResultScreenLMP final : public ResultPanel {
public:
    void SetData(const std::vector<User*>& activeUsers);

private:
    void OnEnable() override;
};

// The winning pair over the losing one.
class ResultScreenTeamUp final : public ResultPanel {
public:
    void SetData(const std::vector<User*>& activeUsers);

private:
    void OnEnable() override;
    void OnClickMenu() override;
};

}  // namespace Tarvelo
