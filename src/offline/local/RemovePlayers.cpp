/*
 * Carries a removal from the click on a seat, through the confirmation popup, to the match, and
 * keeps each seat's blocker in step with its state. The popup holds only the seat number; OnAnswer
 * looks the user up again and repeats the CanRemove test, because play goes on while the question
 * is open. UpdateData does the removal both for a confirmed answer and for the seats that Init
 * takes out of a resumed match.
 */
#include "offline/local/RemovePlayers.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/turn/User.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(RemovePlayers);
REGISTER_COMPONENT(RemovePlayerConfirmPopup);

namespace {

constexpr int kFewestPeople = 2;
constexpr const char* kMenu = "Main/Bottom/BtnMenu";

}  // namespace

void RemovePlayers::Init(bool isLoadFromPreviousGame) {
    for (User* user : InGame().activeUsers) {
        UserState& mark = InGame().defaultPlayerData.modeData.at(user->id).state;
        // A new match clears the marks first; a LEFT still standing here would take the seat out
        // in the next line.
        if (!isLoadFromPreviousGame) mark = UserState::ACTIVE;
        if (mark == UserState::LEFT) UpdateData(*user);
    }
}

void RemovePlayers::OnCreate() {
    Find<Button>("Main/Bottom/BtnBack").onClick.Add(this, &RemovePlayers::OnClickBack);
    Find<Button>(kMenu).onClick.Add(this, &RemovePlayers::OnClickMenu);
    // The lambda copies the seat number, so each button goes on asking for its own seat.
    for (int seat = 0; seat < InGameConstants::MAX_SEATS; ++seat) {
        PanelOf(seat).Find<Button>("BtnRemove").onClick.Add(this, [this, seat] { OnClickRemove(seat); });
    }
}

void RemovePlayers::OnEnable() {
    BackKey().AddEscClickDelegate(this, &RemovePlayers::OnClickBack);
    ShowSeats();
}

void RemovePlayers::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &RemovePlayers::OnClickBack);
    // The match can end while the question is open.
    Confirmation().SetActive(false);
}

Node& RemovePlayers::PanelOf(int seat) const { return Find(fmt::format("Main/PlayerPanel{0}", seat)); }

bool RemovePlayers::CanRemove(const User& user) const {
    // Counts the people who have not left, including those who have finished. With three people,
    // one of them a winner, the count is 3 and one more may go; then it is 2 and no other person
    // can.
    const auto people = std::ranges::count_if(InGame().activeUsers, [](const User* each) {
        return !each->IsAI() && each->state != UserState::LEFT;
    });
    // A computer seat may go whatever the number of people, but like a person only while it is
    // ACTIVE.
    return user.state == UserState::ACTIVE && (user.IsAI() || people > kFewestPeople);
}

bool RemovePlayers::CanRemoveAnyone() const {
    return std::ranges::any_of(InGame().activeUsers, [this](const User* user) { return CanRemove(*user); });
}

void RemovePlayers::ShowSeats() {
    for (int seat = 0; seat < InGameConstants::MAX_SEATS; ++seat) {
        const User* user = InGame().SeatedUser(seat);
        PanelOf(seat).SetActive(user != nullptr);
        if (!user) continue;
        PanelOf(seat).Find<Text>("PlayerName").SetText(user->dispName);
        PanelOf(seat).Find<Image>("TokenImg").SetSprite(user->GetTokenSprite());
    }
    ShowBlockers();
}

// OnUpdate repeats this, so a seat that finishes behind the panel loses its button without the
// panel being reopened. A user's id doubles as the number of the panel.
void RemovePlayers::ShowBlockers() {
    for (const User* user : InGame().activeUsers) {
        Node& panel = PanelOf(user->id);
        panel.Find<Button>("BtnRemove").SetInteractable(CanRemove(*user));
        panel.Find("Blocker").SetActive(!CanRemove(*user));
        panel.Find("Blocker/LblFinished").SetActive(user->state == UserState::WON);
        panel.Find("Blocker/LblRemoved").SetActive(user->state == UserState::LEFT);
    }
}

bool RemovePlayers::UpdateData(User& user) {
    // The mark lies in the data that a save copies, which is how Init finds the seat again after a
    // resume.
    InGame().defaultPlayerData.modeData.at(user.id).state = UserState::LEFT;
    return InGame().RemoveSeat(user);
}

void RemovePlayers::OnClickRemove(int playerIndex) {
    Confirmation().Get<RemovePlayerConfirmPopup>().Show(playerIndex);
}

void RemovePlayers::OnAnswer(int playerIndex, bool isConfirmed) {
    // The seat may have finished since the question was put.
    User& user = *InGame().SeatedUser(playerIndex);
    // A false from UpdateData means that the match is over, so the panel leaves everything alone
    // from here. A "no", or a seat that can no longer go, skips the removal but still refreshes
    // the panel.
    if (isConfirmed && CanRemove(user) && !UpdateData(user)) return;
    ShowBlockers();
    // The removal button that had the focus may just have been disabled, so the focus moves to one
    // that stays usable.
    Find<Button>(kMenu).Select();
    if (!CanRemoveAnyone()) OnClickBack();
}

void RemovePlayers::OnClickMenu() { InGame().inGameUIManager->TransitionToState(INGAME_STATE::EXIT); }

void RemovePlayers::OnClickBack() {
    // While the question is open, Back is the popup's to answer and must not close the panel
    // beneath it.
    if (Confirmation().IsActive()) return;
    if (!CanRemoveAnyone()) InGame().Find("BtnRemovePlayers").SetActive(false);
    InGame().inGameUIManager->TransitionToState(INGAME_STATE::PLAY);
}

void RemovePlayerConfirmPopup::OnCreate() {
    Find<Button>("BtnYes").onClick.Add(this, &RemovePlayerConfirmPopup::OnClickYes);
    Find<Button>("BtnNo").onClick.Add(this, &RemovePlayerConfirmPopup::OnClickBack);
}

void RemovePlayerConfirmPopup::OnEnable() {
    BackKey().AddEscClickDelegate(this, &RemovePlayerConfirmPopup::OnClickBack);
}

void RemovePlayerConfirmPopup::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &RemovePlayerConfirmPopup::OnClickBack);
}

void RemovePlayerConfirmPopup::Show(int seat) {
    playerIndex = seat;
    SetActive(true);
    const User& user = *InGame().SeatedUser(seat);
    Find<Image>("TokenImage").SetSprite(user.GetTokenSprite());
    Find<Text>("PlayerName").SetText(user.dispName);
}

void RemovePlayerConfirmPopup::Answer(bool isConfirmed) {
    // Hide before answering: OnAnswer may call OnClickBack, which does nothing while the popup is
    // active.
    SetActive(false);
    Find<RemovePlayers>("../RemovePlayers").OnAnswer(playerIndex, isConfirmed);
}

}  // namespace Tarvelo
