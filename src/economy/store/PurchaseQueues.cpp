/*
 * Holds store purchases in stored text columns until the server has answered for them, and keeps
 * the wallet in step with those it refuses. A purchase enters through Enqueue; Flush sends a
 * confirmation for each entry, by HTTP request or by socket event. HTTP replies come back to
 * OnAnswered and socket ones to OnAcknowledged, and an accepted one removes its entry. A refused
 * coins, gems or offers entry stays queued, and KeepRefused hands its amount to PlayerDataHandler
 * through RefusedCredit. The refused ids and the totals counts live for one run, while the entries
 * are read from the preferences each time.
 */
#include "economy/store/PurchaseQueues.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/net/Network.h"
#include "net/Api.h"
#include "net/NetworkConstant.h"
#include "net/NetworkHandler.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"

namespace Tarvelo {
namespace {

using namespace IAPStoreConstants;
using QueueTransport = ConfirmationQueue::Transport;

constexpr const char* kPurchasePath = "/iap/purchase";
constexpr int kTransactionColumn = 0;
constexpr int kReceiptColumn = 1;
constexpr int kProductColumn = 2;
constexpr int kSocketProductColumn = 1;

// Owns the answers to the confirmations, so that those of an ended run are dropped, and knows what the run
// has learnt of them: the confirmations that the server refused, which it has not booked, and, for each
// confirmation on its way, how many times the wallet had taken the server's totals when it went.
struct Answers final : Object {
    // RefusedCredit looks these ids up among the entries still queued, so an id whose entry has
    // been removed adds nothing.
    std::set<std::string> refused;
    // Flush overwrites the count at each send, so a refusal is compared with the latest send of
    // its id.
    std::map<std::string, int> totalsTakenAtSend;
};

Answers& RunAnswers() { return PerRun<Answers>(); }

// The coins and gems column of an entry of the queues whose purchases credit the wallet; -1 for none.
struct Credits {
    // AmountAt turns a column of -1 into an amount of 0, so callers can add both currencies
    // without asking which one the queue has.
    int coins = -1;
    int gems = -1;
};

// Queues are told apart by address, which works because each accessor returns one static object; a
// copy of a queue would match none. The queues not listed here get -1 twice, and their refusals
// leave the wallet alone.
Credits CreditsOf(const ConfirmationQueue& queue) {
    constexpr int kAmount = 3;     // the coins and gems queues: id, receipt, product, amount
    constexpr int kOfferGems = 3;  // the offers: id, receipt, product, gems, coins
    constexpr int kOfferCoins = 4;
    if (&queue == &CoinsQueue()) return {.coins = kAmount};
    if (&queue == &GemsQueue()) return {.gems = kAmount};
    if (&queue == &OffersQueue()) return {.coins = kOfferCoins, .gems = kOfferGems};
    return {};
}

// The amount comes from stored text, so a missing column or a text that does not parse counts as
// 0. Negative values become 0 as well, which keeps the cast to unsigned in KeepRefused from
// turning -5 into a huge credit.
std::int64_t AmountAt(const std::vector<std::string>& entry, int column) {
    if (column < 0 || std::cmp_greater_equal(column, entry.size())) return 0;
    return std::max<std::int64_t>(ParseNumber<std::int64_t>(entry[column]).value_or(0), 0);
}

// What the purchases whose confirmations the server refused have credited.
std::pair<std::int64_t, std::int64_t> RefusedCredit() {
    // The first value is coins, the second gems. A refused coins entry of 500 and a refused offer
    // of 20 gems and 300 coins give {800, 20}.
    std::pair<std::int64_t, std::int64_t> total{0, 0};
    for (const ConfirmationQueue* queue : {&CoinsQueue(), &GemsQueue(), &OffersQueue()}) {
        const Credits credits = CreditsOf(*queue);
        for (const auto& entry : queue->Entries()) {
            if (!RunAnswers().refused.contains(entry[kTransactionColumn])) continue;
            total.first += AmountAt(entry, credits.coins);
            total.second += AmountAt(entry, credits.gems);
        }
    }
    return total;
}

// A 417 counts as confirmation only where the queue accepts duplicates: it removes a coins entry
// but leaves an offer queued. The 0 that stands for no status is never accepted.
bool IsAccepted(int status, bool acceptsDuplicate) {
    return status == NetworkConstant::responseSuccessCode ||
           (acceptsDuplicate && status == NetworkConstant::responseDuplicateOrderID);
}

}  // namespace

// Dumping each element as JSON escapes quotes and backslashes, so a receipt that is itself JSON
// survives the round trip. The elements a and b give [ "a", "b" ]. No elements give brackets with
// two spaces between them, which is not an empty text, so Flush goes on to read an emptied queue
// and finds no entries.
std::string ConfirmationQueue::WriteColumn(std::span<const std::string> elements) {
    std::string text = "[ ";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) text += ", ";
        text += Json(elements[i]).dump();
    }
    return text + " ]";
}

// An empty text, or one that is not a JSON array, reads as no elements. A number is taken as its
// JSON text, so 500 and "500" both come out as the string 500.
std::vector<std::string> ConfirmationQueue::ReadColumn(const std::string& text) {
    std::vector<std::string> elements;
    const std::optional<Json> json = ParseJson(text);
    if (!json || !json->is_array()) return elements;
    for (const Json& element : *json) {
        if (element.is_string()) {
            elements.push_back(element.get<std::string>());
        } else if (element.is_number()) {
            elements.push_back(element.dump());
        }
    }
    return elements;
}

// Turns the columns into rows: the ids [A, B] and the products [p, q] become {A, p} and {B, q}.
// The result is a copy read afresh from the preferences, so changing it has no effect until Store
// writes it back.
std::vector<std::vector<std::string>> ConfirmationQueue::Entries() const {
    std::vector<std::vector<std::string>> columns;
    for (const TextPref& column : kind.columns) columns.push_back(ReadColumn(column.Get()));
    // Columns of unequal length are a damaged queue: keep what every column has.
    std::size_t count = columns.front().size();
    // Lengths of 3, 3 and 2 leave two entries. The third is only ignored here; the next Store
    // writes the shorter columns back and drops it for good.
    for (const auto& column : columns) count = std::min(count, column.size());
    if (std::ranges::any_of(columns, [&](const auto& column) { return column.size() != count; }))
        Log::Warning("The {} queue's columns differ in length; keeping {} entries", kind.name, count);
    std::vector<std::vector<std::string>> entries(count);
    for (std::size_t i = 0; i < count; ++i) {
        for (const auto& column : columns) entries[i].push_back(column[i]);
    }
    return entries;
}

// The reverse of Entries: row values go back to their columns, and every column is rewritten. Each
// entry needs a value for every column, as the index is not checked here; Enqueue tests the width
// of a new entry and Entries builds the others to it.
void ConfirmationQueue::Store(const std::vector<std::vector<std::string>>& entries) const {
    for (std::size_t c = 0; c < kind.columns.size(); ++c) {
        std::vector<std::string> column;
        column.reserve(entries.size());
        for (const auto& entry : entries) column.push_back(entry[c]);
        kind.columns[c].Set(WriteColumn(column));
    }
}

void ConfirmationQueue::Enqueue(const std::vector<std::string>& values) const {
    // The size is tested first, so the id is not read from an empty list. An empty id is turned
    // away because the id is the only key by which an answer can find its entry.
    if (values.size() != kind.columns.size() || values[kTransactionColumn].empty()) {
        Log::Error("A purchase for the {} queue came without its transaction or its values", kind.name);
        return;
    }
    auto entries = Entries();
    // The first entry of an id wins: queuing T1 again with another amount leaves the stored amount
    // as it was.
    const bool isQueued = std::ranges::any_of(
        entries, [&](const auto& entry) { return entry[kTransactionColumn] == values[kTransactionColumn]; });
    if (!isQueued) entries.push_back(values);
    // Written also when the id was there already, which evens out columns that Entries had to cut.
    Store(entries);
}

void ConfirmationQueue::Remove(const std::string& transactionId) const {
    auto entries = Entries();
    // An id that is not queued removes nothing, so a second answer for the same purchase does no
    // harm to the other entries.
    std::erase_if(entries, [&](const auto& entry) { return entry[kTransactionColumn] == transactionId; });
    Store(entries);
}

// Sends every entry still queued, including one whose earlier answer is still on its way; nothing
// is removed here. The same order can therefore reach the server twice, and a queue that accepts
// duplicates takes the resulting 417 as its confirmation.
void ConfirmationQueue::Flush() const {
    if (kind.columns.front().Get().empty()) return;
    // Before the first exchange there is no address yet; the "userData" that follows flushes again.
    if (kind.transport == QueueTransport::Request && Root().networkHandler->loginUrl.empty()) return;
    // The loop runs over its own copy, so an answer that removes an entry does not disturb it.
    for (const auto& entry : Entries()) {
        const std::string& transactionId = entry[kTransactionColumn];
        if (kind.transport == QueueTransport::Socket) {
            SocketHandler* socket = Root().socketHandler;
            // Not connected: the entry waits for the next flush.
            if (!socket) return;
            // A socket queue has only two columns, with the product where a request queue keeps
            // its receipt. The send carries no callback; the entry leaves when OnAcknowledged
            // reads its sOrderId.
            socket->CallEmit(kind.socketEvent, {{"sOrderId", transactionId},
                                                {"sIAPPack", entry[kSocketProductColumn]},
                                                {"_userId", Profile()._id}});
            // The code below reads column 2, which socket entries do not have.
            continue;
        }
        // On its way, it may be booked at any moment: the totals taken meanwhile no longer keep it on top.
        if (CreditsOf(*this).coins >= 0 || CreditsOf(*this).gems >= 0) {
            // Both records are set before Send, because KeepRefused reads the count and inserts
            // the id again when the refusal arrives.
            RunAnswers().refused.erase(transactionId);
            RunAnswers().totalsTakenAtSend[transactionId] = PlayerDataHandler::Run().serverTotalsTaken;
        }
        const HttpForm form{{"receipt", entry[kReceiptColumn]}, {"productId", entry[kProductColumn]}};
        // The callback copies the id, since the entry ends with the loop, but keeps a pointer to
        // the queue, which must therefore outlive the request; the queues from the accessors below
        // are static and do.
        Service<Network>().Send(Api::Enciphered(HttpMethod::Post, kPurchasePath, form),
                                {&RunAnswers(), [this, transactionId](const HttpReply& reply) {
                                     OnAnswered(transactionId, reply);
                                 }});
    }
}

void ConfirmationQueue::OnAnswered(const std::string& transactionId, const HttpReply& reply) const {
    const int status = Api::StatusOf(reply);
    if (!IsAccepted(status, kind.acceptsDuplicate)) {
        // Without a status there is no verdict from the server: the entry waits for the next
        // Flush, with no warning and no change to the refused ids.
        if (status != 0) {
            Log::Warning("The server refused a {} purchase with {}; it stays queued", kind.name, status);
            // A 417 tells of an order booked already, also where the queue does not take it as an answer.
            if (status != NetworkConstant::responseDuplicateOrderID) KeepRefused(transactionId);
        }
        return;
    }
    // A 200 must carry the server's object; anything else may come from something between us and it.
    if (status == NetworkConstant::responseSuccessCode &&
        !Api::Deciphered(reply.response->body, kPurchasePath)) {
        // The entry is neither removed nor marked as refused, so the next Flush asks again.
        return;
    }
    Remove(transactionId);
}

// Makes a refused purchase count on top of the server's totals, and repairs the wallet if such
// totals arrived between send and refusal. With a count of 4 at the send and 5 now, an entry of
// 500 coins is added to the profile at once; with 4 both times the wallet is left as it is.
void ConfirmationQueue::KeepRefused(const std::string& transactionId) const {
    const Credits credits = CreditsOf(*this);
    if (credits.coins < 0 && credits.gems < 0) return;
    Answers& answers = RunAnswers();
    const auto sent = answers.totalsTakenAtSend.find(transactionId);
    // Worked out before the erase below, which invalidates the iterator. An id with no recorded
    // send counts as not overtaken.
    const bool isTakenSince =
        sent != answers.totalsTakenAtSend.end() && sent->second != PlayerDataHandler::Run().serverTotalsTaken;
    if (sent != answers.totalsTakenAtSend.end()) answers.totalsTakenAtSend.erase(sent);
    // Only the first refusal since the last send goes on; a second one for the same id would
    // credit the wallet twice. Flush takes the id out again when it resends.
    if (!answers.refused.insert(transactionId).second) return;
    // The function is handed over, not a sum, so the credit follows the queues and the refused ids
    // as they stand whenever it is called.
    PlayerDataHandler::SetUnbookedCredit(&RefusedCredit);
    // The server's totals taken while it travelled lack it: the wallet has it again, as it had before.
    if (!isTakenSince) return;
    for (const auto& entry : Entries()) {
        if (entry[kTransactionColumn] != transactionId) continue;
        // A currency that the queue lacks adds 0. If the entry has left the queue meanwhile, the
        // loop finds no match and nothing is credited.
        Profile().nTotalChips += static_cast<std::uint64_t>(AmountAt(entry, credits.coins));
        Profile().nTotalGems += static_cast<std::uint64_t>(AmountAt(entry, credits.gems));
        PlayerDataHandler::SavePlayerProfile();
        Bus().onPlayerInventoryUpdate();
    }
}

// A response that does not parse, or lacks its sOrderId or status, removes nothing. The socket
// queues keep the default for duplicates, so a 417 removes the entry just as a 200 does.
void ConfirmationQueue::OnAcknowledged(const std::string& response) const {
    const Json json = ParseJson(response).value_or(Json());
    const auto orderId = JsonField<std::string>(json, "sOrderId");
    const int status = JsonField<int>(json, "status").value_or(0);
    if (orderId && IsAccepted(status, kind.acceptsDuplicate)) Remove(*orderId);
}

// The column order is a contract with setCoinsIAPInQueue, with the column constants above and with
// kAmount, which expects the amount at index 3. The texts already stored follow it too.
const ConfirmationQueue& CoinsQueue() {
    static const ConfirmationQueue queue(
        {"coins", {ChipsTransactionIDToAdd, ChipsReceiptToAdd, ChipsProductIDToAdd, PurchasedChipsToAdd}});
    return queue;
}

const ConfirmationQueue& GemsQueue() {
    static const ConfirmationQueue queue(
        {"gems", {GemsTransactionIDToAdd, GemsReceiptToAdd, GemsProductIDToAdd, PurchasedGemsToAdd}});
    return queue;
}

// Laid out like coins and gems, but CreditsOf does not list it: the amount at index 3 is no wallet
// credit.
const ConfirmationQueue& BuddiesQueue() {
    static const ConfirmationQueue queue(
        {"buddies",
         {BuddiesTransactionIDToAdd, BuddiesReceiptToAdd, BuddiesProductIDToAdd, PurchasedBuddiesToAdd}});
    return queue;
}

// Offers and the spin pack are booked once by the server, which answers 200 again for a repeat.
const ConfirmationQueue& OffersQueue() {
    // Gems come before coins, matching kOfferGems at 3 and kOfferCoins at 4; swapping the columns
    // would credit one currency as the other.
    static const ConfirmationQueue queue(
        {.name = "offers",
         .columns = {OffersTransactionIDToAdd, OffersReceiptToAdd, OffersProductIDToAdd,
                     PurchasedOfferGemsToAdd, PurchasedOfferChipsToAdd},
         .acceptsDuplicate = false});
    return queue;
}

// There is no amount column. A 417 leaves the entry queued, since this queue does not take it as
// an answer.
const ConfirmationQueue& SpinPackQueue() {
    static const ConfirmationQueue queue(
        {.name = "spin pack",
         .columns = {SpinPackTransactionIDToAdd, SpinReceiptToAdd, SpinPackProductIDToAdd},
         .acceptsDuplicate = false});
    return queue;
}

// No receipt is kept, and the product sits at index 1, where Flush reads it for the socket event.
const ConfirmationQueue& NoAdsQueue() {
    static const ConfirmationQueue queue({.name = "ad-free",
                                          .columns = {NoAdsTransactionIDToAdd, NoAdsProductIDToAdd},
                                          .transport = QueueTransport::Socket,
                                          .socketEvent = NetworkConstant::UPDATE_NOADS_IAP});
    return queue;
}

const ConfirmationQueue& VideoPackQueue() {
    static const ConfirmationQueue queue({.name = "video pack",
                                          .columns = {VideoPackTransactionIDToAdd, VideoPackProductIDToAdd},
                                          .transport = QueueTransport::Socket,
                                          .socketEvent = NetworkConstant::UPDATE_VIDEOPACK_IAP});
    return queue;
}

// The parameters are not in column order: T1, p1, 500, r1 is stored as T1, r1, p1, "500". Both
// texts are strings, so the compiler would not notice a swap.
void StoreCoinsPurchaseProcessToServer::setCoinsIAPInQueue(const std::string& transactionID,
                                                           const std::string& productId, int purchaseReward,
                                                           const std::string& receipt) {
    CoinsQueue().Enqueue({transactionID, receipt, productId, std::to_string(purchaseReward)});
}

void StoreGemsPurchaseProcessToServer::setGemsIAPInQueue(const std::string& transactionID,
                                                         const std::string& productId, int purchaseReward,
                                                         const std::string& receipt) {
    GemsQueue().Enqueue({transactionID, receipt, productId, std::to_string(purchaseReward)});
}

void StoreBuddiesPurchaseProcessToServer::setBuddiesIAPInQueue(const std::string& transactionID,
                                                               const std::string& productId,
                                                               int purchaseReward,
                                                               const std::string& receipt) {
    BuddiesQueue().Enqueue({transactionID, receipt, productId, std::to_string(purchaseReward)});
}

// The gems amount goes in before the coins amount, as the columns of OffersQueue expect.
void StoreOffersPurchaseProcessToServer::setOffersIAPInQueue(const std::string& transactionID,
                                                             const std::string& productId,
                                                             const std::string& receipt,
                                                             int gemsPurchaseReward,
                                                             int coinsPurchaseReward) {
    OffersQueue().Enqueue({transactionID, receipt, productId, std::to_string(gemsPurchaseReward),
                           std::to_string(coinsPurchaseReward)});
}

void StoreSpinPackPurchaseProcessToServer::setSpinPackIAPInQueue(const std::string& transactionID,
                                                                 const std::string& productId,
                                                                 const std::string& receipt) {
    SpinPackQueue().Enqueue({transactionID, receipt, productId});
}

void StoreNoAdsPurchaseProcessToServer::setNoAdsIAPInQueue(const std::string& transactionID,
                                                           const std::string& productId) {
    NoAdsQueue().Enqueue({transactionID, productId});
}

void StoreVideoPackPurchaseProcessToServer::setVideoPackIAPInQueue(const std::string& transactionID,
                                                                   const std::string& productId) {
    VideoPackQueue().Enqueue({transactionID, productId});
}

}  // namespace Tarvelo
