// The QML type `SpriteItem`: a picture from assets/art. It is rasterised when it is first drawn, at the
// size it is drawn, and tinted there, so it needs no shader and costs nothing while it is hidden.
#pragma once

#include "engine/qt/NodeItem.h"

namespace Tarvelo {

class SpriteItem : public NodeItem {
    Q_OBJECT
    Q_PROPERTY(QString sprite MEMBER sprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    // Of the corners.
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY lookChanged)
    // Fill the item instead of keeping the picture's proportions.
    Q_PROPERTY(bool stretch MEMBER stretch NOTIFY lookChanged)
    // Drawn from the left or, with `radial`, clockwise from the top.
    Q_PROPERTY(qreal fillAmount MEMBER fillAmount NOTIFY lookChanged)
    Q_PROPERTY(bool radial MEMBER radial NOTIFY lookChanged)
    // Raise it for a picture that is shown enlarged; lower it for a large blur.
    Q_PROPERTY(qreal sharpness MEMBER sharpness NOTIFY lookChanged)

public:
    explicit SpriteItem(QQuickItem* parent = nullptr);

    QString sprite;
    QColor color = Qt::white;
    qreal radius = 0;
    bool stretch = false;
    qreal fillAmount = 1;
    bool radial = false;
    qreal sharpness = 1;

signals:
    void spriteChanged();
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void CheckSprite() const;
};

}  // namespace Tarvelo
