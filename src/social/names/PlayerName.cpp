#include "social/names/PlayerName.h"

#include "data/prefs/Constant.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/core/Unicode.h"

namespace Tarvelo::PlayerName {

namespace {

constexpr int kMinCharacters = 3;
constexpr int kMaxCharacters = 20;
constexpr std::string_view kEllipsis = "...";

bool ContinuesWord(char32_t character) {
    return Unicode::IsLetter(character) || Unicode::IsDecimalDigit(character) || character == '\'';
}

std::string TitleCase(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    const auto end = characters.end();
    for (auto word = characters.begin(); (word = std::find_if(word, end, Unicode::IsLetter)) != end;) {
        const auto wordEnd = std::find_if_not(word, end, ContinuesWord);
        if (std::any_of(word, wordEnd, [](char32_t c) { return Unicode::ToUpper(c) != c; })) {
            std::transform(word, wordEnd, word, [](char32_t c) { return Unicode::ToLower(c); });
            *word = Unicode::ToUpper(*word);
        }
        word = wordEnd;
    }
    return EncodeUtf8(characters);
}

}  // namespace

bool IsAcceptable(std::string_view name) {
    return Utf16Length(name) >= kMinCharacters &&
           std::ranges::count_if(DecodeUtf8(name), Unicode::IsDecimalDigit) <= Constant::maxDigitsInName;
}

std::string TruncateUsername(std::string_view userName) {
    if (Utf16Length(userName) < kMaxCharacters) return TitleCase(userName);
    return TitleCase(Utf16Prefix(userName, kMaxCharacters - kEllipsis.size()).append(kEllipsis));
}

std::string GetDefaultName() { return "Guest" + std::to_string(Service<Random>().Range(1000, 9999)); }

void SetUsername(std::string_view name) {
    PlayerData& profile = Profile();
    profile.sName = TruncateUsername(name);
    if (profile.loginType != LoginType::FB) profile.guestName = profile.sName;
    PlayerConstants::PlayerNameToAdd.Set(profile.sName);
    PlayerDataHandler::SavePlayerProfile();
}

}  // namespace Tarvelo::PlayerName
