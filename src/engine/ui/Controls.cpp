/*
 * Holds the state of the focusable controls and mirrors it into their nodes' properties. Focus
 * itself belongs to the Selection service and typing to TextEntry, which edits a field through
 * SetText. Setters store the value, return early if nothing changed, then update the node and
 * raise the event last.
 */
#include "engine/ui/Controls.h"

#include "engine/base/Strings.h"
#include "engine/ui/Selection.h"

namespace Tarvelo {

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(InputField);

void Selectable::OnAttach() { isInteractable = GetNode().Config("interactable", true); }

void Selectable::OnDisable() {
    if (IsSelected()) Service<Selection>().Clear();
}

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(isInteractable, interactable) != interactable)
        GetNode().Set("interactable", interactable);
}

void Selectable::Select() { Service<Selection>().Select(*this); }
bool Selectable::IsSelected() const { return Service<Selection>().Current() == this; }

void Selectable::SetLink(Direction direction, Selectable* target) {
    links[static_cast<int>(direction)] = target;
}

Selectable* Selectable::Link(Direction direction) const {
    // The order must match Direction, whose value is the index: Left is 2, linkLeft. A link set in
    // code wins over the property.
    constexpr std::array kProperties{"linkUp", "linkDown", "linkLeft", "linkRight"};
    const int index = static_cast<int>(direction);
    if (links[index]) return links[index];
    const auto path = GetNode().Config<std::string>(kProperties[index]);
    return path.empty() ? nullptr : &Find<Selectable>(path);
}

void Toggle::OnAttach() {
    Selectable::OnAttach();
    isOn = GetNode().Config<bool>("isOn");
}

void Toggle::SetIsOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    GetNode().Set("isOn", on);
    // isOn is already set here, so when B replaces A, A reports false first and its listeners find
    // B on. The nested calls pass false and skip this block, which ends the recursion.
    if (const auto* group = GetNode().TryGetInParents<ToggleGroup>(); group && on) {
        for (Toggle* other : group->GetNode().AllInChildren<Toggle>()) {
            // A toggle whose nearest group is a nested one is left alone.
            if (other != this && other->GetNode().TryGetInParents<ToggleGroup>() == group)
                other->SetIsOn(false);
        }
    }
    onValueChanged(on);
}

void Toggle::Submit() {
    // Within a group this always asks for on, so pressing the lit toggle changes nothing but still
    // raises onClick.
    SetIsOn(!isOn || GetNode().TryGetInParents<ToggleGroup>());
    onClick();
}

void InputField::OnAttach() {
    Selectable::OnAttach();
    text = GetNode().Config<std::string>("text");
}

void InputField::OnDisable() {
    // End() asks for the focus back, so the base, which gives it up, must come second.
    if (Service<TextEntry>().Field() == this) Service<TextEntry>().End();
    Selectable::OnDisable();
}

void InputField::SetText(std::string_view newText) {
    std::string accepted(newText);
    // Digits are filtered before the cut: with a limit of 4, "12a34" becomes "1234", not "123".
    if (TakesDigitsOnly()) std::erase_if(accepted, [](char c) { return c < '0' || c > '9'; });
    if (const int limit = GetNode().Config<int>("characterLimit"); limit > 0)
        accepted = Utf16Prefix(accepted, limit);
    if (accepted == text) return;
    text = accepted;
    GetNode().Set("text", text);
    // Passes the local copy, since a listener that calls SetText would change the member under its
    // own argument.
    onValueChanged(accepted);
}

void InputField::Submit() { Service<TextEntry>().Begin(*this); }

void TextEntry::Begin(InputField& target) {
    End();
    field = &target;
    changed();
}

void TextEntry::Insert(std::string_view text) {
    if (field) field->SetText(field->GetText() + std::string(text));
}

void TextEntry::Backspace() {
    if (!field || field->GetText().empty()) return;
    // Decoding first removes a whole code point, not one byte of it.
    std::u32string characters = DecodeUtf8(field->GetText());
    characters.pop_back();
    field->SetText(EncodeUtf8(characters));
}

void TextEntry::End() {
    // The field is cleared before the events, so a listener that calls End() again finds nothing
    // to end.
    InputField* ended = std::exchange(field, nullptr);
    if (!ended) return;
    changed();
    ended->Select();
    ended->onEndEdit(std::string(ended->GetText()));
}

}  // namespace Tarvelo
