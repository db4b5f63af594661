/*
 * Shows one-time hints over a match and over the menus, and keeps in the preferences which of them
 * the player has seen. In both controllers ShowScreen turns the enum value into a hint name and
 * asks the preference, then either switches the hints off again or lights the cut-out and the
 * bubble and wires the bubble's close button. The in-game controller spreads its hints over three
 * roots and writes the preference on hiding; the menu one has a single root and writes it on
 * showing. Both keep the hint in currentScreen, from which HideScreen knows what to switch off.
 */
#include "menus/tutorial/CoachMarks.h"

#include "data/static/GameDataHandler.h"
#include "engine/core/Services.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Selection.h"
#include "ludo/match/IngameTvButtonHandler.h"
#include "ludo/turn/DiceHandler.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(TutorialInGameController);
REGISTER_COMPONENT(TutorialMainMenuController);

namespace {

// Indexed by the enum value, so the order must match TUT_INGAME_SCREENS. Each text is also the
// node name and the end of the preference key: renaming one loses both the nodes and what players
// have already seen.
constexpr std::array kInGameNames{"DiceRoll", "TokenPick", "AddBuddyMP", "Undo", "AddBuddyProfile"};
constexpr std::array kMenuNames{"PlayerSearch", "WatchVideo"};
constexpr double kBuddyHintSeconds = 10;

// The bounds check of at() matters for _TotalScreens: its value 5 is one past the last name and
// throws instead of reading beyond the array.
std::string NameOf(TUT_INGAME_SCREENS screen) { return kInGameNames.at(static_cast<int>(screen)); }
std::string NameOf(TUT_MAINMENU_SCREENS screen) { return kMenuNames.at(static_cast<int>(screen)); }

// A hint that was never stored reads as 0, hence unseen. Menu and in-game hints share the one
// "Tutorial" prefix, so their names must differ.
bool IsSeen(const std::string& hint) { return Prefs().GetInt("Tutorial" + hint, 0) != 0; }
void SetSeen(const std::string& hint, bool isSeen) { Prefs().SetInt("Tutorial" + hint, isSeen ? 1 : 0); }

void ColorLog(std::string_view message) { Log::Debug("<color=blue>{0}</color>", message); }

void HideHint(Node& root, const std::string& hint) {
    for (const char* group : {"MaskArea/", "Dialogues/"}) {
        if (Node* part = root.TryFind(group + hint)) part->SetActive(false);
    }
}

void ShowHint(Node& root, const std::string& hint, const Callback<>& close) {
    Node* mask = root.TryFind("MaskArea/" + hint);
    if (mask) mask->SetActive(true);
    // The dimmed background goes with the cut-out: a hint that has no mask node leaves the rest of
    // the screen undimmed.
    root.Find("MaskArea/Bg").SetActive(mask != nullptr);

    Node& bubble = root.Find("Dialogues/" + hint);
    bubble.SetActive(true);
    Event<>& onClick = bubble.Find<Button>("BtnClose").onClick;
    // The same bubble can be shown again after a reset; without clearing, its button would gather
    // one more callback each time.
    onClick.Clear();
    onClick.Add(close);
}

}  // namespace

bool IsTutorialShown(TUT_INGAME_SCREENS screen) { return IsSeen(NameOf(screen)); }

void TutorialInGameController::RegisterAsTutorialShown(TUT_INGAME_SCREENS screen) {
    SetSeen(NameOf(screen), true);
}

void TutorialInGameController::ResetTutorialStatus() {
    for (const char* hint : kInGameNames) SetSeen(hint, false);
}

void TutorialInGameController::OnCreate() {
    inGame = &GetInParents<InGameController>();
    Get<Button>().onClick.Add(this, &TutorialInGameController::OnClickBtnBgClose);
}

// AddBuddyProfile lies below this component's own node, TokenPick over the board and the others
// over the profiles. The last two need inGame, so OnCreate must have run.
Node& TutorialInGameController::RootOf(TUT_INGAME_SCREENS screen) const {
    if (screen == TUT_INGAME_SCREENS::AddBuddyProfile) return GetNode();
    return screen == TUT_INGAME_SCREENS::TokenPick ? *inGame->tutorialInGameBoard
                                                   : *inGame->tutorialInGameProfile;
}

void TutorialInGameController::ShowScreen(TUT_INGAME_SCREENS screen) {
    // One that is still up would otherwise never be hidden.
    HideHint(RootOf(currentScreen), NameOf(currentScreen));
    // Set before the check below, because HideScreen works on currentScreen and not on an
    // argument.
    currentScreen = screen;
    if (IsTutorialShown(screen)) {
        Log::Debug("Tutorial for this screen already shown");
        HideScreen();
        return;
    }
    Node& root = RootOf(screen);
    ShowHint(root, NameOf(screen), {this, &TutorialInGameController::OnClickBubbleButton});
    if (screen == TUT_INGAME_SCREENS::Undo) {
        SetTerm(root.Find("Dialogues/Undo/Dialogue/Text"), Locale::_d1_d2_d32,
                {Term(Locale::Now_you_can_Undo_the_dice_usin), std::to_string(GameData().Get_undoTimer()),
                 Term(Locale::seconds_after_you_roll_the_dic)});
    }
    if (screen == TUT_INGAME_SCREENS::AddBuddyMP)
        Invoke(kBuddyHintSeconds, &TutorialInGameController::HideScreen);
    // The buddy hint lies over the popup that it explains.
    if (screen == TUT_INGAME_SCREENS::AddBuddyProfile) root.SetAsLastSibling();
    // For AddBuddyProfile this is the component's own node; for the others it is a separate root,
    // which stays dark until switched on here.
    root.SetActive(true);
}

void TutorialInGameController::HideScreen() {
    // A buddy hint closed by hand leaves its ten-second call waiting, which would later close
    // whichever hint is up by then and mark it as seen.
    CancelInvokes();
    // Before the first switch-on there is nothing to hide. Going on would also mark DiceRoll, the
    // initial value of currentScreen, as seen.
    if (!inGame) return;
    RegisterAsTutorialShown(currentScreen);
    HideHint(RootOf(currentScreen), NameOf(currentScreen));
    for (Node* root : {&GetNode(), inGame->tutorialInGameBoard, inGame->tutorialInGameProfile}) {
        root->SetActive(false);
    }
    // These close by themselves after a while, when the player may be using the board: the focus stays on
    // what it is on, such as the undo of a countdown, and only one that went with the hint is placed anew.
    const Selectable* focus = Service<Selection>().Current();
    // Read after the roots went dark, so that a focus on the hint's own button no longer counts as
    // usable.
    const bool isFocusKept = focus && focus->IsUsable();
    if ((currentScreen == TUT_INGAME_SCREENS::AddBuddyMP || currentScreen == TUT_INGAME_SCREENS::Undo) &&
        !isFocusKept) {
        inGame->tvBtnHandler->CloseInGameTutorial();
    }
}

void TutorialInGameController::HideScreen(TUT_INGAME_SCREENS screen) {
    if (screen == currentScreen && RootOf(screen).IsActive()) HideScreen();
}

// The focus was on the button, which goes with the hint.
void TutorialInGameController::OnClickBubbleButton() {
    OnClickBtnClose();
    if (inGame->tvBtnHandler->switchAllowed) inGame->tvBtnHandler->SwitchInteractable(true);
}

void TutorialInGameController::OnClickBtnBgClose() {
    OnClickBubbleButton();
    // OnEnable put the arrow out when the hints came up; it returns only if the first user's dice
    // still waits for a roll.
    ShowDiceArrow(inGame->users.front()->diceHandler->AwaitsRoll());
}

void TutorialInGameController::ShowDiceArrow(bool isShown) const {
    if (Node* arrow = inGame->users.front()->diceHandler->diceArrowGO) arrow->SetActive(isShown);
}

void TutorialMainMenuController::ResetTutorialStatus() {
    SetSeen(NameOf(TUT_MAINMENU_SCREENS::PlayerSearch), false);
}

void TutorialMainMenuController::OnCreate() {
    for (Button* button : {&Get<Button>(), &Find<Button>("Dialogues/PlayerSearch/TutorialBubble/BtnBack")}) {
        button->onClick.Add(this, &TutorialMainMenuController::OnClickBtnBgClose);
    }
}

void TutorialMainMenuController::ShowScreen(TUT_MAINMENU_SCREENS screen) {
    ColorLog("Showing tutorial screen");
    currentScreen = screen;
    if (IsSeen(NameOf(screen))) {
        ColorLog("Tutorial for this screen already shown");
        // The caller has switched this node on already, so a hint that was seen has to switch it
        // off again.
        HideScreen();
        return;
    }
    // Each screen that opens puts itself over the others.
    GetNode().SetAsLastSibling();
    // Its X closes it as its own button does, leaving the focus on the screen below.
    ShowHint(GetNode(), NameOf(screen), {this, &TutorialMainMenuController::OnClickBtnBgClose});
    SetSeen(NameOf(screen), true);
}

void TutorialMainMenuController::HideScreen() {
    HideHint(GetNode(), NameOf(currentScreen));
    SetActive(false);
}

void TutorialMainMenuController::OnClickBtnBgClose() {
    HideScreen();
    // Selected after the hint is gone. The path starts at the parent, as the waiting screen is a
    // sibling of this node; without that button the focus is left alone.
    if (Node* back = GetNode().TryFind("../WaitingForPlayerScreen/Back/BtnBackLock"))
        back->Get<Button>().Select();
}

}  // namespace Tarvelo
