// The QML type `Node`. With a name it becomes a node of the engine's tree; see engine/core/Node.h.
#pragma once

#include <QQuickItem>

#include "engine/core/View.h"

namespace Tarvelo {

class PlacementTransform;

class NodeItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name NOTIFY nameChanged)
    // The first state of the active flag. The engine owns `visible`.
    Q_PROPERTY(bool active MEMBER active NOTIFY activeChanged)
    // Registered component classes: a kit part's own, and after them those of the screen that uses it.
    Q_PROPERTY(QStringList widgets MEMBER widgets NOTIFY widgetsChanged)
    Q_PROPERTY(QStringList components MEMBER components NOTIFY componentsChanged)
    // A QML file that is loaded on first use and fills this node.
    Q_PROPERTY(QString source MEMBER source NOTIFY sourceChanged)
    Q_PROPERTY(int focusLayer MEMBER focusLayer NOTIFY focusLayerChanged)
    // The row, column or grid that takes the children which code adds.
    Q_PROPERTY(QQuickItem* container MEMBER container NOTIFY containerChanged)

public:
    explicit NodeItem(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    QString name;
    bool active = true;
    QStringList widgets;
    QStringList components;
    QString source;
    int focusLayer = 0;
    QQuickItem* container = nullptr;

    // The item of the parent node; unnamed items may lie between.
    QQuickItem* parentNode = nullptr;
    // The layout generation in which the items above this one were last settled.
    quint64 settledIn = 0;

    void Place(const Placement& placement);
    // Whether code has ever turned or scaled it: what it holds may be again, so it is drawn smooth.
    bool IsTurnedOrScaled() const { return isTurnedOrScaled; }
    // Where the layout puts the centre, from the parent node's centre, with y down.
    QPointF LayoutCentre() const;

signals:
    void nameChanged();
    void activeChanged();
    void widgetsChanged();
    void componentsChanged();
    void sourceChanged();
    void focusLayerChanged();
    void containerChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    PlacementTransform* transform = nullptr;  // A child object.
    bool isTurnedOrScaled = false;
};

}  // namespace Tarvelo
