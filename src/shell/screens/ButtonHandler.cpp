/*
 * Answers the back key and starts Ludo matches. A key press raises the back event only while the
 * loading overlay is down; otherwise it closes the overlay at its retry stage, or shows a toast
 * during the count. A match start checks the description, copies it, switches to the game screen
 * and only then loads the match.
 */
#include "shell/screens/ButtonHandler.h"

#include "data/local/MatchRecords.h"
#include "engine/ui/Input.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/root/Features.h"
#include "shell/root/GameControllers.h"
#include "shell/screens/LoadingOverlay.h"
#include "shell/services/AnalyticsManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(ButtonHandler);

namespace {

// Empty for the online modes, which are counted elsewhere.
std::string ModeCountLabel(const APIInGameData& match) {
    // Three users give Comp-3P here and LMP-3P for a local match, while team-up ignores the
    // number.
    switch (match.gameMode) {
        case GameMode::computer: return fmt::format("Comp-{0}P", match.numberOfUsers);
        case GameMode::local: return fmt::format("LMP-{0}P", match.numberOfUsers);
        case GameMode::localTeamUp: return "LMP-TeampUp";
        default: return "";
    }
}

}  // namespace

bool ButtonHandler::IsLoadingScreenOn() const {
    return GameUIHandler::instance->IsShowingLoader() || GameUIHandler::instance->IsRetryOn();
}

void ButtonHandler::OnUpdate() {
    if (!Service<Input>().IsKeyDown(Key::Back)) return;
    if (AdTakesBackKey()) return;
    if (!IsLoadingScreenOn()) {
        OnClickEscBack();
    } else if (GameUIHandler::instance->IsRetryOn()) {
        GameUIHandler::instance->OnClickBack();
    } else {
        Screens().ShowToast(Locale::BACK_KEY_FUNCTIONALITY_IS_NOT_);
    }
}

void ButtonHandler::OnClickPlay(const APIInGameData& playerData, const ModeDataArray& dispData,
                                bool isLoadingFromLastSaved) {
    // Tested before anything changes, so a refusal leaves the current screen in place.
    if (!BV::GameController::IsPlayable(playerData, dispData))
        return Log::Warning("A match that cannot be played was refused");
    // Copied first: hiding the calling screen may change what it passed.
    const APIInGameData match = playerData;
    const ModeDataArray seats = dispData;  // NOLINT(performance-unnecessary-copy-initialization)
    BV::GameController::GetInstance()->sup().SetActive(false);
    // Unlike TransitionToState, this finishes running transitions instead of being refused by
    // them, so the match is not loaded with its screen still closed.
    Screens().TransitionToSingleState(UiScreenState::GameState);
    Screens().ShowFooter(false);
    BV::GameController::GetInstance()->LoadMatch(match, seats, isLoadingFromLastSaved);

    Log::Debug("GameMode {0}", static_cast<int>(match.gameMode));
    const std::string label = ModeCountLabel(match);
    if (!label.empty()) Root().analyticsManager->LogEvent("mode_count", "All_Modes", label);
}

}  // namespace Tarvelo
