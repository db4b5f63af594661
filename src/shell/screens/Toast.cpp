#include "shell/screens/Toast.h"

#include <algorithm>

#include "engine/core/Services.h"
#include "engine/ui/Selection.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(Toast);

void Toast::ShowText(const std::string& name, const std::string& message, float seconds) {
    SetActive(true);
    Find("txtMsg1").SetActive(!name.empty());
    Find("txtMsg2").SetActive(!message.empty());
    SetPlainText(Find("txtMsg1"), name);
    SetPlainText(Find("txtMsg2"), message);
    // Hidden until its first frame has measured it against the focus.
    GetNode().Set("placed", false);
    StartRoutine(HideAfter(seconds));
}

// The focus can move while the message shows, so this is asked each frame.
void Toast::OnUpdate() {
    Node& layer = GetNode();
    layer.Set("atTop", CoversTheFocus());
    layer.Set("placed", true);
}

bool Toast::CoversTheFocus() {
    const Selectable* focus = Service<Selection>().Current();
    if (!focus || !focus->IsLive()) return false;
    Node& layer = GetNode();
    // The box is measured after its lines have been laid out for the new texts: before that it still has
    // the height of the last message, and a heading that has gone would push it up into the focus.
    layer.UpdateLayout();
    // Where the message stands at the foot, in the world's units (y up).
    const Rect screen = layer.WorldBounds();
    const float unit = screen.Size().x / std::max(1.0f, layer.Config<float>("width", 1));
    const float halfWidth = layer.Config<float>("boxWidth") * unit / 2;
    const float bottom = screen.min.y + layer.Config<float>("boxGap") * unit;
    const Rect shown{{screen.Centre().x - halfWidth, bottom},
                     {screen.Centre().x + halfWidth, bottom + layer.Config<float>("boxHeight") * unit}};
    const Rect covered = focus->GetNode().WorldBounds();
    return shown.min.x < covered.max.x && covered.min.x < shown.max.x && shown.min.y < covered.max.y &&
           covered.min.y < shown.max.y;
}

void Toast::ShowTerm(const std::string& name, int term, const std::vector<std::string>& values,
                     float seconds) {
    ShowText(name, "", seconds);
    Find("txtMsg2").SetActive(true);
    SetTerm(Find("txtMsg2"), term, values);
}

void Toast::ShowTerms(const std::vector<int>& terms, float seconds) {
    std::string message;
    for (const int term : terms) message += ' ' + Term(term);
    ShowText("", message, seconds);
}

Routine Toast::HideAfter(float seconds) {
    co_await Seconds(seconds);
    SetActive(false);
}

}  // namespace Tarvelo
