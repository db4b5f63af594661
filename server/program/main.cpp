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

namespace Tarvelo::StandIn {
namespace {

std::string ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(path.toStdString() + " cannot be read");
    return file.readAll().toStdString();
}

std::string ReadAsset(const std::string& path) { return ReadFile(":/" + QString::fromStdString(path)); }

Random UnforeseeableRandom() {
    std::uint64_t seed = 0;
    std::memcpy(&seed, Crypto::SecureRandom(sizeof seed).data(), sizeof seed);
    return Random(seed);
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
    });
    options.process(application);

    const auto port = ParseNumber<quint16>(options.value("port").toStdString());
    const QHostAddress address(options.value("listen"));
    if (!port) throw std::invalid_argument("--port takes a number from 0 to 65535");
    if (address.isNull()) throw std::invalid_argument("--listen takes an IP address");
    if (!options.positionalArguments().empty())
        throw std::invalid_argument("Unexpected argument; try --help");
    Settings settings(ReadAsset("settings.conf"));
    if (options.isSet("settings")) settings.Override(ReadFile(options.value("settings")));

    // The database holds players' mail.
    umask(S_IRWXG | S_IRWXO);
    const SystemClock clock;
    Server server(
        {clock, UnforeseeableRandom(), settings, options.value("data-dir").toStdString(), ReadAsset});
    Listener listener(server, address, *port);

    // Scripts wait for this line. A signal may end the process at any moment: the database is always whole.
    QUrl url("http://");
    url.setHost(address.toString());
    url.setPort(listener.Port());
    std::cout << "Listening on " << url.toString().toStdString() << std::endl;
    return QCoreApplication::exec();
}

}  // namespace
}  // namespace Tarvelo::StandIn

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        return Tarvelo::StandIn::Run(application);
    } catch (const std::exception& failure) {
        std::cerr << "brimvale-server: " << failure.what() << '\n';
        return 1;
    }
}
