/*
 * Starts the server process. main installs the event dispatcher, makes the application, and turns
 * a std::exception that leaves Run into a message on stderr and exit code 1. Run checks the option
 * values before it reads a file or opens the port, lays the settings file over the built-in ones,
 * then builds the clock, the server and the listener. These are locals of Run, so they live as
 * long as the event loop that runs at its end.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <cstring>
#include <iostream>

#include "engine/base/Crypto.h"
#include "engine/base/Strings.h"
#include "server/program/Listener.h"
#include "server/program/ReadyDispatcher.h"

namespace Tarvelo::StandIn {
namespace {

std::string ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(path.toStdString() + " cannot be read");
    return file.readAll().toStdString();
}

// The prefix leads into Qt's resources, which are built into the program, so a path such as
// "settings.conf" needs no file on disk. The server gets this same function to read its own
// assets.
std::string ReadAsset(const std::string& path) { return ReadFile(":/" + QString::fromStdString(path)); }

Random UnforeseeableRandom() {
    std::uint64_t seed = 0;
    std::memcpy(&seed, Crypto::SecureRandom(sizeof seed).data(), sizeof seed);
    return Random(seed);
}

// Takes all the descriptors the system allows, and keeps a few of them for the database and the rest of the
// process, so that the caps on connections are met before the descriptors run out.
int ConnectionsThatFit(int wanted) {
    rlimit descriptors{};
    // Without a known limit there is nothing to cap by, so the wish stands.
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0) return wanted;
    // A process may raise its soft limit as far as the hard one without privileges.
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
    // Read again because the raise can be refused: the sum below must go by the limit in force.
    getrlimit(RLIMIT_NOFILE, &descriptors);
    constexpr rlim_t kKept = 64;
    // A limit of 1024 leaves 960; one of 100 is not above 128 and leaves half, 50. The type is
    // unsigned, so taking 64 from a smaller limit would wrap to a huge number.
    const rlim_t usable =
        descriptors.rlim_cur > 2 * kKept ? descriptors.rlim_cur - kKept : descriptors.rlim_cur / 2;
    // Compared in the wider type, as an unlimited value does not fit an int. The result is at most
    // wanted, so the cast back loses nothing.
    return static_cast<int>(std::min<rlim_t>(static_cast<rlim_t>(wanted), usable));
}

int Run(const QCoreApplication& application) {
    const QString defaultFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCommandLineParser options;
    options.setApplicationDescription("Brimvale's stand-in game server.");
    options.addHelpOption();
    options.addOptions({
        {"port", "The port, 7420 by default; 0 takes any free one.", "N", "7420"},
        {"listen", "The address to listen on, 127.0.0.1 by default; 0.0.0.0 for all.", "ADDRESS",
         "127.0.0.1"},
        {"data-dir", "The folder of the database, by default " + defaultFolder + ".", "DIR", defaultFolder},
        {"settings", "A file whose lines replace those of the built-in settings.", "FILE"},
        {"tls-cert", "Serve HTTPS and WSS with this PEM certificate (its chain may follow it).", "FILE"},
        {"tls-key", "The PEM private key of --tls-cert.", "FILE"},
        {"connections", "The most connections at once, 2000 by default.", "N", "2000"},
        {"connections-per-address", "The most connections at once from one address, 50 by default.", "N",
         "50"},
    });
    // Ends the process itself after --help or an unknown option.
    options.process(application);

    const auto port = ParseNumber<quint16>(options.value("port").toStdString());
    const QHostAddress address(options.value("listen"));
    if (!port) throw std::invalid_argument("--port takes a number from 0 to 65535");
    // Names are not looked up: text that is no IP address gives a null address.
    if (address.isNull()) throw std::invalid_argument("--listen takes an IP address");
    const auto most = ParseNumber<int>(options.value("connections").toStdString());
    const auto mostPerAddress = ParseNumber<int>(options.value("connections-per-address").toStdString());
    if (!most || *most < 1 || !mostPerAddress || *mostPerAddress < 1)
        throw std::invalid_argument("--connections and --connections-per-address take a number above 0");
    if (options.isSet("tls-cert") != options.isSet("tls-key"))
        throw std::invalid_argument("--tls-cert and --tls-key go together");
    if (!options.positionalArguments().empty())
        throw std::invalid_argument("Unexpected argument; try --help");
    // Left empty, it means plain HTTP; the scheme printed below follows it.
    std::optional<QSslConfiguration> tls;
    if (options.isSet("tls-cert")) tls = ReadTlsFiles(options.value("tls-cert"), options.value("tls-key"));
    Settings settings(ReadAsset("settings.conf"));
    if (options.isSet("settings")) settings.Override(ReadFile(options.value("settings")));

    // The database holds players' mail.
    umask(S_IRWXG | S_IRWXO);
    const SystemClock clock;
    Server server(
        {clock, UnforeseeableRandom(), settings, options.value("data-dir").toStdString(), ReadAsset});
    Listener listener(server, address, *port,
                      {.most = ConnectionsThatFit(*most), .mostPerAddress = *mostPerAddress}, tls);

    // Scripts wait for this line. A signal may end the process at any moment: the database is always whole.
    QUrl url(tls ? "https://" : "http://");
    url.setHost(address.toString());
    // Asked of the listener, since with --port 0 the option does not tell the port taken.
    url.setPort(listener.Port());
    std::cout << "Listening on " << url.toString().toStdString() << std::endl;
    return QCoreApplication::exec();
}

}  // namespace
}  // namespace Tarvelo::StandIn

int main(int argc, char** argv) {
    // The application takes it over.
    QCoreApplication::setEventDispatcher(std::make_unique<Tarvelo::StandIn::ReadyDispatcher>().release());
    const QCoreApplication application(argc, argv);
    try {
        return Tarvelo::StandIn::Run(application);
    } catch (const std::exception& failure) {
        std::cerr << "brimvale-server: " << failure.what() << '\n';
        return 1;
    }
}
