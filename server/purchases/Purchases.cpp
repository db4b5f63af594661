/*
 * Turns orders into changes of an account's totals and flags. The constructor loads the catalogue,
 * creates the tables and registers the handlers for one route and three socket events. Confirm and
 * OnSocketOrder check an order, look up its id and call Book with sign 1; Refund calls Book with
 * -1 and marks the row. HTTP and socket orders share the purchases table, and its row is what
 * makes an id count as used. Reports of installed games have a table of their own and change no
 * totals here.
 */
#include "server/purchases/Purchases.h"

#include <algorithm>

namespace Tarvelo::StandIn {
namespace {

// The numbers of the game's catalogue.
enum Category {
    // Gems and coins serve twice: as a product's category, and as the entries of an offer's item
    // list.
    kGems = 0,
    kCoins = 1,
    kBuddySlots = 2,
    kAdFree = 3,
    kSpinPack = 4,
    kVideoPack = 5,
    kOffer = 6
};

constexpr const char* kLocalStore = "LocalTestStore";
constexpr std::size_t kLongestId = 128;
constexpr int kRefunded = 4;  // CancelledOrRefund, to the game.

// The shape in which the store asset is read. The constructor copies its entries into the
// catalogue and drops it.
struct Catalogue {
    struct Entry {
        int itemCategory = 0;
        std::string productId;
        int purchaseReward = 0;
        RECORD(itemCategory, productId, purchaseReward)
    };
    std::vector<Entry> liveInventory;
    RECORD(liveInventory)
};

// Arrives as JSON text inside a string field of the payload, so Confirm parses it in a second
// step.
struct Receipt {
    std::string Store;
    std::string TransactionID;
    std::string ProductId;
    RECORD(Store, TransactionID, ProductId)
};

// Used for transaction, order and game ids before they reach the database. The length counts
// bytes, and 128 still passes.
bool IsSound(const std::string& id) { return !id.empty() && id.size() <= kLongestId; }

// {gems, coins} of an offer of the static game data.
std::pair<int, int> OfferAmounts(const Json& staticData, const std::string& productId) {
    int gems = 0;
    int coins = 0;
    // Points into staticData without copying it, and stays null when the section or its list is
    // absent, which gives {0, 0}.
    const Json* offers = nullptr;
    if (staticData.is_object() && staticData.contains("Store_Offer")) {
        const Json& offer = staticData["Store_Offer"];
        if (offer.is_object() && offer.contains("products")) offers = &offer["products"];
    }
    if (!offers || !offers->is_array()) return {0, 0};
    for (const Json& product : *offers) {
        if (JsonField<std::string>(product, "storeID") != productId) continue;
        const auto items = JsonField<std::vector<int>>(product, "item").value_or(std::vector<int>{});
        const auto counts = JsonField<std::vector<int>>(product, "count").value_or(std::vector<int>{});
        // The two lists run in parallel: items {0, 1, 0} with counts {10, 500, 5} give 15 gems and
        // 500 coins. Entries of the longer list without a partner are left out, and other kinds of
        // item add nothing.
        for (std::size_t i = 0; i < std::min(items.size(), counts.size()); ++i) {
            if (items[i] == kGems) gems += counts[i];
            if (items[i] == kCoins) coins += counts[i];
        }
        // The first product with this id decides; later ones are not added to it.
        break;
    }
    return {gems, coins};
}

}  // namespace

Purchases::Purchases(Context& server, Profiles& profiles, const Json& staticData)
    : server(server), profiles(profiles), staticData(staticData) {
    // Text that cannot be read as a catalogue leaves it empty, and then Find knows no product and
    // orders are refused.
    const auto file = FromJson<Catalogue>(server.readAsset("data/InventoryData/LiveStore.json"));
    for (const auto& entry : file.value_or(Catalogue{}).liveInventory)
        catalogue.push_back({entry.itemCategory, entry.productId, entry.purchaseReward});
    // The id alone is the key, so it is unique across accounts. Rows of earlier runs are kept.
    server.database.Run(R"(CREATE TABLE IF NOT EXISTS purchases (
        transaction_id TEXT PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts,
        product TEXT NOT NULL, booked TEXT NOT NULL, refunded INTEGER NOT NULL DEFAULT 0))");
    server.database.Run(R"(CREATE TABLE IF NOT EXISTS promoted_installs (
        account TEXT NOT NULL REFERENCES accounts, game TEXT NOT NULL, PRIMARY KEY (account, game)))");
    // The handlers hold this object's address, so it must stay in place for as long as they can be
    // called.
    server.routes.Add(HttpMethod::Post, "/api/v1/iap/purchase", std::bind_front(&Purchases::Confirm, this));
    // The category is bound ahead of the event, which lets one method serve both kinds of order.
    server.sockets.On("inAppNoAds", std::bind_front(&Purchases::OnSocketOrder, this, kAdFree));
    server.sockets.On("inAppVideoPack", std::bind_front(&Purchases::OnSocketOrder, this, kVideoPack));
    server.sockets.On("installedOtherGame", std::bind_front(&Purchases::OnInstalledOtherGame, this));
}

// The result points into the catalogue. Only the constructor fills that, so the pointer stays good
// while this object lives; adding products later could invalidate it.
const Purchases::Product* Purchases::Find(const std::string& productId) const {
    const auto found = std::ranges::find(catalogue, productId, &Product::productId);
    return found == catalogue.end() ? nullptr : &*found;
}

// Asks for neither the account nor the refund mark: an id used by one account is taken for the
// others, and a refunded one stays taken.
bool Purchases::IsBooked(const std::string& transactionId) const {
    return !server.database.Run("SELECT 1 FROM purchases WHERE transaction_id = ?", {transactionId}).empty();
}

// Applies a product once, forwards with sign 1 or backwards with -1. It does not look for an
// earlier booking, so callers check that first. Only a purchase adds a row; for a refund the row
// exists already and Refund marks it.
void Purchases::Book(const std::string& accountId, const std::string& transactionId, const Product& product,
                     int sign) {
    const auto [offerGems, offerCoins] = OfferAmounts(staticData, product.productId);
    // Named captures: not every compiler yet lets a lambda take a structured binding by reference.
    server.accounts.Update(accountId, [&, offerGems = offerGems, offerCoins = offerCoins](Account& account) {
        switch (product.itemCategory) {
            // Widened before the multiplication, so the product is reckoned in 64 bits: a reward
            // of 500 with sign -1 gives -500.
            case kCoins: AddToTotal(account.nTotalChips, std::int64_t{sign} * product.purchaseReward); break;
            case kGems: AddToTotal(account.nTotalGems, std::int64_t{sign} * product.purchaseReward); break;
            case kBuddySlots:
                AddToTotal(account.iMaxBuddyCount, std::int64_t{sign} * product.purchaseReward);
                // Erased before it is added, so a product bought again is still listed once. With
                // sign -1 only the erasing remains.
                std::erase_if(account.aBuddyPackages,
                              [&](const BuddyPackage& p) { return p.sBuddyPackageId == product.productId; });
                if (sign > 0) account.aBuddyPackages.push_back({product.productId});
                break;
            case kOffer:
                AddToTotal(account.nTotalGems, std::int64_t{sign} * offerGems);
                AddToTotal(account.nTotalChips, std::int64_t{sign} * offerCoins);
                break;
            // This and the next two are flags, set rather than counted: buying again leaves 1, a
            // refund sets 0.
            case kSpinPack: account.eSpinPack = sign > 0 ? 1 : 0; break;
            case kAdFree: account.eNoAds = sign > 0 ? 1 : 0; break;
            case kVideoPack: account.eVideoPack = sign > 0 ? 1 : 0; break;
            default: break;
        }
    });
    if (sign > 0) {
        server.database.Run(
            "INSERT INTO purchases (transaction_id, account, product, booked) VALUES (?, ?, ?, ?)",
            {transactionId, accountId, product.productId, IsoDateText(server.clock.UtcNow())});
    }
}

// Reads the account anew, so an answer made after Book carries the changed totals.
Json Purchases::Totals(const std::string& accountId) const {
    const Account account = server.accounts.Get(accountId);
    return {{"nTotalChips", account.nTotalChips},
            {"nTotalGems", account.nTotalGems},
            {"iMaxBuddyCount", account.iMaxBuddyCount},
            {"eSpinPack", account.eSpinPack}};
}

HttpResponse Purchases::Confirm(const Request& request) {
    const Json fields = request.Payload();
    const auto productId = JsonField<std::string>(fields, "productId").value_or("");
    // A missing receipt becomes empty text, which the check below turns away. That check must come
    // first, as the lines after it read the receipt's fields.
    const auto receipt = FromJson<Receipt>(JsonField<std::string>(fields, "receipt").value_or(""));
    Require(receipt && receipt->Store == kLocalStore && IsSound(receipt->TransactionID),
            "the receipt is unreadable");
    Require(receipt->ProductId == productId, "the receipt is for another product");
    const Product* product = Find(productId);
    // These two categories come over the socket events instead.
    Require(product && product->itemCategory != kAdFree && product->itemCategory != kVideoPack,
            "the product is not sold over this path");
    const std::string& transactionId = receipt->TransactionID;
    // A repeat books and pushes nothing; it gets the totals as they are now, not those of the
    // first answer.
    if (IsBooked(transactionId)) {
        const bool isOnce = product->itemCategory == kOffer || product->itemCategory == kSpinPack;
        return TextResponse(server.payloads.Seal(Totals(request.accountId)),
                            isOnce ? Status::kOk : kDuplicate);
    }
    Book(request.accountId, transactionId, *product, 1);
    profiles.PushUserData(request.accountId);
    return TextResponse(server.payloads.Seal(Totals(request.accountId)));
}

void Purchases::OnSocketOrder(int itemCategory, const SocketEvent& event) {
    const Json order = event.Payload();
    const auto orderId = JsonField<std::string>(order, "sOrderId").value_or("");
    const Product* product = Find(JsonField<std::string>(order, "sIAPPack").value_or(""));
    // The category must be that of the event: an ad-free product sent as "inAppVideoPack" is
    // refused. Missing fields became empty text above and fail here too.
    Require(IsSound(orderId) && product && product->itemCategory == itemCategory, "the order is unsound");
    int status = kDuplicate;
    if (!IsBooked(orderId)) {
        Book(event.accountId, orderId, *product, 1);
        status = Status::kOk;
    }
    // A repeat is acknowledged as well, with its order id, but only a new booking is followed by a
    // push.
    event.acknowledge(Json::array({Json{{"status", status}, {"sOrderId", orderId}}}));
    if (status == Status::kOk) profiles.PushUserData(event.accountId);
}

void Purchases::OnInstalledOtherGame(const SocketEvent& event) {
    const Json report = event.Payload();
    const auto gameId = JsonField<std::string>(report, "nGameId").value_or("");
    Require(IsSound(gameId), "the game id is missing");
    // Counted per account: the same game reported by another account is new again.
    const bool isNew =
        server.database
            .Run("SELECT 1 FROM promoted_installs WHERE account = ? AND game = ?", {event.accountId, gameId})
            .empty();
    if (isNew)
        server.database.Run("INSERT INTO promoted_installs (account, game) VALUES (?, ?)",
                            {event.accountId, gameId});
    // The game credits the reward as pending coins, which the profile exchange books; a total here would
    // pay it twice.
    event.acknowledge(Json::array(
        {Json{{"status", isNew ? Status::kOk : kDuplicate}, {"nGameId", gameId}, {"nTotalChips", 0}}}));
}

// Also false for a transaction of another account, or when the catalogue no longer has the
// product; in these cases nothing is changed.
bool Purchases::Refund(const std::string& accountId, const std::string& transactionId) {
    const auto rows = server.database.Run(
        "SELECT product FROM purchases WHERE transaction_id = ? AND account = ? AND refunded = 0",
        {transactionId, accountId});
    if (rows.empty()) return false;
    const Product* product = Find(rows[0][0]);
    if (!product) return false;
    // The row names the product but no amounts, so what is taken back comes from the catalogue and
    // the static data as loaded now.
    Book(accountId, transactionId, *product, -1);
    // Marked rather than deleted: the query above then skips it, while IsBooked still finds the
    // id.
    server.database.Run("UPDATE purchases SET refunded = 1 WHERE transaction_id = ?", {transactionId});
    const Account account = server.accounts.Get(accountId);
    // Built from the account as read after the booking was reverted. The totals go as text, the
    // spin pack as a number: 0 when a spin pack was refunded, -1 for other products.
    Json data = {{"productId", product->productId},
                 {"nTotalChips", std::to_string(account.nTotalChips)},
                 {"nTotalGems", std::to_string(account.nTotalGems)},
                 {"iMaxBuddyCount", std::to_string(account.iMaxBuddyCount)},
                 {"eSpinPack", product->itemCategory == kSpinPack ? account.eSpinPack : -1}};
    server.sockets.PushPlain(
        accountId, "iapStatusChange",
        {{"status", std::to_string(kRefunded)}, {"txnId", transactionId}, {"data", data}});
    return true;
}

}  // namespace Tarvelo::StandIn
