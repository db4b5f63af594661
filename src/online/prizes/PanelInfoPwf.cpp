/*
 * Works out the prizes of private rooms from the table's stake and the deduction percentage and
 * writes them into the info popup. SetData is the entry point: it sets the titles and the entry,
 * then one method for each table size computes its prizes through PrivatePrizesOf. Stake and
 * percentage are read anew each time, so SetData must run again when the table changes.
 * PanelInfoPwfSnl keeps only the two-player part.
 */
#include "online/prizes/PanelInfoPwf.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/static/GameDataHandler.h"
#include "data/table/TableInit.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(PanelInfoPwf);
REGISTER_COMPONENT(PanelInfoPwfSnl);

// The deduction is a share of all stakes and comes off the first prize alone; a second place just
// gets its stake back. For an entry of 100 at 10 %, two players give 180, three give 170 and 100,
// and four give 260 and 100. First and second prize together always equal the stakes less the
// deduction.
PrivatePrizes PrivatePrizesOf(std::int64_t entry, int percentage) {
    // Multiplying before dividing keeps small stakes from losing their share: 3 players at 5 with
    // 10 % give 150 / 100 = 1, while 5 * 10 / 100 alone would already be 0. The remainder is
    // dropped, to the winner's gain.
    const auto deduction = [&](int players) { return players * entry * percentage / 100; };
    return {.twoFirst = 2 * entry - deduction(2),
            .threeFirst = 2 * entry - deduction(3),
            .threeSecond = entry,
            .fourFirst = 3 * entry - deduction(4),
            .fourSecond = entry};
}

std::int64_t PanelInfoPwf::Entry() { return GamePlayPrefs::GetTableInit().iLobbyChips; }

int PanelInfoPwf::Percentage() { return GameData().GetGameLobbiesDeduction().PMP_win_deduction_persantage; }

void PanelInfoPwf::ShowAmount(Node& label, int term, std::int64_t amount) {
    SetTerm(label, Locale::_d1_d2_d34, {Term(term), FormatAmount(amount), Term(Locale::Coins)});
}

void PanelInfoPwf::OnCreate() {
    LoadReferences();
    Find<Button>("ImgBg/BtnClose").onClick.Add(this, [this] { OnClickClose(); });
}

// The nodes found are not kept; the methods that fill the labels look them up again by the same
// paths, so a renamed label has to change in both places.
void PanelInfoPwf::LoadReferences() {
    for (const char* path : {"TopPanel/ImgLobbyAmount/TxtAmount", "SecondPanel/FirstWinner/TxtAmount",
                             "ThirdPanel/FirstWinner/TxtAmount", "ThirdPanel/SecondWinner/TxtAmount",
                             "FourthPanel/FirstWinner/TxtAmount", "FourthPanel/SecondWinner/TxtAmount",
                             "FourthPanel/ThirdWinner/TxtAmount"})
        Find(std::string("ImgBg/") + path);
}

void PanelInfoPwf::SetData() {
    SetStaticTexts();
    SetLobbyAmount();
    CalculationFor2P();
    CalculationFor3P();
    CalculationFor4P();
}

void PanelInfoPwf::SetStaticTexts() {
    // The first pair is spelled out because it gives the list its element type; the bare braces
    // after it could not.
    for (const auto& [path, players] : {std::pair{"ImgBg/SecondPanel/TxtTitle", "2"},
                                        {"ImgBg/ThirdPanel/TxtTitle", "3"},
                                        {"ImgBg/FourthPanel/TxtTitle", "4"}})
        SetTerm(Find(path), Locale::_d1_d23, {players, Term(Locale::Players)});
}

void PanelInfoPwf::SetLobbyAmount() {
    ShowAmount(Find("ImgBg/TopPanel/ImgLobbyAmount/TxtAmount"), Locale::Entry, Entry());
}

void PanelInfoPwf::CalculationFor2P() {
    const PrivatePrizes prizes = PrivatePrizesOf(Entry(), Percentage());
    // Gets the deduction back from the prize: 200 - 180 = 20 for an entry of 100 at 10 %.
    Log::Debug("amntForDeduction  : {}", 2 * Entry() - prizes.twoFirst);
    ShowAmount(Find("ImgBg/SecondPanel/FirstWinner/TxtAmount"), Locale::_1st_Winner, prizes.twoFirst);
}

void PanelInfoPwf::CalculationFor3P() {
    const PrivatePrizes prizes = PrivatePrizesOf(Entry(), Percentage());
    ShowAmount(Find("ImgBg/ThirdPanel/FirstWinner/TxtAmount"), Locale::_1st_Winner, prizes.threeFirst);
    ShowAmount(Find("ImgBg/ThirdPanel/SecondWinner/TxtAmount"), Locale::_2nd_winner, prizes.threeSecond);
}

void PanelInfoPwf::CalculationFor4P() {
    const PrivatePrizes prizes = PrivatePrizesOf(Entry(), Percentage());
    ShowAmount(Find("ImgBg/FourthPanel/FirstWinner/TxtAmount"), Locale::_1st_Winner, prizes.fourFirst);
    ShowAmount(Find("ImgBg/FourthPanel/SecondWinner/TxtAmount"), Locale::_2nd_winner, prizes.fourSecond);
    // Third place wins nothing, so the line takes a text in place of an amount.
    SetTerm(Find("ImgBg/FourthPanel/ThirdWinner/TxtAmount"), Locale::_d1_d23,
            {Term(Locale::_3rd_Winner), Term(Locale::No_prize)});
}

void PanelInfoPwf::OnClickClose() {
    // Listeners are called while the popup is still active; it is hidden after they return.
    onClosed();
    GetNode().SetActive(false);
}

// Names only the labels that the two-player popup fills, without the third and fourth panels.
void PanelInfoPwfSnl::LoadReferences() {
    for (const char* path :
         {"TopPanel/ImgLobbyAmount/TxtAmount", "SecondPanel/FirstWinner/TxtAmount", "SecondPanel/TxtTitle"})
        Find(std::string("ImgBg/") + path);
}

// Its entry is the table's stake too, never the stepper's: a joiner plays for the room's stake.
void PanelInfoPwfSnl::SetData() {
    SetStaticTexts();
    SetLobbyAmount();
    CalculationFor2P();
}

void PanelInfoPwfSnl::SetStaticTexts() {
    SetTerm(Find("ImgBg/SecondPanel/TxtTitle"), Locale::_d1_d23, {"2", Term(Locale::Players)});
}

}  // namespace Tarvelo
