#include "server/program/Listener.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>

#include "engine/base/Log.h"

namespace Tarvelo::StandIn {
namespace {

constexpr std::chrono::milliseconds kTick{50};

// Qt gathers a request of any size before it shows it to us, so the bytes are counted as they arrive.
// An upgrade to WebSocket, which has limits of its own, disconnects the count with all other receivers.
class GuardedSocket final : public QTcpSocket {
public:
    explicit GuardedSocket(QObject* parent) : QTcpSocket(parent) {
        connect(this, &QTcpSocket::readyRead, this, &GuardedSocket::Count);
    }

    void StartNextRequest() { received = 0; }

private:
    static constexpr qint64 kLargestRequest = 4 * kMaxMessageSize;

    void Count() {
        received += bytesAvailable();
        if (received <= kLargestRequest) return;
        Log::Warning("Server: an oversized request was dropped");
        abort();
    }

    qint64 received = 0;
};

class GuardedServer final : public QTcpServer {
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new GuardedSocket(this);
        socket->setSocketDescriptor(descriptor);
        addPendingConnection(socket);
    }
};

class WebSocketPeer final : public Peer {
public:
    explicit WebSocketPeer(std::unique_ptr<QWebSocket> socket) : socket(socket.release()) {}

    ~WebSocketPeer() override {
        socket->disconnect();
        socket->close();
    }

    void Send(std::string_view frame) override {
        // A client that has stopped reading is not buffered for without end.
        constexpr qint64 kLargestBacklog = 4 << 20;
        if (socket->bytesToWrite() > kLargestBacklog) return socket->abort();
        socket->sendTextMessage(QString::fromUtf8(frame));
    }

private:
    // The hub may end a connection from inside one of the socket's own signals.
    QScopedPointer<QWebSocket, QScopedPointerDeleteLater> socket;
};

std::optional<HttpMethod> MethodOf(const QHttpServerRequest& request) {
    switch (request.method()) {
        case QHttpServerRequest::Method::Get: return HttpMethod::Get;
        case QHttpServerRequest::Method::Post: return HttpMethod::Post;
        case QHttpServerRequest::Method::Put: return HttpMethod::Put;
        case QHttpServerRequest::Method::Delete: return HttpMethod::Delete;
        default: return std::nullopt;
    }
}

// The host that a client claims to have asked is of no interest.
std::string AddressOf(const QUrl& url) {
    return "http://server" + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString();
}

}  // namespace

Listener::Listener(Server& server, const QHostAddress& address, quint16 port) : server(server) {
    auto tcp = std::make_unique<GuardedServer>();
    if (!tcp->listen(address, port)) {
        throw std::runtime_error(
            fmt::format("Port {} cannot be used: {}", port, tcp->errorString().toStdString()));
    }
    bind(tcp.release());
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &Listener::AcceptWebSockets);
    ticker.callOnTimeout([&server] { server.Tick(); });
    ticker.start(kTick);
}

bool Listener::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    static_cast<GuardedSocket*>(socket)->StartNextRequest();
    // Qt asks here first, and answers the upgrade itself.
    if (request.value("upgrade").toLower() == "websocket") return true;
    const std::optional<HttpMethod> method = MethodOf(request);
    if (!method) return false;

    HttpRequest http{*method, AddressOf(request.url()), {}, request.body().toStdString()};
    for (const auto& [name, value] : request.headers()) http.headers.emplace_back(name, value);
    const HttpResponse response = server.routes.Handle(http);

    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
    for (const auto& [name, value] : response.headers) responder.writeHeader(name.c_str(), value.c_str());
    responder.writeHeader("Content-Length", QByteArray::number(qulonglong{response.body.size()}));
    responder.writeBody(QByteArray::fromStdString(response.body));
    return true;
}

void Listener::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::MethodNotAllowed);
}

void Listener::AcceptWebSockets() {
    while (std::unique_ptr<QWebSocket> owned = nextPendingWebSocketConnection()) {
        QWebSocket* socket = owned.get();
        socket->setMaxAllowedIncomingFrameSize(kMaxMessageSize);
        socket->setMaxAllowedIncomingMessageSize(kMaxMessageSize);
        SocketHub& hub = server.sockets;
        const auto id =
            hub.Open(AddressOf(socket->requestUrl()), std::make_unique<WebSocketPeer>(std::move(owned)),
                     socket->peerAddress().toString().toStdString());
        connect(socket, &QWebSocket::textMessageReceived, this,
                [&hub, id](const QString& frame) { hub.Receive(id, frame.toStdString()); });
        // Queued, because sending can cause it.
        connect(
            socket, &QWebSocket::disconnected, this, [&hub, id] { hub.Close(id); }, Qt::QueuedConnection);
    }
}

}  // namespace Tarvelo::StandIn
