/*
 * Keeps one live document of game settings, filled at creation from the running version's cache or
 * else from built-in resources, and later replaced by the server's reply. Leaderboard texts and
 * versions are moved out into lists indexed by language, because the document holds one language
 * at a time. It must be filled before the server config is published or a request is sent, as both
 * read it. A reply that passes the checks is filed, published and cached, in that order.
 */
#include "data/static/GameDataHandler.h"

#include "data/prefs/PlayerPrefsPlus.h"
#include "data/prefs/Pref.h"
#include "data/static/ServerAddresses.h"
#include "engine/net/Network.h"
#include "net/Api.h"
#include "net/EncryptionDecryptionManager.h"
#include "net/NetworkConstant.h"
#include "net/NetworkHandler.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/root/AppVersion.h"

namespace Tarvelo {

REGISTER_COMPONENT(GameDataHandler);

// The leaderboard texts need their own list because UpdateData has taken them out of the document
// before it is saved. SaveCache fills these members by position, so their order matters.
struct GameDataHandler::Cache {
    StaticGameData document;
    std::vector<LbInfo> leaderBoardInfo;
    std::vector<int> localizedDataVersion;
    RECORD(document, leaderBoardInfo, localizedDataVersion)
};

namespace {

// In the order of LanguageType.
constexpr std::array kLanguageFolders{"EN", "HI", "ID", "AR"};
constexpr const char* kCachePrefix = "STATIC_GAME_DATA_";
constexpr TextPref kCleanedVersion{"AppVersion"};

const std::string& FullVersion() { return Service<Settings>().Get("version"); }
std::string CacheName() { return kCachePrefix + FullVersion(); }
ServerAddresses Addresses() { return ServerAddresses(Service<Settings>()); }

// Sweeps once per version, since the stored version then matches and later saves return at the
// first line. Spares the current cache and any file without the prefix.
void DeleteOldJSONFiles() {
    if (kCleanedVersion.Get() == FullVersion()) return;
    kCleanedVersion.Set(FullVersion());
    for (const std::string& file : Service<DataFolder>().List("SavedData")) {
        const std::string name = std::filesystem::path(file).stem();
        if (name.starts_with(kCachePrefix) && name != CacheName()) PlayerPrefsPlus::DeleteKey(name);
    }
}

void OverwriteFromBuiltIn(const std::string& resource, StaticGameData& document) {
    if (!OverwriteFromJson(Resources::Text(resource).value_or(""), document))
        Log::Error("The built-in {} is damaged", resource);
}

}  // namespace

// PublishServerConfig writes through Root().networkHandler, so that must exist by now.
void GameDataHandler::OnCreate() {
    Instance = this;
    if (!LoadCache()) LoadBuiltIn();
    PublishServerConfig();
    Request();
}

void GameDataHandler::OnEnable() {
    LocalizationManager::onLanguageChange.Add(this, &GameDataHandler::OnLanguageChange);
}

void GameDataHandler::OnDisable() {
    LocalizationManager::onLanguageChange.Remove(this, &GameDataHandler::OnLanguageChange);
}

// A leaderboard list of the wrong length rejects the whole cache before any member is touched, and
// the caller falls back to LoadBuiltIn. A short version list is only padded: {5} becomes {5, 1, 1,
// 1}.
bool GameDataHandler::LoadCache() {
    std::optional<Cache> cache = PlayerPrefsPlus::GetFile<Cache>(CacheName()).object;
    if (!cache || cache->leaderBoardInfo.size() != kLanguageFolders.size()) return false;
    staticGameData = std::move(cache->document);
    localizedData_LeaderBoardInfo = std::move(cache->leaderBoardInfo);
    localizedDataVersion = std::move(cache->localizedDataVersion);
    // A cache of an earlier edition has no versions; the next copy of each language brings its own.
    localizedDataVersion.resize(kLanguageFolders.size(), 1);
    return true;
}

void GameDataHandler::LoadBuiltIn() {
    localizedData_LeaderBoardInfo.assign(kLanguageFolders.size(), {});
    localizedDataVersion.assign(kLanguageFolders.size(), 1);
    OverwriteFromBuiltIn("GameData/StaticGameDataJSON", staticGameData);
    UpdateData(LanguageType::EN);
    // Each language file is laid over the same document. UpdateData empties lb_info after each
    // pass, so a language without leaderboard texts keeps a blank entry instead of inheriting
    // those of the language before it.
    for (int language = 0; language < std::ssize(kLanguageFolders); ++language) {
        OverwriteFromBuiltIn(fmt::format("GameData/{}/StaticGameDataJSON", kLanguageFolders[language]),
                             staticGameData);
        UpdateData(static_cast<LanguageType>(language));
    }
    SaveCache();
}

std::string GameDataHandler::GetURL() const { return Addresses().StaticDataOrigin() + "/api/v2/json/get/BV"; }

void GameDataHandler::SyncWithServer() {
    if (!isSyncedWithServer) Request();
}

// Before the first reply the request from OnCreate is still running, so a change of language then
// sends no second one.
void GameDataHandler::OnLanguageChange() {
    if (isInitialized) Request();
}

void GameDataHandler::Request() {
    isLocalizedDataInitialized = false;
    const std::string url = fmt::format("{}/{}/{}?conf_ver={}", GetURL(), AppVersion::Current().versionStr,
                                        NetworkConstant::GetPlatfromCode(), staticGameData.conf_ver);
    Service<Network>().Send({HttpMethod::Get, url, {{"Transfer-Encoding", "Chunked"}}},
                            {this, &GameDataHandler::OnReply});
}

// The flags rise after Apply, so whoever waits for them finds the new document in place. They rise
// on failure too, but isSyncedWithServer does not, which lets SyncWithServer ask again.
void GameDataHandler::OnReply(const HttpReply& reply) {
    if (Api::IsFresh(reply) && !reply.response->body.empty()) Apply(reply.response->body);
    isInitialized = isLocalizedDataInitialized = true;
}

void GameDataHandler::Apply(const std::string& payload) {
    const std::optional<std::string> text = EncryptionDecryptionManager::DecryptJsonData(payload);
    if (!text) return;
    // Parsing goes into a copy, so a payload that fails midway or lists no server leaves the live
    // document as it was.
    StaticGameData fresh = staticGameData;
    // Filed under English below, so nothing of another language may stay in its place.
    fresh.lb_info.reset();
    // The document may still carry another language's version. With English at 5 and the document
    // at 2, a payload that names no version leaves English at 5.
    fresh.lang_ver = localizedDataVersion.at(static_cast<int>(LanguageType::EN));
    if (!OverwriteFromJson(*text, fresh) || fresh.server_config.configs.empty())
        return Log::Warning("The server's static game data is unsound and was dropped");

    staticGameData = std::move(fresh);
    // The request names no language.
    UpdateData(LanguageType::EN);
    PublishServerConfig();
    SaveCache();
    isSyncedWithServer = true;
}

// Moves the texts out and leaves lb_info empty. Without texts the language keeps its earlier ones,
// yet its version is written either way.
void GameDataHandler::UpdateData(LanguageType language) {
    if (std::optional<LbInfo> info = std::exchange(staticGameData.lb_info, std::nullopt))
        localizedData_LeaderBoardInfo.at(static_cast<int>(language)) = std::move(*info);
    localizedDataVersion.at(static_cast<int>(language)) = staticGameData.lang_ver;
}

void GameDataHandler::SaveCache() const {
    PlayerPrefsPlus::SetFile(CacheName(),
                             Cache{staticGameData, localizedData_LeaderBoardInfo, localizedDataVersion});
    // Comes after the save, so older caches go only once the current one has been handed over for
    // writing.
    DeleteOldJSONFiles();
}

std::optional<ServerConfigDatum> GameDataHandler::GetCurrentServerConfig() const {
    return Addresses().Choose(staticGameData.server_config);
}

// With no server listed, the network handler keeps the config it had.
void GameDataHandler::PublishServerConfig() const {
    const std::optional<ServerConfigDatum> config = GetCurrentServerConfig();
    if (!config) return Log::Error("Error setting server config: the static game data lists no server");
    Root().networkHandler->serverConfig = *config;
}

// One title, LUDO or SNL, is enough to count as present. The pointer leads into the list, whose
// entry a later reply can overwrite.
const LbInfo* GameDataHandler::GetLeaderBoardInfo() const {
    const LbInfo& info =
        localizedData_LeaderBoardInfo.at(static_cast<int>(Root().localizationManager->currentLanguage));
    if (!info.LUDO.title.empty() || !info.SNL.title.empty()) return &info;
    Log::Debug("GetLeaderBoardInfo : No Data Found");
    return nullptr;
}

// Copies, so the lists stay intact. The next reply that is accepted clears lb_info again.
void GameDataHandler::LoadDefault() {
    const auto language = static_cast<int>(Root().localizationManager->currentLanguage);
    staticGameData.lb_info = localizedData_LeaderBoardInfo.at(language);
    staticGameData.lang_ver = localizedDataVersion.at(language);
}

std::vector<std::string> GameDataHandler::GetAbusiveWords() const {
    return staticGameData.abusive_words.empty() ? std::vector<std::string>{""} : staticGameData.abusive_words;
}

std::string GameDataHandler::Get_IpCountryUrl() const {
    return Addresses().Resolve(GetSettings().ipCountryUrl);
}

}  // namespace Tarvelo
