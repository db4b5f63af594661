// Turns sprites into pixels and keeps the most recent results.
#pragma once

#include <QCache>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QSet>
#include <functional>

namespace Tarvelo {

class RasterItem;

class Pictures {
public:
    Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;
    ~Pictures();

    // An image that Cached would make under `key`, or, unless `kept`, one that only this frame asks for
    // with Prepared.
    struct Job {
        QString key;
        // Called on a worker thread: it may read only what it holds.
        std::function<QImage()> make;
        bool kept = true;
    };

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

    // Drops every image made so far: the items drawn next make theirs anew.
    void Forget() { rendered.clear(); }
    // The image of that key, made now unless it is still at hand.
    QImage Cached(const QString& key, const std::function<QImage()>& make);
    Job JobFor(const Request& request) const;

    // The item draws itself anew in the next frame.
    void Due(RasterItem& item);
    // Just before a frame takes its items' drawings: makes the images that the items due lack, side by
    // side on worker threads, so that a screen that shows many new pictures at once is ready in about the
    // time of its largest. Those images wait in `prepared` until the frame has taken them.
    void PrepareDue();
    void DropPrepared() { prepared.clear(); }
    // What PrepareDue made for a job that is not kept; null if it made nothing.
    QImage Prepared(const QString& key) const { return prepared.value(key); }

    static QImage Blank(QSize size);
    // What lies inside `shape`, with a smooth edge; only the part within `frame`, when one is given.
    static QImage Cut(const QImage& image, const QPainterPath& shape, QRect frame = {});
    // Multiplies each pixel by the colour.
    static void Tint(QImage& image, QColor tint);

private:
    friend class RasterItem;

    // A downloaded sprite's image comes in `downloadedSource`, since the worker threads may not look it up.
    static QImage Rasterise(const Request& request, const QImage& downloadedSource);

    QCache<QString, QImage> rendered{qsizetype{12} * 1024 * 1024};
    QHash<QString, QImage> downloaded;
    QSet<RasterItem*> due;
    QHash<QString, QImage> prepared;
};

}  // namespace Tarvelo
