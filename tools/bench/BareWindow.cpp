// The floor for the time to a first frame: an empty Qt Quick window of the game's size and nothing else.
// Prints the moment its first frame was drawn (nanoseconds of the steady clock) and quits.
#include <QGuiApplication>
#include <QQuickWindow>
#include <chrono>
#include <iostream>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(1920, 1080);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &application, [] {
        std::cout << std::chrono::steady_clock::now().time_since_epoch().count() << std::endl;
        QCoreApplication::exit();
    });
    window.show();
    return QGuiApplication::exec();
}
