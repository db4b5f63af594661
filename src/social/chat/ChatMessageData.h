// One message of a table's chat or gifts, as the receiving side reads it. Turn ids count from 1.
#pragma once

#include "engine/base/Record.h"

namespace Tarvelo {

struct ChatMessageData {
    // The sender's turn id.
    int a = 0;
    // Chat: the text. Gift: the receiver's turn id.
    std::string b;
    // Whatever the server relays; false when absent.
    bool isCustomMsg = false;
    // Gift: its index among the gift pictures, in decimal.
    std::string c;
    RECORD(a, b, isCustomMsg, c)
};

}  // namespace Tarvelo
