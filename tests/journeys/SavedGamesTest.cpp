/*
 * Plays local games through the screens and checks what the saved games list holds afterwards. A
 * save enters the list through the quit dialog, through a direct add or as stored text, and the
 * tests read it back from SavedGames, the screens and the preferences. Both modes share one stored
 * id counter but have separate lists. Where a test restarts the game, the checks after it cover
 * what was stored and not just what was in memory.
 */
#include "offline/saves/SavedGames.h"

#include "data/prefs/Constant.h"
#include "data/prefs/GamePlayPrefs.h"
#include "shell/Shell.h"
#include "tests/support/LocalGames.h"

namespace Tarvelo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
constexpr GameMode kLocal = GameMode::local;
constexpr GameMode kTeamUp = GameMode::localTeamUp;

class SavedGame : public LocalGames {
protected:
    // Keeps the order of the list, so ElementsAre checks the order of the saves as well as which
    // ones are there.
    static std::vector<int> Ids(GameMode mode) {
        std::vector<int> ids;
        for (const SaveGameData& save : SavedGames::Of(mode)) ids.push_back(save.gameId);
        return ids;
    }
    // Builds a fresh save on each call, so a test can damage one without touching another. The id
    // is taken as given and not matched to the mode.
    static SaveGameData Sound(std::uint16_t id, GameMode mode = kLocal) {
        SaveGameData save = SaveOf(mode, {{3, -1, -1, kHome}, kAllHome, {}, {0, 0, 20, 54}}, 2);
        save.gameId = id;
        return save;
    }
};

TEST_F(SavedGame, SurvivesARestartAndResumesWhereTheLastTurnEnded) {
    // One save per mode comes first, so the game saved below is the second local one and gets id
    // 2.
    for (const GameMode mode : {kLocal, kTeamUp}) {
        OpenSetUp(mode);
        PressPlay();
        SaveAndQuit();
    }
    OpenSetUp(kLocal);
    ChoosePlayers(5);
    Rename("Group4/InputFieldPlayer", "Evangeline W");
    PressPlay();
    int turns = 0;
    Cells position;
    int seatOnTurn = 0;
    // Takes a snapshot at each turn change. After the quit, the variables still hold the state at
    // the last change, which is what the resumed game must match.
    Match().turnHandler->turnChange.Add(this, [&](int) {
        ++turns;
        position = Position();
        seatOnTurn = SeatOnTurn();
    });
    // Quits with a roll made but not played.
    PlayUntil([&] { return turns > 25 && game->FocusPath().ends_with("BtnDice"); });
    // This roll comes after the last snapshot, so the resumed game must stand as before it, with
    // the dice waiting to be rolled again.
    Roll(6);
    QuitToSaveDialog();
    ExpectFitForTheSofa();
    Rename("SaveGameName", "Sunday");
    game->Press("BtnYes");

    Restart();
    EXPECT_THAT(Ids(kLocal), ElementsAre(1, 2));
    EXPECT_THAT(Ids(kTeamUp), ElementsAre(256));
    // The low byte counts local games and the high byte team-up games: 1 * 256 + 2 = 258.
    EXPECT_EQ(GamePlayPrefs::saveGameId(), 258);
    OpenSetUp(kLocal);
    game->Press("BtnLoadSavedGame");
    // The focus starts on the newer save, although it comes last in the list.
    EXPECT_THAT(game->FocusPath(), EndsWith("Save2/BtnPlay"));
    EXPECT_EQ(game->TextAt("Save2/TxtTitle"), "Sunday");
    EXPECT_EQ(game->TextAt("Save2/Players/Col2/Player1/TxtPlayerName"), "Evangeline W");
    EXPECT_EQ(game->TextAt("Save1/Players/Col2/Player1/TxtPlayerName"), "Player 2");
    EXPECT_THAT(*game->TextAt("Save1/TxtTitle"),
                testing::MatchesRegex("..., [0-9]{2} ... [0-9]{4} ..:..:.."));
    ExpectFitForTheSofa();

    PressPlay("Save2/BtnPlay");
    EXPECT_EQ(Position(), position);
    EXPECT_EQ(SeatOnTurn(), seatOnTurn);
    EXPECT_THAT(game->FocusPath(), EndsWith("BtnDice"));
    // Resuming takes the save out of the list, so only the other one is left.
    EXPECT_THAT(Ids(kLocal), ElementsAre(1));
}

TEST_F(SavedGame, AResumedGameKeepsItsIdAndNameUntilItEnds) {
    Resume(Sound(7));
    QuitToSaveDialog();
    game->Hit(Key::Back);
    EXPECT_EQ(game->MatchState(), "EXIT");
    game->Press("BtnYes");
    // A game that already has a name shows it as typed text, while a new game has its offered name
    // in the placeholder.
    EXPECT_EQ(game->TextAt("SaveGameName/Text"), "Staged");
    game->Press("BtnYes");
    EXPECT_THAT(Ids(kLocal), ElementsAre(7));

    // The resumed save has left the list, so answering No to saving loses it for good.
    Resume(kLocal);
    QuitToSaveDialog();
    game->Press("BtnNo");
    EXPECT_THAT(Ids(kLocal), IsEmpty());

    Resume(SaveOf(kLocal, {kAllHome, {kHome, kHome, kHome, 53}, {}}));
    game->Play();
    game->Press("BtnMenu");
    EXPECT_EQ(SavedGames::Run().currentGameId, 0);
    EXPECT_EQ(SavedGames::Run().currentGameName, "");
}

// Saved without a name typed, the game is listed under the date and time that the dialog offered, however
// long the player took to answer.
TEST_F(SavedGame, IsListedUnderTheNameThatTheDialogOffered) {
    OpenSetUp(kLocal);
    PressPlay();
    QuitToSaveDialog();
    const std::optional<std::string> offered = game->TextAt("SaveGameName/Placeholder");
    ASSERT_TRUE(offered);
    // Lets the clock move on, so a name made only when the button is pressed would differ from the
    // offered one.
    game->Wait(2);
    game->Press("BtnYes");
    ASSERT_EQ(SavedGames::Of(kLocal).size(), 1U);
    EXPECT_EQ(SavedGames::Of(kLocal).front().gameName, *offered);
    EXPECT_EQ(fmt::format("{} {}", SavedGames::Of(kLocal).front().date, SavedGames::Of(kLocal).front().time),
              *offered);
}

TEST_F(SavedGame, IdsWrapWithinTheirByteAndTheOldestOfSixGivesWay) {
    // The high byte is 255 and the low byte 254, so the next local id is 255 and the one after
    // wraps to 0.
    GamePlayPrefs::SetSaveGameId(0xFFFE);
    EXPECT_EQ(SavedGames::TakeId(kLocal), 255);
    EXPECT_EQ(SavedGames::TakeId(kLocal), 0);
    // The wrap of the low byte carries nothing into the team-up count above it.
    EXPECT_EQ(GamePlayPrefs::saveGameId(), 0xFF00);
    EXPECT_EQ(SavedGames::TakeId(kTeamUp), 0);

    SavedGames::Add(Sound(256, kTeamUp));
    // The local count stands at 0 again, so these take ids 1 to 6, and adding the sixth pushes out
    // id 1. The team-up save does not count towards that limit.
    for (int count = 0; count < 6; ++count) SavedGames::Add(Sound(SavedGames::TakeId(kLocal)));
    EXPECT_THAT(Ids(kLocal), ElementsAre(2, 3, 4, 5, 6));
    EXPECT_THAT(Ids(kTeamUp), ElementsAre(256));
}

TEST_F(SavedGame, DeletingAsksFirstAndTheLastOneClosesTheList) {
    for (const std::uint16_t id : {256, 512}) SavedGames::Add(Sound(id, kTeamUp));
    OpenSetUp(kTeamUp);
    game->Press("BtnLoadSavedGames");
    EXPECT_FALSE(game->TextAt("Empty/LblNo_saved_games_yet"));
    game->Press("Save512/BtnDeleteGame");
    ExpectFitForTheSofa();
    game->Hit(Key::Back);
    game->Wait(0.5);
    // Back means No here: the save is still listed and has the focus again.
    EXPECT_THAT(game->FocusPath(), EndsWith("Save512/BtnPlay"));

    game->Press("Save512/BtnDeleteGame");
    game->Press("BtnYes");
    EXPECT_THAT(game->FocusPath(), EndsWith("Save256/BtnPlay"));
    // Only one save is left, so the button needs no path to tell it apart.
    game->Press("BtnDeleteGame");
    game->Press("BtnYes");
    EXPECT_THAT(game->FocusPath(), EndsWith("LMPTeamUpScreen/ImgBg/BtnPlay"));
    EXPECT_FALSE(game->TextAt("BtnLoadSavedGames/Text"));
    Restart();
    EXPECT_THAT(Ids(kTeamUp), IsEmpty());
}

// Not offered then, but should the list open empty, it says so and the focus is on the way back.
TEST_F(SavedGame, AnEmptyListSaysSo) {
    OpenSetUp(kTeamUp);
    OpenScreen(UiScreenState::LMPLoadSavedGameScreen);
    game->Wait(0.5);
    EXPECT_TRUE(game->TextAt("Empty/LblNo_saved_games_yet"));
    EXPECT_THAT(game->FocusPath(), EndsWith("LMPLoadSavedGameScreen/BtnClose"));
    ExpectFitForTheSofa();
}

TEST_F(SavedGame, ADamagedOneIsDroppedWithALogLineAndTheOthersStay) {
    // Each entry is a JSON pointer into a sound save and the value put there, so every save has
    // just one thing wrong with it.
    const std::vector<std::pair<const char*, Json>> kDamage{
        {"/gameId", "none"},
        {"/PlayerStatics", 5},
        {"/PlayerStatics/gameMode", 4},
        {"/PlayerStatics/gameType", 2},
        {"/PlayerStatics/numberOfUsers", 7},
        {"/PlayerStatics/listOfUserData", Json::array()},
        {"/PlayerStatics/listOfUserData/1/tokenColor", 6},
        {"/PlayerStatics/modeDataArray", nullptr},
        {"/PlayerStatics/modeDataArray/modeData/0/userType", 2},
        {"/PlayerStatics/modeDataArray/modeData", Json::parse(R"([{"state":3},{},{"state":3},{}])")},
        {"/PlayerStatics/gameBoardState", nullptr},
        {"/PlayerStatics/gameBoardState/turn", 4},
        {"/PlayerStatics/gameBoardState/pawnData", Json::array()},
        {"/PlayerStatics/gameBoardState/pawnData/0/currCell", kHome + 1},
        {"/PlayerStatics/gameBoardState/pawnData/0/userId", 9},
    };
    Json saves = Json::array({Json::parse(ToJson(Sound(1)))});
    for (const auto& [path, value] : kDamage) {
        // The array already holds one save, so the ids run from 101 to 115 and clash with neither
        // sound one.
        saves.push_back(Json::parse(ToJson(Sound(static_cast<std::uint16_t>(100 + saves.size())))));
        saves.back()[Json::json_pointer(path)] = value;
    }
    // A sound save after the damaged ones shows that reading goes on past them.
    saves.push_back(Json::parse(ToJson(Sound(2))));
    Prefs().SetString(Constant::strPrefasLocalSavedGames, JsonText({{"savedGames", saves}}));
    // This text breaks off inside a key, so it cannot be parsed at all and adds one log line for
    // the whole list.
    Prefs().SetString(Constant::strPrefasTeamSavedGames, R"({"savedGames":[{"gameId)");

    std::size_t lines = 0;
    // The tap must be in place before the restart to catch the lines written while the saves are
    // read. Each match adds 1.
    const Log::Tap tap([&](Log::Level, const std::string& line) { lines += line.ends_with("was dropped"); });
    Restart();
    OpenSetUp(kLocal);
    EXPECT_THAT(Ids(kLocal), ElementsAre(1, 2));
    // 15 damaged local saves and the one broken team-up text make 16 lines.
    EXPECT_EQ(lines, kDamage.size() + 1);
}

TEST_F(SavedGame, TheSimplerDialogKeepsItsSaveInMemory) {
    OpenSetUp(kTeamUp);
    PressPlay();
    Match().inGameUIManager->GetNode().Instantiate("offline/saves/UISaveGame");
    Rename("InputFieldGameName", "Brief");
    game->Press("ButtonSave");
    EXPECT_EQ(game->Screen(), "MainMenu");
    // An assertion that stops the test, since the lines below index the first save.
    ASSERT_THAT(Ids(kTeamUp), ElementsAre(0));
    EXPECT_EQ(SavedGames::Of(kTeamUp)[0].gameName, "Brief");
    EXPECT_TRUE(SavedGames::IsResumable(SavedGames::Of(kTeamUp)[0].PlayerStatics, kTeamUp));
    EXPECT_EQ(Prefs().GetString(Constant::strPrefasTeamSavedGames), "");
}

}  // namespace
}  // namespace Tarvelo
