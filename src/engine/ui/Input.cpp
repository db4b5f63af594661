#include "engine/ui/Input.h"

#include "engine/ui/Modal.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selection.h"

namespace Tarvelo {

void Input::Push(Entry entry) {
    // Of a run of mouse moves only the last matters.
    const auto* last = queue.empty() ? nullptr : std::get_if<Pointer>(&queue.back());
    if (last && !last->isClick && std::holds_alternative<Pointer>(entry)) queue.pop_back();
    queue.push_back(std::move(entry));
}

void Input::Dispatch() {
    thisFrame = {};
    if (queue.empty()) return;
    const Entry entry = std::move(queue.front());
    queue.pop_front();
    Guarded([&] {
        if (!std::visit([this](const auto& what) { return Take(what); }, entry)) thisFrame = entry;
    });
}

bool Input::IsKeyDown(Key key) const {
    const Key* pressed = std::get_if<Key>(&thisFrame);
    return pressed && *pressed == key;
}

std::string Input::TypedText() const {
    const auto* typing = std::get_if<Typing>(&thisFrame);
    return typing ? typing->text : "";
}

bool Input::Take(Key key) {
    auto& selection = Service<Selection>();
    auto& entry = Service<TextEntry>();
    const bool wasEditing = entry.Field() != nullptr;
    if (auto* modal = key == Key::Back ? selection.TopScreen().TryGet<Modal>() : nullptr) {
        modal->Close();
        return true;
    }
    switch (key) {
        case Key::Up: selection.Move(Direction::Up); break;
        case Key::Down: selection.Move(Direction::Down); break;
        case Key::Left: selection.Move(Direction::Left); break;
        case Key::Right: selection.Move(Direction::Right); break;
        case Key::Select: selection.Submit(); break;
        case Key::Back: entry.End(); break;
        case Key::Backspace: entry.Backspace(); break;
    }
    return wasEditing;
}

bool Input::Take(const Typing& typing) {
    auto& entry = Service<TextEntry>();
    if (!entry.Field() && dynamic_cast<InputField*>(Service<Selection>().Current()))
        Service<Selection>().Submit();
    if (!entry.Field()) return false;
    entry.Insert(typing.text);
    typed();
    return true;
}

namespace {

// The frame that a backdrop keeps out of its own area is centred on it, of the size it is given.
bool IsOnFrame(const Selectable& backdrop, Vec2 point) {
    Node& node = backdrop.GetNode();
    const Vec2 half = Vec2{node.Config("frameWidth", 0.0f), node.Config("frameHeight", 0.0f)} / 2;
    const Vec2 centre = node.WorldBounds().Centre();
    return std::abs(point.x - centre.x) <= half.x && std::abs(point.y - centre.y) <= half.y;
}

}  // namespace

bool Input::Take(const Pointer& pointer) {
    auto& selection = Service<Selection>();
    Selectable* control = selection.ControlAt(pointer.position);
    // A click area behind a popup's frame never takes the focus, and only a click beside the frame
    // reaches it.
    if (control && control->GetNode().Config("pointerOnly", false)) {
        if (pointer.isClick && !IsOnFrame(*control, pointer.position)) control->Submit();
        return true;
    }
    // Hovering leaves lists alone: focusing a row scrolls, which would move the next one under the mouse.
    if (!control || (!pointer.isClick && control->GetNode().TryGetInParents<ScrollView>())) return true;
    control->Select();
    if (pointer.isClick && control->IsSelected()) selection.Submit();
    return true;
}

bool Input::Take(const Wheel& wheel) {
    for (Node* node : Service<Selection>().TopScreen().LiveNodes()) {
        if (auto* list = node->TryGet<ScrollView>()) list->ScrollBy({wheel.distance, wheel.distance});
    }
    return true;
}

}  // namespace Tarvelo
