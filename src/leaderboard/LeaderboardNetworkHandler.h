// The four requests of the leaderboards: a page of a board, the winners of a period, and the prizes that a
// player has won and claimed. The owner sends one and polls its two flags once a frame until one is set,
// then reads the reply text, which all owners share, since a reply of a period replaces the last one.
// A newer request of a kind replaces the older one: its flags, and its reply, which is no longer heard, so
// that a late answer to the older cannot pass for the newer's.
#pragma once

#include "engine/core/Handle.h"
#include "engine/net/Network.h"
#include "leaderboard/LeaderboardRecords.h"

namespace Tarvelo {

struct LeaderboardReplies {
    std::array<std::string, 4> lists;    // By period.
    std::array<std::string, 4> winners;  // By period.
    std::string giftWon;
    std::string giftClaimed;
};
LeaderboardReplies& LeaderboardTexts();

class LeaderboardNetworkHandler final : public Object {
public:
    using LeaderboardType = Leaderboard::LeaderboardType;
    using GameType = Leaderboard::GameType;

    void SendRequest(int pageIndex, int maxItemPerPage, GameType gameType, LeaderboardType lType);
    void SendRequestForWinnerData(LeaderboardType lType, const std::string& date);
    void GetLBGiftWonDataFromServer();
    void GetLBGiftClaimedDataFromServer();

    static std::string GetLBUrl(const std::string& baseUrl, int page, int limit, GameType gameType,
                                LeaderboardType lType);
    static std::string GetLBWinnerUrl(const std::string& baseUrl, LeaderboardType lType,
                                      const std::string& date);

    LeaderboardType currentType = LeaderboardType::Daily;
    bool isDataFetched = false, noDataAvailable = false;
    bool isWinnerDataFetched = false, noWinnerDataAvailable = false;
    bool isGiftWonDataFetched = false, noGiftWonDataAvailable = false;
    bool isGiftClaimedDataFetched = false, noGiftClaimedDataAvailable = false;

private:
    // Sends a request of the kind whose last one is `inFlight`, which is given up if it has not ended.
    void Replace(Network::RequestId& inFlight, HttpRequest request, Callback<const HttpReply&> onReply);

    void LeaderboardServerCallback(const HttpReply& reply);
    void WinnerDataServerCallback(const HttpReply& reply);
    void GetLBGiftWonDataFromServerCallback(const HttpReply& reply);
    void GetLBGiftClaimedDataFromServerCallback(const HttpReply& reply);

    Network::RequestId listRequest{}, winnerRequest{}, giftWonRequest{}, giftClaimedRequest{};
};

}  // namespace Tarvelo
