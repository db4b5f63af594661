/*
 * Checks the static data shipped with the game and how server addresses are derived from it. The
 * shared document is combined with each language's part and sent through the record type and back,
 * which exposes any difference in fields. The address tests then use the same document with a
 * changed server setting, or short lists made by hand.
 */
#include "data/static/ServerAddresses.h"
#include "tests/support/Embedded.h"

namespace Tarvelo {
namespace {

// An empty folder gives the shared document, and one such as "HI/" gives that language's part.
std::string BuiltIn(const std::string& folder = "") {
    return ReadAsset("data/GameData/" + folder + "StaticGameDataJSON.json");
}

// A misspelt or forgotten key would otherwise just read as zero.
TEST(StaticGameData, TheBuiltInDocumentsHaveExactlyTheFieldsOfTheRecords) {
    for (const char* language : {"EN/", "HI/", "ID/", "AR/"}) {
        nlohmann::json document = nlohmann::json::parse(BuiltIn());
        const nlohmann::json localized = nlohmann::json::parse(BuiltIn(language));
        EXPECT_EQ(localized.size(), 2u) << language;
        // Replaces top-level keys whole, so the two of the language take the place of the shared
        // ones.
        document.update(localized);
        // Reading drops a key the record does not know, and writing adds a field the document
        // lacks. Either one shows up in the diff, which is "[]" only for equal documents.
        const std::string rewritten = ToJson(FromJson<StaticGameData>(document.dump()).value());
        EXPECT_EQ(nlohmann::json::diff(document, nlohmann::json::parse(rewritten)).dump(), "[]") << language;
    }
}

TEST(StaticGameData, TheBuiltInDocumentLetsThisVersionPlay) {
    const StaticGameData data = FromJson<StaticGameData>(BuiltIn()).value();
    EXPECT_GE(data.json_settings.cur_ver_code, data.json_settings.MpForceUpdate_ver_code);
    EXPECT_FALSE(data.abusive_words.empty());
    // Goes through the timers as JSON, so a timer added to the record later is checked too. The
    // range is 1 to 59 for whole seconds.
    for (const Json& seconds : Json::parse(ToJson(data.turn_timers)))
        EXPECT_TRUE(seconds > 0 && seconds < 60);
}

TEST(ServerAddresses, TheBuiltInDocumentFollowsTheServerSetting) {
    Settings settings = DefaultSettings();
    // The slash at the end must vanish: the origin is expected without it, and the resolved path
    // has just one.
    settings.Set("server.url", "https://other:7421/");
    const ServerAddresses addresses(settings);
    const StaticGameData data = FromJson<StaticGameData>(BuiltIn()).value();

    EXPECT_EQ(ToJson(addresses.Choose(data.server_config).value()),
              ToJson(ServerConfigDatum{ServerType::Local, "https", "other:7421", 1, "other:7421", 1}));
    EXPECT_EQ(addresses.StaticDataOrigin(), "https://other:7421");
    EXPECT_EQ(addresses.Resolve(data.json_settings.ipCountryUrl), "https://other:7421/ip-country");
}

TEST(ServerAddresses, TheLastEntryOfOurTypeWinsOrElseTheFirst) {
    using enum ServerType;
    const ServerAddresses addresses(DefaultSettings());
    const auto entry = [](ServerType type, const char* host) {
        return ServerConfigDatum{type, "https", host, 1, host, 1};
    };
    // The default type is Local, so b wins over the earlier a, and c does not count although it
    // comes last. Without a Local entry the first one serves, whatever its type.
    EXPECT_EQ(addresses.Choose({{entry(Local, "a"), entry(Local, "b"), entry(Live, "c")}})->loginUrl, "b");
    EXPECT_EQ(addresses.Choose({{entry(Live, "a"), entry(Staging, "b")}})->loginUrl, "a");
    EXPECT_FALSE(addresses.Choose({}));
}

}  // namespace
}  // namespace Tarvelo
