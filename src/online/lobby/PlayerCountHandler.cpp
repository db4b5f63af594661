/*
 * Turns each user-data reply into a stored record of player counts, in two passes.
 * ReadPlayerCounts parses the text, fills the per-lobby arrays and derives the totals, and the
 * callback stores that record at once. SetPlayerCount then waits for the static game data, reads
 * the lobbies again from the same text under its switch and multiplier, and raises
 * playerCountSetEvent. The offline figures contain a random draw and are worked out in the first
 * pass alone, so the second does not make them jump.
 */
#include "online/lobby/PlayerCountHandler.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/static/GameDataHandler.h"
#include "data/table/OnlinePlayerCount.h"
#include "engine/base/Json.h"
#include "engine/ui/Effects.h"
#include "net/socket/SocketEventReceiver.h"

namespace Tarvelo {

REGISTER_COMPONENT(PlayerCountHandler);

namespace {

// The Ludo lobbies that are counted: the public ones, from id 2.
constexpr int kFirstLudoLobby = 2;
// Ids 2 to 13 land at indices 0 to 11 of arrays that hold 14; the slots after them stay at zero.
constexpr int kLastLudoLobby = 13;
constexpr int kLastSnakesLobby = 9;
// The sums leave out the last entry, which no reply fills.
constexpr int kSummedLobbies = 13;

// Joins prefix and id into the key, such as "LUDO_lobby_5". A missing member, or one that does not
// read as a number, counts as 0, so one bad lobby does not spoil the rest.
int CountAt(const Json& reply, const char* prefix, int lobbyId) {
    const Json* count = Records::Member(reply, prefix + std::to_string(lobbyId));
    std::int64_t value = 0;
    return count && Records::ReadScalar(*count, value) ? static_cast<int>(value) : 0;
}

int Sum(const std::array<int, 14>& counts) {
    return std::accumulate(counts.begin(), counts.begin() + kSummedLobbies, 0);
}

int Drawn(int low, int high) { return PerRun<CosmeticRandom>().Range(low, high); }

// The caller decides which key feeds which array, so the two kinds of table are swapped by passing
// the keys the other way round. Both arrays are zeroed first, which keeps nothing of an earlier
// pass.
void FillLudoLobbies(OnlinePlayerCount& counts, const Json& reply, const char* classicKey,
                     const char* popularKey, int multiplier) {
    counts.BVOMPClassicPlayerCount = {};
    counts.BVOMPPopularPlayerCount = {};
    for (int id = kFirstLudoLobby; id <= kLastLudoLobby; ++id) {
        counts.BVOMPClassicPlayerCount[id - kFirstLudoLobby] = multiplier * CountAt(reply, classicKey, id);
        counts.BVOMPPopularPlayerCount[id - kFirstLudoLobby] = multiplier * CountAt(reply, popularKey, id);
    }
}

}  // namespace

namespace PlayerCountCalculator {

int getLudoVsCompCount(const OnlinePlayerCount& counts) {
    // The division drops the remainder, so the last term moves in steps of six players. With l =
    // 20 it is 4 * 3 = 12, and 5 * 20 + 12 = 112 goes on top of the draw.
    return Drawn(1000, 1500) + 5 * counts.l + 4 * (counts.l / 6);
}
int getLudoLMPCount(const OnlinePlayerCount& counts) {
    return Drawn(1000, 1500) + 6 * counts.l + 3 * (counts.l / 6);
}
int getSnLVsCompCount(const OnlinePlayerCount& counts) {
    return Drawn(50, 100) + 2 * counts.s + 4 * (counts.s / 6);
}
int getSnLLMPCount(const OnlinePlayerCount& counts) {
    // With s = 20 this adds 60 + 3 * 3 = 69 to the draw.
    return Drawn(50, 100) + 3 * counts.s + 3 * (counts.s / 6);
}
int getOMPClassicPlayerCount(const OnlinePlayerCount& counts) { return Sum(counts.BVOMPClassicPlayerCount); }
int getOMPPopularPlayerCount(const OnlinePlayerCount& counts) { return Sum(counts.BVOMPPopularPlayerCount); }

}  // namespace PlayerCountCalculator

std::optional<OnlinePlayerCountContainer> ReadPlayerCounts(std::string_view reply) {
    const std::optional<Json> tree = ParseJson(reply);
    // An array or a bare number is valid JSON too, but has no members to look up.
    if (!tree || !Records::IsObject(*tree)) return std::nullopt;
    OnlinePlayerCountContainer container;
    // Comes before the figures below, which read l and s out of the record.
    OverwriteFromTree(*tree, container);
    OnlinePlayerCount& counts = container.gs;
    FillLudoLobbies(counts, *tree, kClassicLobbyKey, kPopularLobbyKey, 1);
    // The Snakes ids start at 1, so lobby 9 fills index 8.
    for (int id = 1; id <= kLastSnakesLobby; ++id)
        counts.SnLOMPPlayerCount[id - 1] = CountAt(*tree, kSnakesLobbyKey, id);

    using namespace PlayerCountCalculator;
    counts.LudoVsComp = getLudoVsCompCount(counts);
    counts.LudoLMP = getLudoLMPCount(counts);
    counts.SnLVsComp = getSnLVsCompCount(counts);
    counts.SnLLMP = getSnLLMPCount(counts);
    // The two sums read the arrays, so they have to follow the filling of the lobbies.
    counts.LudoOMPClassicPlayerCount = getOMPClassicPlayerCount(counts);
    counts.LudoOMPPopularPlayerCount = getOMPPopularPlayerCount(counts);
    return container;
}

void ApplyCountSettings(OnlinePlayerCount& counts, const Json& reply, int switchC2P, int multiplier) {
    using namespace PlayerCountCalculator;
    if (switchC2P == 1) {
        // The classic array takes the popular keys and the other way round. The multiplier is not
        // used here, and l stays as the reply gave it.
        FillLudoLobbies(counts, reply, kPopularLobbyKey, kClassicLobbyKey, 1);
        counts.LudoOMPClassicPlayerCount = getOMPClassicPlayerCount(counts);
        counts.LudoOMPPopularPlayerCount = getOMPPopularPlayerCount(counts);
    } else if (switchC2P == 0) {
        // The totals come from the multiplied lobbies, not from the stored totals, so that a second pass
        // that finds a later reply's record stored does not multiply twice.
        FillLudoLobbies(counts, reply, kClassicLobbyKey, kPopularLobbyKey, multiplier);
        counts.LudoOMPClassicPlayerCount = getOMPClassicPlayerCount(counts);
        counts.LudoOMPPopularPlayerCount = getOMPPopularPlayerCount(counts);
        // With a multiplier of 3 and raw sums of 40 and 60, the totals become 120 and 180, and l
        // becomes 300.
        counts.l = counts.LudoOMPClassicPlayerCount + counts.LudoOMPPopularPlayerCount;
    }
}

void PlayerCountHandler::OnEnable() {
    SocketEventReceiver::onUserData.Add(this, &PlayerCountHandler::OnGeneralCountsCallBack);
}

void PlayerCountHandler::OnDisable() {
    SocketEventReceiver::onUserData.Remove(this, &PlayerCountHandler::OnGeneralCountsCallBack);
}

void PlayerCountHandler::OnGeneralCountsCallBack(const std::string& response) {
    std::optional<OnlinePlayerCountContainer> counts = ReadPlayerCounts(response);
    if (!counts) return Log::Warning("A user-data reply without counts of players");
    // Stored before the wait, so that readers have first-pass figures while the static data is
    // still loading.
    GamePlayPrefs::GetOnlinePlayerCount() = counts;
    // The routine takes the text by value, as it outlives this callback and the reference it was
    // given.
    StartRoutine(SetPlayerCount(response));
}

// Works on whatever record is stored when the static game data is ready, which may be a later reply's.
Routine PlayerCountHandler::SetPlayerCount(std::string response) {
    co_await Until([] { return GameData().isInitialized; });
    auto& stored = GamePlayPrefs::GetOnlinePlayerCount();
    if (const std::optional<Json> reply = ParseJson(response); stored && reply) {
        ApplyCountSettings(stored->gs, *reply, GameData().Get_NoOfPlayersCounts_SwitchC2P(),
                           GameData().Get_NoOfPlayersCounts_Multiplyer());
    }
    // Raised even when the settings changed nothing, so listeners hear of each reply whose routine
    // gets this far.
    playerCountSetEvent();
}

}  // namespace Tarvelo
