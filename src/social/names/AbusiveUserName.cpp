/*
 * Lowercases a name, puts a star in place of each listed word found in it, and returns the masked
 * text, or nothing when no word matched. The check on a user name runs this with the game data's
 * list and passes a masked result on to the Ludo controller if there is one.
 */
#include "social/names/AbusiveUserName.h"

#include "data/static/GameDataHandler.h"
#include "engine/base/Strings.h"
#include "engine/core/Unicode.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"

namespace Tarvelo {

std::optional<std::string> AbusiveUserName::Masked(std::string_view name,
                                                   const std::vector<std::string>& words) {
    constexpr std::string_view kShortest = "***";
    std::string result = Unicode::ToLower(name);
    bool isAbusive = false;
    for (const std::string& listed : words) {
        const std::string word = Unicode::ToLower(listed);
        // A word of nothing but the mask would be found again in every masked name, and the warning
        // about it could never be dismissed.
        const bool isMaskOnly = word.find_first_not_of('*') == std::string::npos;
        // An empty word is skipped as well, since find_first_not_of finds nothing in it either.
        if (isMaskOnly || result.find(word) == std::string::npos) continue;
        isAbusive = true;
        result = ReplaceAll(result, word, "*");
        // Short results become exactly three stars: with "bad" listed, "xbad" turns into "x*" and
        // then "***", while "xyzbad" stays "xyz*". Later words are searched in this masked text.
        if (Utf16Length(result) <= std::ssize(kShortest)) result = kShortest;
    }
    return isAbusive ? std::optional(result) : std::nullopt;
}

std::optional<std::string> AbusiveUserName::Masked(std::string_view name) {
    return Masked(name, Root().gameDataHandler->GetAbusiveWords());
}

bool AbusiveUserName::CheckingForAbusingUsername(const std::string& userNM) {
    const std::optional<std::string> masked = Masked(userNM);
    if (auto* ludo = BV::GameController::GetInstance(); ludo && masked) ludo->tempUsername = *masked;
    return masked.has_value();
}

}  // namespace Tarvelo
