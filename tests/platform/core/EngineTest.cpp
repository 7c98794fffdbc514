/*
 * A test world is stepped frame by frame to pin down when engine changes become visible: hooks,
 * activation, finds, routines, delayed calls, scene loads and work posted from another thread.
 * Small behaviours record what happens to them, either in their own fields or, for Recorder, in a
 * log that the fixture owns and publishes through a global pointer. Many tests clear that log or
 * step once first, so that start-up hooks don't mix with what is being checked. Assertions placed
 * before a step check immediate effects, those after it check what the frame did.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using testing_support::TestWorld;

namespace {

// Points at the running test's log and is null between tests, when note() drops its entry.
std::vector<std::string>* gLog = nullptr;

struct Recorder : Behaviour {
    std::string id;
    explicit Recorder(std::string i = "r") : id(std::move(i)) {}
    void note(const char* what) {
        if (gLog)
            gLog->push_back(id + "." + what);
    }
    void initialise() override { note("initialise"); }
    void onEnabled() override { note("enabled"); }
    void beforeFirstFrame() override { note("first"); }
    void everyFrame() override { note("frame"); }
    void onDisabled() override { note("disabled"); }
    void onDestroyed() override { note("destroyed"); }
};

// Makes a new object from its everyFrame on the first frame.
struct Spawner : Behaviour {
    bool done = false;
    // Without the done flag each frame would add another child, and the expected log would not
    // hold.
    void everyFrame() override {
        if (done)
            return;
        done = true;
        engine().createObject("child").addComponent<Recorder>("b");
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    // Runs before the members are destroyed, so a hook fired while the world goes down finds a
    // null log and writes nothing.
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> log;
    TestWorld world;
};

TEST_F(EngineTest, HooksRunInOrderAndObjectsMadeMidFrameStartNextFrame) {
    auto& a = world->createObject("a");
    a.addComponent<Recorder>("a");
    a.addComponent<Spawner>();
    world.step(2);
    // The first frame ends with b being initialised and enabled as soon as the Spawner adds it.
    // The second opens with b.first ahead of a.frame: waiting first-frame hooks run before the
    // frame hooks, even those of older objects.
    std::vector<std::string> want = {"a.initialise", "a.enabled",    "a.first",
                                     "a.frame",      "b.initialise", "b.enabled",
                                     "b.first",      "a.frame",      "b.frame"};
    EXPECT_EQ(log, want);
}

TEST_F(EngineTest, DeactivatingParentDisablesChildrenAndReactivatingEnables) {
    auto& parent = world->createObject("p");
    auto& child = world->createObject("c", &parent);
    child.addComponent<Recorder>("c");
    world.step();
    log.clear();
    parent.setActive(false);
    // Checked before any step: the child follows its parent's state at once.
    EXPECT_FALSE(child.activeInScene());
    world.step();
    parent.setActive(true);
    world.step();
    // The step taken while inactive leaves no c.frame, and enabling again does not repeat c.first.
    std::vector<std::string> want = {"c.disabled", "c.enabled", "c.frame"};
    EXPECT_EQ(log, want);
}

TEST_F(EngineTest, DestroyIsImmediateForFindsAndHooksAndHandlesReadEmpty) {
    auto& o = world->createObject("gone");
    auto& r = o.addComponent<Recorder>("g");
    Handle<Recorder> h(&r);
    world.step();
    log.clear();
    world->destroy(&o);
    // Both checks come before the next step, so neither the find nor the handle may wait for the
    // end of the frame.
    EXPECT_EQ(world->find("gone"), nullptr);
    EXPECT_FALSE(h);
    world.step();
    // The step after the destroy adds no g.frame, and disabled comes before destroyed.
    std::vector<std::string> want = {"g.disabled", "g.destroyed"};
    EXPECT_EQ(log, want);
}

TEST_F(EngineTest, FindByPathAndTagRespectsActivity) {
    auto& a = world->createObject("panel");
    auto& b = world->createObject("row", &a);
    auto& other = world->createObject("panel2");
    auto& b2 = world->createObject("row", &other);
    b2.setTag("Row");
    EXPECT_EQ(world->find("panel2/row"), &b2);
    // A bare name also matches an object below a root. Of the two rows the one made first is
    // returned, while the path above picks out the second.
    EXPECT_EQ(world->find("row"), &b);
    other.setActive(false);
    // The row's own flag was not touched; an inactive parent is enough to hide it from the path
    // and tag finds.
    EXPECT_EQ(world->find("panel2/row"), nullptr);
    EXPECT_EQ(world->findIncludingInactive("panel2/row"), &b2);
    EXPECT_EQ(world->findWithTag("Row"), nullptr);
    other.setActive(true);
    EXPECT_EQ(world->findWithTag("Row"), &b2);
}

// Its marks show how far a routine got before it waited or was stopped.
struct Waiter : Behaviour {
    std::vector<std::string> marks;
    RoutineRef ref;
    Routine waitSeconds() {
        marks.push_back("start");
        co_await seconds(1.0);
        marks.push_back("after 1s");
        co_await nextFrame();
        marks.push_back("next frame");
    }
    Routine endFrame() {
        co_await endOfFrame();
        marks.push_back("end of frame " + std::to_string(engine().frameCount()));
    }
};

TEST_F(EngineTest, ScaledWaitPausesAtTimeScaleZeroAndRealTimeGoesOn) {
    auto& w = world->createObject("w").addComponent<Waiter>();
    world.step();
    w.startRoutine(w.waitSeconds());
    world->setTimeScale(0);
    // Three seconds go by for the loop, but the one-second wait counts scaled time and does not
    // move.
    world.runFor(3);
    EXPECT_EQ(w.marks, std::vector<std::string>{"start"});
    world->setTimeScale(1);
    // The extra 0.05 s leaves room for the nextFrame wait that follows the one-second wait, which
    // brings the third mark.
    world.runFor(1.05);
    EXPECT_EQ(w.marks.size(), 3u);
}

TEST_F(EngineTest, EndOfFrameRoutineResumesInTheSameFrame) {
    auto& w = world->createObject("w").addComponent<Waiter>();
    world.step();
    w.startRoutine(w.endFrame());
    auto frame = world->frameCount();
    world.step();
    ASSERT_EQ(w.marks.size(), 1u);
    // The count was read before the step, so frame + 1 means the routine resumed inside that very
    // step, after the counter had gone up.
    EXPECT_EQ(w.marks[0], "end of frame " + std::to_string(frame + 1));
}

TEST_F(EngineTest, RoutinesStopOnDestroyAndOnDeactivation) {
    auto& o1 = world->createObject("o1");
    auto& w1 = o1.addComponent<Waiter>();
    auto& o2 = world->createObject("o2");
    auto& w2 = o2.addComponent<Waiter>();
    world.step();
    auto r1 = w1.startRoutine(w1.waitSeconds());
    auto r2 = w2.startRoutine(w2.waitSeconds());
    // One routine is ended by destroying its object and the other by deactivation, both without a
    // step in between. The status objects returned by startRoutine are still read afterwards.
    world->destroy(&o1);
    o2.setActive(false);
    EXPECT_TRUE(r1->isDone());
    EXPECT_TRUE(r2->isDone());
    o2.setActive(true);
    world.runFor(2);
    // Two seconds would outlast the wait, so activating again does not revive the routine. The
    // "start" mark also shows that startRoutine runs the body up to its first co_await straight
    // away.
    EXPECT_EQ(w2.marks, std::vector<std::string>{"start"});
    EXPECT_EQ(world->routineCount(), 0u);
}

struct Caller : Behaviour {
    int once = 0, repeat = 0;
    void hit() { ++once; }
    void tick() { ++repeat; }
};

TEST_F(EngineTest, DelayedAndRepeatingCallsAndCancel) {
    auto& c = world->createObject("c").addComponent<Caller>();
    c.callLater(&Caller::hit, 0.5);
    c.callRepeating(&Caller::tick, 0.0, 0.001); // shorter than a frame: once per frame
    EXPECT_TRUE(c.hasPendingCall(&Caller::hit));
    // After 10 frames the half second is not up, and the repeating call has run once in each.
    // After 21 more it has run 31 times, and the count stays there once cancelled.
    world.step(10);
    EXPECT_EQ(c.once, 0);
    EXPECT_EQ(c.repeat, 10);
    world.step(21);
    EXPECT_EQ(c.once, 1);
    EXPECT_FALSE(c.hasPendingCall(&Caller::hit));
    c.cancelCalls(&Caller::tick);
    world.step(5);
    EXPECT_EQ(c.repeat, 31);
    EXPECT_FALSE(c.hasPendingCall());
}

// The first instance claims inst and outlives scene loads. A later one finds inst taken, destroys
// its own object and returns before it can claim anything.
struct Survivor : Behaviour {
    static inline Handle<Survivor> inst;
    int loads = 0;
    void initialise() override {
        if (inst && inst.get() != this) {
            engine().destroy(&object());
            return;
        }
        inst = this;
        object().setSurviveLoads();
    }
    void onSceneLoaded() override { ++loads; }
};

TEST_F(EngineTest, BackgroundLoadHoldsAtExactlyPointNineThenSwitches) {
    int builtB = 0;
    world->sceneRegistry().add("A", [](Engine& e) { e.createObject("inA"); });
    world->sceneRegistry().add("B", [&](Engine& e) {
        ++builtB;
        e.createObject("inB");
    });
    ASSERT_TRUE(world->loadSceneNow("A"));
    world.step();
    auto loading = world->loadSceneInBackground("B");
    EXPECT_EQ(loading->progress(), 0.f);
    world.step();
    // Compared exactly, not within a tolerance: progress must be the float 0.9f and stay there
    // until activation is allowed.
    EXPECT_EQ(loading->progress(), 0.9f);
    world.step(5);
    EXPECT_EQ(loading->progress(), 0.9f);
    EXPECT_EQ(builtB, 0); // built only at activation
    EXPECT_EQ(world->sceneName(), "A");
    loading->allowActivation = true;
    world.step();
    EXPECT_EQ(world->sceneName(), "B");
    EXPECT_TRUE(loading->isDone());
    EXPECT_EQ(world->find("inA"), nullptr);
    EXPECT_NE(world->find("inB"), nullptr);
}

TEST_F(EngineTest, UnknownSceneIsLoggedAndIgnored) {
    world->sceneRegistry().add("A", [](Engine& e) { e.createObject("inA"); });
    world->loadSceneNow("A");
    EXPECT_FALSE(world->loadScene("Nowhere"));
    auto l = world->loadSceneInBackground("Nowhere");
    // Activation is allowed here, so a load still waiting for permission can't explain why scene A
    // stays.
    l->allowActivation = true;
    world.step(3);
    EXPECT_EQ(world->sceneName(), "A");
    EXPECT_TRUE(l->failed());
    EXPECT_TRUE(world.log.contains("Nowhere"));
}

TEST_F(EngineTest, SurvivingObjectKeepsOneCopyAcrossLoads) {
    // The handle is static and outlives a test, so it is cleared before the first load.
    Survivor::inst = nullptr;
    world->sceneRegistry().add(
        "S", [](Engine& e) { e.createObject("keeper").addComponent<Survivor>(); });
    world->loadSceneNow("S");
    auto* first = Survivor::inst.get();
    ASSERT_NE(first, nullptr);
    world->loadScene("S");
    world.step(2);
    EXPECT_EQ(Survivor::inst.get(), first);
    int keepers = 0;
    for (auto* r : world->roots())
        keepers += r->name() == "keeper";
    EXPECT_EQ(keepers, 1);
    // One count is for the load that created it and one for the second load, in which the new
    // keeper destroyed itself.
    EXPECT_EQ(first->loads, 2);
}

TEST_F(EngineTest, PostRunsOnTheLoopFromAnotherThread) {
    int ran = 0;
    std::thread t([&] { world->post([&] { ++ran; }); });
    t.join();
    // The thread has already been joined, so a zero here shows that post() queued the work and did
    // not run it on the caller's thread.
    EXPECT_EQ(ran, 0);
    world.step();
    EXPECT_EQ(ran, 1);
}

struct Awaiter : Behaviour {
    bool finished = false;
    std::shared_ptr<RoutineStatus> op = std::make_shared<RoutineStatus>();
    Routine run() {
        co_await op;
        finished = true;
    }
};

TEST_F(EngineTest, AnythingWithIsDoneCanBeAwaited) {
    auto& a = world->createObject("a").addComponent<Awaiter>();
    world.step();
    a.startRoutine(a.run());
    world.step(3);
    EXPECT_FALSE(a.finished);
    // Setting the flag is all that happens; nothing notifies the engine, yet the routine goes on
    // in the next step.
    a.op->done = true;
    world.step();
    EXPECT_TRUE(a.finished);
}

} // namespace
