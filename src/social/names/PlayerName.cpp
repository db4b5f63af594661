/*
 * Judges, shapes and stores the player's name. SetUsername truncates and title-cases the text,
 * writes it to the profile and to the stored name awaiting the server, then saves. It does not
 * call IsAcceptable, so a caller that must refuse bad names asks that first.
 */
#include "social/names/PlayerName.h"

#include "data/prefs/Constant.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/core/Unicode.h"

namespace Tarvelo::PlayerName {

namespace {

// Both limits are measured in UTF-16 units, so a character outside the basic plane counts as two.
constexpr int kMinCharacters = 3;
constexpr int kMaxCharacters = 20;
constexpr std::string_view kEllipsis = "...";

// Digits and apostrophes continue a word but cannot start one: "don't" becomes "Don't", and "4you"
// becomes "4You".
bool ContinuesWord(char32_t character) {
    return Unicode::IsLetter(character) || Unicode::IsDecimalDigit(character) || character == '\'';
}

std::string TitleCase(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    const auto end = characters.end();
    for (auto word = characters.begin(); (word = std::find_if(word, end, Unicode::IsLetter)) != end;) {
        const auto wordEnd = std::find_if_not(word, end, ContinuesWord);
        // A word is rewritten only if some character in it still has a different upper case: "BOB"
        // stays, "bOB" becomes "Bob".
        if (std::any_of(word, wordEnd, [](char32_t c) { return Unicode::ToUpper(c) != c; })) {
            std::transform(word, wordEnd, word, [](char32_t c) { return Unicode::ToLower(c); });
            *word = Unicode::ToUpper(*word);
        }
        word = wordEnd;
    }
    return EncodeUtf8(characters);
}

// The server takes no name with control characters or the marks that turn the direction of the text around
// them: a name that it refuses would hold up all that the game reports with it.
bool IsPlainText(std::u32string_view characters) {
    return std::ranges::none_of(characters, [](char32_t c) {
        return c < U' ' || c == 0x7F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    });
}

}  // namespace

bool IsAcceptable(std::string_view name) {
    const std::u32string characters = DecodeUtf8(name);
    return Utf16Length(name) >= kMinCharacters &&
           std::ranges::count_if(characters, Unicode::IsDecimalDigit) <= Constant::maxDigitsInName &&
           IsPlainText(characters) && !IsComputersName(name);
}

bool IsComputersName(std::string_view name) {
    std::u32string folded;
    for (const char32_t c : DecodeUtf8(name)) {
        // Only plain spaces are dropped, so "Comp uter 2" folds to "computer2" and matches. A bare
        // "Computer" matches too, as the empty rest passes all_of; "Computers" does not.
        if (c != U' ') folded += Unicode::ToLower(c);
    }
    constexpr std::u32string_view kComputer = U"computer";
    return folded.starts_with(kComputer) &&
           std::ranges::all_of(folded.substr(kComputer.size()),
                               [](char32_t c) { return c >= U'0' && c <= U'9'; });
}

std::string TruncateUsername(std::string_view userName) {
    // A name of 19 units stays whole; one of 20 or more keeps its first 17 and gains three dots,
    // 20 in total.
    if (Utf16Length(userName) < kMaxCharacters) return TitleCase(userName);
    return TitleCase(Utf16Prefix(userName, kMaxCharacters - kEllipsis.size()).append(kEllipsis));
}

std::string GetDefaultName() { return "Guest" + std::to_string(Service<Random>().Range(1000, 9999)); }

void SetUsername(std::string_view name) {
    PlayerData& profile = Profile();
    profile.sName = TruncateUsername(name);
    // With a Facebook login guestName is left alone, so the guest's own name is not overwritten by
    // the account's.
    if (profile.loginType != LoginType::FB) profile.guestName = profile.sName;
    PlayerConstants::PlayerNameToAdd.Set(profile.sName);
    PlayerDataHandler::SavePlayerProfile();
}

}  // namespace Tarvelo::PlayerName
