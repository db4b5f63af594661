/*
 * Works on whichever panel node it is given and keeps no state of its own, so the caller's panel
 * must hold child nodes with the paths used here.
 */
#include "online/friends/PrivateLobbyPanel.h"

#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "online/lobby/LobbyData.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo::PrivateLobbyPanel {

namespace {

constexpr std::size_t kCodeLength = 8;
constexpr const char* kPlayerCount = "CreateRoom/LobbyLists/PlayerCount";

}  // namespace

// All six parts are switched off first, so the result doesn't depend on the tab shown before.
// Three then come back: the chosen button's lit background, the other's unlit one, and the chosen
// content.
void ShowTab(Node& panel, bool isCreate) {
    for (const char* part : {"BtnCreate/BackGroundOff", "BtnCreate/BackGroundOn", "BtnJoin/BackGroundOff",
                             "BtnJoin/BackGroundOn", "CreateRoom", "JoinRoom"})
        panel.Find(part).SetActive(false);
    panel.Find(isCreate ? "BtnCreate/BackGroundOn" : "BtnJoin/BackGroundOn").SetActive(true);
    panel.Find(isCreate ? "BtnJoin/BackGroundOff" : "BtnCreate/BackGroundOff").SetActive(true);
    panel.Find(isCreate ? "CreateRoom" : "JoinRoom").SetActive(true);
}

void ShowStake(Node& panel, const LobbyData& lobby) {
    panel.Find<Text>("CreateRoom/LobbyLists/EntryValueText")
        .SetText(FormatAmount(static_cast<std::int64_t>(lobby.entryAmount)));
    panel.Find<Image>("CreateRoom/LobbyLists/ImgColor").SetColor(lobby.lobbyColor.ToColor());
}

bool HasPlayerCount(Node& panel) { return panel.TryFind(kPlayerCount) != nullptr; }

void ShowPlayerCount(Node& panel, int players) {
    SetTerm(panel.Find(kPlayerCount), Locale::Players_d1, {FormatAmount(players)});
}

std::optional<int> CodeRefusal(std::string_view code, bool mustStartWithZero) {
    if (code.empty()) return Locale::Please_enter_private_room_code;
    // The empty check above makes reading the first character valid. "0123456" is too short,
    // "12345678" fails only where a leading zero is required, and "01234567" passes. Longer codes
    // are not refused here.
    if (code.size() < kCodeLength || (mustStartWithZero && code.front() != '0'))
        return Locale::Invalid_private_room_code_;
    return std::nullopt;
}

}  // namespace Tarvelo::PrivateLobbyPanel
