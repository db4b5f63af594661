/*
 * Sets the display's reference resolution from the screen's shape, and lifts a container while a
 * text field is in use. OrientationManager polls for changes and passes them through its static
 * events to Ping, which also runs once at creation. OrthoCamSize sets the same resolution once,
 * from a background's width, so the later of the two calls decides. KeyBoardScript works apart
 * from them and measures each move from the resting place it stored at creation.
 */
#include "shell/widgets/ScreenFit.h"

#include "data/prefs/Constant.h"
#include "engine/ui/Controls.h"

namespace Tarvelo {

REGISTER_COMPONENT(OrientationManager);
REGISTER_COMPONENT(OrthoCamSize);
REGISTER_COMPONENT(KeyboardParent);
REGISTER_COMPONENT(KeyBoardScript);

namespace {

constexpr float kCheckDelay = 0.1f;

bool IsPortrait(Vec2 screen) { return screen.x < screen.y; }

bool ShowsWhichWayIsUp(DeviceOrientation orientation) {
    using enum DeviceOrientation;
    return orientation != Unknown && orientation != FaceUp && orientation != FaceDown;
}

}  // namespace

Vec2 ReferenceResolutionFor(Vec2 screen) {
    // A square screen counts as landscape. 1920x1080 is narrower than 2:1 and gets 1980x1080;
    // 2400x1080 gets 2300x1080.
    if (!IsPortrait(screen)) return screen.x < 2 * screen.y ? Vec2{1980, 1080} : Vec2{2300, 1080};
    return Constant::AspectRatioOf(screen) == Constant::AspectRatio_3_4 ? Vec2{1200, 1920} : Vec2{1080, 1920};
}

void OrientationManager::OnCreate() {
    OnResolutionChange.Add(this, &OrientationManager::Ping);
    OnOrientationChange.Add(this, &OrientationManager::Ping);
    StartRoutine(CheckForChange());
    Ping();
}

Routine OrientationManager::CheckForChange() {
    const Display& display = Service<Display>();
    const DeviceFacts& device = Service<Device>().facts;
    Vec2 resolution = display.ScreenSize();
    DeviceOrientation orientation = device.orientation;
    for (;;) {
        co_await Seconds(kCheckDelay);
        if (resolution != display.ScreenSize()) {
            resolution = display.ScreenSize();
            OnResolutionChange();
        }
        // Lying flat neither raises the event nor replaces the remembered orientation, so
        // portrait, face up and portrait again count as no change.
        if (ShowsWhichWayIsUp(device.orientation) && orientation != device.orientation) {
            orientation = device.orientation;
            OnOrientationChange();
        }
    }
}

void OrientationManager::Ping() {
    const Vec2 screen = Service<Display>().ScreenSize();
    if (!IsPortrait(screen)) Log::Debug("ratio  :  {}", screen.x / screen.y);
    Service<Display>().SetReferenceResolution(ReferenceResolutionFor(screen));
    UA_OnOrientationChange(IsPortrait(screen));
}

void OrthoCamSize::OnStart() {
    const Vec2 screen = Service<Display>().ScreenSize();
    const float width = Find(GetNode().Config<std::string>("bg")).Size().x;
    // The height follows from the screen's ratio: a background 1200 wide on a 1000x2000 screen
    // gives 1200x2400.
    Service<Display>().SetReferenceResolution({width, width * screen.y / screen.x});
}

void KeyBoardScript::OnCreate() {
    keyBoardParent = &GetInParents<KeyboardParent>().GetNode();
    parentPosOriginal = keyBoardParent->Position();
    auto& field = Get<InputField>();
    field.onSelect.Add(this, [this] {
        // This comes before Lift for two reasons: it stops all routines, which would include the
        // new one, and Lift must measure the field with the container at rest.
        PutBack("OnSelect");
        StartRoutine(Lift());
    });
    field.onDeselect.Add(this, [this] { PutBack("OnDeSelect"); });
    field.onEndEdit.Add(this, [this](const std::string&) { PutBack("End"); });
}

Routine KeyBoardScript::Lift() {
    co_await EndOfFrame();
    // With the container at 0, a field 80 high at -300 gives 600 + 40 = 640 and is lifted; the
    // same field at 300 gives -560 and stays.
    const float shift = parentPosOriginal.y - 2 * GetNode().WorldPosition().y + 0.5f * GetNode().Size().y;
    if (shift > 0) keyBoardParent->SetPosition(parentPosOriginal + Vec2{0, shift});
}

void KeyBoardScript::PutBack(const char* reason) {
    Log::Debug("{}", reason);
    // Stops a Lift that is still waiting for the end of the frame, which would otherwise raise the
    // container after the focus has gone.
    StopAllRoutines();
    keyBoardParent->SetPosition(parentPosOriginal);
}

}  // namespace Tarvelo
