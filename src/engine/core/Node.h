// The named tree that screens are made of. Each node is a `Node` item in QML, which says what it looks
// like and which components it carries.
//
// A node has its own active flag and is live when all its ancestors are active too. Paths such as
// "Bg/BtnBack" see inactive children and look through unnamed items; ".." is the parent. Sibling order
// is draw order. Positions are those of the centre, with y up: local ones from the parent's centre,
// world ones from the centre of the stage. A node with a `source` loads that QML file when it first
// becomes live or is looked into.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/View.h"

namespace Tarvelo {

class Component;

// As the source spells it.
std::string TypeName(const std::type_info& type);

class Node final : public Object {
public:
    Node(std::unique_ptr<View> view, Node* parent);
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    // From below the root of its scene: "UiManager/MainMenu".
    std::string Path() const;

    // Activity. The components' handlers run inside these calls, which may be nested.
    bool IsActive() const { return isActive; }
    bool IsLive() const { return isLive; }
    void SetActive(bool active);
    // Run the enable or disable handlers of this node's own components and change nothing else.
    void SendEnable();
    void SendDisable();
    // Greater for a node that became live later.
    std::uint64_t LiveSince() const { return liveSince; }
    // Above 0 for a screen or popup that keeps the focus to itself; see Selection. One that closes while it
    // still shows, as it slides away, has given its layer up, so that the keys go to the screen it uncovers;
    // it has it back once it is opened again or switched off.
    int FocusLayer() const { return isClosing ? 0 : focusLayer; }
    bool IsClosing() const { return isClosing; }
    void SetClosing(bool closing) { isClosing = closing; }

    // The tree.
    Node* Parent() const { return parent; }
    std::vector<Node*> Children();
    int ChildCount();
    Node& Child(int index);
    // Throws, naming the full path, when there is no such node.
    Node& Find(std::string_view path);
    Node* TryFind(std::string_view path);
    // True for the node itself, too.
    bool IsWithin(const Node& ancestor) const;
    // False while the file of its `source` waits to be loaded.
    bool IsLoaded() const { return unloadedSource.empty(); }
    // This node and the live ones below it, in draw order; nothing when it is not live.
    std::vector<Node*> LiveNodes();

    // Makes a QML file ("kit/Spark") the last child, and wakes it unless the file says `active: false`.
    Node& Instantiate(const std::string& source);
    // Disables and detaches at once; the memory goes at the end of the frame.
    void Destroy();
    void DestroyChildren();
    // With `keepWorldPosition` the node stays where it is seen; without, it keeps its local position.
    void SetParent(Node& newParent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    // Clamped. Draw order follows only among nodes that share their parent item in QML.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // When its scene is unloaded, the node moves to the stage instead of going with it.
    void SurviveSceneLoads() { survivesScene = true; }

    // Components.
    template <class T>
    T* TryGet();
    template <class T>
    T& Get();
    template <class T>
    T& Find(std::string_view path) {
        return Find(path).Get<T>();
    }
    template <class T>
    T& Add();
    template <class T>
    T& GetOrAdd();
    // The nearest on this node or above.
    template <class T>
    T* TryGetInParents();
    // All on this node and below, also inactive ones; this loads every panel on the way.
    template <class T>
    std::vector<T*> AllInChildren();
    const std::vector<std::unique_ptr<Component>>& Components();

    // Geometry. SetPosition overrides the place given by anchors or a layout, until ClearPosition.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    void ClearPosition();
    Vec2 WorldPosition() const { return ToWorld({}); }
    void SetWorldPosition(Vec2 position) { SetPosition(parent->FromWorld(position)); }
    Vec2 ToWorld(Vec2 local) const { return view->ToWorld(local); }
    Vec2 FromWorld(Vec2 world) const { return view->FromWorld(world); }
    Rect WorldBounds() const;
    Vec2 Size() const { return view->Size(); }
    void SetSize(Vec2 size);
    // Scale and rotation (degrees, anticlockwise) start at 1 and 0; QML's own come on top.
    Vec2 Scale() const { return placement.scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    float Rotation() const { return placement.rotation; }
    void SetRotation(float degrees);
    void SetOpacity(float opacity) { Set("opacity", opacity); }
    // Settles the layouts below, for code that measures what it has just filled.
    void UpdateLayout() { view->UpdateLayout(); }

    // QML properties: values configured on the node, and looks that code switches.
    template <class T>
    T Config(const char* property, T fallback = {});
    template <class T>
    void Set(const char* property, const T& value);
    // Whether its item has such a property.
    bool Has(const char* property);

private:
    friend class Stage;

    void Load();
    void AdoptDeclared();
    Component& Attach(std::unique_ptr<Component> component);
    Node& AddChild(const std::string& source);
    std::unique_ptr<Node> Detach();
    void Refresh();
    void MarkLiveness();
    void DeliverLiveness();
    void Retire();
    void CollectLive(std::vector<Node*>& nodes);
    void SetProperty(const char* property, const Property& value);
    void Place();
    // What the window's rest is told; see Resting.h.
    static void NoteChange();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Node* parent;
    std::vector<std::unique_ptr<Node>> children;
    // After `children`, so that it goes first and takes their items with it in one piece.
    std::unique_ptr<View> view;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string unloadedSource;
    Placement placement;
    std::uint64_t liveSince = 0;
    int focusLayer = 0;
    bool isClosing = false;
    bool isActive = true;
    bool isLive = false;
    bool isSceneRoot = false;
    bool survivesScene = false;
    bool isDying = false;
};

template <class T>
T* Node::TryGet() {
    for (const auto& component : Components()) {
        if (T* wanted = dynamic_cast<T*>(component.get())) return wanted;
    }
    return nullptr;
}

template <class T>
T& Node::Get() {
    T* component = TryGet<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
}

template <class T>
T& Node::Add() {
    Load();
    return static_cast<T&>(Attach(std::make_unique<T>()));
}

template <class T>
T& Node::GetOrAdd() {
    T* component = TryGet<T>();
    return component ? *component : Add<T>();
}

template <class T>
T* Node::TryGetInParents() {
    T* component = TryGet<T>();
    return component || !parent ? component : parent->TryGetInParents<T>();
}

template <class T>
std::vector<T*> Node::AllInChildren() {
    std::vector<T*> found;
    if (T* own = TryGet<T>()) found.push_back(own);
    for (Node* child : Children()) {
        const std::vector<T*> below = child->AllInChildren<T>();
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T>
constexpr bool kIsNumberProperty = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

template <class T>
T Node::Config(const char* property, T fallback) {
    Load();
    const Property value = view->Get(property);
    const auto* held = std::get_if<std::conditional_t<kIsNumberProperty<T>, double, T>>(&value);
    return held ? static_cast<T>(*held) : fallback;
}

template <class T>
void Node::Set(const char* property, const T& value) {
    if constexpr (kIsNumberProperty<T>) {
        SetProperty(property, static_cast<double>(value));
    } else {
        SetProperty(property, value);
    }
}

}  // namespace Tarvelo
