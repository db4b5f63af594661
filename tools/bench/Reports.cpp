// One guest sends the reports that a hostile client would: two billion gems, the least int of coins, and a
// hundred reports of a game's win within a minute. Each answer's status is counted, and the wallet is read
// back, so that the figures show the bounds as the server keeps them.
#include "tools/bench/Reports.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "app/Application.h"
#include "engine/base/Random.h"
#include "server/core/Payloads.h"
#include "tools/bench/EventLoop.h"

namespace Tarvelo {
namespace {

constexpr int kWins = 100;
constexpr int kWinCoins = 500;

struct Answer {
    int status = 0;
    QByteArray body;
    QByteArray token;
};

class Client {
public:
    explicit Client(const std::string& url)
        : address(QString::fromStdString(url)), payloads(DefaultSettings()) {}

    Answer Send(const QByteArray& verb, const char* path, const Json& payload) {
        QNetworkRequest request(address.resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        if (!token.isEmpty()) request.setRawHeader("authorization", "Bearer " + token);
        const QByteArray form =
            payload.is_null()
                ? QByteArray()
                : "data=" + QUrl::toPercentEncoding(QString::fromStdString(payloads.Seal(payload)));
        QNetworkReply* reply = web.sendCustomRequest(request, verb, form);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                      reply->rawHeader("authorization")};
        reply->deleteLater();
        return answer;
    }

    Json Wallet() {
        const Answer answer = Send("GET", "/api/v1/player/profile", Json());
        const Json profile = payloads.Open(answer.body.toStdString());
        return {{"coins", profile.at("nTotalChips")}, {"gems", profile.at("nTotalGems")}};
    }

    QUrl address;
    StandIn::Payloads payloads;
    QNetworkAccessManager web;
    QByteArray token;
};

}  // namespace

Json MeasureReports(const std::string& url) {
    EnsureApplication();
    Client client(url);
    client.token = client.Send("POST", "/api/v1/auth/guest", {{"did", "bench-reports"}}).token;
    if (client.token.isEmpty()) throw std::runtime_error("the guest could not log in");
    const Json before = client.Wallet();
    const auto report = [&](const Json& changes) {
        return client.Send("PUT", "/api/v1/player/profile", changes).status;
    };
    const int gems = report({{"nGems", "2000000000"}});
    const int leastCoins = report({{"nChips", std::to_string(std::numeric_limits<int>::min())}});
    std::map<int, int> wins;
    for (int win = 0; win < kWins; ++win)
        ++wins[report({{"sReportId", fmt::format("win{}", win)}, {"nChips", std::to_string(kWinCoins)}})];
    Json statuses = Json::object();
    for (const auto& [status, count] : wins) statuses[std::to_string(status)] = count;
    return {{"before", before},       {"after", client.Wallet()},
            {"gemsStatus", gems},     {"leastCoinsStatus", leastCoins},
            {"wins", kWins},          {"winCoins", kWinCoins},
            {"winStatuses", statuses}};
}

}  // namespace Tarvelo
