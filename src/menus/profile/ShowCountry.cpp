#include "menus/profile/ShowCountry.h"

#include <numeric>

#include "data/IconManager.h"
#include "engine/core/Unicode.h"
#include "engine/ui/ScrollView.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"

namespace Tarvelo {

REGISTER_COMPONENT(ShowCountry);

namespace {

constexpr const char* kList = "ScrollCountryList";
constexpr int kFirstByName = 1 + IconManager::highPriorityCountryIndex.size();

const std::vector<CountryDetail>& Countries() { return Root().iconManager->allCountries.CountryDetails; }
std::string SortKeyOf(int listIndex) { return Unicode::SortKey(Countries()[listIndex].CountryName); }

std::vector<int> CountriesInListOrder() {
    std::vector<int> order(Countries().size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order.begin() + 1, order.end(), {}, SortKeyOf);
    const auto& priority = IconManager::highPriorityCountryIndex;
    order.insert(order.begin() + 1, priority.begin(), priority.end());
    return order;
}

int KnownCountry(int index) { return index >= 0 && index < std::ssize(Countries()) ? index : 0; }
int& ChosenCountry() { return BV::GameController::GetInstance()->tempCountryIndex; }

}  // namespace

void ShowCountry::OnCreate() {
    DropDown().Get<Button>().onClick.Add(this, &ShowCountry::OnClickCountrySelection);
}

void ShowCountry::DisplaySelectedCountry(int index, int hierarchyIndex) {
    Log::Debug("<color=blue>Displaying Country Index : {0} </color>", index);
    DropDown().Find<Image>("FlagContentHolder/Flag").SetSprite(Root().iconManager->Flag(index));
    DropDown().Find<Text>("CountryNameHolder/Label").SetText(Countries()[KnownCountry(index)].CountryName);
    childIndex = hierarchyIndex;
    Popup().SetActive(false);
}

void ShowCountry::OnClickCountrySelection() {
    PlayClick();
    if (!IsOpen()) return Open();
    Popup().SetActive(false);
    DropDown().Get<Button>().Select();
}

// Most visits to the editor never open the list, so it is made when they do.
void ShowCountry::GenerateList() {
    for (const int listIndex : CountriesInListOrder()) AddRow(listIndex);
    for (Node* key : Popup().Find("Letters").Children()) {
        key->Get<Button>().onClick.Add(this, [this, key] { JumpToLetter(key->Name()); });
    }
}

void ShowCountry::AddRow(int listIndex) {
    Node& row = Popup().Find<ScrollView>(kList).Content().Instantiate("menus/profile/CountryToggle");
    row.SetName(Countries()[listIndex].CountryCode);
    row.Find<Image>("FlagBg/Item Flag").SetSprite(Root().iconManager->Flag(listIndex));
    row.Find<Text>("CountryNameHolder/Item Label").SetText(Countries()[listIndex].CountryName);
    auto& toggle = row.Get<Toggle>();
    toggle.onClick.Add(this, [this, place = static_cast<int>(rows.size())] { CountrySelected(place); });
    rows.push_back({listIndex, &toggle});
}

void ShowCountry::Open() {
    if (rows.empty()) GenerateList();
    // The stored place is only a hint: the country may have come from the server since.
    const int country = KnownCountry(ChosenCountry());
    if (childIndex < 0 || childIndex >= std::ssize(rows) || rows[childIndex].listIndex != country)
        childIndex = static_cast<int>(std::ranges::find(rows, country, &Row::listIndex) - rows.begin());
    Popup().SetActive(true);
    rows[childIndex].toggle->SetIsOn(true);
    rows[childIndex].toggle->Select();
}

void ShowCountry::CountrySelected(int place) {
    PlayClick();
    ChosenCountry() = rows[place].listIndex;
    DisplaySelectedCountry(ChosenCountry(), place);
    DropDown().Get<Button>().Select();
}

void ShowCountry::JumpToLetter(const std::string& letter) {
    PlayClick();
    const auto first =
        std::ranges::lower_bound(rows.begin() + kFirstByName, rows.end() - 1, Unicode::SortKey(letter), {},
                                 [](const Row& row) { return SortKeyOf(row.listIndex); });
    // Coming from the bottom, the row stops at the top edge with its letter's others below it.
    Popup().Find<ScrollView>(kList).SetVerticalPosition(0);
    first->toggle->Select();
}

}  // namespace Tarvelo
