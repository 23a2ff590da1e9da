/*
 * Drives routines, which are coroutines owned by a component, through the frames of a fixed-step
 * runtime. Starting one runs its body up to the first wait; after that the runtime resumes it
 * following the updates of a frame, once its wait is over. The tests follow a routine to its end
 * by return, stop, exception or loss of its host, and count destroyed frame locals to show when
 * the coroutine frame is released. Later tests start routines from awake, replace the scene during
 * an update, and let a routine outlive the object that asked for it.
 */
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The journal stays null unless a test sets it, so updates are recorded only where their order
// relative to routine steps matters.
struct Host : zv::Component {
    std::vector<std::string>* journal = nullptr;
    void update() override {
        if (journal != nullptr) {
            journal->push_back("update");
        }
    }
};

// Counts destructions of the locals of a routine frame.
struct Sentinel {
    int* count;
    explicit Sentinel(int& c) : count(&c) {}
    // A copy would add a second destruction for the same frame, so copying is ruled out and one
    // count means one released frame.
    Sentinel(const Sentinel&) = delete;
    ~Sentinel() { ++*count; }
};

class RoutineTest : public ::testing::Test {
protected:
    // Declaration order matters: the runtime takes its paths from the directory, and the host is
    // created in the runtime's scene. Destruction runs the other way, so the runtime is gone
    // before its directory.
    zv::test::TempDir dir;
    zv::Runtime rt{zv::RuntimeOptions::fixed(dir.str() + "/data", dir.str())};
    Host& host = rt.scene().create("Host").addComponent<Host>();
};

TEST_F(RoutineTest, FixedStepFramesLastExactlyOneSixtieth) {
    rt.run(60);
    EXPECT_EQ(rt.time().frameCount(), 60u);
    EXPECT_FLOAT_EQ(rt.time().deltaTime(), 1.0f / 60.0f);
    // Sixty steps of 1/60 add up to one second, with a small tolerance for the rounding of the
    // sum.
    EXPECT_NEAR(rt.time().time(), 1.0, 1e-12);
    EXPECT_NEAR(rt.time().unscaledTime(), 1.0, 1e-12);
    EXPECT_EQ(rt.time().targetFrameRate(), 60);
}

zv::Routine steps(std::vector<std::string>& j) {
    j.push_back("begin");
    co_await zv::nextFrame();
    j.push_back("after next frame");
    co_await zv::nextFrame();
    j.push_back("end");
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOnceAfterEachFrameUpdate) {
    std::vector<std::string> j;
    host.journal = &j;
    rt.tick(); // host started
    // The first tick may already have journalled an update, which would spoil the exact
    // comparisons below.
    j.clear();
    zv::RoutineHandle h = host.startRoutine(steps(j));
    // No tick has passed since the start, so "begin" can only come from startRoutine itself
    // running the body to its first wait.
    EXPECT_EQ(j, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(h.running());
    EXPECT_TRUE(rt.anyRoutineWaiting());
    rt.tick();
    rt.tick();
    // In each tick the host's update comes first and the routine resumes after it. Two waits need
    // two ticks, and the second resumption runs to the end.
    EXPECT_EQ(j,
              (std::vector<std::string>{"begin", "update", "after next frame", "update", "end"}));
    EXPECT_FALSE(h.running());
    EXPECT_FALSE(rt.anyRoutineWaiting());
}

zv::Routine waitSeconds(double s, int& resumedAtFrame, zv::Runtime& rt) {
    co_await zv::seconds(s);
    resumedAtFrame = static_cast<int>(rt.time().frameCount());
}

TEST_F(RoutineTest, SecondsAndConditionsWaitForFrameTime) {
    rt.tick();
    int at3 = -1;
    int atZero = -1;
    const int startFrame = static_cast<int>(rt.time().frameCount());
    host.startRoutine(waitSeconds(3.0, at3, rt));
    host.startRoutine(waitSeconds(0.0, atZero, rt));
    bool flag = false;
    bool passed = false;
    // The flags are passed as parameters because a coroutine keeps its parameters in its frame.
    // Captures of this outer lambda would live in the temporary closure, which is gone before the
    // first resumption.
    host.startRoutine([](bool& f, bool& p) -> zv::Routine {
        co_await zv::until([&] { return f; });
        p = true;
    }(flag, passed));
    // Three seconds at 1/60 per frame are 180 frames. After 179 the clock has advanced by about
    // 2.983 seconds, so the wait must still hold, and the next tick must end it despite rounding.
    rt.run(179);
    EXPECT_EQ(at3, -1);
    // A wait of zero seconds still suspends once and resumes in the following frame.
    EXPECT_EQ(atZero, startFrame + 1);
    EXPECT_FALSE(passed);
    flag = true;
    rt.tick();
    EXPECT_EQ(at3, startFrame + 180);
    EXPECT_TRUE(passed);
}

// Loops without end, so its local is destroyed only when something outside destroys the suspended
// frame.
zv::Routine holdsSentinel(int& destroyed) {
    Sentinel s(destroyed);
    for (;;) {
        co_await zv::nextFrame();
    }
}

TEST_F(RoutineTest, DestroyingOrDeactivatingTheHostDestroysItsRoutines) {
    int destroyed = 0;
    auto h1 = host.startRoutine(holdsSentinel(destroyed));
    rt.run(3);
    // Deactivation destroys the suspended frame at once, without waiting for a tick. Activating
    // the host again doesn't bring the routine back; it takes a new start.
    host.gameObject().setActive(false);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(h1.running());

    host.gameObject().setActive(true);
    auto h2 = host.startRoutine(holdsSentinel(destroyed));
    rt.tick();
    zv::destroy(host.gameObject());
    EXPECT_EQ(destroyed, 2); // at once, not at the end of the frame
    EXPECT_FALSE(h2.running());
    EXPECT_FALSE(rt.anyRoutineWaiting());
    rt.tick();

    // An inactive host refuses new routines.
    auto& idle = rt.scene().create("Idle").addComponent<Host>();
    idle.gameObject().setActive(false);
    // A refused start returns a handle that tests false and leaves nothing registered with the
    // host or the runtime.
    EXPECT_FALSE(idle.startRoutine(holdsSentinel(destroyed)));
    EXPECT_EQ(idle.routineCount(), 0u);
    EXPECT_FALSE(rt.anyRoutineWaiting());
}

zv::Routine destroysOwnHost(zv::Component& self, int& destroyed, bool& after) {
    Sentinel s(destroyed);
    co_await zv::nextFrame();
    zv::destroy(self.gameObject());
    after = true; // still running: the frame is released once this routine suspends or ends
    // The host is gone by now, so this wait is never resumed. If it were, the flag would turn
    // false and the test would notice.
    co_await zv::nextFrame();
    after = false;
}

TEST_F(RoutineTest, RoutineThatDestroysItsHostFinishesItsStepSafely) {
    int destroyed = 0;
    bool after = false;
    host.startRoutine(destroysOwnHost(host, destroyed, after));
    // The first frame resumes the routine, which destroys its host and suspends again, releasing
    // its frame. The other two frames would expose a wrong resumption or a second release.
    rt.run(3);
    EXPECT_TRUE(after);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(rt.scene().root().childCount(), 0u);
}

// The condition is taken by value and moved into the wait, so it lives in the coroutine frame.
// Stopping the routine from inside the condition thus threatens the very closure that is running.
zv::Routine waitsFor(std::function<bool()> condition, int& destroyed, std::string& after) {
    Sentinel s(destroyed);
    co_await zv::until(std::move(condition));
    after = "resumed";
}

// A wait condition is user code too: while it is checked it may stop its own routine, take its
// host down or throw. The check must finish on live memory, the routine must not resume, and
// the frame goes on.
TEST_F(RoutineTest, WaitConditionThatStopsDestroysOrThrowsEndsOnlyItsRoutine) {
    enum class Does { StopsItsRoutine, DestroysTheHost, Throws };
    for (Does does : {Does::StopsItsRoutine, Does::DestroysTheHost, Does::Throws}) {
        SCOPED_TRACE(static_cast<int>(does));
        auto& h = rt.scene().create("Waiter").addComponent<Host>();
        // One of the cases destroys the object during the loop, so the clean-up at the end goes
        // through a reference that becomes null instead of through h.
        zv::ObjectRef waiter(h.gameObject());
        rt.tick();
        int destroyed = 0;
        std::string first, second;
        int checks = 0;
        zv::RoutineHandle self;
        // The text of 64 characters is normally too long to be stored inside the string object, so
        // reading it after the stop touches both the closure and its separate buffer. A memory
        // checker would report either one if it had been freed early.
        auto condition = [&, does, tag = std::string(64, 'x')] {
            if (++checks == 2) {
                if (does == Does::DestroysTheHost) {
                    zv::destroy(h.gameObject());
                } else if (does == Does::StopsItsRoutine) {
                    self.stop();
                } else {
                    throw std::runtime_error("bad condition");
                }
            }
            return !tag.empty() && checks >= 2; // reads its own capture after the stop
        };
        self = h.startRoutine(waitsFor(condition, destroyed, first));
        zv::RoutineHandle other = h.startRoutine(waitsFor([] { return false; }, destroyed, second));
        std::vector<std::string> lines;
        {
            zv::test::LogCapture log;
            rt.tick(); // first check: keeps waiting
            rt.tick(); // second check: stops, destroys or throws
            lines = log.messages();
        }
        EXPECT_EQ(first, "");
        EXPECT_FALSE(self.running());
        // Losing the host ends both of its routines, hence 2. A stop or an exception ends just the
        // one whose condition did it, and the other keeps waiting.
        EXPECT_EQ(destroyed, does == Does::DestroysTheHost ? 2 : 1);
        EXPECT_EQ(other.running(), does != Does::DestroysTheHost);
        EXPECT_EQ(lines.size(), does == Does::Throws ? 1u : 0u);
        if (does == Does::Throws && !lines.empty()) {
            EXPECT_NE(lines[0].find("bad condition"), std::string::npos) << lines[0];
        }
        rt.tick();
        EXPECT_EQ(second, "");
        // In the case that destroyed the host, the reference is already null here, so destroy must
        // accept that.
        zv::destroy(waiter);
        rt.tick();
    }
}

zv::Routine throws() {
    co_await zv::nextFrame();
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, StoppedAndThrowingRoutinesEnd) {
    int destroyed = 0;
    auto h = host.startRoutine(holdsSentinel(destroyed));
    h.stop();
    EXPECT_EQ(destroyed, 1);
    std::vector<std::string> lines;
    {
        zv::test::LogCapture log;
        host.startRoutine(throws());
        // The first frame resumes the routine into its throw; the second shows that it is not
        // resumed or logged again.
        rt.run(2);
        lines = log.messages();
    }
    EXPECT_FALSE(rt.anyRoutineWaiting());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("boom"), std::string::npos);
}

} // namespace

namespace {

struct AwakeStarter : zv::Component {
    int steps = 0;
    zv::Routine count() {
        for (;;) {
            ++steps;
            co_await zv::nextFrame();
        }
    }
    void awake() override { startRoutine(count()); }
};

// Loads another scene from inside a frame call, destroying its own object on the way.
struct SceneSwitcher : zv::Component {
    // Runs once, because the switcher's own object belongs to the scene that is replaced.
    void update() override { scene().loadScene("Next"); }
};

TEST_F(RoutineTest, RoutinesMayStartInAwakeAndScenesMayBeReplacedFromAFrameCall) {
    auto& s = rt.scene().create("S").addComponent<AwakeStarter>();
    rt.run(2);
    // One step runs inside awake, during addComponent, and one after each of the two frames.
    EXPECT_EQ(s.steps, 3);

    rt.scene().registerScene("Next", [](zv::Scene& sc) { sc.create("Fresh"); });
    rt.scene().create("Switch").addComponent<SceneSwitcher>();
    rt.run(2);
    EXPECT_EQ(rt.scene().sceneName(), "Next");
    ASSERT_EQ(rt.scene().root().childCount(), 1u);
    EXPECT_EQ(rt.scene().root().child(0)->name(), "Fresh");
    // The endless routine begun in awake must disappear with its scene, or it would still be
    // waiting here.
    EXPECT_FALSE(rt.anyRoutineWaiting());
}

} // namespace

namespace {

// A screen starts a routine on a long-lived controller; the routine outlives the screen.
struct Screen : zv::Component {
    // The routine belongs to the controller on which it is started, not to this screen. Its body
    // uses just the counter passed by reference and nothing of the screen, so it can go on after
    // the screen is destroyed.
    void openOn(zv::Component& controller, int& ticks) {
        controller.startRoutine([](int& t) -> zv::Routine {
            for (int i = 0; i < 5; ++i) {
                co_await zv::nextFrame();
                ++t;
            }
        }(ticks));
    }
};

TEST_F(RoutineTest, RoutineOnALongLivedHostOutlivesTheScreenThatStartedIt) {
    auto& screen = rt.scene().create("Screen").addComponent<Screen>();
    int ticks = 0;
    screen.openOn(host, ticks);
    rt.tick();
    zv::destroy(screen.gameObject());
    // One step ran before the screen went. Ten more frames are plenty for the other four, and the
    // count stops at 5 because the loop ends.
    rt.run(10);
    EXPECT_EQ(ticks, 5);
}

} // namespace
