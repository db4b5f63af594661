// The fixture of the leaderboard journeys: rivals rated on the embedded server, the board opened from the
// menu, and a day closed at midnight in India, whose winner's menu shows the box of the prize.
#pragma once

#include <fstream>

#include "data/prefs/PlayerPrefsPlus.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"
#include "leaderboard/LBConstants.h"
#include "leaderboard/LBGiftWonFlashPanelUIHandler.h"
#include "leaderboard/LBHeaderDataUIHandler.h"
#include "leaderboard/LeaderboardManager.h"
#include "leaderboard/LeaderboardToggler.h"
#include "net/Api.h"
#include "net/NetworkConstant.h"
#include "net/login/FacebookHandler.h"
#include "net/login/LoginManager.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/screens/ButtonHandler.h"
#include "shell/screens/LoadUnloadPanel.h"
#include "shell/time/TimeFormator.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {

class Leaderboards : public ServerJourney {
protected:
    static constexpr const char* kBoard = "Leaderboard/LudoCanvas/MainPanel/MainLeaderBoardBox/";
    static constexpr const char* kToast = "Toast/txtMsg2";

    // Starts a few minutes before midnight in India.
    void LaunchBeforeMidnight() {
        std::ofstream(folder.Path() / "drive.clock") << "2027-01-15T18:20:00.000Z";
        LaunchOnline();
    }
    // Others who have played online today.
    std::string Rival(const std::string& name, int rating) {
        const StandIn::Account rival = Server().accounts.Create(name + "-tv");
        Server().accounts.Update(rival._id, [&](StandIn::Account& account) { account.sName = name; });
        Server().leaderboards.AddRating(rival._id, StandIn::Game::Ludo, rating);
        return rival._id;
    }
    void Rate(int rating) { Server().leaderboards.AddRating(Profile()._id, StandIn::Game::Ludo, rating); }
    void OpenBoard() {
        game->Press("BtnLeaderBoard");
        game->Wait(2);
    }
    std::string Row(int index, const char* field) {
        return game->TextAt(fmt::format("Middle/Viewport/Content/{}/{}", index, field)).value_or("?");
    }
    std::string Own(const char* field) { return game->TextAt(fmt::format("MyRow/{}", field)).value_or("?"); }
    // To a second before the next midnight in India, then past it.
    void CloseDay() {
        const DateTime now = Service<Clock>().UtcNow();
        const DateTime midnight = std::chrono::floor<std::chrono::days>(now + StandIn::kIndiaOffset) +
                                  std::chrono::days(1) - StandIn::kIndiaOffset;
        game->Wait(TotalSeconds(midnight - now) + 2);
    }
    // The winner's menu shows the box of the prize, with the focus on its button.
    void WaitForThePrizeBox() {
        ASSERT_TRUE(
            game->WaitUntil([&] { return game->FocusPath().find("BtnOpen") != std::string::npos; }, 10))
            << game->Screen() << " " << game->FocusPath();
    }
    // In the open box, chooses an option of the prize and claims it.
    void ClaimOption(int option) {
        game->Press(fmt::format("Options/{}", option));
        game->Press("GiftClaimBtnOnFlashPanel");
        game->Wait(2);
    }
    // A board with one rival, opened from the menu.
    void OpenBoardWithRival(int rating) {
        LaunchOnline();
        Rival("Asha", rating);
        OpenBoard();
    }
    // The only rated player of the day, as the day closes: the winner's menu shows the box of the prize.
    void WinTheDay() {
        LaunchBeforeMidnight();
        Rate(40);
        CloseDay();
        WaitForThePrizeBox();
    }
    // Opens the box and leaves it with the back key, which keeps the prize in the gift box.
    void LeaveThePrizeForLater() {
        game->Press("BtnOpen");
        game->Wait(4);
        game->Hit(Key::Back);
        game->Wait(1);
    }
};

}  // namespace Tarvelo
