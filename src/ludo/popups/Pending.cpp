// PENDING: stands in for the match's own definitions until they are there
#include "ludo/match/InGameUIManager.h"
#include "ludo/match/IngameTvButtonHandler.h"

namespace Tarvelo {

[[gnu::weak]] void InGameUIManager::TransitionToState(INGAME_STATE) {}
[[gnu::weak]] void InGameUIManager::StartPlaying() {}
[[gnu::weak]] void InGameUIManager::ModeCheckForQuit(GameMode) {}
[[gnu::weak]] void InGameUIManager::RestartGame() {}
[[gnu::weak]] void InGameUIManager::ExitToMenu() {}
[[gnu::weak]] void IngameTvButtonHandler::OnlineDiceSelection() {}
[[gnu::weak]] void IngameTvButtonHandler::SwitchInteractable(bool) {}

}  // namespace Tarvelo
