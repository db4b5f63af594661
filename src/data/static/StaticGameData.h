// The static game data: what the operators can change without a new release. Field names are the keys of
// the document. A record that the document lacks is empty or, where that must be told apart, absent.
#pragma once

#include "engine/base/Record.h"

namespace Tarvelo {

struct JsonSetting {
    float cur_ver_code = 0;            // The newest version code; an older game offers the update.
    float MpForceUpdate_ver_code = 0;  // Above cur_ver_code, online play demands the update.
    std::string update_data;
    std::string updateGameLink;
    int MPmaintainence = 0;
    int bProActiveMessage = 0;
    std::string tProActiveMessage;
    int IAP_Buddy_On_Off = 0;
    std::vector<int> DAILY_BONUS_AMOUNT;
    int Spin_Again_Video = 0;
    int undo_warning_gems_count = 0;
    int GPU_Limit = 0;  // Megabytes of graphics memory below which fireworks stand still.
    int undoTimer = 0;
    int NoOfPlayersCounts_SwitchC2P = 0;
    int NoOfPlayersCounts_Multiplyer = 0;
    int mp_config = 0;
    std::string FbPageLink;
    int LobbyEscalated = 0;
    std::string ipCountryUrl;  // May be a bare path: see ServerAddresses.h.
    int cubeTimeBV = 0;
    int cubeTimeSNL = 0;
    RECORD(cur_ver_code, MpForceUpdate_ver_code, update_data, updateGameLink, MPmaintainence,
           bProActiveMessage, tProActiveMessage, IAP_Buddy_On_Off, DAILY_BONUS_AMOUNT, Spin_Again_Video,
           undo_warning_gems_count, GPU_Limit, undoTimer, NoOfPlayersCounts_SwitchC2P,
           NoOfPlayersCounts_Multiplyer, mp_config, FbPageLink, LobbyEscalated, ipCountryUrl, cubeTimeBV,
           cubeTimeSNL)
};

// Servers

enum class ServerType : std::uint32_t { Live, Staging, Development, Local };

struct ServerConfigDatum {
    ServerType serverType = ServerType::Live;
    std::string httpType;   // The scheme.
    std::string socketUrl;  // A host, as is loginUrl. All three may be empty: see ServerAddresses.h.
    std::uint32_t socketVerCode = 0;
    std::string loginUrl;
    std::uint32_t loginVerCode = 0;
    RECORD(serverType, httpType, socketUrl, socketVerCode, loginUrl, loginVerCode)
};

struct ServerConfig {
    std::vector<ServerConfigDatum> configs;
    RECORD(configs)
};

// Online tables

// Seconds a turn, at private (pvt) and public (pub) tables.
struct TurnTimerData {
    int pvt_4p = 0;
    int pvt_5p = 0;
    int pvt_6p = 0;
    int pvt_qk = 0;
    int pub_cl = 0;
    int pub_pl = 0;
    int pub_qk = 0;
    int pub_mask = 0;
    int vc_all = 0;
    int pvt_snl = 0;
    int pub_snl = 0;
    RECORD(pvt_4p, pvt_5p, pvt_6p, pvt_qk, pub_cl, pub_pl, pub_qk, pub_mask, vc_all, pvt_snl, pub_snl)
};

// OMP are the public tables, PMP the private rooms.
struct GameLobbies {
    int LUDO_OMP_maxLobbyId = 0;
    int LUDO_PMP_maxLobbyId = 0;
    int SNL_OMP_maxLobbyId = 0;
    int SNL_PMP_maxLobbyId = 0;
    RECORD(LUDO_OMP_maxLobbyId, LUDO_PMP_maxLobbyId, SNL_OMP_maxLobbyId, SNL_PMP_maxLobbyId)
};

struct GameLobbiesDeduction {
    int PMP_win_deduction_on = 0;
    int PMP_win_deduction_persantage = 0;
    std::vector<int> LUDO_PMP_lobbyId_exclude;
    std::vector<int> SNL_PMP_lobbyId_exclude;
    RECORD(PMP_win_deduction_on, PMP_win_deduction_persantage, LUDO_PMP_lobbyId_exclude,
           SNL_PMP_lobbyId_exclude)
};

struct UndoGemsConfig {
    std::vector<std::uint32_t> bvPopular4p;  // The price of the first undo of a match, the second, ...
    RECORD(bvPopular4p)
};

// Messages, news and help

struct DynamicMessageData {
    int Counter = 0;  // The message shows once for each rise of this.
    std::vector<std::string> VersionCode;
    std::string HeaderMsg;
    std::string ContentMsg;
    std::string BtnOnOff;
    std::string BtnTitle;
    std::string BtnLink;
    RECORD(Counter, VersionCode, HeaderMsg, ContentMsg, BtnOnOff, BtnTitle, BtnLink)
};

struct NewsData {
    std::vector<std::string> content;  // The message and, perhaps, a link.
    std::string Head;
    RECORD(content, Head)
};

struct NewsMain {
    std::vector<NewsData> news;
    int status = 0;
    std::string type;
    int badge_count = 0;
    RECORD(news, status, type, badge_count)
};

struct GameHelp {
    int localization_key = 0;
    std::string help_title;
    std::string help_link;
    RECORD(localization_key, help_title, help_link)
};
using PMPHelp = GameHelp;

struct TopicData {
    std::string key;
    std::string val;
    RECORD(key, val)
};

struct ContactSupport {
    std::vector<TopicData> topic;  // The first is the placeholder.
    RECORD(topic)
};

// Offers and promotions

struct StoreProduct {
    std::vector<int> item;  // 1 for coins, 0 for gems.
    std::string storeID;
    std::string originalStoreID;
    std::string imgURL;      // The kind of tile: "Coins", "Diamonds" or "DiamondsnCoins".
    std::vector<int> count;  // Parallel to item.
    std::vector<std::string> type;
    int discount = 0;
    RECORD(item, storeID, originalStoreID, imgURL, count, type, discount)
};

struct StoreOffer {
    int offer_ON_OFF = 0;
    std::string offer_ends;  // In the device's local time.
    int offerSessionFrequency = 0;
    std::string title;
    int MerchandiseOffer = 0;
    int MerchandisePopupOnOff = 0;
    std::string MerchandiseOfferURL;
    std::vector<StoreProduct> products;
    RECORD(offer_ON_OFF, offer_ends, offerSessionFrequency, title, MerchandiseOffer, MerchandisePopupOnOff,
           MerchandiseOfferURL, products)
};

struct Branding {
    struct Result1 {
        std::string blink;   // The link.
        std::string bimage;  // The address of the picture.
        std::string brand;
        int eBranding_On_Off = 0;
        RECORD(blink, bimage, brand, eBranding_On_Off)
    };

    Result1 result1;
    RECORD(result1)
};

struct YoutubeLinkData {
    int embedImageID = 0;  // The built-in thumbnail, for an empty img_url.
    std::string title;
    std::string img_url;
    std::string redirect_Url;
    RECORD(embedImageID, title, img_url, redirect_Url)
};

struct YoutubeLinkConfig {
    int on_off = 0;
    std::vector<YoutubeLinkData> data;
    int adText_on_off = 0;
    std::vector<std::string> countries;
    int isExcluded = 0;  // 1: shown everywhere but in `countries`; otherwise only there.
    int cycleTimer = 0;
    RECORD(on_off, data, adText_on_off, countries, isExcluded, cycleTimer)
};

// Leaderboards

struct RewardItem {
    int chips = 0;
    int buddies = 0;
    int gems = 0;
    std::string cash;
    RECORD(chips, buddies, gems, cash)
};

// The options of one rank, of which its winner takes one.
struct RewardItems {
    std::vector<RewardItem> items;
    RECORD(items)
};

// Each list begins with rank 1.
struct RewardsInfo {
    std::vector<RewardItems> daily;
    std::vector<RewardItems> weekly;
    std::vector<RewardItems> monthly;
    RECORD(daily, weekly, monthly)
};

struct LbRewards {
    RewardsInfo LUDO;
    RewardsInfo SNL;
    RECORD(LUDO, SNL)
};

struct Rule {
    std::string title;
    std::string value;
    std::string img;  // A built-in picture under "LeaderboardImages/", or empty.
    RECORD(title, value, img)
};

struct LeaderboardInfo {
    std::string title;
    std::vector<Rule> rules;
    RECORD(title, rules)
};

struct LbInfo {
    LeaderboardInfo LUDO;
    LeaderboardInfo SNL;
    RECORD(LUDO, SNL)
};

struct StaticGameData {
    std::string server_timestamp;
    int conf_ver = 1;
    int lang_ver = 1;
    std::optional<LbRewards> lb_rewards;
    std::optional<LbInfo> lb_info;  // In one language; lang_ver is its version.
    std::optional<DynamicMessageData> whats_new;
    std::optional<DynamicMessageData> promo_msg;
    std::vector<std::string> chat_msg;
    std::vector<std::string> abusive_words;
    JsonSetting json_settings;
    NewsMain news;
    Branding branding;
    std::vector<GameHelp> game_help;
    std::vector<PMPHelp> pmp_help;
    StoreOffer Store_Offer;
    ContactSupport contact_support;
    std::string dUpdatedDate;
    GameLobbies game_lobbies;
    GameLobbiesDeduction game_lobbies_deduction;
    UndoGemsConfig undoReqGems;
    ServerConfig server_config;
    std::optional<YoutubeLinkConfig> youtubeLinkConfig;
    TurnTimerData turn_timers;
    RECORD(server_timestamp, conf_ver, lang_ver, lb_rewards, lb_info, whats_new, promo_msg, chat_msg,
           abusive_words, json_settings, news, branding, game_help, pmp_help, Store_Offer, contact_support,
           dUpdatedDate, game_lobbies, game_lobbies_deduction, undoReqGems, server_config, youtubeLinkConfig,
           turn_timers)
};

}  // namespace Tarvelo
