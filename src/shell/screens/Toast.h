// A short message over everything; shown through LoadUnloadPanel::ShowToast. A new one replaces the
// texts at once, and ends with the earliest time that is still running. It stands where it covers none of
// the top screen's controls and headlines: at the foot of the screen, or else at its head, or else at the
// first height between them, from the foot up. Where each of them covers something, it keeps the focused
// control and the headlines free, or else at least the focused control. The place is chosen as it shows, and
// again only when the focus moves under it.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/Component.h"

namespace Tarvelo {

namespace ToastPlaces {

// The places of a box of `size` on `screen`, in the order they are tried, `gap` inside its top and bottom
// edges; the heights between foot and head are `step` apart. In world units, y up.
std::vector<Rect> Of(Rect screen, Vec2 size, float gap, float step);
// The index among `places` of the first that overlaps nothing of `kept`, else of the first that leaves
// `focus` and the `headlines` free, else of the first that leaves `focus` free, else 0.
std::size_t Choose(const std::vector<Rect>& places, const std::vector<Rect>& kept,
                   const std::vector<Rect>& headlines, std::optional<Rect> focus);
bool Overlaps(const Rect& a, const Rect& b);

}  // namespace ToastPlaces

class Toast final : public Component {
public:
    void ShowText(const std::string& name, const std::string& message, float seconds);
    void ShowTerm(const std::string& name, int term, const std::vector<std::string>& values, float seconds);
    void ShowTerms(const std::vector<int>& terms, float seconds);
    // Where the box stands, in world units.
    const Rect& Shown() const { return shown; }

private:
    void OnUpdate() override;
    void Place();
    // The box's places on the screen, as its texts now lay it out.
    std::vector<Rect> Places();
    Routine HideAfter(float seconds);

    bool isPlaced = false;
    Rect shown;
};

}  // namespace Tarvelo
