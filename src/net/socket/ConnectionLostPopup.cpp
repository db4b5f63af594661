/*
 * Offers to close the popup or to repeat the online action stored in reConnect. Both buttons and
 * the back key use OnClickClose, and Connect then runs the stored action.
 */
#include "net/socket/ConnectionLostPopup.h"

#include "engine/ui/Controls.h"
#include "net/InternetChecker.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(ConnectionLostPopup);

void ConnectionLostPopup::OnCreate() {
    Find<Button>("ImgBg/BtnClose").onClick.Add(this, &ConnectionLostPopup::OnClickClose);
    Find<Button>("ImgBg/BtnConnect").onClick.Add(this, &ConnectionLostPopup::OnClickConnect);
}

void ConnectionLostPopup::OnEnable() {
    BackKey().AddEscClickDelegate(this, &ConnectionLostPopup::OnClickClose);
}
void ConnectionLostPopup::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &ConnectionLostPopup::OnClickClose);
}

void ConnectionLostPopup::OnClickClose() { GoBack(); }

void ConnectionLostPopup::OnClickConnect() {
    Log::Debug("<b>(0-0)</b>Clicked on Connect");
    // Without a network or a stored action the popup stays open, and an action that is stored
    // remains for another try.
    if (!InternetChecker::IsInternetAvailable(true) || reConnect.Count() == 0) return;
    Log::Debug("<b>(x-X)</b>firing event");
    OnClickClose();
    // The action opens a screen, which would be refused while this one is still shrinking.
    Screens().CompleteTransitions();
    reConnect();
    reConnect.Clear();
}

}  // namespace Tarvelo
