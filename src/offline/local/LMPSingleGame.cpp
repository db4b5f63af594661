/*
 * Sets up a local game for two to six players and starts it. Each count has its own stored set-up
 * with names and colours, and its own entry in dispData with the bots; playerIndex selects both.
 * Choosing a count moves playerIndex first and then shows that count's panel, which writes its
 * seats back through SetTokenColor, SetName and SetBot. Play passes the set-up and the dispData
 * entry to the match together. A one-time overlay points to the bots.
 */
#include "offline/local/LMPSingleGame.h"

#include "data/local/PrefasDataManager.h"
#include "data/prefs/Pref.h"
#include "engine/ui/Input.h"
#include "ludo/match/PlayerDisplayData.h"
#include "offline/local/LMPColorSelection.h"
#include "offline/local/SeatNames.h"
#include "offline/saves/SavedGames.h"
#include "shell/Shell.h"
#include "shell/focus/ButtonAnimation.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(LMPSingleGame);
REGISTER_COMPONENT(BotTutorialPopup);

namespace {

constexpr int kFewestPlayers = 2;
constexpr int kMostPlayers = 6;
constexpr IntPref kBotTutorialShown{"botTutorialShown"};
constexpr const char* kPlay = "ImagDynamicBg/BottomContent/BtnPlay";
constexpr const char* kLoad = "ImagDynamicBg/BottomContent/BtnLoadSavedGame";

APIStoreGameStatics& Setups() { return Root().prefabsDataManager->staticsOfLocalMPMode; }

}  // namespace

void LMPSingleGame::OnCreate() {
    constexpr auto kBounce = ButtonAnimation::Press::Bounce;
    ButtonAnimation::Wrap(this, Find<Button>("BtnBack"), &LMPSingleGame::OnClickBack, kBounce);
    ButtonAnimation::Wrap(this, Find<Button>(kPlay), &LMPSingleGame::OnClickPlay, kBounce);
    Find<Button>(kLoad).onClick.Add(this, [] { OpenScreen(UiScreenState::LMPLoadSavedGameScreen); });
    PlayerDisplayData defaults = PlayerDisplayData::Load();
    for (int count = kFewestPlayers; count <= kMostPlayers; ++count) {
        // Filled from two players upwards, so that entry 0 is for two and entry 4 for six, as
        // playerIndex expects. The entry must exist before the toggle of its count can report.
        dispData.push_back(defaults.For(count, GameMode::local));
        ToggleOf(count).onValueChanged.Add(this, [this, count](bool isOn) { OnToggleChange(count, isOn); });
    }
}

void LMPSingleGame::OnEnable() {
    Find("BotTutorial").SetActive(false);
    BackKey().AddEscClickDelegate(this, &LMPSingleGame::OnClickBack);
    // Damaged saves go first, so that the load button doesn't appear for them alone.
    SavedGames::DropDamaged(GameMode::local);
    Find(kLoad).SetActive(!SavedGames::Of(GameMode::local).empty());

    // A stored 0 becomes 2 and a 9 becomes 6. Without the clamp, ToggleOf would read outside its
    // list of words.
    Toggle& chosen = ToggleOf(std::clamp(Setups().classicPlayerindex, kFewestPlayers, kMostPlayers));
    chosen.Select();
    chosen.SetIsOn(true);
    ResetValues();
}

void LMPSingleGame::OnDisable() { BackKey().RemoveEscClickDelegate(this, &LMPSingleGame::OnClickBack); }

// Refers to the set-up of the count chosen at the time of the call. After SetPlayerCount the same
// call yields another one.
APIInGameData& LMPSingleGame::Setup() const { return Setups().classicData.at(playerIndex); }

Node& LMPSingleGame::PanelOf(int count) const { return Find(fmt::format("ImagDynamicBg/{}P", count)); }

Toggle& LMPSingleGame::ToggleOf(int count) const {
    constexpr std::array kWords{"Two", "Three", "Four", "Five", "Six"};
    return Find<Toggle>(fmt::format("ImagDynamicBg/BottomContent/TglPlayerGroup/Tgl{}Player",
                                    kWords[count - kFewestPlayers]));
}

// Counts in the entry of the chosen count only, so each count remembers its own bots.
int LMPSingleGame::Bots() const {
    return static_cast<int>(
        std::ranges::count(dispData[playerIndex].modeData, UserType::AI, &ModeData::userType));
}

void LMPSingleGame::OnToggleChange(int count, bool isOn) {
    if (isOn) {
        PlayClick();
        // Must come before the panel is activated: its OnEnable writes names and colours at once,
        // and they would land in the set-up of the previous count.
        SetPlayerCount(count);
        SetBotDataText();
    }
    PanelOf(count).SetActive(isOn);
    // Comes last because the overlay is placed next to a toggle of the panel just shown.
    if (isOn) ShowBotTutorial(count);
}

void LMPSingleGame::SetPlayerCount(int count) {
    // The stored value is the count itself, not the index: four players are stored as 4 and give
    // playerIndex 2.
    Setups().classicPlayerindex = count;
    playerIndex = count - kFewestPlayers;
    Setup().numberOfUsers = count;
}

void LMPSingleGame::SetBotDataText() {
    // The second number is the most bots allowed. Two seats stay with people, so five players
    // leave 3, which is also the playerIndex.
    SetTerm(Find("ImagDynamicBg/TopContent/Bot/Text"), Locale::_d1_d22,
            {std::to_string(Bots()), std::to_string(playerIndex)});
}

void LMPSingleGame::SetTokenColor(int index, TokenColor color) {
    Setup().listOfUserData.at(index).tokenColor = color;
}

void LMPSingleGame::SetName(int index, const std::string& name) {
    Setup().listOfUserData.at(index).playerName = name;
}

void LMPSingleGame::SetBot(int index, bool status, InputField& name) {
    // Stored before anything else here, because both the number in the bot's name and the counter
    // text come from Bots(), which has to include this change.
    dispData[playerIndex].modeData.at(index).userType = status ? UserType::AI : UserType::PLAYER;
    // The field's handler replaces this, unless the field reads "Bot" already.
    if (status) SetName(index, fmt::format("Bot{0}", Bots()));
    name.SetText(status ? "Bot" : DefaultPlayerName(index));
    SetBotDataText();
}

void LMPSingleGame::ShowBotTutorial(int count) {
    // The two-player panel has no bot toggles to point at, so it leaves the tutorial unshown for a
    // later, larger count.
    if (count == kFewestPlayers || kBotTutorialShown.Get() == 1) return;
    kBotTutorialShown.Set(1);
    Find("BotTutorial").SetActive(true);
    // The panel was activated only just now, so the layout is brought up to date before a position
    // is read from it.
    GetNode().UpdateLayout();
    // Rows count from 0, so with four players the last one is Group3.
    const Node& lastBot = PanelOf(count).Find(fmt::format("Group{0}/TglBot", count - 1));
    Find("BotTutorial/Panel").SetWorldPosition(lastBot.WorldPosition());
    Find<Button>("BotTutorial/Panel/BtnOkay").Select();
}

void LMPSingleGame::OnClickHideTutorial() {
    Find("BotTutorial").SetActive(false);
    Find<Button>(kPlay).Select();
}

void LMPSingleGame::ResetValues() {
    for (int count = kFewestPlayers; count <= kMostPlayers; ++count) {
        // The seats that were never shown are loaded with these names when they first are.
        if (Node& panel = PanelOf(count); panel.IsLoaded()) panel.Get<LMPColorSelection>().LoadDefaultNames();
    }
}

void LMPSingleGame::OnClickPlay() {
    PlayClick();
    ModeDataArray& seats = dispData[playerIndex];
    // The names typed on the panel live in the set-up and the bots in `seats`, so they are brought
    // together before the match takes over.
    CopySeatNames(Setup(), seats);
    BackKey().OnClickPlay(Setup(), seats, false);
}

void LMPSingleGame::OnClickBack() {
    PlayClick();
    // While the overlay is open, Back closes only that. A second press leaves the screen.
    if (Find("BotTutorial").IsActive()) {
        OnClickHideTutorial();
    } else {
        GoBack();
    }
}

void BotTutorialPopup::OnCreate() {
    Find<Button>("Panel/BtnOkay").onClick.Add(this, [this] {
        GetInParents<LMPSingleGame>().OnClickHideTutorial();
    });
}

void BotTutorialPopup::OnUpdate() {
    // Select and Back have their own ways here. Taking them too would close the overlay with the very
    // press that opened it, or let Back go on to leave the screen.
    constexpr std::array kKeys{Key::Up, Key::Down, Key::Left, Key::Right, Key::Backspace};
    const Input& input = Service<Input>();
    // Typed text covers the character keys, and kKeys adds those that produce none.
    if (!input.TypedText().empty() ||
        std::ranges::any_of(kKeys, [&](Key key) { return input.IsKeyDown(key); }))
        GetInParents<LMPSingleGame>().OnClickHideTutorial();
}

}  // namespace Tarvelo
