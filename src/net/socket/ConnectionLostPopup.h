// Tells the player that an online match was lost with the connection, and offers to go online again.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class ConnectionLostPopup final : public Component {
public:
    // What Connect does: the menus add the online button that was pressed last. Connect empties it.
    static inline Event<> reConnect;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickClose();
    void OnClickConnect();
};

}  // namespace Tarvelo
