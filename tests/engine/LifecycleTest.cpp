/*
 * Checks the order in which nodes and components are created, enabled, started, disabled and
 * destroyed, and how events, delayed calls, routines, scenes and parked panels fit into that
 * order. Probes placed in the test scenes write a line for each notice into one shared Trace, and
 * a test compares those lines with the order it expects. A test can also attach a reaction to a
 * line, which runs inside the notice itself and so changes the tree in the middle of a walk over
 * it. Frames pass only through Step, which makes the timings exact.
 */
#include "engine/qt/QuickDisplay.h"
#include "tests/support/EngineTest.h"

namespace Tarvelo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What the probes have been told, and what a test wants done at some of those moments.
struct Trace {
    std::vector<std::string> lines;
    // Keyed by the full line, such as "P enable".
    std::map<std::string, std::function<void()>> reactions;
};

class Probe : public Component {
public:
    int updates = 0;
    // Records the line before any reaction runs, so lines caused by the reaction come after it.
    // The reaction is taken out of the map before it is called and so runs once: one that brings
    // about the same line again cannot call itself without end.
    void Note(const std::string& what) {
        const std::string line = Label() + ' ' + what;
        PerRun<Trace>().lines.push_back(line);
        if (auto reaction = PerRun<Trace>().reactions.extract(line)) reaction.mapped()();
    }

private:
    // Lets two probes on the same node be told apart: P carries both kinds, and the second writes
    // "P2".
    virtual std::string Label() const { return GetNode().Name(); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { ++updates; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class SecondProbe final : public Probe {
    std::string Label() const override { return "P2"; }
};

REGISTER_COMPONENT(Probe);
REGISTER_COMPONENT(SecondProbe);

class Lifecycle : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tree = &Show("engine/Tree");
        parent = &tree->Find("P");
    }
    // Hands over the lines and empties the list, so each check sees only what happened since the
    // one before.
    static std::vector<std::string> Told() { return std::exchange(PerRun<Trace>().lines, {}); }
    static void On(const std::string& line, std::function<void()> reaction) {
        PerRun<Trace>().reactions[line] = std::move(reaction);
    }
    // Shows P and lets a frame pass so that the start notices are over, then drops the lines of
    // both; a test begins with a quiet, running tree.
    Probe& Awake() {
        parent->SetActive(true);
        Step();
        Told();
        return parent->Get<Probe>();
    }

    Node* tree = nullptr;
    Node* parent = nullptr;
};

TEST_F(Lifecycle, RunsParentsFirstInsideTheActivatingCallAndCreatesOnce) {
    parent->SetActive(true);
    // Each component is enabled right after it is created, before the next one is created, so a
    // handler cannot count on later components or children being ready. Start waits for the next
    // frame. The child Off is inactive and is left out.
    EXPECT_THAT(Told(), ElementsAre("P create", "P enable", "P2 create", "P2 enable", "A create", "A enable",
                                    "B create", "B enable"));
    Step(2);
    EXPECT_THAT(Told(), ElementsAre("P start", "P2 start", "A start", "B start"));

    parent->SetActive(false);
    Step(5);
    EXPECT_THAT(Told(), ElementsAre("P disable", "P2 disable", "A disable", "B disable"));
    // A keeps its own active flag while its parent is off; only IsLive takes the parents into
    // account.
    EXPECT_TRUE(parent->Find("A").IsActive());
    EXPECT_FALSE(parent->Find("A").IsLive());

    parent->SetActive(true);
    Step();
    EXPECT_THAT(Told(), ElementsAre("P enable", "P2 enable", "A enable", "B enable"));
    // Two frames before the pause and one after it; the five frames while P was off count for
    // nothing.
    EXPECT_EQ(parent->Find<Probe>("A").updates, 3);
}

TEST_F(Lifecycle, HandlersMaySwitchNodesWhileTheyAreBeingActivated) {
    // A is switched off before the walk reaches it and so is never created. Off is created and
    // enabled within the handler's own call, hence before P2, and the walk does not visit it a
    // second time.
    On("P enable", [&] {
        parent->Find("A").SetActive(false);
        parent->Find("Off").SetActive(true);
    });
    parent->SetActive(true);
    EXPECT_THAT(Told(), ElementsAre("P create", "P enable", "Off create", "Off enable", "P2 create",
                                    "P2 enable", "B create", "B enable"));

    // The handler shows P again while it is being hidden. The walk then stops, so P2, A and B,
    // still enabled, hear neither a disable nor a second enable.
    On("P disable", [&] { parent->SetActive(true); });
    parent->SetActive(false);
    EXPECT_THAT(Told(), ElementsAre("P disable", "P enable"));
}

TEST_F(Lifecycle, AChildThatItsParentsDisableSwitchesOffIsStillDisabled) {
    Awake();
    On("P disable", [&] { parent->Find("A").SetActive(false); });
    parent->SetActive(false);
    // A is told inside P's handler, ahead of P2, and the walk that goes on afterwards does not
    // tell it again.
    EXPECT_THAT(Told(), ElementsAre("P disable", "A disable", "P2 disable", "B disable"));
}

TEST_F(Lifecycle, ANodeThatHidesItselfOnEnableWakesNothingElse) {
    On("P enable", [&] { parent->SetActive(false); });
    parent->SetActive(true);
    Step();
    // P2 and the children are not even created, and the frame that follows brings no start for P.
    EXPECT_THAT(Told(), ElementsAre("P create", "P enable", "P disable"));
}

TEST_F(Lifecycle, SentNoticesReachOneNodeAndLeaveItActive) {
    Awake();
    parent->SendDisable();
    parent->SendEnable();
    // Only the two components on P itself are told; the children A and B hear nothing.
    EXPECT_THAT(Told(), ElementsAre("P disable", "P2 disable", "P enable", "P2 enable"));
}

TEST_F(Lifecycle, DestructionDetachesAtOnceAndSilencesCallbacks) {
    Awake();
    const Handle<Probe> probe = &parent->Find<Probe>("A");
    // The Handle turns null on destruction, so a plain pointer is kept to look at the component
    // afterwards.
    Probe* stillThere = probe;
    Event<const std::string&> event;
    event.Add(stillThere, &Probe::Note);
    probe->Invoke(0, [] { FAIL() << "a destroyed component was called"; });

    // Destroying A again from within its own destruction must not repeat the notices.
    On("A disable", [&] { parent->Find("A").Destroy(); });
    probe->GetNode().Destroy();
    event("late");
    EXPECT_THAT(Told(), ElementsAre("A disable", "A destroy"));
    EXPECT_FALSE(probe);
    EXPECT_FALSE(parent->TryFind("A"));
    // The object outlives the call that destroys it, so code still running in it can finish; only
    // the links to it are cut at once.
    EXPECT_EQ(stillThere->GetNode().Name(), "A");
    // Lets the moment pass at which the delayed call was due; had it not been dropped, its FAIL
    // would be reported here.
    Step(2);
}

TEST_F(Lifecycle, PanelsLoadWhenLookedIntoAndMissingNodesAreNamed) {
    // "Broken" has no file, which nobody notices for as long as it is left alone.
    EXPECT_EQ(tree->Find("Lazy/Inside").Path(), "Tree/Lazy/Inside");
    // Looking into a lazy panel loads its nodes but wakes no component; that takes SetActive.
    EXPECT_THAT(Told(), IsEmpty());
    tree->Find("Lazy").SetActive(true);
    EXPECT_THAT(Told(), ElementsAre("Lazy create", "Lazy enable"));

    EXPECT_THAT([&] { parent->Find("A/Nope"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("Tree/P/A/Nope")));
    // Unlike a failed Find, this does not throw to the caller: the missing panel counts as one
    // logged error, which the fixture is told to expect.
    tree->Find("Broken").SetActive(true);
    expectedErrors = 1;
}

TEST_F(Lifecycle, PositionsAreCentreBasedWithYUp) {
    Node& child = parent->Find("A");
    EXPECT_EQ(child.Position(), (Vec2{150, 75}));
    EXPECT_EQ(parent->WorldPosition(), (Vec2{-660, 340}));

    parent->SetScale(2);
    child.SetPosition({10, -20});
    child.SetSize({40, 40});
    // The offset from the parent is doubled by its scale: -660 + 2 * 10 = -640 and 340 - 2 * 20 =
    // 300.
    EXPECT_EQ(child.WorldPosition(), (Vec2{-640, 300}));

    // With true the child keeps its place on the screen, so its local position is worked out anew
    // for the new parent.
    child.SetParent(*tree, true);
    EXPECT_EQ(child.Position(), (Vec2{-640, 300}));
    child.SetSiblingIndex(0);
    EXPECT_EQ(&tree->Child(0), &child);
}

TEST_F(Lifecycle, ASceneWaitsAtItsGateAndIsAnnouncedBeforeItsFirstFrame) {
    Stage& stage = Service<Stage>();
    stage.sceneLoaded.Add(
        this, [](int index) { PerRun<Trace>().lines.push_back(fmt::format("loaded {}", index)); });
    const auto load = stage.LoadSceneAdditive(2, *tree);
    // Set before the first frame passes; the load then runs up to kReady and waits there with
    // nothing created.
    load->allowActivation = false;
    Step(10);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_THAT(Told(), IsEmpty());

    load->allowActivation = true;
    Step();
    EXPECT_THAT(Told(), ElementsAre("Lazy create", "Lazy enable", "loaded 2", "Lazy start"));
    stage.UnloadScene(2);
    Step();
    EXPECT_THAT(Told(), ElementsAre("Lazy disable", "Lazy destroy"));
}

using Routines = Lifecycle;

// The part before the wait runs inside StartRoutine itself, so "before" is noted without a frame
// passing.
Routine NoteAfter(Probe* probe, Wait wait) {
    probe->Note("before");
    co_await wait;
    probe->Note("after");
}

// Runs `act` in its second step, and notes how far it gets from there.
Routine Act(Probe* probe, std::function<void()> act) {
    // Waiting first makes `act` run from the scheduler's step rather than from within
    // StartRoutine.
    co_await NextFrame();
    act();
    probe->Note("rest of step");
    co_await NextFrame();
    probe->Note("next step");
}

TEST_F(Routines, WaitsTakeTheirExactNumberOfFrames) {
    Probe& probe = Awake();
    Service<Scheduler>().timeScale = 0.5f;
    // At half speed Seconds(0.2) takes twice the 12 frames of RealSeconds(0.2), which ignores the
    // time scale. Nothing resumes in the frame at hand: a wait of zero seconds, or for a condition
    // that already holds, still takes one frame.
    const std::pair<Wait, int> cases[] = {{NextFrame(), 1},        {EndOfFrame(), 1},
                                          {Seconds(0), 1},         {Seconds(0.2f), 24},
                                          {RealSeconds(0.2f), 12}, {Until([] { return true; }), 1}};
    for (const auto& [wait, frames] : cases) {
        const RoutineHandle routine = probe.StartRoutine(NoteAfter(&probe, wait));
        // Stops one frame short and then steps once more, so that a wait that ends early fails as
        // surely as one that ends late.
        Step(frames - 1);
        EXPECT_THAT(Told(), ElementsAre("P before")) << frames;
        Step();
        EXPECT_THAT(Told(), ElementsAre("P after")) << frames;
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(Routines, OneStartedEarlyInAFrameSeesItsEndButNotItsRoutineStep) {
    Probe& probe = Awake();
    // The delayed call runs before the routines' turn in the frame. Act still has to wait for the
    // next frame, so it notes nothing, while the wait for the end of the frame is over within the
    // same Step.
    probe.Invoke(0, [&] {
        probe.StartRoutine(Act(&probe, [] {}));
        probe.StartRoutine(NoteAfter(&probe, EndOfFrame()));
    });
    Step();
    EXPECT_THAT(Told(), ElementsAre("P before", "P after"));
}

TEST_F(Routines, OneThatEndsItselfFinishesItsStep) {
    // Destroying P must come last, as Awake needs it for the next round. Hiding and showing P
    // again does not revive the routine.
    const std::function<void()> endings[] = {[&] { parent->Get<Probe>().StopAllRoutines(); },
                                             [&] { parent->SetActive(false), parent->SetActive(true); },
                                             [&] { parent->Destroy(); }};
    for (const auto& ending : endings) {
        Probe& probe = Awake();
        probe.StartRoutine(Act(&probe, ending));
        Step(3);
        // The endings add different disable, enable and destroy lines, so only the two lines that
        // matter are looked for.
        EXPECT_THAT(Told(), testing::AllOf(testing::Contains("P rest of step"),
                                           testing::Not(testing::Contains("P next step"))));
    }
}

TEST_F(Routines, DieWithTheirNodeWhileDelayedCallsSurviveIt) {
    Probe& probe = Awake();
    probe.StartRoutine(NoteAfter(&probe, Seconds(0.1)));
    probe.Invoke(0.1, [&] { probe.Note("once"); });
    probe.Invoke(0.1, [&] { probe.Note("cancelled"); }).Cancel();
    probe.Invoke(
        0.2, [&] { probe.Note("again"); }, 0.1);
    parent->SetActive(false);
    Told();

    // On a hidden node the routine does not run at all, not even up to its first wait: no "before"
    // turns up below.
    EXPECT_FALSE(probe.StartRoutine(NoteAfter(&probe, NextFrame())).IsRunning());
    // 18 frames are 0.3 seconds: "once" falls at 0.1 and "again" at 0.2 and 0.3. The 18 after
    // CancelInvokes add nothing.
    Step(18);
    probe.CancelInvokes();
    Step(18);
    EXPECT_THAT(Told(), ElementsAre("P once", "P again", "P again"));
}

Routine Nest(Probe* probe) {
    co_await NoteAfter(probe, NextFrame());
    // The exception leaves Act before it notes "rest of step" and passes through the awaiting
    // routine, which ends too; together they make a single error.
    co_await Act(probe, [] { throw std::runtime_error("a deliberate fault"); });
    probe->Note("past the fault");
}

TEST_F(Routines, NestAndEndWithOneErrorLineOnAFault) {
    Probe& probe = Awake();
    const RoutineHandle routine = probe.StartRoutine(Nest(&probe));
    Step(5);
    EXPECT_THAT(Told(), ElementsAre("P before", "P after"));
    EXPECT_FALSE(routine.IsRunning());
    expectedErrors = 1;
}

TEST_F(Lifecycle, EventsKeepOrderAndDuplicatesAndDispatchOverASnapshot) {
    Probe* first = &parent->Find<Probe>("A");
    Probe* second = &parent->Find<Probe>("B");
    Event<const std::string&> event;
    for (Probe* probe : {first, second, first}) event.Add(probe, &Probe::Note);

    // B is removed while "one" is being sent but still gets it, as the sending goes over the
    // listeners as they were at its start. Removing A later takes away one of its two entries, so
    // "two" reaches it once.
    On("A one", [&] { event.Remove(second, &Probe::Note); });
    event("one");
    event.Remove(first, &Probe::Note);
    event("two");
    EXPECT_THAT(Told(), ElementsAre("A one", "B one", "A one", "A two"));
}

// A screen that has stayed closed while others opened and closed gives its items back, and makes them
// anew when it is looked into or shown: its nodes and components stay, and so does all code told it.
TEST_F(Lifecycle, AClosedScreenIsRebuiltAsItWasLeft) {
    auto& display = static_cast<QuickDisplay&>(Service<Display>());
    const auto namedItems = [&](const QString& name) {
        const QList<NodeItem*> items = display.Window().contentItem()->findChildren<NodeItem*>();
        return std::ranges::count_if(items, [&](const NodeItem* item) { return item->name == name; });
    };
    Node& screens = Show("engine/Panels");
    Node& screen = screens.Find("S0");
    screen.SetActive(true);
    // The screen is changed in several ways that its file knows nothing of: a text, a position, a
    // child destroyed, a child added and a size within that child. Rebuilding has to bring back
    // all of them.
    screen.Find("Title").Set("text", std::string("told by code"));
    screen.Find("Title").SetPosition({30, -40});
    screen.Find("Gone").Destroy();
    Node& row = screen.Find("Rows").Instantiate("tests/engine/Lazy");
    row.Find("Inside").SetSize({64, 32});
    Step();
    screen.SetActive(false);
    // S0 is parked only after these other screens have come and gone, not as soon as it closes.
    for (const char* other : {"S1", "S2"}) {
        screens.Find(other).SetActive(true);
        screens.Find(other).SetActive(false);
    }
    EXPECT_EQ(display.ParkedPanels(), 1);
    // The two that remain belong to other screens. The count is the same after the rebuild below,
    // which shows that the destroyed node is not made again from the file.
    EXPECT_EQ(namedItems("Gone"), 2);
    EXPECT_EQ(namedItems("Inside"), 0);
    Told();

    // Told while parked, it remembers; looked into, it is made again.
    screen.Find("Title").Set("text", std::string("told while parked"));
    // Finding the node and setting its text leaves the panel parked; the size asked for next is
    // what has it rebuilt.
    EXPECT_EQ(display.RebuiltPanels(), 0);
    EXPECT_EQ(row.Find("Inside").Size(), (Vec2{64, 32}));
    EXPECT_EQ(display.RebuiltPanels(), 1);
    EXPECT_EQ(screen.Find("Title").Config<std::string>("text"), "told while parked");
    EXPECT_EQ(screen.Find("Title").Position(), (Vec2{30, -40}));
    EXPECT_EQ(namedItems("Gone"), 2);
    EXPECT_EQ(namedItems("Inside"), 1);

    screen.SetActive(true);
    // No create notice: the components are the old ones, and so is the row added by code.
    EXPECT_THAT(Told(), ElementsAre("S0 enable", "Lazy enable"));
    EXPECT_EQ(&screen.Find("Rows").Child(0), &row);
    EXPECT_FALSE(screen.TryFind("Gone"));
}

// A popup parked inside its screen, and then the screen too, are both made again when the popup shows.
TEST_F(Lifecycle, APopupInsideAParkedScreenIsMadeWithIt) {
    auto& display = static_cast<QuickDisplay&>(Service<Display>());
    Node& screens = Show("engine/Panels");
    Node& screen = screens.Find("S0");
    Node& popup = screen.Find("Popup");
    screen.SetActive(true);
    popup.SetActive(true);
    popup.Find("Inside").SetSize({20, 30});
    popup.SetActive(false);
    screen.SetActive(false);
    for (const char* other : {"S1", "S2"}) {
        screens.Find(other).SetActive(true);
        screens.Find(other).SetActive(false);
    }
    // The popup and the screen around it are parked as two panels, yet showing the popup makes
    // both again in a single rebuild.
    EXPECT_EQ(display.ParkedPanels(), 2);

    // The screen is still closed here, so the popup becomes live only once the screen is shown as
    // well.
    popup.SetActive(true);
    EXPECT_EQ(display.RebuiltPanels(), 1);
    screen.SetActive(true);
    EXPECT_EQ(popup.Find("Inside").Size(), (Vec2{20, 30}));
    EXPECT_TRUE(popup.Find("Inside").IsLive());
}

}  // namespace
}  // namespace Tarvelo
