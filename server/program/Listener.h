// Puts a Server on a TCP port, for HTTP and WebSocket alike, and keeps it ticking.
#pragma once

#include <QAbstractHttpServer>
#include <QTimer>

#include "server/Server.h"

namespace Tarvelo::StandIn {

class Listener final : public QAbstractHttpServer {
public:
    // Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
    Listener(Server& server, const QHostAddress& address, quint16 port);

    quint16 Port() { return serverPorts().front(); }

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void AcceptWebSockets();

    Server& server;
    QTimer ticker;
};

}  // namespace Tarvelo::StandIn
