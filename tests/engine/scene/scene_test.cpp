/*
 * Steps the engine frame by frame and checks what scenes, objects, components, routines, tweens
 * and events do, and in what order. Hooks and callbacks write words to one list kept in the
 * engine's state. A test steps the engine, takes that list and compares it with the order it
 * expects; taking it also empties it, so an expectation speaks only of what happened since the one
 * before. Other tests look at where objects stand, what they refer to and which components they
 * find.
 */
#include <gmock/gmock.h>

#include "engine/scene/object_template.h"
#include "engine/time/background.h"
#include "engine/time/tween.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Journal : std::vector<std::string> {};

void Note(std::string what) {
    EngineState<Journal>().push_back(std::move(what));
}

std::vector<std::string> TakeNotes() {
    return std::exchange(EngineState<Journal>(), {});
}

struct Witness : Component {
    void OnCreate() override { Note("create" + Tag); }
    void OnEnable() override { Note("enable" + Tag); }
    void OnFirstActive() override { Note("first" + Tag); }
    void OnFrame() override { Note("frame" + Tag); }
    void OnAfterFrame() override { Note("after" + Tag); }
    void OnDisable() override { Note("disable" + Tag); }
    void OnDestroy() override { Note("destroy" + Tag); }

    std::string Tag;
};

struct Link : Component {
    Ref<SceneObject> Target;
    Ref<Link> Partner;
};

/// A second base, which only dynamic_cast finds from a Component.
struct Tagged {
    virtual ~Tagged() = default;
};

struct TaggedLink : Link, Tagged {};

// The text is taken by value because a coroutine keeps its parameters in its own frame; a
// reference to the caller's temporary would dangle once the routine has waited.
StepRoutine NoteAfter(RoutineWait wait, std::string what) {
    co_await wait;
    Note(what);
}

using SceneTest = test::EngineTest;

TEST_F(SceneTest, AFrameRunsInOrder) {
    SceneObject& object = SceneObject::Create("Object");
    auto& witness = object.Add<Witness>();
    engine.On(FramePhase::Input).Add([] { Note("input"); });
    engine.On(FramePhase::Animation).Add([] { Note("animation"); });
    engine.On(FramePhase::Draw).Add([] { Note("draw"); });
    witness.StartRoutine(NoteAfter(WaitEndOfFrame(), "end"));
    witness.StartRoutine(NoteAfter(NextFrame(), "routine"));
    Tween::DelayedCall(0, [] { Note("tween"); });
    EngineState<Background>().Run([] { return "background"; }, Note);
    // The job has to be finished before the frame starts, or its note could fall into a later
    // frame and the order would vary from run to run.
    EngineState<Background>().WaitUntilIdle();
    // Asked for before the frame, yet the object lives through all of it: its last two notes come
    // after even the end-of-frame routine.
    object.Destroy();

    Step();

    EXPECT_THAT(TakeNotes(), ElementsAre("create", "enable", "input", "background", "first", "frame", "routine",
                                         "tween", "animation", "after", "draw", "end", "disable", "destroy"));
}

TEST_F(SceneTest, HooksWaitForTheBuilderAndForTheObjectToBeActive) {
    SceneObject& object = ObjectTemplate("Panel", [](SceneObject& panel) {
                              // The tag is set only after Add has returned, so the note "create
                              // shown" proves that OnCreate waited for the builder.
                              panel.Add<Witness>().Tag = " shown";
                              SceneObject& hidden = panel.AddChild("Hidden");
                              hidden.Add<Witness>().Tag = " hidden";
                              hidden.SetActive(false);
                          }).Instantiate();
    EXPECT_THAT(TakeNotes(), ElementsAre("create shown", "enable shown"));

    object.Destroy();
    object.SetActive(false);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("disable shown", "destroy shown"));
}

TEST_F(SceneTest, NothingPendingOutlivesAnUnloadedScene) {
    Event<> event;
    Ref<Link> link;
    auto& scenes = EngineState<Scenes>();
    scenes.Register("Battle", [&](Scene& scene) { link = scene.AddObject("Fighter").Add<Link>(); });
    scenes.Load("Battle");
    Step();

    link->StartRoutine(NoteAfter(WaitSeconds(1), "routine"));
    event.Add(link, [](Link&) { Note("listener"); });
    Tween::DelayedCall(1, WeakBind(link, [](Link&) { Note("call"); }));
    const Tween move = Tween::Move(link->Object(), kUp, 1).OnComplete([] { Note("tween"); });
    const AsyncOperation unload = scenes.Unload("Battle");
    // Two seconds outlast each of the one-second waits above, so whatever had survived the unload
    // would have left a note.
    StepSeconds(2);
    event();

    EXPECT_TRUE(unload.Succeeded());
    EXPECT_FALSE(link);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(SceneTest, AnUnknownSceneFailsToLoad) {
    const test::LogCapture log;
    const AsyncOperation load = EngineState<Scenes>().Load("Nowhere");
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_FALSE(load.Succeeded());
    EXPECT_EQ(log.Count("Nowhere"), 1);
}

TEST_F(SceneTest, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
    SceneObject& outsider = SceneObject::Create("Outsider");
    SceneObject& original = SceneObject::Create("Row");
    auto& top = original.Add<Link>();
    auto& inner = original.AddChild("Icon").Add<Link>();
    // The two links point at each other across parent and child, so the copy must redirect
    // references both down and up its own tree.
    top.Target = inner.Object();
    top.Partner = inner;
    inner.Target = outsider;
    inner.Partner = top;

    SceneObject& copy = original.Copy();
    original.Destroy();
    Step();

    EXPECT_EQ(copy.Get<Link>()->Target, copy.Find("Icon"));
    EXPECT_EQ(copy.Get<Link>()->Partner, copy.Find<Link>("Icon"));
    EXPECT_EQ(copy.Find<Link>("Icon")->Partner, copy.Get<Link>());
    EXPECT_EQ(copy.Find<Link>("Icon")->Target, &outsider);
}

TEST_F(SceneTest, AComponentIsFoundByItsClassItsBasesAndItsOtherBasesWhateverWasAskedBefore) {
    // What one class was found not to be says nothing of another, nor of a copy of an object.
    SceneObject& plain = SceneObject::Create("Plain");
    plain.Add<Witness>();
    plain.Add<Link>();
    // Asked before this test has made any such component, so that a remembered miss would spoil
    // the answers below.
    EXPECT_EQ(plain.Get<Tagged>(), nullptr);
    EXPECT_EQ(plain.Get<TaggedLink>(), nullptr);

    SceneObject& tagged = SceneObject::Create("Tagged");
    tagged.Add<Witness>();
    auto& link = tagged.Add<TaggedLink>();
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(tagged.Get<Tagged>(), static_cast<Tagged*>(&link));
        EXPECT_EQ(tagged.Get<Link>(), &link);
        EXPECT_EQ(plain.Get<Tagged>(), nullptr);
        EXPECT_NE(plain.Get<Link>(), nullptr);
    }
    SceneObject& copy = tagged.Copy();
    EXPECT_NE(copy.Get<Tagged>(), nullptr);
    EXPECT_EQ(copy.Get<Tagged>(), copy.Get<TaggedLink>());
    EXPECT_EQ(plain.Copy().Get<Tagged>(), nullptr);
}

TEST_F(SceneTest, ChildrenFollowTheirParentInALeftHandedSpace) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.AddChild("Child");
    child.SetLocalPosition(kForward);
    EXPECT_EQ(child.Position(), kForward);

    parent.SetLocal({10, 0, 0}, FromEuler({0, 90, 0}), Vector3(2));
    // One unit forward is doubled by the scale, turned by 90 degrees onto the x axis and added to
    // the parent's 10, which makes 12.
    EXPECT_LT(glm::distance(child.Position(), Vector3(12, 0, 0)), 1e-5f);
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(12, 0, 0)), 1e-5f);

    child.SetEulerAngles({30, 200, 10});
    EXPECT_LT(child.Forward().y, 0);
    EXPECT_LT(glm::distance(child.EulerAngles(), Vector3(30, 200, 10)), 1e-2f);
}

TEST_F(SceneTest, RoutinesNestAndEndWhenTheirObjectIsHidden) {
    auto& link = SceneObject::Create("Object").Add<Link>();
    // The object comes in as a parameter, not a capture: captures live in the lambda, a temporary
    // gone after this statement, while parameters are copied into the coroutine's frame.
    const RoutineHandle routine = link.StartRoutine([](SceneObject* object) -> StepRoutine {
        Note("at once");
        co_await NoteAfter(WaitFrames(2), "inner");
        // Hiding the object ends its routines, but code already running goes on to its next
        // co_await, and showing the object again does not revive them.
        object->SetActive(false);
        object->SetActive(true);
        Note("up to the next wait");
        co_await NextFrame();
        Note("never");
    }(&link.Object()));

    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("at once"));
    Step(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("inner", "up to the next wait"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, SequencesAndLoopsFollowGameTimeAndDelayedCallsRealTime) {
    SceneObject& object = SceneObject::Create("Object");
    Tween::Sequence()
        .Append(Tween::Move(object, {4, 0, 0}, 1).SetEase(Ease::Linear))
        .AppendCallback([] { Note("turn"); })
        .AppendInterval(1)
        .Append(Tween::Move(object, {4, 0, 8}, 2).SetEase(Ease::Linear));
    float swing = 0;
    Tween::Value(0.0f, 10.0f, 2, [&](float value) { swing = value; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tween::DelayedCall(4, [] { Note("real"); });

    engine.Step(3.5f);
    // The z move runs from second 2 to 4, after the x move and the pause, so at 3.5 z is 8 * 0.75
    // = 6.
    EXPECT_EQ(object.Position(), Vector3(4, 0, 6));
    // The second loop runs backwards: 1.5 of its 2 seconds have taken 7.5 off the 10.
    EXPECT_FLOAT_EQ(swing, 2.5f);

    // Game time stands still from here, but the delayed call counts real time and is due once 3.5
    // + 1 seconds have passed its 4.
    Clock::SetTimeScale(0);
    engine.Step(1);
    EXPECT_EQ(object.Position(), Vector3(4, 0, 6));
    EXPECT_THAT(TakeNotes(), ElementsAre("turn", "real"));
}

TEST_F(SceneTest, ListenersMayComeAndGoWhileAnEventFires) {
    auto event = std::make_unique<Event<>>();
    ListenerId second{};
    event->Add([&] {
        event->Remove(second);
        event->Add([&] {
            Note("late");
            event.reset();
        });
        Note("first");
    });
    second = event->Add([] { Note("second"); });

    (*event)();
    // A listener removed during a firing is skipped, and one added during it waits for the next.
    // In the second firing the removal names a listener already gone, and the late listener
    // destroys the event while it is still firing.
    EXPECT_THAT(TakeNotes(), ElementsAre("first"));
    (*event)();
    EXPECT_THAT(TakeNotes(), ElementsAre("first", "late"));
}

}  // namespace
}  // namespace tavo
