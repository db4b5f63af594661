/*
 * Tests the queue of purchases that wait for the server's confirmation. Orders are put in, answers
 * are fed to the callback as the socket would deliver them, and the remaining order ids are
 * compared after each one.
 */
#include "economy/store/PurchaseQueues.h"
#include "tests/support/EngineTest.h"

namespace Tarvelo {
namespace {

using ConfirmationQueues = EngineTest;

// The first column of an entry is its order id.
std::vector<std::string> Orders() {
    std::vector<std::string> orders;
    for (const auto& entry : NoAdsQueue().Entries()) orders.push_back(entry[0]);
    return orders;
}

TEST_F(ConfirmationQueues, ASocketAcknowledgementRemovesTheOrderItNamesOnceAccepted) {
    StoreNoAdsPurchaseProcessToServer::setNoAdsIAPInQueue("o1", "com.brimvale.noads");
    StoreNoAdsPurchaseProcessToServer::setNoAdsIAPInQueue("o2", "com.brimvale.noads");
    StoreNoAdsPurchaseProcessToServer::setNoAdsIAPInQueue("o1", "com.brimvale.noads");
    ASSERT_EQ(Orders(), (std::vector<std::string>{"o1", "o2"})) << "a transaction is queued once";
    // The answers act on one queue in turn, and each list is what must remain. An order leaves
    // when the answer names it with status 200 or 417; another status, an unknown or absent id and
    // unreadable text change nothing.
    const std::pair<const char*, std::vector<std::string>> answers[]{
        {R"({"status":500,"sOrderId":"o1"})", {"o1", "o2"}},
        {R"({"status":200,"sOrderId":"o3"})", {"o1", "o2"}},
        {R"({"status":200})", {"o1", "o2"}},
        {"not an answer", {"o1", "o2"}},
        {R"({"status":417,"sOrderId":"o1"})", {"o2"}},
        {R"({"status":200,"sOrderId":"o2"})", {}},
    };
    for (const auto& [answer, left] : answers) {
        StoreNoAdsPurchaseProcessToServer::UpdateIAPNoAdsPurchaseCallBack(answer);
        EXPECT_EQ(Orders(), left) << answer;
    }
    // An emptied queue is stored as an empty array with two blanks, not as an empty text.
    EXPECT_EQ(NoAdsQueue().KindOf().columns.front().Get(), "[  ]");
    EXPECT_EQ(NoAdsQueue().KindOf().columns.back().Get(), "[  ]");
}

}  // namespace
}  // namespace Tarvelo
