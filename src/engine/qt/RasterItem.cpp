#include "engine/qt/RasterItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace Tarvelo {

RasterItem::RasterItem(QQuickItem* parent) : NodeItem(parent) {
    setFlag(ItemHasContents);
    RedrawOn(this, &QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged);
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
