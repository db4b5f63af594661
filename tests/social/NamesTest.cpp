/*
 * Checks the two functions of PlayerName and AbusiveUserName::Masked against tables of names, with
 * no game or server running. Each loop streams the name or compares it with the expected text, so
 * a failure tells which row broke.
 */
#include "gtest/gtest.h"
#include "social/names/AbusiveUserName.h"
#include "social/names/PlayerName.h"

namespace Tarvelo {
namespace {

TEST(Names, NeedThreeCharactersAndAtMostFourDigitsOfAnyScript) {
    for (const char* name : {"abc", "ab1234", "राम", "ab१२३४"})
        EXPECT_TRUE(PlayerName::IsAcceptable(name)) << name;
    // Characters count, not bytes: "éé" is four bytes long and still too short. Digits of
    // different scripts add up, so "ab123٤٥" has five and fails.
    for (const char* name : {"", "ab", "éé", "ab12345", "ab१२३४५", "ab123٤٥"})
        EXPECT_FALSE(PlayerName::IsAcceptable(name)) << name;
}

// Else the profile exchange that carries it is refused, and with it all that the game has to report.
TEST(Names, AreNoneThatTheServerRefuses) {
    for (const char* name :
         {"Computer 1", "computer12", " COMPUTER 3", "Computer", "a\u202Ebc", "ab\u2066c", "ab\tc"})
        EXPECT_FALSE(PlayerName::IsAcceptable(name)) << name;
    for (const char* name : {"Computer One", "Computers 1", "Mr Computer 1"})
        EXPECT_TRUE(PlayerName::IsAcceptable(name)) << name;
}

TEST(Names, AreCutAndCapitalised) {
    // Nineteen letters stay whole, while twenty become the first 17 and three dots. The emoji
    // would take UTF-16 units 17 and 18, so it is dropped whole instead of being split by the cut.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"ravi kumar", "Ravi Kumar"},
        {"DJ mcDONALD", "DJ Mcdonald"},
        {"élodie o'neil-ray", "Élodie O'neil-Ray"},
        {"abcdefghijklmnopqrs", "Abcdefghijklmnopqrs"},
        {"abcdefghijklmnopqrst", "Abcdefghijklmnopq..."},
        {"abcdefghijklmnop😀qrstu", "Abcdefghijklmnop..."},
    };
    for (const auto& [typed, stored] : cases) EXPECT_EQ(PlayerName::TruncateUsername(typed), stored);
}

TEST(Names, AbusiveWordsAreMasked) {
    // An empty `masked` means that no word was found. Otherwise the name comes back in lower case
    // with one star for each hit, and a result under three characters becomes "***": "Bad" would
    // leave just "*". With "ab" and "abc" the longer word wins, as "*cd" would be expected
    // otherwise. Words that are empty or only stars find nothing.
    const struct {
        std::vector<std::string> words;
        const char* name;
        std::optional<std::string> masked;
    } cases[] = {
        {{"bad"}, "JohnBad", "john*"},   {{"bad"}, "Bad", "***"},           {{"BAD"}, "BadBadBoy", "**boy"},
        {{"bad"}, "Goodman", {}},        {{"ab", "abc"}, "abcd", "***"},    {{"böse"}, "BÖSEwicht", "*wicht"},
        {{""}, "Goodman", {}},           {{"", "bad"}, "JohnBad", "john*"}, {{"*"}, "***", {}},
        {{"**", "bad"}, "Bad**", "***"}, {{"**", "bad"}, "***", {}},
    };
    for (const auto& [words, name, masked] : cases)
        EXPECT_EQ(AbusiveUserName::Masked(name, words), masked) << name;
}

}  // namespace
}  // namespace Tarvelo
