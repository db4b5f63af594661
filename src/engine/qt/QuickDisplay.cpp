#include "engine/qt/QuickDisplay.h"

#include <malloc.h>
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

// As QML would set it; false when the item has no such property or it does not take the value.
bool Write(QObject& item, const char* name, const Property& value) {
    const QMetaObject& type = *item.metaObject();
    const int index = type.indexOfProperty(name);
    return index >= 0 && type.property(index).write(&item, std::visit(ToVariant{}, value));
}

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

// A node's item. A screen or popup that has stayed closed a while gives its items back (it is parked)
// and makes them anew when it is shown or looked into again: its view and those below it remember
// everything the engine told them, so the new items look as the old ones did, and the nodes, their
// components and their state stay as they were.
class QuickView final : public View {
public:
    QuickView(QuickDisplay& display, NodeItem& item, QuickView* parentView, bool isDeclared)
        : display(display), item(&item), face(&item), parentView(parentView) {
        item.parentNode = parentView ? parentView->item.data() : nullptr;
        if (!parentView) return;
        (isDeclared ? parentView->declared : parentView->added).push_back(this);
    }
    // The item is null by now when an ancestor's item took it along.
    ~QuickView() override {
        ForEachChild([](QuickView& child) { child.parentView = nullptr; });
        if (parentView) parentView->Forget(*this);
        display.closedPanels.remove(this);
        const bool isLarge = item && CountItems(*item) > kLargeTree;
        display.DeleteItem(item);
        if (isLarge) display.GiveBackFreedMemory();
    }

    Property Get(const char* name) const override {
        Built();
        return ToProperty(face->property(name));
    }

    bool Set(const char* name, const Property& value) override {
        ++display.layoutGeneration;
        // Parked, it only remembers what its item would take.
        if (!face && !(knownProperties && knownProperties->contains(name))) Built();
        if (face && !Write(*face, name, value)) return false;
        Remember(name, value);
        return true;
    }

    void Load(const std::string& source) override {
        Built();
        face = &display.Create(source, *item);
        if (item->size().isEmpty()) item->setSize(face->size());
        loaded = source;
        isPanel = face->focusLayer > 0;
    }

    std::vector<std::unique_ptr<View>> NamedChildren() override {
        Built();
        std::vector<NodeItem*> items;
        CollectNamed(*face, items);
        std::vector<std::unique_ptr<View>> views;
        views.reserve(items.size());
        for (NodeItem* named : items)
            views.push_back(std::make_unique<QuickView>(display, *named, this, true));
        return views;
    }

    void SetVisible(bool visible) override {
        isShown = visible;
        ++display.layoutGeneration;
        if (item) item->setVisible(visible);
        if (!isPanel) return;
        if (!visible) return Closed();
        display.closedPanels.remove(this);
        // Also when it lies in a panel that was parked after it.
        if (isParked) Built();
    }

    void Place(const Placement& where) override {
        placement = where;
        if (item) item->Place(where);
    }

    void SetParent(View& parent) override {
        auto& host = static_cast<QuickView&>(parent);
        Built();
        host.Built();
        // A panel that gave or took a node is not rebuilt, since its items would not match the nodes.
        PinPanels();
        if (parentView) parentView->Forget(*this);
        parentView = &host;
        host.added.push_back(this);
        host.PinPanels();
        item->parentNode = host.item;
        item->setParentItem(&host.Container());
        // Qt leaks when a Repeater's item is taken from it, so nodes that move are declared one by one.
        item->setParent(&host.Container());
        ++display.layoutGeneration;
    }

    void StackNextTo(const View& sibling, bool above) override {
        const auto& other = static_cast<const QuickView&>(sibling);
        // Kept to be done again, unless it happens so often that the panel had better stay.
        if (parentView && other.parentView == parentView && !parentView->isPinned) {
            parentView->restacks.push_back({this, &other, above});
            if (parentView->restacks.size() > kMostRestacks) {
                parentView->PinPanels();
                parentView->restacks.clear();
            }
        }
        if (item && other.item) Stack(*item, *other.item, above);
        ++display.layoutGeneration;
    }

    void UpdateLayout() override {
        Built();
        SettleBelow(*item);
        item->settledIn = 0;
        SettleAbove();
    }

    Vec2 LayoutPosition() const override {
        Built();
        SettleAbove();
        const QPointF centre = item->LayoutCentre();
        return {static_cast<float>(centre.x()), static_cast<float>(-centre.y())};
    }

    Vec2 Size() const override {
        Built();
        return {static_cast<float>(item->width()), static_cast<float>(item->height())};
    }

    Vec2 ToWorld(Vec2 local) const override {
        Built();
        SettleAbove();
        return FromCentre(*display.stage, item->mapToItem(display.stage, FromCorner(*item, local)));
    }

    Vec2 FromWorld(Vec2 world) const override {
        Built();
        SettleAbove();
        return FromCentre(*item, item->mapFromItem(display.stage, FromCorner(*display.stage, world)));
    }

    std::unique_ptr<View> AddChild(const std::string& source) {
        Built();
        auto child = std::make_unique<QuickView>(display, display.Create(source, Container()), this, false);
        child->source = source;
        return child;
    }

    // Gives the items of this closed panel back, keeping what they were told.
    void Park() {
        if (isParked || !face || isShown || isPinned) return;
        // The root of its file, which holds all the items below.
        NodeItem* root = face;
        Walk(*this, [](QuickView& view) {
            if (!view.face) return;
            view.knownProperties = &view.display.PropertiesOf(*view.face);
            view.face = nullptr;
        });
        display.DeleteItem(root);
        display.Uncompile(loaded);
        display.GiveBackFreedMemory();
        isParked = true;
        ++display.parkedPanels;
    }

private:
    static constexpr std::size_t kMostRestacks = 64;
    // Items: a scene or a screen, and not a row.
    static constexpr int kLargeTree = 400;

    static int CountItems(const QQuickItem& parent) {
        int count = 1;
        for (const QQuickItem* child : parent.childItems()) count += CountItems(*child);
        return count;
    }

    struct Restack {
        QuickView* view;
        const QuickView* sibling;
        bool above;
    };

    QQuickItem& Container() const { return face->container ? *face->container : *face; }

    static void Stack(QQuickItem& item, const QQuickItem& other, bool above) {
        if (other.parentItem() != item.parentItem()) return;
        above ? item.stackAfter(&other) : item.stackBefore(&other);
    }

    void Forget(QuickView& child) {
        std::erase(added, &child);
        std::ranges::replace(declared, &child, nullptr);
        // The order of the others would depend on it.
        const auto isAbout = [&](const Restack& r) { return r.view == &child || r.sibling == &child; };
        if (std::erase_if(restacks, isAbout) > 0) PinPanels();
    }

    template <class Visit>
    void ForEachChild(const Visit& visit) const {
        for (QuickView* child : declared) {
            if (child) visit(*child);
        }
        for (QuickView* child : added) visit(*child);
    }

    // Calls `visit` for this view and every one below it.
    template <class Visit>
    static void Walk(QuickView& view, const Visit& visit) {
        visit(view);
        view.ForEachChild([&](QuickView& child) { Walk(child, visit); });
    }

    void Remember(const char* name, const Property& value) {
        const auto found = std::ranges::find(told, std::string_view(name), &Told::first);
        if (found != told.end()) told.erase(found);
        told.emplace_back(name, value);
    }

    void PinPanels() {
        for (QuickView* view = this; view; view = view->parentView) view->isPinned = true;
    }

    void Closed() {
        if (!face) return;
        auto& closed = display.closedPanels;
        closed.remove(this);
        closed.push_front(this);
        while (closed.size() > QuickDisplay::kPanelsKeptClosed) {
            QuickView* oldest = closed.back();
            closed.pop_back();
            oldest->Park();
        }
    }

    // Makes the items of the parked panel above, if there is one.
    void Built() const {
        while (!face) {
            QuickView* parked = nullptr;
            for (QuickView* view = const_cast<QuickView*>(this); view; view = view->parentView) {
                if (view->isParked) parked = view;
            }
            if (!parked) throw std::logic_error("A view lost its item");
            ++parked->display.rebuiltPanels;
            parked->Restore(*parked->item);
        }
    }

    // Takes `made` for its item, makes what lies inside it anew and tells it all again.
    void Restore(NodeItem& made) {
        item = &made;
        item->parentNode = parentView ? parentView->item.data() : nullptr;
        item->setVisible(isShown);
        if (placement) item->Place(*placement);
        if (!loaded.empty()) {
            face = &display.Create(loaded, *item);
            if (isPanel) {
                isParked = false;
                // First in line to be parked again, if it was only looked into.
                display.closedPanels.remove(this);
                if (!isShown) display.closedPanels.push_back(this);
            }
        } else {
            face = item;
        }
        std::vector<NodeItem*> items;
        CollectNamed(*face, items);
        if (items.size() != declared.size())
            throw std::logic_error("A rebuilt panel does not match its nodes");
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (QuickView* child = declared[i]) {
                child->Restore(*items[i]);
            } else {
                display.DeleteItem(items[i]);
            }
        }
        for (QuickView* child : added) child->Restore(display.Create(child->source, Container()));
        for (const Restack& r : restacks) {
            if (r.view->item && r.sibling->item) Stack(*r.view->item, *r.sibling->item, r.above);
        }
        for (const auto& [name, value] : told) Write(*face, name.c_str(), value);
    }

    void CollectNamed(const QQuickItem& parent, std::vector<NodeItem*>& items) {
        for (QQuickItem* child : parent.childItems()) {
            auto* node = qobject_cast<NodeItem*>(child);
            if (node && !node->name.isEmpty()) {
                items.push_back(node);
            } else {
                CollectNamed(*child, items);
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

    using Told = std::pair<std::string, Property>;

    QuickDisplay& display;
    QPointer<NodeItem> item;
    // The item itself, or the root of the file that was loaded into it; null while parked.
    NodeItem* face;
    QuickView* parentView;
    // The views below, as the file declared them (null where a node was destroyed) and as code added them.
    std::vector<QuickView*> declared;
    std::vector<QuickView*> added;
    std::vector<Restack> restacks;
    // What the engine set, in the order it was last set.
    std::vector<Told> told;
    std::optional<Placement> placement;
    const QSet<QByteArray>* knownProperties = nullptr;
    std::string source;  // Of a view that code added.
    std::string loaded;  // The file that fills it.
    bool isShown = true;
    bool isPanel = false;
    bool isParked = false;
    bool isPinned = false;
};

QuickDisplay::QuickDisplay() : stage(new NodeItem(window.contentItem())) {
#ifdef __GLIBC__
    // Pictures are large and come and go with the screens. Taken from the system one by one, each goes
    // back whole when it is freed; the heap would otherwise raise the limit and keep them in its holes.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // A heap for this thread and for each worker of Pictures that makes a screen's pictures while this
    // thread builds its items, so that they wait neither for one another nor for it. Pictures themselves
    // are taken from the system, as above; the workers that make a frame's pictures while this thread
    // waits share these heaps, and more of them would only raise the peak by what each keeps.
    mallopt(M_ARENA_MAX, static_cast<int>(Pictures::AheadThreads()) + 1);
#endif
    qml.addImportPath("qrc:/imports");
    qml.setOutputWarningsToStandardError(false);
    QObject::connect(&qml, &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
        // The bindings of an item that is being deleted find their parent gone, which is no fault.
        if (isDeleting) return;
        for (const QQmlError& warning : warnings) Log::Error("{}", warning.toString().toStdString());
    });

    // The window draws on a thread of its own, if it does, and the game's thread waits meanwhile. The
    // first item that the frame draws has the pictures made; the window lets go of the nodes of the items
    // deleted since the last frame just before it, and so of the pictures that they showed.
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, stage, [] { Service<Pictures>().BeginFrame(); },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, stage,
        [this] {
            Pictures& pictures = Service<Pictures>();
            // Also in a frame that draws no picture, for what falls due in it.
            pictures.PrepareDue();
            pictures.DropPrepared();
            if (isGivingBack) GiveBackFreedMemory();
        },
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
    // Its pictures are made while the caller goes on.
    Service<Pictures>().StartDue();
    return *item;
}

const QSet<QByteArray>& QuickDisplay::PropertiesOf(const QObject& item) {
    const QMetaObject& type = *item.metaObject();
    auto [found, isNew] = propertyNames.try_emplace(type.className());
    if (isNew) {
        for (int i = 0; i < type.propertyCount(); ++i) found->second.insert(type.property(i).name());
    }
    return found->second;
}

void QuickDisplay::DeleteItem(QQuickItem* item) {
    isDeleting = true;
    delete item;
    isDeleting = false;
}

void QuickDisplay::Uncompile(const std::string& source) { compiled.erase(source); }

void QuickDisplay::GiveBackFreedMemory() {
    isGivingBack = Service<Pictures>().IsMaking();
#ifdef __GLIBC__
    if (!isGivingBack) malloc_trim(0);
#endif
}

void QuickDisplay::Foresee(const std::string& sprite, Vec2 size) {
    if (!window.isVisible()) return;
    Pictures& pictures = Service<Pictures>();
    // As a Picture of that size asks for it.
    const QSize pixels = (QSizeF(size.x, size.y) * pictures.density).toSize();
    pictures.Foresee({QString::fromStdString(sprite), pixels, Qt::white, 0, true});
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
    return std::make_unique<QuickView>(*this, *root, nullptr, false);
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
    // A picture of the screen shows all of it, as it is once its pictures are made.
    Pictures& pictures = Service<Pictures>();
    const bool waited = std::exchange(pictures.waitsForAll, true);
    // A kept drawing shows the picture that it made in the frame before, so a change within it since the
    // last frame shows from the next one: that frame is drawn first, unseen.
    window.grabWindow();
    const QImage shown = window.grabWindow();
    pictures.waitsForAll = waited;
    shown.convertToFormat(QImage::Format_RGB888).save(&png, "PNG", 70);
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
