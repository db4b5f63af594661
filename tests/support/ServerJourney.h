// The fixture of tests that play against the embedded server and look at, or speak for, that server.
#pragma once

#include "data/profile/PlayerDataHandler.h"
#include "net/EncryptionDecryptionManager.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "tests/support/Journey.h"
#include "tools/drive/EmbeddedNetwork.h"

namespace Tarvelo {

class ServerJourney : public Journey {
protected:
    // To the main menu, connected and in step with the server, and with no request on record.
    void LaunchOnline() {
        LaunchToMenu();
        ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }));
        game->Wait(0.5);
        Wire().requests.clear();
        Wire().socketUrls.clear();
    }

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
