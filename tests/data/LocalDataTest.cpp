/*
 * Tests what the game keeps on the device: single preferences, object files, the records for local
 * play and the country list. The first group uses the storage without a running game, and the
 * second launches the game and lets time pass so that its start-up loading is done. Where a test
 * provokes logged errors it sets expectedErrors to their number.
 */
#include <fstream>
#include <ranges>
#include <set>
#include "app/Application.h"
#include "data/IconManager.h"
#include "data/local/PrefasDataManager.h"
#include "data/prefs/Constant.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "data/prefs/PlayerPrefsPlus.h"
#include "data/profile/PlayerDataHandler.h"
#include "shell/Shell.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Journey.h"

namespace Tarvelo {
namespace {

using StoredValues = EngineTest;

TEST_F(StoredValues, PendingAmountsAddUpAndOnlyCoinsAreCapped) {
    // The total runs on from step to step: 30 and 3960 make 3990, 50 more would make 4040 and
    // stops at 4000, and taking 4100 away gives -100, so there is no lower limit. An empty or
    // unreadable change sets the total to 0 instead of leaving it.
    const std::pair<const char*, const char*> steps[] = {{"30", "30"},      {"3960", "3990"}, {"50", "4000"},
                                                         {"-4100", "-100"}, {"", "0"},        {"5", "5"},
                                                         {"abc", "0"}};
    for (const auto& [change, total] : steps) {
        PlayerConstants::ChipsToAdd.Set(change);
        EXPECT_EQ(PlayerConstants::ChipsToAdd.Get(), total) << change;
    }
    PlayerConstants::GemsToAdd.Add(9000);
    EXPECT_EQ(PlayerConstants::GemsToAdd.Value(), 9000);
}

TEST_F(StoredValues, OddStoredValuesReadAsTheirDefaults) {
    // A switch is stored as a number, and 2 is neither of its two values.
    Prefs().SetInt("isMusicOn", 2);
    Prefs().SetString("lastSaveGameId", "70000");
    EXPECT_FALSE(GamePlayPrefs::isMusicOn.Get());
    EXPECT_EQ(GamePlayPrefs::saveGameId(), 0);
    // 1536 / 2048 is 0.75, which is 3:4.
    EXPECT_EQ(Constant::AspectRatioOf({1536, 2048}), Constant::AspectRatio_3_4);
}

TEST_F(StoredValues, ObjectFilesReadBackOnlyAsWhatTheyAre) {
    using namespace PlayerPrefsPlus;
    using Numbers = std::vector<std::uint32_t>;
    // An empty name stands for "default". The long list goes first so that the short one must
    // replace the file whole, with nothing of the 500 numbers left behind it.
    ASSERT_TRUE(SetFile("", Numbers(500, 7)));
    ASSERT_TRUE(SetFile("", Numbers{1, 2}));
    EXPECT_EQ(GetPath(""), folder.Path() / "SavedData/default.vmp");
    EXPECT_EQ(GetFile<Numbers>("default").object, (Numbers{1, 2}));
    // Signed numbers have the same size as the stored unsigned ones, so the file has to tell its
    // type for this read to be refused.
    EXPECT_FALSE(GetFile<std::vector<int>>("default").object);

    // A name must stay a plain file name inside SavedData. The callback fails the test if it runs,
    // since nothing was saved.
    for (const char* name : {"../x", "a/b", "a\\b", ".."})
        EXPECT_FALSE(SetFile(name, Numbers{}, [] { FAIL(); })) << name;

    // A folder in the way of the draft makes the write fail.
    std::filesystem::create_directory(folder.Path() / fmt::format("SavedData/default.vmp.{}.new", getpid()));
    // The new content goes to a draft first, so a failed write leaves the earlier object readable.
    EXPECT_FALSE(SetFile("default", Numbers{3}));
    EXPECT_EQ(GetFile<Numbers>("default").object, (Numbers{1, 2}));

    std::ofstream(*GetPath("torn")) << std::string(17, 'x');
    EXPECT_TRUE(GetFile<Numbers>("torn").isCorrupt);
    expectedErrors = 2;
}

TEST(ObjectFileKey, IsRefusedAtTheStartUnlessItHas32Digits) {
    EXPECT_NO_THROW(PlayerPrefsPlus::CheckFileKey(DefaultSettings()));
    // The refused keys are an empty one, one of 31 digits, and one with the right length whose
    // last character is no digit.
    for (const char* line : {"storage.fileKey =", "storage.fileKey = 4091736582017463952846105739284",
                             "storage.fileKey = 4091736582017463952846105739284x"}) {
        Settings settings = DefaultSettings();
        settings.Override(line);
        EXPECT_THROW(PlayerPrefsPlus::CheckFileKey(settings), std::invalid_argument) << line;
    }
}

using LocalData = Journey;

TEST_F(LocalData, IsSeededAtFirstAndSavedWhenTheFocusIsLost) {
    Launch().Wait(2.2);
    EXPECT_TRUE(Prefs().HasKey(Constant::strPrefasUservsLocalMPData));
    EXPECT_FALSE(Prefs().HasKey(Constant::strPrefasSettingData));

    Root().prefabsDataManager->boardThemeData.diceTheme = 2;
    // Gaining the focus must not save. The changed dice theme is in memory only until the focus is
    // lost.
    Service<Stage>().NotifyFocus(true);
    EXPECT_FALSE(Prefs().HasKey(Constant::BOARD_THEME_DATA));
    Service<Stage>().NotifyFocus(false);
    EXPECT_THAT(Prefs().GetString(Constant::BOARD_THEME_DATA), testing::HasSubstr("\"diceTheme\":2"));
}

TEST_F(LocalData, AMalformedRecordGivesWayToTheBuiltInOne) {
    Launch();
    // The closing brace is missing. The text is put in place before the wait, during which the
    // game reads the record.
    Prefs().SetString(Constant::strPrefasUservsLocalMPData, "{\"classicData\": 4");
    game->Wait(2.2);
    EXPECT_EQ(Root().prefabsDataManager->staticsOfLocalMPMode.classicData.size(), 5u);
    game->Restart();
    game->Wait(2.2);
    // One error for two starts: the restart must not stumble over the same record again.
    expectedErrors = 1;
}

TEST_F(LocalData, ADamagedFileCostsOneErrorLine) {
    std::ofstream(folder.Path() / "preferences.json") << "{\"SAVE_LANG";
    LaunchToMenu({.server = "none"});
    expectedErrors = 1;
}

TEST_F(LocalData, AnUnwritableFolderCostsOneErrorLine) {
    // A file in the folder's place stops even root. The stand-in server beside the game, which keeps its
    // database there too, then holds its accounts in memory, and the player still logs in.
    std::ofstream(folder.Path() / "file") << "in the way";
    LaunchToMenu({.dataFolder = folder.Path() / "file/data"});
    EXPECT_TRUE(game->State()["connected"].get<bool>());
    expectedErrors = 1;
}

TEST_F(LocalData, EveryCountryHasItsFlagAndUnknownCodesGetTheWorld) {
    Launch().Wait(2.2);
    const IconManager& icons = *Root().iconManager;
    EXPECT_EQ(icons.iconSprites.size(), 50u);
    // Flags and countries are parallel lists, so their lengths must agree.
    EXPECT_EQ(icons.flagSprite.size(), icons.allCountries.CountryDetails.size());
    EXPECT_EQ(icons.priorityCountry.CountryDetails.front().CountryCode, "IN");
    EXPECT_EQ(icons.GetCountryDetail("IN"), "India");
    // Codes are matched exactly, so the lower-case "in" is as unknown as the empty one.
    for (const char* code : {"EARTH", "0", "", "in"}) EXPECT_EQ(icons.GetCountryDetail(code), "EARTH");
}

TEST_F(LocalData, PriorityCountriesBeyondAShortListAreSkipped) {
    Launch().Wait(2.2);
    IconManager& icons = *Root().iconManager;
    icons.allCountries.CountryDetails.resize(150);
    // Each country's code becomes its own position, so the codes collected below tell which
    // positions were picked.
    for (int position = 0; position < 150; ++position)
        icons.allCountries.CountryDetails[position].CountryCode = std::to_string(position);
    // Start-up has already filled this list, and the call appends to it.
    icons.priorityCountry = {};
    icons.AddpriorityCountry();
    std::vector<std::string> codes;
    for (const CountryDetail& country : icons.priorityCountry.CountryDetails)
        codes.push_back(country.CountryCode);
    // The picks keep their order of priority, not that of the country list, and positions from 150
    // on are left out without ending the search.
    EXPECT_THAT(codes, testing::ElementsAre("82", "140", "129", "16", "83", "3"));
}

TEST_F(LocalData, TheCountriesAreThoseOfTheStandardAfterTheWorld) {
    Launch().Wait(2.2);
    // The reference list comes from the system's iso-codes package, which must be installed where
    // this test runs.
    std::ifstream standard("/usr/share/iso-codes/json/iso_3166-1.json");
    const Json entries =
        ParseJson(std::string(std::istreambuf_iterator<char>(standard), {})).value()["3166-1"];
    std::set<std::string> codes;
    for (const Json& entry : entries) codes.insert(entry["alpha_2"].get<std::string>());

    const auto& countries = Root().iconManager->allCountries.CountryDetails;
    ASSERT_FALSE(countries.empty());
    EXPECT_EQ(countries.front().CountryCode, "EARTH");
    std::set<std::string> listed;
    // Starts after the first entry, since EARTH is not a code of the standard. Both sides are
    // sets, so the order of the list is not checked.
    for (auto country = countries.begin() + 1; country != countries.end(); ++country)
        listed.insert(country->CountryCode);
    EXPECT_EQ(listed, codes);
}

}  // namespace
}  // namespace Tarvelo
