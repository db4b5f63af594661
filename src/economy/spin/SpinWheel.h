// The wheel of the spin-wheel screen: GenerateSpinWheel lays its sectors out from the built-in data
// "SpinWheelData", PieSec is one sector, and RotateSpinWheel turns it. The server chooses the win: a run
// keeps starting over until the reply has come, then ends 5 seconds after its last start over the middle of
// the first landing row that holds the server's value, and always reports that value.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class SpinWheelApi;

enum class SpinWheelReward { Coin, Diamond, BetterLuckNextTime, DoubleUpLevelUp, EntryAmount };
enum class SpinWheelFormat { None, Increment, Percentage, Multiplier };

struct ListSection {
    int reward = 0;  // A SpinWheelReward.
    int Cnt = 0;
    int Format = 0;  // A SpinWheelFormat.
    RECORD(reward, Cnt, Format)
};

struct SpinWheelColour {
    float r = 1, g = 1, b = 1, a = 1;
    RECORD(r, g, b, a)
};

struct SpinWheelDataList {
    std::vector<ListSection> ListSections;
    std::vector<SpinWheelColour> ListOfCOlour;
    RECORD(ListSections, ListOfCOlour)
};

namespace SpinWheelLanding {

// One row of the landing table: the final angles above `start` up to and including `end`.
struct Row {
    float start, end, coins;
};
inline constexpr float kTurns = 1800;
// Laid out for the shipped wheel of 16 sectors.
const std::vector<Row>& Table();
// 1800 plus the middle of the first row worth `value`; none when no row is.
std::optional<float> AimFor(int value);
// The first row that holds this final angle (0 to 360).
std::optional<std::size_t> RowOf(float angle);
// What a sector shows for its amount and form.
std::string SectorText(const ListSection& section);

// The pointer stands at the top of the wheel, where sector 0 begins and the sectors follow clockwise. At a
// wheel turned by `angle` (anticlockwise, in degrees), the sector of `count` that the pointer is on, its
// border counting as the start of the next.
int SliceUnderPointer(float angle, int count);
// Where a wheel at rest is turned to: the middle of the sector under the pointer, so that the pointer never
// rests on a border.
float RestingAngle(float angle, int count);
// Whether a sector's reward is turned half round, so that no label reads upside down: those whose middle
// lies on the right half of the wheel as it rests, turned by `wheelAngle`.
bool IsLabelTurned(int index, int count, float wheelAngle = 0);

}  // namespace SpinWheelLanding

class PieSec final : public Component {
public:
    // `wheelAngle` is where the wheel rests, which decides the labels that are turned.
    void SetData(int totalSec, int index, float r, float g, float b, float a, const ListSection& config,
                 float wheelAngle = 0);
};

// Lays a drawn wheel's sectors out from its data. `sectors` holds the most sectors that a wheel may have;
// those beyond the data stay hidden, and all do when the data has no colours. The labels read upright on a
// wheel turned by `wheelAngle`.
void FillSectors(Node& sectors, const SpinWheelDataList& config, float wheelAngle = 0);

class GenerateSpinWheel final : public Component {
public:
    static inline Handle<GenerateSpinWheel> instance;
    // The value that the server chose, when the wheel has landed.
    static inline Event<int> OnSpinComplete;

    SpinWheelDataList currConfig;

    void Generate(const SpinWheelDataList& config);
    // Lays the labels of the wheel built last for where it will rest, turned by `wheelAngle`.
    void TurnLabelsFor(float wheelAngle);
    void OnFinishSpin();

private:
    void OnCreate() override;

    SpinWheelDataList shown;
};

class RotateSpinWheel final : public Component {
public:
    static constexpr float kRunSeconds = 5;
    static constexpr float kStartAngle = 1800;

    // The end angle and start angle of the current run, in degrees, and whether one is going on.
    float SpinSpeed = 0;
    float startEluerAngle = 0;
    bool spinFlag = false;
    float time = 0;

    // Aims the run at the profile's nSpinValue.
    void Rotate();
    // The run's progress at a normalised time from 0 to 1: quick at first, slowing to a halt.
    static float Curve(float t);

private:
    void OnCreate() override;
    void OnUpdate() override;
    float Angle() const;

    SpinWheelApi* spinWheelApi = nullptr;
    GenerateSpinWheel* generateSpinWheel = nullptr;
};

}  // namespace Tarvelo
