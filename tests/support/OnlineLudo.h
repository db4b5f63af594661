// The fixture of the online Ludo journeys: the player and a computer at a public table of the embedded
// server, with every record that starts a turn held against the board that the game shows.
#pragma once

#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/static/GameDataHandler.h"
#include "data/table/TableInit.h"
#include "data/table/TableMessages.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Strings.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/pawn/PawnAction.h"
#include "ludo/turn/DiceHandler.h"
#include "ludo/turn/SeatPanel.h"
#include "ludo/turn/TurnHandler.h"
#include "menus/tutorial/CoachMarks.h"
#include "net/socket/SocketEventReceiver.h"
#include "online/ludo/InGameSocketWrapper.h"
#include "online/ludo/ProfileServerPlayer.h"
#include "server/Server.h"
#include "server/rules/LudoRules.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/root/GameControllers.h"
#include "social/chat/PresetChatController.h"
#include "social/profile/UserProfileManager.h"
#include "tests/support/ServerJourney.h"
#include "tools/drive/PlayLudo.h"

namespace Tarvelo {

// The player and a computer at a public Ludo table of the stand-in server, the match started as the waiting
// room starts it. Every record that starts a turn is held against the board that the game shows.
class OnlineLudo : public ServerJourney {
protected:
    static InGameController& Match() { return Ludo::Match(); }
    using TableStatus = StandIn::TableStatus;

    static constexpr int kStake = 500;

    void SetUp() override {
        LaunchOnline();
        for (const auto screen :
             {TUT_INGAME_SCREENS::DiceRoll, TUT_INGAME_SCREENS::TokenPick, TUT_INGAME_SCREENS::Undo})
            TutorialInGameController::RegisterAsTutorialShown(screen);
        Bus().onTableInit.Add(this, &OnlineLudo::Compare);
    }

    void TearDown() override {
        Bus().onTableInit.RemoveAll(this);
        ServerJourney::TearDown();
    }

    StandIn::Table* Live() const {
        return Server().tables.Find([](const StandIn::Table& table) { return table.IsOpen(); });
    }

    // `rolls` are the server's dice from the first turn on; undo tables take two a turn.
    void StartTable(bool hasUndo, std::deque<int> rolls, int seats = 2) {
        Root().socketHandler->CallEmit("LUDO_public_room", {{"iLobbyId", 3},
                                                            {"iLobbyChips", kStake},
                                                            {"iMaxPlayer", seats},
                                                            {"bUndo", int{hasUndo}},
                                                            {"nGemsToAdd", ""}});
        ASSERT_TRUE(game->WaitUntil([this] { return Live() && Live()->status == TableStatus::Running; }, 30));
        Server().referee.dice.script = std::move(rolls);
        game->Wait(0.2);
        ASSERT_FALSE(lastRecord.empty());
        TableInit& table = GamePlayPrefs::GetTableInit();
        ASSERT_TRUE(OverwriteFromJson(lastRecord, table));
        GamePlayPrefs::RunningGameTableId.Set(table._id);
        GamePlayPrefs::SetConnectedRoomData({.status = "200", ._tableId = table._id, .iTurnId = 1});
        // As the waiting room does when the table runs.
        Root().inventoryManager->RemoveCoins(kStake, false);

        APIInGameData match = Ludo::DescribeMatch(GameMode::publicMP, seats);
        match.gameTypeOMP = hasUndo ? GameTypeOMP::POPULAR : GameTypeOMP::CLASSIC;
        Ludo::StartMatch(match);
        isComparing = true;
    }

    // Waits until the local player's dice is up, unless the match ends first.
    bool AwaitOwnRoll(double seconds = 60) {
        return game->WaitUntil([] { return Match().users[0]->diceHandler->AwaitsRoll(); }, seconds);
    }
    // Waits until the server has played the local player's turn of `counter` in the player's stead.
    bool AwaitServerMoveIn(std::uint32_t counter, double seconds) {
        return game->WaitUntil(
            [counter] {
                const std::optional<UserActionData>& action = GamePlayPrefs::GetUserActionData();
                return action && action->iTurnCounter == counter && action->bAutoStatus == 1;
            },
            seconds);
    }
    static ProfileServerPlayer& OwnCard() { return *Match().users[0]->serverPlayerData; }
    static Node& Card(int seat) { return Match().users[seat]->Find("ProfileServerPlayer"); }
    // No text of the screen is clipped in English, Hindi or Arabic, nor back in English. With BRIMVALE_SHOTS
    // set, a picture in each language.
    void ExpectNothingClippedInAnyLanguage(const std::string& name) {
        const char* shots = std::getenv("BRIMVALE_SHOTS");
        LocalizationManager& texts = *Root().localizationManager;
        for (const LanguageType language :
             {LanguageType::EN, LanguageType::HI, LanguageType::AR, LanguageType::EN}) {
            texts.currentLanguage = language;
            texts.SetLanguage();
            EXPECT_THAT(game->ClippedTexts(), testing::IsEmpty())
                << "in language " << static_cast<int>(language);
            if (shots) game->Shot(fmt::format("{}/{}-{}.png", shots, name, static_cast<int>(language)));
        }
    }
    // The server's computer players are no accounts, whose profile offers neither a buddy request nor a
    // report: the table as the game knows it takes them for people, as another television would be.
    static void TakeTheComputersForPeople() {
        for (TableInitPlayerData& player : GamePlayPrefs::GetTableInit().aPlayers) player.bComputer = 0;
    }
    // Has the game hear a record that still runs the table but has the local player out, as missed turns
    // leave it, and returns that record.
    Json HearThePlayerPutOut() {
        isComparing = false;
        Json record = Json::parse(lastRecord);
        record["bNewTurnStart"] = false;
        for (Json& player : record["aPlayers"]) {
            if (player["_userId"] == Profile()._id) player["eStatus"] = "Exit";
        }
        Bus().onTableInit(JsonText(record));
        game->Wait(0.5);
        return record;
    }

    // Selects a button of a seat's card by the remote; it opens the match state `state`.
    void OpenFromCard(int seat, const char* button, const char* state) {
        game->Focus(Card(seat).Find<Button>(button));
        game->Hit(Key::Select);
        game->Wait(0.5);
        ASSERT_EQ(game->MatchState(), state);
    }

    void Compare(const std::string& text) {
        const std::optional<TableInit> record = FromJson<TableInit>(text);
        if (!record) return;
        lastRecord = text;
        if (static_cast<int>(record->iTurnCounter) == dropAtTurn) {
            dropAtTurn = -1;
            Wire().DropConnections();
        }
        if (!isComparing || !record->bNewTurnStart || GamePlayPrefs::GetTableInit().aPlayers.empty()) return;
        ++compared;
        for (const TableInitPlayerData& player : record->aPlayers) {
            const int seat = GamePlayPrefs::GetTableInit().ProcessTurnId(player.GetTurnId());
            const User& user = *Match().users.at(seat);
            for (int token = 0; token < InGameSocketWrapper::numOfTokens; ++token) {
                const int shown = user.userPawn.at(token)->currCell;
                if (shown != player.aTokens.GetTokenPathIndex(token))
                    mismatches.push_back(
                        fmt::format("turn {}: seat {} token {} shows {} in state {}, the server has {}",
                                    record->iTurnCounter, seat, token, shown,
                                    static_cast<int>(user.userPawn.at(token)->state),
                                    player.aTokens.GetTokenPathIndex(token)));
            }
        }
    }

    std::string lastRecord;
    bool isComparing = false;
    // The record of this turn cuts the game's connection as it arrives.
    int dropAtTurn = -1;
    int compared = 0;
    std::vector<std::string> mismatches;
};

}  // namespace Tarvelo
