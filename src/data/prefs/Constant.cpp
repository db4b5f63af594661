/*
 * Small helpers used across the game: store links from the settings, screen ratios, experience
 * points, text formatting, node search and the check of player names. They are independent of each
 * other and keep no state beyond the per-run values and the preferences.
 */
#include "data/prefs/Constant.h"

#include <fmt/core.h>

#include <numeric>

#include "engine/base/DateTime.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/core/Node.h"

namespace Tarvelo {

const std::string& Constant::BrimvaleLink() { return Service<Settings>().Get("link.store"); }
const std::string& Constant::BrimvaleLinkMobile() { return Service<Settings>().Get("link.storeMobile"); }
const std::string& Constant::BrimvaleLinkIOS() { return Service<Settings>().Get("link.storeIos"); }

Vec2 Constant::AspectRatioOf(Vec2 size) {
    // For 1080 by 1920 the divisor is 120, which gives 9 by 16. A size of 0 by 0 has the divisor
    // 0, hence the floor of 1.
    const int divisor = std::gcd(static_cast<int>(size.x), static_cast<int>(size.y));
    return size / static_cast<float>(std::max(divisor, 1));
}

// The ratio must be in lowest terms and in the screen's orientation: 1536 by 2048 matches 3 by 4,
// but 2048 by 1536 does not.
bool Constant::IsEqualToCurrentAspectRatio(Vec2 ratio) {
    return AspectRatioOf(Service<Display>().ScreenSize()) == ratio;
}

void Constant::SetAllXPVariables() {
    RunValues& run = Run();
    run.winXP = "5";
    run.lossXP = "2";
    run.pawnKillXP = run.itemBoughtXP = run.pawnHomeXP = run.twoSixesXP = "0.5";
}

// Both numbers count from the level's lower bound: a total of 130 in a level from 100 to 220 gives
// "30/120".
std::string Constant::UpdateLevelProgressText() {
    const float lowest = OnGetFloatPrefs("MIN_VALUE_XP");
    return fmt::format("{}/{}", OnGetFloatPrefs("TOTAL_XP") - lowest,
                       OnGetFloatPrefs("MAXVALUE_XP") - lowest);
}

std::string Constant::StringToTitleString(std::string_view text) {
    std::string title;
    for (const std::string& word : Split(text, ' ')) {
        title += (word == ToUpper(word) ? word : ToUpper(word.substr(0, 1)) + ToLower(word.substr(1))) + ' ';
    }
    // Drops the blank that the loop adds after the last word.
    title.pop_back();
    return title;
}

std::string Constant::GetUniqueId() {
    constexpr std::chrono::sys_days kYearOne = std::chrono::year(1) / 1 / 1;
    return std::to_string(TimeSpan(Service<Clock>().LocalNow() - kYearOne).count() * 10);
}

Node* Constant::FindTransfromByName(Node& root, std::string_view name) {
    // A match below a node replaces the node itself, and a later child's match replaces an earlier
    // one's, so the whole tree is visited.
    Node* last = root.Name() == name ? &root : nullptr;
    for (Node* child : root.Children()) {
        if (Node* found = FindTransfromByName(*child, name)) last = found;
    }
    return last;
}

bool Constant::CheckForValidPlayerName(std::string_view name) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isAllowed = [&](char c) {
        return isDigit(c) || (c >= 'a' && c <= 'z') || c == ' ' || c == '_';
    };
    // Lowering the case first lets capitals pass the a to z test. "Robin1234" is accepted,
    // "Robin12345" has one digit too many.
    return name.size() >= 3 && std::ranges::all_of(ToLower(name), isAllowed) &&
           std::ranges::count_if(name, isDigit) <= maxDigitsInName;
}

}  // namespace Tarvelo
