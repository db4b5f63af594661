// For tests over real sockets: other processes, and a Network that reaches them.
#pragma once

#include <gtest/gtest.h>

#include "engine/net/Network.h"

class QProcess;

namespace Tarvelo {

// Killed when this object ends, or the test's own process does.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    // Runs a script of tests/peers.
    static ChildProcess Peer(const std::string& script, std::vector<std::string> arguments = {});
    ~ChildProcess();

    // Waits for the next line of its output; throws when none comes.
    std::string ReadLine();
    // The processor time it has used so far, from /proc.
    std::chrono::milliseconds ProcessorTime() const;

private:
    std::unique_ptr<QProcess> process;
};

class LoopbackTest : public testing::Test, public Object {
protected:
    LoopbackTest();

    // Throws when it has waited so long that the condition will never hold.
    void PollUntil(const std::function<bool()>& condition);
    HttpReply Fetch(const HttpRequest& request);

    // Stands still unless the test moves it, so that a slow machine meets no time-out.
    VirtualClock clock{DateTime{}};
    std::optional<Network> network;
};

}  // namespace Tarvelo
