/*
 * Turns a placement, measured from the parent node's centre with y up, into a matrix about the
 * item's own centre. Place stores it in a transform made on first use, and applyTo combines it
 * with the current bounds and layout position. So a changed geometry must refresh the transform
 * too.
 */
#include "engine/qt/NodeItem.h"

#include <QMatrix4x4>

#include "engine/qt/RasterItem.h"

namespace Tarvelo {

// Moves, turns and scales an item without touching x and y, which belong to its anchors and layout.
class PlacementTransform final : public QQuickTransform {
public:
    explicit PlacementTransform(NodeItem& item) : QQuickTransform(&item), item(item) { appendToItem(&item); }

    using QQuickTransform::update;
    Placement placement;

    void applyTo(QMatrix4x4* matrix) const override {
        // A scale of zero could not be inverted, and screens are measured while they open from it.
        const auto invertible = [](float scale) {
            // The sign survives, so a mirrored item stays mirrored: -0.001 becomes -0.002.
            return std::copysign(std::max(std::abs(scale), 0.002f), scale);
        };
        const QPointF centre = item.boundingRect().center();
        QPointF target = centre;
        // Adds only what the layout has not already moved: position (10, 20) with a layout centre
        // of (4, 5) shifts by (6, -25).
        if (placement.position)
            target += QPointF(placement.position->x, -placement.position->y) - item.LayoutCentre();

        // Points pass through these steps from last to first: centre to origin, scale, turn, then
        // out to the target.
        matrix->translate(target.x(), target.y());
        if (placement.rotation != 0) matrix->rotate(-placement.rotation, 0, 0, 1);
        if (placement.scale != Vec2{1, 1})
            matrix->scale(invertible(placement.scale.x), invertible(placement.scale.y));
        matrix->translate(-centre.x(), -centre.y());
    }

private:
    NodeItem& item;
};

void NodeItem::Place(const Placement& placement) {
    if (!isTurnedOrScaled && (placement.rotation != 0 || placement.scale != Vec2{1, 1})) {
        isTurnedOrScaled = true;
        RasterItem::SmoothWithin(*this);
    }
    if (!transform) transform = new PlacementTransform(*this);
    transform->placement = placement;
    transform->update();
}

QPointF NodeItem::LayoutCentre() const {
    if (!parentNode) return {};
    QPointF centre = boundingRect().center() - parentNode->boundingRect().center();
    // An item 100 wide at x 10 directly in a node 200 wide gives 50 - 100 + 10 = -40.
    for (const QQuickItem* item = this; item && item != parentNode; item = item->parentItem()) {
        centre += item->position();
    }
    return centre;
}

void NodeItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (transform) transform->update();
}

}  // namespace Tarvelo
