#include "shell/screens/Toast.h"

#include <algorithm>
#include <array>

#include "engine/core/Services.h"
#include "engine/ui/Selection.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(Toast);

namespace {

// Of the screen's 1080 lines, as the kit's theme has them.
constexpr float kDepth = 8;
constexpr float kRingReach = 17;

}  // namespace

namespace ToastPlaces {

std::vector<Rect> Of(Rect screen, Vec2 size, float gap, float step) {
    const float left = screen.Centre().x - size.x / 2;
    const auto at = [&](float bottom) { return Rect{{left, bottom}, {left + size.x, bottom + size.y}}; };
    const float foot = screen.min.y + gap;
    const float head = screen.max.y - gap - size.y;
    std::vector<Rect> places{at(foot), at(head)};
    for (float bottom = foot + step; step > 0 && bottom < head; bottom += step) places.push_back(at(bottom));
    return places;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::size_t Choose(const std::vector<Rect>& places, const std::vector<Rect>& kept,
                   const std::vector<Rect>& headlines, std::optional<Rect> focus) {
    std::vector<Rect> focusAndHeadlines = headlines;
    std::vector<Rect> focusAlone;
    if (focus) {
        focusAndHeadlines.push_back(*focus);
        focusAlone.push_back(*focus);
    }
    for (const std::vector<Rect>* clearOf :
         std::array<const std::vector<Rect>*, 3>{&kept, &focusAndHeadlines, &focusAlone}) {
        const auto place = std::ranges::find_if(places, [&](const Rect& at) {
            return std::ranges::none_of(*clearOf, [&](const Rect& rect) { return Overlaps(at, rect); });
        });
        if (place != places.end()) return static_cast<std::size_t>(place - places.begin());
    }
    return 0;
}

}  // namespace ToastPlaces

void Toast::ShowText(const std::string& name, const std::string& message, float seconds) {
    SetActive(true);
    Find("txtMsg1").SetActive(!name.empty());
    Find("txtMsg2").SetActive(!message.empty());
    SetPlainText(Find("txtMsg1"), name);
    SetPlainText(Find("txtMsg2"), message);
    // Hidden until its first frame has measured it against the screen.
    GetNode().Set("placed", false);
    isPlaced = false;
    StartRoutine(HideAfter(seconds));
}

// The focus can move under the message while it shows, so that much is asked each frame.
void Toast::OnUpdate() {
    const Selectable* focus = Service<Selection>().Current();
    const bool coversFocus =
        focus && focus->IsLive() && ToastPlaces::Overlaps(shown, focus->GetNode().WorldBounds());
    if (isPlaced && !coversFocus) return;
    Place();
    GetNode().Set("placed", true);
    isPlaced = true;
}

std::vector<Rect> Toast::Places() {
    Node& layer = GetNode();
    // The box is measured after its lines have been laid out for the new texts: before that it still has
    // the height of the last message, and a heading that has gone would push it up into the focus.
    layer.UpdateLayout();
    const Rect screen = layer.WorldBounds();
    const float unit = screen.Size().x / std::max(1.0f, layer.Config<float>("width", 1));
    const Vec2 size{layer.Config<float>("boxWidth") * unit, layer.Config<float>("boxHeight") * unit};
    return ToastPlaces::Of(screen, size, layer.Config<float>("boxGap") * unit, size.y / 2);
}

void Toast::Place() {
    Node& layer = GetNode();
    const Rect screen = layer.WorldBounds();
    const float unit = screen.Size().x / std::max(1.0f, layer.Config<float>("width", 1));
    Selection& selection = Service<Selection>();
    const Selectable* focus = selection.Current();
    std::optional<Rect> focused;
    if (focus && focus->IsLive()) {
        // With its ring, which must stay whole.
        const Rect bounds = focus->GetNode().WorldBounds();
        const Vec2 reach{kRingReach * unit, kRingReach * unit};
        focused = Rect{bounds.min - reach, bounds.max + reach};
    }
    std::vector<Rect> kept;
    std::vector<Rect> headlines;
    if (focused) kept.push_back(*focused);
    for (const Selectable* control : selection.Controls()) {
        // The edge of depth under a control may lie below the message.
        Rect face = control->GetNode().WorldBounds();
        face.min.y = std::min(face.max.y, face.min.y + kDepth * unit);
        kept.push_back(face);
    }
    for (Node* node : selection.TopScreen().LiveNodes()) {
        if (node->Config("headline", false)) headlines.push_back(node->WorldBounds());
    }
    kept.insert(kept.end(), headlines.begin(), headlines.end());

    const std::vector<Rect> places = Places();
    const std::size_t chosen = ToastPlaces::Choose(places, kept, headlines, focused);
    shown = places[chosen];
    layer.Set("boxTop", (screen.max.y - shown.max.y) / unit);
    layer.Set("atTop", chosen == 1);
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
