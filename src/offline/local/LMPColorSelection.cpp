/*
 * Edits the names, colours and bots of a local game's seats, on one panel per player count.
 * Toggles and fields report to their panel, which passes the change to the enclosing
 * LMPSingleGame, and that writes it into the set-up of the count now chosen. Three to six players
 * share the rows of LMPSeatRows; two players have a panel of their own with two fixed sets of
 * colours. Showing a panel writes its names and colours again, so LMPSingleGame must have switched
 * to the panel's count before that.
 */
#include "offline/local/LMPColorSelection.h"

#include "data/prefs/Pref.h"
#include "offline/local/LMPSingleGame.h"
#include "offline/local/SeatNames.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(LMPColorSelectionTwoP);
REGISTER_COMPONENT(LMPColorSelectionThreeP);
REGISTER_COMPONENT(LMPColorSelectionFourP);
REGISTER_COMPONENT(LMPColorSelectionFiveP);
REGISTER_COMPONENT(LMPColorSelectionSixP);

namespace {

using enum TokenColor;

constexpr IntPref kTwoPlayerColorSet{"TwoPlayerColorSet"};
// By set, then by seat.
constexpr std::array kColorSets{std::array{Blue, Red, Green, Yellow}, std::array{Red, Blue, Yellow, Green}};
constexpr int kFewestPeople = 2;
// An index into `players` past the three rows. The spare colour sits there, so taking it is a swap
// like any other.
constexpr int kEmptyCorner = 3;

// An emptied field gets its default back. Returns the name.
std::string FillIfEmpty(InputField& field, int player) {
    if (field.GetText().empty()) field.SetText(DefaultPlayerName(player));
    return field.GetText();
}

}  // namespace

// Looks upwards through the parents, so a panel works only inside an LMPSingleGame.
LMPSingleGame& LMPColorSelection::SingleGame() const { return GetInParents<LMPSingleGame>(); }

void LMPColorSelection::SetName(int seat, const std::string& name) const {
    if (IsActive()) SingleGame().SetName(seat, name);
}

void LMPColorSelectionTwoP::OnCreate() {
    for (const int set : {0, 1}) {
        ToggleOf(set).onValueChanged.Add(this, [this, set](bool isOn) {
            if (isOn) OnSetSelected(set);
        });
        for (const int player : {0, 1}) {
            FieldOf(set, player).onValueChanged.Add(this, [this, player](const std::string& name) {
                ChangeName(player, name);
            });
        }
    }
}

void LMPColorSelectionTwoP::OnEnable() {
    // Any stored value other than 1 selects set 0, which keeps the index within kColorSets.
    Toggle& stored = ToggleOf(kTwoPlayerColorSet.Get() == 1 ? 1 : 0);
    // Going off first turns the next line into a real change even if the toggle was on already.
    // OnSetSelected then runs and writes the colours.
    stored.SetIsOn(false);
    stored.SetIsOn(true);
    // Set 0's fields can stand for both sets here, because ChangeName keeps the two in step.
    for (const int player : {0, 1}) ChangeName(player, FillIfEmpty(FieldOf(0, player), player));
}

void LMPColorSelectionTwoP::LoadDefaultNames() {
    for (const int player : {0, 1}) ChangeName(player, DefaultPlayerName(player));
}

Toggle& LMPColorSelectionTwoP::ToggleOf(int set) const {
    return Find<Toggle>(fmt::format("TglColorSelectionGroup/TglTwoP{}", set + 1));
}

InputField& LMPColorSelectionTwoP::FieldOf(int set, int player) const {
    return ToggleOf(set).Find<InputField>(fmt::format("InputFieldPlayer{}", player + 1));
}

void LMPColorSelectionTwoP::OnSetSelected(int set) {
    PlayClick();
    kTwoPlayerColorSet.Set(set);
    // All four seats get a colour, though only 0 and 2 are played. Set 1 gives the players red and
    // yellow, and the empty seats blue and green.
    for (int seat = 0; const TokenColor color : kColorSets[set]) SingleGame().SetTokenColor(seat++, color);
    for (const int each : {0, 1}) {
        ToggleOf(each).Find("ImgTransparent").SetActive(each != set);
        for (const int player : {0, 1}) FieldOf(each, player).SetInteractable(each == set);
    }
}

void LMPColorSelectionTwoP::ChangeName(int player, const std::string& name) {
    for (const int set : {0, 1}) FieldOf(set, player).SetText(name);
    // Player 0 takes seat 0 and player 1 takes seat 2. The seat after each, 1 or 3, gets an empty
    // name.
    SetName(2 * player, name);
    SetName(2 * player + 1, "");
}

void LMPSeatRows::OnCreate() {
    for (int seat = 0; seat < seats; ++seat) {
        BotOf(seat).onValueChanged.Add(this, [this, seat](bool isOn) { OnToggleBot(seat, isOn); });
        FieldOf(seat).onValueChanged.Add(this,
                                         [this, seat](const std::string& name) { SetName(seat, name); });
    }
}

void LMPSeatRows::OnEnable() {
    for (int seat = 0; seat < seats; ++seat) {
        // This comes before the names: switching a bot off makes OnToggleBot put the default name
        // in the field, so the next line no longer finds "Bot" there.
        BotOf(seat).SetIsOn(false);
        SetName(seat, FillIfEmpty(FieldOf(seat), seat));
    }
    ApplyColors();
}

void LMPSeatRows::LoadDefaultNames() {
    // Setting the fields is enough. Their handlers pass the names on, and SetName drops them if
    // the panel is hidden.
    for (int seat = 0; seat < seats; ++seat) FieldOf(seat).SetText(DefaultPlayerName(seat));
}

Node& LMPSeatRows::Row(int seat) const { return Find(fmt::format("Group{0}", seat)); }

void LMPSeatRows::ApplyColors() {
    // With an empty `players` this loop does nothing, and the rows below show the set-up's own
    // colours. With three players it runs to seat 3 and colours the empty corner too.
    for (int seat = 0; const TokenColor color : players) SingleGame().SetTokenColor(seat++, color);
    for (int seat = 0; seat < seats; ++seat) Row(seat).Set("tokenColor", SingleGame().GetTokenColor(seat));
}

void LMPSeatRows::OnToggleBot(int seat, bool isOn) {
    int people = 0;
    // Counts the seats left to people. With four seats and two bots it is 2, so the two remaining
    // bot toggles disappear while those of the bots stay, to be switched off again. Doing that
    // makes it 3, and all toggles return.
    for (int each = 0; each < seats; ++each) people += BotOf(each).IsOn() ? 0 : 1;
    for (int each = 0; each < seats; ++each)
        BotOf(each).SetActive(BotOf(each).IsOn() || people > kFewestPeople);
    SingleGame().SetBot(seat, isOn, FieldOf(seat));
}

void LMPColorSelectionThreeP::OnCreate() {
    LMPSeatRows::OnCreate();
    for (int seat = 0; seat < kEmptyCorner; ++seat) {
        for (const TokenColor color : players) {
            ToggleOf(seat, color).onValueChanged.Add(this, [this, seat, color](bool isOn) {
                if (isOn) Swap(seat, color);
            });
        }
    }
}

void LMPColorSelectionThreeP::OnEnable() {
    LMPSeatRows::OnEnable();
    SetName(kEmptyCorner, "");
}

Toggle& LMPColorSelectionThreeP::ToggleOf(int seat, TokenColor color) const {
    return Row(seat).Find<Toggle>(fmt::format("TglGroupPlayer/Toggle{}", static_cast<int>(color)));
}

void LMPColorSelectionThreeP::Swap(int seat, TokenColor color) {
    // The colour is always found, since `players` is only ever permuted.
    const int holder = static_cast<int>(std::ranges::find(players, color) - players.begin());
    // Also ends the chain that the last line of this method starts: the toggle set there calls
    // Swap again, by now for a colour its seat already holds.
    if (holder == seat) return;
    std::swap(players[seat], players[holder]);
    ApplyColors();
    // If seat 0 picks green from blue, red, green, yellow, the holder is seat 2. The order becomes
    // green, red, blue, yellow, and row 2 must switch to its blue toggle. The empty corner has no
    // row to update.
    if (holder != kEmptyCorner) ToggleOf(holder, players[holder]).SetIsOn(true);
}

}  // namespace Tarvelo
