// The QML type `SpriteItem`: a picture from assets/art, which can be tinted, rounded and partly drawn.
#pragma once

#include "engine/qt/RasterItem.h"

namespace Tarvelo {

class SpriteItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString sprite MEMBER sprite WRITE SetSprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor color MEMBER color WRITE SetColor NOTIFY colorChanged)
    // Of the corners.
    Q_PROPERTY(qreal radius MEMBER radius WRITE SetRadius NOTIFY radiusChanged)
    // Fill the item instead of keeping the picture's proportions.
    Q_PROPERTY(bool stretch MEMBER stretch WRITE SetStretch NOTIFY stretchChanged)
    // Drawn from the left or, with `radial`, clockwise from the top.
    Q_PROPERTY(qreal fillAmount MEMBER fillAmount WRITE SetFillAmount NOTIFY fillAmountChanged)
    Q_PROPERTY(bool radial MEMBER radial WRITE SetRadial NOTIFY radialChanged)
    // Raise it for a picture that is shown enlarged; lower it for a large blur.
    Q_PROPERTY(qreal sharpness MEMBER sharpness WRITE SetSharpness NOTIFY sharpnessChanged)
    // Degrees clockwise, as `rotation`, but made into the picture once: the software renderer draws an
    // item that is turned pixel by pixel through its turn in every frame that repaints it, and the picture
    // turned beforehand as fast as any other. The item itself, its size and children, stay unturned.
    Q_PROPERTY(qreal turn MEMBER turn WRITE SetTurn NOTIFY turnChanged)
    // Sprites of the same proportions drawn into its picture beneath and above it, as layers that are
    // kept as one image: a stack of them as large as a board takes the memory of one.
    Q_PROPERTY(QStringList beneath MEMBER beneath WRITE SetBeneath NOTIFY beneathChanged)
    Q_PROPERTY(QStringList above MEMBER above WRITE SetAbove NOTIFY aboveChanged)

public:
    explicit SpriteItem(QQuickItem* parent = nullptr);
    void Plan(std::vector<Pictures::Job>& jobs) const override;

    QString sprite;
    QColor color = Qt::white;
    qreal radius = 0;
    bool stretch = false;
    qreal fillAmount = 1;
    bool radial = false;
    qreal sharpness = 1;
    qreal turn = 0;
    QStringList beneath;
    QStringList above;

    void SetSprite(const QString& value);
    void SetColor(const QColor& value) { Change(color, value, &SpriteItem::colorChanged); }
    void SetRadius(qreal value) { Change(radius, value, &SpriteItem::radiusChanged); }
    void SetStretch(bool value) { Change(stretch, value, &SpriteItem::stretchChanged); }
    void SetFillAmount(qreal value) { Change(fillAmount, value, &SpriteItem::fillAmountChanged); }
    void SetRadial(bool value) { Change(radial, value, &SpriteItem::radialChanged); }
    void SetSharpness(qreal value) { Change(sharpness, value, &SpriteItem::sharpnessChanged); }
    void SetTurn(qreal value) { Change(turn, value, &SpriteItem::turnChanged); }
    void SetBeneath(const QStringList& value);
    void SetAbove(const QStringList& value);

signals:
    void spriteChanged();
    void colorChanged();
    void radiusChanged();
    void stretchChanged();
    void fillAmountChanged();
    void radialChanged();
    void sharpnessChanged();
    void turnChanged();
    void beneathChanged();
    void aboveChanged();

private:
    Pictures::Request RequestNow() const;
    bool IsDrawn(const Pictures::Request& request) const;
    // A part that fills is cut unturned.
    bool IsTurned() const { return turn != 0 && fillAmount >= 1; }
    // The job of the part of the picture that is shown, when it is not all shown.
    Pictures::Job PartOf(Pictures::Job whole) const;
    Pictures::Job TurnOf(Pictures::Job whole) const;
    QImage Raster(QRectF& area, QPoint& middle) const override;
    void CheckSprite() const;

    // The key of the part that it shows.
    mutable QString shownPart;
};

}  // namespace Tarvelo
