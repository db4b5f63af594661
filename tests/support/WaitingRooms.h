// The fixture of the waiting-room journeys: public, private and four-seat rooms and challengers' rooms on
// the embedded server, with strangers who join them, and the socket events that the game sent.
#pragma once

#include "data/local/PrefasDataManager.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "data/table/OnlinePlayerCount.h"
#include "data/table/TableInit.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/net/Network.h"
#include "engine/ui/Controls.h"
#include "ludo/match/InGameController.h"
#include "ludo/match/InGameUIManager.h"
#include "menus/tutorial/CoachMarks.h"
#include "online/ludo/ProfileServerPlayer.h"
#include "online/rooms/BackButtonDeacivate.h"
#include "online/rooms/LeaveGameScreen.h"
#include "online/rooms/PrivateRoom.h"
#include "online/rooms/PublicRoom.h"
#include "online/rooms/WaitingForPlayerScreenOMP4p.h"
#include "server/rules/LudoRules.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/root/UiManager.h"
#include "snl/SNLConstants.h"
#include "snl/match/InGameUi.h"
#include "social/challenges/ChallengeRequest.h"
#include "tests/support/Embedded.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {

class WaitingRooms : public ServerJourney {
protected:
    using TableStatus = StandIn::TableStatus;

    static constexpr std::uint64_t kLobby2Stake = 250;
    static constexpr std::uint64_t kLobby1Stake = 100;
    static constexpr int kHome = StandIn::LudoRules::kHome;

    static void SetUpPublic(int users, int lobbyIndex = 0, std::uint64_t stake = kLobby2Stake) {
        SetUpPublicLudoTable(users, lobbyIndex, stake);
    }

    // The events of that name that the game has sent.
    int Sent(const std::string& name) const {
        return static_cast<int>(std::ranges::count_if(Wire().sentFrames, [&](const std::string& frame) {
            return frame.find("[\"" + name + "\"") != std::string::npos;
        }));
    }

    // As the play-with-friends screen does.
    void OpenPrivateRoom() {
        OpenScreen(UiScreenState::WaitingForPlayerScreen);
        game->Wait(0.5);
        Root().socketHandler->CallEmit(
            "LUDO_private_room",
            Json{{"vPrivateCode", "newTable"}, {"iLobbyId", 1}, {"iLobbyChips", kLobby1Stake}});
        game->Wait(1);
    }

    // A stranger opens a private table, and the game joins it by its code from the waiting room.
    Stranger SitAtThePrivateTableOf(const std::string& ownerName) {
        Stranger owner = Join(ownerName);
        Emit(owner, "LUDO_private_room",
             {{"vPrivateCode", "newTable"}, {"iLobbyId", 1}, {"iLobbyChips", kLobby1Stake}});
        OpenScreen(UiScreenState::WaitingForPlayerScreen);
        game->Wait(0.5);
        Root().socketHandler->CallEmit(
            "LUDO_private_room",
            Json{{"vPrivateCode", Server().tables.TableOf(owner.id)->code}, {"iLobbyChips", kLobby1Stake}});
        game->Wait(1);
        return owner;
    }

    // The private lobby's room request is lost with the socket, the server having seated the player.
    void LeaveALobbysRoomUnsettled() {
        LaunchOnline();
        Wire().faults.Script({FaultRule::ToServer, "LUDO_private_room", {.isLost = true}});
        OpenScreen(UiScreenState::PlayWithFriendsScreen);
        game->Wait(0.5);
        game->Press("CreateRoom/BtnCreateRoom");
        ASSERT_TRUE(game->WaitUntil([] { return !IsConnected(); }, 2));
        ASSERT_NE(Server().tables.TableOf(Profile()._id), nullptr);
    }

    // And the game starts again, its first answer on the new connection, that of the request asked again,
    // coming 8 s late; the lobby is opened again meanwhile.
    void LeaveALobbysRoomUnsettledAndStartAgain() {
        ASSERT_NO_FATAL_FAILURE(LeaveALobbysRoomUnsettled());
        Wire().faults.Script({FaultRule::ToGame, "430[\"", {.delay = FromSeconds(8)}});
        game->Restart();
        game->ReachMainMenu();
        ASSERT_TRUE(game->WaitUntil(IsConnected, 20));
        OpenScreen(UiScreenState::PlayWithFriendsScreen);
    }

    // The server holds the player at no table that still waits or runs.
    bool IsAtNoOpenTable() const {
        const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
        return table == nullptr || !table->IsOpen();
    }

    // Between the cases of a test: the table that holds the player, if one does, is left, and the menu of
    // the current game shows.
    void LeaveAnyTableForTheMenu() {
        if (const StandIn::Table* table = Server().tables.TableOf(Profile()._id))
            Root().socketHandler->CallEmit("leave", Json{{"_tableId", table->id}});
        Screens().TransitionToSingleState(StateOfCurrentGame(UiScreenState::MainMenu, UIState::MainMenu));
        game->Wait(1);
    }

    static BackButtonDeacivate& Window(const std::string& room) {
        return Root().currentGameController->uiManager().Find<BackButtonDeacivate>(room +
                                                                                   "/Back/BtnBackLock");
    }
};

}  // namespace Tarvelo
