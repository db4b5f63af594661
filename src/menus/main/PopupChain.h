// The popups that greet the player on a main menu, one at a time. The chain keeps no position: each step
// marks what it has shown, and so passes on at its next run.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Component.h"
#include "menus/main/MenuActions.h"

namespace Tarvelo {

// The steps that both games have. Each opens its popup in the current game's scene, if it is due.
namespace Greeting {

bool ShowLevelUpScreen();
// How the online game ended that the player had left.
bool ShowPreviousGameNotice(const NoticeEvent& event);
bool ShowRateUs();

// After a won game: at once if the offer was never made, otherwise on a later day of the year than the
// last one, until the player has rated.
bool IsRateOfferDue(bool hasRated, bool wasShown, DateTime lastDate, DateTime now);

}  // namespace Greeting

class PopupChain : public Component {
protected:
    // True when it has opened a popup, which ends this run of the chain.
    using Step = bool (*)();

    explicit PopupChain(std::vector<Step> steps) : steps(std::move(steps)) {}

    // Runs the chain from that step, as soon as no transition would refuse its popup. Of the steps asked
    // for meanwhile, the earliest holds.
    void ResumeAt(Step step);
    // Resumes at `step` whenever the event is raised. Undo it with the event's RemoveAll(this).
    void ResumeOn(Event<>& event, Step step);
    virtual bool CanShowPopup() const { return true; }
    // Overrides call this one: it drops a run that is still waiting.
    void OnDisable() override;

private:
    void RunWhenFree();

    const std::vector<Step> steps;
    std::optional<std::size_t> firstDue;
};

}  // namespace Tarvelo
