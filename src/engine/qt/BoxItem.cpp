#include "engine/qt/BoxItem.h"

#include <QPainter>
#include "engine/core/Services.h"
#include "engine/qt/Pictures.h"

namespace Tarvelo {

BoxItem::BoxItem(QQuickItem* parent) : RasterItem(parent) {}

// Between its corners a box is the same in every column, and unless it blends, in every row. So it is
// drawn from a picture of its corners and edges with a few columns and rows between them, which are
// stretched: a large panel costs no more than a small one.
Pictures::Job BoxItem::JobFor(const QRectF& area, QPoint& middle) const {
    const QSize pixels = (area.size() * Density()).toSize().expandedTo({1, 1});
    const QSizeF size = this->size();
    const qreal scaleX = pixels.width() / size.width();
    const qreal scaleY = pixels.height() / size.height();
    const QColor top = topColor.isValid() ? topColor : color;
    const qreal inset = rimWidth / 2;
    const qreal corner = std::min({radius, size.width() / 2, size.height() / 2}) - inset;
    // What the corners and the rim take from a side, with pixels to spare for the smooth edge; one more
    // alike line lies on either side of the stretched ones, so that they are blended only with their like.
    const auto side = [&](qreal scale) {
        return static_cast<int>(std::ceil((corner + 2 * inset) * scale)) + 2;
    };
    constexpr int kBetween = kStretchedLines + 2;
    const bool isShrunkX = pixels.width() > 2 * side(scaleX) + 2 * kBetween;
    const bool isShrunkY = top == color && pixels.height() > 2 * side(scaleY) + 2 * kBetween;
    const QSize drawn(isShrunkX ? 2 * side(scaleX) + kBetween : pixels.width(),
                      isShrunkY ? 2 * side(scaleY) + kBetween : pixels.height());
    middle = {isShrunkX ? side(scaleX) + 1 : -1, isShrunkY ? side(scaleY) + 1 : -1};

    const QString key = QString::asprintf("box %d %d %g %g %g %x %x %x %g %g", drawn.width(), drawn.height(),
                                          scaleX, scaleY, top == color ? 0 : size.height(), color.rgba(),
                                          top.rgba(), rim.rgba(), corner, rimWidth);
    return {key,
            [drawn, scaleX, scaleY, size, top, inset, corner, color = color, rim = rim,
             rimWidth = rimWidth](const QImage&) {
                QImage image = Pictures::Blank(drawn);
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.scale(scaleX, scaleY);

                QLinearGradient blend(0, 0, 0, size.height() * 0.6);
                blend.setStops({{0, top}, {1, color}});
                painter.setBrush(top == color ? QBrush(color) : QBrush(blend));
                painter.setPen(rimWidth > 0 ? QPen(rim, rimWidth) : QPen(Qt::NoPen));
                const QRectF shape(0, 0, drawn.width() / scaleX, drawn.height() / scaleY);
                painter.drawRoundedRect(shape.adjusted(inset, inset, -inset, -inset), corner, corner);
                painter.end();
                return image;
            },
            nullptr, drawn};
}

void BoxItem::Plan(std::vector<Pictures::Job>& jobs) const {
    QPoint middle;
    jobs.push_back(JobFor(boundingRect(), middle));
}

QImage BoxItem::Raster(QRectF& area, QPoint& middle) const {
    return Service<Pictures>().ImageOf(JobFor(area, middle));
}

}  // namespace Tarvelo
