/*
 * Keeps the options as rows in a popup list, with `value` as the index of the chosen row. Pressing
 * the control opens the popup and focuses that row; clicking a row stores its index and closes the
 * popup, which hands the focus back.
 */
#include "kit/Dropdown.h"

#include "engine/ui/Graphics.h"
#include "engine/ui/Modal.h"

namespace Tarvelo {

REGISTER_COMPONENT(Dropdown);

void Dropdown::SetOptions(const std::vector<std::string>& labels) {
    Options().DestroyChildren();
    for (int index = 0; index < std::ssize(labels); ++index) {
        Node& row = Options().Instantiate("kit/ListRow");
        row.SetName(fmt::format("Option{}", index));
        row.Set("width", Find("Options/List").Config<float>("innerWidth"));
        row.Find<Text>("Text").SetText(labels[index]);
        row.Get<Button>().onClick.Add(this, [this, index] {
            SetValue(index);
            Find<Modal>("Options").Close();
        });
    }
    SetValue(0);
}

// The label is read back from the chosen row, so the rows must exist first. Without a matching row
// it stays empty.
void Dropdown::SetValue(int index) {
    value = index;
    std::string label;
    for (Node* row : Options().Children()) {
        const bool isChosen = row->SiblingIndex() == value;
        row->Set("trailingIcon", std::string(isChosen ? "check" : ""));
        if (isChosen) label = row->Find<Text>("Text").GetText();
    }
    Find<Text>("Text").SetText(label);
}

void Dropdown::Submit() {
    // With no options, or none chosen, there is no row to focus and the list stays shut.
    if (value < 0 || value >= Options().ChildCount()) return;
    Find<Modal>("Options").Open();
    Options().Child(value).Get<Button>().Select();
}

void Dropdown::OnDisable() {
    // Unlike Modal::Close, this hides the list without selecting the control that had the focus
    // before.
    Find("Options").SetActive(false);
    Selectable::OnDisable();
}

}  // namespace Tarvelo
