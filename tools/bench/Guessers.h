// A crowd that guesses private rooms' codes at a stand-in server while others play there: guests from
// several addresses of loopback, each sending wrong codes at a steady pace, whatever the server answers.
#pragma once

#include <string>

#include "engine/base/Json.h"

namespace Tarvelo {

// `perMinute` wrong codes in all, from `addresses` addresses of loopback with `guestsPerAddress` guests
// each, until standard input ends. Counts the answers by status.
Json GuessAsACrowd(const std::string& url, int perMinute, int addresses, int guestsPerAddress);

}  // namespace Tarvelo
