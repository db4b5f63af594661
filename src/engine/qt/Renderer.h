// Which renderer draws the window. Qt's own default is OpenGL, which on a machine without a graphics card
// is a software OpenGL that keeps several cores busy for what Qt Quick's software renderer draws with a
// fraction of one. So, unless told otherwise, the game asks which OpenGL there is and draws with it only
// where it is real hardware. This header is free of Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tarvelo {

enum class Renderer { Automatic, Software, OpenGl };

// "auto", "software" or "opengl", as the option and the setting take them; nothing for another word.
std::optional<Renderer> ParseRenderer(std::string_view word);
std::string_view NameOf(Renderer renderer);

// Whether an OpenGL renderer string names one that draws on the processor: Mesa's llvmpipe, softpipe and
// swrast, in any of the ways their drivers have spelt them.
bool IsSoftwareOpenGl(std::string_view glRenderer);

// The renderer to use, given what was asked for and the renderer string of the OpenGL found (nothing when
// none could be started). Never Automatic.
Renderer PickRenderer(Renderer asked, const std::optional<std::string>& glRenderer);

}  // namespace Tarvelo
