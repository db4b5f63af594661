#include <gtest/gtest.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

#include "engine/qt/Desktop.h"
#include "engine/qt/Launch.h"

namespace Tarvelo {
namespace {

// The fonts register from the program's own bytes, copied nowhere: a copy held 1.8 MB for the whole run.
TEST(Launch, TheFontsAreReadInPlaceAndRegistered) {
    Desktop::StartHeadless();
    std::set<const char*> kept;
    for (QDirIterator file(":/fonts", QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        kept.insert(reinterpret_cast<const char*>(QResource(file.next()).data()));
    const std::vector<QByteArray> fonts = Desktop::FontFiles();
    ASSERT_EQ(fonts.size(), kept.size());
    for (const QByteArray& font : fonts) EXPECT_TRUE(kept.contains(font.constData()));

    const QStringList families = QFontDatabase::families();
    for (const char* family : {"Quicksand", "Noto Sans Devanagari", "Noto Sans Arabic", "Material Icons"})
        EXPECT_TRUE(families.contains(family)) << family;
}

// What the start leaves for later runs once the first frame has shown, after that frame and never again;
// nor once what it belongs to has gone.
TEST(Launch, WhatWaitsForTheFirstFrameRunsOnceAfterIt) {
    Desktop::StartHeadless();
    QQuickWindow window;
    window.resize(64, 64);
    int runs = 0;
    int frames = 0;
    std::vector<int> runsAtFrames;
    Desktop::AfterFirstFrame(window, window, [&] { ++runs; });
    {
        QObject gone;
        Desktop::AfterFirstFrame(window, gone, [&] { runs += 100; });
    }
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        ++frames;
        runsAtFrames.push_back(runs);
    });
    const auto drawUntil = [&](int count) {
        QElapsedTimer waited;
        waited.start();
        while (frames < count && waited.elapsed() < 5000) {
            window.update();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        QCoreApplication::processEvents();
    };
    window.show();
    drawUntil(1);
    ASSERT_GE(frames, 1);
    EXPECT_EQ(runsAtFrames.front(), 0) << "the first frame waits for nothing of it";
    EXPECT_EQ(runs, 1);
    drawUntil(frames + 2);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace Tarvelo
