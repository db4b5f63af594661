#include "engine/qt/BoxItem.h"

#include <QPainter>
#include "engine/core/Services.h"
#include "engine/qt/Pictures.h"

namespace Tarvelo {

BoxItem::BoxItem(QQuickItem* parent) : RasterItem(parent) {
    RedrawOn(this, &BoxItem::colorChanged, &BoxItem::topColorChanged, &BoxItem::radiusChanged,
             &BoxItem::rimChanged, &BoxItem::rimWidthChanged);
}

Pictures::Job BoxItem::JobFor(const QRectF& area) const {
    const qreal density = Service<Pictures>().density;
    const QSize pixels = (area.size() * density).toSize().expandedTo({1, 1});
    const QColor top = topColor.isValid() ? topColor : color;
    const QString key =
        QString::asprintf("box %d %d %x %x %x %g %g", pixels.width(), pixels.height(), color.rgba(),
                          top.rgba(), rim.rgba(), radius * density, rimWidth * density);
    const QSizeF size = this->size();
    return {key, [=, color = color, rim = rim, radius = radius, rimWidth = rimWidth] {
                QImage image = Pictures::Blank(pixels);
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.scale(pixels.width() / size.width(), pixels.height() / size.height());

                QLinearGradient blend(0, 0, 0, size.height() * 0.6);
                blend.setStops({{0, top}, {1, color}});
                painter.setBrush(top == color ? QBrush(color) : QBrush(blend));
                painter.setPen(rimWidth > 0 ? QPen(rim, rimWidth) : QPen(Qt::NoPen));
                const qreal inset = rimWidth / 2;
                const qreal corner = std::min({radius, size.width() / 2, size.height() / 2}) - inset;
                painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), corner, corner);
                painter.end();
                return image;
            }};
}

void BoxItem::Plan(std::vector<Pictures::Job>& jobs) const { jobs.push_back(JobFor(boundingRect())); }

QImage BoxItem::Raster(QRectF& area) const {
    const Pictures::Job job = JobFor(area);
    return Service<Pictures>().Cached(job.key, job.make);
}

}  // namespace Tarvelo
