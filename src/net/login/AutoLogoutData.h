// The payload of the push "autoLogout".
#pragma once

#include "engine/base/Record.h"

namespace Tarvelo {

enum class ReasonType { multiple_login, Err };

struct AutoLogoutData {
    // A ReasonType, by name or number.
    std::string reason;
    RECORD(reason)

    ReasonType reasonStatus() const {
        return reason == "multiple_login" || reason == "0" ? ReasonType::multiple_login : ReasonType::Err;
    }
};

}  // namespace Tarvelo
