/*
 * Starts and ends whole runs of the application and checks what holds for any of its screens:
 * focus, clipped texts and logged errors. The helpers after the fixture work on the running
 * application through Root(), so they need a launch before them.
 */
#include "tests/support/Journey.h"

#include "data/local/PrefasDataManager.h"
#include "engine/base/Strings.h"
#include "engine/devices/Analytics.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Selection.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizationManager.h"

namespace Tarvelo {

Driver& Journey::Launch(Driver::Options options) {
    game.reset();
    // Without a folder of its own a run uses the fixture's, which is how a second launch finds the
    // data of the first.
    if (options.dataFolder.empty()) options.dataFolder = folder.Path();
    return game.emplace(std::move(options));
}

Driver& Journey::LaunchToMenu(Driver::Options options) {
    Launch(std::move(options)).ReachMainMenu();
    return *game;
}

void Journey::ExpectFitForTheSofa() {
    SCOPED_TRACE(game->Screen());
    // The current focus is checked before the loop below, since that loop moves it from control to
    // control.
    const std::vector<Selectable*> controls = Service<Selection>().Controls();
    EXPECT_THAT(controls, testing::Contains(Service<Selection>().Current()))
        << "focus: " << game->FocusPath();
    for (const Selectable* control : controls) {
        if (control->GetNode().Config("navigable", true)) game->Focus(*control);
    }

    LocalizationManager& texts = *Root().localizationManager;
    const LanguageType before = texts.currentLanguage;
    // The language in use comes last, so the loop both checks it and puts it back: from Hindi, the
    // passes are English, Hindi, Indonesian, Arabic and Hindi again. SetLanguage takes no
    // argument, hence the field is set before each call.
    for (const LanguageType language :
         {LanguageType::EN, LanguageType::HI, LanguageType::ID, LanguageType::AR, before}) {
        texts.currentLanguage = language;
        texts.SetLanguage();
        EXPECT_THAT(game->ClippedTexts(), testing::IsEmpty()) << "in language " << static_cast<int>(language);
    }
}

std::vector<std::string> Journey::LoggedEvents() {
    // A run without a log file gives an empty list, not an error. Blank lines, such as the one
    // Split may leave after a final newline, and those starting with "#" are no events.
    std::vector<std::string> lines =
        Split(Service<DataFolder>().Read(LocalAnalytics::kFile).value_or(""), '\n');
    std::erase_if(lines, [](const std::string& line) { return line.empty() || line.starts_with('#'); });
    return lines;
}

void Journey::TearDown() {
    // Quitting comes before the count, so that errors of the shutdown fail the test as well.
    game.reset();
    EXPECT_EQ(Log::ErrorCount() - earlierErrors, expectedErrors) << "error lines were logged";
}

void ShootInLanguages(Driver& game, const std::string& name) {
    // Without the variable nothing happens, not even a change of language. The language in a
    // picture's name is the number of its enum value.
    const char* shots = std::getenv("BRIMVALE_SHOTS");
    if (!shots) return;
    LocalizationManager& texts = *Root().localizationManager;
    const LanguageType before = texts.currentLanguage;
    for (const LanguageType language : {LanguageType::EN, LanguageType::HI, LanguageType::AR}) {
        texts.currentLanguage = language;
        texts.SetLanguage();
        game.Shot(fmt::format("{}/{}-{}.png", shots, name, static_cast<int>(language)));
    }
    texts.currentLanguage = before;
    texts.SetLanguage();
}

void SetUpPublicLudoTable(int users, int lobbyIndex, std::uint64_t stake) {
    // This changes the shared classic entry in place, so it has to run before the screen that
    // reads it opens. The list of players is replaced by a single blank one, whatever `users`
    // says, and nobody from an earlier table stays in it.
    APIInGameData& setUp = Root().prefabsDataManager->staticsOfPublicMPMode.classicData.at(0);
    setUp.numberOfUsers = users;
    setUp.selectedLobbyIndex = lobbyIndex;
    setUp.selectedLobbyValue = stake;
    setUp.gameTypeOMP = GameTypeOMP::CLASSIC;
    setUp.listOfUserData = {APIPlayerData{}};
}

}  // namespace Tarvelo
