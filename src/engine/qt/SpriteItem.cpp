#include "engine/qt/SpriteItem.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

#include "engine/base/Log.h"
#include "engine/core/Services.h"
#include "engine/qt/Pictures.h"

namespace Tarvelo {
namespace {

QImage PartOf(const QImage& image, qreal amount, bool radial) {
    if (amount >= 1) return image;
    const QRectF all = image.rect();
    QPainterPath shown(all.center());
    if (radial) {
        shown.arcTo(all + QMarginsF(all.width(), all.height(), all.width(), all.height()), 90, -360 * amount);
    } else {
        shown.addRect(0, 0, all.width() * amount, all.height());
    }
    return Pictures::Cut(image, shown);
}

}  // namespace

SpriteItem::SpriteItem(QQuickItem* parent) : NodeItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &SpriteItem::spriteChanged, this, &SpriteItem::CheckSprite);
    connect(this, &SpriteItem::spriteChanged, this, &QQuickItem::update);
    connect(this, &SpriteItem::lookChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
}

// Here and not when drawing, so that a run without a display notices too.
void SpriteItem::CheckSprite() const {
    if (!sprite.isEmpty() && !Service<Pictures>().Has(sprite)) Log::Error("There is no picture {}", sprite.toStdString());
}

QSGNode* SpriteItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    if (!isVisible() || sprite.isEmpty() || fillAmount <= 0) return nullptr;

    Pictures& pictures = Service<Pictures>();
    const qreal density = pictures.density * sharpness;
    const QImage image = pictures.Render({sprite, (size() * density).toSize(), color, radius * density, stretch});
    if (image.isNull()) return nullptr;

    QRectF area(QPointF(), stretch ? size() : QSizeF(image.size()) / density);
    // On whole pixels, where it stays sharp.
    area.translate(QPointF(((boundingRect().center() - area.center()) * density).toPoint()) / density);
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(PartOf(image, fillAmount, radial)));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(area);
    return node;
}

}  // namespace Tarvelo
