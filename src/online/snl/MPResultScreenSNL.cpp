/*
 * Draws the result of an online table and credits the player's own outcome to the profile.
 * SetUiData drives it: SetRows lists the players, BookOwnResult changes the profile, and the tiles
 * are written afterwards, so the win and loss counts include this table. The table comes from
 * GamePlayPrefs, and a stored table id tells whether its result has been booked. Showing the
 * result again redraws the figures but credits nothing more. UpdatePR is a separate way in that
 * changes only the rating and the streak.
 */
#include "online/snl/MPResultScreenSNL.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "data/table/TableInit.h"
#include "economy/spin/WatchAndSpin.h"
#include "economy/wallet/XPHandler.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/popups/FireWorksHandler.h"
#include "menus/profile/ProfilePicHandler.h"
#include "online/results/ResultDataHandler.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "snl/SNLConstants.h"
#include "snl/match/InGameUi.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(MPResultScreenSNL);

namespace {

using Status = TableInitPlayerData::Status;

// The table whose result the profile holds already.
constexpr TextPref BookedTableId{"SnlResultBookedTableId"};
constexpr Color kOwnRow = Color::FromBytes(255, 198, 0);
constexpr Color kOtherRow = Color::FromBytes(51, 0, 0);
constexpr double kDescriptionSeconds = 1.5;
// A sixth missed turn is the one that counts as too many: 5 is still allowed, 6 is not.
// SetUiData's headline uses the same limit, written there as "< 6", so the two must change
// together.
constexpr int kMissesAllowed = 5;
constexpr std::uint32_t kRankOfAStayer = 2;

// The order must follow StatType, because Stat() uses the enum value as the index into these node
// names.
constexpr std::array<std::string_view, MPResultScreenSNL::totalStats> kStatNames{
    "RankStat", "XPStat", "CaptureStat", "DeathStat", "WinStat", "LoseStat"};

const TableInit& Table() { return GamePlayPrefs::GetTableInit(); }

// A winner's place, if it is one that the table has.
std::optional<int> PlaceOf(const TableInitPlayerData& player) {
    // On a table of two, the ranks 1 and 2 are places, while 0 or 3 gives none, even to a player
    // whose status is Won.
    const int rank = static_cast<int>(player.iWonRank);
    if (player.GetCurrStatus() != Status::Won || rank < 1 || rank > Table().GetTotalPlayers()) return {};
    return rank;
}

// Snakes and Ladders gives each player one token to rate, so the path index is read from token 0.
// Nothing is stored here; callers add the result to the profile themselves.
float RatingOf(const TableInitPlayerData& user) {
    return ResultDataHandler::CalculatePerformanceRatingSNL(
        Table().GetTotalPlayers(), user.aTokens.GetTokenPathIndex(0),
        static_cast<int>(user.nGameLadderClimbed), static_cast<int>(user.nGameSnakeBites), user.eStatus,
        Table().IsPrivateRoom());
}

// The rating as the number that it is, without trailing zeros.
std::string RatingText(float rating) { return fmt::format("{}", rating); }

}  // namespace

void MPResultScreenSNL::OnCreate() {
    ResultPanelSNL::OnCreate();
    for (int type = 0; type < totalStats; ++type) {
        // `type` is captured by value, since the handler runs long after the loop has ended.
        Stat(static_cast<StatType>(type)).Get<Button>().onClick.Add(this, [this, type] {
            OnClickStat(static_cast<StatType>(type));
        });
    }
}

Node& MPResultScreenSNL::Stat(StatType type) const {
    return Find(fmt::format("Image/Stats/{}", kStatNames.at(static_cast<std::size_t>(type))));
}

void MPResultScreenSNL::SetStat(StatType type, const std::string& text) const {
    SetPlainText(Stat(type).Find("Stat/DataText"), text);
}

void MPResultScreenSNL::HideDescriptions() const {
    for (int type = 0; type < totalStats; ++type)
        Stat(static_cast<StatType>(type)).Find("Description").SetActive(false);
}

void MPResultScreenSNL::OnClickStat(StatType type) {
    Node& description = Stat(type).Find("Description");
    description.SetActive(true);
    // The handle is looked up again when the delay ends, because the node may have been destroyed
    // with the screen in those 1.5 seconds.
    Invoke(kDescriptionSeconds, [handle = Handle<Node>(&description)] {
        if (Node* shown = handle.Get()) shown->SetActive(false);
    });
}

void MPResultScreenSNL::SetUiData() {
    // The rows need only the table, so they are drawn even when the player has no seat in it.
    // Everything after the check below, BookOwnResult included, relies on that seat.
    SetRows();
    const TableInitPlayerData* user = Table().GetUser();
    if (!user) return;
    const bool isPrivate = Table().IsPrivateRoom();
    const bool hasWon = user->GetCurrStatus() == Status::Won;
    const bool isBooking = BookOwnResult();

    Find("Image").Set("hasWon", hasWon);
    if (hasWon) FireWorksHandler::ShowFireworks(GetNode());
    SetHeadline(hasWon                ? Locale::Congratulations_
                : user->iMissTurn < 6 ? Locale::LOSE
                                      : Locale::Auto_Move_Exhausted);
    HideDescriptions();
    SetStat(StatType::RankStat, RatingText(RatingOf(*user)));
    SetStat(StatType::CaptureStat, std::to_string(user->nGameLadderClimbed));
    SetStat(StatType::DeathStat, std::to_string(user->nGameSnakeBites));
    // A private table brings no experience, and the tile is not to show that of an earlier table.
    SetStat(StatType::XPStat, "+0");
    if (!isPrivate) {
        // A rank from the server is used as it is. Without one, a player who sat the table out
        // with 5 misses counts as rank 2, and one with 6 misses as rank 0.
        std::uint32_t winRank = user->iWonRank;
        if (winRank == 0) winRank = user->iMissTurn > kMissesAllowed ? 0 : kRankOfAStayer;
        const std::uint32_t xp =
            XPHandler::CalculateXpAfterWon(winRank, Table().GetTotalPlayers(), Table().iLobbyId);
        SetStat(StatType::XPStat, fmt::format("+{0}", xp));
        // The tile shows the experience each time, but it is added only on the showing that books
        // the table.
        if (isBooking) XPHandler::AddToXP(xp);
    }
    SetStat(StatType::WinStat, std::to_string(Profile().SMW));
    SetStat(StatType::LoseStat, std::to_string(Profile().SML));
    // Saved last, so that the coins, counts, rating and experience changed above go into one save.
    if (isBooking) PlayerDataHandler::SavePlayerProfile();
    StartRoutine(OfferSpin(hasWon));
}

// Runs one frame after SetUiData, so the result is set up before the game's state changes. Only a
// switch value of exactly 1 brings up the spin.
Routine MPResultScreenSNL::OfferSpin(bool hasWon) {
    co_await NextFrame();
    const int isOffered =
        hasWon ? GameDataHandler::Get_WinSpinWheelOnOff() : GameDataHandler::Get_LostSpinWheelOnOff();
    if (isOffered == 1) GetInParents<InGameUi>().TransitionState(InGameState::WatchNSpin, true);
}

void MPResultScreenSNL::OnClickMenu() {
    if (!WatchAndSpin::spinOn) ResultPanelSNL::OnClickMenu();
}

// Winners go to the row of their place, and the others fill the rows from the bottom up in table
// order. On a table of three with one winner of rank 1, the winner takes row 0, the first of the
// others row 2 and the next row 1.
void MPResultScreenSNL::SetRows() {
    const bool isPrivate = Table().IsPrivateRoom();
    const auto row = [this](int index) -> Node& {
        return Find(fmt::format("Image/Stats/PlayerInfo{0}", index + 1));
    };
    // All rows are hidden first, so a table with fewer players shows none left over from the
    // layout or an earlier showing.
    for (int index = 0; index < SNLConstants::MaxPlayerCount; ++index) row(index).SetActive(false);

    int next = Table().GetTotalPlayers() - 1;
    for (const TableInitPlayerData& player : Table().aPlayers) {
        const std::optional<int> place = PlaceOf(player);
        const int index = place ? *place - 1 : next--;
        // `next` drops below 0 when there are more players without a place than rows for them;
        // those players are left out.
        if (index < 0 || index >= SNLConstants::MaxPlayerCount) continue;
        Node& line = row(index);
        line.SetActive(true);
        line.Find("Bg").Set("color", player._userId == Profile()._id ? kOwnRow : kOtherRow);

        Node& coins = line.Find("CoinsText");
        line.Find("Crown").SetActive(place.has_value());
        line.Find("CoinsImg").SetActive(place.has_value());
        switch (player.GetCurrStatus()) {
            case Status::Lost: SetTerm(coins, Locale::Lost); break;
            case Status::Exit: SetTerm(coins, Locale::Left); break;
            case Status::Won:
                if (place) {
                    const std::uint64_t won =
                        ResultDataHandler::CalculateCoinsAfterWinSNL(*place, Table().iLobbyChips, isPrivate);
                    SetPlainText(coins, FormatAmount(static_cast<std::int64_t>(won)));
                    line.Find("Crown").Set("place", *place);
                    SetPlainText(line.Find("Crown/Rank"), std::to_string(*place));
                    break;
                }
                // A winner without a valid place has no prize to show, so the raw status text
                // stands in its place, as for the two states below.
                [[fallthrough]];
            case Status::Playing:
            case Status::AutoExit: SetPlainText(coins, player.eStatus); break;
        }
        SetPlainText(line.Find("NameText"), player.sName);
        ProfilePicHandler::GetProfilePic(player.sImage, line.Find<Image>("ProfilePic"), FBImageSize::SMALL);
    }
    Node& code = Find("Image/Stats/RoomCode");
    code.SetActive(isPrivate);
    if (isPrivate) SetTerm(code, Locale::Room_Code_d1_d2, {":", Table().vPrivateCode});
}

// The caller must have checked that the player has a seat, since GetUser() is dereferenced
// straight away. A table without an id is not booked, as nothing could mark it as done.
bool MPResultScreenSNL::BookOwnResult() {
    const TableInitPlayerData& user = *Table().GetUser();
    if (Table()._id.empty() || BookedTableId.Get() == Table()._id) return false;
    // The mark is set before the check for a settled profile, so a table that the profile already
    // includes is also passed over at once next time.
    BookedTableId.Set(Table()._id);
    if (ResultDataHandler::IsSettledInProfile(Table())) return false;
    PlayerData& profile = Profile();
    // The status alone decides between win and loss. A win without a valid place still counts and
    // extends the streak, with 0 passed as the place for the coins.
    if (const std::optional<int> place = PlaceOf(user); user.GetCurrStatus() == Status::Won) {
        profile.nTotalChips += ResultDataHandler::CalculateCoinsAfterWinSNL(
            place.value_or(0), Table().iLobbyChips, Table().IsPrivateRoom());
        ++profile.SMW;
        ++profile.nSNLWinStreak;
    } else {
        ++profile.SML;
        profile.nSNLWinStreak = 0;
    }
    // The cast drops the fraction: a rating of 12.5 is shown as 12.5 on the tile but adds 12 to
    // the profile.
    profile.nSNLRatings += static_cast<int>(RatingOf(user));
    profile.nLadderClimbed += static_cast<int>(user.nGameLadderClimbed);
    profile.nSnakeBites += static_cast<int>(user.nGameSnakeBites);
    return true;
}

// Does not go through BookOwnResult, so no coins, wins or losses change and the table is not
// marked as booked. The profile is changed in memory only; saving it is left to others.
void MPResultScreenSNL::UpdatePR() {
    const TableInitPlayerData* user = Table().GetUser();
    if (!user) return;
    const float rating = RatingOf(*user);
    SetStat(StatType::RankStat, RatingText(rating));
    Profile().nSNLRatings += static_cast<int>(rating);
    Profile().nSNLWinStreak = 0;
}

}  // namespace Tarvelo::SNL
