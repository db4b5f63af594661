// The Display on Qt Quick: one window, shown or not, with the stage scaled into it.
#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <map>

#include "engine/qt/NodeItem.h"

namespace Tarvelo {

class QuickDisplay final : public Display {
public:
    QuickDisplay();

    std::unique_ptr<View> StageView() override;
    std::unique_ptr<View> Instantiate(const std::string& source, View& parent) override;
    Vec2 ScreenSize() const override;
    void SetReferenceResolution(Vec2 size) override;
    std::string CapturePng() override;
    std::optional<std::string> AddPicture(const std::string& key, std::string_view bytes) override;
    std::string PictureAsPng(const std::string& sprite) override;

    QQuickWindow& Window() { return window; }
    Vec2 WindowToWorld(QPointF point) const;

private:
    friend class QuickView;

    // The item belongs to `parent`.
    NodeItem& Create(const std::string& source, QQuickItem& parent);
    void FitStage();

    QQmlEngine qml;
    std::map<std::string, QQmlComponent> compiled;
    QQuickWindow window;
    NodeItem* stage;  // Belongs to the window.
    Vec2 reference = kStageSize;
    // Counts the changes that can move something within a row, column or grid.
    quint64 layoutGeneration = 1;
    bool isDeleting = false;
};

}  // namespace Tarvelo
