// The panels of LMPSingleGame, one per player count, on which the seats get their names, colours and
// bots. The panel that is shown writes every choice at once into the set-up of its count.
#pragma once

#include "data/local/MatchRecords.h"
#include "engine/ui/Controls.h"

namespace Tarvelo {

class LMPSingleGame;

class LMPColorSelection : public Component {
public:
    virtual void LoadDefaultNames() = 0;

protected:
    LMPSingleGame& SingleGame() const;
    // Does nothing on a hidden panel: the set-up being edited then belongs to another count.
    void SetName(int seat, const std::string& name) const;
};

// Two players sit opposite, at seats 0 and 2, in one of two sets of colours. Both sets show their names.
class LMPColorSelectionTwoP final : public LMPColorSelection {
public:
    void LoadDefaultNames() override;

private:
    void OnCreate() override;
    void OnEnable() override;

    Toggle& ToggleOf(int set) const;
    InputField& FieldOf(int set, int player) const;
    void OnSetSelected(int set);
    void ChangeName(int player, const std::string& name);
};

// One row per seat, each with a name and a bot toggle. At least two seats stay with people.
class LMPSeatRows : public LMPColorSelection {
public:
    void LoadDefaultNames() override;

protected:
    // Without `colors` the set-up keeps its own.
    explicit LMPSeatRows(int seats, std::vector<TokenColor> colors = {})
        : players(std::move(colors)), seats(seats) {}

    void OnCreate() override;
    void OnEnable() override;
    Node& Row(int seat) const;
    void ApplyColors();

    // The colours, by seat.
    std::vector<TokenColor> players;

private:
    InputField& FieldOf(int seat) const { return Row(seat).Find<InputField>("InputFieldPlayer"); }
    Toggle& BotOf(int seat) const { return Row(seat).Find<Toggle>("TglBot"); }
    void OnToggleBot(int seat, bool isOn);

    const int seats;
};

// Each of the three chooses among four colours; whoever held the colour gets the chooser's old one.
class LMPColorSelectionThreeP final : public LMPSeatRows {
    using enum TokenColor;

public:
    // The empty fourth corner of the board holds the colour that is left over.
    LMPColorSelectionThreeP() : LMPSeatRows(3, {Blue, Red, Green, Yellow}) {}

private:
    void OnCreate() override;
    void OnEnable() override;

    Toggle& ToggleOf(int seat, TokenColor color) const;
    void Swap(int seat, TokenColor color);
};

class LMPColorSelectionFourP final : public LMPSeatRows {
public:
    LMPColorSelectionFourP() : LMPSeatRows(4) {}
};

class LMPColorSelectionFiveP final : public LMPSeatRows {
    using enum TokenColor;

public:
    LMPColorSelectionFiveP() : LMPSeatRows(5, {Blue, Orange, Green, Red, Yellow}) {}
};

class LMPColorSelectionSixP final : public LMPSeatRows {
    using enum TokenColor;

public:
    LMPColorSelectionSixP() : LMPSeatRows(6, {Blue, Yellow, Violet, Red, Green, Orange}) {}
};

}  // namespace Tarvelo
