/*
 * Shows the promo or the what's-new message and decides whether either is due, by comparing a
 * stored counter with the one in the message. When OK or back is pressed, a promo that is due
 * takes over the open popup; otherwise the popup closes and then raises its event.
 */
#include "menus/notices/ShowDynamicMessages.h"

#include "data/static/GameDataHandler.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "shell/Shell.h"
#include "shell/root/AppVersion.h"

namespace Tarvelo {

REGISTER_COMPONENT(ShowDynamicMessages);

namespace {

DynamicMessageData MessageOf(DynamicMessage kind) {
    return (kind == DynamicMessage::Promo ? GameData().GetPromoMsg() : GameData().GetWhatsNewMsg())
        .value_or(DynamicMessageData{});
}

const IntPref& ShownCounter(DynamicMessage kind) {
    return kind == DynamicMessage::Promo ? ShowDynamicMessages::PromoCounter
                                         : ShowDynamicMessages::WhatsNewCounter;
}

// Text that is not a number parses to an empty optional, which equals no version.
bool IsThisVersion(const std::string& code) {
    return ParseNumber<float>(code) == AppVersion::Current().versionCode;
}

}  // namespace

// With 2 stored and a message counter of 3 the message is due; MarkShown stores 3, and it stays
// quiet until the counter reaches 4. One of its version codes must match as well.
bool ShowDynamicMessages::IsDue(DynamicMessage kind) {
    const DynamicMessageData message = MessageOf(kind);
    return ShownCounter(kind).Get() < message.Counter &&
           std::ranges::any_of(message.VersionCode, IsThisVersion);
}

void ShowDynamicMessages::MarkShown(DynamicMessage kind) { ShownCounter(kind).Set(MessageOf(kind).Counter); }

bool ShowDynamicMessages::TakeIfDue(DynamicMessage kind) {
    if (!IsDue(kind)) return false;
    MarkShown(kind);
    return true;
}

void ShowDynamicMessages::OnCreate() {
    for (const char* path : {"ImgBg/BtnClose", "ImgBg/BtnOk"})
        Find<Button>(path).onClick.Add(this, &ShowDynamicMessages::OnClickBackClose);
}

void ShowDynamicMessages::OnEnable() {
    BackKey().AddEscClickDelegate(this, &ShowDynamicMessages::OnClickBackClose);
    DisplayPopUP();
}

void ShowDynamicMessages::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &ShowDynamicMessages::OnClickBackClose);
}

void ShowDynamicMessages::DisplayPopUP() {
    const DynamicMessageData message = MessageOf(dynamicMessage);
    Find<Text>("ImgBg/TxtHeader").SetText(message.HeaderMsg);
    Find<Text>("ImgBg/TxtBody").SetText(message.ContentMsg);
}

void ShowDynamicMessages::OnClickBackClose() {
    // The popup could not close now, and would still announce that it had.
    if (Screens().isInTransition) return;
    // TakeIfDue has marked the promo as shown, so the next press finds it no longer due and closes
    // the popup.
    if (TakeIfDue(DynamicMessage::Promo)) {
        dynamicMessage = DynamicMessage::Promo;
        return DisplayPopUP();
    }
    GoBack();
    dynamicMessagePopupEvent();
}

}  // namespace Tarvelo
