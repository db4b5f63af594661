/*
 * Maps words to renderers and back through one table, and settles Automatic by searching the
 * OpenGL renderer string for known software drivers. Both lookups by text lower their input first,
 * so case does not matter.
 */
#include "engine/qt/Renderer.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Tarvelo {
namespace {

constexpr std::array<std::pair<std::string_view, Renderer>, 3> kNames{{
    {"auto", Renderer::Automatic},
    {"software", Renderer::Software},
    {"opengl", Renderer::OpenGl},
}};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // Taken as unsigned char, since std::tolower is undefined for the negative values a plain char
    // may hold.
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

}  // namespace

std::optional<Renderer> ParseRenderer(std::string_view word) {
    const auto found = std::ranges::find(kNames, Lowered(word), [](const auto& name) { return name.first; });
    if (found == kNames.end()) return std::nullopt;
    return found->second;
}

std::string_view NameOf(Renderer renderer) {
    // The result is dereferenced unchecked, so each enumerator needs its row in kNames.
    return std::ranges::find(kNames, renderer, [](const auto& name) { return name.second; })->first;
}

bool IsSoftwareOpenGl(std::string_view glRenderer) {
    // The classic swrast driver called itself "Software Rasterizer".
    constexpr std::array<std::string_view, 4> kSoftware{"llvmpipe", "softpipe", "swrast",
                                                        "software rasterizer"};
    const std::string lowered = Lowered(glRenderer);
    return std::ranges::any_of(
        kSoftware, [&](std::string_view name) { return lowered.find(name) != std::string::npos; });
}

Renderer PickRenderer(Renderer asked, const std::optional<std::string>& glRenderer) {
    if (asked != Renderer::Automatic) return asked;
    // Reached only for Automatic: "llvmpipe (LLVM)" or no string gives Software, a string naming
    // no software driver OpenGl.
    return glRenderer && !IsSoftwareOpenGl(*glRenderer) ? Renderer::OpenGl : Renderer::Software;
}

}  // namespace Tarvelo
