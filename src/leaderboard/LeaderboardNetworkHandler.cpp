/*
 * Sends the leaderboard and prize requests and turns their replies into shared text plus a pair of
 * flags. A send clears its own pair, then goes through Replace, which aborts the last request of
 * that kind and keeps the new id. The callback deciphers the body through Body, stores it in
 * LeaderboardTexts() and sets the fetched flag, or sets the no-data flag when nothing usable came.
 * The two prize callbacks also accept a 304 without a body, so there a set fetched flag does not
 * prove that new text arrived. The JSON is stored unparsed.
 */
#include "leaderboard/LeaderboardNetworkHandler.h"

#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Strings.h"
#include "engine/core/Services.h"
#include "leaderboard/LBConstants.h"
#include "net/Api.h"
#include "net/NetworkHandler.h"
#include "shell/Shell.h"

namespace Tarvelo {
namespace {

using Leaderboard::IndexOf;

// The reply's object as compact JSON, when it came with a body.
std::optional<std::string> Body(const HttpReply& reply, std::string_view label) {
    // The order matters: the response is read only after IsFresh has accepted the reply, and an
    // empty body is turned away before deciphering. Callers see both cases as the same nullopt.
    if (!Api::IsFresh(reply) || reply.response->body.empty()) return std::nullopt;
    return Api::Deciphered(reply.response->body, label);
}

std::string PrizePath(std::string_view path) {
    return Root().networkHandler->loginUrl + std::string(path) + PercentEncode(Profile()._id);
}

}  // namespace

LeaderboardReplies& LeaderboardTexts() { return PerRun<LeaderboardReplies>(); }

std::string LeaderboardNetworkHandler::GetLBUrl(const std::string& baseUrl, int page, int limit,
                                                GameType gameType, LeaderboardType lType) {
    // Page 1 with 10 rows of the daily Ludo board gives "/?page=1&limit=10&gType=LUDO&lType=daily"
    // after the base.
    return fmt::format("{0}/?page={1}&limit={2}&gType={3}&lType={4}", baseUrl, page, limit,
                       Leaderboard::NameOf(gameType), Leaderboard::RequestName(lType));
}

std::string LeaderboardNetworkHandler::GetLBWinnerUrl(const std::string& baseUrl, LeaderboardType lType,
                                                      const std::string& date) {
    // Here the period goes out as its enum index, not as the name that GetLBUrl sends: weekly is
    // lType=1. Reordering LeaderboardType would therefore change what this request asks for.
    return fmt::format("{0}/?lType={1}&date={2}", baseUrl, IndexOf(lType), PercentEncode(date));
}

void LeaderboardNetworkHandler::SendRequest(int pageIndex, int maxItemPerPage, GameType gameType,
                                            LeaderboardType lType) {
    // Both flags drop before the send, so a poller cannot take the previous outcome for this one.
    // Both false means that the answer is still awaited.
    isDataFetched = noDataAvailable = false;
    currentType = lType;
    HttpRequest request = Api::Request(HttpMethod::Get, "");
    // The empty path leaves the API's base address in request.url, and the endpoint and query are
    // then built onto it.
    request.url = GetLBUrl(request.url + "/lb/list", pageIndex, maxItemPerPage, gameType, lType);
    Log::Debug("<color=yellow>LB URL : {0}</color>", request.url);
    Replace(listRequest, std::move(request), {this, &LeaderboardNetworkHandler::LeaderboardServerCallback});
}

void LeaderboardNetworkHandler::SendRequestForWinnerData(LeaderboardType lType, const std::string& date) {
    isWinnerDataFetched = noWinnerDataAvailable = false;
    currentType = lType;
    HttpRequest request = Api::Request(HttpMethod::Get, "");
    request.url = GetLBWinnerUrl(request.url + "/lb/winners", lType, date);
    Replace(winnerRequest, std::move(request), {this, &LeaderboardNetworkHandler::WinnerDataServerCallback});
}

void LeaderboardNetworkHandler::GetLBGiftWonDataFromServer() {
    isGiftWonDataFetched = noGiftWonDataAvailable = false;
    Log::Debug("<color=yellow> Won - My UserId : {}</color>", Profile()._id);
    Replace(giftWonRequest, {HttpMethod::Get, PrizePath("/lb/reward")},
            {this, &LeaderboardNetworkHandler::GetLBGiftWonDataFromServerCallback});
}

void LeaderboardNetworkHandler::GetLBGiftClaimedDataFromServer() {
    isGiftClaimedDataFetched = noGiftClaimedDataAvailable = false;
    Log::Debug("<color=orange> Claimed - My UserID : {}</color>", Profile()._id);
    Replace(giftClaimedRequest, {HttpMethod::Get, PrizePath("/lb/reward/claimed")},
            {this, &LeaderboardNetworkHandler::GetLBGiftClaimedDataFromServerCallback});
}

void LeaderboardNetworkHandler::Replace(Network::RequestId& inFlight, HttpRequest request,
                                        Callback<const HttpReply&> onReply) {
    Network& network = Service<Network>();
    // The abort has to come before the assignment below, which overwrites the only id by which the
    // older request can be reached.
    network.Abort(inFlight);
    inFlight = network.Send(std::move(request), std::move(onReply));
}

void LeaderboardNetworkHandler::LeaderboardServerCallback(const HttpReply& reply) {
    const std::optional<std::string> text = Body(reply, "LeaderboardServerCallback");
    noDataAvailable = !text;
    if (!text) return;
    // The slot follows currentType as it stands when the reply arrives; the period is not read
    // from the reply.
    LeaderboardTexts().lists[IndexOf(currentType)] = *text;
    isDataFetched = true;
}

void LeaderboardNetworkHandler::WinnerDataServerCallback(const HttpReply& reply) {
    const std::optional<std::string> text = Body(reply, "WinnerDataServerCallback");
    noWinnerDataAvailable = !text;
    if (!text) return;
    LeaderboardTexts().winners[IndexOf(currentType)] = *text;
    isWinnerDataFetched = true;
}

void LeaderboardNetworkHandler::GetLBGiftWonDataFromServerCallback(const HttpReply& reply) {
    Log::Debug("<color=yellow> StatusCode : </color>{}", Api::StatusOf(reply));
    // 304 is HTTP's "Not Modified": an answer without new content, which counts as success here
    // even when Body yields nothing.
    const bool isUnchanged = Api::StatusOf(reply) == 304;
    // Saved prizes are kept on a 304 only if there are some. With none saved, a body that came
    // along is still stored below.
    const bool keepsSaved = isUnchanged && !LBConstants::Current().giftsWonData.data.empty();
    std::optional<std::string> text = Body(reply, "GetLBGiftWonDataFromServerCallback");
    if (keepsSaved) text = text.value_or(LeaderboardTexts().giftWon);
    if (!text && !isUnchanged) {
        noGiftWonDataAvailable = true;
        isGiftWonDataFetched = false;
        return;
    }
    if (text && !keepsSaved) LeaderboardTexts().giftWon = *text;
    noGiftWonDataAvailable = false;
    isGiftWonDataFetched = true;
    // The winner marks of both games are cleared only on success; the failure path returns earlier
    // and leaves them set.
    LBConstants::IsMeAsLBWinnerSNL.Set(0);
    LBConstants::IsMeAsLBWinnerLudo.Set(0);
}

void LeaderboardNetworkHandler::GetLBGiftClaimedDataFromServerCallback(const HttpReply& reply) {
    Log::Debug("<color=orange> StatusCode : </color>{}", Api::StatusOf(reply));
    const bool isUnchanged = Api::StatusOf(reply) == 304;
    const std::optional<std::string> text = Body(reply, "GetLBGiftClaimedDataFromServerCallback");
    // As with the won prizes, a missing body is a failure unless the status is 304.
    if (!text && !isUnchanged) {
        noGiftClaimedDataAvailable = true;
        isGiftClaimedDataFetched = false;
        return;
    }
    // The text is replaced unless the server reports no change and claimed prizes are already
    // saved. A 304 without a body leaves the old text but still ends as fetched.
    if (text && !(isUnchanged && !LBConstants::Current().giftsClaimedData.data.empty())) {
        LeaderboardTexts().giftClaimed = *text;
    }
    noGiftClaimedDataAvailable = false;
    isGiftClaimedDataFetched = true;
}

}  // namespace Tarvelo
