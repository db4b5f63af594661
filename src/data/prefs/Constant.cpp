#include "data/prefs/Constant.h"

#include <numeric>
#include "engine/base/Settings.h"
#include "engine/core/View.h"

namespace Tarvelo {

const std::string& Constant::BrimvaleLink() { return Service<Settings>().Get("link.store"); }
const std::string& Constant::BrimvaleLinkMobile() { return Service<Settings>().Get("link.storeMobile"); }
const std::string& Constant::BrimvaleLinkIOS() { return Service<Settings>().Get("link.storeIos"); }

Vec2 Constant::AspectRatioOf(Vec2 size) {
    const int divisor = std::gcd(static_cast<int>(size.x), static_cast<int>(size.y));
    return size / static_cast<float>(std::max(divisor, 1));
}

bool Constant::IsEqualToCurrentAspectRatio(Vec2 ratio) {
    return AspectRatioOf(Service<Display>().ScreenSize()) == ratio;
}

}  // namespace Tarvelo
