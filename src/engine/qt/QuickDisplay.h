// The Display on Qt Quick: one window, shown or not, with the stage scaled into it.
#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSet>
#include <list>
#include <map>
#include <unordered_map>

#include "engine/qt/NodeItem.h"

namespace Tarvelo {

class QuickView;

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
    void Foresee(const std::string& sprite, Vec2 size) override;

    QQuickWindow& Window() { return window; }
    // How many closed screens and popups gave their items back, and how many were made anew.
    int ParkedPanels() const { return parkedPanels; }
    int RebuiltPanels() const { return rebuiltPanels; }
    Vec2 WindowToWorld(QPointF point) const;

private:
    friend class QuickView;

    // The item belongs to `parent`.
    NodeItem& Create(const std::string& source, QQuickItem& parent);
    void FitStage();
    // The names of the properties that an item of this type has.
    const QSet<QByteArray>& PropertiesOf(const QObject& item);
    // Without the warnings of the bindings that lose their parent meanwhile.
    void DeleteItem(QQuickItem* item);
    // Lets go of the component of `source`, and with it of what the file compiled to once nothing made
    // of it is left: a parked panel's file is compiled again, from its byte code, when it is made anew.
    void Uncompile(const std::string& source);
    // Returns to the system the pages that freed memory left empty, after much was freed at once; while
    // pictures are being made, once they are, since it takes the heap of each thread that makes them in
    // turn and one that the system keeps waiting would hold it up.
    void GiveBackFreedMemory();

    // So many closed screens and popups keep their items, the most recently closed first; the older
    // ones are parked.
    static constexpr std::size_t kPanelsKeptClosed = 2;

    QQmlEngine qml;
    std::map<std::string, QQmlComponent> compiled;
    QQuickWindow window;
    NodeItem* stage;  // Belongs to the window.
    Vec2 reference = kStageSize;
    // Counts the changes that can move something within a row, column or grid.
    quint64 layoutGeneration = 1;
    bool isDeleting = false;
    bool isGivingBack = false;
    std::list<QuickView*> closedPanels;
    std::unordered_map<std::string, QSet<QByteArray>> propertyNames;
    int parkedPanels = 0;
    int rebuiltPanels = 0;
};

}  // namespace Tarvelo
