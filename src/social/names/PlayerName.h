// The rules for the player's own name, and the one way to change it.
#pragma once

#include <string>
#include <string_view>

namespace Tarvelo::PlayerName {

// At least three characters, of which at most four are digits, and a name that the server takes.
bool IsAcceptable(std::string_view name);
// Reads as a seat of the server's computer, "Computer 2" in any case and spacing, which the server refuses.
bool IsComputersName(std::string_view name);
// Cut to 20 characters with "...", and each word capitalised unless it is all capitals.
std::string TruncateUsername(std::string_view userName);
// "Guest" and four random digits.
std::string GetDefaultName();

// Stores the truncated name in the profile and queues it for the server, but sends nothing.
void SetUsername(std::string_view name);

}  // namespace Tarvelo::PlayerName
