// The half of PlayerDataHandler that talks to the server.
#include <array>

#include "cipher/PayloadCipher.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Crypto.h"
#include "engine/base/Json.h"
#include "net/Api.h"
#include "net/EncryptionDecryptionManager.h"
#include "net/InternetChecker.h"
#include "net/NetworkConstant.h"
#include "net/NetworkHandler.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/time/TimeManagement.h"

namespace Tarvelo::PlayerDataHandler {
namespace {

using namespace PlayerConstants;
using namespace NetworkConstant;

constexpr int kNotReadyRetry = 5000;
constexpr int kNoReplyRetry = 3000;
constexpr int kRefusedRetry = 60000;
// How often a profile is asked for again for the totals of a gain, each left aside as older than known.
constexpr int kMostAsksForTotals = 5;
constexpr std::chrono::hours kFreshFor{4};

// What can be pending, with its key in an upload and its place in the profile.
struct Choice {
    const char* key;
    TextPref pending;
    std::string PlayerData::*field;
};
struct Currency {
    const char* key;
    PendingAmount pending;
    const char* totalKey;
    std::uint64_t PlayerData::*total;
};
struct Counter {
    const char* key;
    IntPref pending;
    int PlayerData::*total;
};

constexpr std::array kChoices{Choice{"sName", PlayerNameToAdd, &PlayerData::sName},
                              Choice{"sImage", PlayerImageToAdd, &PlayerData::sImage},
                              Choice{"sCountryCode", PlayerCountryToAdd, &PlayerData::sCountryCode}};
constexpr std::array kCurrencies{Currency{"nChips", ChipsToAdd, "nTotalChips", &PlayerData::nTotalChips},
                                 Currency{"nGems", GemsToAdd, "nTotalGems", &PlayerData::nTotalGems}};
constexpr std::array kCounters{
    Counter{"LCW", LCWToAdd, &PlayerData::LCW}, Counter{"LCL", LCLToAdd, &PlayerData::LCL},
    Counter{"SCW", SCWToAdd, &PlayerData::SCW}, Counter{"SCL", SCLToAdd, &PlayerData::SCL}};

// What an unsettled report holds, as it is stored.
struct StoredReport {
    std::string sReportId;
    std::vector<std::int64_t> amounts;
    std::vector<int> counts;
    RECORD(sReportId, amounts, counts)
};

// The pending values that one upload carries. Play goes on while it travels, so its reply may settle
// these and no others.
class Cargo {
public:
    void LoadChoices() {
        for (std::size_t i = 0; i < kChoices.size(); ++i) choices[i] = kChoices[i].pending.Get();
    }

    // The unsettled report if there is one; else all that is pending, as a report of its own when
    // `isReport`, under a new id.
    void LoadAmounts(bool isReport) {
        if (isReport && LoadUnsettled()) return;
        for (std::size_t i = 0; i < kCurrencies.size(); ++i)
            amounts[i] = {kCurrencies[i].pending.Value(), kCurrencies[i].pending.TimesCleared()};
        for (std::size_t i = 0; i < kCounters.size(); ++i)
            counts[i] = std::max(kCounters[i].pending.Get(), 0);
        if (isReport && HasAmounts()) reportId = NewBookingId();
    }

    // Just these amounts, as a report of their own under a new id.
    static Cargo Report(std::int64_t chips, std::int64_t gems) {
        Cargo cargo;
        const std::array values{chips, gems};
        for (std::size_t i = 0; i < kCurrencies.size(); ++i)
            cargo.amounts[i] = {values[i], kCurrencies[i].pending.TimesCleared()};
        if (cargo.HasAmounts()) cargo.reportId = NewBookingId();
        return cargo;
    }

    // The unsettled report, or nothing.
    static Cargo Unsettled() {
        Cargo cargo;
        cargo.LoadUnsettled();
        return cargo;
    }

    // From now on, until it is settled, this report is what an upload carries.
    void Keep() const {
        if (reportId.empty() || IsUnsettled()) return;
        StoredReport stored{.sReportId = reportId};
        for (const Amount& amount : amounts) stored.amounts.push_back(amount.value);
        stored.counts.assign(counts.begin(), counts.end());
        UnsettledReport.Set(ToJson(stored));
        // On the disk before the request can leave: a kill after the server has booked it must find it.
        Prefs().Save();
    }

    const std::string& ReportId() const { return reportId; }

    // Without its amounts once another reply has settled its report.
    Cargo AsStillUnsettled() const {
        Cargo cargo = *this;
        if (!reportId.empty() && !IsUnsettled()) cargo.amounts = {}, cargo.counts = {};
        return cargo;
    }

    HttpForm Fields() const {
        HttpForm fields;
        for (std::size_t i = 0; i < kChoices.size(); ++i) {
            if (!choices[i].empty()) fields.emplace_back(kChoices[i].key, choices[i]);
        }
        for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
            if (amounts[i].value != 0)
                fields.emplace_back(kCurrencies[i].key, std::to_string(amounts[i].value));
        }
        for (std::size_t i = 0; i < kCounters.size(); ++i) {
            if (counts[i] > 0) fields.emplace_back(kCounters[i].key, std::to_string(counts[i]));
        }
        if (!reportId.empty() && HasAmounts()) fields.emplace_back("sReportId", reportId);
        if (!fields.empty()) fields.emplace_back("_userId", Profile()._id);
        return fields;
    }

    // What is still pending of this cargo, taken off the wallet.
    void TakeOffTotals() const {
        for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
            std::uint64_t& total = Profile().*kCurrencies[i].total;
            const std::int64_t held = StillPending(i);
            total = held > 0 && std::cmp_less(total, held) ? 0 : total - static_cast<std::uint64_t>(held);
        }
    }

    // The server's totals lack whatever is pending and not on board; the player must not see it vanish.
    void AddTheRestToTotals(const Json& profile) const {
        for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
            if (!Records::Member(profile, kCurrencies[i].totalKey)) continue;
            std::uint64_t& total = Profile().*kCurrencies[i].total;
            const std::int64_t rest = kCurrencies[i].pending.Value() - StillPending(i);
            total = rest < 0 && std::cmp_less(total, -rest) ? 0 : total + rest;
        }
        for (std::size_t i = 0; i < kCounters.size(); ++i) {
            if (!Records::Member(profile, kCounters[i].key)) continue;
            int& total = Profile().*kCounters[i].total;
            total += std::min(CountLeftBehind(i), std::numeric_limits<int>::max() - std::max(total, 0));
        }
    }

    void Settle() const {
        for (std::size_t i = 0; i < kChoices.size(); ++i) {
            if (kChoices[i].pending.Get() == choices[i]) kChoices[i].pending.Set("");
        }
        for (std::size_t i = 0; i < kCurrencies.size(); ++i) kCurrencies[i].pending.Add(-StillPending(i));
        for (std::size_t i = 0; i < kCounters.size(); ++i) kCounters[i].pending.Set(CountLeftBehind(i));
        if (IsUnsettled()) UnsettledReport.Set("");
    }

private:
    struct Amount {
        std::int64_t value = 0;
        int timesCleared = 0;
    };

    bool LoadUnsettled() {
        const std::string text = UnsettledReport.Get();
        if (text.empty()) return false;
        const std::optional<StoredReport> stored = FromJson<StoredReport>(text);
        if (!stored || stored->sReportId.empty() || stored->amounts.size() != kCurrencies.size() ||
            stored->counts.size() != kCounters.size()) {
            Log::Warning("An unsound unsettled report was dropped");
            UnsettledReport.Set("");
            return false;
        }
        reportId = stored->sReportId;
        for (std::size_t i = 0; i < kCurrencies.size(); ++i)
            amounts[i] = {stored->amounts[i], kCurrencies[i].pending.TimesCleared()};
        std::ranges::copy(stored->counts, counts.begin());
        return true;
    }

    bool IsUnsettled() const {
        return !reportId.empty() &&
               FromJson<StoredReport>(UnsettledReport.Get()).value_or(StoredReport{}).sReportId == reportId;
    }
    bool HasAmounts() const {
        return std::ranges::any_of(amounts, [](const Amount& amount) { return amount.value != 0; }) ||
               std::ranges::any_of(counts, [](int count) { return count > 0; });
    }

    // Nothing once a room request has taken the pending amount for itself.
    std::int64_t StillPending(std::size_t i) const {
        return kCurrencies[i].pending.TimesCleared() == amounts[i].timesCleared ? amounts[i].value : 0;
    }
    int CountLeftBehind(std::size_t i) const { return std::max(kCounters[i].pending.Get() - counts[i], 0); }

    std::string reportId;
    std::array<std::string, kChoices.size()> choices;
    std::array<Amount, kCurrencies.size()> amounts{};
    std::array<int, kCounters.size()> counts{};
};

Cargo EverythingPending() {
    Cargo cargo;
    cargo.LoadChoices();
    cargo.LoadAmounts(true);
    return cargo;
}

bool HasPendingChanges() { return !EverythingPending().Fields().empty(); }

void ShowPendingChoices() {
    for (const Choice& choice : kChoices) {
        if (!choice.pending.Get().empty()) Profile().*choice.field = choice.pending.Get();
    }
}

// Whether the server made this profile before one already taken, as a reply that came late, after a push
// that the server made later: the later one holds all that this one does, and more that it would take back.
bool IsOlderThanTaken(const Json& profile) {
    const std::optional<std::int64_t> stamp = JsonField<std::int64_t>(profile, "utcTimestamp");
    return stamp && *stamp < Run().newestProfileStamp;
}

// Whether the server made this profile before a later state that the game knows of: a profile taken, or a
// booking answered since, such as a free spin whose win the wallet shows or is to show. Its totals lack what
// was booked after it.
bool IsOlderThanKnown(const Json& profile) {
    const std::optional<std::int64_t> stamp = JsonField<std::int64_t>(profile, "utcTimestamp");
    return stamp && *stamp < Run().newestStateStamp;
}

// A profile made before a later state known settles what it carried, and the wallet stays as it is.
void SettleFromOlder(const Json& profile, const Cargo& booked) {
    // A later profile's totals hold what the server booked for this one, and the wallet showed it once more
    // as pending on top of them.
    if (IsOlderThanTaken(profile)) booked.TakeOffTotals();
    booked.Settle();
}

UnbookedCredit& Unbooked() {
    static UnbookedCredit credit;
    return credit;
}

// Overwrites the profile with the server's, keeping on top of it what `carried` has not told the server.
bool TakeOver(const Json& profile, const Cargo& carried) {
    if (const auto stamp = JsonField<std::int64_t>(profile, "utcTimestamp")) {
        Run().newestProfileStamp = std::max(Run().newestProfileStamp, *stamp);
        KnowBookedState(*stamp);
    }
    const std::optional<DailyBonusServerData> waitingBonus = Profile().bonus;
    const std::pair wallet{Profile().nTotalChips, Profile().nTotalGems};
    if (!OverwriteFromTree(profile, Profile())) {
        Log::Warning("An unsound profile from the server was dropped");
        return false;
    }
    Profile().bonus = DailyReward::Kept(waitingBonus, Profile().bonus);
    carried.AddTheRestToTotals(profile);
    if (Unbooked()) {
        const auto [coins, gems] = Unbooked()();
        if (Records::Member(profile, "nTotalChips"))
            Profile().nTotalChips += static_cast<std::uint64_t>(coins);
        if (Records::Member(profile, "nTotalGems")) Profile().nTotalGems += static_cast<std::uint64_t>(gems);
    }
    ++Run().serverTotalsTaken;
    // A push may change the wallet under a menu that shows it, as when it brings a purchase that the server
    // has booked since the profile of the start lacked it.
    if (std::pair{Profile().nTotalChips, Profile().nTotalGems} != wallet) Bus().onPlayerInventoryUpdate();
    return true;
}

// `isPushMissed`: a "userData" came that could not be read, and the server is to send with this profile what
// that push brought beside it.
HttpRequest ProfileRequest(const Cargo& cargo, bool isPushMissed) {
    HttpForm fields = cargo.Fields();
    if (std::exchange(Run().isNotifyQueueCalled, false)) fields.emplace_back("clearQueue", "1");
    if (!Run().countryDataResponse.empty() && std::exchange(Run().isCountryDataCalled, false))
        fields.emplace_back("location", Run().countryDataResponse);

    const std::string path =
        std::string(UPDATE_USER_PROFILE_DATA_HTTP) + (isPushMissed ? "?sMissed=userData" : "");
    HttpRequest request = Api::Request(fields.empty() ? HttpMethod::Get : HttpMethod::Put, path);
    request.headers.emplace_back("Content-Type", "application/json");
    if (!fields.empty()) request.SetForm(EncryptionDecryptionManager::APIFormData(fields));
    return request;
}

class Exchange final : public Object {
public:
    void Schedule(int delayMilliseconds) {
        if (Run().isPlayerDataUpdated) return;
        nextAttempt.Cancel();
        nextAttempt =
            Service<Scheduler>().After(delayMilliseconds / 1000.0, {this, &Exchange::SendWhenReady});
    }

    void Send() {
        Profile().isSynced = false;
        ShowPendingChoices();
        isAnotherWanted = inFlight.has_value();
        if (inFlight) return;
        nextAttempt.Cancel();
        inFlight = EverythingPending();
        inFlight->Keep();
        asksForMissedPush = isPushMissed;
        Service<Network>().Send(ProfileRequest(*inFlight, asksForMissedPush), {this, &Exchange::OnReply});
    }

    void SendStats() {
        // This upload has no report id, so it must not carry what may already be booked.
        if (IsInFlight()) return;
        inFlight.emplace().LoadAmounts(false);
        Json fields = Json::object();
        for (const auto& [key, value] : inFlight->Fields()) fields[key] = value;
        const auto sealed =
            AESEncryption(Service<Settings>()).EncryptToString(JsonText(fields), Service<Random>());
        if (!sealed) return inFlight.reset();

        HttpRequest request = Api::Request(HttpMethod::Put, UPDATE_USER_STATS_HTTP);
        request.SetForm({{"_v", std::to_string(sealed->index)}, {"data", sealed->text}});
        Service<Network>().Send(request, {this, &Exchange::OnUpdatePlayerStatsHTTP});
    }

    void OnUnreadablePush() {
        isPushMissed = true;
        Send();
    }

    void AskForTotalsAfter(std::int64_t stamp) {
        Run().totalsWantedAfter = std::max(Run().totalsWantedAfter, stamp);
        asksForTotals = 0;
        Send();
    }

    bool IsInFlight() const { return inFlight.has_value() || !UnsettledReport.Get().empty(); }

    bool OnPush(const Json& profile) {
        // A push may have been made before or after the server booked the report under way; it names the last
        // report booked, and one that does not holds nothing that is still pending here.
        const Cargo unsettled = Cargo::Unsettled();
        const bool holdsIt = !unsettled.ReportId().empty() &&
                             JsonField<std::string>(profile, "sLastReportId") == unsettled.ReportId();
        if (IsOlderThanKnown(profile)) {
            if (!TakeBonus(profile)) return false;
            SettleFromOlder(profile, holdsIt ? unsettled : Cargo{});
        } else if (!TakeOver(profile, holdsIt ? unsettled : Cargo{})) {
            return false;
        } else if (holdsIt) {
            unsettled.Settle();
        }
        // A push read, even one older than the state known, brings what a push missed before it did: the
        // server's bonus travels in the last push to reach the game.
        isPushMissed = false;
        ShowPendingChoices();
        SavePlayerProfile();
        // A push shows that the server is there; nothing else would upload what was won while it was not.
        if (!inFlight && HasPendingChanges()) Send();
        return true;
    }

private:
    // The daily bonus of a push that is left aside, which travels in that push alone. Its amount is in the
    // push's totals and in those of the later state, but not in the wallet unless a later profile brought it.
    static bool TakeBonus(const Json& profile) {
        PlayerData pushed;
        if (!OverwriteFromTree(profile, pushed)) {
            Log::Warning("An unsound profile from the server was dropped");
            return false;
        }
        if (!DailyReward::IsDue(pushed.bonus)) return true;
        if (!IsOlderThanTaken(profile))
            Profile().nTotalChips += static_cast<std::uint64_t>(std::max(pushed.bonus->nAmount, 0));
        Profile().bonus = pushed.bonus;
        return true;
    }

    void SendWhenReady() {
        const bool isReady = InternetChecker::IsInternetAvailable(false) &&
                             Profile().loginType != LoginType::None &&
                             !Root().networkHandler->loginUrl.empty();
        isReady ? Send() : Schedule(kNotReadyRetry);
    }

    // The profile taken last was made before the gain wanted in its totals. The one that came may have been
    // left aside, made before a later state known, and the next is made after that.
    bool IsTotalsWanted() {
        if (Run().totalsWantedAfter == 0 || Run().newestProfileStamp > Run().totalsWantedAfter) return false;
        return ++asksForTotals <= kMostAsksForTotals;
    }

    void Retry(int delayMilliseconds) {
        Run().isPlayerDataUpdated = false;
        Schedule(delayMilliseconds);
    }

    void OnReply(const HttpReply& reply) {
        const Cargo carried = *std::exchange(inFlight, std::nullopt);
        const bool wasAnotherWanted = std::exchange(isAnotherWanted, false);
        const bool askedForMissedPush = std::exchange(asksForMissedPush, false);
        const int status = Api::StatusOf(reply);
        if (!reply.response) return Retry(kNoReplyRetry);
        if (status >= responseInvalidData && status != responseUnauthorizedCode) return Retry(kRefusedRetry);

        std::optional<std::string> text;
        if (status == responseSuccessCode) {
            Run().is4in1AlreadyCalled = 1;
            Run().UserDataLastUpdatedTime = Service<Clock>().UtcNow();
            const std::string& body = reply.response->body;
            text = body.empty() ? std::nullopt : Api::Deciphered(body, "UserData");
        }
        const bool isApplied = text && Apply(*text, carried);
        if (isApplied && askedForMissedPush) isPushMissed = false;
        if (wasAnotherWanted || (isApplied && HasPendingChanges())) return Send();
        if (isApplied && IsTotalsWanted()) return Retry(kNoReplyRetry);
        // An answer that could not be read is as none: the server's totals are still to come, which the game
        // asks for when they may differ from its own, as after a leave heard late. The server may also have
        // booked a report whose answer could not be read: asked again under the same id, it settles the
        // report without booking it twice. And what a missed push brought waits for a profile that the game
        // can read.
        if (!isApplied && status == responseSuccessCode &&
            (!text || (!carried.ReportId().empty() && IsInFlight()) || isPushMissed))
            Retry(kNoReplyRetry);
    }

    static bool Apply(const std::string& text, const Cargo& carried) {
        const Json profile = ParseJson(text).value();
        const bool isOlder = IsOlderThanKnown(profile);
        if (!Book(profile, carried)) return false;

        if (!isOlder) {
            if (const auto stamp = JsonField<double>(profile, "TS"))
                TimeManagement::Instance().SyncLocalTime(*stamp);
            // A reply that does not repeat these has lifted them.
            Profile().eStatus = JsonField<int>(profile, "eStatus").value_or(0);
            Profile().sCustomMessage = JsonField<std::string>(profile, "sCustomMessage").value_or("");
        }
        SavePlayerProfile();
        if (!isOlder) SocketEventReceiver::onUserData(text);
        Profile().isSynced = Run().isPlayerDataUpdated = true;
        return true;
    }

    void OnUpdatePlayerStatsHTTP(const HttpReply& reply) {
        const Cargo carried = *std::exchange(inFlight, std::nullopt);
        if (Api::StatusOf(reply) == responseSuccessCode &&
            Book(ParseJson(reply.response->body).value_or(Json()), carried)) {
            Profile().isSynced = true;
            Run().UserDataLastUpdatedTime = Service<Clock>().UtcNow();
            SavePlayerProfile();
        }
        if (isAnotherWanted) Send();
    }

    static bool Book(const Json& profile, const Cargo& carried) {
        // A push or "updateUserGameData" may have settled the report while it travelled.
        const Cargo booked = carried.AsStillUnsettled();
        if (IsOlderThanKnown(profile)) {
            SettleFromOlder(profile, booked);
            return true;
        }
        if (!TakeOver(profile, booked)) return false;
        booked.Settle();
        return true;
    }

    std::optional<Cargo> inFlight;
    bool isAnotherWanted = false;
    bool isPushMissed = false;
    bool asksForMissedPush = false;
    int asksForTotals = 0;
    CallHandle nextAttempt;
};

}  // namespace

std::string NewBookingId() {
    constexpr std::size_t kBytes = 16;
    return Crypto::ToHex(Crypto::SecureRandom(kBytes));
}

void SetUnbookedCredit(UnbookedCredit credit) { Unbooked() = std::move(credit); }

std::pair<std::int64_t, std::int64_t> UnbookedCreditHeld() {
    return Unbooked() ? Unbooked()() : std::pair<std::int64_t, std::int64_t>{0, 0};
}

void KnowBookedState(std::int64_t stamp) { Run().newestStateStamp = std::max(Run().newestStateStamp, stamp); }

void TakeBookedTotals(const Json& answer) {
    // The later profile holds what this answer booked, and more that its totals would take back.
    if (IsOlderThanTaken(answer)) return;
    Json totals = Json::object();
    for (const char* key : {"nTotalChips", "nTotalGems", "iMaxBuddyCount", "utcTimestamp"}) {
        if (answer.contains(key)) totals[key] = answer[key];
    }
    if (TakeOver(totals, Cargo{})) SavePlayerProfile();
}

void CallUserData(int delayMilliseconds) { PerRun<Exchange>().Schedule(delayMilliseconds); }
void Send4in1Request() { PerRun<Exchange>().Send(); }
void AskForTotalsAfter(std::int64_t stamp) { PerRun<Exchange>().AskForTotalsAfter(stamp); }
bool IsExchangeInFlight() { return PerRun<Exchange>().IsInFlight(); }

std::string KeepRoomReport(std::int64_t chips, std::int64_t gems) {
    // One report at a time: while another is unsettled, its exchange carries what is pending.
    if (IsExchangeInFlight()) return "";
    const Cargo report = Cargo::Report(chips, gems);
    report.Keep();
    return report.ReportId();
}

void SettleRoomReport(const std::string& reportId) {
    const Cargo unsettled = Cargo::Unsettled();
    if (reportId.empty() || unsettled.ReportId() != reportId) return;
    unsettled.Settle();
    SavePlayerProfile();
}
void UpdatePlayerStats() { PerRun<Exchange>().SendStats(); }
bool OnUserDataPush(const Json& profile) { return PerRun<Exchange>().OnPush(profile); }
void OnUnreadablePush() { PerRun<Exchange>().OnUnreadablePush(); }

bool CheckLastSyncTimeForUserDataCall() {
    const std::optional<DateTime>& last = Run().UserDataLastUpdatedTime;
    return !last || Service<Clock>().UtcNow() - *last >= kFreshFor;
}

void UpdateUserProfileData() {
    Cargo cargo;
    cargo.LoadChoices();
    HttpForm fields = cargo.Fields();
    if (const std::string country = sIPCountry.Get(); !country.empty()) {
        if (fields.empty()) fields.emplace_back("_userId", Profile()._id);
        fields.emplace(fields.end() - 1, "sIPCountry", country);
    }
    if (!fields.empty()) Root().socketHandler->SendHttpRequest(UPDATE_USER_PROFILE_DATA_HTTP, "", fields);
}

void OnUpdatePlayerStats(const Json& profile) {
    Cargo booked;
    booked.LoadAmounts(false);
    if (!TakeOver(profile, booked)) return;
    // Cleared and not settled, so that an exchange under way does not take them off a second time.
    for (const Currency& currency : kCurrencies) currency.pending.Clear();
    for (const Counter& counter : kCounters) counter.pending.Set(0);
    UnsettledReport.Set("");
    Profile().isSynced = true;
    SavePlayerProfile();
}

}  // namespace Tarvelo::PlayerDataHandler
