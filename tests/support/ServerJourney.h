// The fixture of tests that play against the embedded server and look at, or speak for, that server.
#pragma once

#include "data/profile/PlayerDataHandler.h"
#include "net/EncryptionDecryptionManager.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "tests/support/Embedded.h"
#include "tests/support/Journey.h"
#include "tools/drive/EmbeddedNetwork.h"

namespace Tarvelo {

class ServerJourney : public Journey {
protected:
    // Another television, as far as the server can tell: a guest with a socket, which keeps the last
    // message of each of `heard`.
    struct Stranger {
        std::string id;
        std::unique_ptr<SocketProbe> probe;
    };

    // Snakes and Ladders, loaded and settled.
    void SwitchToSnakesAndLadders() {
        Root().TransitToGame(Games::SNL);
        ASSERT_TRUE(
            game->WaitUntil([] { return GameControllerSNL::GetInstance() && Root().isAppInitialized; }, 30));
        game->Wait(3);
    }

    // To the main menu, connected and in step with the server, and with no request on record.
    void LaunchOnline() {
        LaunchToMenu();
        ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }));
        game->Wait(0.5);
        Wire().requests.clear();
        Wire().socketUrls.clear();
    }

    Stranger Join(const std::string& device, const std::vector<std::string>& heard = {"tableInit"}) {
        HttpRequest login{HttpMethod::Post, Origin() + "/api/v1/auth/guest", {}};
        login.SetForm(EncryptionDecryptionManager::APIFormData({{"did", device}}));
        const HttpResponse response = Server().routes.Handle(login);
        const Json answer =
            Json::parse(EncryptionDecryptionManager::DecryptedString(response.body, "test").value());
        Stranger stranger{answer.at("_id"),
                          std::make_unique<SocketProbe>(Service<Network>(), Origin(),
                                                        response.Header("authorization"), heard)};
        game->Wait(0.5);
        return stranger;
    }

    void Emit(Stranger& stranger, const std::string& event, const Json& payload) {
        stranger.probe->client.Emit(event, {{"data", Sealed(JsonText(payload))}});
        game->Wait(0.5);
    }

    static std::string Origin() { return Service<Settings>().Get("server.url"); }
    EmbeddedNetwork& Wire() const { return game->Embedded(); }
    StandIn::Server& Server() const { return Wire().Server(); }
    StandIn::Account Account() const { return Server().accounts.Get(Profile()._id); }
    static bool IsConnected() { return Root().socketHandler->isConnected; }
    int CountOf(std::string_view path) const { return static_cast<int>(Wire().RequestsTo(path).size()); }

    void Push(std::string_view eventName, const Json& payload) {
        Server().sockets.Push(Profile()._id, eventName, payload);
        game->Wait(0.5);
    }

    // Answers in the server's place whatever has `path` in its address.
    void Answer(const std::string& path, const HttpResponse& response) {
        Wire().intercept = [=](const HttpRequest& request) {
            return request.url.find(path) == std::string::npos ? std::nullopt : std::optional(response);
        };
    }

    static std::string Sealed(std::string_view json) { return EncryptionDecryptionManager::EncryptStr(json); }
    static Json PayloadOf(const HttpRequest& request) {
        const std::string sealed = FormField(DecodeForm(request.body), "data").value();
        return Json::parse(EncryptionDecryptionManager::DecryptedString(sealed, "test").value());
    }
};

}  // namespace Tarvelo
