// Puts a Server on a TCP port, for HTTP and WebSocket alike, and keeps it ticking. Given a certificate, the
// same port speaks HTTPS and WSS instead.
//
// The tables' timers wake it when the earliest of them is due, and not before; the rest ticks once a second.
// The sockets' events are served in turn, one of each socket at a time, so that one socket's stream cannot
// hold up the others; a socket whose events pile up beyond what any game sends at once is closed, and so is a
// connection that leaves unread more than any game does.
//
// No client may hold what others need: each connection has its time to send a request's head, to finish the
// request and to stay idle between requests, and the connections are capped, in all and for each address.
// A connection beyond a cap is closed at once.
#pragma once

#include <QAbstractHttpServer>
#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>
#include <deque>

#include "server/Server.h"

namespace Tarvelo::StandIn {

struct ConnectionLimits {
    int most = 2000;
    int mostPerAddress = 50;
    // From a request's first byte, or the connection's opening, to the end of its head.
    std::chrono::milliseconds headTime{10'000};
    // From the end of the head to the end of the body.
    std::chrono::milliseconds bodyTime{60'000};
    // From an answer to the next request's first byte.
    std::chrono::milliseconds idleTime{60'000};
};

class Listener final : public QAbstractHttpServer {
public:
    // Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
    Listener(Server& server, const QHostAddress& address, quint16 port, const ConnectionLimits& limits = {},
             const std::optional<QSslConfiguration>& tls = std::nullopt);

    quint16 Port() { return serverPorts().front(); }

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void AcceptWebSockets();
    void Queue(SocketHub::ConnectionId id, QWebSocket& socket, const QString& frame);
    void EndWhenServed(SocketHub::ConnectionId id);
    void ServeARound();
    void WakeWhenDue();

    struct Inbox {
        std::deque<std::string> frames;
        bool hasEnded = false;
    };

    Server& server;
    QTimer slowTicker;
    QTimer dueTimer;
    QTimer serving;
    std::map<SocketHub::ConnectionId, Inbox> inboxes;
    // The sockets that have frames waiting, in the order of their turns.
    std::deque<SocketHub::ConnectionId> turns;
};

// The certificate and key of PEM files, for the Listener. Throws std::runtime_error when either is unusable.
QSslConfiguration ReadTlsFiles(const QString& certificateFile, const QString& keyFile);

}  // namespace Tarvelo::StandIn
