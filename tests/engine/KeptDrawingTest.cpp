#include <QQuickWindow>
#include <QSGRenderNode>

#include "engine/qt/DrawingItem.h"
#include "engine/qt/NodeItem.h"
#include "engine/qt/QuickDisplay.h"
#include "tests/support/EngineTest.h"

namespace Tarvelo {
namespace {

// Counts the times that it is painted, in the window or into a picture.
class PaintProbe final : public QQuickItem {
public:
    explicit PaintProbe(QQuickItem& parent) : QQuickItem(&parent) {
        setFlag(ItemHasContents);
        setSize({40, 40});
    }
    int paints = 0;

private:
    class Counting final : public QSGRenderNode {
    public:
        explicit Counting(int& paints) : paints(paints) {}
        void render(const RenderState*) override { ++paints; }
        StateFlags changedStates() const override { return {}; }
        RenderingFlags flags() const override { return BoundedRectRendering; }
        QRectF rect() const override { return {0, 0, 40, 40}; }

    private:
        int& paints;
    };

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        return old ? old : new Counting(paints);
    }
};

NodeItem* ItemNamed(QQuickItem& within, const QString& name) {
    for (QQuickItem* child : within.childItems()) {
        if (auto* node = qobject_cast<NodeItem*>(child); node && node->name == name) return node;
        if (NodeItem* found = ItemNamed(*child, name)) return found;
    }
    return nullptr;
}

// How far two pictures of a control lie apart: the mean difference of their grey, and the share of
// pixels that differ by more than a quarter of it.
struct Apart {
    double mean = 0;
    double far = 0;
};

Apart Compare(const QImage& a, const QImage& b) {
    Apart apart;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int difference = std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            apart.mean += difference;
            apart.far += difference > 64;
        }
    }
    const double pixels = a.width() * a.height();
    return {apart.mean / pixels, apart.far / pixels};
}

class KeptDrawing : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        screen = &Show("engine/Pulse").Find("Screen");
        // The twin shows the ring as the one with the focus does, and code scales it alike.
        screen->Find("Twin/Highlight").SetActive(true);
        screen->Find("Twin").Set("selected", true);
        Step();
    }

    // The next frame, with the twin scaled as the control that pulses; the two controls side by side.
    std::pair<QImage, QImage> Frame() {
        screen->Find("Twin").SetScale(screen->Find("Pulsing").Scale());
        const QImage frame = Window().grabWindow().convertToFormat(QImage::Format_RGB32);
        const double scale = frame.height() / 1080.0;
        // Each control, with room for its ring and its growth.
        const auto around = [&](int left) {
            return frame.copy(QRectF((left - 60) * scale, 250 * scale, 600 * scale, 200 * scale).toRect());
        };
        return {around(200), around(1000)};
    }

    static QQuickWindow& Window() { return static_cast<QuickDisplay&>(Service<Display>()).Window(); }

    Node* screen = nullptr;
};

// While the focus pulses, the control is drawn from one picture of it, made once: its parts are not
// painted again in each frame that scales it. Yet it looks as the same control drawn part by part, from
// the first frame on, and what changes within it shows.
TEST_F(KeptDrawing, APulsingControlIsDrawnFromOnePictureThatLooksAsItsParts) {
    DrawingItem* drawing = nullptr;
    for (QQuickItem* child : ItemNamed(*Window().contentItem(), "Pulsing")->childItems()) {
        if (auto* found = qobject_cast<DrawingItem*>(child)) drawing = found;
    }
    ASSERT_NE(drawing, nullptr);
    PaintProbe& probe = *new PaintProbe(*drawing);

    std::vector<float> scales;
    int paintsOnceKept = 0;
    for (int frame = 0; frame < 8; ++frame) {
        const auto [kept, byParts] = Frame();
        const Apart apart = Compare(kept, byParts);
        EXPECT_LT(apart.mean, 2) << "frame " << frame;
        EXPECT_LT(apart.far, 0.01) << "frame " << frame;
        if (frame == 1) paintsOnceKept = probe.paints;
        scales.push_back(screen->Find("Pulsing").Scale().x);
        Step(2);
    }
    EXPECT_GT(paintsOnceKept, 0);
    EXPECT_EQ(probe.paints, paintsOnceKept) << "the frames of the pulse should not paint its parts";
    EXPECT_NE(scales.front(), scales.back()) << "the control should pulse meanwhile";
    EXPECT_NE(drawing->Picture(), nullptr);

    // A change within shows a frame later.
    for (const char* name : {"Pulsing/Text", "Twin/Text"})
        screen->Find(name).Set("text", std::string("Go on"));
    Step();
    Frame();
    const auto [kept, byParts] = Frame();
    EXPECT_LT(Compare(kept, byParts).mean, 2);
    EXPECT_GT(probe.paints, paintsOnceKept) << "the picture should be made anew";

    // Without the focus it is drawn part by part again.
    Hit(Key::Right);
    EXPECT_EQ(drawing->Picture(), nullptr);
    Frame();
    EXPECT_GT(Compare(Frame().first, Frame().second).mean, 2) << "its ring should go with the focus";
}

// The ground under the control has no pixel to see through, so nothing beneath it is painted in the
// frames of the pulse, though each of them paints that place anew.
TEST_F(KeptDrawing, NothingBeneathAPictureWithoutTransparencyIsPaintedAgain) {
    QQuickItem& pulsing = *ItemNamed(*Window().contentItem(), "Pulsing");
    QQuickItem& ground = *pulsing.parentItem()->childItems().front();
    PaintProbe& beneath = *new PaintProbe(*ground.parentItem());
    beneath.stackBefore(&ground);
    beneath.setPosition(pulsing.position());

    Frame();
    const int paintsFirst = beneath.paints;
    for (int frame = 0; frame < 4; ++frame) {
        Step(2);
        Frame();
    }
    EXPECT_EQ(beneath.paints, paintsFirst);
}

// The first frame makes the picture aside, and the next puts it in the drawing's place: a change that this
// next frame brings, as a face swapped for another or a text in a new language, shows a frame later, as any
// change within does, rather than never.
TEST_F(KeptDrawing, AChangeInTheFrameThatPutsThePictureInPlaceShows) {
    Frame();
    for (const char* name : {"Pulsing/Text", "Twin/Text"})
        screen->Find(name).Set("text", std::string("Go on"));
    Step(60);
    Frame();
    const auto [kept, byParts] = Frame();
    EXPECT_LT(Compare(kept, byParts).mean, 2);
}

}  // namespace
}  // namespace Tarvelo
