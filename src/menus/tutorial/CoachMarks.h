// Coach marks: hints that show once. Below its root, a hint is the cut-out "MaskArea/NAME" in the dimmed
// "MaskArea/Bg", and the bubble "Dialogues/NAME". The preference "TutorialNAME" says that it was seen.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class InGameController;

enum class TUT_INGAME_SCREENS { DiceRoll, TokenPick, AddBuddyMP, Undo, AddBuddyProfile, _TotalScreens };
enum class TUT_MAINMENU_SCREENS { PlayerSearch, WatchVideo, _TotalScreens };

bool IsTutorialShown(TUT_INGAME_SCREENS screen);

// The hints of a Ludo match, on "InGameUIManager/TutorialInGame". The roots over the board and over the
// seats' panels are TutorialInGameBoardRoot.qml and TutorialInGameProfileRoot.qml. They leave the focus
// where it is, so that doing what a hint says is the way to close it. A hint counts as seen once hidden.
class TutorialInGameController final : public Component {
public:
    // Switch the node on first.
    void ShowScreen(TUT_INGAME_SCREENS screen);
    void HideScreen();
    // For the screen that a hint explains, when it closes.
    void HideIfShowing(TUT_INGAME_SCREENS screen);
    void OnClickBtnClose() { HideScreen(); }

    static void RegisterAsTutorialShown(TUT_INGAME_SCREENS screen);
    static void ResetTutorialStatus();

private:
    void OnCreate() override;
    void OnEnable() override { ShowDiceArrow(false); }
    void OnClickBtnBgClose();
    void OnClickBubbleButton();
    void ShowDiceArrow(bool isShown) const;
    Node& RootOf(TUT_INGAME_SCREENS screen) const;

    TUT_INGAME_SCREENS currentScreen = TUT_INGAME_SCREENS::DiceRoll;
    // Null until the node is first switched on.
    InGameController* inGame = nullptr;
};

// The hints of the Ludo menus, on "UiManager/TutorialMainMenu". A hint counts as seen once shown.
class TutorialMainMenuController final : public Component {
public:
    // Switch the node on first.
    void ShowScreen(TUT_MAINMENU_SCREENS screen);
    void HideScreen();

    static void ResetTutorialStatus();

private:
    void OnCreate() override;
    void OnClickBtnBgClose();

    TUT_MAINMENU_SCREENS currentScreen = TUT_MAINMENU_SCREENS::PlayerSearch;
};

}  // namespace Tarvelo
