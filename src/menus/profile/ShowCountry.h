// The profile editor's country button and the list that it opens: the world, the priority countries, and
// then all countries by name. A row's place in that list therefore differs from its country's index.
// A choice goes to the Ludo controller's `tempCountryIndex`; the editor commits it.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class Toggle;

class ShowCountry final : public Component {
public:
    // The place of the chosen row.
    int childIndex = 0;

    // Shows country `index` on the button and hides the list. `hierarchyIndex` says which of a priority
    // country's two rows to tick.
    void DisplaySelectedCountry(int index, int hierarchyIndex);
    // Opens or closes the list.
    void OnClickCountrySelection();
    bool IsOpen() const { return Popup().IsActive(); }

private:
    void OnCreate() override;

    Node& Popup() const { return Find("EnterLoginDetails/CounrtyListDropdown/CountryPopup"); }
    Node& DropDown() const { return Find("EnterLoginDetails/CounrtyListDropdown/CountrySelectionBtn"); }
    Routine GenerateList();
    // Makes the row, and those before it, if they are not there yet.
    Toggle& RowAt(int place);
    void AddRow();
    void Open();
    void CountrySelected(int place);
    void JumpToLetter(const std::string& letter);

    // By place: the country's index, and the rows made so far.
    std::vector<int> listIndices;
    std::vector<Toggle*> rows;
    RoutineHandle generating;
};

}  // namespace Tarvelo
