// The current language and the table of terms. The terms are written in assets/texts, from which the
// build makes the table and the constants of Locale.h.
#pragma once

#include <unordered_map>
#include "engine/ui/Graphics.h"

namespace Tarvelo {

enum class LanguageType { EN, HI, ID, AR };
enum class TextStyle { None, Header, Normal, Bold, Italics };

// The renderer joins and orders Arabic letters, so this only hides the vowel marks and writes the digits
// as Arabic-Indic ones. Placeholders stay as they are.
std::string ShapeArabic(std::string_view text);

// Loads the table, on its first frame.
class LocalizationDataHandler final : public Component {
public:
    bool isLocalizationReady = false;
    bool isLocalizationFailed = false;

    bool IsDataAvailable(int key) const { return languageDictionary.contains(key); }
    // English where the row lacks the language.
    const std::string& TextOf(int key, LanguageType language) const;
    // The id of a name from Locale.h, as QML gives it; 0 when there is none.
    int IdOf(const std::string& name) const;
    // The id of the first term whose English is `text`; 0 when there is none.
    int IdOfEnglish(const std::string& text) const;
    // A table that is unfit fails after a time-out of 10 seconds.
    Routine Parse(std::string table);

private:
    void OnStart() override;

    std::unordered_map<int, std::vector<std::string>> languageDictionary;
    std::unordered_map<std::string, int> ids;
    std::unordered_map<std::string, int> idsByEnglish;
};

class LocalizationManager final : public Component {
public:
    // Raised whenever the language is set, and when the table has arrived.
    static inline Event<> onLanguageChange;

    LanguageType currentLanguage = LanguageType::EN;

    void SetLanguage() { onLanguageChange(); }
    // The player's choice: makes it current, stores it and redraws every text.
    void ChooseLanguage(LanguageType language);
    // The same from the stored choice.
    void RestoreLanguage();

    // The empty text, and an error line that names `user`, for an unknown term.
    std::string GetTerm(int key, const Node* user = nullptr) const;
    int IdOf(const std::string& name) const { return Handler().IdOf(name); }
    // The static game data lists some of the game's own texts in English: their terms, or 0 for a text that
    // has none and is shown as it came.
    int TermOfEnglish(const std::string& text) const { return Handler().IdOfEnglish(text); }

    Font GetFontData(TextStyle style) const;
    // The header font of a language, whatever the current one is.
    static Font GetFontData(LanguageType language);

private:
    void OnStart() override { StartRoutine(AnnounceTable()); }
    Routine AnnounceTable();
    LocalizationDataHandler& Handler() const { return Get<LocalizationDataHandler>(); }
};

}  // namespace Tarvelo
