// Reports the player of the profile popup for an offensive picture, name or both: one request to the
// server, a mark that keeps the popup's report button hidden for that player, and a stored count.
//
// The mark is on the seat record and also kept for the table by user id, since each record of the table
// replaces the seats.
#pragma once

#include "data/table/TableInit.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class Button;
class Toggle;

enum class ReportPlayerType { None, offensivePhoto, offensiveName };

class ReportPlayerManager final : public Component {
public:
    static inline Event<bool> onHideReportButtonEvent;

    TableInitPlayerData playerData;

    void OnReportPlayerDataReceived(const TableInitPlayerData& data);
    void OnClickBtnSubmit();
    void OnClickBtnBack();
    void OnClickToggles(bool isOn);
    void EnableDisableButtonUI(bool isOn);

    // The reason sent for these switches: "offensivePhoto", "offensiveName" or both, joined by a comma.
    static std::string ReasonOf(bool offensivePicture, bool offensiveName);
    // Whether the user reported that player at the running table.
    static bool IsReported(const std::string& userId);

private:
    void OnEnable() override;
    void OnDisable() override;
    void GetPlayerData(const TableInitPlayerData& player);

    Button* btnSubmit = nullptr;
    Button* btnBack = nullptr;
    Toggle* toggleOffensePic = nullptr;
    Toggle* toggleOffenseName = nullptr;
};

// A screen that no operation opens.
class ReportPlayer final : public Component {
public:
    void OnClickEditProfile() {}
    void OnClickNext() {}
    void OnClickBack() {}
};

}  // namespace Tarvelo
