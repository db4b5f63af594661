/*
 * Drives the whole game against scripted server answers to see which static data it ends up with.
 * A test sets the answer for the endpoint, launches, restarts or syncs, waits for the document and
 * then reads GameData(). A 304 after a restart brings no document, so what is read then must come
 * from the cache or the built-in data.
 */
#include "data/static/GameDataHandler.h"

#include "engine/storage/DataFolder.h"
#include "shell/localization/LocalizationManager.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

constexpr const char* kEndpoint = "/api/v2/json/get/BV/";

class StaticData : public ServerJourney {
protected:
    // Instance is tested first because the condition also runs while the game is still starting. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void WaitForTheDocument() {
        ASSERT_TRUE(game->WaitUntil(
            [] { return GameDataHandler::Instance && GameData().isLocalizedDataInitialized; }));
        game->Wait(0.5);
    }
    static std::string Document(std::string_view json) {
        return PayloadCipher(DefaultSettings()).EncryptDocument(json);
    }
};

TEST_F(StaticData, TheServersCopyIsCachedAndLeavesEachLanguageItsOwnTexts) {
    Launch();
    Answer(kEndpoint, {200, Document(R"({"conf_ver":12,"chat_msg":["Hi"]})")});
    WaitForTheDocument();
    EXPECT_TRUE(GameData().isSyncedWithServer);
    const std::string english = ToJson(*GameData().GetLeaderBoardInfo());
    // Only the field changes here and nothing is reloaded, so the differing text shows that the
    // leaderboard is chosen by language at the time of the call.
    Root().localizationManager->currentLanguage = LanguageType::HI;
    const std::string hindi = ToJson(*GameData().GetLeaderBoardInfo());
    EXPECT_NE(hindi, english);
    Root().localizationManager->SetLanguage();
    WaitForTheDocument();

    Answer(kEndpoint, {304});
    game->Restart();
    WaitForTheDocument();
    // The 12 is the conf_ver of the first answer: the restarted game names the version it has
    // cached, and the server can reply that nothing changed.
    EXPECT_THAT(Wire().RequestsTo(kEndpoint).back().url, testing::EndsWith("/1.1/8?conf_ver=12"));
    EXPECT_THAT(GameData().GetChatMessage(), testing::ElementsAre("Hi"));
    EXPECT_EQ(ToJson(*GameData().GetLeaderBoardInfo()), english);
    Root().localizationManager->currentLanguage = LanguageType::HI;
    EXPECT_EQ(ToJson(*GameData().GetLeaderBoardInfo()), hindi);
}

TEST_F(StaticData, EachLanguageKeepsItsOwnLeaderboardVersionAcrossARestart) {
    Launch();
    Answer(kEndpoint, {200, Document(R"({"lang_ver":7,"lb_info":{"LUDO":{"title":"Kings"}}})")});
    WaitForTheDocument();
    // Switches the language and leaves it switched. After the Hindi call the loaded data is
    // therefore Hindi when the next server copy arrives, which is the situation this test is
    // about.
    const auto loaded = [](LanguageType language) {
        Root().localizationManager->currentLanguage = language;
        GameData().LoadDefault();
        return std::pair(GameData().staticGameData.lang_ver, GameData().staticGameData.lb_info->LUDO.title);
    };
    const auto hindi = loaded(LanguageType::HI);
    // The server's copy arrived for English alone, so Hindi keeps version 1 and not 7.
    EXPECT_EQ(hindi.first, 1);
    EXPECT_NE(hindi.second, "Kings");
    // What was loaded for Hindi must not pass for English with the next copy, which lacks both.
    Answer(kEndpoint, {200, Document(R"({"conf_ver":2})")});
    GameData().isSyncedWithServer = false;
    GameData().SyncWithServer();
    WaitForTheDocument();
    EXPECT_EQ(loaded(LanguageType::EN), std::pair(7, std::string("Kings")));

    Answer(kEndpoint, {304});
    game->Restart();
    WaitForTheDocument();
    EXPECT_EQ(loaded(LanguageType::EN), std::pair(7, std::string("Kings")));
    EXPECT_EQ(loaded(LanguageType::HI), hindi);
}

TEST_F(StaticData, AnUnsoundCopyChangesNothing) {
    // With the server stopped the first load gets no copy, so the text saved below is the built-in
    // state that the later ones are compared with.
    Launch().Embedded().StopServer();
    WaitForTheDocument();
    const std::string builtIn = ToJson(GameData().staticGameData);
    // The bodies fail at different stages: one is not encrypted, one has a number where a list
    // belongs, and one is well formed but lists no server. The last two carry conf_ver 9, so a
    // copy applied in part would show in the comparison.
    for (const std::string& body : {std::string("<HTML>"), Document(R"({"conf_ver":9,"chat_msg":7})"),
                                    Document(R"({"conf_ver":9,"server_config":{"configs":[]}})")}) {
        Answer(kEndpoint, {200, body});
        GameData().SyncWithServer();
        WaitForTheDocument();
        EXPECT_FALSE(GameData().isSyncedWithServer);
        EXPECT_EQ(ToJson(GameData().staticGameData), builtIn);
    }
}

TEST_F(StaticData, ANewVersionDeletesOnlyTheOldCache) {
    // The folder's name holds both the cache's prefix and the new version.
    const std::filesystem::path data = folder.Path() / "STATIC_GAME_DATA_1.1.1.1";
    DataFolder(data).Write("SavedData/other.vmp", "kept");
    for (const char* version : {"version = 1.1.1.10", "version = 1.1.1.1"}) {
        Launch({.dataFolder = data, .server = "none", .settings = version});
        WaitForTheDocument();
    }
    EXPECT_THAT(DataFolder(data).List("SavedData"),
                testing::ElementsAre("STATIC_GAME_DATA_1.1.1.1.vmp", "other.vmp"));
}

}  // namespace
}  // namespace Tarvelo
