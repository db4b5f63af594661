/*
 * Loads the term table into memory and answers lookups in the current language. The data handler
 * parses the table and raises a ready or failed flag, which the manager waits for before it
 * announces the language to listeners. A choice of language is stored, read back and announced the
 * same way. Lookups made before the table is parsed find no terms.
 */
#include "shell/localization/LocalizationManager.h"

#include "data/prefs/Constant.h"
#include "engine/base/Strings.h"
#include "shell/TransformUtility.h"

namespace Tarvelo {

REGISTER_COMPONENT(LocalizationDataHandler);
REGISTER_COMPONENT(LocalizationManager);

namespace {

constexpr float kTableTimeOut = 10;

// By LanguageType; the names are those of the theme's fonts.
constexpr std::array kHeaderFonts{"header", "headerHindi", "header", "headerArabic"};
constexpr std::array kNormalFonts{"normal", "normalHindi", "normal", "normalArabic"};

struct TermName {
    std::string name;
    int id = 0;
    RECORD(name, id)
};

struct TermNames {
    std::vector<TermName> terms;
    RECORD(terms)
};

}  // namespace

// Works on code points, since the marks and digits it tests for take several bytes in UTF-8.
std::string ShapeArabic(std::string_view text) {
    std::u32string shaped;
    bool isInPlaceholder = false;
    for (const char32_t c : DecodeUtf8(text)) {
        // The flag is set at an opening brace and cleared at a closing one, so "{0} 25" keeps its
        // 0 while 2 and 5 become U+0662 and U+0665.
        if (c == U'{' || c == U'}') isInPlaceholder = c == U'{';
        const bool isVowelMark = (c >= U'\u064B' && c <= U'\u0652') || c == U'\u0670';
        const bool isDigit = c >= U'0' && c <= U'9' && !isInPlaceholder;
        if (!isVowelMark) shaped += isDigit ? c - U'0' + U'\u0660' : c;
    }
    return EncodeUtf8(shaped);
}

void LocalizationDataHandler::OnStart() {
    const TermNames names =
        FromJson<TermNames>(Resources::Text("LocalizationData/TermNames").value()).value();
    for (const TermName& term : names.terms) ids[term.name] = term.id;
    StartRoutine(Parse(Resources::Text("LocalizationData/LocalizationJSON").value_or("")));
}

Routine LocalizationDataHandler::Parse(std::string table) {
    const auto rows = FromJson<std::vector<std::vector<std::string>>>(table);
    if (!rows) Log::Error("The term table does not parse");
    // A table needs at least two rows to count as fit.
    if (!rows || rows->size() < 2) {
        co_await Seconds(kTableTimeOut);
        isLocalizationFailed = true;
        co_return;
    }
    for (const std::vector<std::string>& row : *rows) {
        if (row.size() < 2) continue;
        const int id = ParseNumber<int>(row.front()).value_or(0);
        // The id is cut off, so the texts start at index 0 with English and a LanguageType serves
        // directly as the index. The first row with an id wins; a later one is logged and its
        // texts are dropped.
        if (!languageDictionary.try_emplace(id, row.begin() + 1, row.end()).second) {
            Log::Error("<color=magenta>Duplicate Key Found : {0}</color>", id);
        }
        idsByEnglish.try_emplace(row[1], id);
    }
    // Set only after the loop, so whoever waits for this flag finds every row in place.
    isLocalizationReady = true;
}

// The key must exist, since at() throws otherwise; GetTerm checks first. With two texts in a row,
// HI (1) gets the second, while ID (2) is past the end and gets English.
const std::string& LocalizationDataHandler::TextOf(int key, LanguageType language) const {
    const std::vector<std::string>& texts = languageDictionary.at(key);
    const auto column = static_cast<std::size_t>(language);
    return texts[column < texts.size() ? column : 0];
}

int LocalizationDataHandler::IdOf(const std::string& name) const {
    const auto found = ids.find(name);
    return found == ids.end() ? 0 : found->second;
}

int LocalizationDataHandler::IdOfEnglish(const std::string& text) const {
    const auto found = idsByEnglish.find(text);
    return found == idsByEnglish.end() ? 0 : found->second;
}

Routine LocalizationManager::AnnounceTable() {
    // Waits for either flag, so that a failed load ends the wait too; in that case no language
    // event is raised here.
    co_await Until([this] { return Handler().isLocalizationReady || Handler().isLocalizationFailed; });
    if (Handler().isLocalizationReady) {
        SetLanguage();
    } else {
        Log::Error("<color=pink> Localization Init Failed</color>");
    }
}

// Stores first, because RestoreLanguage takes the language from the preferences.
void LocalizationManager::ChooseLanguage(LanguageType language) {
    Prefs().SetInt(Constant::savelang, static_cast<int>(language));
    RestoreLanguage();
}

void LocalizationManager::RestoreLanguage() {
    const int stored = Prefs().GetInt(Constant::savelang);
    // A stored number outside 0 to 3 falls back to English. The bound is the length of the font
    // table, so a new language needs an entry in both font tables to be accepted here and to have
    // a font for each style.
    currentLanguage = stored >= 0 && stored < std::ssize(kHeaderFonts) ? static_cast<LanguageType>(stored)
                                                                       : LanguageType::EN;
    SetLanguage();
}

std::string LocalizationManager::GetTerm(int key, const Node* user) const {
    if (!Handler().IsDataAvailable(key)) {
        Log::Error("<color=red>Localization Key not found, Key : {0}</color> {1}", key,
                   TransformUtility::GetPath(user));
        return "";
    }
    const std::string& text = Handler().TextOf(key, currentLanguage);
    return currentLanguage == LanguageType::AR ? ShapeArabic(text) : text;
}

// Header has its own font and takes no weight or slant; None and Normal both give the plain normal
// font.
Font LocalizationManager::GetFontData(TextStyle style) const {
    if (style == TextStyle::Header) return GetFontData(currentLanguage);
    return {kNormalFonts.at(static_cast<int>(currentLanguage)), style == TextStyle::Bold ? FontStyle::Bold
                                                                : style == TextStyle::Italics
                                                                    ? FontStyle::Italic
                                                                    : FontStyle::Normal};
}

Font LocalizationManager::GetFontData(LanguageType language) {
    return {kHeaderFonts.at(static_cast<int>(language))};
}

}  // namespace Tarvelo
