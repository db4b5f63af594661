#include "tests/support/Embedded.h"

#include <QFile>

namespace Tarvelo {

std::string ReadAsset(const std::string& path) {
    QFile file(QString::fromStdString(":/" + path));
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

SocketProbe::SocketProbe(Network& network, const std::string& origin, const std::string& token,
                         const std::vector<std::string>& eventNames)
    : client(network, origin + "/v1/socket.io/", {.query = {{"t", token}}}) {
    client.connected.Add(this, [this] { history.push_back("connected"); });
    client.disconnected.Add(this, [this] { history.push_back("disconnected"); });
    client.failed.Add(this, [this](const SocketError& error) {
        // An error that the server itself sent counts as a refusal, and its message is kept; other
        // errors are noted as "failed" and leave `refusal` as it was.
        const bool isRefusal = error.code == SocketError::Code::Server;
        history.push_back(isRefusal ? "refused" : "failed");
        if (isRefusal) refusal = error.message;
    });
    for (const std::string& name : eventNames) {
        // The name is captured by value, because the handler outlives the list of names that the
        // constructor was given.
        client.On(name, {this, [this, name](const SocketMessage& message) {
                             history.push_back(name);
                             lastArguments[name] = message.arguments;
                         }});
    }
}

// The clock moves before each poll, so that the poll sees the new time. Half a second makes five
// rounds; less than 0.05 seconds rounds to none.
void EmbeddedTest::Wait(double seconds) {
    for (int tenth = 0; tenth < std::lround(seconds * 10); ++tenth) {
        clock.Advance(FromSeconds(0.1));
        network.Poll();
    }
}

HttpRequest EmbeddedTest::ApiRequest(HttpMethod method, const std::string& path, const std::string& token,
                                     const HttpForm& form) {
    // As the game does with the profile, this claims JSON and sends a form.
    HttpRequest request{method, origin + "/api/v1" + path, {{"Content-Type", "application/json"}}};
    // The token is kept bare and gets its "Bearer " here. An empty one sends no such header, which
    // is how LogIn calls before it has a token.
    if (!token.empty()) request.headers.emplace_back("authorization", "Bearer " + token);
    request.SetForm(form);
    return request;
}

HttpResponse EmbeddedTest::Call(HttpMethod method, const std::string& path, const std::string& token,
                                const HttpForm& form) {
    return Server().routes.Handle(ApiRequest(method, path, token, form));
}

HttpForm EmbeddedTest::Sealed(const Json& payload) {
    return {{"data", cipher.Encrypt(JsonText(payload), random)}};
}

// A payload that yields no text throws at value(), which fails the test there and not at some
// later comparison.
Json EmbeddedTest::Opened(const std::string& payload) const {
    return Json::parse(cipher.Decrypt(payload).value());
}

// The id comes from the sealed body, but the token from the answer's authorization header.
EmbeddedTest::Player EmbeddedTest::LogIn(const std::string& deviceId) {
    const HttpResponse response = Call(HttpMethod::Post, "/auth/guest", "", Sealed({{"did", deviceId}}));
    return {Opened(response.body).at("_id"), response.Header("authorization")};
}

std::unique_ptr<SocketProbe> EmbeddedTest::Connect(const std::string& token) {
    auto probe = std::make_unique<SocketProbe>(
        network, origin, token, std::vector<std::string>{"userData", "generalNotification", "autoLogout"});
    Wait(0.5);
    return probe;
}

}  // namespace Tarvelo
