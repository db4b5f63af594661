#include <QPainter>

#include "engine/qt/Pictures.h"
#include "engine/qt/QuickDisplay.h"
#include "tests/support/EngineTest.h"

namespace Tarvelo {
namespace {

class Boxes : public EngineTest {
protected:
    // The screen as it is drawn once `source` shows.
    QImage Shown(const std::string& source) {
        Show(source);
        Step();
        return static_cast<QuickDisplay&>(Service<Display>())
            .Window()
            .grabWindow()
            .convertToFormat(QImage::Format_RGB32);
    }
};

struct Drawn {
    QRectF place;
    QColor color;
    QColor top;
    qreal radius = 0;
    QColor rim = Qt::transparent;
    qreal rimWidth = 0;
};

// A box painted whole, as a picture of its own size.
void PaintWhole(QPainter& screen, const Drawn& box) {
    QImage image = Pictures::Blank(box.place.size().toSize());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient blend(0, 0, 0, box.place.height() * 0.6);
    blend.setStops({{0, box.top}, {1, box.color}});
    painter.setBrush(box.top == box.color ? QBrush(box.color) : QBrush(blend));
    painter.setPen(box.rimWidth > 0 ? QPen(box.rim, box.rimWidth) : QPen(Qt::NoPen));
    const qreal inset = box.rimWidth / 2;
    const qreal corner = std::min({box.radius, box.place.width() / 2, box.place.height() / 2}) - inset;
    painter.drawRoundedRect(QRectF(QPointF(), box.place.size()).adjusted(inset, inset, -inset, -inset),
                            corner, corner);
    painter.end();
    screen.drawImage(box.place.topLeft(), image);
}

// Large boxes are drawn from a small picture of their corners and edges; on the screen they look as if
// they were painted whole, corners, rims and blends alike.
TEST_F(Boxes, ALargeBoxLooksAsIfPaintedWhole) {
    const QImage shown = Shown("engine/Boxes");
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter screen(&expected);
    PaintWhole(screen,
               {{100, 100, 901, 499}, QColor("#80c05030"), QColor("#80c05030"), 40, QColor("#ffe0c040"), 3});
    PaintWhole(screen, {{1100, 100, 600, 300}, QColor("#ff4040a0"), QColor("#ff80a0ff"), 30});
    PaintWhole(screen, {{100, 700, 1700, 300}, QColor("#ff208040"), QColor("#ff208040"), 150});
    screen.end();

    int worst = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb is = shown.pixel(x, y), was = expected.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(is) - qRed(was)), std::abs(qGreen(is) - qGreen(was)),
                              std::abs(qBlue(is) - qBlue(was))});
        }
    }
    EXPECT_LE(worst, 2);
    EXPECT_EQ(QColor(shown.pixel(950, 850)), QColor("#208040")) << "the middle is drawn";
}

// A box within a scaled node is made at the size it shows, not enlarged from the size it is laid out at:
// the edge of its rim stays sharp.
TEST_F(Boxes, ABoxInAScaledNodeIsMadeAtTheSizeItShows) {
    const QImage shown = Shown("engine/ScaledBox");
    const QColor box("#208040");
    const QColor rim("#e0c040");
    const auto isBetween = [&](QPoint at) {
        const QColor is(shown.pixel(at));
        const auto near = [&](const QColor& to) {
            return std::abs(is.red() - to.red()) <= 2 && std::abs(is.green() - to.green()) <= 2 &&
                   std::abs(is.blue() - to.blue()) <= 2;
        };
        return !near(box) && !near(rim) && !near(Qt::black);
    };
    // The rim, two units wide, is six pixels; on either side of its inner edge are rim and box alone.
    int blurred = 0;
    for (int across = 300; across < 320; ++across) {
        blurred += isBetween({across, 375});
        blurred += isBetween({450, across});
    }
    EXPECT_LE(blurred, 2) << "the rim's edge goes over to the box within a pixel";
    EXPECT_EQ(QColor(shown.pixel(302, 375)), rim);
    EXPECT_EQ(QColor(shown.pixel(310, 375)), box);
    EXPECT_EQ(QColor(shown.pixel(589, 439)), box) << "the box is shown three times as large";
    EXPECT_EQ(QColor(shown.pixel(606, 375)), QColor(Qt::black));
}

}  // namespace
}  // namespace Tarvelo
