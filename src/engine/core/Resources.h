// The files compiled into the program from assets/.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvelo {

// A picture, named by its path below assets/art without the extension. Empty means none.
using Sprite = std::string;

namespace Resources {

// `path` is below assets/, with its extension.
std::optional<std::string> File(const std::string& path);
// The bytes of a file that the build stored uncompressed, where the program keeps them for as long as it
// runs; none for a file that is missing or compressed.
std::optional<std::string_view> InPlace(const std::string& path);
// A built-in data file: "DefaultData/Settings" is assets/data/DefaultData/Settings.json.
inline std::optional<std::string> Text(const std::string& name) { return File("data/" + name + ".json"); }
// Every picture of a folder below assets/art, shorter names first, so that 2 precedes 10.
std::vector<Sprite> Sprites(const std::string& sheet);
bool HasSprite(const Sprite& sprite);

}  // namespace Resources
}  // namespace Tarvelo
