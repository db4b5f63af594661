// Turns sprites into pixels and keeps the most recent results.
#pragma once

#include <QCache>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QSet>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace Tarvelo {

class RasterItem;

// Threads that run what is posted to them, oldest first, and end once nothing is left, so that they keep
// no memory between the frames that need them. Whoever waits for a result can run the next task meanwhile.
class Workers {
public:
    explicit Workers(std::size_t most) : most(most) {}
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    // Lets the threads finish the task at hand; the others are dropped.
    ~Workers();

    // By `atMost` threads, fewer than the workers' own limit when the caller has other work meanwhile.
    void Post(std::function<void()> task, std::size_t atMost = SIZE_MAX);
    // Runs the oldest task on the calling thread; false when there is none.
    bool RunOne();
    bool IsIdle();

private:
    void Work();
    std::function<void()> Take(std::unique_lock<std::mutex>& lock);

    const std::size_t most;
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
    std::size_t running = 0;
    bool isStopping = false;
    std::vector<std::thread::id> ended;
    // Last, so that they are joined before what they use goes.
    std::vector<std::jthread> threads;
};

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
        // The image is at most so large; empty when that is not known.
        QSize size;
    };

    struct Request {
        QString sprite;
        QSize size;
        QColor tint;
        qreal radius = 0;
        bool stretch = false;
        // Sprites drawn into the same picture, fitted to it as it is, beneath and above `sprite`: layers
        // as large as the picture are so kept as one image and not as one each.
        QStringList beneath;
        QStringList above;
    };

    // Device pixels per unit of the stage.
    qreal density = 1;
    // Whether images are made before the frames that draw them (StartDue, PrepareDue), or only where each
    // item is drawn.
    bool makesAhead = true;
    // Whether a frame waits for every picture it shows, as one that is copied whole does. Else a large one
    // that is still being made ahead as the frame begins shows in a later frame: so a new screen's first
    // frame does not wait for its largest pictures.
    bool waitsForAll = false;

    bool Has(const QString& sprite) const;
    // At most of the requested size.
    QImage Render(const Request& request);
    // The new sprite's name; empty when the bytes are unfit.
    QString Add(const QString& key, QByteArray bytes);
    // The PNG encoding of a sprite that Add made; empty for any other.
    QByteArray Png(const QString& sprite) const;

    // Drops every image made so far: the items drawn next make theirs anew.
    void Forget();
    void Forget(const QString& key) {
        rendered.remove(key);
        shown.remove(key);
    }
    // The image of the job: made now, unless it is still at hand or PrepareDue made it.
    QImage ImageOf(const Job& job);
    Job JobFor(const Request& request) const;

    // The item draws itself anew in the next frame.
    void Due(RasterItem& item);
    // As a frame begins to take its items' drawings: the items that wait for a later picture are drawn
    // in it too.
    void BeginFrame();
    // Once in each frame, as it takes the first item's drawing, which is after the window let go of what
    // the items gone since the last frame showed, so that their pictures go before new ones are made:
    // makes the images that the items due lack, side by side on worker threads, so that a screen that
    // shows many new pictures at once is ready in about the time of its largest. The pictures that others
    // are cut from are made first. Those images, and the ones at hand, wait in `prepared` until the frame
    // has taken them.
    void PrepareDue();
    void DropPrepared() {
        prepared.clear();
        late.clear();
    }
    // Whether the image that ImageOf gave last, null, shows in a later frame; then the item that asked
    // for it keeps what it shows until ShowLater has it drawn again.
    bool TakeLate() { return std::exchange(isLate, false); }
    void ShowLater(RasterItem& item);
    // How many workers make a screen's pictures while its items are built: a quarter of the processors,
    // since the thread that builds goes on meanwhile and, on a busy machine, would otherwise wait for them.
    static std::size_t AheadThreads();
    // Whether workers are making pictures now.
    bool IsMaking() const { return workers && !workers->IsIdle(); }
    // Starts making, on a worker thread, a picture that the first frame is to show, which that frame
    // waits for, however large: so it is made while the start goes on.
    void Foresee(const Request& request);
    // Starts making, on worker threads, the whole pictures of the items that fell due since it was last
    // called, while the caller goes on building the screen: so a screen's pictures are made while its
    // other items are built, and the frame that shows it takes them ready. Only once frames are drawn,
    // since a run that never draws would make them for nothing.
    void StartDue();

    static QImage Blank(QSize size);
    // A picture made: one without a pixel to see through is marked so, and the software renderer then
    // paints nothing that it covers, and copies it rather than blends it.
    static QImage Settled(QImage image);
    // What lies inside `shape`, with a smooth edge; only the part within `frame`, when one is given.
    static QImage Cut(const QImage& image, const QPainterPath& shape, QRect frame = {});
    // Multiplies each pixel by the colour.
    static void Tint(QImage& image, QColor tint);

private:
    friend class RasterItem;

    // A downloaded sprite's image comes in `downloadedSource`, since the worker threads may not look it up.
    static QImage Rasterise(const Request& request, const QImage& downloadedSource);
    // Each fitted to the whole of what the painter draws on.
    static void DrawLayers(QPainter& painter, const QStringList& sprites);
    // Puts the images of the jobs in `prepared`; those that are cut from another find it there.
    void MakeSideBySide(const std::vector<Job>& jobs);
    std::vector<Job> Plan(const QSet<RasterItem*>& items) const;
    // By `atMost` threads; see Workers::Post.
    std::shared_future<QImage> Start(const Job& job, const QImage& from, std::size_t atMost = SIZE_MAX);
    QImage Await(const std::shared_future<QImage>& made);
    static bool IsReady(const std::shared_future<QImage>& made);
    // The image of the key, cached or still shown by an item.
    const QImage* Known(const QString& key);
    // False when the image is larger than the whole cache.
    bool Cache(const QString& key, const QImage& image);
    // Lets go of the images that no item shows any longer, nor the cache holds.
    void DropUnshown();
    // Drops what the workers have made that the frame did not take: an item that was hidden or resized
    // after its picture was started, which would only push others out of the cache.
    void DropUnwanted();

    // Smaller than a picture of the whole window, which is so kept only while an item shows it: the
    // backdrop of the game left goes as that game does, and the cache keeps no more than a few screens'
    // smaller pictures.
    QCache<QString, QImage> rendered{qsizetype{6} * 1024 * 1024};
    // Every image made that something else holds too: one that has left the cache while an item still
    // shows it is found here, instead of being made again beside itself.
    QHash<QString, QImage> shown;
    QHash<QString, QImage> downloaded;
    QSet<RasterItem*> due;
    // Those of `due` that StartDue has not looked at.
    QSet<RasterItem*> fresh;
    QHash<QString, QImage> prepared;
    QHash<QString, std::shared_future<QImage>> started;
    // Those of `started` that this frame does not wait for, and the items that wait for them.
    QSet<QString> late;
    QSet<RasterItem*> later;
    // Those of `started` that Foresee started, until the first frame that draws an item has passed.
    QSet<QString> foreseen;
    bool isLate = false;
    bool isDrawing = false;
    // Between BeginFrame and PrepareDue.
    bool isBeginning = false;
    // Made on first use, and last, so that its threads stop before what they fill goes.
    std::unique_ptr<Workers> workers;
};

}  // namespace Tarvelo
