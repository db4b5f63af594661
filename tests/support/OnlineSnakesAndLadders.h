// The fixtures of the online Snakes and Ladders journeys: a public table that the embedded server runs and
// a computer player fills, and a table of two without the server, for which the test speaks.
#pragma once

#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/BuddyRecords.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "data/table/TableInit.h"
#include "data/table/TableMessages.h"
#include "economy/spin/WatchAndSpin.h"
#include "engine/base/Strings.h"
#include "engine/core/Stage.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Input.h"
#include "menus/notices/GeneralNotificationStatus.h"
#include "online/AnimCurves.h"
#include "online/snl/MPResultScreenSNL.h"
#include "online/snl/SNLSocketWrapper.h"
#include "online/snl/ServerPlayerProfileSNL.h"
#include "online/snl/Ui2pMP.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/time/TimeManagement.h"
#include "snl/SNLConstants.h"
#include "snl/board/BoardController.h"
#include "snl/board/DiceController.h"
#include "snl/board/TokenController.h"
#include "snl/board/WarpMaps.h"
#include "snl/match/InGameController.h"
#include "snl/match/InGameUi.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatMessageData.h"
#include "social/chat/CustomChatController.h"
#include "social/chat/PresetChatController.h"
#include "social/gifts/GiftScreen.h"
#include "social/profile/UserProfileManager.h"
#include "social/report/ReportPlayerManager.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo::SNL {

class OnlineSnakesAndLadders : public ServerJourney {
protected:
    static constexpr int kStake = 250;
    static constexpr int kLobby = 2;
    // Never a 1: the computer stays at home.
    static constexpr int kComputersRoll = 2;

    static InGameUi& Ui() { return GameControllerSNL::GetInstance()->inGameUi(); }
    static BoardController& Board() { return Ui().board(); }
    StandIn::Table& Live() {
        return *Server().tables.Find([](const StandIn::Table&) { return true; });
    }

    // Takes a seat at a public table, which a computer player fills, and enters the match as the waiting
    // room would once the table runs.
    void SitDown() {
        LaunchOnline();
        Root().TransitToGame(Games::SNL);
        game->Wait(1);
        Bus().onTableInit.Add(this, &OnlineSnakesAndLadders::OnRecord);
        TakeSeat();
    }
    void TakeSeat() {
        isPlaying = false;
        Root().socketHandler->CallEmit("SNL_public_room",
                                       Json{{"iLobbyId", kLobby}, {"iLobbyChips", kStake}});
        ASSERT_TRUE(game->WaitUntil([this] { return isPlaying; }, 30));
    }
    struct Killed {};
    // By keys, as `play` does; `midway` runs once, after that many turns, and may throw Killed to stop.
    void PlayOn(int turns = -1, const std::function<void()>& midway = {}) try {
        for (bool done = !midway; game->MatchState() != "ResultScreenOnline";) {
            if (!done && turnsCompared >= turns) {
                done = true;
                midway();
            }
            if (const Button* die = Board().Dice().DieButton(); die && die->IsUsable()) {
                game->Focus(*die);
                game->Hit(Key::Select);
            } else {
                game->Step();
            }
        }
    } catch (const Killed&) {
    }

    void OnRecord(const std::string& text) {
        const std::optional<TableInit> table = FromJson<TableInit>(text);
        if (!table || table->eStatus != "Running") return;
        if (!isPlaying) {
            isPlaying = true;
            GamePlayPrefs::RunningGameTableId.Set(table->_id);
            GamePlayPrefs::GetTableInit() = *table;
            SNLConstants::Run().currentGameMode = GameMode::publicMP;
            if (onRunning) onRunning(*table);
            return Ui().StartGame();
        }
        if (!table->bNewTurnStart) return;
        // What was missed while the connection was down is mended by this record.
        if (std::exchange(isCutOff, false)) return;
        // Before the record lays the tokens: the board must have come to rest where the server has them.
        ++turnsCompared;
        for (const TokenController* token : Board().tokens) {
            const auto seat = std::ranges::find_if(table->aPlayers, [&](const TableInitPlayerData& player) {
                return table->GetSequenceId(player.GetTurnId()) == token->tokenId;
            });
            const int box = std::max(token->boxId, -1);
            if (token->IsMoving() || box != seat->aTokens.L0)
                mismatches.push_back(fmt::format("turn {}: token {} at {} for {}", table->iTurnCounter,
                                                 token->tokenId, box, seat->aTokens.L0));
        }
    }

    // The local player, who sits first, takes the longest roll that lands highest; the computer never
    // leaves home.
    static std::deque<int> WinningScript(int boardNumber) {
        const std::vector<WarpBox>& warps = WarpMaps::All().at(boardNumber).warps;
        const auto after = [&](int box) {
            const auto warp = std::ranges::find(warps, box, &WarpBox::startBoxId);
            return warp == warps.end() ? box : warp->endBoxId;
        };
        std::deque<int> rolls{1, kComputersRoll};
        for (int box = 1; box < SNLConstants::BoardSize;) {
            int best = 0;
            for (int roll = 1; roll <= 6 && box + roll <= SNLConstants::BoardSize; ++roll) {
                if (best == 0 || after(box + roll) > after(box + best)) best = roll;
            }
            box = after(box + best);
            rolls.insert(rolls.end(), {best, kComputersRoll});
        }
        return rolls;
    }

    // The red missed-turn dots on the strip "You" or "Other".
    static int RedDots(const char* strip) {
        int red = 0;
        for (int dot = 1; dot <= ServerPlayerProfileSNL::kDots; ++dot) {
            red +=
                Ui().Find<Image>(fmt::format("Ui2pMP/Bar/{}/ImgToken/AutoMove{}", strip, dot)).GetSprite() ==
                AnimCurves::redDot;
        }
        return red;
    }
    // Unplugs the device until the server has counted `misses` missed turns of the local player, or has put
    // the player out.
    void CutOffUntilMissed(int misses) {
        Wire().SetReachable(false);
        isCutOff = true;
        // The sixth miss ends the table, which the server then keeps among the closed ones.
        ASSERT_TRUE(game->WaitUntil(
            [&] {
                const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
                return !table || table->seats[0].misses >= misses;
            },
            80));
        Wire().SetReachable(true);
    }

    bool isPlaying = false;
    bool isCutOff = false;
    std::function<void(const TableInit&)> onRunning;
    int turnsCompared = 0;
    std::vector<std::string> mismatches;
};

// A table of two without the server: the test speaks for it.
class OnlineTable : public OnlineSnakesAndLadders {
protected:
    static constexpr int kOwnBox = 12;
    static constexpr int kOtherBox = 40;

    void SetUp() override {
        LaunchToMenu({.server = "none"});
        Root().TransitToGame(Games::SNL);
        game->Wait(1);
        WarpMaps::All() = {{{{99, 9, {}}}}};
        Profile()._id = "me";
        table = {._id = "t1",
                 .eGameType = "SNL",
                 .eRoomMode = "Public",
                 .iLobbyId = kLobby,
                 .iLobbyChips = kStake,
                 .iTotalPlayer = 2,
                 .eStatus = "Running",
                 .iTurnCounter = 7,
                 .iCurrentTurnId = 1,
                 .aPlayers = {{._userId = "other",
                               .sName = "Asha",
                               .nTotalChips = 1000,
                               .iTurnId = 1,
                               .aTokens = {kOtherBox}},
                              {._userId = "me", .sName = "Me", .iTurnId = 2, .aTokens = {kOwnBox}}}};
        GamePlayPrefs::RunningGameTableId.Set("t1");
        GamePlayPrefs::GetTableInit() = table;
        SNLConstants::Run().currentGameMode = GameMode::publicMP;
    }

    // The next turn of `turnId`, with `dice`.
    void Turn(int turnId, int dice) {
        table.iTurnCounter++;
        table.iCurrentTurnId = turnId;
        table.iDiceValue = dice;
        table.bNewTurnStart = true;
        table.timestamp = Deadline(15);
        Send();
    }
    void Send() {
        Bus().onTableInit(ToJson(table));
        game->Step();
    }
    static std::string Deadline(double seconds) {
        std::string text = IsoDateText(TimeManagement::Instance().GetCurrentTime(TimeStandards::UTC) +
                                       TimeManagement::kIstOffset + FromSeconds(seconds));
        text.pop_back();
        return text;
    }
    // The record of a finished table, which the player has won and the other has lost.
    void FinishWon() {
        table.eStatus = "Finished";
        Own().eStatus = "Won";
        Own().iWonRank = 1;
        Other().eStatus = "Lost";
        Other().iWonRank = 2;
    }
    static TokenController& Token(int id) { return *Board().tokens.at(id); }
    TableInitPlayerData& Own() { return table.aPlayers[1]; }
    TableInitPlayerData& Other() { return table.aPlayers[0]; }

    TableInit table;
};

}  // namespace Tarvelo::SNL
