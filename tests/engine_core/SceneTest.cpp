/*
 * Drives a scene of game objects and components through its public calls and checks what can be
 * seen from outside: the order of hooks, the shape of the tree, names, lookups and logged errors.
 * Small component types defined beside the tests act as probes; the recording one appends each
 * hook to a vector owned by the test, which is then compared whole, so a missing, extra or
 * misplaced hook fails. Time passes only when a test calls the frame helper, which runs starts,
 * then updates, then the end-of-frame cleanup. Effects checked without such a call must therefore
 * happen immediately.
 */
#include "engine/scene/Scene.h"
#include "engine/platform/Log.h"
#include "engine/scene/SingleInstance.h"
#include "engine/scene/Template.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using zv::GameObject;
using zv::Scene;

// Writes "<name>.<hook>" into a shared journal for every lifecycle hook.
struct Recorder : zv::Component {
    // Not owned: the vector has to outlive the component, since every hook writes through this
    // pointer.
    std::vector<std::string>* journal;
    std::string tag;
    Recorder(std::vector<std::string>& j, std::string t) : journal(&j), tag(std::move(t)) {}
    void note(const char* hook) { journal->push_back(tag + "." + hook); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// One engine frame in the order the tests rely on. Starts come before updates, so a new component
// gets both in its first frame, and endFrame comes last, so objects destroyed during the hooks
// stay in memory until those hooks have returned.
void frame(Scene& s) {
    s.runStarts();
    s.runUpdates();
    s.endFrame();
}

TEST(SceneLifecycle, HooksRunInEngineOrderThroughActivationAndDestruction) {
    // Declared before the scene and so destroyed after it; a hook run while the scene is torn down
    // would still have a live journal to write to.
    std::vector<std::string> j;
    Scene s;
    GameObject& a = s.create("A");
    a.addComponent<Recorder>(j, "a");
    GameObject& b = a.createChild("B");
    b.addComponent<Recorder>(j, "b");
    // No frame has run yet, so awake and enable come from adding the component, while start waits
    // for the first frame.
    EXPECT_EQ(j, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable"}));

    j.clear();
    frame(s);
    frame(s);
    // Both starts precede the first update, so an update may rely on what another component's
    // start has set up. The second frame adds updates only.
    EXPECT_EQ(j, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update", "a.update",
                                           "b.update"}));

    j.clear();
    a.setActive(false);
    frame(s);
    // Switching off the parent disables the child as well, but the child's own flag stays set,
    // which is why activeInHierarchy and activeSelf differ below.
    EXPECT_EQ(j, (std::vector<std::string>{"a.disable", "b.disable"}));
    EXPECT_FALSE(b.activeInHierarchy());
    EXPECT_TRUE(b.activeSelf());

    j.clear();
    b.setActive(false);
    a.setActive(true); // b stays inactive by its own flag
    frame(s);
    EXPECT_EQ(j, (std::vector<std::string>{"a.enable", "a.update"}));

    j.clear();
    zv::ObjectRef refB = b;
    zv::Ref<Recorder> recA = a.getComponent<Recorder>();
    // The parent is active again, so enable runs inside this call, with no second awake.
    b.setActive(true);
    zv::destroy(a);
    // The whole subtree is disabled before anything in it is destroyed, parent before child in
    // both passes, so no onDestroy runs while another component of the subtree is still enabled.
    EXPECT_EQ(j, (std::vector<std::string>{"b.enable", "a.disable", "b.disable", "a.destroy",
                                           "b.destroy"}));
    EXPECT_EQ(s.root().childCount(), 0u); // out of the parent at once
    EXPECT_TRUE(refB == nullptr);
    EXPECT_FALSE(recA);
    // Two objects were destroyed but one entry waits, because the subtree is queued under its top
    // object. References already read as null, although the memory is released only by endFrame.
    EXPECT_EQ(s.pendingFreeCount(), 1u);
    j.clear();
    frame(s);
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(s.pendingFreeCount(), 0u);
}

TEST(SceneLifecycle, InactiveObjectAwakesAtFirstActivationAndStartsOnce) {
    std::vector<std::string> j;
    Scene s;
    GameObject& a = s.create("A");
    a.setActive(false);
    a.addComponent<Recorder>(j, "a");
    frame(s);
    EXPECT_TRUE(j.empty());
    a.setActive(true);
    frame(s);
    a.setActive(false);
    a.setActive(true);
    frame(s);
    // The silent first frame shows that awake waits for activation. Switching off and on again
    // repeats disable and enable, but neither awake nor start.
    EXPECT_EQ(j, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update",
                                           "a.disable", "a.enable", "a.update"}));
}

// Starts and awakes: a component created during a frame gets start() only after every object
// created in that frame has had awake(), and never in the frame's update phase.
struct Spawner : zv::Component {
    std::vector<std::string>* journal;
    explicit Spawner(std::vector<std::string>& j) : journal(&j) {}
    void update() override {
        // The child count serves as the "already spawned" flag, so later updates add no second
        // child.
        if (gameObject().childCount() == 0) {
            gameObject().createChild("Spawned").addComponent<Recorder>(*journal, "s");
        }
    }
};

TEST(SceneLifecycle, ObjectsCreatedDuringUpdateStartNextFrame) {
    std::vector<std::string> j;
    Scene s;
    s.create("P").addComponent<Spawner>(j);
    frame(s);
    // The spawn happens in the update phase, after this frame's starts have run, so the new
    // component gets awake and enable now and its start in the next frame.
    EXPECT_EQ(j, (std::vector<std::string>{"s.awake", "s.enable"}));
    frame(s);
    EXPECT_EQ(j, (std::vector<std::string>{"s.awake", "s.enable", "s.start", "s.update"}));
}

struct SelfDestroyer : zv::Component {
    int updates = 0;
    void update() override {
        ++updates;
        zv::destroy(gameObject());
        // Still valid until the end of the frame.
        gameObject().setName("gone");
        // Writes to a member after the destroy call, so the component's memory must survive until
        // its hook returns.
        ++updates;
    }
};

TEST(SceneLifecycle, ComponentMayDestroyItsOwnObjectWhileRunning) {
    Scene s;
    auto& c = s.create("X").addComponent<SelfDestroyer>();
    zv::Ref<SelfDestroyer> ref = c;
    frame(s); // start
    frame(s); // update destroys
    EXPECT_FALSE(ref);
    frame(s);
    EXPECT_EQ(s.root().childCount(), 0u);
}

TEST(SceneLifecycle, DestroyingOneComponentLeavesItsObject) {
    std::vector<std::string> j;
    Scene s;
    GameObject& a = s.create("A");
    auto& r = a.addComponent<Recorder>(j, "a");
    j.clear();
    zv::destroy(&r);
    EXPECT_EQ(j, (std::vector<std::string>{"a.disable", "a.destroy"}));
    // Lookups skip the destroyed component at once; the component count is checked only after a
    // frame has ended.
    EXPECT_EQ(a.getComponent<Recorder>(), nullptr);
    frame(s);
    EXPECT_EQ(a.componentCount(), 0u);
}

struct Marker : zv::Component {
    int id;
    explicit Marker(int i) : id(i) {}
};
// Derives from Marker so that lookups by base type can be checked: a search for Marker has to find
// this one too.
struct OtherMarker : Marker {
    OtherMarker() : Marker(99) {}
};

TEST(SceneTree, ParentsSiblingsAndLookups) {
    Scene s;
    GameObject& p = s.create("P");
    GameObject& a = p.createChild("A");
    GameObject& b = p.createChild("B");
    GameObject& c = p.createChild("C");
    // The order of the children goes from A B C to C A B here, then to C B A, and ends as B C A
    // after setSiblingIndex(0).
    c.setAsFirstSibling();
    EXPECT_EQ(p.child(0), &c);
    EXPECT_EQ(p.child(1), &a);
    a.setAsLastSibling();
    EXPECT_EQ(p.child(2), &a);
    b.setSiblingIndex(0);
    EXPECT_EQ(p.child(0), &b);
    EXPECT_EQ(p.child(3), nullptr);
    EXPECT_EQ(p.findChild("C"), &c);
    EXPECT_EQ(p.findChild("nope"), nullptr);
    EXPECT_EQ(c.path(), "P/C");

    a.rect.anchoredPosition = {5, 7};
    a.setParent(&c);
    EXPECT_EQ(p.childCount(), 2u);
    EXPECT_EQ(a.parent(), &c);
    // Changing the parent keeps the anchored position as a local value; it is not recomputed to
    // hold the object's place on screen.
    EXPECT_EQ(a.rect.anchoredPosition, (zv::Vec2{5, 7}));
    EXPECT_EQ(a.path(), "P/C/A");

    a.addComponent<Marker>(1);
    a.addComponent<OtherMarker>();
    c.addComponent<Marker>(3);
    EXPECT_EQ(a.getComponent<Marker>()->id, 1);
    EXPECT_EQ(a.getComponent<OtherMarker>()->id, 99);
    EXPECT_EQ(a.getComponents<Marker>().size(), 2u);
    // P has no marker of its own and B has none, so the search reaches C and returns its marker
    // before those of C's child A.
    EXPECT_EQ(p.getComponentInChildren<Marker>()->id, 3);
    EXPECT_EQ(a.getComponentInParent<Marker>()->id, 1);
    EXPECT_EQ(b.getComponentInParent<Marker>(), nullptr);
    EXPECT_EQ(p.getComponentsInChildren<Marker>().size(), 3u);

    c.setActive(false);
    EXPECT_EQ(p.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(p.getComponentInChildren<Marker>(true)->id, 3);
    // A's own flag is still set, but its parent C is off, so even the markers on A itself are
    // passed over.
    EXPECT_EQ(a.getComponentInParent<Marker>(), nullptr);

    // A null parent means the scene root. Away from the inactive C, A is active again because its
    // own flag was never cleared.
    a.setParent(nullptr);
    EXPECT_EQ(a.parent(), &s.root());
    EXPECT_TRUE(a.activeInHierarchy());
}

// A component whose awake/onEnable reads a child wired by the builder.
struct Wired : zv::Component {
    zv::ObjectRef label;
    std::string seenAtAwake;
    void awake() override { seenAtAwake = label ? label->name() : "<unwired>"; }
};

TEST(SceneTemplate, InstantiateBuildsFreshSubtreeAsLastChildWiredBeforeAwake) {
    Scene s;
    GameObject& parent = s.create("List");
    parent.createChild("Existing");
    zv::Template row = [](GameObject& under) -> GameObject& {
        GameObject& o = under.createChild("Row");
        o.rect.anchoredPosition = {10, -20};
        o.rect.sizeDelta = {300, 40};
        o.rect.localRotation = 15;
        auto& w = o.addComponent<Wired>();
        // The label is wired after the component has been added, yet awake must already see it.
        // Instantiating therefore has to hold awake back until the builder has set up the row.
        w.label = o.createChild("Label");
        return o;
    };
    Wired* first = row.instantiate<Wired>(parent);
    Wired* second = row.instantiate<Wired>(parent);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->seenAtAwake, "Label");
    EXPECT_EQ(parent.childCount(), 3u);
    EXPECT_EQ(parent.child(2), &second->gameObject());
    EXPECT_EQ(second->gameObject().rect.anchoredPosition, (zv::Vec2{10, -20}));
    EXPECT_EQ(second->gameObject().rect.sizeDelta, (zv::Vec2{300, 40}));
    EXPECT_FLOAT_EQ(second->gameObject().rect.localRotation, 15.0f);

    // Rows of one template keep names of their own; a freed number is taken again.
    EXPECT_EQ(first->gameObject().name(), "Row");
    EXPECT_EQ(second->gameObject().name(), "Row (2)");
    Wired* third = row.instantiate<Wired>(parent);
    EXPECT_EQ(third->gameObject().name(), "Row (3)");
    zv::destroy(second->gameObject());
    // No frame has run since the destroy: the object left its parent at once, so its name is free.
    // With Row, Row (2) and Row (3) present again, the next row becomes Row (4).
    EXPECT_EQ(row.instantiate<Wired>(parent)->gameObject().name(), "Row (2)");
    EXPECT_EQ(row.instantiate<Wired>(parent)->gameObject().name(), "Row (4)");
}

zv::Template namedRow(std::string name) {
    return [name](GameObject& under) -> GameObject& { return under.createChild(name); };
}

// Each call builds a new template, so numbering that carries on from one call to the next cannot
// be kept in the template itself.
std::vector<std::string> namesAdded(GameObject& parent, const std::string& name, int count) {
    std::vector<std::string> out;
    const zv::Template row = namedRow(name);
    for (int i = 0; i < count; ++i) {
        out.push_back(row.instantiate(parent).name());
    }
    return out;
}

TEST(SceneTemplate, RowsGetTheFirstFreeNumberWhateverTheSiblingsAreCalled) {
    struct Case {
        std::vector<std::string> existing;
        std::string name;
        std::vector<std::string> expected;
    };
    // The first row takes the plain name and numbering starts at 2, so Row (1) and Row (0) block
    // nothing. With Row, Row (3) and Row (7) present, rows fill 2, 4, 5 and 6, then step over 7 to
    // 8 and 9. A template named "Row (2)" treats that as its plain name and appends a further
    // number.
    const std::vector<Case> cases = {
        {{}, "Row", {"Row", "Row (2)", "Row (3)"}},
        {{"Row (2)"}, "Row", {"Row", "Row (3)", "Row (4)"}},
        // Numbers far past the count of rows are still taken once the list reaches them.
        {{"Row", "Row (3)", "Row (7)"},
         "Row",
         {"Row (2)", "Row (4)", "Row (5)", "Row (6)", "Row (8)", "Row (9)"}},
        {{"Row (2)"}, "Row (2)", {"Row (2) (2)", "Row (2) (3)"}},
        {{"Row", "Row (02)", "Row (x)", "Row(3)", "Row ()", "Other (2)"}, "Row", {"Row (3)"}},
        {{"Row", "Row (1)", "Row (0)"}, "Row", {"Row (2)", "Row (3)"}},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps the names of one case from blocking those of the next.
        Scene s;
        GameObject& parent = s.create("List");
        for (const std::string& name : c.existing) {
            parent.createChild(name);
        }
        EXPECT_EQ(namesAdded(parent, c.name, static_cast<int>(c.expected.size())), c.expected)
            << c.name << " after " << c.existing.size() << " siblings";
    }
}

TEST(SceneTemplate, RowNamesFollowRenamesRemovalsAndOtherTemplatesBetweenRows) {
    Scene s;
    GameObject& parent = s.create("List");
    EXPECT_EQ(namesAdded(parent, "Row", 2), (std::vector<std::string>{"Row", "Row (2)"}));
    // Another template whose plain name is a numbered name of the first.
    EXPECT_EQ(namesAdded(parent, "Row (3)", 1), (std::vector<std::string>{"Row (3)"}));
    EXPECT_EQ(namesAdded(parent, "Row", 1), (std::vector<std::string>{"Row (4)"}));
    EXPECT_EQ(namesAdded(parent, "Row (3)", 1), (std::vector<std::string>{"Row (3) (2)"}));
    parent.createChild("Row (5)");
    EXPECT_EQ(namesAdded(parent, "Row", 1), (std::vector<std::string>{"Row (6)"}));
    // The rename frees 2 and takes 7, so the next two rows become Row (2) and, with 3 to 7 all in
    // use, Row (8).
    parent.findChild("Row (2)")->setName("Row (7)");
    EXPECT_EQ(namesAdded(parent, "Row", 2), (std::vector<std::string>{"Row (2)", "Row (8)"}));
    zv::destroy(parent.findChild("Row (4)"));
    GameObject& moved = s.create("Elsewhere").createChild("Row (9)");
    moved.setParent(&parent);
    // Destroying Row (4) opens a gap and the child moved in occupies 9, so the rows get 4 and then
    // 10. Names arriving through setParent must count just like created ones.
    EXPECT_EQ(namesAdded(parent, "Row", 2), (std::vector<std::string>{"Row (4)", "Row (10)"}));
    // Every name stays unique, so every row has a path of its own.
    std::vector<std::string> names;
    for (GameObject* child : parent.children()) {
        names.push_back(child->name());
    }
    // adjacent_find compares neighbours only, so equal names have to be sorted next to each other
    // first.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

struct Controller : zv::SingleInstance<Controller> {
    int tag = 0;
};

TEST(SceneSingleInstance, SecondInstanceRemovesItsObjectAndReplacedSceneRegistersAfresh) {
    Scene s;
    s.registerScene("One", [](Scene& sc) {
        sc.create("First").addComponent<Controller>().tag = 1;
        GameObject& dup = sc.create("Second");
        // The builder goes on using this object after adding the second controller, so the tag
        // write and the next addComponent must work even if its removal has already begun.
        dup.addComponent<Controller>().tag = 2;
        dup.addComponent<Marker>(7);
    });
    s.registerScene("Two",
                    [](Scene& sc) { sc.create("Third").addComponent<Controller>().tag = 3; });
    ASSERT_TRUE(s.loadScene("One"));
    ASSERT_NE(Controller::Instance(), nullptr);
    EXPECT_EQ(Controller::Instance()->tag, 1);
    EXPECT_EQ(s.root().childCount(), 1u);
    EXPECT_EQ(s.root().findChild("Second"), nullptr);

    // The controller of scene One has to give up the instance slot before the one in Two
    // registers; otherwise Third would be removed as a duplicate.
    ASSERT_TRUE(s.loadScene("Two"));
    EXPECT_EQ(s.sceneName(), "Two");
    EXPECT_EQ(s.root().childCount(), 1u);
    ASSERT_NE(Controller::Instance(), nullptr);
    EXPECT_EQ(Controller::Instance()->tag, 3);

    // An unknown name returns false and leaves the loaded scene in place.
    EXPECT_FALSE(s.loadScene("Missing"));
    EXPECT_EQ(s.root().childCount(), 1u);
    zv::destroy(s.root().child(0));
    EXPECT_EQ(Controller::Instance(), nullptr);
}

} // namespace

namespace {

struct Faulty : zv::Component {
    int updates = 0;
    void start() override { throw std::runtime_error("bad start"); }
    void update() override {
        // Counted before the throw, so the test can tell that update ran even though it failed,
        // and that the earlier failure in start did not prevent it.
        ++updates;
        throw std::runtime_error("bad update");
    }
};

TEST(SceneLifecycle, ExceptionFromAHookIsLoggedAndTheFrameGoesOn) {
    zv::test::LogCapture log;
    std::vector<std::string> j;
    Scene s;
    auto& f = s.create("Bad").addComponent<Faulty>();
    // Created after the faulty object, so its start and update are due after the throwing ones and
    // show that each phase carries on past an exception.
    s.create("Good").addComponent<Recorder>(j, "g");
    frame(s);
    const std::vector<std::string> lines = log.messages();
    EXPECT_EQ(f.updates, 1);
    EXPECT_EQ(j, (std::vector<std::string>{"g.awake", "g.enable", "g.start", "g.update"}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Exception in start of a component on \"Bad\": bad start");
    EXPECT_EQ(lines[1], "Exception in update of a component on \"Bad\": bad update");
}

} // namespace
