// PENDING: the match; these bodies only let its callers link
#include "ludo/match/InGameController.h"

#include "ludo/match/InGameUIManager.h"
#include "ludo/match/IngameTvButtonHandler.h"
#include "ludo/match/ResultHandler.h"
#include "ludo/turn/TurnHandler.h"
#include "ludo/turn/User.h"

namespace Tarvelo {

REGISTER_COMPONENT(InGameController);

void InGameController::OnAttach() {}
void InGameController::LoadGame(APIInGameData, ModeDataArray, bool) {}
void InGameController::Reset() {}
bool InGameController::RemoveSeat(User&) { return true; }
void InGameController::CheckAndShowBanner() {}
User* InGameController::SeatedUser(int) const { return nullptr; }
const Sprite& InGameController::GetTokenSprite(TokenColor) const { throw std::logic_error("No match"); }
void InGameUIManager::OnCreate() {}
void InGameUIManager::OnApplicationFocus(bool) {}
void InGameUIManager::TransitionToState(INGAME_STATE) {}
Node& InGameUIManager::ScreenOf(INGAME_STATE) const { return GetNode(); }
void InGameUIManager::StartPlaying() {}
void InGameUIManager::ShowInGameUI(bool) {}
bool InGameUIManager::RemovePlayerButtonState() const { return false; }
void InGameUIManager::OnClickBack() {}
void InGameUIManager::ModeCheckForQuit(GameMode) {}
void InGameUIManager::RestartGame() {}
void InGameUIManager::ExitToMenu() {}
void IngameTvButtonHandler::OnlineDiceSelection() {}
void IngameTvButtonHandler::SwitchInteractable(bool) {}

}  // namespace Tarvelo
