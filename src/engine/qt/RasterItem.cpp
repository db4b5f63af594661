#include "engine/qt/RasterItem.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGRendererInterface>
#include <cmath>

#include "engine/core/Services.h"
#include "engine/qt/DrawingItem.h"
#include "engine/qt/Pictures.h"

namespace Tarvelo {

RasterItem::RasterItem(QQuickItem* parent) : NodeItem(parent) { setFlag(ItemHasContents); }

RasterItem::~RasterItem() {
    if (!dueIn) return;
    dueIn->due.remove(this);
    dueIn->fresh.remove(this);
    dueIn->later.remove(this);
}

qreal RasterItem::DensityAt(const QQuickItem& within) {
    qreal density = Service<Pictures>().density;
    // The stage's own scale, the one item beneath the window's root, is in the density already.
    for (const QQuickItem* item = &within; item && item->parentItem() && item->parentItem()->parentItem();
         item = item->parentItem()) {
        density *= std::abs(item->scale());
    }
    return density;
}

std::optional<QTransform> RasterItem::PixelsPerUnit() const {
    if (!isUnsmoothedAllowed) return std::nullopt;
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        const auto* node = qobject_cast<const NodeItem*>(item);
        if (node && node->IsTurnedOrScaled()) return std::nullopt;
    }
    QTransform toWindow = itemTransform(nullptr, nullptr);
    toWindow.scale(window()->effectiveDevicePixelRatio(), window()->effectiveDevicePixelRatio());
    if (toWindow.type() > QTransform::TxScale || toWindow.m11() <= 0 || toWindow.m22() <= 0)
        return std::nullopt;
    return toWindow;
}

void RasterItem::SmoothWithin(QQuickItem& within) {
    auto* item = qobject_cast<RasterItem*>(&within);
    if (item && item->isPixelForPixel) item->Redraw();
    for (QQuickItem* child : within.childItems()) SmoothWithin(*child);
}

void RasterItem::LetGoIfHidden() {
    if (!textureHolder || isVisible() || !window()) return;
    if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) return;
    // The software renderer looks into every node whose parent changes, until the item's nodes go in
    // this frame: so they show a clear pixel instead meanwhile.
    QImage clear(1, 1, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    QSGTexture* const picture = textureHolder->texture();
    QSGTexture* const stand = window()->createTextureFromImage(clear);
    textureHolder->setOwnsTexture(false);
    const auto replace = [&](QSGNode* node) {
        if (auto* image = dynamic_cast<QSGImageNode*>(node); image && image->texture() == picture) {
            image->setTexture(stand);
            image->setSourceRect(0, 0, 1, 1);
        }
    };
    if (QSGNode* parent = textureHolder->parent(); parent && parent->firstChild() == textureHolder) {
        for (QSGNode* node = parent->firstChild(); node; node = node->nextSibling()) replace(node);
    } else {
        replace(textureHolder);
    }
    textureHolder->setOwnsTexture(true);
    delete picture;
    textureHolder = nullptr;
    update();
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
    // The nodes of the window left go with it.
    if (change == ItemSceneChange) textureHolder = nullptr;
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
    bool isStretched;
};

// Along one side: the whole, or the edges as they are and the alike lines stretched between them.
std::vector<Span> SpansOf(int middle, int pixels, qreal at, qreal reach, qreal density) {
    constexpr int kLines = RasterItem::kStretchedLines;
    if (middle < 0) return {{0, qreal(pixels), at, reach, false}};
    const qreal before = middle / density;
    const qreal after = (pixels - middle - kLines) / density;
    return {{0, qreal(middle), at, before, false},
            {qreal(middle), kLines, at + before, reach - before - after, true},
            {qreal(middle + kLines), qreal(pixels - middle - kLines), at + reach - after, after, false}};
}

}  // namespace

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    Service<Pictures>().PrepareDue();
    QRectF area = boundingRect();
    QPoint middle(-1, -1);
    QImage image = isVisible() && !area.isEmpty() ? Raster(area, middle) : QImage();
    if (Pictures& pictures = Service<Pictures>(); pictures.TakeLate()) {
        pictures.ShowLater(*this);
        return old;
    }
    delete old;
    textureHolder = nullptr;
    if (image.isNull()) return nullptr;
    // The software renderer draws a layer that holds anything opaque with no transparency at all, black
    // where it should let the ground through: so within a kept drawing nothing is.
    const bool mayCover = !DrawingItem::IsKeptAround(*this);
    if (!mayCover && !image.hasAlphaChannel())
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    const std::optional<QTransform> pixelsPerUnit = PixelsPerUnit();
    isPixelForPixel = false;
    QSGTexture* texture = window()->createTextureFromImage(image);
    const auto piece = [&](QSGTexture* from, const QRectF& source, const QRectF& target) {
        const bool isUnsmoothed =
            pixelsPerUnit &&
            std::abs(target.width() * pixelsPerUnit->m11() - source.width()) < kPixelForPixel &&
            std::abs(target.height() * pixelsPerUnit->m22() - source.height()) < kPixelForPixel;
        isPixelForPixel |= isUnsmoothed;
        QSGImageNode* node = window()->createImageNode();
        node->setTexture(from);
        node->setFiltering(isUnsmoothed ? QSGTexture::Nearest : QSGTexture::Linear);
        node->setSourceRect(source);
        node->setRect(target);
        return node;
    };
    if (middle == QPoint(-1, -1)) {
        QSGImageNode* node = piece(texture, image.rect(), area);
        node->setOwnsTexture(true);
        textureHolder = node;
        return node;
    }
    // The pieces share the texture, which a node that draws nothing holds, so that any piece may be left
    // out.
    const qreal density = Density();
    auto* pieces = new QSGNode;
    QSGImageNode* holder = piece(texture, {}, {});
    holder->setOwnsTexture(true);
    textureHolder = holder;
    pieces->appendChildNode(holder);
    for (const Span& row : SpansOf(middle.y(), image.height(), area.y(), area.height(), density)) {
        for (const Span& column : SpansOf(middle.x(), image.width(), area.x(), area.width(), density)) {
            const QRectF target(column.at, row.at, column.reach, row.reach);
            if (column.isStretched && row.isStretched) {
                // Every pixel is alike. Clear, as within a rim, it is left out; opaque, it is a plain
                // colour, beneath which the software renderer paints nothing; else one of them fills the
                // room, which it does as fast as a plain colour.
                const QPoint alike(int(column.from) + kStretchedLines / 2,
                                   int(row.from) + kStretchedLines / 2);
                const QRgb colour = image.pixel(alike);
                if (qAlpha(colour) == 0) continue;
                if (qAlpha(colour) == 255 && mayCover) {
                    QSGRectangleNode* fill = window()->createRectangleNode();
                    fill->setRect(target);
                    fill->setColor(QColor(colour));
                    pieces->appendChildNode(fill);
                } else {
                    pieces->appendChildNode(piece(texture, QRectF(alike, QSizeF(1, 1)), target));
                }
                continue;
            }
            pieces->appendChildNode(
                piece(texture, QRectF(column.from, row.from, column.length, row.length), target));
        }
    }
    return pieces;
}

}  // namespace Tarvelo
