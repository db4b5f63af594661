// Whether the device has a network at all; not whether the server answers.
#pragma once

namespace Tarvelo {

namespace InternetChecker {

// PENDING: ask the network, and show the toast
inline bool IsInternetAvailable(bool /*showToast*/) { return true; }

}  // namespace InternetChecker

}  // namespace Tarvelo
