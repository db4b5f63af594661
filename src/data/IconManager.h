// The pictures that many screens share, and the list of countries. Flag i belongs to country i, and
// entry 0 is the world.
#pragma once

#include "engine/ui/Graphics.h"

namespace Tarvelo {

struct CountryDetail {
    std::string CountryCode;
    std::string CountryName;
    RECORD(CountryCode, CountryName)
};

struct AllCountries {
    std::vector<CountryDetail> CountryDetails;
    RECORD(CountryDetails)
};

class IconManager final : public Component {
public:
    // The positions of the countries that a chooser shows first.
    static constexpr std::array highPriorityCountryIndex{82, 140, 177, 129, 16, 83, 162, 3, 199, 198, 197};

    std::vector<Sprite> iconSprites;
    std::vector<Sprite> flagSprite;
    std::vector<Sprite> brandSprite;
    std::vector<Sprite> promoGamesSprites;
    AllCountries allCountries;
    AllCountries priorityCountry;

    // Picture 0 for an index outside the sheet.
    const Sprite& Avatar(int index) const { return At(iconSprites, index); }
    const Sprite& Flag(int index) const { return At(flagSprite, index); }

    // The country's name, and its flag on `flagImg`; "EARTH" and the world's flag for an unknown code.
    std::string GetCountryDetail(std::string_view code, Image* flagImg = nullptr) const;

    // All of loading, once at creation, and its steps.
    void LoadReferences();
    void LoadCountryList();
    void LoadFlagSprite();
    // Appends the countries at highPriorityCountryIndex that the list has.
    void AddpriorityCountry();

private:
    void OnCreate() override { LoadReferences(); }
    static const Sprite& At(const std::vector<Sprite>& sheet, int index);
};

}  // namespace Tarvelo
