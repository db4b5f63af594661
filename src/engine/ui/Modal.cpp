#include "engine/ui/Modal.h"

#include "engine/ui/Selection.h"

namespace Tarvelo {

REGISTER_COMPONENT(Modal);

void Modal::Open() {
    if (!IsActive()) {
        focusBefore = Service<Selection>().Current();
        ownFocus = nullptr;
    }
    SetActive(true);
}

void Modal::Close() {
    SetActive(false);
    if (focusBefore) focusBefore->Select();
}

void Modal::OnUpdate() {
    Selectable* current = Service<Selection>().Current();
    // A control beneath that took the focus and lost it in the same moment, switched off or hidden, leaves
    // none: the popup takes its own back.
    if (!current) {
        if (ownFocus && ownFocus->IsUsable()) ownFocus->Select();
        return;
    }
    if (current->GetNode().IsWithin(GetNode())) {
        ownFocus = current;
    } else if (ownFocus && ownFocus->IsUsable()) {
        focusBefore = current;
        ownFocus->Select();
    }
}

}  // namespace Tarvelo
