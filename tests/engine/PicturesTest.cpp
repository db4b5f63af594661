#include <gtest/gtest.h>

#include <QPainter>

#include "engine/core/Stage.h"
#include "engine/qt/Desktop.h"
#include "engine/qt/Pictures.h"
#include "engine/qt/QuickDisplay.h"
#include "engine/qt/RasterItem.h"
#include "tests/support/EngineTest.h"

namespace Tarvelo {
namespace {

// A tint multiplies each channel by its own, scaled by its opacity, and leaves the untinted picture as it
// was.
TEST(Pictures, ATintMultipliesEachChannelAndLeavesThePlainPicture) {
    Desktop::StartHeadless();
    Pictures pictures;
    const QSize size(64, 64);
    const QImage plain = pictures.Render({"common/disc", size, Qt::white}).copy();
    ASSERT_FALSE(plain.isNull());

    const QColor tint(128, 64, 255, 200);
    const QImage tinted = pictures.Render({"common/disc", size, tint});
    const QImage rounded = pictures.Render({"common/disc", size, QColor(0, 0, 255), 16});
    EXPECT_EQ(pictures.Render({"common/disc", size, Qt::white}), plain);

    ASSERT_EQ(tinted.size(), plain.size());
    const auto scaled = [&](int channel, int by) { return channel * by * tint.alpha() / (255 * 255); };
    int coloured = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb was = plain.pixel(x, y), now = tinted.pixel(x, y);
            ASSERT_EQ(qRed(now), scaled(qRed(was), tint.red())) << x << ", " << y;
            ASSERT_EQ(qGreen(now), scaled(qGreen(was), tint.green())) << x << ", " << y;
            ASSERT_EQ(qBlue(now), scaled(qBlue(was), tint.blue())) << x << ", " << y;
            ASSERT_EQ(qAlpha(now), scaled(qAlpha(was), 255)) << x << ", " << y;
            coloured += qAlpha(was) > 0 && qGreen(was) > 0;
        }
    }
    EXPECT_GT(coloured, 100) << "the disc should be drawn, and in more than one channel";
    EXPECT_EQ(qAlpha(rounded.pixel(0, 0)), 0);
    EXPECT_EQ(qRed(rounded.pixel(size.width() / 2, size.height() / 2)), 0);
}

// A large picture that has left the cache while something still shows it is found again, instead of being
// made a second time beside itself; so is one larger than the whole cache, until nothing holds it.
TEST(Pictures, APictureStillShownIsFoundAgainAfterLeavingTheCache) {
    Desktop::StartHeadless();
    Pictures pictures;
    const Pictures::Request board{"common/disc", {1200, 1200}, Qt::white};
    const QImage shown = pictures.Render(board);
    ASSERT_FALSE(shown.isNull());
    // Three more of nearly that size fill the cache past its 6 MB.
    for (const int side : {1100, 1110, 1120}) pictures.Render({"common/disc", {side, side}, Qt::white});

    EXPECT_EQ(pictures.Render(board).constBits(), shown.constBits());

    const Pictures::Request wall{"common/disc", {2000, 2000}, Qt::white};
    QImage held = pictures.Render(wall);
    EXPECT_EQ(pictures.Render(wall).constBits(), held.constBits());
    held = QImage();
    EXPECT_EQ(pictures.Render(wall).size(), QSize(2000, 2000));
}

// A picture of the whole window is kept only while something shows it, so that the backdrop of a game
// that was left goes with it; a board's is kept for the next match.
TEST(Pictures, AWholeWindowsPictureGoesOnceNothingShowsIt) {
    Desktop::StartHeadless();
    Pictures pictures;
    const Pictures::Request backdrop{"backdrops/ludo", {1920, 1080}, Qt::white, 0, true};
    QImage shown = pictures.Render(backdrop);
    const qint64 made = shown.cacheKey();
    EXPECT_EQ(pictures.Render(backdrop).cacheKey(), made);
    shown = QImage();
    EXPECT_NE(pictures.Render(backdrop).cacheKey(), made);

    const Pictures::Request board{"SNL/Board", {972, 972}, Qt::white};
    const qint64 boardMade = pictures.Render(board).cacheKey();
    EXPECT_EQ(pictures.Render(board).cacheKey(), boardMade);
}

// A picture that has no pixel to see through is marked so; one that has keeps its transparency.
TEST(Pictures, APictureWithoutTransparencyIsMarkedOpaque) {
    Desktop::StartHeadless();
    Pictures pictures;
    EXPECT_FALSE(pictures.Render({"backdrops/ludo", {480, 270}, Qt::white}).hasAlphaChannel());
    EXPECT_TRUE(pictures.Render({"backdrops/ludo", {480, 270}, Qt::white, 40}).hasAlphaChannel());
    EXPECT_TRUE(
        pictures.Render({"backdrops/ludo", {480, 270}, QColor(255, 255, 255, 200)}).hasAlphaChannel());
    EXPECT_TRUE(pictures.Render({"common/disc", {64, 64}, Qt::white}).hasAlphaChannel());
}

// Layers drawn into one picture look as the pictures laid over each other, and the picture is another
// than the sprite alone.
TEST(Pictures, LayersInOnePictureLookAsThePicturesLaidOverEachOther) {
    Desktop::StartHeadless();
    Pictures pictures;
    const QSize size(160, 160);
    const auto alone = [&](const char* sprite) {
        return pictures.Render({sprite, size, Qt::white})
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QImage expected = alone("SNL/Board");
    QPainter painter(&expected);
    painter.drawImage(0, 0, alone("SNL/Maps/0"));
    painter.drawImage(0, 0, alone("SNL/Numbers"));
    painter.end();

    const QImage layered =
        pictures.Render({"SNL/Maps/0", size, Qt::white, 0, false, {"SNL/Board"}, {"SNL/Numbers"}})
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(layered.size(), expected.size());
    int unlikeMap = 0;
    const QImage map = alone("SNL/Maps/0");
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb want = expected.pixel(x, y), got = layered.pixel(x, y);
            // Blended once rather than layer by layer, an edge may round otherwise.
            for (const int shift : {0, 8, 16, 24})
                ASSERT_NEAR((got >> shift) & 0xff, (want >> shift) & 0xff, 3) << x << ", " << y;
            unlikeMap += got != map.pixel(x, y);
        }
    }
    EXPECT_GT(unlikeMap, size.width() * size.height() / 4) << "the layers should show beside the map";
}

class PicturesOnScreen : public EngineTest {};

// The pictures that a frame lacks are made before it on worker threads, some of them while the screen is
// still being built. The frame must look as one whose items each make their own when drawn, also once
// some of them have changed.
TEST_F(PicturesOnScreen, AFrameMadeAheadLooksAsOneMadeItemByItem) {
    QQuickWindow& window = static_cast<QuickDisplay&>(Service<Display>()).Window();
    Service<Pictures>().waitsForAll = true;
    const auto draw = [&] {
        // A frame before, as the menu is drawn before a screen opens over it.
        window.grabWindow();
        Node& shown = Show("engine/Pictures");
        // Some of what was started when it was built is no longer wanted.
        shown.Find("Card").Set("width", 600);
        Step();
        std::vector<QImage> frames{window.grabWindow()};
        shown.Find("Sector").Set("fillAmount", 0.7);
        shown.Find("Sector").Set("color", Color{0.2f, 0.8f, 0.4f, 1});
        shown.Find("Card").Set("height", 300);
        Step();
        frames.push_back(window.grabWindow());
        shown.Destroy();
        Step();
        return frames;
    };
    const std::vector<QImage> ahead = draw();
    Service<Pictures>().Forget();
    Service<Pictures>().makesAhead = false;
    const std::vector<QImage> oneByOne = draw();

    ASSERT_EQ(ahead.size(), oneByOne.size());
    for (std::size_t frame = 0; frame < ahead.size(); ++frame) {
        ASSERT_FALSE(ahead[frame].isNull());
        EXPECT_TRUE(ahead[frame] == oneByOne[frame]) << "frame " << frame << " differs";
    }
    EXPECT_FALSE(ahead[0] == ahead[1]) << "the change should show";
}

// A screen hidden as another opens, as a match gives way to the menu, lets go of its pictures as the frame
// begins, before the new screen's are made, while the frame still moves what holds it. Each frame must
// look as that of the screen shown alone, also once the hidden one shows again.
TEST_F(PicturesOnScreen, AScreenHiddenAsAnotherOpensLooksAsIfAlone) {
    QQuickWindow& window = static_cast<QuickDisplay&>(Service<Display>()).Window();
    Service<Pictures>().waitsForAll = true;
    const auto alone = [&](const char* fixture) {
        Node& shown = Show(fixture);
        Step();
        const QImage frame = window.grabWindow();
        shown.Destroy();
        Step();
        return frame;
    };
    const QImage pictures = alone("engine/Pictures");
    const QImage boxes = alone("engine/Boxes");

    Node& left = Show("engine/Pictures");
    Step();
    ASSERT_TRUE(window.grabWindow() == pictures);
    left.SetActive(false);
    left.SetScale(0.5f);
    Node& opened = Show("engine/Boxes");
    Step();
    EXPECT_TRUE(window.grabWindow() == boxes);
    opened.SetActive(false);
    left.SetScale(1);
    left.SetActive(true);
    Step();
    EXPECT_TRUE(window.grabWindow() == pictures) << "the screen hidden should show as it did";
}

// A frame does not wait for a large picture that is still being made as it begins: the picture shows in a
// later one, once it is made, and the screen then looks as one that waited for all of them.
TEST_F(PicturesOnScreen, ALargePictureLeftToALaterFrameShowsOnceMade) {
    QQuickWindow& window = static_cast<QuickDisplay&>(Service<Display>()).Window();
    Pictures& pictures = Service<Pictures>();
    window.grabWindow();
    Show("engine/Large");
    Step();
    QImage shown;
    // Until the workers are done, and a frame more to take what they made.
    for (int frames = 0; frames < 2; frames += pictures.IsMaking() ? 0 : 1) {
        shown = window.grabWindow();
        Step();
    }
    pictures.waitsForAll = true;
    EXPECT_TRUE(window.grabWindow() == shown);
}

// A picture foreseen for the first frame is made while the start goes on, where frames are drawn, and
// that frame waits for it however large: it shows the room, not the black of the window.
TEST_F(PicturesOnScreen, TheFirstFrameWaitsForWhatWasForeseenForIt) {
    QQuickWindow& window = static_cast<QuickDisplay&>(Service<Display>()).Window();
    Pictures& pictures = Service<Pictures>();
    Service<Display>().Foresee("backdrops/ludo", Display::kStageSize);
    EXPECT_FALSE(pictures.IsMaking()) << "nothing is made for a window that shows nothing";

    window.show();
    Service<Display>().Foresee("backdrops/ludo", Display::kStageSize);
    EXPECT_TRUE(pictures.IsMaking());
    Show("engine/Foreseen");
    Step();
    const QImage first = window.grabWindow();
    pictures.waitsForAll = true;
    pictures.Forget();
    window.update();
    EXPECT_TRUE(first == window.grabWindow());
    window.hide();
}

// A picture turned as it is made looks as the same picture whose item is turned.
TEST_F(PicturesOnScreen, ATurnedPictureLooksAsATurnedItem) {
    QQuickWindow& window = static_cast<QuickDisplay&>(Service<Display>()).Window();
    Show("engine/Turned");
    Step();
    const QImage frame = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    const double scale = frame.height() / 1080.0;
    for (const int top : {300, 800}) {
        // Each picture's room, from its item's middle outwards to beyond its reach.
        const auto room = [&](int middle) {
            return frame.copy(QRect(QPoint(int((middle - 200) * scale), int((top + 200 - 200) * scale)),
                                    QSize(int(400 * scale), int(400 * scale))));
        };
        const QImage byItem = room(480);
        const QImage made = room(1440);
        ASSERT_EQ(byItem.size(), made.size());
        double difference = 0;
        int inked = 0;
        for (int y = 0; y < made.height(); ++y) {
            for (int x = 0; x < made.width(); ++x) {
                const QRgb a = byItem.pixel(x, y);
                const QRgb b = made.pixel(x, y);
                difference += std::abs(qGray(a) - qGray(b));
                inked += qGray(b) != qGray(made.pixel(0, 0));
            }
        }
        EXPECT_GT(inked, made.width() * made.height() / 20) << "the picture should show, at " << top;
        EXPECT_LT(difference / (made.width() * made.height()), 3) << "at " << top;
    }
}

// The pictures within an item, and how many of them are drawn without smoothing.
std::pair<int, int> PicturesWithin(const QQuickItem& item) {
    std::pair<int, int> counted;
    if (const auto* picture = qobject_cast<const RasterItem*>(&item)) {
        ++counted.first;
        counted.second += picture->IsDrawnPixelForPixel();
    }
    for (const QQuickItem* child : item.childItems()) {
        const auto [pictures, unsmoothed] = PicturesWithin(*child);
        counted.first += pictures;
        counted.second += unsmoothed;
    }
    return counted;
}

// A picture shown at the size it was made, upright, is drawn without smoothing, and looks exactly as the
// same picture drawn smooth, also at a fraction of a pixel and within a part scaled as a whole. Within
// what code turns or scales it is drawn smooth, from the frame that first does so.
TEST_F(PicturesOnScreen, APictureShownPixelForPixelLooksTheSameUnsmoothed) {
    QQuickWindow& window = static_cast<QuickDisplay&>(Service<Display>()).Window();
    Service<Pictures>().waitsForAll = true;
    Node& group = Show("engine/PixelForPixel").Find("Group");
    QQuickItem* item = nullptr;
    for (QQuickItem* child : window.contentItem()->findChildren<QQuickItem*>()) {
        if (auto* node = qobject_cast<NodeItem*>(child); node && node->name == "Group") item = node;
    }
    ASSERT_NE(item, nullptr);
    // The same frame with every picture drawn smooth
    const auto smoothTwin = [&] {
        RasterItem::isUnsmoothedAllowed = false;
        RasterItem::SmoothWithin(*item);
        Step();
        const QImage twin = window.grabWindow();
        RasterItem::isUnsmoothedAllowed = true;
        return twin;
    };
    for (const float scale : {1.0f, 1.3f}) {
        if (scale != 1) group.SetScale(scale);
        Step();
        const QImage frame = window.grabWindow();
        const auto [pictures, unsmoothed] = PicturesWithin(*item);
        EXPECT_GE(pictures, 5);
        EXPECT_EQ(unsmoothed, scale == 1 ? pictures : 0) << "at a scale of " << scale;
        const QImage twin = smoothTwin();
        EXPECT_EQ(PicturesWithin(*item).second, 0);
        ASSERT_EQ(frame.size(), twin.size());
        // Upright at a scale of one, alike to the pixel; within the part scaled as a whole, the smooth
        // twin blends each pixel of its edges a little with its neighbours, by the fraction of a pixel
        // that it lies beside the whole ones.
        const double scale = frame.height() / 1080.0;
        const QRect scaledPart = QRectF(140 * scale, 400 * scale, 400 * scale, 400 * scale).toRect();
        int unlike = 0;
        int inked = 0;
        double apart = 0;
        int far = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb a = frame.pixel(x, y);
                const QRgb b = twin.pixel(x, y);
                inked += b != twin.pixel(0, 0);
                if (!scaledPart.contains(x, y)) {
                    unlike += a != b;
                    continue;
                }
                const int difference = std::abs(qGray(a) - qGray(b));
                apart += difference;
                far += difference > 64;
            }
        }
        const double inPart = scaledPart.width() * scaledPart.height();
        EXPECT_EQ(unlike, 0) << "at a scale of " << scale;
        EXPECT_LT(apart / inPart, 1) << "at a scale of " << scale;
        EXPECT_LT(far / inPart, 0.005) << "at a scale of " << scale;
        EXPECT_GT(inked, frame.width() * frame.height() / 20);
    }
}

}  // namespace
}  // namespace Tarvelo
