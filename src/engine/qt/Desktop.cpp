#include "engine/qt/Desktop.h"

#include <QAudioSink>
#include <QClipboard>
#include <QDesktopServices>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QResource>
#include <QScreen>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <csignal>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "engine/core/Resting.h"
#include "engine/core/Stage.h"
#include "engine/devices/Audio.h"
#include "engine/devices/Device.h"
#include "engine/qt/BoxItem.h"
#include "engine/qt/DrawingItem.h"
#include "engine/qt/Launch.h"
#include "engine/qt/Pictures.h"
#include "engine/qt/QuickDisplay.h"
#include "engine/qt/SpriteItem.h"
#include "engine/qt/WindowInput.h"

namespace Tarvelo::Desktop {
namespace {

volatile std::sig_atomic_t wasSignalled = 0;

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Harmless: said of every font tried before the one with the script, and wherever no desktop runs.
    if (message.contains("OpenType support missing") || message.contains("XDG_RUNTIME_DIR")) return;
    const bool isError = type == QtCriticalMsg || type == QtFatalMsg;
    Log::Write(isError ? Log::Level::Error : Log::Level::Warning, message.toStdString());
}

// Qt allows one application object per process, so it outlives every run.
void StartQt() {
    static int argc = 1;
    static char name[] = "brimvale";
    static char* argv[] = {name, nullptr};
    static bool isStarted = false;
    if (std::exchange(isStarted, true)) return;

    qInstallMessageHandler(LogQtMessage);
    // Reading the system's font configuration is a good part of the start. It goes on beside the
    // connection to the display, and is done before the game's own fonts are added.
    std::jthread fontConfiguration([] { FcInit(); });
    // It lives as long as the process.
    [[maybe_unused]] static const auto* application = new QGuiApplication(argc, argv);
    // What the desktop entry is installed as. The window's icon comes after its first frame.
    QGuiApplication::setDesktopFileName("brimvale");
    qmlRegisterType<NodeItem>("Engine", 1, 0, "Node");
    qmlRegisterType<BoxItem>("Engine", 1, 0, "Box");
    qmlRegisterType<SpriteItem>("Engine", 1, 0, "SpriteItem");
    qmlRegisterType<DrawingItem>("Engine", 1, 0, "Drawing");

    fontConfiguration.join();
    QStringList families;
    for (const QByteArray& font : FontFiles())
        families += QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(font));
    // A player's name can be in any script, whatever the language of the screen.
    // Not so the icon font, whose Latin letters are blank.
    families.removeIf([](const QString& family) { return family.contains("Icons"); });
    families.sort();
    for (const QString& family : families) QFont::insertSubstitutions(family, families);
}

QuickDisplay& ProvideDisplay(Services& services) {
    StartQt();
    services.Provide<Pictures>();
    return services.Provide<Display, QuickDisplay>();
}

// Whether the kernel shows a graphics device, through which alone an OpenGL can draw on a card.
bool HasGraphicsDevice() {
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", failed)) {
        if (entry.path().filename().string().starts_with("renderD") ||
            entry.path().filename().string().starts_with("card"))
            return true;
    }
    return std::filesystem::exists("/dev/nvidia0", failed);
}

// The renderer string of the OpenGL that Qt finds, if it can start one.
std::optional<std::string> FindOpenGl() {
    QOpenGLContext context;
    if (!context.create()) return std::nullopt;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) return std::nullopt;
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    std::optional<std::string> found;
    if (name) found = name;
    context.doneCurrent();
    return found;
}

// Before the window is made, which takes the renderer for its whole life.
void UseRenderer(Renderer asked) {
    // A backend named in the environment is the user's own choice, and Qt takes it.
    if (asked == Renderer::Automatic && !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        Log::Info("Drawing with the renderer that QT_QUICK_BACKEND names: {}",
                  qgetenv("QT_QUICK_BACKEND").data());
        return;
    }
    // Without a device any OpenGL is a software one, and starting it to ask would take a good part of
    // the start.
    const bool isProbed = asked == Renderer::Automatic && HasGraphicsDevice();
    const std::optional<std::string> found = isProbed ? FindOpenGl() : std::nullopt;
    const Renderer used = PickRenderer(asked, found);
    QQuickWindow::setGraphicsApi(used == Renderer::OpenGl ? QSGRendererInterface::OpenGL
                                                          : QSGRendererInterface::Software);
    if (asked != Renderer::Automatic) {
        Log::Info("Drawing with the {} renderer, as asked", NameOf(used));
    } else if (!isProbed) {
        Log::Info("Drawing with the software renderer: there is no graphics device");
    } else if (!found) {
        Log::Info("Drawing with the software renderer: no OpenGL starts here");
    } else {
        Log::Info("Drawing with the {} renderer: the OpenGL here is {}", NameOf(used), *found);
    }
}

QuickDisplay& TheDisplay() { return static_cast<QuickDisplay&>(Service<Display>()); }

class DesktopDevice final : public Device {
public:
    DesktopDevice() {
        facts.model = QSysInfo::currentCpuArchitecture().toStdString();
        facts.name = QSysInfo::machineHostName().toStdString();
        facts.operatingSystem = QSysInfo::prettyProductName().toStdString();
    }

    void CopyToClipboard(const std::string& text) override {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }

    // Qt has no call for this. The desktop's own tool does it until the window closes, where there is one.
    void KeepScreenAwake() override {
        if (std::exchange(isAwake, true) || QGuiApplication::platformName() != "xcb") return;
        const QString tool = QStandardPaths::findExecutable("xdg-screensaver");
        if (!tool.isEmpty())
            QProcess::startDetached(tool, {"suspend", QString::number(TheDisplay().Window().winId())});
    }

private:
    bool Launch(const std::string& url) override {
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    }

    bool isAwake = false;
};

// Feeds the default output from the mixer. Without an output it stays silent.
class Loudspeaker {
public:
    Loudspeaker() {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;
        QAudioFormat format;
        format.setSampleRate(Audio::kSampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        sink = std::make_unique<QAudioSink>(device, format);
        sink->setBufferSize(format.bytesForDuration(kBufferMicroseconds));
        output = sink->start();
    }

    void Feed() {
        if (!output || sink->error() == QAudio::FatalError) return;
        std::vector<std::int16_t> samples(std::max<qsizetype>(sink->bytesFree(), 0) / sizeof(std::int16_t));
        Service<Audio>().Mix(samples);
        output->write(reinterpret_cast<const char*>(samples.data()), std::span(samples).size_bytes());
    }

private:
    static constexpr int kBufferMicroseconds = 90'000;
    std::unique_ptr<QAudioSink> sink;
    QIODevice* output = nullptr;
};

// Notes when the player last pressed a key or moved the mouse.
class InputWatch final : public QObject {
public:
    explicit InputWatch(QWindow& window) : window(window) {
        sinceInput.start();
        window.installEventFilter(this);
    }
    ~InputWatch() override { window.removeEventFilter(this); }
    InputWatch(const InputWatch&) = delete;
    InputWatch& operator=(const InputWatch&) = delete;

    qint64 MillisecondsSinceInput() const { return sinceInput.elapsed(); }
    std::function<void()> onInput;

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::MouseMove:
            case QEvent::Wheel:
                sinceInput.restart();
                if (onInput) onInput();
                break;
            default: break;
        }
        return false;
    }

    QWindow& window;
    QElapsedTimer sinceInput;
};

void ForwardApplicationState(QObject& context) {
    QObject::connect(
        qGuiApp, &QGuiApplication::applicationStateChanged, &context,
        [](Qt::ApplicationState state) { Service<Stage>().NotifyFocus(state == Qt::ApplicationActive); });
    QObject::connect(&TheDisplay().Window(), &QWindow::windowStateChanged, &context,
                     [isPaused = false](Qt::WindowState state) mutable {
                         const bool isHidden = state == Qt::WindowMinimized;
                         if (std::exchange(isPaused, isHidden) != isHidden)
                             Service<Stage>().NotifyPause(isHidden);
                     });
}

}  // namespace

std::vector<QByteArray> FontFiles() {
    std::vector<QByteArray> fonts;
    // A file read through QFile is copied out, which held 1.8 MB; the resource's own bytes, which the
    // build leaves uncompressed, are read in place.
    for (QDirIterator file(":/fonts", QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        fonts.push_back(QResource(file.next()).uncompressedData());
    return fonts;
}

void AfterFirstFrame(QQuickWindow& window, QObject& context, std::function<void()> task) {
    QObject::connect(&window, &QQuickWindow::frameSwapped, &context, std::move(task),
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

std::filesystem::path DefaultDataFolder() {
    return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/brimvale")
        .toStdString();
}

void ProvideWindow(Services& services, const std::string& title, bool isFullScreen, Renderer renderer) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        throw std::runtime_error("There is no display to open a window on. brimvale-drive runs without one.");
    }
    // Drawing reads the run's services, so it stays on the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    StartQt();
    UseRenderer(renderer);
    QQuickWindow& window = ProvideDisplay(services).Window();
    services.Provide<Device, DesktopDevice>();

    window.setTitle(QString::fromStdString(title));
    // Drawn from its picture, the icon took a good part of the start, and nobody looks at it first.
    AfterFirstFrame(window, window, [&window] {
        window.setIcon(QPixmap::fromImage(Service<Pictures>().Render({"brand/icon", {128, 128}, Qt::white})));
        QGuiApplication::setWindowIcon(window.icon());
    });
    window.setMinimumSize({480, 270});
    const QSize room = window.screen()->availableSize();
    window.resize(window.size().scaled(window.size().boundedTo(room), Qt::KeepAspectRatio));
    isFullScreen ? window.showFullScreen() : window.show();
}

void RunWindow(const std::function<void()>& step) {
    // After a stall the game goes on from where it was instead of racing to catch up.
    constexpr qint64 kMostStepsAtOnce = 6;
    // At rest (see Resting.h) the window draws fewer frames, while the logic still steps 60 times a
    // second: each frame drawn costs the processor far more than its logic. Qt's raster engine meanwhile
    // paints on one helper thread instead of one for each core: for the small regions that then change,
    // waking them all cost more than their painting. A key brings the full rate and all the threads back
    // at once, and so does a watched change at the next frame.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { wasSignalled = 1; });
    WindowInput input(TheDisplay());
    ForwardApplicationState(input);
    InputWatch watch(TheDisplay().Window());
    // The audio device opens once the game shows, or a second into the run should no frame show: finding
    // it held up the first frame, which plays nothing.
    constexpr qint64 kMostMillisecondsSilent = 1000;
    std::optional<Loudspeaker> loudspeaker;
    AfterFirstFrame(TheDisplay().Window(), input, [&loudspeaker] {
        if (!loudspeaker) loudspeaker.emplace();
    });

    QElapsedTimer clock;
    clock.start();
    qint64 stepsTaken = 0;
    const WatchedChanges& changes = PerRun<WatchedChanges>();
    std::uint64_t changesSeen = changes.count;
    QElapsedTimer sinceWatched;
    sinceWatched.start();
    QThreadPool& painters = *QThreadPool::globalInstance();
    const int allPainters = painters.maxThreadCount();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([&] {
        const Device& device = Service<Device>();
        // The first step is due at once, so that the first frame shows the game without waiting a frame.
        const qint64 due = clock.elapsed() * Scheduler::kFramesPerSecond / 1000 + 1;
        for (stepsTaken = std::max(stepsTaken, due - kMostStepsAtOnce); stepsTaken < due; ++stepsTaken)
            step();
        if (!loudspeaker && clock.elapsed() > kMostMillisecondsSilent) loudspeaker.emplace();
        if (loudspeaker) loudspeaker->Feed();
        if (std::exchange(changesSeen, changes.count) != changes.count) sinceWatched.restart();
        const int rate = DrawingRate(device.targetFrameRate, watch.MillisecondsSinceInput() / 1000.0,
                                     sinceWatched.elapsed() / 1000.0);
        painters.setMaxThreadCount(rate < device.targetFrameRate ? 1 : allPainters);
        timer.setInterval(1000 / rate);
        if (device.IsQuitting() || wasSignalled) QCoreApplication::exit();
    });
    // The key's step comes at once, not at the end of a resting interval.
    watch.onInput = [&] {
        painters.setMaxThreadCount(allPainters);
        if (timer.interval() > 1000 / Scheduler::kFramesPerSecond) timer.start(0);
    };
    timer.start();
    QGuiApplication::exec();
}

void StartHeadless() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qunsetenv("QT_SCALE_FACTOR");
    StartQt();
}

void ProvideHeadless(Services& services) {
    StartHeadless();
    ProvideDisplay(services);
    services.Provide<Device>();
}

void ProcessEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace Tarvelo::Desktop
