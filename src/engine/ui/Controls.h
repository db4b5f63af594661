// The widgets that can hold the focus. Toggles and fields report real changes only, whether the player
// or code made them.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

enum class Direction { Up, Down, Left, Right };
inline constexpr std::array kDirections{Direction::Up, Direction::Down, Direction::Left, Direction::Right};

class Selectable : public Component {
public:
    Event<> onSelect;
    Event<> onDeselect;

    // Unlike a control that is not enabled, one that is not interactable looks greyed. It can keep the
    // focus, but the keys neither reach nor press it.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool interactable);
    bool IsUsable() const { return IsLive() && IsEnabled() && isInteractable; }

    // Does nothing unless the control is live and enabled.
    void Select();
    bool IsSelected() const;

    // Where a direction key leads. Without a usable link the nearest control that way is taken.
    void SetLink(Direction direction, Selectable* target);
    Selectable* Link(Direction direction) const;

    // The select key or a mouse click.
    virtual void Submit() {}
    // True when the control has used the key itself.
    virtual bool Move(Direction /*direction*/) { return false; }

protected:
    void OnAttach() override;
    void OnDisable() override;

private:
    bool isInteractable = true;
    std::array<Handle<Selectable>, kDirections.size()> links;
};

class Button final : public Selectable {
public:
    Event<> onClick;
    void Submit() override { onClick(); }
};

// Among the toggles below a ToggleGroup's node, one at a time is on.
class ToggleGroup final : public Component {};

class Toggle final : public Selectable {
public:
    Event<bool> onValueChanged;
    // The player pressed it, whether or not that changed it.
    Event<> onClick;

    bool IsOn() const { return isOn; }
    // Switching on first switches the others of its group off.
    void SetIsOn(bool on);
    // The player cannot switch a group's toggle off.
    void Submit() override;

private:
    void OnAttach() override;
    bool isOn = false;
};

class InputField final : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text; }
    // Cut to `characterLimit` (UTF-16 units, 0 for none); a field for digits drops everything else.
    void SetText(std::string_view newText);
    bool TakesDigitsOnly() const { return GetNode().Config<bool>("digitsOnly"); }
    // Opens the keyboard.
    void Submit() override;

private:
    void OnAttach() override;
    void OnDisable() override;
    std::string text;
};

// The field being typed into, if any. The on-screen keyboard and a real one both write through this.
class TextEntry {
public:
    // Raised when editing begins or ends.
    Event<> changed;

    InputField* Field() const { return field; }
    void Begin(InputField& target);
    void Insert(std::string_view text);
    void Backspace();
    // The field keeps its text and gets the focus back.
    void End();

private:
    Handle<InputField> field;
};

}  // namespace Tarvelo
