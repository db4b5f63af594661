// The QML type `Drawing`: holds what a control draws, and fills it. While `kept`, as while the focus's
// pulse scales the control, the window draws all of it from one picture of it, made once and made anew
// only where a part of it changes. Without, the software renderer draws every part anew, scaled, in each
// frame that the pulse takes.
//
// The picture is a layer that lies beside the drawing, in its parent, which must therefore lay out nothing
// of its own; and the drawing itself is neither scaled nor turned, since the layer would not be. A layer
// shows the picture that it made in the frame before: the software renderer takes a copy of it before it
// makes it anew. So the layer waits aside, out of the window, for one frame, and only then takes the
// drawing's place, which would otherwise be blank or black for a frame. Nor does such a layer keep its
// transparency when anything within it is opaque, so the pictures within a kept drawing are not.
#pragma once

#include <QPointer>
#include <QQuickItem>

namespace Tarvelo {

class DrawingItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool kept MEMBER kept WRITE SetKept NOTIFY keptChanged)

public:
    explicit DrawingItem(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
    ~DrawingItem() override;
    DrawingItem(const DrawingItem&) = delete;
    DrawingItem& operator=(const DrawingItem&) = delete;

    bool kept = false;
    void SetKept(bool value);

    // The layer, once it draws in the drawing's place.
    QQuickItem* Picture() const { return isInPlace ? layer.data() : nullptr; }
    // Whether the item lies within a kept drawing.
    static bool IsKeptAround(const QQuickItem& item);

signals:
    void keptChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void Keep();
    void Release();
    // Has the pictures within drawn anew, since they are opaque or not as the drawing is kept.
    void RedrawPictures();
    // Before a frame takes the items in: the layer takes the drawing's place once it has made its
    // picture, and it fits what the drawing shows.
    void Prepare();
    // Sizes the layer to what the drawing shows now, and puts it where it goes.
    void Fit();

    QPointer<QQuickItem> layer;
    std::vector<QMetaObject::Connection> frames;
    // In the drawing's units: its own bounds and those of all it shows, which may reach beyond them.
    QRectF reach;
    // The frame being drawn took the layer in, shown.
    bool isTakenIn = false;
    // A frame has drawn the layer, and so made its picture.
    bool isMade = false;
    bool isInPlace = false;
};

}  // namespace Tarvelo
