// The widgets that only show something. They work before their node was ever live.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace Tarvelo {

enum class FontStyle { Normal, Bold, Italic };

struct Font {
    std::string name;  // A key of the theme's `fonts`.
    FontStyle style = FontStyle::Normal;
};

// The kit's Label. Its text is always plain, never markup.
class Text final : public Component {
public:
    std::string GetText() const { return GetNode().Config<std::string>("text"); }
    void SetText(const std::string& text) { GetNode().Set("text", text); }
    void SetColor(Color color) { GetNode().Set("color", color); }
    void SetFont(const Font& font);
};

// The kit's Picture.
class Image final : public Component {
public:
    Sprite GetSprite() const { return GetNode().Config<Sprite>("sprite"); }
    void SetSprite(const Sprite& sprite) { GetNode().Set("sprite", sprite); }
    // Multiplies the picture's own colours.
    Color GetColor() const { return GetNode().Config<Color>("color"); }
    void SetColor(Color color) { GetNode().Set("color", color); }
    // The share that is drawn, 0 to 1.
    float FillAmount() const { return GetNode().Config<float>("fillAmount"); }
    void SetFillAmount(float amount) { GetNode().Set("fillAmount", Clamp01(amount)); }
};

}  // namespace Tarvelo
