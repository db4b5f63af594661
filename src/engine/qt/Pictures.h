// Turns sprites into pixels and keeps the most recent results.
#pragma once

#include <QCache>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <functional>

namespace Tarvelo {

class Pictures {
public:
    struct Request {
        QString sprite;
        QSize size;
        QColor tint;
        qreal radius = 0;
        bool stretch = false;
    };

    // Device pixels per unit of the stage.
    qreal density = 1;

    bool Has(const QString& sprite) const;
    // At most of the requested size.
    QImage Render(const Request& request);
    // The new sprite's name; empty when the bytes are unfit.
    QString Add(const QString& key, QByteArray bytes);
    // The PNG encoding of a sprite that Add made; empty for any other.
    QByteArray Png(const QString& sprite) const;

    // The image of that key, made now unless it is still at hand.
    QImage Cached(const QString& key, const std::function<QImage()>& make);

    static QImage Blank(QSize size);
    // What lies inside `shape`, with a smooth edge; only the part within `frame`, when one is given.
    static QImage Cut(const QImage& image, const QPainterPath& shape, QRect frame = {});
    // Multiplies each pixel by the colour.
    static void Tint(QImage& image, QColor tint);

private:
    QImage Rasterise(const Request& request) const;

    QCache<QString, QImage> rendered{qsizetype{12} * 1024 * 1024};
    QHash<QString, QImage> downloaded;
};

}  // namespace Tarvelo
