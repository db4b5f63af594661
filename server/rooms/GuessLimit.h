// Bounds the guessing of private rooms' codes. Each wrong code counts against the account that sent it and
// against the address it came from, since accounts cost nothing to make. A few are let through; then every
// lookup is refused for a wait that doubles with each lockout, and only a quiet day forgets them. A right
// code clears nothing, or a room of one's own would reset the count between guesses.
#pragma once

#include <map>
#include <string>

#include "engine/base/DateTime.h"

namespace Tarvelo::StandIn {

class GuessLimit {
public:
    static constexpr int kWrongPerAccount = 5;
    // Several players of one household may share it.
    static constexpr int kWrongPerAddress = 10;

    explicit GuessLimit(const Clock& clock) : clock(clock) {}

    // Whether the sender may look a code up now. An empty address is one that the sockets did not know.
    bool Allows(const std::string& accountId, const std::string& address) const;
    void NoteWrong(const std::string& accountId, const std::string& address);
    // Forgets those who have been quiet long enough.
    void Prune();

private:
    struct Record {
        int wrong = 0;  // Since the last lockout.
        int lockouts = 0;
        DateTime lockedUntil;
        DateTime lastWrong;
    };

    void Note(Record& record, int limit);

    const Clock& clock;
    std::map<std::string, Record> byAccount;
    std::map<std::string, Record> byAddress;
};

// The wait after the given lockout, the first being 1: a minute, doubled each time, an hour at most.
std::chrono::seconds LockoutWait(int lockouts);

}  // namespace Tarvelo::StandIn
