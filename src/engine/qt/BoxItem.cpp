#include "engine/qt/BoxItem.h"

#include <QPainter>
#include "engine/core/Services.h"
#include "engine/qt/Pictures.h"

namespace Tarvelo {

BoxItem::BoxItem(QQuickItem* parent) : RasterItem(parent) {
    RedrawOn(this, &BoxItem::colorChanged, &BoxItem::topColorChanged, &BoxItem::radiusChanged,
             &BoxItem::rimChanged, &BoxItem::rimWidthChanged);
}

QImage BoxItem::Raster(QRectF& area) const {
    Pictures& pictures = Service<Pictures>();
    const QSize pixels = (area.size() * pictures.density).toSize().expandedTo({1, 1});
    const QColor top = topColor.isValid() ? topColor : color;
    const QString key =
        QString::asprintf("box %d %d %x %x %x %g %g", pixels.width(), pixels.height(), color.rgba(),
                          top.rgba(), rim.rgba(), radius * pictures.density, rimWidth * pictures.density);

    return pictures.Cached(key, [&] {
        QImage image = Pictures::Blank(pixels);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(pixels.width() / width(), pixels.height() / height());

        QLinearGradient blend(0, 0, 0, height() * 0.6);
        blend.setStops({{0, top}, {1, color}});
        painter.setBrush(top == color ? QBrush(color) : QBrush(blend));
        painter.setPen(rimWidth > 0 ? QPen(rim, rimWidth) : QPen(Qt::NoPen));
        const qreal inset = rimWidth / 2;
        const qreal corner = std::min({radius, width() / 2, height() / 2}) - inset;
        painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), corner, corner);
        painter.end();
        return image;
    });
}

}  // namespace Tarvelo
