// The result of an online Ludo table, public or private: its players by place with what each takes, and
// the local player's rating, experience, captures and career. It also books the local player's own result
// in the profile, once a table however often it is shown; the server books the same by the same rules.
// Every player's record is read from the finished table by user id, so a seat's older copy never counts.
// UpdatePR books the rating alone when the player quits a running table.
#pragma once

#include "data/local/MatchRecords.h"
#include "data/prefs/Pref.h"
#include "offline/results/ResultPanel.h"

namespace Tarvelo {

class User;
struct TableInit;

class ResultScreenOnline final : public ResultPanel {
public:
    enum class StatType { RankStat, XPStat, CaptureStat, DeathStat, WinStat, LoseStat };
    // The table whose result the profile holds already.
    static constexpr TextPref bookedTableId{"OnlineResultBookedTable"};

    // `gameMode` is not used: the table itself says whether it is private.
    void SetData(const std::vector<User*>& activeUsers, GameMode gameMode);
    void UpdatePR(const std::vector<User*>& activeUsers);

private:
    void OnCreate() override;
    void OnEnable() override;
    // Not while the wheel's turn is on.
    void OnClickMenu() override;

    void ShowRows(const TableInit& table);
    void ShowStatsValue(const TableInit& table, bool isBooked);
    void ObjectDisplay(bool enable);
    void OnClickStat(int index);
    Routine HideDescription(int index);

    int undoUsed = 0;
};

}  // namespace Tarvelo
