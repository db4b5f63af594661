#include "social/buddies/ShowFbFriendList.h"

#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollView.h"
#include "net/login/FacebookHandler.h"
#include "net/login/LoginManager.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "social/buddies/BuddiesMenu.h"

namespace Tarvelo {

REGISTER_COMPONENT(ShowFbFriendList);
REGISTER_COMPONENT(ShowFBFriendListPMP);

namespace {

FacebookHandler& Friends() { return *Root().facebookManager; }
Node& RowsOf(const Component& panel) { return panel.Find<ScrollView>("Parent").Content(); }

}  // namespace

void ShowFbFriendList::OnCreate() {
    Find<Button>("FacebookNotLogin/FbLogInButton").onClick.Add(this, &ShowFbFriendList::OnClickFbLogin);
}

void ShowFbFriendList::OnEnable() {
    friendData = &Friends().GetFriendsList();
    Friends().onFbFreindListReceived.Add(this, &ShowFbFriendList::fbCouritine);
}

void ShowFbFriendList::OnDisable() {
    DestroyObject();
    Friends().onFbFreindListReceived.Remove(this, &ShowFbFriendList::fbCouritine);
}

// No friend list arrives in this edition, so there is nothing to show when it does.
void ShowFbFriendList::fbCouritine() {}

void ShowFbFriendList::DestroyObject() { RowsOf(*this).DestroyChildren(); }

void ShowFbFriendList::OnClickFbLogin() {
    if (BuddiesMenu* menu = GetNode().TryGetInParents<BuddiesMenu>()) menu->ResetAllToggles();
    Root().loginManager->FBLogin();
}

void ShowFBFriendListPMP::OnCreate() {
    Find<Button>("FacebookNotLogin/FbLogInButton").onClick.Add(this, &ShowFBFriendListPMP::OnClickFbLogin);
    Node& placeholder = Find("Searching/InputField/Placeholder");
    SetTerm(placeholder, Locale::Search_your_friends_);
    placeholder.Set("italic", true);
    Find<InputField>("Searching/InputField").onValueChanged.Add(this, &ShowFBFriendListPMP::OnSearch);
}

void ShowFBFriendListPMP::OnEnable() {
    friendData = &Friends().GetFriendsList();
    Friends().onFbFreindListReceived.Add(this, &ShowFBFriendListPMP::fbCouritine);
}

void ShowFBFriendListPMP::OnDisable() {
    Friends().onFbFreindListReceived.Remove(this, &ShowFBFriendListPMP::fbCouritine);
    DestroyObject();
}

void ShowFBFriendListPMP::fbCouritine() {}

void ShowFBFriendListPMP::DestroyObject() { RowsOf(*this).DestroyChildren(); }

void ShowFBFriendListPMP::OnClickFbLogin() {
    // A sign-in would bring a new token and so a new connection, which is why the old one would be closed
    // first. This edition has none: the sign-in only says so, and the connection that the private room
    // needs is kept.
    Root().loginManager->FBLogin();
}

void ShowFBFriendListPMP::OnSearch(const std::string& /*searchStr*/) {
    const std::string wanted = ToLower(Find<InputField>("Searching/InputField").GetText());
    if (wanted.empty()) {
        SetTerm(Find("Searching/InputField/Placeholder"), Locale::Search_your_friends_);
        return EnableAllBuddiesFromFriendsList();
    }
    for (Node* row : RowsOf(*this).Children())
        row->SetActive(ToLower(row->Name()).find(wanted) != std::string::npos);
}

void ShowFBFriendListPMP::DisableAllBuddiesFromFriendsList() {
    for (Node* row : RowsOf(*this).Children()) row->SetActive(false);
}

void ShowFBFriendListPMP::EnableAllBuddiesFromFriendsList() {
    for (Node* row : RowsOf(*this).Children()) row->SetActive(true);
}

}  // namespace Tarvelo
