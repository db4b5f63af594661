/*
 * Loads the shared sprite sheets and the country list once, then turns a country code into a name
 * and a flag through its position in that list. The list has to be loaded before the priority
 * countries, because those are copied out of it.
 */
#include "data/IconManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(IconManager);

void IconManager::LoadReferences() {
    iconSprites = Resources::Sprites("Avatar/Avatars");
    brandSprite = Resources::Sprites("UI/BvAsset/Spritesheet/branding");
    promoGamesSprites = Resources::Sprites("UI/PromoGamesImg/Promo");
    LoadCountryList();
    AddpriorityCountry();
    LoadFlagSprite();
}

void IconManager::LoadCountryList() {
    allCountries = FromJson<AllCountries>(Resources::Text("CountryList").value()).value();
}

void IconManager::LoadFlagSprite() { flagSprite = Resources::Sprites("FlagsSheet"); }

void IconManager::AddpriorityCountry() {
    const auto& countries = allCountries.CountryDetails;
    for (const int position : highPriorityCountryIndex) {
        if (position < std::ssize(countries)) priorityCountry.CountryDetails.push_back(countries[position]);
    }
}

const Sprite& IconManager::At(const std::vector<Sprite>& sheet, int index) {
    // `at` still throws for an empty sheet, since index 0 does not exist there either.
    return sheet.at(index >= 0 && index < std::ssize(sheet) ? index : 0);
}

std::string IconManager::GetCountryDetail(std::string_view code, Image* flagImg) const {
    const auto& countries = allCountries.CountryDetails;
    const auto found = std::ranges::find(countries, code, &CountryDetail::CountryCode);
    // An unknown code and a match on the first entry both give 0, so `found` is dereferenced below
    // only when it points at a later entry.
    const int position = found == countries.end() ? 0 : static_cast<int>(found - countries.begin());
    if (flagImg) flagImg->SetSprite(Flag(position));
    return position == 0 ? "EARTH" : found->CountryName;
}

}  // namespace Tarvelo
