/*
 * Fills the result panel from the finished table and books the local player's share of it in the
 * profile. SetData leads: ShowRows draws a line per player, ClaimBooking decides whether this
 * showing may change the profile, and ShowStatsValue fills the six statistics and books the rest.
 * SetData has to follow OnEnable, which clears the highlights and shows buttons that SetData may
 * hide again. UpdatePR takes the same claim as SetData, so the two can't both book one table.
 */
#include "online/ludo/ResultScreenOnline.h"

#include <fmt/format.h>

#include "ads/AdController.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "economy/spin/WatchAndSpin.h"
#include "economy/wallet/InventoryManager.h"
#include "economy/wallet/XPHandler.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/match/ResultHandler.h"
#include "ludo/popups/FireWorksHandler.h"
#include "ludo/turn/User.h"
#include "menus/profile/ProfilePicHandler.h"
#include "online/results/ResultDataHandler.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/services/AnalyticsManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(ResultScreenOnline);

namespace {

using Status = TableInitPlayerData::Status;

constexpr int kRows = 4;
// The names are also the node names under Image/Stats, and their index is the one OnClickStat
// gets. A new statistic needs its place here, in StatType and in the values of ShowStatsValue, in
// the same order.
constexpr int kStats = 6;
constexpr const char* kStatNames[kStats]{"RankStat",  "XPStat",  "CaptureStat",
                                         "DeathStat", "WinStat", "LoseStat"};
constexpr int kTokens = 4;
// From this many missed turns the server has played the match out alone.
constexpr int kMissesToAutoExit = 6;
constexpr double kDescriptionSeconds = 1.5;

std::string RowPath(int row) { return fmt::format("Image/PlayerInfo{}", row + 1); }

// Counts Exit alone; a player with AutoExit is not a leaver for the payout.
int Leavers(const TableInit& table) {
    return static_cast<int>(
        std::ranges::count(table.aPlayers, Status::Exit, &TableInitPlayerData::GetCurrStatus));
}

// As the server received it.
std::uint64_t PayoutOf(const TableInit& table, const TableInitPlayerData& player) {
    return ResultDataHandler::CalculateCoinsAfterWon(table.GetTotalPlayers(), table.iLobbyChips,
                                                     player.iWonRank, Leavers(table), player.GetCurrStatus(),
                                                     table.IsPrivateRoom(), table.iLobbyId);
}

// The place shown: those without one, and the loser, stand last.
int ShownRank(const TableInit& table, const TableInitPlayerData& player) {
    const bool isLast = player.iWonRank == 0 || player.GetCurrStatus() == Status::Lost;
    return isLast ? table.GetTotalPlayers() : static_cast<int>(player.iWonRank);
}

// Captures and deaths come from the table's record, but the tokens at home are counted on the
// board, from the user at index 0. The match and that user must therefore still exist when this
// runs.
float RatingOf(const TableInit& table, const TableInitPlayerData& own) {
    const User& seat = *InGameUIManager::GetInstance()->Controller().users.at(0);
    return ResultDataHandler::CalculatePerformanceRating(
        table.GetTotalPlayers(), kTokens, ResultDataHandler::NameOf(own.GetCurrStatus()),
        ShownRank(table, own), static_cast<int>(own.nGameTokenCaptured), static_cast<int>(own.nGameTokenDied),
        ResultHandler::TokenInHome(seat), table.IsPrivateRoom());
}

// True once a table, and for a table without an id once a match; never for a table whose result came
// with the server's profile.
bool ClaimBooking(const TableInit& table) {
    InGameController& match = InGameUIManager::GetInstance()->Controller();
    // The flag is raised on every call, also when the table has an id, and its former value tells
    // whether this match was claimed before.
    const bool isMatchBooked = std::exchange(match.isResultBooked, true);
    if (table._id.empty()) return !isMatchBooked;
    if (ResultScreenOnline::bookedTableId.Get() == table._id) return false;
    // The id is stored before the profile is asked, so a table that the server has settled is
    // remembered as well and later calls stop at the line above.
    ResultScreenOnline::bookedTableId.Set(table._id);
    return !ResultDataHandler::IsSettledInProfile(table);
}

void SetCoins(Node& row, int term) { SetTerm(row.Find("CoinsText"), term); }

void ShowAmount(Node& row, std::uint64_t coins) {
    SetPlainText(row.Find("CoinsText"), FormatAmount(static_cast<std::int64_t>(coins)));
    row.Find("CoinsImg").SetActive(true);
}

}  // namespace

void ResultScreenOnline::OnCreate() {
    ResultPanel::OnCreate();
    for (int i = 0; i < kStats; ++i)
        Find<Button>(fmt::format("Image/Stats/{}", kStatNames[i])).onClick.Add(this, [this, i] {
            OnClickStat(i);
        });
}

void ResultScreenOnline::OnEnable() {
    ResultPanel::OnEnable();
    ObjectDisplay(true);
    Root().adController->HideBanner(AdType::BANNER);
    // The screen may be shown again for another table, so the highlight and the open descriptions
    // of the last showing are cleared first.
    for (int row = 0; row < kRows; ++row) Find(RowPath(row) + "/PlayerStripYellowBg").SetActive(false);
    for (const char* name : kStatNames)
        Find(fmt::format("Image/Stats/{}/Description", name)).SetActive(false);
    FocusSoundButton();
    Find<Button>("Image/Stats/BtnMenu").Select();
}

void ResultScreenOnline::OnClickMenu() {
    if (!WatchAndSpin::spinOn) ResultPanel::OnClickMenu();
}

// Shows the table and, if the claim succeeds, books it. The order matters: the claim comes before
// the first change, the career counts rise before ShowStatsValue prints them, and the profile is
// saved last, after ShowStatsValue has added experience, rating and tokens.
void ResultScreenOnline::SetData(const std::vector<User*>& /*activeUsers*/, GameMode /*gameMode*/) {
    const TableInit& table = GamePlayPrefs::GetTableInit();
    Log::Info("Online result of {0} table {1}", table.eGameType, table._id);
    ShowRows(table);

    // The rows are already drawn here, so without a local player the standings still show, but
    // nothing is claimed or booked.
    const TableInitPlayerData* own = table.GetUser();
    if (!own) return Log::Warning("The local player is not at table {0}", table._id);
    const bool isBooked = !ClaimBooking(table);
    // Only Won counts as a win. Every other status, leaving included, adds to LML and sets the
    // streak back to 0.
    const bool hasWon = own->GetCurrStatus() == Status::Won;
    if (!isBooked) {
        // Coins are added for a loser as well, because the payout of a lost place need not be 0.
        Root().inventoryManager->AddCoins(static_cast<std::int64_t>(PayoutOf(table, *own)), false);
        PlayerData& profile = Profile();
        ++(hasWon ? profile.LMW : profile.LML);
        profile.nLUDOWinStreak = hasWon ? profile.nLUDOWinStreak + 1 : 0;
    }
    ObjectDisplay(hasWon);
    Find("Image").Set("hasWon", hasWon);
    if (hasWon) FireWorksHandler::ShowFireworks(GetNode());
    // A loser with 5 missed turns reads LOSE, one with 6 reads Auto_Move_Exhausted.
    SetHeadline(hasWon                               ? Locale::Congratulations_
                : own->iMissTurn < kMissesToAutoExit ? Locale::LOSE
                                                     : Locale::Auto_Move_Exhausted);
    ShowStatsValue(table, isBooked);
    if (!isBooked) PlayerDataHandler::SavePlayerProfile();

    Node& roomCode = Find("Image/RoomCode");
    roomCode.SetActive(table.IsPrivateRoom());
    if (table.IsPrivateRoom())
        SetTerm(roomCode, Locale::Room_Code_d1_d2, {":", GamePlayPrefs::GetRoomCode.Get()});
}

// Puts each player on the line of their rank and those without a rank on the lines from the bottom
// up. With four players of whom one has rank 1, that one takes row 0 and the others rows 3, 2 and
// 1 in table order, all showing place 4.
void ResultScreenOnline::ShowRows(const TableInit& table) {
    const int players = std::min(table.GetTotalPlayers(), kRows);
    int cursor = players - 1;
    for (const TableInitPlayerData& player : table.aPlayers) {
        // Either case would give a row outside the panel, so the player is skipped with a warning
        // and the others are still drawn.
        if (player.iWonRank > static_cast<std::uint32_t>(players) || (player.iWonRank == 0 && cursor < 0)) {
            Log::Warning("No row for {0} of rank {1}", player._userId, player.iWonRank);
            continue;
        }
        const int row = player.iWonRank >= 1 ? static_cast<int>(player.iWonRank) - 1 : cursor--;
        Node& line = Find(RowPath(row));
        line.SetActive(true);
        line.Find("PlayerStripYellowBg").SetActive(player._userId == Profile()._id);
        // A picture that fails must not keep the rest of the line, or the lines after it, from
        // being filled.
        try {
            ProfilePicHandler::GetProfilePic(player.sImage, line.Find<Image>("ProfilePic"),
                                             FBImageSize::SMALL);
        } catch (const std::exception& error) {
            Log::Warning("Result screen Image issue : {0}", error.what());
        }
        const int rank = ShownRank(table, player);
        line.Find("Crown").Set("place", rank);
        SetPlainText(line.Find("Place"), std::to_string(rank));
        SetPlainText(line.Find("NameText"), PlayerDataHandler::SplitString(player.sName));
        // Crown and coin image start hidden, and the cases below turn on what they need; otherwise
        // a line would keep them from an earlier result.
        line.Find("Crown").SetActive(false);
        line.Find("CoinsImg").SetActive(false);

        const std::uint64_t payout = PayoutOf(table, player);
        switch (player.GetCurrStatus()) {
            case Status::Playing: SetCoins(line, Locale::Playing); break;
            case Status::Won:
                line.Find("Crown").SetActive(true);
                payout != 0 ? ShowAmount(line, payout) : SetCoins(line, Locale::Won);
                break;
            case Status::Exit: SetCoins(line, Locale::Left); break;
            case Status::Lost:
                // The second of two who stayed is repaid.
                payout != 0 ? ShowAmount(line, payout) : SetCoins(line, Locale::Lost);
                break;
            case Status::AutoExit: SetPlainText(line.Find("CoinsText"), ""); break;
        }
    }
    // Runs over all four rows after the players are placed. The place number shows only where no
    // crown does, and rows past the table's size are hidden: rows 2 and 3 at a table of two.
    for (int row = 0; row < kRows; ++row) {
        Node& line = Find(RowPath(row));
        line.Find("Place").SetActive(!line.Find("Crown").IsActive());
        if (row >= players) line.SetActive(false);
    }
}

// The local player must be at the table, which SetData checks before it calls this. When the
// result is booked already, the same figures are computed and shown, but neither the profile nor
// the analytics get them again.
void ResultScreenOnline::ShowStatsValue(const TableInit& table, bool isBooked) {
    const TableInitPlayerData& own = *table.GetUser();
    undoUsed = GamePlayPrefs::UndoCounter.Get();
    if (!isBooked) Root().analyticsManager->LogEvent(fmt::format("undo_{}", undoUsed));

    const float rating = RatingOf(table, own);
    // Leaving the table or playing in a private room earns no experience, so XPStat shows 0 there.
    const bool earnsNoXp = own.GetCurrStatus() == Status::Exit || table.IsPrivateRoom();
    const std::uint32_t xp =
        earnsNoXp ? 0
                  : XPHandler::CalculateXpAfterWon(static_cast<std::uint32_t>(ShownRank(table, own)),
                                                   static_cast<std::uint32_t>(table.GetTotalPlayers()),
                                                   table.iLobbyId);
    PlayerData& profile = Profile();
    if (!isBooked) {
        if (xp > 0) XPHandler::AddToXP(xp);
        // The cast drops the fraction: a rating of 12.5 shows as 12.5 but adds 12 to the profile.
        // UpdatePR casts the same way, so both paths book equal amounts.
        profile.nLUDORatings += static_cast<int>(rating);
        profile.nTokenCaptured += own.nGameTokenCaptured;
        profile.nTokenDied += own.nGameTokenDied;
    }
    const std::string values[kStats]{fmt::format("{}", rating),
                                     std::to_string(xp),
                                     std::to_string(own.nGameTokenCaptured),
                                     std::to_string(own.nGameTokenDied),
                                     std::to_string(profile.LMW),
                                     std::to_string(profile.LML)};
    for (int i = 0; i < kStats; ++i)
        SetPlainText(Find(fmt::format("Image/Stats/{}/Stat/DataText", kStatNames[i])), values[i]);
}

void ResultScreenOnline::UpdatePR(const std::vector<User*>& /*activeUsers*/) {
    const TableInit& table = GamePlayPrefs::GetTableInit();
    const TableInitPlayerData* own = table.GetUser();
    // Once the claim is taken here, a later SetData for the same table shows the result without
    // booking it.
    if (!own || !ClaimBooking(table)) return;
    Profile().nLUDORatings += static_cast<int>(RatingOf(table, *own));
    // Quitting ends the win streak too, as a loss does in SetData.
    Profile().nLUDOWinStreak = 0;
}

void ResultScreenOnline::ObjectDisplay(bool enable) {
    Find("Image/Stats/BtnShare").SetActive(enable);
    Find("Image/Stats/BtnSound").SetActive(enable);
}

void ResultScreenOnline::OnClickStat(int index) {
    PlayClick();
    Find(fmt::format("Image/Stats/{}/Description", kStatNames[index])).SetActive(true);
    StartRoutine(HideDescription(index));
}

// The index is taken by value, so the coroutine keeps its own copy over the wait.
Routine ResultScreenOnline::HideDescription(int index) {
    co_await RealSeconds(kDescriptionSeconds);
    Find(fmt::format("Image/Stats/{}/Description", kStatNames[index])).SetActive(false);
}

}  // namespace Tarvelo
