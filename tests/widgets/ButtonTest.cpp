// The selectable buttons and the stat-group filter, tapped through the driver.

#include "engine/ui/Button.h"
#include "app/WeaponStatController.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/weapons/SingleStat.h"
#include "screens/weapons/WeaponStatCard.h"
#include "screens/weapons/WeaponStatsContainer.h"
#include "style/Style.h"
#include "tests/engine_ui/UiTestHost.h"
#include "widgets/FilterButton.h"
#include "widgets/ZVButton.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace zorvik {
namespace {

using zv::GameObject;
using zv::test::UiTestHost;

// A frame button with a caption at `y`, carrying the component C wired to both.
template <class C>
C& frameButton(GameObject& parent, const std::string& name, const std::string& caption, float y) {
    zv::Button& button = zv::test::makeButton(parent, name, caption, {0, y}, {400, 150});
    GameObject& object = button.gameObject();
    auto& image = *object.getComponent<zv::Image>();
    image.type = zv::Image::Type::Sliced;
    C& component = object.addComponent<C>();
    component.image = zv::Ref<zv::Image>(&image);
    // The caption is looked up among the button's children, so the label must exist before this
    // runs.
    component.label = zv::Ref<zv::Label>(object.getComponentInChildren<zv::Label>());
    return component;
}

TEST(ZVButton, SelectFillsTheFrameAndColoursTheCaption) {
    UiTestHost h;
    auto& tab = frameButton<ZVButton>(*h.canvas, "NewChart", "NEW CHART", 0);
    tab.selectedColor = zv::Color::rgba8(20, 20, 20);
    tab.deselectedColor = zv::Color::rgba8(200, 200, 200);
    // Selecting again after a deselect shows that the look follows the argument each time, not
    // just on the first call.
    for (bool selected : {true, false, true}) {
        tab.Select(selected);
        EXPECT_EQ(tab.image->fillCenter, selected);
        EXPECT_EQ(tab.label->color, selected ? tab.selectedColor : tab.deselectedColor);
    }
    // The same tap is tried hidden and shown: its success afterwards proves that the failure came
    // from hiding the button, not from a caption that was not found.
    tab.SetActive(false);
    EXPECT_FALSE(h.run("tap \"NEW CHART\"").ok) << "a hidden button cannot be tapped";
    tab.SetActive(true);
    EXPECT_TRUE(h.run("tap \"NEW CHART\"").ok);
}

// The stat controller in a running app, a stats container and one filter button per group,
// each tap bound to toggleSelected as the stat card binds it.
class FilterButtonTest : public ::testing::Test {
protected:
    // Owns the scene and canvas that the pointers below lead into, so they are valid only as long
    // as it is.
    UiTestHost h;
    WeaponStatController* controller = nullptr;
    WeaponStatsContainer* container = nullptr;
    // In the order SetUp creates them: 0 is Damage, 1 Firepower, 2 Speed.
    std::vector<FilterButton*> filters;

    void SetUp() override {
        controller = &h.scene().create("Controllers").addComponent<WeaponStatController>();
        GameObject& stats = h.canvas->createChild("Stats");
        // The title is the one child that a rebuild keeps, so a container without stats counts one
        // child, not none.
        stats.createChild(WeaponStatsContainer::kTitleChild);
        container = &stats.addComponent<WeaponStatsContainer>();
        // The two templates give their objects different names, so that inContainer() can tell
        // plain stat lines from damage tables.
        container->singleStatTemplate = [](GameObject& parent) -> GameObject& {
            GameObject& line = parent.createChild("Line");
            line.addComponent<SingleStat>();
            return line;
        };
        container->damageStatTemplate = [](GameObject& parent) -> GameObject& {
            return parent.createChild("Table");
        };
        // The card the filters sit on follows the settings' announcements.
        auto& card = stats.addComponent<WeaponStatCard>();
        card.weaponStatsContainer = container;
        zv::ui::onChange(controller->settingsChanged, card, &WeaponStatCard::OnSettingsChanged);
        // The buttons are 150 high and sit at 400, 200 and 0, which leaves 50 between neighbours,
        // so a tap meets one button only.
        float y = 400;
        for (const char* group : {"Damage", "Firepower", "Speed"}) {
            auto& filter = frameButton<FilterButton>(*h.canvas, group, group, y);
            filter.statType = group;
            zv::ui::onTap(*filter.gameObject().getComponent<zv::Button>(), filter,
                          &FilterButton::toggleSelected, zv::Ref<WeaponStatController>(controller));
            filters.push_back(&filter);
            y -= 200;
        }
        ASSERT_TRUE(h.run("frames 1").ok); // the controller restores its settings
        // Set after that frame, because restoring the settings would otherwise replace the list.
        // Each test starts with all three groups on, in this order.
        controller->statOptionStats = {"Damage", "Firepower", "Speed"};
    }
    // How many children of the container are named `name`.
    // Children built as `name` (a template's later copies are "Name (2)", "Name (3)", ...).
    int inContainer(const std::string& name) const {
        int n = 0;
        for (GameObject* child : container->gameObject().children()) {
            // The conditional applies to the whole || expression: for "Table", the children
            // "Table" and "Table (2)" add 1 each, while "Tables" adds 0.
            n += child->name() == name || child->name().starts_with(name + " (") ? 1 : 0;
        }
        return n;
    }
    // The fallback text tells a key that was never written from a list saved as empty, which reads
    // back as "".
    std::string saved() {
        return h.host->runtime().prefs().getString(WeaponStatController::kStatOptionStatsKey,
                                                   "<absent>");
    }
};

// Turning a group off erases it from the list and turning it on appends it, so Damage goes from
// first place to last. The saved text keeps the same order, joined by commas without spaces.
TEST_F(FilterButtonTest, AGroupTurnedOffAndOnAgainMovesToTheEnd) {
    ASSERT_TRUE(h.run("tap Damage").ok);
    EXPECT_EQ(controller->statOptionStats, (std::vector<std::string>{"Firepower", "Speed"}));
    EXPECT_FALSE(filters[0]->image->fillCenter);
    EXPECT_EQ(filters[0]->label->color, style::palette::deselected);
    EXPECT_EQ(saved(), "Firepower,Speed");

    ASSERT_TRUE(h.run("tap Damage").ok);
    EXPECT_EQ(controller->statOptionStats,
              (std::vector<std::string>{"Firepower", "Speed", "Damage"}));
    EXPECT_TRUE(filters[0]->image->fillCenter);
    EXPECT_EQ(filters[0]->label->color, style::palette::selected);
    EXPECT_EQ(saved(), "Firepower,Speed,Damage");
}

TEST_F(FilterButtonTest, OnlyTheFirstOccurrenceGoesAndAnEmptyListIsSavedToo) {
    // Speed stands in the list twice. The first tap removes index 0 and leaves Damage and the
    // later Speed; one tap on each of these then empties the list.
    controller->statOptionStats = {"Speed", "Damage", "Speed"};
    ASSERT_TRUE(h.run("tap Speed").ok);
    EXPECT_EQ(controller->statOptionStats, (std::vector<std::string>{"Damage", "Speed"}));
    ASSERT_TRUE(h.run("tap Damage").ok);
    ASSERT_TRUE(h.run("tap Speed").ok);
    EXPECT_TRUE(controller->statOptionStats.empty());
    // An empty string here, not "<absent>", shows that the last removal was written too.
    EXPECT_EQ(saved(), "");
}

TEST_F(FilterButtonTest, EveryTapRebuildsTheStatsAlsoWhenNoGroupIsLeft) {
    controller->currentWeapon = std::make_shared<Weapon>();
    // Firepower is the only group on, so the first tap turns it off and the rebuild has no group
    // to add.
    controller->statOptionStats = {"Firepower"};
    // A child that no template made: it disappears only if the rebuild clears the container
    // instead of just adding nothing.
    container->gameObject().createChild("Left from before");
    ASSERT_TRUE(h.run("tap Firepower").ok);
    EXPECT_EQ(container->gameObject().childCount(), 1u) << "only the title is left";
    EXPECT_EQ(inContainer(WeaponStatsContainer::kTitleChild), 1);

    ASSERT_TRUE(h.run("tap Speed").ok);
    // Speed alone uses the line template. The number of lines is left open; that there are some
    // and no table is what counts.
    EXPECT_GT(inContainer("Line"), 0);
    EXPECT_EQ(inContainer("Table"), 0);
    ASSERT_TRUE(h.run("tap Damage").ok);
    EXPECT_EQ(inContainer("Table"), 4) << "the damage group adds its four tables";
    // Speed goes first and Damage second, so the last rebuild must also remove the four tables and
    // get back to the title.
    ASSERT_TRUE(h.run("tap Speed").ok);
    ASSERT_TRUE(h.run("tap Damage").ok);
    EXPECT_EQ(container->gameObject().childCount(), 1u);
}

// Select() is called directly, without a tap: filter 1 looks deselected afterwards although
// Firepower is still in the controller's list.
TEST_F(FilterButtonTest, SelectChangesOnlyTheLook) {
    filters[1]->Select(false);
    filters[2]->Select(true);
    EXPECT_FALSE(filters[1]->image->fillCenter);
    // Written as numbers instead of style::palette names, so the expected colours do not move
    // along with a change to the palette.
    EXPECT_EQ(filters[1]->label->color, (zv::Color{0.2075472f, 0.2075472f, 0.2075472f, 1.0f}));
    EXPECT_EQ(filters[2]->label->color, (zv::Color{0.9294118f, 0.8627452f, 0.7333333f, 1.0f}));
    EXPECT_EQ(controller->statOptionStats,
              (std::vector<std::string>{"Damage", "Firepower", "Speed"}));
}

} // namespace
} // namespace zorvik
