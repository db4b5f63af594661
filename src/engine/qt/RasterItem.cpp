#include "engine/qt/RasterItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include "engine/core/Services.h"

namespace Tarvelo {

RasterItem::RasterItem(QQuickItem* parent) : NodeItem(parent) {
    setFlag(ItemHasContents);
    RedrawOn(this, &QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged);
}

RasterItem::~RasterItem() {
    if (dueIn) dueIn->due.remove(this);
}

void RasterItem::Redraw() {
    update();
    Service<Pictures>().Due(*this);
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& value) {
    // In a window for the first time, it is drawn in the next frame.
    if (change == ItemSceneChange && value.window) Service<Pictures>().Due(*this);
    NodeItem::itemChange(change, value);
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    QRectF area = boundingRect();
    const QImage image = isVisible() && !area.isEmpty() ? Raster(area) : QImage();
    if (image.isNull()) return nullptr;

    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(area);
    return node;
}

}  // namespace Tarvelo
