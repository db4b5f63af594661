// For tests of the wire and of the server: the stand-in server in this process, and clients to talk to it.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/Application.h"
#include "engine/net/SocketIoClient.h"
#include "tools/drive/EmbeddedNetwork.h"

namespace Tarvelo {

std::string ReadAsset(const std::string& path);

// A socket.io client that notes all that happens to it.
class SocketProbe : public Object {
public:
    SocketProbe(Network& network, const std::string& origin, const std::string& token,
                const std::vector<std::string>& eventNames);

    int Count(const std::string& entry) const { return static_cast<int>(std::ranges::count(history, entry)); }

    SocketIoClient client;
    // "connected", "disconnected", "failed", "refused" and the names of events, oldest first.
    std::vector<std::string> history;
    std::map<std::string, Json> lastArguments;
    std::string refusal;
};

class EmbeddedTest : public testing::Test, public Object {
protected:
    struct Player {
        std::string id;
        std::string token;
    };

    StandIn::Server& Server() { return embedded->Server(); }
    // Polls ten times for each second.
    void Wait(double seconds);

    // `path` is below /api/v1.
    HttpRequest ApiRequest(HttpMethod method, const std::string& path, const std::string& token,
                           const HttpForm& form);
    HttpResponse Call(HttpMethod method, const std::string& path, const std::string& token,
                      const HttpForm& form = {});
    HttpForm Sealed(const Json& payload);
    Json Opened(const std::string& payload) const;
    Player LogIn(const std::string& deviceId);
    // Listens to the pushes that every player gets, and waits for the outcome.
    std::unique_ptr<SocketProbe> Connect(const std::string& token);

    QTemporaryDir folder;
    VirtualClock clock{FromUnixMilliseconds(1'800'000'000'000)};
    Random random;
    const Settings settings = DefaultSettings();
    const std::string origin = settings.Get("server.url");
    const PayloadCipher cipher{settings};
    const std::shared_ptr<EmbeddedNetwork> embedded = std::make_shared<EmbeddedNetwork>(
        StandIn::Environment{clock, Random(1), settings, folder.path().toStdString(), ReadAsset});
    Network network{clock, embedded};
};

}  // namespace Tarvelo
