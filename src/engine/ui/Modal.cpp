#include "engine/ui/Modal.h"

#include "engine/ui/Selection.h"

namespace Tarvelo {

REGISTER_COMPONENT(Modal);

void Modal::Open() {
    if (!IsActive()) focusBefore = Service<Selection>().Current();
    SetActive(true);
}

void Modal::Close() {
    SetActive(false);
    if (focusBefore) focusBefore->Select();
}

}  // namespace Tarvelo
