// One message of an online table, chat or gift, as the receiving side reads it.
#pragma once

#include "engine/base/Record.h"

namespace Tarvelo {

struct ChatMessageData {
    // The sender's turn id, from 1.
    int a = 0;
    // A chat's text; a gift's receiver, as the turn id in decimal.
    std::string b;
    bool isCustomMsg = false;
    // A gift's index in the gift list, in decimal.
    std::string c;
    std::string d;
    RECORD(a, b, isCustomMsg, c, d)

    // The payload may also be a JSON string that holds the record. Null when neither form reads.
    static std::optional<ChatMessageData> Read(const std::string& payload);
};

}  // namespace Tarvelo
