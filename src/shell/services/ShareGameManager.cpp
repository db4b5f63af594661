/*
 * Builds invitation texts and puts them on the share sheet, and composes a mail that identifies a
 * blocked player. OnShare and OnShareRoomCode both end in Share, which goes to the sheet at once
 * or first through a routine that saves a screenshot. ShareSheet copies the text to the clipboard,
 * opens its modal and fills the labels, hiding the subject and picture lines when they are empty.
 */
#include "shell/services/ShareGameManager.h"

#include "data/prefs/Constant.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Crypto.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/devices/Device.h"
#include "engine/ui/Modal.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/AppVersion.h"

namespace Tarvelo {

REGISTER_COMPONENT(ShareGameManager);
REGISTER_COMPONENT(ShareSheet);

namespace {

constexpr int kLastSdkWithScreenshot = 25;
constexpr const char* kScreenshot = "Brimvale.png";

ShareSheet& Sheet() { return Root().Find<ShareSheet>("ShareSheet"); }

std::string BlockedUserId() {
    // With a Facebook login the same id stands on both sides of "BV", as in "123BV123"; otherwise
    // the device id follows its own MD5 in hex.
    if (Profile().loginType == LoginType::FB) return Profile().facebookId + "BV" + Profile().facebookId;
    const std::string deviceId = Service<Device>().UniqueId();
    return Crypto::ToHex(Crypto::Md5(deviceId)) + "BV" + deviceId;
}

}  // namespace

void ShareGameManager::OnShare() {
    Share(fmt::format("Come and play Brimvale with me! Get it here: \n\nAndroid:\n{}\niPhone/iPad:\n{}",
                      Constant::BrimvaleLink(), Constant::BrimvaleLinkIOS()));
}

void ShareGameManager::OnShareRoomCode() {
    Share(
        fmt::format("Join my Brimvale room! Get the game from \n{}\nOpen Play with Friends and enter the "
                    "room code \"{}\".",
                    Constant::BrimvaleLink(), GamePlayPrefs::GetRoomCode.Get()));
}

void ShareGameManager::Share(const std::string& message) {
    // Version 25 still takes the picture; 26 shares the text alone.
    if (AppVersion::GetAndroidOsVersionNumber() > kLastSdkWithScreenshot) {
        Sheet().Show({.text = message});
    } else {
        StartRoutine(ShareWithScreenshot(message));
    }
}

// The message is taken by value, since the routine outlives the call and a reference could dangle
// after the wait.
Routine ShareGameManager::ShareWithScreenshot(std::string message) {
    // The capture waits for the frame to be finished, and comes before the sheet opens, which
    // would otherwise be in the picture.
    co_await EndOfFrame();
    auto& folder = Service<DataFolder>();
    const bool isWritten = folder.Write(kScreenshot, Service<Display>().CapturePng());
    // A failed write leaves the path empty, and the sheet then hides its picture line.
    Sheet().Show({message, GlobalContext::GAME_NAME, fmt::format("Sharing {}...", GlobalContext::GAME_NAME),
                  isWritten ? folder.PathOf(kScreenshot)->string() : ""});
}

void ShareGameManager::OnBlockContactUs() {
    const std::string mailbox = Service<Settings>().Get("mail.unblock");
    const bool isOpened = Service<Device>().ComposeMail(
        mailbox, fmt::format(" Brimvale {} Android Blocked User", AppVersion::GetBundleVersion()),
        EscapeHtml(fmt::format("User id: {}\nUser Name : {}", BlockedUserId(), Profile().sName)));
    // The mailbox, to be written to from elsewhere.
    if (!isOpened) Screens().ShowToast("", Locale::Link_cannot_open_d1, {mailbox});
}

void ShareSheet::OnCreate() { Find<Button>("Bg/BtnOk").onClick.Add(&Get<Modal>(), &Modal::Close); }

void ShareSheet::Show(const Content& content) {
    Service<Device>().CopyToClipboard(content.text);
    Get<Modal>().Open();
    // A text-only share sets no title, so the general term stands in.
    SetPlainText(Find("Bg/TxtTitle"), content.title.empty() ? Term(Locale::Share) : content.title);
    Find<Text>("Bg/TxtMessage").SetText(content.text);
    Find("Bg/TxtSubject").SetActive(!content.subject.empty());
    Find<Text>("Bg/TxtSubject").SetText(content.subject);
    Find("Bg/TxtPicture").SetActive(!content.picturePath.empty());
    SetTerm(Find("Bg/TxtPicture"), Locale::Screenshot_saved_d1, {content.picturePath});
}

}  // namespace Tarvelo
