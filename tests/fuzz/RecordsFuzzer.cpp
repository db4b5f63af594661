// A JSON document read into records: every record that the game and the server read from their files, the
// built-in data, the wire and the stored preferences. Whatever a reader accepts must be written back in a
// form that reads the same, since the game stores what it has read.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/IconManager.h"
#include "data/JsonHandler.h"
#include "data/Samples.h"
#include "data/local/LocalRecords.h"
#include "data/local/MatchRecords.h"
#include "data/profile/ChallengeRecords.h"
#include "data/profile/PlayerData.h"
#include "data/static/StaticGameData.h"
#include "data/table/OnlinePlayerCount.h"
#include "data/table/TableInit.h"
#include "data/table/TableMessages.h"
#include "economy/promo/InstallAndEarn.h"
#include "economy/spin/SpinWheel.h"
#include "economy/store/InAppManager.h"
#include "engine/base/Geometry.h"
#include "engine/base/Json.h"
#include "leaderboard/LeaderboardRecords.h"
#include "ludo/board/GameModeData.h"
#include "ludo/match/InGameLoader.h"
#include "ludo/match/PlayerDisplayData.h"
#include "ludo/turn/AIWeight.h"
#include "ludo/turn/TurnData.h"
#include "net/login/AutoLogoutData.h"
#include "offline/sevenup/SevenUpRules.h"
#include "online/lobby/LobbyData.h"
#include "online/ludo/GameRequestHandler.h"
#include "online/table/MatchMessages.h"
#include "server/accounts/Account.h"
#include "server/accounts/Appearance.h"
#include "server/rules/SnakesRules.h"
#include "server/settlement/Formulas.h"
#include "server/support/Support.h"
#include "snl/board/WarpController.h"
#include "snl/board/WarpMaps.h"
#include "social/chat/ChatMessageData.h"

using namespace Tarvelo;

namespace {

// Reads the tree as a T, as a whole and over a record read before; both must write back faithfully.
template <class T>
void Reader(const Json& tree) {
    // The braces give plain members a zero value. Left unset, a number the tree doesn't mention
    // could hold anything, and the comparisons below would mean nothing.
    T record{};
    // A refusal is no failure: each input goes to every reader, and a tree shaped for one record
    // need not fit another. What was filled in before the refusal is dropped.
    if (!Records::Read(tree, record)) return;
    // This first writing is the yardstick, not the tree. A record may write less than the input
    // held, or write it differently, as long as a further trip changes nothing.
    const std::string written = ToJson(record);
    // Goes through text rather than a tree, so the written form must also parse.
    const std::optional<T> again = FromJson<T>(written);
    // Two things can go wrong here: the reader refuses what its own writer made, or it accepts it
    // and writes something else. Comparing texts spares the records an equality operator.
    if (!again || ToJson(*again) != written) std::abort();

    // Starts from a full record instead of an empty one, which shows up a reader that adds where
    // it should replace: a list [1,2] read over itself would come out as [1,2,1,2]. The record
    // stems from the same tree, so a member the tree lacks may keep its value without changing the
    // text.
    T overwritten = *again;
    // Here a refusal does count, because the same tree was accepted above. The overwriting has to
    // stand first, as the text is taken from its result.
    if (!OverwriteFromTree(tree, overwritten) || ToJson(overwritten) != written) std::abort();
}

using ReadTree = void (*)(const Json&);
// One plain function pointer for each type, so that a single loop can run them all. A record is
// covered on its own only if it is listed here. Nested ones have their own entries, because a
// reader starts at the root of the tree: without its entry a Warp would be reached only by inputs
// that also have the shape of the map around it.
constexpr ReadTree kReaders[] = {
    // The stand-in server's own stored and received records.
    &Reader<StandIn::Account>,
    &Reader<StandIn::BuddyPackage>,
    &Reader<StandIn::DailyBonus>,
    &Reader<StandIn::LastGame>,
    &Reader<StandIn::QueuedNotice>,
    &Reader<StandIn::Appearance>,
    &Reader<StandIn::SnakesMap>,
    &Reader<StandIn::SnakesMap::Warp>,
    &Reader<StandIn::Deduction>,
    &Reader<StandIn::SupportMessage>,
    // The game's.
    &Reader<AllCountries>,
    &Reader<CountryDetail>,
    &Reader<APIPlayerProfileData>,
    &Reader<APIBox>,
    &Reader<APIMysteryBox>,
    &Reader<APISettingData>,
    &Reader<BoardThemeData>,
    &Reader<LocalInventoryFile>,
    &Reader<LocalProductInfo>,
    &Reader<APIInGameData>,
    &Reader<APIPlayerData>,
    &Reader<APIStoreGameStatics>,
    &Reader<GameBoardState>,
    &Reader<ModeData>,
    &Reader<ModeDataArray>,
    &Reader<PawnData>,
    &Reader<SaveGame>,
    &Reader<SaveGameData>,
    &Reader<BuddySentUserData>,
    &Reader<DailyBonusServerData>,
    &Reader<LastGameData>,
    &Reader<NotificationData>,
    &Reader<PlayerData>,
    &Reader<Branding>,
    &Reader<Branding::Result1>,
    &Reader<ContactSupport>,
    &Reader<DynamicMessageData>,
    &Reader<GameHelp>,
    &Reader<GameLobbies>,
    &Reader<GameLobbiesDeduction>,
    &Reader<JsonSetting>,
    &Reader<LbInfo>,
    &Reader<LbRewards>,
    &Reader<LeaderboardInfo>,
    &Reader<NewsData>,
    &Reader<NewsMain>,
    &Reader<RewardItem>,
    &Reader<RewardItems>,
    &Reader<RewardsInfo>,
    &Reader<Rule>,
    &Reader<ServerConfig>,
    &Reader<ServerConfigDatum>,
    &Reader<StaticGameData>,
    &Reader<StoreOffer>,
    &Reader<StoreProduct>,
    &Reader<TopicData>,
    &Reader<TurnTimerData>,
    &Reader<UndoGemsConfig>,
    &Reader<YoutubeLinkConfig>,
    &Reader<YoutubeLinkData>,
    &Reader<PromoGame>,
    &Reader<ListSection>,
    &Reader<SpinWheelColour>,
    &Reader<SpinWheelDataList>,
    &Reader<CoinEnergyInventryFile>,
    &Reader<CoinsEnergyProductInfo>,
    &Reader<LiveInventoryFile>,
    &Reader<LiveProductInfo>,
    &Reader<ValidationFailed>,
    &Reader<ValidationFailedData>,
    &Reader<Vec2>,
    &Reader<LBGiftInfoData>,
    &Reader<LBGiftInfoDetails>,
    &Reader<LBSaveData>,
    &Reader<LBWinnerData>,
    &Reader<LBWinnerDetail>,
    &Reader<LBWinnerListData>,
    &Reader<LeaderBoardData2Container>,
    &Reader<LeaderboardData>,
    &Reader<LeaderboardMyData>,
    &Reader<EulerAngles>,
    &Reader<GameModeData>,
    &Reader<PathData>,
    &Reader<ProfileContent>,
    &Reader<PawnStack>,
    &Reader<PawnsData>,
    &Reader<PlayerDisplayData>,
    &Reader<PlayerModeData>,
    &Reader<AILevelDataFile>,
    &Reader<AIWeight>,
    &Reader<TurnData>,
    &Reader<AutoLogoutData>,
    &Reader<BetLobbyData>,
    &Reader<BetValuesList>,
    &Reader<BetWinningValue>,
    &Reader<LobbyColor>,
    &Reader<LobbyData>,
    &Reader<LobbyValuesList>,
    &Reader<WinningValue2>,
    &Reader<GameResume>,
    &Reader<Play>,
    &Reader<PrevGame>,
    &Reader<OnlinePlayerCount>,
    &Reader<OnlinePlayerCountContainer>,
    &Reader<TableInit>,
    &Reader<TableInitPlayerData>,
    &Reader<TableInitPlayerDataTokenInfo>,
    &Reader<AutoStatusChange>,
    &Reader<CheckGameRunning>,
    &Reader<GamePlayData>,
    &Reader<LeaveGameData>,
    &Reader<SocketResposeData>,
    &Reader<ThrowDiceData>,
    &Reader<TimerData>,
    &Reader<UserActionData>,
    &Reader<WinningValue>,
    &Reader<SNL::WarpController::Warp>,
    &Reader<SNL::WarpBox>,
    &Reader<SNL::WarpMap>,
    &Reader<SNL::WarpMaps>,
    &Reader<NewChallengeData>,
    &Reader<ChatMessageData>,
    &Reader<JsonHelper::Wrapper<TableInit>>,
    &Reader<std::vector<NotificationData>>,
    &Reader<std::vector<std::vector<std::string>>>,
};

}  // namespace

// Checks the JSON layer by itself first and then lets each reader loose on the same tree. A broken
// rule ends the process through abort, which the fuzzing engine reports as a crash together with
// the input; text that is not JSON simply returns.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The length comes from the engine, as the bytes have no terminating zero and may hold zeros
    // in their midst. The view is valid only during this call.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<Json> tree = ParseJson(text);
    if (!tree) return 0;
    const std::optional<Json> again = ParseJson(JsonText(*tree));
    // Writings are compared with each other and not with the input, whose spacing need not
    // survive. With this settled before the loop, an abort further down points to a record and not
    // to the parser.
    if (!again || JsonText(*again) != JsonText(*tree)) std::abort();
    // The readers get the tree as const, so none can alter what the next one sees, and their order
    // has no effect.
    for (const ReadTree read : kReaders) read(*tree);
    return 0;
}
