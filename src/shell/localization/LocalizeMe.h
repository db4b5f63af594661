// Terms on labels. A label with a `term` in QML carries a LocalizeMe by itself; code uses SetTerm.
#pragma once

#include "shell/localization/Locale.h"
#include "shell/localization/LocalizationManager.h"

namespace Tarvelo {

// Shows a term, in the label's own style, and keeps it in the current language from then on.
void SetTerm(Node& label, int term, std::vector<std::string> values = {});
// Shows a finished text, which a change of language then leaves alone.
void SetPlainText(Node& label, const std::string& text);
// A term's text in the current language.
std::string Term(int term, const std::vector<std::string>& values = {});

class LocalizeMe final : public Component {
public:
    // Each redraws at once. This one draws without values but keeps those given earlier.
    void SetTerm(int newKey, TextStyle style);
    void SetTerm(int newKey, TextStyle style, std::vector<std::string> values);
    void SetTerm(int newKey, std::string value, TextStyle style) {
        SetTerm(newKey, style, {std::move(value)});
    }
    // Draws in the normal style this once; the stored style returns with the next change of language.
    void SetTerm(int newKey, std::vector<std::string> values);
    // The label keeps its text and only follows the language's font.
    void SetOnlyFontData();

    TextStyle Style() const { return textStyle; }
    // A term's text in the current language; a missing one is logged with this label's path.
    std::string GetTerm(int termKey) const;

private:
    void OnAttach() override;
    void OnStart() override;
    void Refresh();
    void Draw(const std::vector<std::string>& values, TextStyle style);

    int key = 0;
    std::vector<std::string> dynamicTexts;
    TextStyle textStyle = TextStyle::Normal;
    bool isSetOnlyFontData = false;
};

}  // namespace Tarvelo
