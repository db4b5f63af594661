// The QML type `Box`: a rounded rectangle. Use it in place of Qt's Rectangle wherever corners are round,
// since the software renderer draws that one with seams when it is scaled and with jagged gradients.
#pragma once

#include "engine/qt/RasterItem.h"

namespace Tarvelo {

class BoxItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color WRITE SetColor NOTIFY colorChanged)
    // When set, the upper half blends from this into `color`.
    Q_PROPERTY(QColor topColor MEMBER topColor WRITE SetTopColor NOTIFY topColorChanged)
    Q_PROPERTY(qreal radius MEMBER radius WRITE SetRadius NOTIFY radiusChanged)
    // A border, inside the edge.
    Q_PROPERTY(QColor rim MEMBER rim WRITE SetRim NOTIFY rimChanged)
    Q_PROPERTY(qreal rimWidth MEMBER rimWidth WRITE SetRimWidth NOTIFY rimWidthChanged)

public:
    explicit BoxItem(QQuickItem* parent = nullptr);
    void Plan(std::vector<Pictures::Job>& jobs) const override;

    QColor color = Qt::transparent;
    QColor topColor;
    qreal radius = 0;
    QColor rim = Qt::transparent;
    qreal rimWidth = 0;

    void SetColor(const QColor& value) { Change(color, value, &BoxItem::colorChanged); }
    void SetTopColor(const QColor& value) { Change(topColor, value, &BoxItem::topColorChanged); }
    void SetRadius(qreal value) { Change(radius, value, &BoxItem::radiusChanged); }
    void SetRim(const QColor& value) { Change(rim, value, &BoxItem::rimChanged); }
    void SetRimWidth(qreal value) { Change(rimWidth, value, &BoxItem::rimWidthChanged); }

signals:
    void colorChanged();
    void topColorChanged();
    void radiusChanged();
    void rimChanged();
    void rimWidthChanged();

private:
    Pictures::Job JobFor(const QRectF& area, QPoint& middle) const;
    QImage Raster(QRectF& area, QPoint& middle) const override;
};

}  // namespace Tarvelo
