// The chat of an online match, in either game.
// PENDING: the chat
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct TableInitPlayerData;

class ChatController final : public Component {
public:
    bool arePlayersBuddies = false;

    // At the start of each online match.
    void Init() {}
    void OnClickChat(const TableInitPlayerData& /*player*/) {}
};

}  // namespace Tarvelo
