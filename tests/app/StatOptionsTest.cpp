// The stat options panel on a bare canvas with the app's settings controllers: every choice is
// tapped through hit-testing and lands in WeaponStatController and the preference store at once.

#include "screens/charts/StatOptions.h"
#include "app/AppController.h"
#include "app/WeaponStatController.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "scenes/ControllerContext.h"
#include "scenes/weapons/StatOptionsLayout.h"
#include "screens/charts/StatOptionButton.h"
#include "screens/weapons/DamageStatBoxRow.h"
#include "screens/weapons/SingleStat.h"
#include "screens/weapons/WeaponStatCard.h"
#include "screens/weapons/WeaponStatsContainer.h"
#include "stats/StatCard.h"
#include "tests/app/AppHarness.h"
#include "tests/engine_ui/UiTestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace zorvik::test {
namespace {

// Mounts the options panel under a bare stat card, operates it with driver commands and checks
// that a choice shows up in three places: the settings controller, the preference store with its
// file, and the strike through the option's label. StatOptionsPanel sets up the controllers before
// the panel, and open() has to run before the stat columns have any options. The layout and button
// tests use the panel without opening it. The last test runs the whole app instead, to see the
// card rebuilt when the panel closes.
constexpr const char* kPanel = "Canvas/WeaponStatCard/StatOptions";
constexpr const char* kScroll = "Canvas/WeaponStatCard/StatOptions/Sheet/OptionsScroll";
constexpr const char* kSlider =
    "Canvas/WeaponStatCard/StatOptions/Sheet/OptionsScroll/Content/HealthSection/HealthSlider";

// The panel mounted on a stat card of a canvas, with the controllers it reads, for a game.
// Tall enough by default that every choice is on screen without scrolling.
class StatOptionsPanel {
public:
    // The controllers get a frame to start before anything else happens, since starting restores
    // the game and the settings. The game is assigned after that frame, as a restore coming later
    // would overwrite it. The panel is built last, still inactive and without stat options until
    // open().
    explicit StatOptionsPanel(const std::string& game = "MW", int windowHeight = 2700)
        : ui(540, windowHeight) {
        zv::GameObject& controllers = ui.scene().create("Controllers");
        controllers.addComponent<ControllerContext>();
        app = &controllers.addComponent<AppController>();
        settings = &controllers.addComponent<WeaponStatController>();
        frames(1); // first starts: the game and the stat settings are restored
        app->codGame = game;

        zv::GameObject& cardObject = ui.canvas->createChild("WeaponStatCard");
        zv::test::place(cardObject, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        card = &cardObject.addComponent<WeaponStatCard>();
        options = buildStatOptions(cardObject, *card).getComponent<StatOptions>();
    }

    // What the card's OPTIONS control does.
    void open() {
        options->gameObject().setActive(true);
        options->Initialize();
        frames(1);
    }
    // The fatal ASSERT leaves this helper alone, not the test that called it; it needs a function
    // returning void, which is why run() returns nothing either.
    void frames(int count) { ASSERT_TRUE(ui.run("frames " + std::to_string(count)).ok); }
    void run(const std::string& command) {
        zv::DriverResult r = ui.run(command);
        ASSERT_TRUE(r.ok) << command << ": " << r.message;
    }

    // The preference as the store holds it and, after the frame's flush, as the file holds it.
    std::string stored(std::string_view key) {
        std::string held = ui.host->runtime().prefs().getString(key, "<absent>");
        frames(1);
        zv::Storage storage(ui.data.path());
        zv::Preferences reread(storage);
        EXPECT_EQ(reread.getString(key, "<absent>"), held) << key;
        return held;
    }

    // The options of a container, in order.
    std::vector<StatOptionButton*> optionsIn(const zv::ObjectRef& container) {
        return container->getComponentsInChildren<StatOptionButton>(true);
    }
    std::vector<std::string> labelsIn(const zv::ObjectRef& container) {
        std::vector<std::string> out;
        for (StatOptionButton* option : optionsIn(container)) {
            out.push_back(option->label->text());
        }
        return out;
    }
    // Which options of a container are on (not struck through), by buttonId.
    std::vector<std::string> onIn(const zv::ObjectRef& container) {
        std::vector<std::string> out;
        for (StatOptionButton* option : optionsIn(container)) {
            if ((option->label->fontStyle & zv::FontStyleStrikethrough) == 0) {
                out.push_back(option->buttonId);
            }
        }
        return out;
    }
    // The stat option of a tag in either column, or nullptr.
    StatOptionButton* statOption(const std::string& tag) {
        for (const zv::ObjectRef* column : {&options->statsContainer1, &options->statsContainer2}) {
            if (zv::GameObject* o = (*column)->findChild(tag)) {
                return o->getComponent<StatOptionButton>();
            }
        }
        return nullptr;
    }
    bool struck(const StatOptionButton& option) {
        return (option.label->fontStyle & zv::FontStyleStrikethrough) != 0;
    }

    zv::test::UiTestHost ui;
    AppController* app = nullptr;
    WeaponStatController* settings = nullptr;
    WeaponStatCard* card = nullptr;
    StatOptions* options = nullptr;
};

bool has(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// Looks at the panel as built, without opening it, so the choices found here come from the layout
// and not from Initialize(). The stat columns are the exception and must still be empty at this
// point.
TEST(StatOptionsLayout, WiresEveryFieldAndPlacesEveryChoiceWithItsValue) {
    StatOptionsPanel panel;
    StatOptions& options = *panel.options;
    EXPECT_FALSE(options.gameObject().activeSelf());
    EXPECT_EQ(options.weaponStatCard.get(), panel.card);
    EXPECT_TRUE(options.healthSlider && options.healthText && options.optionButtonTemplate);
    EXPECT_TRUE(options.healthSlider->wholeNumbers());
    EXPECT_FLOAT_EQ(options.healthSlider->minValue(), 0);
    EXPECT_FLOAT_EQ(options.healthSlider->maxValue(), 6);
    ASSERT_TRUE(options.statsContainer1 && options.statsContainer2 &&
                options.bodyOptionsContainer1 && options.bodyOptionsContainer2 &&
                options.ttkContainer && options.dpsContainer);
    auto ids = [&](const zv::ObjectRef& container) {
        std::vector<std::string> out;
        for (StatOptionButton* option : panel.optionsIn(container)) {
            EXPECT_TRUE(option->button && option->label) << option->buttonId;
            out.push_back(option->buttonId);
        }
        return out;
    };
    EXPECT_EQ(ids(options.bodyOptionsContainer1),
              (std::vector<std::string>{"HEAD", "CHEST", "STOMACH", "LIMBS"}));
    EXPECT_EQ(ids(options.bodyOptionsContainer2),
              (std::vector<std::string>{"H_C_AVG", "H_C_S_AVG", "FULL_AVG", "C_S_AVG"}));
    EXPECT_EQ(ids(options.ttkContainer),
              (std::vector<std::string>{"TRIGGER_DELAY", "ADS_SPEED", "SPRINT_TO_FIRE"}));
    EXPECT_EQ(panel.labelsIn(options.ttkContainer),
              (std::vector<std::string>{"TRIGGER DELAY", "ADS SPEED", "SPRINT TO FIRE"}));
    EXPECT_EQ(ids(options.dpsContainer), (std::vector<std::string>{"STANDARD", "ALTERNATIVE"}));
    // The stat options come with the first Initialize.
    EXPECT_EQ(options.statsContainer1->childCount(), 0u);
    // A button added at run time has to come with its own button and label set, because the stat
    // options are filled in later and the code that uses them relies on both fields.
    StatOptionButton& added = options.AddOptionsButton(*options.statsContainer1);
    EXPECT_EQ(added.gameObject().parent(), options.statsContainer1.get());
    EXPECT_TRUE(added.button && added.label);
}

// The positions 0 to 6 stand for 0, 30, 50, 100, 150, 200 and 250 health, as this test and the
// sliding ones show between them. A health of 120 is not among them, so the slider goes to 0 while
// the health stays 120: placing the slider on opening must not be taken for a move by the user.
TEST(StatOptions, TheSliderStartsOnThePositionOfTheHealthInForce) {
    struct Case {
        std::int32_t health;
        float position;
    };
    // A health the table does not hold puts the slider at its lowest position and stays in
    // force until the slider is moved.
    for (const Case& c :
         {Case{250, 6}, Case{0, 0}, Case{100, 3}, Case{150, 4}, Case{120, 0}, Case{-30, 0}}) {
        StatOptionsPanel panel;
        panel.settings->currentHealth = c.health;
        panel.open();
        EXPECT_FLOAT_EQ(panel.options->healthSlider->value(), c.position) << c.health;
        EXPECT_EQ(panel.settings->currentHealth, c.health);
        EXPECT_EQ(panel.options->healthText->text(), std::to_string(c.health));
    }
}

TEST(StatOptions, ReopeningFollowsAHealthSetElsewhere) {
    StatOptionsPanel panel;
    panel.open();
    EXPECT_FLOAT_EQ(panel.options->healthSlider->value(), 6);
    panel.run("tap DONE");
    // The weapon list of another game sets its health; the panel opens on it.
    panel.settings->currentHealth = 100;
    // The slider still stands at 6 from the first opening, so this shows that Initialize() reads
    // the health again and does not write the old position back over the new value.
    panel.open();
    EXPECT_FLOAT_EQ(panel.options->healthSlider->value(), 3);
    EXPECT_EQ(panel.options->healthText->text(), "100");
    EXPECT_EQ(panel.settings->currentHealth, 100);
}

// Slides within a single opened panel, from position to position. Each move must reach the setting
// and the text beside the slider in the same step, without DONE.
TEST(StatOptions, SlidingSetsTheHealthOfEachPosition) {
    StatOptionsPanel panel;
    panel.open();
    struct Case {
        int position;
        std::int32_t health;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 30}, Case{3, 100}, Case{5, 200}, Case{6, 250}}) {
        panel.run(std::string("slide ") + kSlider + " " + std::to_string(c.position));
        EXPECT_EQ(panel.settings->currentHealth, c.health) << c.position;
        EXPECT_EQ(panel.options->healthText->text(), std::to_string(c.health));
    }
}

// At most one of the three options is on. Tapping another one replaces it, and tapping the one
// that is on clears it: SPRINT TO FIRE, ADS SPEED, ADS SPEED goes from SPRINT_TO_FIRE to ADS_SPEED
// to the empty string. A new panel per case keeps earlier taps out of the result.
TEST(StatOptions, TheTimeToKillOptionIsOneOrNone) {
    struct Case {
        std::vector<std::string> taps;
        std::string ttkOption;
    };
    const std::vector<Case> cases = {
        {{"TRIGGER DELAY"}, "TRIGGER_DELAY"},
        {{"TRIGGER DELAY", "TRIGGER DELAY"}, ""},
        {{"TRIGGER DELAY", "ADS SPEED"}, "ADS_SPEED"},
        {{"SPRINT TO FIRE", "ADS SPEED", "ADS SPEED"}, ""},
        {{"ADS SPEED", "SPRINT TO FIRE"}, "SPRINT_TO_FIRE"},
    };
    for (const Case& c : cases) {
        StatOptionsPanel panel;
        panel.open();
        for (const std::string& tap : c.taps) {
            panel.run("tap \"" + tap + "\"");
        }
        const std::string what = c.taps.back() + " after " + std::to_string(c.taps.size());
        EXPECT_EQ(panel.settings->ttkOption, c.ttkOption) << what;
        // Clearing must store the empty string and not leave the key out; stored() would answer
        // "<absent>" for a missing key and fail the comparison.
        EXPECT_EQ(panel.stored(WeaponStatController::kTtkOptionKey), c.ttkOption) << what;
        std::vector<std::string> on = panel.onIn(panel.options->ttkContainer);
        EXPECT_EQ(on, c.ttkOption.empty() ? std::vector<std::string>{}
                                          : std::vector<std::string>{c.ttkOption})
            << what;
    }
}

// Unlike the time to kill options, one of these two remains chosen: tapping the option that is
// already on changes nothing, so the stored value does not become empty.
TEST(StatOptions, TheDamagePerSecondOptionStaysOnWhenTappedAgain) {
    struct Case {
        std::vector<std::string> taps;
        std::string dpsOption;
    };
    const std::vector<Case> cases = {
        {{"STANDARD"}, "STANDARD"},
        {{"ALTERNATIVE"}, "ALTERNATIVE"},
        {{"ALTERNATIVE", "ALTERNATIVE"}, "ALTERNATIVE"},
        {{"ALTERNATIVE", "STANDARD", "STANDARD"}, "STANDARD"},
    };
    for (const Case& c : cases) {
        StatOptionsPanel panel;
        panel.open();
        for (const std::string& tap : c.taps) {
            panel.run("tap " + tap);
        }
        EXPECT_EQ(panel.settings->dpsOption, c.dpsOption) << c.taps.size();
        EXPECT_EQ(panel.stored(WeaponStatController::kDpsOptionKey), c.dpsOption);
        EXPECT_EQ(panel.onIn(panel.options->dpsContainer), std::vector<std::string>{c.dpsOption});
    }
}

// Options go to the two columns in turn, and a stat the game has no label for is passed over
// without using up a turn. If it did use one, the stats after it would switch columns. The labels
// depend on the game too: IdleSwayControl reads Aiming Stability in MW and Idle Sway Control in
// CW.
TEST(StatOptions, StatsWithoutALabelInTheGameGetNoOptionAndKeepTheColumnsAlternating) {
    struct Case {
        std::string game;
        std::string tag;
        // 1 or 2; 0: no option.
        int column;
        std::string label;
    };
    // Each tag follows an odd run of stats that the game does not label (or the first column
    // would flip), or is one of them.
    const std::vector<Case> cases = {
        {"MW", "RPM", 1, "Fire Rate"},
        {"MW", "SprintSpeed", 2, "Sprint Speed"},
        {"MW", "ShootingMovementSpeed", 0, ""},
        {"MW", "SprintToFire", 1, "Sprint To Fire"},
        {"MW", "ADSZoom", 0, ""},
        {"MW", "VerticalRecoilControl", 2, "Vertical Recoil Control"},
        {"MW", "IdleSwayControl", 2, "Aiming Stability"},
        {"MW", "HipfireAccuracy", 1, "Hipfire Accuracy"},
        {"MW", "VehicleDamage", 0, ""},
        {"CW", "IdleSwayControl", 2, "Idle Sway Control"},
        {"CW", "VerticalRecoilControl", 1, "Vertical Recoil Control"},
        {"CW", "ReloadSpeedSOH", 0, ""},
        {"CW", "ADSSpread", 1, "ADS Spread"},
        {"WZ", "TacticalCancelSOH", 2, "Tactical Cancel (SoH)"},
        {"WZ", "ADSSpread", 1, "ADS Spread"},
        // Damage stats belong to the damage tables, never to this list.
        {"WZ", "Range", 0, ""},
        {"WZ", "BTK", 0, ""},
    };
    for (const Case& c : cases) {
        StatOptionsPanel panel(c.game);
        panel.open();
        StatOptionButton* option = panel.statOption(c.tag);
        if (c.column == 0) {
            EXPECT_EQ(option, nullptr) << c.game << " " << c.tag;
            continue;
        }
        ASSERT_NE(option, nullptr) << c.game << " " << c.tag;
        const zv::ObjectRef& column =
            c.column == 1 ? panel.options->statsContainer1 : panel.options->statsContainer2;
        EXPECT_EQ(option->gameObject().parent(), column.get()) << c.game << " " << c.tag;
        EXPECT_EQ(option->label->text(), c.label);
    }

    struct Count {
        std::string game;
        std::size_t first;
        std::size_t second;
    };
    // Filling in turn from the first column gives it the extra option when the total is odd: 31
    // options split into 16 and 15, 35 into 18 and 17, while 22 split evenly.
    for (const Count& c : {Count{"MW", 11, 11}, Count{"CW", 16, 15}, Count{"WZ", 18, 17}}) {
        StatOptionsPanel panel(c.game);
        panel.open();
        // A second build replaces the first.
        panel.options->Initialize();
        EXPECT_EQ(panel.options->statsContainer1->childCount(), c.first) << c.game;
        EXPECT_EQ(panel.options->statsContainer2->childCount(), c.second) << c.game;
    }
}

// Switching off replaces the whole style with the strike, unless the label is struck already, in
// which case it is left as it is. Switching on clears the strike bit and keeps the rest. So bold,
// off, on goes from bold to struck to plain: the bold was lost on the way off and does not come
// back.
TEST(StatOptionButton, OffStrikesThroughAloneAndOnTakesOnlyTheStrikeAway) {
    using zv::FontStyleBold;
    using zv::FontStyleItalic;
    using zv::FontStyleNormal;
    using zv::FontStyleStrikethrough;
    struct Case {
        unsigned before;
        std::vector<bool> selects;
        unsigned after;
    };
    const std::vector<Case> cases = {
        {FontStyleBold, {false}, FontStyleStrikethrough},
        {FontStyleBold | FontStyleItalic, {false}, FontStyleStrikethrough},
        {FontStyleBold | FontStyleStrikethrough, {false}, FontStyleBold | FontStyleStrikethrough},
        {FontStyleBold | FontStyleStrikethrough, {true}, FontStyleBold},
        {FontStyleBold, {true}, FontStyleBold},
        {FontStyleNormal, {true}, FontStyleNormal},
        // A bold label is plain once it has been off and on again.
        {FontStyleBold, {false, true}, FontStyleNormal},
        {FontStyleBold | FontStyleItalic, {false, true, true}, FontStyleNormal},
    };
    StatOptionsPanel panel;
    StatOptionButton& option = *panel.optionsIn(panel.options->bodyOptionsContainer1).front();
    for (const Case& c : cases) {
        // The style is set directly before each case, so one option can serve them all and no case
        // depends on the one before it.
        option.label->fontStyle = c.before;
        for (bool selected : c.selects) {
            option.Select(selected);
        }
        EXPECT_EQ(option.label->fontStyle, c.after) << c.before << " x" << c.selects.size();
    }
}

// Uses a window 960 high, where the choices do not all fit, so scrolling is part of the test. The
// taps build on one another, and the lists expected further down depend on the order of the taps
// before them.
TEST(StatOptions, EveryTapOnTheReferenceScreenReachesTheSettingsAndThePreferences) {
    StatOptionsPanel panel("MW", 960);
    panel.open();
    WeaponStatController& settings = *panel.settings;
    // The settings start with every stat and body option on.
    EXPECT_EQ(panel.onIn(panel.options->bodyOptionsContainer1),
              (std::vector<std::string>{"HEAD", "CHEST", "STOMACH", "LIMBS"}));
    EXPECT_EQ(panel.labelsIn(panel.options->bodyOptionsContainer2),
              (std::vector<std::string>{"H&C AVG", "H&C&S AVG", "FULL AVG", "C&S AVG"}));
    StatOptionButton* fireRate = panel.statOption("RPM");
    ASSERT_NE(fireRate, nullptr);
    EXPECT_FALSE(panel.struck(*fireRate));

    // A stat off and on again.
    panel.run("tap \"Fire Rate\"");
    EXPECT_TRUE(panel.struck(*fireRate));
    EXPECT_FALSE(has(settings.selectedStats, "RPM"));
    // The stored text is split before the search, so the tag has to match a whole entry; looking
    // in the raw text could hit part of a longer tag.
    EXPECT_FALSE(
        has(WeaponStatController::SplitList(panel.stored(WeaponStatController::kSelectedStatsKey)),
            "RPM"));
    panel.run("tap \"Fire Rate\"");
    EXPECT_FALSE(panel.struck(*fireRate));
    // A stat switched on again is added at the end of the list and does not return to its old
    // place. Code that reads the list cannot take its order for the order on the panel.
    EXPECT_EQ(settings.selectedStats.back(), "RPM");
    EXPECT_EQ(WeaponStatController::SplitList(panel.stored(WeaponStatController::kSelectedStatsKey))
                  .back(),
              "RPM");

    // The health, which lasts for the run only.
    panel.run(std::string("slide ") + kSlider + " 2");
    EXPECT_EQ(settings.currentHealth, 50);
    EXPECT_EQ(panel.options->healthText->text(), "50");

    // The last choices are below the screen's edge: scroll to the end.
    panel.run("expect-no-text ALTERNATIVE");
    panel.run(std::string("wheel ") + kScroll + " -200");
    // Gives the scrolling time to come to rest, so that the taps that follow land on options that
    // no longer move.
    panel.frames(120);
    panel.run("tap HEAD");
    EXPECT_EQ(panel.onIn(panel.options->bodyOptionsContainer1),
              (std::vector<std::string>{"CHEST", "STOMACH", "LIMBS"}));
    EXPECT_EQ(panel.stored(WeaponStatController::kSelectedBodyOptionsKey),
              "CHEST,STOMACH,LIMBS,H_C_AVG,H_C_S_AVG,FULL_AVG,C_S_AVG");
    panel.run("tap \"H&C AVG\"");
    panel.run("tap HEAD");
    // HEAD and H_C_AVG were switched off, then HEAD on again. That removes both from the list and
    // appends HEAD, so it stands last here, although the panel still shows it first in its column.
    EXPECT_EQ(settings.selectedBodyOptions,
              (std::vector<std::string>{"CHEST", "STOMACH", "LIMBS", "H_C_S_AVG", "FULL_AVG",
                                        "C_S_AVG", "HEAD"}));
    EXPECT_EQ(panel.onIn(panel.options->bodyOptionsContainer2),
              (std::vector<std::string>{"H_C_S_AVG", "FULL_AVG", "C_S_AVG"}));
    panel.run("tap \"ADS SPEED\"");
    EXPECT_EQ(settings.ttkOption, "ADS_SPEED");
    panel.run("tap ALTERNATIVE");
    EXPECT_EQ(settings.dpsOption, "ALTERNATIVE");
    EXPECT_EQ(panel.stored(WeaponStatController::kDpsOptionKey), "ALTERNATIVE");

    // DONE stays on screen while the choices scroll, and closes the panel.
    panel.run("tap DONE");
    EXPECT_FALSE(panel.options->gameObject().activeSelf());
    panel.run("expect-no-text \"STAT OPTIONS\"");
    // The panel is deactivated and not destroyed: it can still be found at its path and is the
    // same object, ready to be opened again.
    EXPECT_EQ(panel.ui.driver->find(kPanel), &panel.options->gameObject());
}

// What the card on screen shows: its stat line labels and the row labels of its first table.
struct CardTexts {
    std::vector<std::string> statLines;
    std::vector<std::string> tableRows;
};
// Stat lines are read from the container's direct children, while table rows sit deeper and are
// searched for below it. Reading stops at the first row label seen before, since that is where the
// second table begins. A card without a container gives two empty lists.
CardTexts cardTexts(zv::GameObject& cardScreen) {
    CardTexts out;
    auto* container = cardScreen.getComponentInChildren<WeaponStatsContainer>();
    if (container == nullptr) {
        return out;
    }
    for (zv::GameObject* child : container->gameObject().children()) {
        if (auto* line = child->getComponent<SingleStat>()) {
            out.statLines.push_back(line->statNameText->text());
        }
    }
    for (auto* row : container->gameObject().getComponentsInChildren<DamageStatBoxRow>()) {
        if (has(out.tableRows, row->statNameText->text())) {
            break; // the next table repeats the rows
        }
        out.tableRows.push_back(row->statNameText->text());
    }
    return out;
}

// Shows when the choices take effect on a card that is already open: tapping changes the settings,
// but the card is rebuilt on DONE. The two choices taken away, one stat and one body option, must
// each remove their own line and leave the others in place.
TEST(StatOptions, DoneRebuildsTheCardOnScreenWithTheNewChoices) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + ZV_SOURCE_DIR + "/demo/content");
    ASSERT_TRUE(app.start());
    WeaponStatController* settings = WeaponStatController::Instance();
    const StatCardSelection everything = StatCardSelection::Everything();
    // Switches everything on before the card is opened, so that Fire Rate and HEAD are sure to be
    // there to be taken away, whatever the settings held at the start.
    settings->statOptionStats = everything.statOptionStats;
    settings->selectedStats = everything.selectedStats;
    settings->selectedBodyOptions = everything.selectedBodyOptions;
    settings->Save();
    app.run("tap WEAPONS");
    app.run("settle");
    app.run("tap Korsa-5");
    app.run("settle");

    zv::GameObject* cardScreen = app.driver().find("Canvas/WeaponStatCard");
    ASSERT_NE(cardScreen, nullptr);
    auto* card = cardScreen->getComponent<WeaponStatCard>();
    ASSERT_NE(card, nullptr);
    const CardTexts before = cardTexts(*cardScreen);
    ASSERT_TRUE(has(before.statLines, "Fire Rate"));
    ASSERT_TRUE(has(before.tableRows, "HEAD"));

    // The panel the card carries (mounted here while the scene has none), opened as the card's
    // OPTIONS control opens it.
    auto* mounted = cardScreen->getComponentInChildren<StatOptions>(true);
    zv::GameObject& panel =
        mounted != nullptr ? mounted->gameObject() : buildStatOptions(*cardScreen, *card);
    panel.setActive(true);
    panel.getComponent<StatOptions>()->Initialize();
    app.run("frames 2");
    app.run("tap \"Fire Rate\"");
    app.run("wheel " + panel.path() + "/Sheet/OptionsScroll -30");
    app.run("frames 60");
    app.run("tap HEAD");
    // The card changes only when the panel closes.
    EXPECT_EQ(cardTexts(*cardScreen).tableRows, before.tableRows);

    app.run("tap DONE");
    app.run("settle");
    EXPECT_FALSE(panel.activeSelf());
    const CardTexts after = cardTexts(*cardScreen);
    EXPECT_FALSE(has(after.statLines, "Fire Rate"));
    // Exactly one line fewer: the card must lose Fire Rate without dropping or repeating another
    // stat.
    EXPECT_EQ(after.statLines.size(), before.statLines.size() - 1);
    // HEAD is the first row of the table, so the expected rows are the old ones from the second
    // onwards. The check above that HEAD was present also ensures that the list is not empty,
    // which begin() + 1 needs.
    EXPECT_EQ(after.tableRows,
              std::vector<std::string>(before.tableRows.begin() + 1, before.tableRows.end()));
    // The rebuild must keep the card on the same weapon.
    app.run("expect-text Korsa-5");
}

} // namespace
} // namespace zorvik::test
