#include "engine/qt/RasterItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include "engine/core/Services.h"
#include "engine/qt/Pictures.h"

namespace Tarvelo {

RasterItem::RasterItem(QQuickItem* parent) : NodeItem(parent) { setFlag(ItemHasContents); }

RasterItem::~RasterItem() {
    if (!dueIn) return;
    dueIn->due.remove(this);
    dueIn->fresh.remove(this);
}

void RasterItem::Redraw() {
    update();
    Service<Pictures>().Due(*this);
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    NodeItem::geometryChange(now, before);
    if (now.size() != before.size()) Redraw();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& value) {
    // In a window for the first time, it is drawn in the next frame.
    if (change == ItemSceneChange && value.window) Service<Pictures>().Due(*this);
    if (change == ItemVisibleHasChanged) Redraw();
    NodeItem::itemChange(change, value);
}

namespace {

struct Span {
    qreal from;  // In the image.
    qreal length;
    qreal at;  // In the item.
    qreal reach;
};

// Along one side: the whole, or the edges as they are and the middle stretched between them.
std::vector<Span> SpansOf(int middle, int pixels, qreal at, qreal reach, qreal density) {
    if (middle < 0) return {{0, qreal(pixels), at, reach}};
    const qreal before = middle / density;
    const qreal after = (pixels - middle - 1) / density;
    return {{0, qreal(middle), at, before},
            {qreal(middle), 1, at + before, reach - before - after},
            {qreal(middle + 1), qreal(pixels - middle - 1), at + reach - after, after}};
}

}  // namespace

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    QRectF area = boundingRect();
    QPoint middle(-1, -1);
    const QImage image = isVisible() && !area.isEmpty() ? Raster(area, middle) : QImage();
    if (image.isNull()) return nullptr;

    QSGTexture* texture = window()->createTextureFromImage(image);
    const auto piece = [&](const QRectF& source, const QRectF& target) {
        QSGImageNode* node = window()->createImageNode();
        node->setTexture(texture);
        node->setFiltering(QSGTexture::Linear);
        node->setSourceRect(source);
        node->setRect(target);
        return node;
    };
    if (middle == QPoint(-1, -1)) {
        QSGImageNode* node = piece(image.rect(), area);
        node->setOwnsTexture(true);
        return node;
    }
    // The pieces share the texture, which the first of them owns.
    const qreal density = Service<Pictures>().density;
    QSGNode* pieces = nullptr;
    for (const Span& row : SpansOf(middle.y(), image.height(), area.y(), area.height(), density)) {
        for (const Span& column : SpansOf(middle.x(), image.width(), area.x(), area.width(), density)) {
            QSGImageNode* node = piece({column.from, row.from, column.length, row.length},
                                       {column.at, row.at, column.reach, row.reach});
            if (!pieces) {
                node->setOwnsTexture(true);
                pieces = node;
            } else {
                pieces->appendChildNode(node);
            }
        }
    }
    return pieces;
}

}  // namespace Tarvelo
