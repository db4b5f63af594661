// Whether the device has a network at all; not whether the server answers.
#pragma once

namespace Tarvelo::InternetChecker {

bool IsInternetAvailable(bool showToast);

}  // namespace Tarvelo::InternetChecker
