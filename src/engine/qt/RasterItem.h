// The base of the items that draw one image. It is made when it is first drawn, at the size it is drawn,
// so it needs no shader and costs nothing while the item is hidden.
#pragma once

#include <optional>

#include "engine/qt/NodeItem.h"
#include "engine/qt/Pictures.h"

class QSGImageNode;

namespace Tarvelo {

class RasterItem : public NodeItem {
    Q_OBJECT

public:
    // The software renderer enlarges an image fast only up to 256 times; beyond that, it works out each
    // pixel on a far slower path. So many alike lines, stretched, reach across the widest window at speed.
    static constexpr int kStretchedLines = 16;

    // The cached images that Raster would make now, for Pictures::PrepareDue to make beforehand.
    virtual void Plan(std::vector<Pictures::Job>& jobs) const = 0;

    ~RasterItem() override;

    // Pixels of a picture per unit of `item`: Pictures::density, times the scale of the item and of what
    // holds it within the stage. A table laid out large and scaled down as a whole so has its pictures
    // made at the size they show, which is sharper and draws on the software renderer's fastest path.
    // Meant for the scales that a layout sets once: a later change of scale does not draw the item anew,
    // so what animates its size does so by its placement, which this leaves out.
    static qreal DensityAt(const QQuickItem& item);

    // Has the pictures within `item` that are drawn pixel for pixel drawn smooth again, as its placement
    // first turns or scales it.
    static void SmoothWithin(QQuickItem& item);
    bool IsDrawnPixelForPixel() const { return isPixelForPixel; }
    // For a twin of a frame drawn all smooth.
    static inline bool isUnsmoothedAllowed = true;

    // As a frame begins, before it makes any picture: a hidden item, which is drawn in this frame and
    // then shows nothing, lets go of the texture of its picture at once, so that the pictures that went
    // with it are let go of before those of what is shown instead are made. The item's nodes, which go in
    // the same frame, are drawn no more meanwhile. Only on the software renderer, whose textures are its
    // pictures.
    void LetGoIfHidden();

protected:
    explicit RasterItem(QQuickItem* parent);

    // The image for the item as it is now, and where in the item it goes. An image may stand for a larger
    // one whose middle columns, or rows, are all alike: `middle` then names the first of kStretchedLines
    // such columns or rows, which are stretched over the room between the edges, drawn as they are.
    virtual QImage Raster(QRectF& area, QPoint& middle) const = 0;

    qreal Density() const { return DensityAt(*this); }

    // Sets a property that the image depends on, as its MEMBER would, and has the item drawn anew. Cheaper
    // to make than a connection from each of its signals, when a screen makes hundreds of such items.
    template <class Self, class Value>
    void Change(Value& field, const Value& value, void (Self::*changed)()) {
        if (field == value) return;
        field = value;
        emit(static_cast<Self*>(this)->*changed)();
        Redraw();
    }

private:
    friend class Pictures;

    void Redraw();
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    // A picture, or a piece of one, shown pixel for pixel, upright at the size it was made, within nothing
    // that code turns or scales, is drawn without smoothing: the software renderer then copies it straight,
    // where smoothed it hands the painting to helper threads and waits for them. At a scale of one that
    // changes none of its pixels; within a part scaled as a whole, such as the Ludo table, a smoothed
    // picture that lay a fraction of a pixel beside the whole ones was blended by that fraction at its
    // edges, and now stands on the nearest whole pixel, as sharp as it was made. Stretched lines stay smooth.
    static constexpr qreal kPixelForPixel = 0.01;
    // The pixels of the window for a unit of the item, when nothing turns it or may scale it later.
    std::optional<QTransform> PixelsPerUnit() const;

    // Where it waits to be planned for, if it does.
    Pictures* dueIn = nullptr;
    bool isPixelForPixel = false;
    // The node of the last drawing that holds its texture, if it does.
    QSGImageNode* textureHolder = nullptr;
};

}  // namespace Tarvelo
