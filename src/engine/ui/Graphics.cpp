/*
 * Hands a Font to the node as its name and two flags, never both true.
 */
#include "engine/ui/Graphics.h"

namespace Tarvelo {

REGISTER_COMPONENT(Text);
REGISTER_COMPONENT(Image);

void Text::SetFont(const Font& font) {
    GetNode().Set("fontName", font.name);
    GetNode().Set("bold", font.style == FontStyle::Bold);
    GetNode().Set("italic", font.style == FontStyle::Italic);
}

}  // namespace Tarvelo
