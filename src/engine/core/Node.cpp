/*
 * Builds the tree from what the views declare, spreads liveness through it, and finds, moves and
 * destroys nodes. Changes of activity or parent set the flags of a whole subtree first and call
 * handlers afterwards. Members that look into a node call Load first, which brings in a pending
 * source once. Destroy tells the subtree while it still hangs in the tree, then unlinks it and
 * passes ownership to the Stage, so that handlers still on the call stack keep their objects.
 */
#include "engine/core/Node.h"

#include <cxxabi.h>

#include "engine/base/Strings.h"
#include "engine/core/Component.h"
#include "engine/core/Resting.h"
#include "engine/core/Stage.h"

namespace Tarvelo {

Node::Node(std::unique_ptr<View> itsView, Node* itsParent) : parent(itsParent), view(std::move(itsView)) {
    name = Config<std::string>("name");
    isActive = Config("active", true);
    view->SetVisible(isActive);
    // This is set last because Config calls Load, which returns at once while unloadedSource is
    // empty; set earlier, the reads above would load the file.
    unloadedSource = Config<std::string>("source");
    if (unloadedSource.empty()) AdoptDeclared();
}

// Defined here because the header only declares Component, and destroying the components needs the
// complete type.
Node::~Node() = default;

void Node::Load() {
    if (unloadedSource.empty()) return;
    // The source is cleared before loading, since the Config calls in AdoptDeclared, and any
    // lookups by the new components, enter Load again.
    view->Load(std::exchange(unloadedSource, {}));
    AdoptDeclared();
    MarkLiveness();
}

void Node::AdoptDeclared() {
    focusLayer = Config<int>("focusLayer");
    // Children first, so that a widget can already reach its parts when it is attached.
    for (auto& childView : view->NamedChildren()) {
        children.push_back(std::make_unique<Node>(std::move(childView), this));
    }
    for (const char* list : {"widgets", "components"}) {
        for (const std::string& type : Config<std::vector<std::string>>(list)) {
            components.push_back(Component::Make(type, *this));
            // The component is already in the list here, so its OnAttach can find it, and those
            // declared before it, through the node.
            components.back()->AttachTo(*this);
        }
    }
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.AttachTo(*this);
    added.MatchLiveness();
    return added;
}

const std::vector<std::unique_ptr<Component>>& Node::Components() {
    Load();
    return components;
}

std::string Node::Path() const {
    return !parent || parent->isSceneRoot || isSceneRoot ? name : parent->Path() + '/' + name;
}

void Node::SetActive(bool active) {
    if (isActive == active || isDying) return;
    isActive = active;
    if (!active) isClosing = false;
    NoteChange();
    view->SetVisible(active);
    // Below a parent that is just being disabled it is marked but not yet told, and that pass will skip it
    // now.
    !active && !isLive ? DeliverLiveness() : Refresh();
}

// Two passes, so that every handler already sees the whole subtree in its new state.
void Node::Refresh() {
    // A node moved from one live parent to another stays live, so its handlers hear nothing.
    if (isLive == (isActive && parent && parent->isLive)) return;
    MarkLiveness();
    DeliverLiveness();
}

void Node::MarkLiveness() {
    static std::uint64_t activations = 0;
    const bool wasLive = std::exchange(isLive, isActive && (parent ? parent->isLive : !isDying));
    if (isLive && !wasLive) liveSince = ++activations;
    for (const auto& child : children) {
        // Inactive children can be passed over: nothing below them is live, and their own
        // activation will mark them.
        if (child->isActive) child->MarkLiveness();
    }
}

// Handlers may switch, add or destroy anything, so each step looks at the state as it is by then.
void Node::DeliverLiveness() {
    if (isLive) Guarded([this] { Load(); });
    // Counting by index stays valid when a handler adds components and the vector moves; the loop
    // then reaches the new ones too.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->MatchLiveness();
    // A node whose source is still waiting has no children yet, and leaving here keeps Children()
    // from loading it just to tell it that it is not live.
    if (children.empty()) return;
    for (Node* child : Children()) {
        if (child->isActive) child->DeliverLiveness();
    }
}

void Node::SendEnable() {
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Notify(&Component::OnEnable);
}

void Node::SendDisable() {
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Notify(&Component::OnDisable);
}

std::vector<Node*> Node::Children() {
    Load();
    std::vector<Node*> nodes;
    nodes.reserve(children.size());
    for (const auto& child : children) nodes.push_back(child.get());
    return nodes;
}

int Node::ChildCount() {
    Load();
    return static_cast<int>(children.size());
}

Node& Node::Child(int index) {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *children[index];
}

// Takes one step per call: "Bg/BtnBack" looks for the child "Bg", which then gets "BtnBack", whose
// node gets "" and returns itself. Among children of the same name only the first is searched,
// even if the rest of the path exists under another.
Node* Node::TryFind(std::string_view path) {
    if (path.empty()) return this;
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (first == "..") return parent ? parent->TryFind(rest) : nullptr;
    Load();
    const auto found = std::ranges::find(children, first, &Node::name);
    return found == children.end() ? nullptr : (*found)->TryFind(rest);
}

Node& Node::Find(std::string_view path) {
    Node* found = TryFind(path);
    if (!found) throw std::out_of_range(fmt::format("There is no node {}/{}", Path(), path));
    return *found;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> typeName(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return typeName.get();
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("{} carries no {}", Path(), TypeName(type)));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Node*> Node::LiveNodes() {
    std::vector<Node*> nodes;
    CollectLive(nodes);
    return nodes;
}

void Node::CollectLive(std::vector<Node*>& nodes) {
    // Nothing below a node that is not live can be live, so the walk ends here.
    if (!isLive) return;
    nodes.push_back(this);
    for (const auto& child : children) child->CollectLive(nodes);
}

Node& Node::AddChild(const std::string& source) {
    Load();
    auto made = std::make_unique<Node>(Service<Display>().Instantiate(source, *view), this);
    if (made->name.empty()) made->name = Split(source, '/').back();
    return *children.emplace_back(std::move(made));
}

Node& Node::Instantiate(const std::string& source) {
    Node& child = AddChild(source);
    NoteChange();
    child.Refresh();
    return child;
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent->children;
    const auto slot = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*slot);
    siblings.erase(slot);
    parent = nullptr;
    return self;
}

void Node::Destroy() {
    if (std::exchange(isDying, true)) return;
    isActive = false;
    NoteChange();
    view->SetVisible(false);
    // OnDisable and OnDestroy run before Detach, so handlers can still reach the nodes above.
    // Refresh also needs the parent link to see that the liveness has changed.
    Refresh();
    Retire();
    Service<Stage>().Bury(Detach());
}

void Node::Retire() {
    isDying = true;
    if (!IsAlive()) return;
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Retire();
    if (!children.empty()) {
        for (Node* child : Children()) child->Retire();
    }
    // The node's own handles go null only after all handlers below it have run; the check above
    // makes a repeated Retire return early.
    Expire();
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

void Node::SetParent(Node& newParent, bool keepWorldPosition) {
    if (isDying) return;
    if (newParent.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    // Read before the move, because the local position is relative to the old parent. With
    // unscaled, unrotated parents at (100, 0) and (50, 0), a node at local (20, 0) is seen at
    // (120, 0) and ends at local (70, 0).
    const Vec2 seenAt = keepWorldPosition ? WorldPosition() : Vec2{};
    if (&newParent != parent) {
        newParent.Load();
        newParent.children.push_back(Detach());
        parent = &newParent;
        NoteChange();
        view->SetParent(*newParent.view);
    }
    if (keepWorldPosition) SetWorldPosition(seenAt);
    Refresh();
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (to == from) return;
    NoteChange();
    // The view is restacked first, while siblings[to] is still the node to pass. Moving B to 3 in
    // A B C D stacks it next to D; the vector becomes A C D after the erase and A C D B after the
    // insert.
    view->StackNextTo(*siblings[to]->view, to > from);
    std::unique_ptr<Node> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Vec2 Node::Position() const { return placement.position ? *placement.position : view->LayoutPosition(); }

void Node::SetPosition(Vec2 position) {
    // An unset position differs from every value, so setting the very place that the layout gave
    // still pins the node there.
    if (std::exchange(placement.position, position) != position) Place();
}

void Node::ClearPosition() {
    if (std::exchange(placement.position, std::nullopt)) Place();
}

void Node::SetScale(Vec2 scale) {
    if (std::exchange(placement.scale, scale) != scale) Place();
}

void Node::SetRotation(float degrees) {
    if (std::exchange(placement.rotation, degrees) != degrees) Place();
}

void Node::Place() {
    NoteChange();
    view->Place(placement);
}

void Node::NoteChange() { PerRun<WatchedChanges>().Note(); }

void Node::SetSize(Vec2 size) {
    Set("width", size.x);
    Set("height", size.y);
}

// Two neighbouring corners are enough, since the other two mirror them through the centre. An
// unscaled 40 by 20 node turned by 90 degrees has half (20, 10); the corners land at (-10, 20) and
// (10, 20) from the centre, so reach is (10, 20) and the bounds are 20 wide and 40 high.
Rect Node::WorldBounds() const {
    const Vec2 half = Size() / 2;
    const Vec2 centre = WorldPosition();
    const Vec2 a = ToWorld(half) - centre;
    const Vec2 b = ToWorld({half.x, -half.y}) - centre;
    const Vec2 reach{std::max(std::abs(a.x), std::abs(b.x)), std::max(std::abs(a.y), std::abs(b.y))};
    return {centre - reach, centre + reach};
}

bool Node::Has(const char* property) {
    Load();
    return !std::holds_alternative<std::monostate>(view->Get(property));
}

// A failed write is logged rather than thrown, so the caller carries on.
void Node::SetProperty(const char* property, const Property& value) {
    Load();
    NoteChange();
    if (!view->Set(property, value)) Log::Error("{} has no property \"{}\"", Path(), property);
}

}  // namespace Tarvelo
