/*
 * Shows how a local game ended, in one screen for single games and one for team-up. SetData orders
 * the users with the winners first and gives each a row through Fill. The single game ranks
 * everyone still present and adds a podium, while the team-up screen lists the winning pair above
 * the losing one.
 */
#include "offline/local/LocalResultScreens.h"

#include "ads/AdController.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/popups/FireWorksHandler.h"
#include "ludo/turn/User.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(ResultScreenLMP);
REGISTER_COMPONENT(ResultScreenTeamUp);

namespace {

Node& RowOf(const Component& screen, int number) {
    return screen.Find(fmt::format("Image/PlayerInfo{0}", number));
}

void Fill(Node& row, const User& user, bool isWinner) {
    SetTerm(row.Find("P1/Result"), isWinner ? Locale::Winner : Locale::Loser);
    row.Find("P1/CrownImg").SetActive(isWinner);
    row.Find<Text>("P1/PlayerName").SetText(user.dispName);
    row.Find<Image>("P1/TokenImage").SetSprite(user.GetTokenSprite());
}

}  // namespace

void ResultScreenLMP::OnEnable() {
    ResultPanel::OnEnable();
    Root().adController->HideBanner(AdType::BANNER);
    FocusSoundButton();
}

void ResultScreenLMP::SetData(const std::vector<User*>& activeUsers) {
    // A copy, so that removing and sorting leave the caller's list in seat order.
    std::vector<User*> ranking = activeUsers;
    std::erase_if(ranking, [](const User* user) { return user->state == UserState::LEFT; });
    std::ranges::stable_sort(ranking, {}, [](const User* user) {
        // False sorts before true, so those who have WON come first, ordered by winnerNumber.
        // Winners numbered 2 and 1 and one other user end up as 1, 2, other. Equal keys keep their
        // seat order.
        return std::pair(user->state != UserState::WON, user->winnerNumber);
    });

    std::vector<Sprite> tokens;
    for (int place = 1; place <= InGameConstants::MAX_SEATS; ++place) {
        Node& row = RowOf(*this, place);
        // Rows beyond the ranking are hidden. If one of four users left, row 4 and those after it
        // disappear.
        row.SetActive(place <= std::ssize(ranking));
        if (!row.IsActive()) continue;
        // Everyone but the last counts as a winner: with four ranked, places 1 to 3 win and place
        // 4 loses.
        Fill(row, *ranking[place - 1], place < std::ssize(ranking));
        tokens.push_back(ranking[place - 1]->GetTokenSprite());
    }
    Find<Podium>("Image/Podium").SetTokens(tokens);
    FireWorksHandler::ShowFireworks(GetNode());
}

void ResultScreenTeamUp::OnEnable() {
    ResultPanel::OnEnable();
    FireWorksHandler::ShowFireworks(GetNode());
}

void ResultScreenTeamUp::SetData(const std::vector<User*>& activeUsers) {
    // Seats 0 and 2 form the first team, and both must have WON. In every other case the second
    // team is shown as the winner.
    const bool hasFirstTeamWon =
        activeUsers.at(0)->state == UserState::WON && activeUsers.at(2)->state == UserState::WON;
    // Puts the winning pair in rows 0 and 1, which the test on TEAM_SIZE relies on. Rows count
    // from 0 here, but from 1 on the single game's screen.
    const auto seats = hasFirstTeamWon ? std::array{0, 2, 1, 3} : std::array{1, 3, 0, 2};
    for (int row = 0; row < std::ssize(seats); ++row) {
        const User& user = *activeUsers.at(seats[row]);
        const bool isWinner = row < InGameConstants::TEAM_SIZE;
        Fill(RowOf(*this, row), user, isWinner);
        if (isWinner) Find<Image>(fmt::format("Image/Winner{}", row)).SetSprite(user.GetTokenSprite());
    }
    SetTerm(Find("Image/TxtTeam"), hasFirstTeamWon ? Locale::Team_1 : Locale::Team_2);
}

// Without an advertisement.
void ResultScreenTeamUp::OnClickMenu() { InGameUIManager::GetInstance()->ExitToMenu(); }

}  // namespace Tarvelo
