/*
 * Runs a list of popup steps until one opens its popup, and holds the steps common to both games.
 * ResumeAt notes the starting step in firstDue; RunWhenFree waits out a transition, takes that
 * value and calls the steps in order. A set firstDue also means that a run is waiting, which keeps
 * a second one from being started beside it.
 */
#include "menus/main/PopupChain.h"

#include "data/prefs/Constant.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/rewards/LevelUpPopUp.h"
#include "menus/notices/GeneralNotificationStatus.h"
#include "shell/Shell.h"

namespace Tarvelo {

namespace {

using MenuActions::Opens;

// Counts from 0: 1 January gives 0 and 1 February gives 31.
std::chrono::days DayOfYear(DateTime time) {
    using namespace std::chrono;
    const sys_days day = floor<days>(time);
    return day - sys_days(year_month_day(day).year() / January / 1);
}

}  // namespace

bool Greeting::ShowLevelUpScreen() {
    using PlayerConstants::PreLevel;
    const std::int64_t level = Profile().playerLevel();
    // A level seen for the first time is only stored, so it brings no popup. With 7 stored and a
    // level of 3, the key is deleted and nothing shows; the next run stores 3, and reaching 4 is
    // then a level-up.
    if (!Prefs().HasKey(PreLevel.key)) PreLevel.Set(static_cast<int>(level));
    // That was another account's level.
    if (level < PreLevel.Get()) PlayerConstants::DeleteKey(PreLevel.key);
    if (!Prefs().HasKey(PreLevel.key) || PreLevel.Get() == level || LevelUpPopUp::IsPutOff()) return false;

    const int state = StateOfCurrentGame(UiScreenState::LevelUpPopUp, UIState::LevelUpPopUp);
    return Opens(state);
}

bool Greeting::ShowPreviousGameNotice(const NoticeEvent& event) {
    const std::string table = GamePlayPrefs::RunningGameTableId.Get();
    const LastGameData lastGame = Profile().lastGameData();
    if (table.empty() || table != lastGame._tableId) return false;
    if (!MenuActions::ShowNotice(event, ParseNotificationStatus(lastGame.sSysFlag))) return false;
    GamePlayPrefs::RunningGameTableId.Set("");
    return true;
}

// Shown last on 10 March and asked on 11 March of a common year, 68 < 69 makes it due again for a
// player who has not rated. Later on 10 March, 68 < 68 does not.
bool Greeting::IsRateOfferDue(bool hasRated, bool wasShown, DateTime lastDate, DateTime now) {
    return !wasShown || (!hasRated && DayOfYear(lastDate) < DayOfYear(now));
}

bool Greeting::ShowRateUs() {
    const DateTime now = Service<Clock>().LocalNow();
    const std::optional<ParsedDate> last = ParseDate(Constant::lastShowedDate.Get());
    if (!last) Constant::lastShowedDate.Set(GeneralDateText(now));

    bool& hasWon = GamePlayPrefs::Run().IsPreviousGameWon;
    const bool isDue = hasWon && IsRateOfferDue(Constant::rated.Get() != 0, Constant::rateUsShowed.Get() != 0,
                                                last ? last->asWritten : now, now);
    if (!isDue || !Opens(StateOfCurrentGame(UiScreenState::RateUsPopup, UIState::RateUsPopup))) return false;
    hasWon = false;
    Constant::rateUsShowed.Set(1);
    return true;
}

void PopupChain::ResumeAt(Step step) {
    const std::size_t index = std::ranges::find(steps, step) - steps.begin();
    const bool isWaiting = firstDue.has_value();
    // The smaller index wins: with step 10 waiting, a call for step 4 moves the start to 4, and
    // one for step 11 changes nothing.
    firstDue = std::min(index, firstDue.value_or(index));
    if (!isWaiting) RunWhenFree();
}

void PopupChain::ResumeOn(Event<>& event, Step step) {
    event.Add(this, [this, step] { ResumeAt(step); });
}

void PopupChain::OnDisable() {
    CancelInvokes();
    // Left set, it would make ResumeAt take the cancelled run for a waiting one, and the chain
    // would not start again.
    firstDue.reset();
}

void PopupChain::RunWhenFree() {
    if (Screens().isInTransition) {
        // No routine, because the waiting rooms also ask while the menu is hidden.
        Invoke(DeltaTime(), &PopupChain::RunWhenFree);
        return;
    }
    std::size_t next = std::exchange(firstDue, std::nullopt).value_or(steps.size());
    if (Root().isSceneLoading) return;
    while (next < steps.size() && CanShowPopup() && !steps[next]()) ++next;
}

}  // namespace Tarvelo
