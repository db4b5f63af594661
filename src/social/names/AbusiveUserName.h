// Tests player names against the abusive words of the static game data.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tarvelo {

namespace AbusiveUserName {

// The name in lower case with a "*" for each listed word; nothing when it contains none.
std::optional<std::string> Masked(std::string_view name, const std::vector<std::string>& words);
// The same with the words of the static game data.
std::optional<std::string> Masked(std::string_view name);

// True when the name is abusive. While the Ludo scene is loaded, the masked name then becomes its
// controller's `tempUsername`.
bool CheckingForAbusingUsername(const std::string& userNM);

}  // namespace AbusiveUserName

}  // namespace Tarvelo
