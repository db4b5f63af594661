#include "server/program/Listener.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QWebSocket>

#include "engine/base/Log.h"

namespace Tarvelo::StandIn {
namespace {

constexpr std::chrono::milliseconds kSlowTick{1000};
// No game sends as many events at once; a socket with more waiting is flooding.
constexpr std::size_t kMostWaitingFrames = 64;
// What may wait for a client to read it. A game reads what it is sent, and asks again only once it has read
// the answer; more than this waits only for a client that asks, or pings, and never reads.
constexpr qint64 kMostUnsent = 4 << 20;

// Qt gathers a request of any size before it shows it to us, so the bytes are counted as they arrive, and the
// head's end is looked for to time it. An upgrade to WebSocket, which has limits and a heartbeat of its own,
// disconnects the count with all other receivers and stops the clock.
class GuardedSocket final : public QSslSocket {
public:
    GuardedSocket(QObject* parent, const ConnectionLimits& limits) : QSslSocket(parent), limits(limits) {
        connect(this, &QTcpSocket::readyRead, this, &GuardedSocket::Count);
        deadline.setSingleShot(true);
        deadline.callOnTimeout(this, &GuardedSocket::OnDeadline);
        deadline.start(limits.headTime);
    }

    // The base's destructor closes a connection still open and says so, when this is no longer a whole
    // socket: what this socket itself listens for must not hear it.
    ~GuardedSocket() override { disconnect(this, &QAbstractSocket::disconnected, this, nullptr); }

    // The HTTP server has it, and deletes it when it is over.
    bool isHandedOver = false;

    void StartNextRequest() {
        received = 0;
        phase = Phase::Idle;
        deadline.start(limits.idleTime);
    }
    void Upgrade() { deadline.stop(); }

protected:
    // All that the connection sends comes through here: answers, WebSocket frames, and the pongs that Qt
    // sends by itself for a WebSocket's pings, which a client may send without end. Under TLS, what waits
    // is mostly enciphered already.
    qint64 writeData(const char* data, qint64 length) override {
        if (bytesToWrite() + encryptedBytesToWrite() <= kMostUnsent)
            return QSslSocket::writeData(data, length);
        if (!isLetGo) {
            isLetGo = true;
            Log::Warning("Server: a client that left too much unread was let go");
            // Not from inside whatever is writing.
            QMetaObject::invokeMethod(this, &QAbstractSocket::abort, Qt::QueuedConnection);
        }
        return -1;
    }

private:
    enum class Phase { Idle, Head, Body };

    static constexpr qint64 kLargestRequest = 4 * kMaxMessageSize;
    static constexpr qint64 kLargestHead = 32 << 10;
    static constexpr std::string_view kHeadEnd = "\r\n\r\n";

    void Count() {
        const qint64 arrived = bytesAvailable();
        if (phase == Phase::Idle) {
            phase = Phase::Head;
            seam.clear();
            deadline.start(limits.headTime);
        }
        if (phase == Phase::Head) FindHeadEnd(arrived);
        received += arrived;
        if (received <= kLargestRequest && (phase != Phase::Head || received <= kLargestHead)) return;
        Log::Warning("Server: an oversized request was dropped");
        abort();
    }

    // What has arrived is still unread, since this receiver comes before the HTTP server's.
    void FindHeadEnd(qint64 arrived) {
        const QByteArray bytes = seam + peek(std::min(arrived, kLargestHead));
        if (!bytes.contains(QByteArrayView(kHeadEnd.data(), std::ssize(kHeadEnd)))) {
            seam = bytes.right(std::ssize(kHeadEnd) - 1);
            return;
        }
        phase = Phase::Body;
        deadline.start(limits.bodyTime);
    }

    void OnDeadline() {
        Log::Debug("Server: a connection that took too long was closed");
        abort();
        if (!isHandedOver) deleteLater();
    }

    const ConnectionLimits limits;
    QTimer deadline;
    Phase phase = Phase::Idle;
    QByteArray seam;
    qint64 received = 0;
    bool isLetGo = false;
};

struct Counts {
    int total = 0;
    std::map<QString, int> perAddress;
};

// Counts its socket for as long as the socket lives. A child, since an upgrade to WebSocket disconnects the
// socket's signals, and the socket may outlive the server that accepted it.
class Counted final : public QObject {
public:
    Counted(QTcpSocket* socket, std::shared_ptr<Counts> counts, QString address)
        : QObject(socket), counts(std::move(counts)), address(std::move(address)) {
        ++this->counts->total;
        ++this->counts->perAddress[this->address];
    }
    ~Counted() override {
        --counts->total;
        if (--counts->perAddress[address] == 0) counts->perAddress.erase(address);
    }

private:
    const std::shared_ptr<Counts> counts;
    const QString address;
};

// Counts the connections and closes those beyond the caps. When the process has no descriptor left for a new
// one, it stops accepting for a moment rather than try again at once.
//
// Qt accepts all that wait in one go. Each is only noted then, and made a socket a few at a time between
// turns of the loop: a crowd that came at once, which took the server tens of milliseconds to set up, would
// hold up every table's turn meanwhile.
class GuardedServer final : public QTcpServer {
public:
    GuardedServer(const ConnectionLimits& limits, std::optional<QSslConfiguration> tls)
        : limits(limits), tls(std::move(tls)) {
        connect(this, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError error) {
            Log::Warning("Server: no connection can be accepted now ({}); trying again in a second",
                         static_cast<int>(error));
            pauseAccepting();
            QTimer::singleShot(kAcceptRetry, this, &QTcpServer::resumeAccepting);
        });
        settingUp.setSingleShot(true);
        settingUp.callOnTimeout(this, &GuardedServer::SetUpAFew);
        // The kernel keeps as many waiting for the server to accept them as the caps would take, rather than
        // Qt's fifty. Beyond those it drops each handshake, which the client tries again only a second later,
        // then three: a crowd that came at once held up with it whoever came after.
        setListenBacklogSize(std::max(limits.most, kLeastBacklog));
    }

    ~GuardedServer() override {
        for (const Accepted& accepted : waiting) ::close(accepted.descriptor);
    }

private:
    static constexpr std::chrono::milliseconds kAcceptRetry{1000};
    static constexpr int kSetUpAtOnce = 16;
    static constexpr int kLeastBacklog = 50;

    struct Accepted {
        int descriptor;
        QString address;
    };

    void incomingConnection(qintptr descriptor) override {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        const bool isKnown =
            getpeername(static_cast<int>(descriptor), reinterpret_cast<sockaddr*>(&peer), &length) == 0;
        const QString address = isKnown ? QHostAddress(reinterpret_cast<sockaddr*>(&peer)).toString() : "";
        const auto& perAddress = counts->perAddress;
        const auto same = perAddress.find(address);
        if (!isKnown || counts->total >= limits.most ||
            (same != perAddress.end() && same->second >= limits.mostPerAddress)) {
            Log::Debug("Server: a connection beyond the caps was closed");
            Refuse(static_cast<int>(descriptor));
            return;
        }
        // Counted from now, so that the caps hold for those still waiting.
        ++counts->total;
        ++counts->perAddress[address];
        waiting.push_back({static_cast<int>(descriptor), address});
        if (!settingUp.isActive()) settingUp.start(0);
    }

    void SetUpAFew() {
        for (int count = 0; count < kSetUpAtOnce && !waiting.empty(); ++count) {
            const Accepted accepted = std::move(waiting.front());
            waiting.pop_front();
            --counts->total;
            if (--counts->perAddress[accepted.address] == 0) counts->perAddress.erase(accepted.address);
            SetUp(accepted);
        }
        if (!waiting.empty()) settingUp.start(0);
    }

    void SetUp(const Accepted& accepted) {
        auto* socket = new GuardedSocket(this, limits);
        if (!socket->setSocketDescriptor(accepted.descriptor)) {
            ::close(accepted.descriptor);
            delete socket;
            return;
        }
        new Counted(socket, counts, accepted.address);
        // Each frame goes out as it is written. Held back behind one not yet acknowledged, it would wait for
        // the client's delayed acknowledgement, some 40 ms, which the turns and the chat of a table felt.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (!tls) return HandOver(socket);
        socket->setSslConfiguration(*tls);
        connect(socket, &QTcpSocket::disconnected, socket, [socket] {
            if (!socket->isHandedOver) socket->deleteLater();
        });
        connect(socket, &QSslSocket::encrypted, this, [this, socket] { HandOver(socket); });
        socket->startServerEncryption();
    }

    void HandOver(GuardedSocket* socket) {
        socket->isHandedOver = true;
        addPendingConnection(socket);
    }

    // A plain client is told why; one that expects TLS only sees the connection end.
    void Refuse(int descriptor) const {
        if (!tls) {
            constexpr std::string_view kFull =
                "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            [[maybe_unused]] const auto sent = ::send(descriptor, kFull.data(), kFull.size(), MSG_DONTWAIT);
        }
        ::close(descriptor);
    }

    const ConnectionLimits limits;
    const std::optional<QSslConfiguration> tls;
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
    std::deque<Accepted> waiting;
    QTimer settingUp;
};

class WebSocketPeer final : public Peer {
public:
    explicit WebSocketPeer(std::unique_ptr<QWebSocket> socket) : socket(socket.release()) {}

    ~WebSocketPeer() override {
        socket->disconnect();
        socket->close();
    }

    void Send(std::string_view frame) override { socket->sendTextMessage(QString::fromUtf8(frame)); }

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

Listener::Listener(Server& server, const QHostAddress& address, quint16 port, const ConnectionLimits& limits,
                   const std::optional<QSslConfiguration>& tls)
    : server(server) {
    auto tcp = std::make_unique<GuardedServer>(limits, tls);
    if (!tcp->listen(address, port)) {
        throw std::runtime_error(
            fmt::format("Port {} cannot be used: {}", port, tcp->errorString().toStdString()));
    }
    bind(tcp.release());
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &Listener::AcceptWebSockets);
    slowTicker.callOnTimeout(this, [this] {
        this->server.TickSlowly();
        WakeWhenDue();
    });
    slowTicker.start(kSlowTick);
    dueTimer.setSingleShot(true);
    dueTimer.setTimerType(Qt::PreciseTimer);
    dueTimer.callOnTimeout(this, [this] {
        this->server.TickTables();
        WakeWhenDue();
    });
    serving.setSingleShot(true);
    serving.callOnTimeout(this, &Listener::ServeARound);
}

bool Listener::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    auto* guarded = static_cast<GuardedSocket*>(socket);
    guarded->StartNextRequest();
    // Qt asks here first, and answers the upgrade itself.
    if (request.value("upgrade").toLower() == "websocket") {
        guarded->Upgrade();
        return true;
    }
    const std::optional<HttpMethod> method = MethodOf(request);
    if (!method) return false;

    HttpRequest http{*method, AddressOf(request.url()), {}, request.body().toStdString()};
    for (const auto& [name, value] : request.headers()) http.headers.emplace_back(name, value);
    const HttpResponse response = server.routes.Handle(http);
    WakeWhenDue();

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
                [this, id, socket](const QString& frame) { Queue(id, *socket, frame); });
        // Queued, because sending can cause it.
        connect(
            socket, &QWebSocket::disconnected, this, [this, id] { EndWhenServed(id); }, Qt::QueuedConnection);
        WakeWhenDue();
    }
}

void Listener::Queue(SocketHub::ConnectionId id, QWebSocket& socket, const QString& frame) {
    Inbox& inbox = inboxes[id];
    if (inbox.frames.size() >= kMostWaitingFrames) {
        Log::Warning("Server: a socket that sent faster than it was served was closed");
        inboxes.erase(id);
        return socket.abort();
    }
    if (inbox.frames.empty()) turns.push_back(id);
    inbox.frames.push_back(frame.toStdString());
    if (!serving.isActive()) serving.start(0);
}

// What it sent before it ended is still served.
void Listener::EndWhenServed(SocketHub::ConnectionId id) {
    const auto found = inboxes.find(id);
    if (found != inboxes.end() && !found->second.frames.empty()) {
        found->second.hasEnded = true;
        return;
    }
    inboxes.erase(id);
    server.sockets.Close(id);
}

// One frame of each socket that has one. Between rounds, Qt reads the sockets again.
void Listener::ServeARound() {
    for (std::size_t turn = turns.size(); turn > 0; --turn) {
        const SocketHub::ConnectionId id = turns.front();
        turns.pop_front();
        const auto found = inboxes.find(id);
        if (found == inboxes.end() || found->second.frames.empty()) continue;
        const std::string frame = std::move(found->second.frames.front());
        found->second.frames.pop_front();
        if (!found->second.frames.empty()) turns.push_back(id);
        server.sockets.Receive(id, frame);

        // Only sockets with frames waiting have an inbox.
        const auto served = inboxes.find(id);
        if (served == inboxes.end() || !served->second.frames.empty()) continue;
        const bool hasEnded = served->second.hasEnded;
        inboxes.erase(served);
        if (hasEnded) server.sockets.Close(id);
    }
    if (!turns.empty()) serving.start(0);
    WakeWhenDue();
}

void Listener::WakeWhenDue() {
    const std::optional<DateTime> due = server.TablesDueAt();
    if (!due) return dueTimer.stop();
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - server.clock.UtcNow());
    const auto interval = std::max(wait, std::chrono::milliseconds(0));
    // Only when it changes, so that a stream of events does not keep putting the timer off.
    if (dueTimer.isActive() && std::chrono::milliseconds(dueTimer.remainingTime()) <= interval) return;
    dueTimer.start(interval);
}

QSslConfiguration ReadTlsFiles(const QString& certificateFile, const QString& keyFile) {
    const auto read = [](const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(path.toStdString() + " cannot be read");
        return file.readAll();
    };
    const QList<QSslCertificate> chain = QSslCertificate::fromData(read(certificateFile), QSsl::Pem);
    if (chain.isEmpty())
        throw std::runtime_error(certificateFile.toStdString() + " holds no PEM certificate");
    const QByteArray keyText = read(keyFile);
    QSslKey key(keyText, QSsl::Ec, QSsl::Pem);
    if (key.isNull()) key = QSslKey(keyText, QSsl::Rsa, QSsl::Pem);
    if (key.isNull()) throw std::runtime_error(keyFile.toStdString() + " holds no PEM key of RSA or EC");

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

}  // namespace Tarvelo::StandIn
