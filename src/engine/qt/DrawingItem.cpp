#include "engine/qt/DrawingItem.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/qt/RasterItem.h"

namespace Tarvelo {
namespace {

// Where the layer waits for its first picture: far outside any window, where nothing of it is drawn.
constexpr qreal kAside = -100'000;

// The bounds of what is shown below `item`, added to `reach` in the units of `drawing`.
void Extend(const QQuickItem& item, const QQuickItem& drawing, QRectF& reach) {
    for (const QQuickItem* child : item.childItems()) {
        if (!child->isVisible() || child->opacity() <= 0) continue;
        reach |= child->mapRectToItem(&drawing, child->boundingRect());
        Extend(*child, drawing, reach);
    }
}

// The layer's type, compiled once for each engine rather than for each drawing kept: compiling it took
// a few milliseconds at every move of the focus, and in the first frame of each screen.
QQmlComponent& LayerType(QQmlEngine& engine) {
    static constexpr const char* kName = "DrawingLayer";
    auto* type = engine.findChild<QQmlComponent*>(kName, Qt::FindDirectChildrenOnly);
    if (!type) {
        type = new QQmlComponent(&engine, &engine);
        type->setObjectName(kName);
        type->setData("import QtQuick\nShaderEffectSource {}", QUrl());
    }
    return *type;
}

void RedrawBelow(QQuickItem& item) {
    for (QQuickItem* child : item.childItems()) {
        if (qobject_cast<RasterItem*>(child)) child->update();
        RedrawBelow(*child);
    }
}

}  // namespace

bool DrawingItem::IsKeptAround(const QQuickItem& item) {
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (const auto* drawing = qobject_cast<const DrawingItem*>(above); drawing && drawing->kept)
            return true;
    }
    return false;
}

void DrawingItem::RedrawPictures() { RedrawBelow(*this); }

DrawingItem::~DrawingItem() {
    // Before this item is half gone, since the layer lets go of it as it goes.
    delete layer;
}

void DrawingItem::SetKept(bool value) {
    if (kept == value) return;
    kept = value;
    emit keptChanged();
    kept ? Keep() : Release();
    RedrawPictures();
}

void DrawingItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange && change != ItemParentHasChanged) return;
    Release();
    if (kept) Keep();
}

void DrawingItem::Keep() {
    QQuickWindow* shownIn = window();
    QQmlEngine* engine = qmlEngine(this);
    if (layer || !shownIn || !engine || !parentItem()) return;
    QQmlComponent& made = LayerType(*engine);
    layer = qobject_cast<QQuickItem*>(made.create());
    if (!layer) {
        Log::Error("No layer for a kept drawing: {}", made.errorString().trimmed().toStdString());
        return;
    }
    QQmlEngine::setObjectOwnership(layer, QQmlEngine::CppOwnership);
    layer->setParent(this);
    layer->setParentItem(parentItem());
    layer->stackAfter(this);
    layer->setZ(z());
    layer->setProperty("sourceItem", QVariant::fromValue<QQuickItem*>(this));
    layer->setProperty("smooth", true);
    reach = {};
    isTakenIn = isMade = isInPlace = false;
    Fit();

    // The window draws on the game's thread, between its steps.
    frames = {
        connect(shownIn, &QQuickWindow::beforeSynchronizing, this, &DrawingItem::Prepare,
                Qt::DirectConnection),
        connect(
            shownIn, &QQuickWindow::afterSynchronizing, this,
            [this] { isTakenIn = layer && layer->isVisible(); }, Qt::DirectConnection),
        connect(
            shownIn, &QQuickWindow::afterRendering, this, [this] { isMade = isMade || isTakenIn; },
            Qt::DirectConnection),
    };
}

void DrawingItem::Release() {
    for (const QMetaObject::Connection& frame : frames) disconnect(frame);
    frames.clear();
    delete layer;
    isInPlace = false;
}

void DrawingItem::Fit() {
    if (!layer) return;
    QRectF now = boundingRect();
    Extend(*this, *this, now);
    // Whole units, with room for the smooth edges of what reaches a fraction beyond. What lies on a
    // whole unit is mapped through the scale of the pulse and back, and may come back a hair beside it.
    constexpr qreal kHair = 1e-3;
    now = QRectF(QPointF(std::floor(now.left() + kHair) - 1, std::floor(now.top() + kHair) - 1),
                 QPointF(std::ceil(now.right() - kHair) + 1, std::ceil(now.bottom() - kHair) + 1));
    if (now != reach) {
        reach = now;
        const qreal density = RasterItem::DensityAt(*this);
        layer->setProperty("sourceRect", reach);
        layer->setProperty("textureSize", QSize(int(std::ceil(reach.width() * density)),
                                                int(std::ceil(reach.height() * density))));
        layer->setSize(reach.size());
    }
    const QPointF at = position() + reach.topLeft();
    layer->setPosition(isInPlace ? at : at + QPointF(kAside, kAside));
}

void DrawingItem::Prepare() {
    if (isMade && !isInPlace) {
        isInPlace = true;
        layer->setProperty("hideSource", true);
        // The picture was made in the frame before, and what changed within since, which this frame
        // brings, would not show in it until something else changed: it is made anew.
        QMetaObject::invokeMethod(layer, "scheduleUpdate");
    }
    // What it shows may have grown or moved since the last frame.
    Fit();
}

}  // namespace Tarvelo
