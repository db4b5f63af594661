/*
 * Checks that the login reaches other areas only through what they listen to: the green dot of
 * both main menus, the Ludo menu's initialised flag and the reset flags of the leaderboards. Each
 * test first brings the listener into the opposite state and then calls the login manager.
 */
#include "leaderboard/LeaderboardToggler.h"
#include "menus/main/MainMenuScreen.h"
#include "net/login/LoginManager.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "tests/support/Journey.h"

namespace Tarvelo {
namespace {

// The login opens no menu of its own: it tells what happened, and the menus and leaderboards answer.
using LoginNews = Journey;

bool ShowsConnected() {
    // The two menus name the node that holds the profile button differently.
    const char* top = Root().currGameType == Games::SNL ? "ObjectsOnTop" : "ObjectOnTop";
    return Root().UIPanels[MainMenuState()]->Find(top).Find("BtnProfileImageButton/ImgGreenDot").IsLive();
}

TEST_F(LoginNews, EachMainMenuDropsItsGreenDotWhileTheSocketWaitsForALogin) {
    LaunchToMenu();
    for (const Games which : {Games::LUDO, Games::SNL}) {
        Root().TransitToGame(which);
        // The dot must be seen lit first, or its absence afterwards would prove nothing.
        ASSERT_TRUE(game->WaitUntil([] {
            return !Root().isSceneLoading && Screens().currState == MainMenuState() &&
                   Root().socketHandler->isConnected && ShowsConnected();
        })) << NameOf(which);
        LoginManager::ShowWaitingMarker();
        EXPECT_FALSE(ShowsConnected()) << NameOf(which);
    }
}

TEST_F(LoginNews, AGuestLoginRefreshesTheLudoMenuAndALogoutTheLeaderboards) {
    LaunchToMenu();
    ASSERT_TRUE(game->WaitUntil([] { return Root().socketHandler->isConnected; }));
    // As the menu is once it has started the advertisements.
    auto& menu = BV::GameController::GetInstance()->Screen<MainMenuScreen>("MainMenu");
    menu.isInitialized = true;
    Root().loginManager->LoginAgain();
    EXPECT_FALSE(menu.isInitialized);

    LeaderboardToggler& boards = *Root().leadeerboardToggler;
    // Both flags are lowered here so that only the reset below can have raised them.
    boards.isResetWinnerData = boards.isResetGiftData = false;
    Root().loginManager->ResetData();
    EXPECT_TRUE(boards.isResetWinnerData);
    EXPECT_TRUE(boards.isResetGiftData);
}

}  // namespace
}  // namespace Tarvelo
