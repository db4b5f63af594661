/*
 * Writes the version once, on creation, so it must be parsed by then.
 */
#include "shell/root/Footer.h"

#include "engine/ui/Graphics.h"
#include "shell/root/AppVersion.h"

namespace Tarvelo {

REGISTER_COMPONENT(Footer);

void Footer::OnCreate() { Find<Text>("TxtVersion").SetText(AppVersion::GetBundleVersion()); }

}  // namespace Tarvelo
