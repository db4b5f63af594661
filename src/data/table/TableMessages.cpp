/*
 * Turns the token name in a move message into a number.
 */
#include "data/table/TableMessages.h"

namespace Tarvelo {

int UserActionData::GetTokenId() const {
    // At exactly two characters, the text range admits only L and a digit from 0 to 3.
    const bool isToken = iTokenId.size() == 2 && iTokenId >= "L0" && iTokenId <= "L3";
    return isToken ? iTokenId[1] - '0' : -1;
}

}  // namespace Tarvelo
