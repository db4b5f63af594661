// The fixture of tests that run the whole application. A test fails if anything logs an error that it
// did not announce with `expectedErrors`.
#pragma once

#include "gmock/gmock.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

namespace Tarvelo {

class Journey : public testing::Test, public Object {
protected:
    // At the boot scene. A second call quits the first run and keeps its data.
    Driver& Launch(Driver::Options options = {});
    Driver& LaunchToMenu(Driver::Options options = {});

    // In all four languages: the top screen has the focus, the remote reaches each of its controls, and no
    // text is clipped. Leaves the focus somewhere else.
    void ExpectFitForTheSofa();

    // The analytics events of this run, oldest first: "Hindi", "mode_count Main_Menu=1".
    static std::vector<std::string> LoggedEvents();

    void TearDown() override;

    TempFolder folder;
    std::optional<Driver> game;
    int expectedErrors = 0;

private:
    const int earlierErrors = Log::ErrorCount();
};

// With BRIMVALE_SHOTS set, a picture of the top screen in English, Hindi and Arabic, for looking at, named
// "<name>-<language>.png" in that folder. The language in use is put back afterwards.
void ShootInLanguages(Driver& game, const std::string& name);

// A classic public Ludo table, set up as the lobby screen leaves it. Index 0 is the lobby of id 2.
void SetUpPublicLudoTable(int users, int lobbyIndex, std::uint64_t stake);

}  // namespace Tarvelo
