/*
 * Asks the network service whether a network is reachable and, if the caller wishes, tells the
 * player with a toast when none is.
 */
#include "net/InternetChecker.h"

#include "engine/net/Network.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"

namespace Tarvelo {

bool InternetChecker::IsInternetAvailable(bool showToast) {
    const bool isReachable = Service<Network>().IsReachable();
    if (!isReachable && showToast) Screens().ShowToast(Locale::No_Internet_Connection_);
    return isReachable;
}

}  // namespace Tarvelo
