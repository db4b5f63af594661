#include "engine/qt/SpriteItem.h"

#include <QPainterPath>

#include "engine/base/Log.h"
#include "engine/core/Services.h"
#include "engine/qt/Pictures.h"

namespace Tarvelo {
namespace {

// Only as much of the picture as is shown, which `frame` gets to know: a slice of a wheel takes a
// small part of its square.
QImage PartOf(const QImage& image, qreal amount, bool radial, QRect& frame) {
    const QRectF all = image.rect();
    QPainterPath shown(all.center());
    if (radial) {
        shown.arcTo(all + QMarginsF(all.width(), all.height(), all.width(), all.height()), 90, -360 * amount);
    } else {
        shown.addRect(0, 0, all.width() * amount, all.height());
    }
    // With room to spare for the smooth edge, also where the part is drawn turned.
    QPainterPath picture;
    picture.addRect(all);
    frame = shown.intersected(picture).boundingRect().toAlignedRect().adjusted(-4, -4, 4, 4) & image.rect();
    return Pictures::Cut(image, shown, frame);
}

}  // namespace

SpriteItem::SpriteItem(QQuickItem* parent) : RasterItem(parent) {
    connect(this, &SpriteItem::spriteChanged, this, &SpriteItem::CheckSprite);
    RedrawOn(this, &SpriteItem::spriteChanged, &SpriteItem::colorChanged, &SpriteItem::radiusChanged,
             &SpriteItem::stretchChanged, &SpriteItem::fillAmountChanged, &SpriteItem::radialChanged,
             &SpriteItem::sharpnessChanged);
}

// Here and not when drawing, so that a run without a display notices too.
void SpriteItem::CheckSprite() const {
    if (!sprite.isEmpty() && !Service<Pictures>().Has(sprite))
        Log::Error("There is no picture {}", sprite.toStdString());
}

QImage SpriteItem::Raster(QRectF& area, QPoint&) const {
    Pictures& pictures = Service<Pictures>();
    const qreal density = pictures.density * sharpness;
    // A part is tinted once cut, so that the whole picture in each colour need not be kept.
    const bool isPart = fillAmount < 1;
    const QImage image = pictures.Render(
        {sprite, (size() * density).toSize(), isPart ? QColor(Qt::white) : color, radius * density, stretch});
    if (image.isNull() || fillAmount <= 0) return {};

    if (!stretch) area.setSize(QSizeF(image.size()) / density);
    // Centred on whole pixels, where it stays sharp.
    area.translate(QPointF(((boundingRect().center() - area.center()) * density).toPoint()) / density);
    if (!isPart) return image;
    QRect frame;
    QImage part = PartOf(image, fillAmount, radial, frame);
    Pictures::Tint(part, color);
    area = QRectF(area.topLeft() + QPointF(frame.topLeft()) / density, QSizeF(frame.size()) / density);
    return part;
}

}  // namespace Tarvelo
