/*
 * Draws a wheel from a list of sectors and turns it to the place that matches a value stored in
 * the profile. Layout goes from Generate through FillSectors to the sectors; a run goes from
 * Rotate, which sets the end angle, through OnUpdate, which moves the wheel frame by frame, to
 * OnFinishSpin, which raises the event. nSpinValue must be stored before Rotate is called, and the
 * run cannot finish until gotSpinRewardFromServer is set.
 */
#include "economy/spin/SpinWheel.h"

#include <cmath>
#include <numbers>

#include "data/profile/PlayerDataHandler.h"
#include "economy/spin/SpinWheelApi.h"
#include "engine/core/Resources.h"
#include "engine/ui/Graphics.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(PieSec);
REGISTER_COMPONENT(GenerateSpinWheel);
REGISTER_COMPONENT(RotateSpinWheel);

namespace SpinWheelLanding {

const std::vector<Row>& Table() {
    static const std::vector<Row> table = {
        {0, 22, 50},     {22, 44.5, 200},    {44.5, 66.5, 150},   {66.5, 89.5, 100},
        {89.5, 112, 50}, {112, 134.5, 1000}, {134.5, 157, 100},   {157, 180, 300},
        {180, 202, 50},  {202, 225, 200},    {225, 247, 150},     {247, 270, 100},
        {270, 292, 50},  {292, 314.5, 500},  {314.5, 336.5, 100}, {336.5, 360, 300},
    };
    return table;
}

// 200 gives 1833.25: its first row runs from 22 to 44.5, the middle is 33.25, and five whole turns
// come on top. The later row for 200 is not used.
std::optional<float> AimFor(int value) {
    for (const Row& row : Table()) {
        if (row.coins == static_cast<float>(value)) return kTurns + (row.start + row.end) / 2;
    }
    return std::nullopt;
}

// The open start and closed end put 44.5 in the row that ends there, and leave exactly 0 in no
// row.
std::optional<std::size_t> RowOf(float angle) {
    for (std::size_t i = 0; i < Table().size(); ++i) {
        if (Table()[i].start < angle && angle <= Table()[i].end) return i;
    }
    return std::nullopt;
}

std::string SectorText(const ListSection& section) {
    switch (static_cast<SpinWheelFormat>(section.Format)) {
        case SpinWheelFormat::None:
        case SpinWheelFormat::Increment: return std::to_string(section.Cnt);
        case SpinWheelFormat::Percentage: return std::to_string(section.Cnt) + "%";
        case SpinWheelFormat::Multiplier: return std::to_string(section.Cnt) + "x Win";
    }
    return {};
}

// With 16 sectors a slice is 22.5 degrees, so -10 becomes 350 and gives sector 15. Adding 360
// between the fmod calls lifts negative angles; the last % keeps the index below count if the
// division rounds up.
int SliceUnderPointer(float angle, int count) {
    if (count <= 0) return 0;
    const float slice = 360.0f / static_cast<float>(count);
    const float turned = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
    return static_cast<int>(std::floor(turned / slice)) % count;
}

// Drops whole turns as well: 33.25 with 16 sectors is on sector 1 and gives 33.75.
float RestingAngle(float angle, int count) {
    if (count <= 0) return angle;
    const float slice = 360.0f / static_cast<float>(count);
    return (static_cast<float>(SliceUnderPointer(angle, count)) + 0.5f) * slice;
}

// Whole turns in wheelAngle cancel out, so an aim such as 1833.25 can be passed as it is. With 16
// sectors that puts sector 0 at 338 degrees, unturned, and sector 1 at 0.5, turned. count must not
// be 0.
bool IsLabelTurned(int index, int count, float wheelAngle) {
    // Where the sector's middle stands, clockwise from the pointer.
    const float middle = (static_cast<float>(index) + 0.5f) * 360.0f / static_cast<float>(count) - wheelAngle;
    return std::fmod(std::fmod(middle, 360.0f) + 360.0f, 360.0f) < 180;
}

}  // namespace SpinWheelLanding

void PieSec::SetData(int totalSec, int index, float r, float g, float b, float /*a*/,
                     const ListSection& config, float wheelAngle) {
    const float angle = 360.0f / static_cast<float>(totalSec);
    Image& image = Get<Image>();
    image.SetFillAmount(1.0f / static_cast<float>(totalSec));
    image.SetColor({r, g, b, 1});
    GetNode().SetRotation(-(angle * static_cast<float>(index)));

    Node& box = Find("RewardBox");
    const Vec2 size = GetNode().Size();
    // The sector starts at the top and runs clockwise, so its middle, measured from the x-axis,
    // lies half a slice short of 90 degrees: 78.75 with 16 sectors.
    const double t = (90 - angle / 2) * std::numbers::pi / 180;
    box.SetPosition({static_cast<float>((size.x / 2 - 25) * std::cos(t) * 0.72),
                     static_cast<float>((size.y / 2 - 25) * std::sin(t) * 0.72)});
    // Along the radius, reading from the rim on the left half; on the right half turned half round and
    // laid out the other way, so that the coin stays at the rim and no label stands on its head.
    const bool isTurned = SpinWheelLanding::IsLabelTurned(index, totalSec, wheelAngle);
    box.SetRotation(-90 - angle / 2 + (isTurned ? 180 : 0));
    box.Set("turned", isTurned);

    Text& text = box.Find<Text>("Text");
    Node& icon = box.Find("Icon");
    text.SetText(SpinWheelLanding::SectorText(config));
    switch (static_cast<SpinWheelReward>(config.reward)) {
        case SpinWheelReward::Coin:
        case SpinWheelReward::EntryAmount:
            icon.SetActive(true);
            icon.Get<Image>().SetSprite("common/coin");
            break;
        case SpinWheelReward::Diamond:
            icon.SetActive(true);
            icon.Get<Image>().SetSprite("common/gem");
            break;
        case SpinWheelReward::BetterLuckNextTime:
            icon.SetActive(false);
            text.SetText("");
            break;
        case SpinWheelReward::DoubleUpLevelUp:
            icon.SetActive(false);
            text.SetText("2X Rewards");
            break;
    }
}

void FillSectors(Node& sectors, const SpinWheelDataList& config, float wheelAngle) {
    const int count = static_cast<int>(config.ListSections.size());
    for (int i = 0; i < sectors.ChildCount(); ++i) {
        Node& sector = sectors.Child(i);
        sector.SetActive(i < count && !config.ListOfCOlour.empty());
        if (!sector.IsActive()) continue;
        const auto index = static_cast<std::size_t>(i);
        // Colours repeat when there are fewer than sectors: with 3, sector 4 takes colour 1. An
        // empty list has hidden the sector above, which keeps the % from dividing by zero.
        const SpinWheelColour& colour = config.ListOfCOlour[index % config.ListOfCOlour.size()];
        sector.Get<PieSec>().SetData(count, i, colour.r, colour.g, colour.b, colour.a,
                                     config.ListSections[index], wheelAngle);
    }
}

void GenerateSpinWheel::OnCreate() {
    instance = this;
    const std::optional<std::string> text = Resources::Text("SpinWheelData");
    if (!text || !OverwriteFromJson(*text, currConfig)) Log::Error("The wheel's data is missing or damaged");
}

void GenerateSpinWheel::Generate(const SpinWheelDataList& config) {
    Node& sectors = Find("Wheel/Sectors");
    // A run that the hidden panel paused goes on from where it was.
    auto& wheel = Find<RotateSpinWheel>("Wheel");
    if (!wheel.spinFlag && !config.ListSections.empty()) {
        wheel.GetNode().SetRotation(SpinWheelLanding::RestingAngle(
            wheel.GetNode().Rotation(), static_cast<int>(config.ListSections.size())));
    }
    // The wheel rests where the last landing left it, so the labels are laid for that.
    shown = config;
    FillSectors(sectors, config, wheel.GetNode().Rotation());
    if (const auto count = static_cast<int>(config.ListSections.size()); count > sectors.ChildCount())
        Log::Error("The wheel shows {} of its {} sectors", sectors.ChildCount(), count);
}

void GenerateSpinWheel::TurnLabelsFor(float wheelAngle) {
    FillSectors(Find("Wheel/Sectors"), shown, wheelAngle);
}

// The value is read again at landing, so nSpinValue must not change after Rotate, or the event
// reports another win than the wheel shows.
void GenerateSpinWheel::OnFinishSpin() {
    Log::Debug("reward...........= {0}", Profile().nSpinValue);
    OnSpinComplete(Profile().nSpinValue);
}

// A cubic ease-out: half the time covers 0.875 of the way, and clamping holds it at 1 past the
// end.
float RotateSpinWheel::Curve(float t) {
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    return 1 - std::pow(1 - clamped, 3.0f);
}

void RotateSpinWheel::OnCreate() {
    spinWheelApi = &Root().Find<SpinWheelApi>("Managers/SpinWheelManager");
    generateSpinWheel = &GetInParents<GenerateSpinWheel>();
}

float RotateSpinWheel::Angle() const {
    const float angle = std::fmod(GetNode().Rotation(), 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

// A value without a row leaves SpinSpeed as it was. time is not reset, so a new aim during a run
// does not prolong it.
void RotateSpinWheel::Rotate() {
    startEluerAngle = Angle();
    if (const std::optional<float> aim = SpinWheelLanding::AimFor(Profile().nSpinValue)) SpinSpeed = *aim;
    // While it turns fast, so that the landing reads as the wheel will rest.
    generateSpinWheel->TurnLabelsFor(SpinSpeed);
}

void RotateSpinWheel::OnUpdate() {
    if (!spinFlag) return;
    // The wheel keeps turning while the server has not answered.
    if (Curve(time / kRunSeconds) > 0.5f && !spinWheelApi->gotSpinRewardFromServer) time = 0;
    time += DeltaTime();
    const float progress = Curve(time / kRunSeconds);
    GetNode().SetRotation(startEluerAngle + (SpinSpeed - startEluerAngle) * progress);
    if (time / kRunSeconds < 1) return;

    SpinSpeed = 360;
    time = 0;
    const float angle = std::abs(std::fmod(GetNode().Rotation(), 360.0f));
    if (!SpinWheelLanding::RowOf(angle)) return;
    // Cleared before the event, so a listener that builds the wheel again finds it at rest.
    spinFlag = false;
    generateSpinWheel->OnFinishSpin();
}

}  // namespace Tarvelo
