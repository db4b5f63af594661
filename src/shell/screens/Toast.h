// A short message over everything; shown through LoadUnloadPanel::ShowToast. A new one replaces the
// texts at once, and ends with the earliest time that is still running. It stands where it covers none of
// the top screen's controls, headlines and texts of a title's size, such as a result's figures: at the foot
// of the screen, or else at its head, or else at the first height between them, from the foot up. Where each
// of them covers something, it covers the least harmful: a control the player is not on before a figure, a
// figure before a headline, and never the focused control. The place is chosen as it shows, and again only
// when the focus moves under it.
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
// What a box would rather leave free, from what it may cover first to what it never covers.
struct Kept {
    // Those the player is not on
    std::vector<Rect> controls;
    // Texts of a title's size that are no headline
    std::vector<Rect> figures;
    std::vector<Rect> headlines;
    // With its ring
    std::optional<Rect> focus;
};

// The index among `places` of the first that overlaps nothing of `kept`, else of the first that leaves all
// but the controls free, else the focus and the headlines, else the focus; else 0.
std::size_t Choose(const std::vector<Rect>& places, const Kept& kept);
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
