/*
 * Tests reading JSON over an existing record and the wrapper that puts an array under "Items". A
 * key that is absent or has the wrong type leaves the record's field as it was.
 */
#include "data/IconManager.h"
#include "data/JsonHandler.h"
#include "gmock/gmock.h"

namespace Tarvelo {
namespace {

TEST(JsonHandler, ChangesOnlyTheKeysPresent) {
    CountryDetail country{"IN", "India"};
    EXPECT_TRUE(JsonHandler::GetDataFromJson("{}", country));
    EXPECT_EQ(country.CountryCode, "IN");
    EXPECT_EQ(JsonHandler::GetDataObjFromJson(R"({"CountryName": "Bharat"})", country).CountryName, "Bharat");
    EXPECT_EQ(country.CountryCode, "IN");
    // A list cannot become a string, so the call reports failure and the name read before
    // survives.
    EXPECT_FALSE(JsonHandler::GetDataFromJson(R"({"CountryName": ["x"]})", country));
    EXPECT_EQ(country.CountryName, "Bharat");

    // This check is no parser: "<html>" passes though it is not JSON, so a true result does not
    // promise that the text will parse.
    EXPECT_FALSE(JsonHandler::IsJsonValid("{\"a\": 1}<HTML><body>"));
    EXPECT_TRUE(JsonHandler::IsJsonValid("<html>"));
}

TEST(JsonHelper, WrapsAnArrayInItems) {
    const std::vector<CountryDetail> countries{{"IN", "India"}, {"NP", "Nepal"}};
    const std::string json = JsonHelper::ToJson(countries);
    // Both sides are parsed before comparing, so spacing and key order do not matter.
    EXPECT_EQ(ParseJson(json).value(), ParseJson(R"({"Items": [{"CountryCode": "IN", "CountryName": "India"},
                                                            {"CountryCode": "NP", "CountryName": "Nepal"}]})")
                                           .value());
    EXPECT_THAT(JsonHelper::ToJson(countries, true), testing::HasSubstr("\n"));
    const std::vector<CountryDetail> read = JsonHelper::FromJson<CountryDetail>(json);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].CountryName, "Nepal");
    // A bare array lacks the "Items" wrapper and gives an empty list, not an error.
    EXPECT_TRUE(JsonHelper::FromJson<CountryDetail>("[1, 2]").empty());
}

}  // namespace
}  // namespace Tarvelo
