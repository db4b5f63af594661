/*
 * Fills a seat from the match data, starts its turns and clears it again. SetPlayerData comes
 * first: it finds the panel, without which Leave and Reset do nothing, and lists the pawns that
 * the other methods go through. ActivateUser either readies the dice or passes straight to the
 * end-of-turn check. Leave and Reset share Clear, but only Reset empties the pawn list and the
 * route and makes the seat inactive.
 */
#include "ludo/turn/User.h"

#include "engine/ui/Controls.h"
#include "ludo/board/Board.h"
#include "ludo/pawn/CellRules.h"
#include "ludo/pawn/DoublingHandler.h"
#include "ludo/pawn/PawnPositioner.h"
#include "ludo/turn/AIPlay.h"
#include "ludo/turn/AutoMoveHandler.h"
#include "ludo/turn/DiceHandler.h"
#include "ludo/turn/SeatPanel.h"
#include "ludo/turn/UserAction.h"
#include "online/ludo/ProfileServerPlayer.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(User);

using namespace InGameConstants;

namespace {

constexpr Vec2 kUndoFromDice{0, -150};

// Against the computer the names are the built-in ones, which have terms.
std::string Translated(const std::string& name) {
    constexpr std::pair<std::string_view, int> kTerms[]{{"You", Locale::You},
                                                        {"Computer", Locale::Computer},
                                                        {"Computer 2", Locale::Computer_2},
                                                        {"Computer 3", Locale::Computer_3},
                                                        {"Computer 4", Locale::Computer_4}};
    // A name that is not in the table, such as one typed by a person, comes back unchanged.
    for (const auto& [english, term] : kTerms) {
        if (name == english) return Term(term);
    }
    return name;
}

}  // namespace

void User::OnAttach() {
    userAction = &Get<UserAction>();
    diceHandler = &Get<DiceHandler>();
    killCheck = &Get<KillCheck>();
    teleport = &Get<Teleport>();
    aiPlay = &Get<AIPlay>();
    autoMoveHandler = &Get<AutoMoveHandler>();
    serverPlayerData = &Get<ProfileServerPlayer>();
    btnUndo = &Find<Button>("BtnUndo");
}

void User::SetPlayerData() {
    const APIInGameData& match = InGame().apiPlayerStats;
    const ModeData& display = InGame().defaultPlayerData.modeData.at(id);
    dispName = match.gameMode == GameMode::computer ? Translated(display.name) : display.name;
    // Only a person's seat turns into a computer's under enableAI; a seat of any other type keeps
    // it.
    userType = display.userType == UserType::PLAYER && InGame().enableAI ? UserType::AI : display.userType;
    path = InGame().gameModeData->pathData.at(id).path;
    pathId = InGame().gameModeData->pathData.at(id).pathId;
    // Wraps around the table: if TEAM_SIZE is 2 and there are four players, seat 3 gets (3 + 2) %
    // 4 = 1. In other modes partnerId is not written here.
    if (match.gameMode == GameMode::localTeamUp) partnerId = (id + TEAM_SIZE) % match.numberOfUsers;
    state = UserState::ACTIVE;
    winnerNumber = match.numberOfUsers;

    SetActive(true);
    EnableProfileUI();
    LoadPawns();
    teleport->SetTeleportPos();
    aiPlay->Init();
    diceHandler->Init();
}

void User::EnableProfileUI() {
    const bool isOnline = InGame().IsServerGame();
    const bool isCrowded = InGame().apiPlayerStats.numberOfUsers > FOUR_PLAYERS;
    const ProfileContent& layout =
        InGame().gameModeData->GetProfile(isOnline ? ProfileType::SERVER : ProfileType::LOCAL);
    // A crowded match takes its own panel even online, though the layout still follows isOnline
    // alone.
    panel = &Find<SeatPanel>(isCrowded ? "Profile5P" : isOnline ? "ProfileServerPlayer" : "Profile");
    panel->Show(layout);
    // A dice offset of (200, 40) puts the button at (200, -110) from the panel's position.
    btnUndo->GetNode().SetPosition(panel->GetNode().Position() + layout.dicePos.at(id) + kUndoFromDice);
    btnUndo->SetInteractable(false);
}

// Appends in index order, so that a pawn's place in userPawn is its index. Only Reset empties
// userPawn, so it must run before the seat is filled again, or the pawns would be listed twice.
void User::LoadPawns() {
    for (int index = 0; index < InGame().apiPlayerStats.numberOfPawns; ++index) {
        auto& pawn = Find<Pawn>(fmt::format("Pawns/{}", index));
        pawn.Enter(*this, index);
        userPawn.push_back(&pawn);
        InGame().activePawns.push_back(&pawn);
    }
}

void User::ActivateUser(std::shared_ptr<TurnData> step) {
    diceHandler->turnData = std::move(step);
    aiPawns.clear();
    // A finished seat with a partner is judged by the partner's state, so it goes on rolling while
    // the partner still plays.
    if (RollsFor().state != UserState::ACTIVE) return userAction->TurnStatusCheck();

    teleport->ShowTeleport(true);
    diceHandler->ActivateDice(true);
    OnUserTurn(id);
    if (InGame().IsServerGame()) serverPlayerData->Activate();
}

void User::Leave() {
    if (!panel || !IsActive()) return;
    left = true;
    Clear();
    InGame().doublingHandler->ForgetSeat(id);
    // Comes after Clear, so that the idle pawns are positioned once this seat's own have been
    // reset.
    for (Pawn* pawn : InGame().activePawns) {
        if (pawn->state == PawnState::IDLE) pawn->pawnPositioner->UpdatePosition();
    }
    InGame().board->ShowGameLeaveUi(id);
    InGame().IsServerGame() ? panel->SetActive(false) : panel->ShowLeft();
}

void User::Reset() {
    if (!panel) return;
    // Must come before userPawn is emptied, since Clear resets the pawns through that list.
    Clear();
    panel->SetActive(false);
    winnerNumber = WIN_NUMBER_DEFAULT;
    path.clear();
    pathId.clear();
    dispName.clear();
    userPawn.clear();
    left = false;
    lastSelectedPawn = 0;
    SetActive(false);
}

void User::Clear() {
    for (Pawn* pawn : userPawn) pawn->Reset();
    aiPawns.clear();
    // Cuts the link from this side only; the partner's own partnerId is left as it is.
    partnerId = NO_PARTNER;
    diceHandler->Reset();
    autoMoveHandler->StopAllRoutines();
    teleport->ShowTeleport(false);
    panel->Dice().SetActive(false);
    btnUndo->SetActive(false);
}

// Unlike Clear, leaves partnerId, aiPawns and the panel alone.
void User::AbortAllProcesses() {
    diceHandler->AbortAllProcesses();
    autoMoveHandler->StopAllRoutines();
    for (Pawn* pawn : userPawn) pawn->AbortAllProcesses();
    serverPlayerData->Deactivate();
}

}  // namespace Tarvelo
