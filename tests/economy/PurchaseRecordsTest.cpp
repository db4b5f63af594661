/*
 * Tests the two text forms a purchase is kept in: a column of the confirmation queue and the
 * receipt of the local test store. Both are written, read back and compared, and then the readers
 * get input they must turn down.
 */
#include <gtest/gtest.h>

#include "economy/store/PurchaseQueues.h"
#include "engine/devices/Purchases.h"

namespace Tarvelo {
namespace {

TEST(PurchaseRecords, AQueueColumnIsStoredInItsOwnFormAndReadBack) {
    // The blanks inside the brackets are part of the stored form, so the texts are compared
    // exactly. An element may itself be JSON, and its quotes are then escaped.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{}, "[  ]"},
        {{"a"}, R"([ "a" ])"},
        {{"t1", "{\"Store\":\"x\"}"}, R"([ "t1", "{\"Store\":\"x\"}" ])"},
    };
    for (const auto& [elements, text] : cases) {
        EXPECT_EQ(ConfirmationQueue::WriteColumn(elements), text);
        EXPECT_EQ(ConfirmationQueue::ReadColumn(text), elements) << text;
    }
    EXPECT_EQ(ConfirmationQueue::ReadColumn(""), std::vector<std::string>{});
    // A number is taken as its text, while a column that cannot be read counts as empty.
    EXPECT_EQ(ConfirmationQueue::ReadColumn("[5000, \"7\"]"), (std::vector<std::string>{"5000", "7"}));
    EXPECT_EQ(ConfirmationQueue::ReadColumn("{not json"), std::vector<std::string>{});
}

TEST(PurchaseRecords, OnlyASoundLocalReceiptIsRead) {
    const std::string receipt = LocalPurchases::MakeReceipt("com.brimvale.coins.5000", "t1");
    const auto read = LocalPurchases::ReadReceipt(receipt);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->productId, "com.brimvale.coins.5000");
    EXPECT_EQ(read->transactionId, "t1");
    EXPECT_EQ(read->receipt, receipt);
    // In order: no text, a list instead of an object, another store, an empty transaction id and a
    // missing product id.
    for (const char* unsound : {"", "[]", R"({"Store":"Other","TransactionID":"t","ProductId":"p"})",
                                R"({"Store":"LocalTestStore","TransactionID":"","ProductId":"p"})",
                                R"({"Store":"LocalTestStore","TransactionID":"t"})"}) {
        EXPECT_FALSE(LocalPurchases::ReadReceipt(unsound)) << unsound;
    }
}

}  // namespace
}  // namespace Tarvelo
