/*
 * Pins down the helpers that turn outside text into values and back: JSON records, strings, dates,
 * ciphers and encodings, and settings. Much of the input is awkward or malformed on purpose, since
 * these helpers must refuse what does not fit rather than return half a result.
 */
#include "engine/base/Crypto.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "gmock/gmock.h"

namespace Tarvelo {
namespace {

struct Inner {
    int n = 0;
    float f = 0;
    RECORD(n, f)
};

struct Outer {
    std::string z = "kept";
    bool flag = false;
    std::uint16_t small = 0;
    std::uint64_t big = 0;
    Inner inner{1, 0.1f};
    std::vector<Inner> list{{2}, {3}};
    std::optional<Inner> absent;
    RECORD(z, flag, small, big, inner, list, absent)
};

TEST(Records, OverwriteWhatIsPresentAndWriteInDeclaredOrder) {
    Outer record;
    // A null keeps the old value, an unknown key is ignored, and "inner" is merged, so its f stays
    // 0.1. A list is replaced whole by fresh elements: n is 0 there, not the 2 of the old first
    // entry. The empty optional is not written at all.
    ASSERT_TRUE(OverwriteFromJson(
        R"({"flag":"True","small":"7","big":18446744073709551615,"z":null,"inner":{"n":5.0},"list":[{"f":"2.5"}],"new":1})",
        record));
    EXPECT_EQ(
        ToJson(record),
        R"({"z":"kept","flag":true,"small":7,"big":18446744073709551615,"inner":{"n":5,"f":0.1},"list":[{"n":0,"f":2.5}]})");
}

TEST(Records, AnUnfitTextChangesNothing) {
    // Several cases put a good "z" before the bad part, so a reader that stored fields as it went
    // would be caught. 65536 is one more than 16 bits hold, and the last case nests arrays too
    // deep for a reader that recurses without a limit.
    const std::string cases[] = {
        "",
        "[]",
        R"({"z":"new")",
        R"({"z":"new","small":65536})",
        R"({"z":"new","big":-1})",
        R"({"z":"new","small":1.5})",
        R"({"z":{}})",
        R"({"list":[{},4]})",
        R"({"inner":{"f":"nan"}})",
        R"({"z":"new","x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
    for (const std::string& text : cases) {
        Outer record;
        EXPECT_FALSE(OverwriteFromJson(text, record)) << text.substr(0, 40);
        EXPECT_EQ(ToJson(record), ToJson(Outer{}));
    }
}

TEST(Strings, CopeWithAwkwardInput) {
    EXPECT_EQ(Utf16Length("aह😀"), 4);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aéह😀\xC0\x80\xE0")), "aéह😀\uFFFD\uFFFD");
    // Inserted text is not searched again, so the "{1}" put in for {0} stays. An index without an
    // argument gives nothing, and braces without a number are kept.
    EXPECT_EQ(FillPlaceholders("{1}-{0} {2}{x}{", {"{1}", "b"}), "b-{1} {x}{");
    for (const auto& [amount, text] :
         {std::pair{5, "05"}, {999, "999"}, {1234567, "1,234,567"}, {-100, "-100"}})
        EXPECT_EQ(FormatAmount(amount), text);
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    for (const char* text : {"", "12a", "+-1", "99999999999"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
}

TEST(Dates, ReadTheStoredAndTheServersForms) {
    // Twelve AM is hour 0 and twelve PM hour 12; an offset is subtracted, so 03:00 at +05:30 is
    // 21:30 of the day before.
    const std::pair<const char*, const char*> cases[] = {
        {"01/01/2018 12:00:00 AM", "2018-01-01T00:00:00.000Z"},
        {"12/18/2026 12:04:05 PM", "2026-12-18T12:04:05.000Z"},
        {"2026-12-18T15:04:05.25Z", "2026-12-18T15:04:05.250Z"},
        {"2026-12-18 03:00:00+05:30", "2026-12-17T21:30:00.000Z"},
        {"2026-12-18", "2026-12-18T00:00:00.000Z"}};
    for (const auto& [text, utc] : cases) EXPECT_EQ(IsoDateText(ParseDate(text).value().Utc()), utc);
    for (const char* text : {"", "soon", "2026-02-30", "2026-12-18T24:00:00"})
        EXPECT_FALSE(ParseDate(text)) << text;
}

TEST(Crypto, MatchesPublishedVectorsAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(Crypto::ToHex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    const std::string zeros(16, '\0');
    EXPECT_THAT(Crypto::ToHex(Crypto::EncryptEcb(zeros, zeros).value()),
                testing::StartsWith("66e94bd4ef8a2c3b884cfa59ca342b2e"));
    EXPECT_EQ(Crypto::FromBase64(Crypto::ToBase64("fooba")), "fooba");
    EXPECT_FALSE(Crypto::EncryptEcb("text", "short key"));
    // In turn: a length that is no multiple of four, padding in the middle, and a character
    // outside the alphabet.
    for (const char* text : {"Zm9", "Z=9v", "Zm9!"}) EXPECT_FALSE(Crypto::FromBase64(text)) << text;
}

TEST(SettingsFile, RefusesMisspeltNamesAndLines) {
    Settings settings("# comment\nlink = https://a/?b=c\n");
    EXPECT_EQ(settings.Get("link"), "https://a/?b=c");
    // Override changes only names that the settings already hold, so a typing error fails loudly
    // instead of adding an unused entry.
    EXPECT_THROW(settings.Override("lnik = x"), std::invalid_argument);
    EXPECT_THROW(settings.Override("link"), std::invalid_argument);
}

}  // namespace
}  // namespace Tarvelo
