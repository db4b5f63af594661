/*
 * Checks how purchases are booked on a player's account, over HTTP receipts and over socket
 * orders, and how a refund takes one back. Each test works on a fresh guest of the embedded server
 * and compares the stored account with what it held before. The transaction or order id ties the
 * steps together: a new one makes a new purchase, the same one a repeat, and a refund names it.
 */
#include <gmock/gmock.h>

#include "tests/support/Embedded.h"

namespace Tarvelo::StandIn {
namespace {

using enum HttpMethod;

// A receipt of the game's local test store.
std::string Receipt(const std::string& productId, const std::string& transactionId,
                    const std::string& store = "LocalTestStore") {
    return JsonText({{"Store", store}, {"TransactionID", transactionId}, {"ProductId", productId}});
}

class PurchasesTest : public EmbeddedTest {
protected:
    // Returns a copy read anew on each call, so an earlier result stays as it was while the
    // account changes.
    Account Stored() { return Server().accounts.Get(player.id); }
    // The product is named twice, beside the receipt and inside it, which lets a test make the two
    // disagree.
    HttpResponse Confirm(const std::string& productId, const std::string& receipt) {
        return Call(Post, "/iap/purchase", player.token,
                    Sealed({{"receipt", receipt}, {"productId", productId}}));
    }
    // Emits with an acknowledgement and returns its first argument.
    Json EmitAndAwait(SocketProbe& probe, const std::string& event, const Json& payload) {
        // Stays null if no acknowledgement comes, and null equals none of the answers expected.
        // The handler writes to this local, so the wait must come before the return.
        Json answer;
        // Sealed makes form fields; the socket takes only the enciphered value of the first, under
        // "data".
        probe.client.Emit(event, {{"data", Sealed(payload)[0].second}},
                          {this, [&](const SocketMessage& message) { answer = message.arguments.at(0); }});
        Wait(1);
        return answer;
    }

    const Player player = LogIn("living-room-tv");
};

TEST_F(PurchasesTest, EachReceiptIsBookedOnceAndARepeatIsAnsweredByItsKind) {
    const struct {
        const char* productId;
        int repeatStatus;
        // The balance that the product raises, or null where neither chips nor gems are checked.
        std::int64_t Account::*total;
        int change;
    } products[] = {
        {"com.brimvale.coins.5000", 417, &Account::nTotalChips, 5000},
        {"com.brimvale.gems.20", 417, &Account::nTotalGems, 20},
        {"com.brimvale.spinpack", 200, nullptr, 0},
        {"brimvale.offer.coins", 200, nullptr, 0},
    };
    for (const auto& [productId, repeatStatus, total, change] : products) {
        // Taken anew for each product, since those before it have already changed the balances.
        const Account before = Stored();
        const std::string receipt = Receipt(productId, std::string("t-") + productId);
        const HttpResponse first = Confirm(productId, receipt);
        EXPECT_EQ(first.status, 200) << productId;
        EXPECT_TRUE(Opened(first.body).is_object()) << productId;
        EXPECT_EQ(Confirm(productId, receipt).status, repeatStatus) << productId;
        if (total) {
            // Checked after the repeat as well, so a double booking would show: 10000 chips more
            // instead of 5000.
            EXPECT_EQ(Stored().*total, before.*total + change) << productId;
        }
    }
    EXPECT_EQ(Stored().eSpinPack, 1);

    const int limit = Stored().iMaxBuddyCount;
    EXPECT_EQ(Confirm("com.brimvale.buddy.tier11", Receipt("com.brimvale.buddy.tier11", "b1")).status, 200);
    EXPECT_EQ(Confirm("com.brimvale.buddy.tier11", Receipt("com.brimvale.buddy.tier11", "b1")).status, 417);
    // Two confirmations of one receipt raise the limit by 10, not 20.
    EXPECT_EQ(Stored().iMaxBuddyCount, limit + 10);
    ASSERT_EQ(Stored().aBuddyPackages.size(), 1U);
}

TEST_F(PurchasesTest, AnUnsoundReceiptBooksNothing) {
    const Account before = Stored();
    const char* coins = "com.brimvale.coins.5000";
    // In turn: a receipt for another product, another store, an empty transaction id, text that is
    // no receipt, an unknown product, and one that the next test orders over the socket instead.
    for (const auto& [productId, receipt] : std::vector<std::pair<std::string, std::string>>{
             {coins, Receipt("com.brimvale.coins.100000", "x1")},
             {coins, Receipt(coins, "x2", "SomeOtherStore")},
             {coins, Receipt(coins, "")},
             {coins, "not a receipt"},
             {"com.brimvale.unknown", Receipt("com.brimvale.unknown", "x3")},
             {"com.brimvale.noads", Receipt("com.brimvale.noads", "x4")},
         }) {
        EXPECT_EQ(Confirm(productId, receipt).status, 400) << productId << ' ' << receipt;
    }
    EXPECT_EQ(Stored().nTotalChips, before.nTotalChips);
    EXPECT_EQ(Stored().eNoAds, 0);
}

TEST_F(PurchasesTest, SocketOrdersAreAcknowledgedOnceAndInstallsPayNothingHere) {
    const auto probe = Connect(player.token);
    const Json order = {{"sOrderId", "n1"}, {"sIAPPack", "com.brimvale.noads"}, {"_userId", player.id}};
    EXPECT_EQ(EmitAndAwait(*probe, "inAppNoAds", order), (Json{{"status", 200}, {"sOrderId", "n1"}}));
    // The same order id again: refused with 417, as a repeated coin receipt is.
    EXPECT_EQ(EmitAndAwait(*probe, "inAppNoAds", order)["status"], 417);
    EXPECT_EQ(Stored().eNoAds, 1);

    const std::int64_t coins = Stored().nTotalChips;
    const Json install = {{"did", "x"}, {"nGameId", "7"}, {"nChips", "500"}, {"_userId", player.id}};
    const Json answer = EmitAndAwait(*probe, "installedOtherGame", install);
    // The answer gives 0 for the total, not the 500 offered, and the stored chips stay as they
    // were.
    EXPECT_EQ(answer, (Json{{"status", 200}, {"nGameId", "7"}, {"nTotalChips", 0}}));
    EXPECT_EQ(EmitAndAwait(*probe, "installedOtherGame", install)["status"], 417);
    EXPECT_EQ(Stored().nTotalChips, coins) << "the game books the reward as pending coins";
}

TEST_F(PurchasesTest, ARefundRevertsTheBookingAndTellsTheGame) {
    const auto probe = Connect(player.token);
    ASSERT_NE(probe, nullptr);
    // Must be in place before the refund, whose notice is sent only once. It records into the
    // probe, where Count and lastArguments find it.
    probe->client.On("iapStatusChange", {probe.get(), [&](const SocketMessage& message) {
                                             probe->history.push_back("iapStatusChange");
                                             probe->lastArguments["iapStatusChange"] =
                                                 message.arguments.at(0);
                                         }});
    // Read before the purchase, since this is the value that the refund must bring back.
    const int limit = Stored().iMaxBuddyCount;
    ASSERT_EQ(Confirm("com.brimvale.buddy.tier11", Receipt("com.brimvale.buddy.tier11", "r1")).status, 200);
    EXPECT_TRUE(Server().purchases.Refund(player.id, "r1"));
    EXPECT_FALSE(Server().purchases.Refund(player.id, "r1")) << "once";
    Wait(1);
    EXPECT_EQ(Stored().iMaxBuddyCount, limit);
    EXPECT_TRUE(Stored().aBuddyPackages.empty());
    // Exactly one: the second refund, which returned false, sent no notice.
    EXPECT_EQ(probe->Count("iapStatusChange"), 1);
    const Json& notice = probe->lastArguments["iapStatusChange"];
    EXPECT_EQ(notice["status"], "4");
    // The notice carries the limit as text, already back at its earlier value.
    EXPECT_EQ(notice["data"]["iMaxBuddyCount"], std::to_string(limit));
    EXPECT_EQ(notice["data"]["productId"], "com.brimvale.buddy.tier11");
}

}  // namespace
}  // namespace Tarvelo::StandIn
