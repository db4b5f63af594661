#include "engine/qt/SpriteItem.h"

#include <QPainterPath>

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

Pictures::Request SpriteItem::RequestNow() const {
    const qreal density = Service<Pictures>().density * sharpness;
    return {sprite, (size() * density).toSize(), color, radius * density, stretch};
}

QString SpriteItem::PartKey(const QString& key) const {
    return QString::asprintf("part %g %d ", fillAmount, radial) + key;
}

void SpriteItem::Plan(std::vector<Pictures::Job>& jobs) const {
    const Pictures& pictures = Service<Pictures>();
    const Pictures::Request request = RequestNow();
    if (fillAmount <= 0 || request.size.isEmpty() || !pictures.Has(sprite)) return;
    Pictures::Job whole = pictures.JobFor(request);
    if (fillAmount < 1) {
        // Cut from a whole that it makes itself, since a worker cannot wait for another's.
        jobs.push_back({PartKey(whole.key),
                        [make = whole.make, amount = fillAmount, radial = radial] {
                            const QImage image = make();
                            return image.isNull() ? image : PartOf(image, amount, radial);
                        },
                        false});
    }
    jobs.push_back(std::move(whole));
}

QImage SpriteItem::Raster(QRectF& area) const {
    Pictures& pictures = Service<Pictures>();
    const qreal density = pictures.density * sharpness;
    const Pictures::Request request = RequestNow();
    QImage image = pictures.Render(request);
    if (image.isNull() || fillAmount <= 0) return {};

    if (!stretch) area.setSize(QSizeF(image.size()) / density);
    // Centred on whole pixels, where it stays sharp.
    area.translate(QPointF(((boundingRect().center() - area.center()) * density).toPoint()) / density);
    if (fillAmount >= 1) return image;
    const QImage part = pictures.Prepared(PartKey(pictures.JobFor(request).key));
    return part.isNull() ? PartOf(image, fillAmount, radial) : part;
}

}  // namespace Tarvelo
