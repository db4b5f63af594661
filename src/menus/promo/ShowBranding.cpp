/*
 * Chooses the badge's sprite by mode at creation, lets a downloaded picture replace it, and wires
 * the button to the campaign's link.
 */
#include "menus/promo/ShowBranding.h"

#include "data/IconManager.h"
#include "data/static/GameDataHandler.h"
#include "engine/devices/Device.h"
#include "engine/ui/Controls.h"
#include "menus/promo/RemotePicture.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(ShowBranding);

void ShowBranding::OnCreate() {
    const Branding::Result1& brand = GameData().GetBranding().result1;
    const int mode = brand.eBranding_On_Off;
    const std::vector<Sprite>& builtIn = Root().iconManager->brandSprite;
    // Modes count from 1 and sprites from 0: with four sprites, mode 4 takes index 3, while 0 and
    // 5 hide the badge before the lookup.
    if (mode < 1 || mode > std::ssize(builtIn)) return SetActive(false);

    Find<Image>("Img").SetSprite(builtIn[mode - 1]);
    if (!brand.blink.empty() && !brand.bimage.empty()) {
        RemotePicture::Download(brand.bimage, {&Find<Image>("Img"), &Image::SetSprite});
    }
    // A badge without a link stays out of the remote's way.
    Get<Button>().SetEnabled(mode == 2 || mode == 4);
    Get<Button>().onClick.Add(this, [link = brand.blink] { OpenLink(link); });
}

}  // namespace Tarvelo
