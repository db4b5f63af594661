// Turns sprites into pixels and keeps the most recent results.
#pragma once

#include <QCache>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QSet>
#include <functional>
#include <memory>

namespace Tarvelo {

class RasterItem;

class Pictures {
public:
    Pictures() = default;
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;
    ~Pictures();

    // How to make one image, and the key under which it is cached.
    struct Job {
        QString key;
        // Called on a worker thread, with the image of `from` if there is one: it may read only what it
        // holds.
        std::function<QImage(const QImage& from)> make;
        // The picture that this one is cut from, which is made and cached first.
        std::shared_ptr<const Job> from;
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
    void Forget(const QString& key) { rendered.remove(key); }
    // The image of the job: made now, unless it is still at hand or PrepareDue made it.
    QImage ImageOf(const Job& job);
    Job JobFor(const Request& request) const;

    // The item draws itself anew in the next frame.
    void Due(RasterItem& item);
    // Just before a frame takes its items' drawings: makes the images that the items due lack, side by
    // side on worker threads, so that a screen that shows many new pictures at once is ready in about the
    // time of its largest. The pictures that others are cut from are made first. Those images, and the
    // ones at hand, wait in `prepared` until the frame has taken them.
    void PrepareDue();
    void DropPrepared() { prepared.clear(); }

    static QImage Blank(QSize size);
    // What lies inside `shape`, with a smooth edge; only the part within `frame`, when one is given.
    static QImage Cut(const QImage& image, const QPainterPath& shape, QRect frame = {});
    // Multiplies each pixel by the colour.
    static void Tint(QImage& image, QColor tint);

private:
    friend class RasterItem;

    // A downloaded sprite's image comes in `downloadedSource`, since the worker threads may not look it up.
    static QImage Rasterise(const Request& request, const QImage& downloadedSource);
    // Puts the images of the jobs in `prepared`; those that are cut from another find it there.
    void MakeSideBySide(const std::vector<Job>& jobs);

    QCache<QString, QImage> rendered{qsizetype{12} * 1024 * 1024};
    QHash<QString, QImage> downloaded;
    QSet<RasterItem*> due;
    QHash<QString, QImage> prepared;
};

}  // namespace Tarvelo
