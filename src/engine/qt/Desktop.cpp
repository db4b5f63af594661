#include "engine/qt/Desktop.h"

#include <QAudioSink>
#include <QClipboard>
#include <QDesktopServices>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QMediaDevices>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <csignal>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "engine/core/Stage.h"
#include "engine/devices/Audio.h"
#include "engine/devices/Device.h"
#include "engine/qt/BoxItem.h"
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
    // What the desktop entry and the icon are installed as.
    QGuiApplication::setDesktopFileName("brimvale");
    QGuiApplication::setWindowIcon(QIcon(":/art/brand/icon.svg"));
    qmlRegisterType<NodeItem>("Engine", 1, 0, "Node");
    qmlRegisterType<BoxItem>("Engine", 1, 0, "Box");
    qmlRegisterType<SpriteItem>("Engine", 1, 0, "SpriteItem");

    fontConfiguration.join();
    QStringList families;
    for (QDirIterator file(":/fonts", QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        families += QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file.next()));
    }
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

std::filesystem::path DefaultDataFolder() {
    return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/brimvale")
        .toStdString();
}

void ProvideWindow(Services& services, const std::string& title, bool isFullScreen) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        throw std::runtime_error("There is no display to open a window on. brimvale-drive runs without one.");
    }
    // Drawing reads the run's services, so it stays on the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    QQuickWindow& window = ProvideDisplay(services).Window();
    services.Provide<Device, DesktopDevice>();

    window.setTitle(QString::fromStdString(title));
    window.setIcon(QPixmap::fromImage(Service<Pictures>().Render({"brand/icon", {128, 128}, Qt::white})));
    window.setMinimumSize({480, 270});
    const QSize room = window.screen()->availableSize();
    window.resize(window.size().scaled(window.size().boundedTo(room), Qt::KeepAspectRatio));
    isFullScreen ? window.showFullScreen() : window.show();
}

void RunWindow(const std::function<void()>& step) {
    // After a stall the game goes on from where it was instead of racing to catch up.
    constexpr qint64 kMostStepsAtOnce = 6;

    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { wasSignalled = 1; });
    WindowInput input(TheDisplay());
    ForwardApplicationState(input);
    Loudspeaker loudspeaker;

    QElapsedTimer clock;
    clock.start();
    qint64 stepsTaken = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([&] {
        const Device& device = Service<Device>();
        // The first step is due at once, so that the first frame shows the game without waiting a frame.
        const qint64 due = clock.elapsed() * Scheduler::kFramesPerSecond / 1000 + 1;
        for (stepsTaken = std::max(stepsTaken, due - kMostStepsAtOnce); stepsTaken < due; ++stepsTaken)
            step();
        loudspeaker.Feed();
        timer.setInterval(1000 / std::max(device.targetFrameRate, 1));
        if (device.IsQuitting() || wasSignalled) QCoreApplication::exit();
    });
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
