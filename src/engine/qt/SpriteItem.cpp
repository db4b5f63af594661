#include "engine/qt/SpriteItem.h"

#include <QPainterPath>

#include "engine/base/Log.h"
#include "engine/core/Services.h"
#include "engine/qt/Pictures.h"

namespace Tarvelo {
namespace {

QPainterPath ShownOf(const QRectF& all, qreal amount, bool radial) {
    QPainterPath shown(all.center());
    if (radial) {
        shown.arcTo(all + QMarginsF(all.width(), all.height(), all.width(), all.height()), 90, -360 * amount);
    } else {
        shown.addRect(0, 0, all.width() * amount, all.height());
    }
    return shown;
}

// How much of a picture of `size` is shown: a slice of a wheel takes a small part of its square. With
// room to spare for the smooth edge, also where the part is drawn turned.
QRect FrameOf(QSize size, qreal amount, bool radial) {
    const QRectF all(QPointF(0, 0), size);
    QPainterPath picture;
    picture.addRect(all);
    return ShownOf(all, amount, radial)
               .intersected(picture)
               .boundingRect()
               .toAlignedRect()
               .adjusted(-4, -4, 4, 4) &
           all.toRect();
}

}  // namespace

SpriteItem::SpriteItem(QQuickItem* parent) : RasterItem(parent) {}

void SpriteItem::SetSprite(const QString& value) {
    if (value == sprite) return;
    Change(sprite, value, &SpriteItem::spriteChanged);
    CheckSprite();
}

void SpriteItem::SetBeneath(const QStringList& value) {
    if (value == beneath) return;
    Change(beneath, value, &SpriteItem::beneathChanged);
    CheckSprite();
}

void SpriteItem::SetAbove(const QStringList& value) {
    if (value == above) return;
    Change(above, value, &SpriteItem::aboveChanged);
    CheckSprite();
}

// Here and not when drawing, so that a run without a display notices too.
void SpriteItem::CheckSprite() const {
    for (const QStringList& sprites : {QStringList(sprite), beneath, above}) {
        for (const QString& each : sprites) {
            if (!each.isEmpty() && !Service<Pictures>().Has(each))
                Log::Error("There is no picture {}", each.toStdString());
        }
    }
}

Pictures::Request SpriteItem::RequestNow() const {
    const qreal density = Density() * sharpness;
    // A part is cut from the picture in white and tinted after.
    return {sprite,
            (size() * density).toSize(),
            fillAmount < 1 ? QColor(Qt::white) : color,
            radius * density,
            stretch,
            beneath,
            above};
}

// Only the part that is shown, cut from the picture in white and tinted once cut, so that the whole picture
// in each colour need not be kept.
Pictures::Job SpriteItem::PartOf(Pictures::Job whole) const {
    QString key = QString::asprintf("part %g %d %x ", fillAmount, radial, color.rgba()) + whole.key;
    return {std::move(key),
            [amount = fillAmount, radial = radial, tint = color](const QImage& image) {
                if (image.isNull()) return image;
                QImage part = Pictures::Cut(image, ShownOf(image.rect(), amount, radial),
                                            FrameOf(image.size(), amount, radial));
                Pictures::Tint(part, tint);
                return part;
            },
            std::make_shared<const Pictures::Job>(std::move(whole))};
}

// The whole picture turned, on a transparent ground as large as it then reaches.
Pictures::Job SpriteItem::TurnOf(Pictures::Job whole) const {
    QString key = QString::asprintf("turn %g ", turn) + whole.key;
    return {std::move(key),
            [degrees = turn](const QImage& image) {
                return image.isNull()
                           ? image
                           : image.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
            },
            std::make_shared<const Pictures::Job>(std::move(whole))};
}

bool SpriteItem::IsDrawn(const Pictures::Request& request) const {
    return fillAmount > 0 && !request.size.isEmpty() && Service<Pictures>().Has(sprite);
}

void SpriteItem::Plan(std::vector<Pictures::Job>& jobs) const {
    const Pictures::Request request = RequestNow();
    if (!IsDrawn(request)) return;
    Pictures::Job whole = Service<Pictures>().JobFor(request);
    if (fillAmount < 1) jobs.push_back(PartOf(whole));
    if (IsTurned()) jobs.push_back(TurnOf(whole));
    // Also beside a part, whose place Raster takes from the whole.
    jobs.push_back(std::move(whole));
}

QImage SpriteItem::Raster(QRectF& area, QPoint&) const {
    Pictures& pictures = Service<Pictures>();
    const qreal density = Density() * sharpness;
    const Pictures::Request request = RequestNow();
    if (!IsDrawn(request)) return {};
    Pictures::Job whole = pictures.JobFor(request);
    const QImage image = pictures.ImageOf(whole);
    if (image.isNull()) return {};

    if (!stretch) area.setSize(QSizeF(image.size()) / density);
    // Centred on whole pixels, where it stays sharp.
    area.translate(QPointF(((boundingRect().center() - area.center()) * density).toPoint()) / density);
    if (IsTurned()) {
        const QImage turned = pictures.ImageOf(TurnOf(std::move(whole)));
        // Around the same middle, from a whole pixel.
        const QPointF corner = area.center() - QPointF(turned.width(), turned.height()) / (2 * density);
        area = QRectF(QPointF((corner * density).toPoint()) / density, QSizeF(turned.size()) / density);
        return turned;
    }
    if (fillAmount >= 1) return image;
    const QRect frame = FrameOf(image.size(), fillAmount, radial);
    area = QRectF(area.topLeft() + QPointF(frame.topLeft()) / density, QSizeF(frame.size()) / density);
    const Pictures::Job part = PartOf(std::move(whole));
    // A fill that runs would fill the cache with its steps, so only the part shown now is kept.
    if (const QString was = std::exchange(shownPart, part.key); was != part.key) pictures.Forget(was);
    return pictures.ImageOf(part);
}

}  // namespace Tarvelo
