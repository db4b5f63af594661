/*
 * Carries HTTP and WebSocket traffic over Qt for callers who poll instead of being called back.
 * Fetch and OpenWebSocket start the work and return at once; what arrives is buffered until the
 * caller asks for it. Nothing moves unless Qt's events are processed, by a running loop or by
 * Pump. MakeSystemTransport settles the TLS setup once, and requests and sockets share it.
 */
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QThread>
#include <QWebSocket>
#include <algorithm>
#include <deque>
#include <optional>

#include "engine/base/Log.h"
#include "engine/net/Transport.h"

namespace Tarvelo {
namespace {

QByteArray Bytes(std::string_view text) { return {text.data(), static_cast<qsizetype>(text.size())}; }
QUrl ToQUrl(const std::string& url) { return QUrl(QString::fromStdString(url)); }

// Qt reports an error for every status of 400 or more, but those responses are complete.
bool IsBrokenOff(QNetworkReply::NetworkError error) {
    // Qt groups its error numbers, and those made from a status start at ContentAccessDenied. A
    // 404 becomes ContentNotFoundError, above that bound, so its response counts as complete; a
    // refused connection or an abort lies below. ProtocolFailure lies above as well but means a
    // reply that could not be parsed.
    const bool isFromStatus =
        error >= QNetworkReply::ContentAccessDenied && error != QNetworkReply::ProtocolFailure;
    return error != QNetworkReply::NoError && !isFromStatus;
}

class QtTransfer final : public HttpTransfer {
public:
    explicit QtTransfer(QNetworkReply* started) : reply(started) {
        QObject::connect(started, &QNetworkReply::readyRead, started, [started] {
            // Nothing reads the reply before TakeResponse, so bytesAvailable() is the whole body
            // so far. abort() finishes the reply with an error, for which TakeResponse returns
            // nothing.
            if (std::cmp_less_equal(started->bytesAvailable(), Transport::kMaxBodySize)) return;
            Log::Warning("An oversized reply was dropped");
            started->abort();
        });
    }

    bool IsOver() const override { return reply->isFinished(); }

    std::optional<HttpResponse> TakeResponse() override {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The status is 0 when no HTTP response came at all.
        if (status == 0 || IsBrokenOff(reply->error())) return std::nullopt;
        // This drains the reply, so a second call would find no body.
        HttpResponse response{status, reply->readAll().toStdString()};
        for (const auto& [name, value] : reply->rawHeaderPairs()) {
            response.headers.emplace_back(name.toStdString(), value.toStdString());
        }
        return response;
    }

private:
    std::unique_ptr<QNetworkReply> reply;
};

class QtWebSocket final : public WebSocket {
public:
    QtWebSocket(const std::string& url, const std::optional<QSslConfiguration>& tls) {
        if (tls) socket.setSslConfiguration(*tls);
        socket.setMaxAllowedIncomingFrameSize(Transport::kMaxMessageSize);
        socket.setMaxAllowedIncomingMessageSize(Transport::kMaxMessageSize);
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& message) { inbox.push_back(message.toStdString()); });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] { hasEnded = true; });
        QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                         [this] { hasEnded = true; });
        socket.open(ToQUrl(url));
    }

    ~QtWebSocket() override {
        // This is QObject's disconnect(): it unhooks the handlers above, which must not run on a
        // half-destroyed object, and does not close the connection. flush() can still push out
        // buffered messages.
        socket.disconnect();
        socket.flush();
    }

    void Send(std::string_view message) override {
        // Messages sent before the connection stands or after it ends are dropped, not queued.
        if (socket.state() == QAbstractSocket::ConnectedState) socket.sendTextMessage(Bytes(message));
    }

    std::optional<std::string> Receive() override {
        if (inbox.empty()) return std::nullopt;
        std::string message = std::move(inbox.front());
        inbox.pop_front();
        return message;
    }

    // If two messages wait when the connection ends, this stays false until Receive has handed out
    // both.
    bool IsClosed() const override { return hasEnded && inbox.empty(); }

private:
    std::deque<std::string> inbox;
    bool hasEnded = false;
    QWebSocket socket;
};

class QtTransport final : public Transport {
public:
    QtTransport(const QString& serverHost, std::optional<QSslConfiguration> tls)
        : isServerLocal(serverHost == "localhost" || QHostAddress(serverHost).isLoopback()),
          tls(std::move(tls)) {}

    // True means only that a running card has an address, not that the server answers. A local
    // server needs no card.
    bool IsReachable() const override {
        return isServerLocal || std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const auto& card) {
                   return card.flags().testFlag(QNetworkInterface::IsRunning) &&
                          !card.flags().testFlag(QNetworkInterface::IsLoopBack) &&
                          !card.addressEntries().empty();
               });
    }

    std::unique_ptr<HttpTransfer> Fetch(const HttpRequest& request) override {
        QNetworkRequest outgoing(ToQUrl(request.url));
        if (tls) outgoing.setSslConfiguration(*tls);
        for (const auto& [name, value] : request.headers) outgoing.setRawHeader(Bytes(name), Bytes(value));
        // A redirection repeats headers and body, which must not take credentials to another host.
        const bool isPrivate = outgoing.hasRawHeader("authorization") || !request.body.empty();
        // The same-origin policy demands the same scheme, host and port. The other follows to any
        // host, but not from https to http.
        outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              isPrivate ? QNetworkRequest::SameOriginRedirectPolicy
                                        : QNetworkRequest::NoLessSafeRedirectPolicy);
        return std::make_unique<QtTransfer>(
            request.method == HttpMethod::Get
                ? manager.get(outgoing)
                : manager.sendCustomRequest(outgoing, NameOf(request.method), Bytes(request.body)));
    }

    std::unique_ptr<WebSocket> OpenWebSocket(const std::string& url) override {
        return std::make_unique<QtWebSocket>(url, tls);
    }

    // Qt's event loop serves the sockets. The driver and the tests run none.
    void Pump() override {
        // A running loop already delivers the events; processing them here would nest inside it.
        if (QThread::currentThread()->loopLevel() > 0) return;
        QCoreApplication::processEvents();
        // processEvents() skips objects given to deleteLater() when no loop runs, so without this
        // they would pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    const bool isServerLocal;
    // Only where a file adds authorities to trust. Without it each request takes Qt's default, which
    // loads the TLS library and the system's authorities when a request first needs them rather than at
    // the start, before the first frame, and never for a server spoken to without TLS.
    const std::optional<QSslConfiguration> tls;
    QNetworkAccessManager manager;
};

}  // namespace

std::shared_ptr<Transport> MakeSystemTransport(const std::string& serverUrl, const std::string& caFile) {
    std::optional<QSslConfiguration> tls;
    if (!caFile.empty()) {
        const QList<QSslCertificate> trusted = QSslCertificate::fromPath(QString::fromStdString(caFile));
        // The list is empty for a missing file too, so a wrong path stops here and not at some
        // later connection.
        if (trusted.isEmpty()) throw std::runtime_error(caFile + " holds no PEM certificate to trust");
        tls = QSslConfiguration::defaultConfiguration();
        tls->addCaCertificates(trusted);
    }
    return std::make_shared<QtTransport>(ToQUrl(serverUrl).host(), std::move(tls));
}

}  // namespace Tarvelo
