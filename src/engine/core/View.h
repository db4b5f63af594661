// What the engine needs of the toolkit that draws it. Game code uses Node and never sees a View.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"

namespace Tarvelo {

// The value of a QML property; monostate when there is no such property.
using Property = std::variant<std::monostate, bool, double, std::string, Color, std::vector<std::string>>;

// How a view departs from the place that its layout gives it. Scale and rotation are about its centre.
struct Placement {
    std::optional<Vec2> position;
    Vec2 scale{1, 1};
    float rotation = 0;
};

// One node's item. All coordinates are centre-based with y up. Destroying a view destroys its item.
class View {
public:
    virtual ~View() = default;

    virtual Property Get(const char* name) const = 0;
    // False when there is no such property.
    virtual bool Set(const char* name, const Property& value) = 0;

    // Makes the QML file this view's content; its root's properties then stand before the view's own.
    virtual void Load(const std::string& source) = 0;
    // Views for the nearest named items below, in draw order.
    virtual std::vector<std::unique_ptr<View>> NamedChildren() = 0;

    virtual void SetVisible(bool visible) = 0;
    virtual void Place(const Placement& placement) = 0;
    virtual void SetParent(View& parent) = 0;
    virtual void StackNextTo(const View& sibling, bool above) = 0;

    // Settles the rows, columns and grids below, which otherwise wait for the next drawing.
    virtual void UpdateLayout() = 0;
    virtual Vec2 LayoutPosition() const = 0;
    virtual Vec2 Size() const = 0;
    virtual Vec2 ToWorld(Vec2 local) const = 0;
    virtual Vec2 FromWorld(Vec2 world) const = 0;
};

// The window, or its stand-in when there is no display.
class Display {
public:
    // Screens are laid out on a stage of this size, which is scaled to fit the window.
    static constexpr Vec2 kStageSize{1920, 1080};

    virtual ~Display() = default;

    virtual std::unique_ptr<View> StageView() = 0;
    // `source` is a QML file below src/, without its extension. Throws when it cannot be made.
    virtual std::unique_ptr<View> Instantiate(const std::string& source, View& parent) = 0;

    // In pixels.
    virtual Vec2 ScreenSize() const = 0;
    // The stage is scaled by the screen's height over the reference's, but never past the screen's width.
    virtual void SetReferenceResolution(Vec2 size) = 0;
    // The screen as it is now, as a PNG of 24 bits per pixel.
    virtual std::string CapturePng() = 0;
    // Makes a downloaded picture usable as a sprite, replacing an earlier one of that key. Nothing when
    // the bytes are no PNG or JPEG of a sensible size.
    virtual std::optional<std::string> AddPicture(const std::string& key, std::string_view bytes) = 0;
    // The PNG encoding of a sprite that AddPicture made, whatever the format it came in; empty for others.
    virtual std::string PictureAsPng(const std::string& sprite) = 0;
    // Starts making the picture that the first frame shows as `size` units of the stage, stretched to
    // them, while the start goes on: that frame, which waits for it, then finds it made or nearly. Only
    // where frames are drawn.
    virtual void Foresee(const std::string& /*sprite*/, Vec2 /*size*/) {}
};

}  // namespace Tarvelo
