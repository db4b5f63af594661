/*
 * Puts translated text and the language's font on labels, and does so again whenever the language
 * changes. The free functions find or add the component on a label, then hand it a term or mark it
 * as font-only. OnStart subscribes to the manager's language event, and from then on Refresh
 * redraws from the stored key, values and style. Terms and fonts come through the AppController
 * instance, which must exist before the first lookup.
 */
#include "shell/localization/LocalizeMe.h"

#include "engine/base/Strings.h"
#include "shell/root/AppController.h"

namespace Tarvelo {

REGISTER_COMPONENT(LocalizeMe);

namespace {

const LocalizationManager& Manager() { return *AppController::GetInstance()->localizationManager; }

}  // namespace

void SetTerm(Node& label, int term, std::vector<std::string> values) {
    auto& localizer = label.GetOrAdd<LocalizeMe>();
    localizer.SetTerm(term, localizer.Style(), std::move(values));
}

void SetPlainText(Node& label, const std::string& text) {
    label.GetOrAdd<LocalizeMe>().SetOnlyFontData();
    label.Get<Text>().SetText(text);
}

std::string Term(int term, const std::vector<std::string>& values) {
    const std::string text = Manager().GetTerm(term);
    return values.empty() ? text : FillPlaceholders(text, values);
}

void LocalizeMe::OnAttach() {
    textStyle = GetNode().Config<bool>("header") ? TextStyle::Header : TextStyle::Normal;
    dynamicTexts = GetNode().Config<std::vector<std::string>>("values");
}

void LocalizeMe::OnStart() {
    // A key set by code before the start wins over the configured term. A font-only label also has
    // key 0, so the flag is what keeps it from looking a term up.
    if (key <= 0 && !isSetOnlyFontData) key = Manager().IdOf(GetNode().Config<std::string>("term"));
    LocalizationManager::onLanguageChange.Add(this, &LocalizeMe::Refresh);
    Refresh();
}

void LocalizeMe::SetTerm(int newKey, TextStyle style) {
    key = newKey;
    textStyle = style;
    Draw({}, style);
}

void LocalizeMe::SetTerm(int newKey, TextStyle style, std::vector<std::string> values) {
    key = newKey;
    textStyle = style;
    dynamicTexts = std::move(values);
    Draw(dynamicTexts, style);
}

void LocalizeMe::SetTerm(int newKey, std::vector<std::string> values) {
    key = newKey;
    dynamicTexts = std::move(values);
    Draw(dynamicTexts, TextStyle::Normal);
}

void LocalizeMe::SetOnlyFontData() {
    // Refresh tests the key before the flag, so a key left above 0 would draw the old term over
    // the plain text at the next change of language. For the same reason a later SetTerm takes
    // effect although the flag stays set.
    key = 0;
    isSetOnlyFontData = true;
}

std::string LocalizeMe::GetTerm(int termKey) const { return Manager().GetTerm(termKey, &GetNode()); }

void LocalizeMe::Refresh() {
    if (key > 0) {
        Draw(dynamicTexts, textStyle);
    } else if (isSetOnlyFontData) {
        Get<Text>().SetFont(Manager().GetFontData(textStyle));
    } else {
        Log::Error("Key not set on : {0}", GetNode().Path());
    }
}

void LocalizeMe::Draw(const std::vector<std::string>& values, TextStyle style) {
    const std::string text = GetTerm(key);
    Get<Text>().SetFont(Manager().GetFontData(style));
    Get<Text>().SetText(values.empty() ? text : FillPlaceholders(text, values));
}

}  // namespace Tarvelo
