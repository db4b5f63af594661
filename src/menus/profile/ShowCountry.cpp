/*
 * Builds the country list piece by piece and keeps the choice in the game controller's temp index.
 * The first Open works out `listIndices`, which turns a row's place into a country's index. A
 * routine then makes the rows in that order over several frames, and RowAt makes them at once when
 * one further down is needed. Rows are only ever appended, so a place means the same in both
 * vectors.
 */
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
// The place where the rows sorted by name begin, after the world and the priority countries. With
// 3 priority countries it is 4.
constexpr int kFirstByName = 1 + IconManager::highPriorityCountryIndex.size();

const std::vector<CountryDetail>& Countries() { return Root().iconManager->allCountries.CountryDetails; }
std::string SortKeyOf(int listIndex) { return Unicode::SortKey(Countries()[listIndex].CountryName); }

// Index 0 stays in front, and a priority country appears twice. With countries 0 to 4, priority 3
// and the name order 2, 4, 1, 3, the result is 0, 3, 2, 4, 1, 3. The table must hold at least one
// country.
std::vector<int> CountriesInListOrder() {
    std::vector<int> order(Countries().size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order.begin() + 1, order.end(), {}, SortKeyOf);
    const auto& priority = IconManager::highPriorityCountryIndex;
    order.insert(order.begin() + 1, priority.begin(), priority.end());
    return order;
}

// Any index outside the table becomes 0: with 200 countries, both -1 and 200 do.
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

// Making all rows at once would be a visible hitch, so the list opens with those in view.
Routine ShowCountry::GenerateList() {
    constexpr int kRowsInView = 32;
    constexpr int kRowsPerFrame = 10;
    // With `childIndex` 0 the first step makes rows 0 to 32 and each later one ten more. Rows that
    // exist already are not made again, so reopening a finished list ends the loop at once.
    for (int place = childIndex + kRowsInView; rows.size() < listIndices.size(); place += kRowsPerFrame) {
        // The last step may aim past the end: with 250 rows, place 252 becomes 249.
        RowAt(std::min<int>(place, std::ssize(listIndices) - 1));
        co_await NextFrame();
    }
}

// `place` must lie within `listIndices`, which AddRow reads without a check.
Toggle& ShowCountry::RowAt(int place) {
    while (std::ssize(rows) <= place) AddRow();
    return *rows[place];
}

void ShowCountry::AddRow() {
    const int place = static_cast<int>(rows.size());
    const int listIndex = listIndices[place];
    Node& row = Popup().Find<ScrollView>(kList).Content().Instantiate("menus/profile/CountryToggle");
    row.SetName(Countries()[listIndex].CountryCode);
    row.Find<Image>("FlagBg/Item Flag").SetSprite(Root().iconManager->Flag(listIndex));
    row.Find<Text>("CountryNameHolder/Item Label").SetText(Countries()[listIndex].CountryName);
    rows.push_back(&row.Get<Toggle>());
    // The list reads on from the end of a line, since a letter's countries may begin there.
    if (place > 0) rows[place - 1]->SetLink(Direction::Right, rows.back());
    rows.back()->onClick.Add(this, [this, place] { CountrySelected(place); });
}

void ShowCountry::Open() {
    // Done once only, since a second pass would add another click handler to each letter.
    if (listIndices.empty()) {
        listIndices = CountriesInListOrder();
        for (Node* key : Popup().Find("Letters").Children())
            key->Get<Button>().onClick.Add(this, [this, key] { JumpToLetter(key->Name()); });
    }
    // The stored place is only a hint: the country may have come from the server since.
    const int country = KnownCountry(ChosenCountry());
    // The hint holds if its row shows the chosen country, which keeps the second row of a priority
    // country ticked. Otherwise the search finds the first row. In the list 0, 3, 2, 4, 1, 3 with
    // country 3, place 5 stays, but place 2 becomes 1.
    if (childIndex < 0 || childIndex >= std::ssize(listIndices) || listIndices[childIndex] != country)
        childIndex = static_cast<int>(std::ranges::find(listIndices, country) - listIndices.begin());
    // Started after `childIndex` is settled, because the routine begins from it.
    RestartRoutine(generating, GenerateList());
    Popup().SetActive(true);
    RowAt(childIndex).SetIsOn(true);
    RowAt(childIndex).Select();
}

void ShowCountry::CountrySelected(int place) {
    PlayClick();
    ChosenCountry() = listIndices[place];
    DisplaySelectedCountry(ChosenCountry(), place);
    DropDown().Get<Button>().Select();
}

void ShowCountry::JumpToLetter(const std::string& letter) {
    PlayClick();
    // Searches only the part sorted by name, as the rows before it would break the binary search.
    // Stopping one short of the end means that the result is always a real row: with Chad, Cuba,
    // Fiji and Peru, "D" leads to Fiji and "Z" to Peru.
    const auto first = std::ranges::lower_bound(listIndices.begin() + kFirstByName, listIndices.end() - 1,
                                                Unicode::SortKey(letter), {}, SortKeyOf);
    Toggle& row = RowAt(static_cast<int>(first - listIndices.begin()));
    // Coming from the bottom, the row stops at the top edge with its letter's others below it.
    Popup().Find<ScrollView>(kList).SetVerticalPosition(0);
    row.Select();
}

}  // namespace Tarvelo
