// The part of an account that its player chooses and other players get to see.
#pragma once

#include "server/accounts/Account.h"

namespace Tarvelo::StandIn {

struct Appearance {
    std::optional<std::string> sName;
    std::optional<std::string> sImage;
    std::optional<std::string> sCountryCode;
    std::optional<std::string> sIPCountry;
    RECORD(sName, sImage, sCountryCode, sIPCountry)

    bool IsEmpty() const { return !sName && !sImage && !sCountryCode && !sIPCountry; }
    // Sets the fields that are present. Throws a Refusal when one is unfit.
    void ApplyTo(Account& account) const;
};

bool IsCountryCode(std::string_view text);
// Plain text of a sound length that does not read as a seat of the computer's.
bool IsName(std::string_view text);
// Free of control characters and of the marks that turn the direction of the text around them, so that what a
// player writes is shown to the others as it reads.
bool IsPlainText(std::string_view text);

}  // namespace Tarvelo::StandIn
