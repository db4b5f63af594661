/*
 * Builds and sends room requests with the pending coins and gems, and tells when one has to wait
 * for a user-data exchange. PrepareAmounts caps the coins and starts the exchange; a true answer
 * calls for SendWhenSynced, a false one for Send. The wait ends when the shared SyncState reaches
 * kSynced.
 */
#include "online/lobby/RoomRequest.h"

#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"

namespace Tarvelo::RoomRequest {

namespace {

constexpr int kSyncDue = 2;
constexpr int kSynced = 1;

int& SyncState() { return PlayerDataHandler::Run().is4in1AlreadyCalled; }

}  // namespace

bool PrepareAmounts(std::uint64_t stake) {
    if (SyncState() == kSyncDue) {
        Bus().EmitUpdateUserGameDataGlobal();
        return true;
    }
    const PendingAmount& chips = PlayerConstants::ChipsToAdd;
    // Without pending coins an exchange could not raise the balance, so there is nothing to wait
    // for, whatever the stake.
    if (chips.Value() == 0) return false;
    const int limit = Profile().nTempChipsLimit;
    // Pending coins of 700 under a limit of 500 become 500; the rest is dropped.
    if (chips.Value() > limit) {
        chips.Clear();
        chips.Add(limit);
    }
    // As the two figures were compared before: by their low 32 bits.
    if (static_cast<std::int32_t>(Profile().nTotalChips) < static_cast<std::int32_t>(stake)) {
        Log::Debug("<color=yellow>Send nChipsToAdd to server :  </color>{}", chips.Get());
        Bus().EmitUpdateUserGameDataGlobal();
        return true;
    }
    return false;
}

bool Send(const Request& request) {
    const bool isBoth = request.amounts == Amounts::AlwaysBoth;
    // While a user-data exchange is under way it carries what is pending, and its answer settles it; a
    // room request that took the same amounts would have them booked twice.
    const bool mayCarry = Profile().isSynced;
    const std::string chips = mayCarry ? PlayerConstants::ChipsToAdd.Get() : "0";
    const std::string gems = mayCarry ? PlayerConstants::GemsToAdd.Get() : "0";
    // Nothing pending reads as "0".
    const bool carriesChips = isBoth || (mayCarry && PlayerConstants::ChipsToAdd.Value() != 0);
    const auto amount = [isBoth](const std::string& text) { return isBoth && text.empty() ? "0" : text; };

    Json fields = Json::object();
    // The Ludo form writes the coins ahead of the head fields, the other form after them.
    if (carriesChips && !isBoth) fields["nChipsToAdd"] = chips;
    fields.update(request.head);
    if (carriesChips && isBoth) fields["nChipsToAdd"] = amount(chips);
    fields["nGemsToAdd"] = amount(gems);
    fields.update(request.tail);
    // A failed send returns before the clearing below, so the amounts stay pending for the next
    // request.
    if (!Root().socketHandler->CallEmit(request.eventName, fields)) return false;
    if (!mayCarry) return true;
    if (carriesChips) PlayerConstants::ChipsToAdd.Clear();
    PlayerConstants::GemsToAdd.Clear();
    return true;
}

// The request is held by value through the wait, but the amounts are read in Send, after it.
Routine SendWhenSynced(Request request) {
    co_await Until([] { return SyncState() == kSynced; });
    Send(request);
}

void AddCountry(Json& fields) {
    const std::string& country = Profile().sCountryCode;
    // "EARTH" is treated like an empty code: the field is left out.
    if (!country.empty() && country != "EARTH") fields["sCountryCode"] = country;
}

}  // namespace Tarvelo::RoomRequest
