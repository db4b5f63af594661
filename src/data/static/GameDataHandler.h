// The static game data. A cached or built-in copy is there from the start, so every getter always works;
// the server's copy replaces it in place when it comes. Do not keep a reference across frames.
#pragma once

#include "data/static/StaticGameData.h"
#include "engine/core/Component.h"

namespace Tarvelo {

struct HttpReply;
enum class LanguageType;

class GameDataHandler final : public Component {
public:
    static inline Handle<GameDataHandler> Instance;

    StaticGameData staticGameData;
    // The first request for a fresh copy is over, whatever came of it.
    bool isInitialized = false;
    // The same, but false again while a later request runs.
    bool isLocalizedDataInitialized = false;
    bool isSyncedWithServer = false;

    // Asks again, unless the server's copy has come already.
    void SyncWithServer();
    std::string GetURL() const;
    // Nothing when the document lists no server.
    std::optional<ServerConfigDatum> GetCurrentServerConfig() const;

    const std::optional<LbRewards>& GetLeaderBoardRewardData() const { return staticGameData.lb_rewards; }
    // In the current language; null when there is none.
    const LbInfo* GetLeaderBoardInfo() const;
    // Puts the current language's leaderboard texts and their version back into the document.
    void LoadDefault();
    const std::optional<DynamicMessageData>& GetWhatsNewMsg() const { return staticGameData.whats_new; }
    const std::optional<DynamicMessageData>& GetPromoMsg() const { return staticGameData.promo_msg; }
    const std::vector<std::string>& GetChatMessage() const { return staticGameData.chat_msg; }
    // One empty word when the document has none.
    std::vector<std::string> GetAbusiveWords() const;
    const std::string& GetTimeStamp() const { return staticGameData.server_timestamp; }
    const std::string& GetUpdatedDate() const { return staticGameData.dUpdatedDate; }
    const JsonSetting& GetSettings() const { return staticGameData.json_settings; }
    const Branding& GetBranding() const { return staticGameData.branding; }
    const StoreOffer& GetStoreOffer() const { return staticGameData.Store_Offer; }
    const NewsMain& GetNewsMain() const { return staticGameData.news; }
    const std::vector<GameHelp>& GetGameHelp() const { return staticGameData.game_help; }
    const std::vector<PMPHelp>& GetPMPHelp() const { return staticGameData.pmp_help; }
    const ContactSupport& GetContactSupport() const { return staticGameData.contact_support; }
    const std::optional<YoutubeLinkConfig>& GetYoutubeLinkConfig() const {
        return staticGameData.youtubeLinkConfig;
    }
    const GameLobbies& GetGameLobbies() const { return staticGameData.game_lobbies; }
    const GameLobbiesDeduction& GetGameLobbiesDeduction() const {
        return staticGameData.game_lobbies_deduction;
    }
    const TurnTimerData& GetTurnTimerConfig() const { return staticGameData.turn_timers; }
    const std::vector<std::uint32_t>& GetUndoGems() const { return staticGameData.undoReqGems.bvPopular4p; }

    float Get_cur_ver_code() const { return GetSettings().cur_ver_code; }
    float Get_MpForceUpdate_ver_code() const { return GetSettings().MpForceUpdate_ver_code; }
    const std::string& Get_update_data() const { return GetSettings().update_data; }
    const std::string& Get_updateGameLink() const { return GetSettings().updateGameLink; }
    int Get_MPmaintainence() const { return GetSettings().MPmaintainence; }
    int Get_bProActiveMessage() const { return GetSettings().bProActiveMessage; }
    const std::string& Get_tProActiveMessage() const { return GetSettings().tProActiveMessage; }
    int Get_IAP_Buddy_On_Off() const { return GetSettings().IAP_Buddy_On_Off; }
    const std::vector<int>& Get_DAILY_BONUS_AMOUNT() const { return GetSettings().DAILY_BONUS_AMOUNT; }
    int Get_GPU_Limit() const { return GetSettings().GPU_Limit; }
    int Get_undo_warning_gems_count() const { return GetSettings().undo_warning_gems_count; }
    int Get_undoTimer() const { return GetSettings().undoTimer; }
    int Get_NoOfPlayersCounts_SwitchC2P() const { return GetSettings().NoOfPlayersCounts_SwitchC2P; }
    int Get_NoOfPlayersCounts_Multiplyer() const { return GetSettings().NoOfPlayersCounts_Multiplyer; }
    int Get_mp_config() const { return GetSettings().mp_config; }
    const std::string& Get_FbPageLink() const { return GetSettings().FbPageLink; }
    int Get_LobbyEscalated() const { return GetSettings().LobbyEscalated; }
    // A whole address, or empty.
    std::string Get_IpCountryUrl() const;
    int GetCubeTimeBV() const { return GetSettings().cubeTimeBV; }
    int GetCubeTimeSNL() const { return GetSettings().cubeTimeSNL; }

    // Fixed in this edition, whatever the document says.
    static int Get_NumberOfRewardedVideo() { return 3; }
    static int Get_GemsRewardedVideoWatch_Time() { return 4; }
    static std::vector<int> Get_gem_reward_video_ad_config() { return {2, 3, 4}; }
    // The coins for the first video, the rise with each further one, and the most.
    static std::vector<int> Get_VideoAd_InitIncrMax() { return {200, 50, 300}; }
    static int Get_Daily_Bonus_Video() { return 0; }
    static int Get_Daily_Bonus_Coins_After_DoubleUp() { return 0; }
    static int Get_RewardedVideoWatch_Time() { return 0; }
    static int Get_Spin_Again_Video() { return 0; }
    static int Get_PreAdB4CompMode2() { return 0; }
    static int Get_PreAdB4LocalMode2() { return 0; }
    static int Get_AdSnl2Ludo() { return 0; }
    static int Get_WinSpinWheelOnOff() { return 0; }
    static int Get_LostSpinWheelOnOff() { return 0; }

private:
    // What the cache file holds.
    struct Cache;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool LoadCache();
    void LoadBuiltIn();
    void Request();
    void OnReply(const HttpReply& reply);
    void Apply(const std::string& payload);
    void OnLanguageChange();
    void UpdateData(LanguageType language);
    void SaveCache() const;
    void PublishServerConfig() const;

    // By language.
    std::vector<LbInfo> localizedData_LeaderBoardInfo;
    std::vector<int> localizedDataVersion;
};

inline GameDataHandler& GameData() { return *GameDataHandler::Instance; }

}  // namespace Tarvelo
