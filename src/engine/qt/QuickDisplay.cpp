#include "engine/qt/QuickDisplay.h"

#include <QBuffer>
#include <QPointer>

#include "engine/base/Log.h"
#include "engine/core/Services.h"
#include "engine/qt/Pictures.h"

namespace Tarvelo {
namespace {

Property ToProperty(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool: return value.toBool();
        case QMetaType::Int:
        case QMetaType::Double: return value.toDouble();
        case QMetaType::QString: return value.toString().toStdString();
        case QMetaType::QColor: {
            const auto color = value.value<QColor>();
            return Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
        }
        default: break;
    }
    if (!value.canConvert<QVariantList>()) return {};
    std::vector<std::string> texts;
    for (const QVariant& element : value.value<QVariantList>())
        texts.push_back(element.toString().toStdString());
    return texts;
}

struct ToVariant {
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool flag) const { return flag; }
    QVariant operator()(double number) const { return number; }
    QVariant operator()(const std::string& text) const { return QString::fromStdString(text); }
    QVariant operator()(Color c) const {
        return QColor::fromRgbF(Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a));
    }
    QVariant operator()(const std::vector<std::string>& texts) const {
        QStringList list;
        for (const std::string& text : texts) list.push_back(QString::fromStdString(text));
        return list;
    }
};

Vec2 FromCentre(const QQuickItem& item, QPointF point) {
    point -= item.boundingRect().center();
    return {static_cast<float>(point.x()), static_cast<float>(-point.y())};
}

QPointF FromCorner(const QQuickItem& item, Vec2 point) {
    return item.boundingRect().center() + QPointF(point.x, -point.y);
}

void RedrawAll(QQuickItem& item) {
    if (item.flags().testFlag(QQuickItem::ItemHasContents)) item.update();
    for (QQuickItem* child : item.childItems()) RedrawAll(*child);
}

}  // namespace

class QuickView final : public View {
public:
    QuickView(QuickDisplay& display, NodeItem& item, QQuickItem* parentNode)
        : display(display), item(&item), face(&item) {
        item.parentNode = parentNode;
    }
    // Null by now when an ancestor's item took it along.
    ~QuickView() override {
        display.isDeleting = true;
        delete item;
        display.isDeleting = false;
    }

    Property Get(const char* name) const override { return ToProperty(face->property(name)); }

    bool Set(const char* name, const Property& value) override {
        const QMetaObject& type = *face->metaObject();
        const int index = type.indexOfProperty(name);
        ++display.layoutGeneration;
        return index >= 0 && type.property(index).write(face, std::visit(ToVariant{}, value));
    }

    void Load(const std::string& source) override {
        face = &display.Create(source, *item);
        if (item->size().isEmpty()) item->setSize(face->size());
    }

    std::vector<std::unique_ptr<View>> NamedChildren() override {
        std::vector<std::unique_ptr<View>> views;
        CollectNamed(*face, views);
        return views;
    }

    void SetVisible(bool visible) override {
        item->setVisible(visible);
        ++display.layoutGeneration;
    }

    void Place(const Placement& placement) override { item->Place(placement); }

    void SetParent(View& parent) override {
        const auto& host = static_cast<QuickView&>(parent);
        item->parentNode = host.item;
        item->setParentItem(&host.Container());
        // Qt leaks when a Repeater's item is taken from it, so nodes that move are declared one by one.
        item->setParent(&host.Container());
        ++display.layoutGeneration;
    }

    void StackNextTo(const View& sibling, bool above) override {
        const QQuickItem* other = static_cast<const QuickView&>(sibling).item;
        if (other->parentItem() != item->parentItem()) return;
        above ? item->stackAfter(other) : item->stackBefore(other);
        ++display.layoutGeneration;
    }

    void UpdateLayout() override {
        SettleBelow(*item);
        item->settledIn = 0;
        SettleAbove();
    }

    Vec2 LayoutPosition() const override {
        SettleAbove();
        const QPointF centre = item->LayoutCentre();
        return {static_cast<float>(centre.x()), static_cast<float>(-centre.y())};
    }

    Vec2 Size() const override {
        return {static_cast<float>(item->width()), static_cast<float>(item->height())};
    }

    Vec2 ToWorld(Vec2 local) const override {
        SettleAbove();
        return FromCentre(*display.stage, item->mapToItem(display.stage, FromCorner(*item, local)));
    }

    Vec2 FromWorld(Vec2 world) const override {
        SettleAbove();
        return FromCentre(*item, item->mapFromItem(display.stage, FromCorner(*display.stage, world)));
    }

    std::unique_ptr<View> AddChild(const std::string& source) {
        return std::make_unique<QuickView>(display, display.Create(source, Container()), item);
    }

private:
    QQuickItem& Container() const { return face->container ? *face->container : *face; }

    void CollectNamed(const QQuickItem& parent, std::vector<std::unique_ptr<View>>& views) {
        for (QQuickItem* child : parent.childItems()) {
            auto* node = qobject_cast<NodeItem*>(child);
            if (node && !node->name.isEmpty()) {
                views.push_back(std::make_unique<QuickView>(display, *node, item));
            } else {
                CollectNamed(*child, views);
            }
        }
    }

    void SettleBelow(QQuickItem& parent) const {
        for (QQuickItem* child : parent.childItems()) {
            if (child->isVisible()) SettleBelow(*child);
        }
        parent.ensurePolished();
        if (auto* node = qobject_cast<NodeItem*>(&parent)) node->settledIn = display.layoutGeneration;
    }

    void SettleAbove() const {
        if (std::exchange(item->settledIn, display.layoutGeneration) == display.layoutGeneration) return;
        for (QQuickItem* above = item->parentItem(); above; above = above->parentItem())
            above->ensurePolished();
    }

    QuickDisplay& display;
    QPointer<NodeItem> item;
    // The item itself, or the root of the file that was loaded into it.
    NodeItem* face;
};

QuickDisplay::QuickDisplay() : stage(new NodeItem(window.contentItem())) {
    qml.addImportPath("qrc:/imports");
    qml.setOutputWarningsToStandardError(false);
    QObject::connect(&qml, &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
        // The bindings of an item that is being deleted find their parent gone, which is no fault.
        if (isDeleting) return;
        for (const QQmlError& warning : warnings) Log::Error("{}", warning.toString().toStdString());
    });

    // The window draws on a thread of its own, if it does, and the game's thread waits meanwhile.
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, stage, [] { Service<Pictures>().PrepareDue(); },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, stage, [] { Service<Pictures>().DropPrepared(); },
        Qt::DirectConnection);

    stage->setSize({kStageSize.x, kStageSize.y});
    stage->setClip(true);
    window.setColor(Qt::black);
    window.resize(stage->size().toSize());
    QObject::connect(&window, &QWindow::widthChanged, stage, [this] { FitStage(); });
    QObject::connect(&window, &QWindow::heightChanged, stage, [this] { FitStage(); });
    FitStage();
}

NodeItem& QuickDisplay::Create(const std::string& source, QQuickItem& parent) {
    const QUrl url(QString::fromStdString("qrc:/qml/" + source + ".qml"));
    QQmlComponent& component = compiled.try_emplace(source, &qml, url).first->second;
    if (!component.isReady()) throw std::runtime_error(component.errorString().trimmed().toStdString());

    std::unique_ptr<QObject> made(component.beginCreate(qml.rootContext()));
    auto* item = qobject_cast<NodeItem*>(made.get());
    if (item) item->setParentItem(&parent);
    component.completeCreate();
    if (!item) throw std::runtime_error("The root of " + source + " is no Node");
    made.release()->setParent(&parent);
    ++layoutGeneration;
    return *item;
}

void QuickDisplay::FitStage() {
    const Vec2 screen = ScreenSize();
    const float scale = std::min(screen.y / reference.y, screen.x / kStageSize.x);
    stage->setScale(scale);
    stage->setPosition({(screen.x - kStageSize.x) / 2, (screen.y - kStageSize.y) / 2});

    const qreal density = scale * window.devicePixelRatio();
    if (std::exchange(Service<Pictures>().density, density) != density) RedrawAll(*stage);
}

std::unique_ptr<View> QuickDisplay::StageView() {
    auto* root = new NodeItem(stage);
    root->setSize(stage->size());
    return std::make_unique<QuickView>(*this, *root, nullptr);
}

std::unique_ptr<View> QuickDisplay::Instantiate(const std::string& source, View& parent) {
    return static_cast<QuickView&>(parent).AddChild(source);
}

Vec2 QuickDisplay::ScreenSize() const {
    return {static_cast<float>(window.width()), static_cast<float>(window.height())};
}

void QuickDisplay::SetReferenceResolution(Vec2 size) {
    reference = size;
    FitStage();
}

Vec2 QuickDisplay::WindowToWorld(QPointF point) const {
    return FromCentre(*stage, stage->mapFromScene(point));
}

std::string QuickDisplay::CapturePng() {
    QBuffer png;
    window.grabWindow().convertToFormat(QImage::Format_RGB888).save(&png, "PNG", 70);
    return png.data().toStdString();
}

std::optional<std::string> QuickDisplay::AddPicture(const std::string& key, std::string_view bytes) {
    const QString sprite =
        Service<Pictures>().Add(QString::fromStdString(key), QByteArray(bytes.data(), bytes.size()));
    if (sprite.isEmpty()) return std::nullopt;
    return sprite.toStdString();
}

std::string QuickDisplay::PictureAsPng(const std::string& sprite) {
    return Service<Pictures>().Png(QString::fromStdString(sprite)).toStdString();
}

}  // namespace Tarvelo
