/*
 * Keeps the undo popup and its switch in step with the count of undos used and with the running
 * table. Init attaches the handlers and RemoveListners detaches them; in between, a changed
 * counter refreshes the number left and the switch, and a click on undo opens the popup with the
 * texts it was given. IsUndoEnable answers from the match, the table, the counter and the switch
 * together. The popup gives way to play when a table update says it is the local player's turn.
 */
#include "online/ludo/UndoHandeler.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/table/TableInit.h"
#include "engine/ui/Controls.h"
#include "ludo/match/InGameUIManager.h"
#include "net/socket/SocketEventReceiver.h"
#include "online/ludo/ProfileServerPlayer.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/screens/ButtonHandler.h"
#include "shell/screens/LoadUnloadPanel.h"

namespace Tarvelo {

REGISTER_COMPONENT(UndoHandeler);

namespace {

constexpr float kToastSeconds = 3;

// The length of the price list is the number of undos a match allows. Without a list it is 0, so
// IsUndoEnable is false for any count.
int PriceCount() {
    const std::vector<std::uint32_t>* prices = GamePlayPrefs::GetUndoGemArray();
    return prices ? static_cast<int>(prices->size()) : 0;
}

void ToState(INGAME_STATE state) { InGameUIManager::GetInstance()->TransitionToState(state); }

}  // namespace

void UndoHandeler::Init() {
    ShowUndoRemaining(GamePlayPrefs::UndoCounter.Get());
    // Detaching first lets Init run again without attaching a handler twice, which would show each
    // toast twice.
    RemoveListners();
    Find<Button>("Parent/BtnClose").onClick.Add(this, &UndoHandeler::OnClickClose);
    Find<Toggle>("Parent/Content/UndoOnParent/Toggle")
        .onValueChanged.Add(this, &UndoHandeler::OnSwitchChanged);
    Find<Button>("Parent/BtnBuyNow").onClick.Add(this, &UndoHandeler::OnClickBuyButton);
    ProfileServerPlayer::OnClickUndo.Add(this, &UndoHandeler::OnClickUndo);
    GamePlayPrefs::Run().onUndoCounterValueChanged.Add(this, &UndoHandeler::OnUndoCounterValueChanged);
    Bus().onTableInit.Add(this, &UndoHandeler::OnTableInit);
}

// Mirrors the additions in Init; a handler added there needs its removal here.
void UndoHandeler::RemoveListners() {
    Find<Button>("Parent/BtnClose").onClick.RemoveAll(this);
    Find<Toggle>("Parent/Content/UndoOnParent/Toggle").onValueChanged.RemoveAll(this);
    Find<Button>("Parent/BtnBuyNow").onClick.RemoveAll(this);
    ProfileServerPlayer::OnClickUndo.RemoveAll(this);
    GamePlayPrefs::Run().onUndoCounterValueChanged.RemoveAll(this);
    Bus().onTableInit.RemoveAll(this);
}

void UndoHandeler::SwitchUndoOn() { Find<Toggle>("Parent/Content/UndoOnParent/Toggle").SetIsOn(true); }

void UndoHandeler::OnEnable() {
    // The back key closes the popup only while it is shown; OnDisable takes the delegate off
    // again.
    BackKey().AddEscClickDelegate(this, &UndoHandeler::OnClickClose);
    ShowUndoRemaining(GamePlayPrefs::UndoCounter.Get());
}

void UndoHandeler::OnDisable() { BackKey().RemoveEscClickDelegate(this, &UndoHandeler::OnClickClose); }

// The manager is tested first because the next test goes through it. With three prices, 2 undos
// used still allow one more, while 3 used do not.
bool UndoHandeler::IsUndoEnable() const {
    const InGameUIManager* ui = InGameUIManager::GetInstance();
    return ui && ui->Controller().IsServerGame() && GamePlayPrefs::GetTableInit().IsUndoEnabled() &&
           GamePlayPrefs::UndoCounter.Get() < PriceCount() &&
           Find<Toggle>("Parent/Content/UndoOnParent/Toggle").IsOn();
}

void UndoHandeler::OnClickUndo(const TableInit& /*table*/, int headerKey, int boddyKey) {
    ToState(INGAME_STATE::UNDO_MESSAGE_SCREEN);
    Find<LocalizeMe>("Parent/Content/TxtHeader").SetTerm(headerKey, TextStyle::Normal);
    Find<LocalizeMe>("Parent/Content/TxtBoddy").SetTerm(boddyKey, TextStyle::Normal);
}

void UndoHandeler::ShowUndoRemaining(int count) {
    // Without a price list, the number left and its text stay as they were.
    if (!GamePlayPrefs::GetUndoGemArray()) return;
    undoLeft = PriceCount() - count;
    SetPlainText(Find("Parent/Content/UndoLeftParent/TxtValue"), std::to_string(undoLeft));
}

void UndoHandeler::OnSwitchChanged(bool isUndo) {
    auto& toggle = Find<Toggle>("Parent/Content/UndoOnParent/Toggle");
    // With nothing left the switch goes back to off whichever way it was moved, and only the toast
    // for used-up undos appears.
    if (undoLeft <= 0) {
        toggle.SetIsOn(false);
        return Screens().ShowToast(undoOverKey, kToastSeconds);
    }
    Screens().ShowToast(isUndo ? undoONKey : undoOffKey, kToastSeconds);
}

void UndoHandeler::OnClickClose() { ToState(INGAME_STATE::PLAY); }

void UndoHandeler::OnClickBuyButton() { ToState(INGAME_STATE::INGAME_STORE); }

void UndoHandeler::OnUndoCounterValueChanged(int count) {
    ShowUndoRemaining(count);
    // IsUndoEnable also reads the switch itself, so this can turn it off but never on: a player
    // who switched undo off keeps it off. SwitchUndoOn is the way back.
    Find<Toggle>("Parent/Content/UndoOnParent/Toggle").SetIsOn(IsUndoEnable());
}

void UndoHandeler::OnTableInit(const std::string& text) {
    const std::optional<TableInit> table = FromJson<TableInit>(text);
    const TableInit& stored = GamePlayPrefs::GetTableInit();
    // Drops text that does not parse, updates of another table and updates older than the stored
    // one. With a stored turn counter of 12, an update with 11 is ignored, while 12 and 13 pass.
    if (!table || table->_id != GamePlayPrefs::RunningGameTableId.Get() ||
        table->iTurnCounter < stored.iTurnCounter)
        return;
    const TableInitPlayerData* user = table->GetUser();
    const InGameUIManager* ui = InGameUIManager::GetInstance();
    // The state is checked so that an update closes only this popup and does not pull the player
    // out of the store or another screen.
    if (user && user->GetTurnId() == table->GetCurrTurnId() && ui &&
        ui->currState == INGAME_STATE::UNDO_MESSAGE_SCREEN)
        ToState(INGAME_STATE::PLAY);
}

}  // namespace Tarvelo
