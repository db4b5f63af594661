// Also implements engine/core/Resources.h, which shares the index of the art folder.
#include "engine/qt/Pictures.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include "engine/core/Resources.h"
#include "engine/qt/RasterItem.h"

#include <QQuickWindow>

namespace Tarvelo {
namespace {

constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;

// From sprite to file.
const QHash<QString, QString>& ArtFiles() {
    static const QHash<QString, QString> files = [] {
        const QString folder = ":/art/";
        QHash<QString, QString> found;
        for (QDirIterator entry(folder, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();) {
            const QString file = entry.next();
            found.insert(file.left(file.lastIndexOf('.')).mid(folder.size()), file);
        }
        return found;
    }();
    return files;
}

void Multiply(QImage& image, QColor tint) {
    const int alpha = tint.alpha();
    const auto scaled = [alpha](int channel, int by) { return channel * by * alpha / (255 * 255); };
    const QRgb by = tint.rgb();
    // Looked up rather than divided: every coloured picture of a screen is tinted so when first drawn.
    using Table = std::array<std::uint8_t, 256>;
    const auto tableFor = [&](int factor) {
        Table table{};
        for (int channel = 0; channel < 256; ++channel)
            table[channel] = static_cast<std::uint8_t>(scaled(channel, factor));
        return table;
    };
    const Table red = tableFor(qRed(by)), green = tableFor(qGreen(by)), blue = tableFor(qBlue(by)),
                opacity = tableFor(255);
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    std::for_each(pixels, pixels + image.sizeInBytes() / sizeof(QRgb), [&](QRgb& p) {
        p = qRgba(red[qRed(p)], green[qGreen(p)], blue[qBlue(p)], opacity[qAlpha(p)]);
    });
}

}  // namespace

QImage Pictures::Settled(QImage image) {
    if (image.format() != kFormat) return image;
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    if (!std::all_of(pixels, pixels + image.sizeInBytes() / sizeof(QRgb),
                     [](QRgb p) { return qAlpha(p) == 255; }))
        return image;
    // The same bits.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

QImage Pictures::Blank(QSize size) {
    QImage image(size, kFormat);
    image.fill(Qt::transparent);
    return image;
}

Workers::~Workers() {
    const std::scoped_lock lock(mutex);
    isStopping = true;
    tasks.clear();
}

void Workers::Post(std::function<void()> task, std::size_t atMost) {
    const std::scoped_lock lock(mutex);
    tasks.push_back(std::move(task));
    if (running >= std::min(most, atMost)) return;
    ++running;
    threads.emplace_back([this] { Work(); });
}

void Workers::Work() {
    std::unique_lock lock(mutex);
    // Those that have ended are only returning by now. Still, one that a busy system keeps waiting holds
    // up whoever joins it, and so a worker does, and not the thread that posts.
    std::vector<std::jthread> returning;
    std::erase_if(threads, [&](std::jthread& thread) {
        if (std::ranges::find(ended, thread.get_id()) == ended.end()) return false;
        returning.push_back(std::move(thread));
        return true;
    });
    ended.clear();
    while (!isStopping && !tasks.empty()) {
        Take(lock)();
        lock.lock();
    }
    --running;
    ended.push_back(std::this_thread::get_id());
    lock.unlock();
    returning.clear();
}

bool Workers::IsIdle() {
    const std::scoped_lock lock(mutex);
    return running == 0 && tasks.empty();
}

bool Workers::RunOne() {
    std::unique_lock lock(mutex);
    if (tasks.empty()) return false;
    Take(lock)();
    return true;
}

// Unlocks, so that the task runs while others take theirs.
std::function<void()> Workers::Take(std::unique_lock<std::mutex>& lock) {
    std::function<void()> task = std::move(tasks.front());
    tasks.pop_front();
    lock.unlock();
    return task;
}

const QImage* Pictures::Known(const QString& key) {
    if (const QImage* known = rendered.object(key)) return known;
    const auto held = shown.constFind(key);
    if (held == shown.cend()) return nullptr;
    if (Cache(key, *held)) return rendered.object(key);
    // One larger than the whole cache stays out of it, and here only while something else holds it.
    const auto kept = shown.constFind(key);
    return kept == shown.cend() ? nullptr : &*kept;
}

bool Pictures::Cache(const QString& key, const QImage& image) {
    const qsizetype before = rendered.totalCost();
    const bool isCached = rendered.insert(key, new QImage(image), image.sizeInBytes());
    // What the cache let go of may be shown by nothing else now.
    if (!isCached || rendered.totalCost() < before + image.sizeInBytes()) DropUnshown();
    return isCached;
}

void Pictures::DropUnshown() {
    erase_if(shown, [](const auto& image) { return image.value().isDetached(); });
}

QImage Pictures::ImageOf(const Job& job) {
    if (const QImage* known = Known(job.key)) return *known;
    QImage image;
    if (const auto ready = prepared.constFind(job.key); ready != prepared.cend()) {
        image = *ready;
    } else if (const auto making = started.constFind(job.key); making != started.cend()) {
        if (late.contains(job.key) && !IsReady(*making)) {
            isLate = true;
            return {};
        }
        image = Await(*making);
        started.erase(making);
    } else {
        const QImage from = job.from ? ImageOf(*job.from) : QImage();
        if (isLate) return {};
        image = Settled(job.make(from));
    }
    Cache(job.key, image);
    if (!image.isNull()) shown.insert(job.key, image);
    return image;
}

Pictures::~Pictures() {
    for (RasterItem* item : std::as_const(due)) item->dueIn = nullptr;
}

void Pictures::Forget() {
    rendered.clear();
    shown.clear();
    // What is still being made is left to finish unseen, since it may show the sprites as they were.
    started.clear();
    foreseen.clear();
}

void Pictures::ShowLater(RasterItem& item) {
    item.dueIn = this;
    later.insert(&item);
    // A frame comes to draw it, though nothing else may change.
    if (QQuickWindow* window = item.window()) window->update();
}

void Pictures::Due(RasterItem& item) {
    item.dueIn = this;
    due.insert(&item);
    fresh.insert(&item);
}

std::vector<Pictures::Job> Pictures::Plan(const QSet<RasterItem*>& items) const {
    std::vector<Job> jobs;
    for (RasterItem* item : items) {
        if (item->window() && item->isVisible() && !item->boundingRect().isEmpty()) item->Plan(jobs);
    }
    return jobs;
}

std::shared_future<QImage> Pictures::Start(const Job& job, const QImage& from, std::size_t atMost) {
    if (!workers) {
        // The machine may not tell how many processors it has. One is left for the thread that waits.
        workers = std::make_unique<Workers>(std::max(2U, std::thread::hardware_concurrency()) - 1);
    }
    auto task = std::make_shared<std::packaged_task<QImage()>>(
        [make = job.make, from] { return Settled(make(from)); });
    std::shared_future<QImage> made = task->get_future().share();
    workers->Post([task] { (*task)(); }, atMost);
    return made;
}

QImage Pictures::Await(const std::shared_future<QImage>& made) {
    while (made.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (!workers->RunOne()) made.wait();
    }
    return made.get();
}

std::size_t Pictures::AheadThreads() { return std::max(1U, std::thread::hardware_concurrency() / 4); }

void Pictures::StartDue() {
    if (!isDrawing || !makesAhead) return;
    // Only whole pictures: a part is cut from its whole once that is made, just before the frame. Nor the
    // largest, such as a board, which an item that is hidden before its first frame would leave unused.
    constexpr int kLargest = 1024 * 1024;
    // The frame brings in the others.
    const std::size_t threads = AheadThreads();
    for (const Job& job : Plan(std::exchange(fresh, {}))) {
        const bool isLarge = job.size.isEmpty() || job.size.width() * job.size.height() > kLargest / 2;
        if (job.from || isLarge || rendered.contains(job.key) || shown.contains(job.key) ||
            started.contains(job.key))
            continue;
        started.insert(job.key, Start(job, {}, threads));
    }
}

bool Pictures::IsReady(const std::shared_future<QImage>& made) {
    return made.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Pictures::DropUnwanted() {
    // Not those that a later frame is to take.
    erase_if(started, [this](const auto& making) {
        return IsReady(making.value()) && !late.contains(making.key()) && !foreseen.contains(making.key());
    });
}

void Pictures::Foresee(const Request& request) {
    if (!makesAhead || request.size.isEmpty() || !Has(request.sprite)) return;
    const Job job = JobFor(request);
    if (Known(job.key) || started.contains(job.key)) return;
    started.insert(job.key, Start(job, {}));
    foreseen.insert(job.key);
}

void Pictures::BeginFrame() {
    isDrawing = true;
    isBeginning = true;
    for (RasterItem* item : std::exchange(later, {})) {
        item->update();
        due.insert(item);
    }
    for (RasterItem* item : std::as_const(due)) item->LetGoIfHidden();
}

void Pictures::PrepareDue() {
    if (!std::exchange(isBeginning, false)) return;
    const QSet<RasterItem*> items = std::exchange(due, {});
    // The first frame that draws an item takes what was foreseen for it; after it, the rest goes.
    const QSet<QString> waitedFor = items.isEmpty() ? foreseen : std::exchange(foreseen, {});
    fresh.clear();
    for (RasterItem* item : items) item->dueIn = nullptr;
    // First, so that the pictures of what went at the last frame are let go before new ones are made.
    DropUnshown();
    if (!makesAhead) return;
    const std::vector<Job> jobs = Plan(items);
    // Those at hand are kept so too, since the new images may push them out of the cache before the
    // frame takes them. The others are made in two rounds: first the pictures that parts are cut from.
    QSet<QString> wanted;
    const auto lacks = [&](const Job& job) {
        if (prepared.contains(job.key) || wanted.contains(job.key)) return false;
        if (const QImage* known = Known(job.key)) {
            prepared.insert(job.key, *known);
            return false;
        }
        wanted.insert(job.key);
        return true;
    };
    std::vector<Job> wholes;
    std::vector<Job> parts;
    for (const Job& job : jobs) {
        if (!lacks(job)) continue;
        if (job.from && lacks(*job.from)) wholes.push_back(*job.from);
        (job.from ? parts : wholes).push_back(job);
    }
    // A large one that is still being made ahead is left to a later frame.
    if (!waitsForAll) {
        constexpr int kLate = 120'000;
        std::erase_if(wholes, [&](const Job& job) {
            const auto making = started.constFind(job.key);
            const bool isLarge = !job.size.isEmpty() && job.size.width() * job.size.height() >= kLate;
            if (making == started.cend() || !isLarge || IsReady(*making) || waitedFor.contains(job.key))
                return false;
            late.insert(job.key);
            return true;
        });
        std::erase_if(parts, [&](const Job& job) { return late.contains(job.from->key); });
    }
    // One is made as fast where it is drawn, unless it is being made already.
    if (wholes.size() + parts.size() >= 2 || (wholes.size() == 1 && started.contains(wholes[0].key))) {
        MakeSideBySide(wholes);
        MakeSideBySide(parts);
    }
    DropUnwanted();
}

void Pictures::MakeSideBySide(const std::vector<Job>& jobs) {
    std::vector<std::shared_future<QImage>> making;
    making.reserve(jobs.size());
    for (const Job& job : jobs) {
        const auto found = started.constFind(job.key);
        making.push_back(found != started.cend()
                             ? *found
                             : Start(job, job.from ? prepared.value(job.from->key) : QImage()));
    }
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        prepared.insert(jobs[job].key, Await(making[job]));
        started.remove(jobs[job].key);
    }
}

bool Pictures::Has(const QString& sprite) const {
    return ArtFiles().contains(sprite) || downloaded.contains(sprite);
}

QImage Pictures::Rasterise(const Request& request, const QImage& downloadedSource) {
    const auto mode = request.stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio;
    const QString file = ArtFiles().value(request.sprite);
    if (!file.endsWith(".svg")) {
        const QImage source = file.isEmpty() ? downloadedSource : QImage(file);
        QImage image = source.scaled(request.size, mode, Qt::SmoothTransformation).convertToFormat(kFormat);
        if (request.beneath.isEmpty() && request.above.isEmpty()) return image;
        QImage layered = Blank(image.size());
        QPainter painter(&layered);
        DrawLayers(painter, request.beneath);
        painter.drawImage(0, 0, image);
        DrawLayers(painter, request.above);
        return layered;
    }
    QSvgRenderer drawing(file);
    QImage image = Blank(drawing.viewBoxF().size().scaled(request.size, mode).toSize());
    if (QPainter painter; !image.isNull() && painter.begin(&image)) {
        // Each layer is drawn straight into the one image, so that making it takes no more room than it.
        DrawLayers(painter, request.beneath);
        drawing.render(&painter);
        DrawLayers(painter, request.above);
    }
    return image;
}

void Pictures::DrawLayers(QPainter& painter, const QStringList& sprites) {
    const QRect all(0, 0, painter.device()->width(), painter.device()->height());
    for (const QString& sprite : sprites) {
        const QString file = ArtFiles().value(sprite);
        if (file.endsWith(".svg")) {
            QSvgRenderer(file).render(&painter, all);
        } else if (!file.isEmpty()) {
            painter.drawImage(all, QImage(file));
        }
    }
}

Pictures::Job Pictures::JobFor(const Request& request) const {
    QString key = QString::asprintf("%d %d %x %g %d ", request.size.width(), request.size.height(),
                                    request.tint.rgba(), request.radius, request.stretch) +
                  request.sprite;
    if (!request.beneath.isEmpty() || !request.above.isEmpty())
        key += " beneath " + request.beneath.join(' ') + " above " + request.above.join(' ');
    const QImage source = downloaded.value(request.sprite);
    Job job{key, [request, source](const QImage&) {
                QImage image = Rasterise(request, source);
                if (image.isNull()) return image;
                Tint(image, request.tint);
                if (request.radius > 0) {
                    QPainterPath rounded;
                    rounded.addRoundedRect(image.rect(), request.radius, request.radius);
                    image = Cut(image, rounded);
                }
                return image;
            }};
    job.size = request.size;
    return job;
}

QImage Pictures::Render(const Request& request) {
    if (request.size.isEmpty() || !Has(request.sprite)) return {};
    return ImageOf(JobFor(request));
}

QString Pictures::Add(const QString& key, QByteArray bytes) {
    constexpr int kLargestSide = 4096;
    constexpr QSize kKeptSize(512, 512);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, bytes.startsWith("\x89PNG") ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    QImage image = size.width() > kLargestSide || size.height() > kLargestSide ? QImage() : reader.read();
    if (image.isNull()) return {};
    if (size.boundedTo(kKeptSize) != size)
        image = image.scaled(kKeptSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QString sprite = "downloaded:" + key;
    if (downloaded.contains(sprite)) Forget();
    downloaded.insert(sprite, image);
    return sprite;
}

QByteArray Pictures::Png(const QString& sprite) const {
    const auto found = downloaded.constFind(sprite);
    if (found == downloaded.cend()) return {};
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    found->save(&png, "PNG");
    return png.data();
}

void Pictures::Tint(QImage& image, QColor tint) {
    if (tint != Qt::white) Multiply(image, tint);
}

QImage Pictures::Cut(const QImage& image, const QPainterPath& shape, QRect frame) {
    if (frame.isNull()) frame = image.rect();
    QImage result = Blank(frame.size());
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-frame.topLeft());
    painter.fillPath(shape, image);
    painter.end();
    return result;
}

std::optional<std::string> Resources::File(const std::string& path) {
    QFile file(":/" + QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

std::optional<std::string_view> Resources::InPlace(const std::string& path) {
    const QResource file(":/" + QString::fromStdString(path));
    if (!file.isValid() || QFileInfo(file.absoluteFilePath()).isDir() ||
        file.compressionAlgorithm() != QResource::NoCompression)
        return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(file.data()),
                            static_cast<std::size_t>(file.size()));
}

std::vector<Sprite> Resources::Sprites(const std::string& sheet) {
    std::vector<Sprite> sprites;
    for (const QFileInfo& file : QDir(":/art/" + QString::fromStdString(sheet)).entryInfoList(QDir::Files)) {
        sprites.push_back(sheet + '/' + file.completeBaseName().toStdString());
    }
    std::ranges::sort(sprites, {}, [](const Sprite& sprite) { return std::pair(sprite.size(), sprite); });
    return sprites;
}

bool Resources::HasSprite(const Sprite& sprite) {
    return ArtFiles().contains(QString::fromStdString(sprite));
}

}  // namespace Tarvelo
