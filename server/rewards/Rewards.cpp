#include "server/rewards/Rewards.h"

namespace Tarvelo::StandIn {
namespace {

constexpr int kUnprocessable = 422;
// A game sends again only the spin it waits for.
constexpr int kSpinsKept = 8;

bool IsDue(const Account& account, DateTime now) {
    if (account.nSpinsGranted > 0) return true;
    const std::optional<ParsedDate> next = ParseDate(account.dNextSpinWheel);
    return !next || next->Utc() <= now;
}

}  // namespace

Rewards::Rewards(Context& server, Profiles& profiles, const Json& staticDocument)
    : server(server), profiles(profiles), spins(server.database, "booked_spins", "spin_id", kSpinsKept) {
    const Json wheel = Json::parse(server.readAsset("data/SpinWheelData.json"));
    for (const Json& section : wheel.at("ListSections")) sectorValues.push_back(section.at("Cnt").get<int>());
    Require(!sectorValues.empty(), "the wheel has no sectors");
    bonusAmounts = staticDocument.at("json_settings").at("DAILY_BONUS_AMOUNT").get<std::vector<int>>();

    server.routes.Add(HttpMethod::Get, "/api/v1/spin/free", std::bind_front(&Rewards::FreeSpin, this));
    server.routes.Add(HttpMethod::Get, "/api/v1/player/spinAgain",
                      std::bind_front(&Rewards::SpinAgain, this));
    server.routes.Add(HttpMethod::Get, "/api/v1/player/refreshSpin",
                      std::bind_front(&Rewards::RefreshSpin, this));
    server.routes.Add(HttpMethod::Get, "/api/v1/rv/level", std::bind_front(&Rewards::LevelReward, this));
    profiles.beforePush = std::bind_front(&Rewards::GrantDailyBonus, this);
    profiles.afterDelivery = std::bind_front(&Rewards::ClearDailyBonus, this);
    profiles.amendMissed = std::bind_front(&Rewards::BringMissedBonus, this);
}

Json Rewards::SpinFields(const Account& account, std::optional<int> slice) const {
    Json fields = {{"dNextSpinWheel", account.dNextSpinWheel}, {"nSpinVideoCap", account.nSpinVideoCap}};
    if (slice) fields["slice"] = {*slice, sectorValues[static_cast<std::size_t>(*slice)]};
    return fields;
}

HttpResponse Rewards::FreeSpin(const Request& request) {
    const std::string spinId = FormField(request.query, "sSpinId").value_or("");
    Require(spinId.empty() || BookedIds::IsSound(spinId), "the spin's id is unsound");
    if (!spinId.empty()) {
        if (const std::optional<std::string> first = spins.NoteOf(request.accountId, spinId))
            return TextResponse(server.payloads.Seal(Json::parse(*first)));
    }
    const DateTime now = server.clock.UtcNow();
    if (!IsDue(server.accounts.Get(request.accountId), now)) {
        return JsonResponse(SpinFields(server.accounts.Get(request.accountId), std::nullopt), kUnprocessable);
    }
    const int slice = server.random.Range(0, static_cast<int>(sectorValues.size()));
    const Account account = server.accounts.Update(request.accountId, [&](Account& changed) {
        if (changed.nSpinsGranted > 0) {
            --changed.nSpinsGranted;
        } else {
            changed.dNextSpinWheel = IsoDateText(now + kFreeSpinEvery);
        }
        changed.nSpinValue = sectorValues[static_cast<std::size_t>(slice)];
        changed.nSpinWinUnreported = changed.nSpinValue * (changed.eSpinPack != 0 ? 2 : 1);
        AddToTotal(changed.nTotalChips, changed.nSpinWinUnreported);
    });
    Json answer = SpinFields(account, slice);
    // The game adds the win to its wallet itself, and tells by this which profiles hold it.
    answer["utcTimestamp"] = profiles.NextStamp();
    if (!spinId.empty()) spins.Book(request.accountId, spinId, JsonText(answer));
    return TextResponse(server.payloads.Seal(answer));
}

HttpResponse Rewards::SpinAgain(const Request& request) {
    if (server.accounts.Get(request.accountId).nSpinVideoCap <= 0) {
        return JsonResponse(SpinFields(server.accounts.Get(request.accountId), std::nullopt), kUnprocessable);
    }
    // Asked for from the panel over the wheel, once the result has gone, the game has paid the result's win
    // on the device and reports it no more.
    const bool isFromWheel = FormField(request.query, "sFrom") == "wheel";
    const Account account = server.accounts.Update(request.accountId, [&](Account& changed) {
        --changed.nSpinVideoCap;
        ++changed.nSpinsGranted;
        // Asked for from the result of a free spin, the game reports that win again as offline coins, and
        // that report books it: the total gives it back meanwhile. Kept aside instead, it would stay in the
        // total when the offline play since has cancelled it among the pending coins and nothing is
        // reported.
        const int unreported = std::exchange(changed.nSpinWinUnreported, 0);
        if (!isFromWheel) AddToTotal(changed.nTotalChips, -unreported);
    });
    return TextResponse(server.payloads.Seal(SpinFields(account, std::nullopt)));
}

HttpResponse Rewards::RefreshSpin(const Request& request) const {
    return JsonResponse({{"nSpinValue", server.accounts.Get(request.accountId).nSpinValue}});
}

HttpResponse Rewards::LevelReward(const Request& request) {
    bool isDue = false;
    const Account account = server.accounts.Update(request.accountId, [&](Account& changed) {
        isDue = changed.nLevel > changed.nLevelRewarded;
        if (!isDue) return;
        changed.nLevelRewarded = changed.nLevel;
        AddToTotal(changed.nTotalChips, kLevelCoins);
        AddToTotal(changed.nTotalGems, kLevelGems);
    });
    if (!isDue) return JsonResponse({{"message", "this level has had its reward"}}, kUnprocessable);
    // The game adds the reward to its wallet itself, and tells by this which profiles hold it.
    return JsonResponse({{"nTotalChips", account.nTotalChips},
                         {"nTotalGems", account.nTotalGems},
                         {"utcTimestamp", profiles.NextStamp()}});
}

void Rewards::GrantDailyBonus(const std::string& accountId) {
    const DateTime now = server.clock.UtcNow();
    const std::string today = ServerDayOf(now);
    if (server.accounts.Get(accountId).dLastBonus == today || bonusAmounts.empty()) return;
    const std::string yesterday = ServerDayOf(now - std::chrono::days(1));
    server.accounts.Update(accountId, [&](Account& account) {
        account.nBonusStreak = account.dLastBonus == yesterday ? account.nBonusStreak + 1 : 1;
        account.dLastBonus = today;
        const std::size_t index = std::min<std::size_t>(account.nBonusStreak - 1, bonusAmounts.size() - 1);
        account.bonus = {.nConsecutive = account.nBonusStreak, .nAmount = bonusAmounts[index]};
        AddToTotal(account.nTotalChips, account.bonus.nAmount);
    });
}

void Rewards::ClearDailyBonus(const std::string& accountId, const Json& pushed) {
    const Json& delivered = pushed.at("bonus");
    lastDelivered.erase(accountId);
    if (const auto bonus = ReadRecord<DailyBonus>(delivered); bonus.nConsecutive > 0)
        lastDelivered.emplace(accountId, bonus);
    const DailyBonus waiting = server.accounts.Get(accountId).bonus;
    // A later day's bonus, granted while this push was on its way, waits for its own.
    if (waiting.nConsecutive == 0 || delivered != ParseJson(ToJson(waiting)).value()) return;
    server.accounts.Update(accountId, [](Account& account) { account.bonus = {}; });
}

void Rewards::BringMissedBonus(const std::string& accountId, Json& profile) {
    // Whichever comes: the bonus of the push that the game missed, or one that waits for a push still, which
    // the totals of this profile hold as well. Either is then the game's, and no push brings it again.
    DailyBonus bonus;
    if (auto missed = lastDelivered.extract(accountId)) bonus = missed.mapped();
    server.accounts.Update(accountId, [&](Account& account) {
        if (account.bonus.nConsecutive > 0) bonus = std::exchange(account.bonus, {});
    });
    profile["bonus"] = ParseJson(ToJson(bonus)).value();
}

}  // namespace Tarvelo::StandIn
