/*
 * Supports tests that use real sockets and real processes. ChildProcess owns a program, reads its
 * output line by line and ends it when destroyed; LoopbackTest polls the network until something
 * arrives. Both wait in real time and throw when their patience runs out, so a silent partner
 * cannot hang the test.
 */
#include "tests/support/Loopback.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/qt/Desktop.h"

namespace Tarvelo {
namespace {

constexpr int kPatienceMilliseconds = 120'000;

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments)
    : process(std::make_unique<QProcess>()) {
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // This runs in the child before the program starts and has the kernel kill it when its parent
    // dies. The destructor does not run if the test crashes, and the child would live on.
    process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process->start(QString::fromStdString(program), list);
}

ChildProcess ChildProcess::Peer(const std::string& script, std::vector<std::string> arguments) {
    // Checked first, so that a missing install gives this hint and not an obscure failure of node.
    if (!std::filesystem::exists(BRIMVALE_PEERS "/node_modules")) {
        throw std::runtime_error("The peers are not installed. Run ./test, or npm ci in tests/peers.");
    }
    arguments.insert(arguments.begin(), BRIMVALE_PEERS "/" + script);
    return {"node", arguments};
}

ChildProcess::~ChildProcess() {
    // The wait after the kill lets the process really end before its QProcess is destroyed.
    process->kill();
    process->waitForFinished();
}

std::string ChildProcess::ReadLine() {
    // A line counts only once its newline has come, so part of one keeps waiting. The patience
    // starts anew with each piece of output.
    while (!process->canReadLine()) {
        if (!process->waitForReadyRead(kPatienceMilliseconds))
            throw std::runtime_error("The process said no more");
    }
    return process->readLine().trimmed().toStdString();
}

std::chrono::milliseconds ChildProcess::ProcessorTime() const {
    std::ifstream file(fmt::format("/proc/{}/stat", process->processId()));
    // A name may itself hold a closing parenthesis, so the fields are cut off after the last one,
    // and the 2 skips it and the space.
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The fields after the name, which is in parentheses and may hold spaces: utime and stime are the 12th
    // and 13th of them.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long long ticks = 0;
    for (int index = 0; index < 13 && fields >> field; ++index) {
        // Index 0 is the process state, which puts utime at 11 and stime at 12.
        if (index >= 11) ticks += std::stoll(field);
    }
    // Multiplying first keeps the fractions of a second: at 100 ticks a second, 25 ticks give 250
    // ms, where 25 / 100 would already be 0.
    return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

LoopbackTest::LoopbackTest() {
    // Qt has to be started before the transport is made, which is why the network is an optional
    // filled in here and not a plain member.
    Desktop::StartHeadless();
    network.emplace(clock, MakeSystemTransport("http://127.0.0.1"));
}

void LoopbackTest::PollUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer patience(kPatienceMilliseconds);
    // The condition is tried before the deadline and before any poll, so one that already holds
    // returns at once.
    while (!condition()) {
        if (patience.hasExpired()) throw std::runtime_error("What the test waits for did not happen");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        network->Poll();
    }
}

HttpReply LoopbackTest::Fetch(const HttpRequest& request) {
    std::optional<HttpReply> reply;
    // Send only starts the request; the handler fills in the reply during a later poll, so
    // PollUntil turns the exchange into a blocking call.
    network->Send(request, {this, [&](const HttpReply& arrived) { reply = arrived; }});
    PollUntil([&] { return reply.has_value(); });
    return *reply;
}

}  // namespace Tarvelo
