// The camo tracker and the home screen's camo cards on the demo content, driven by taps and
// slides through hit-testing; what they store is read back from the saved-data file.

#include "app/AppController.h"
#include "content/DataController.h"
#include "content/SavedDataFile.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Label.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/Slider.h"
#include "screens/camos/CamoWeaponBox.h"
#include "screens/camos/CamosView.h"
#include "screens/camos/CamosWeaponClass.h"
#include "screens/camos/CamosWeaponRow.h"
#include "screens/camos/TrackerSlider.h"
#include "screens/home/CamoBoxQuickAccess.h"
#include "screens/home/CamosQuickAccess.h"
#include "screens/home/MainMenu.h"
#include "screens/home/QuickAccessInfoView.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zorvik::test {
namespace {

constexpr const char* kDemo = ZV_SOURCE_DIR "/demo/content";
const std::string kList = "Canvas/Camos/List";
// The constants that end in a slash are prefixes: a section or control name is appended to them
// directly.
const std::string kSections = "Canvas/Camos/List/CamosContainer/";
const std::string kArea = "Canvas/Camos/ProgressPanel/CamoProgressArea/";
const std::string kCards = "Canvas/Home/Body/QuickAccess/QuickAccessScroll/QuickAccessContainer";

// Keeps a name with blanks together as one argument of a driver command. Quotes inside the text
// are not escaped.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The app on the demo content, with helpers for the tracker and the cards.
struct CamoApp {
    AppHarness app;

    // Pass false to put saved data into the folder before the app reads it; the test then calls
    // app.start() itself. The check is an EXPECT because a fatal assertion cannot be used in a
    // constructor.
    explicit CamoApp(bool start = true) {
        app.setBaseUrl(std::string("file://") + kDemo);
        if (start) {
            EXPECT_TRUE(app.start());
        }
    }

    // Taps a button of the home screen first, so an open tracker has to be left with BACK before
    // the next call.
    void openTracker(const std::string& gameButton) {
        app.run("tap " + quoted(gameButton));
        app.run("tap CAMOS");
        app.run("settle");
    }

    // The last part is the camo's key and not the title on show: in zombies the box "Woodland" of
    // Varga AR opens as "Liquid Camo".
    static std::string boxPath(const std::string& section, const std::string& weapon,
                               const std::string& camo) {
        return kSections + section + "/CamoWeaponsContainer/" + weapon + "/Boxes/" + camo;
    }

    // Taps a box, scrolling the list down step by step until it is on screen.
    void openBox(const std::string& section, const std::string& weapon, const std::string& camo) {
        // Scrolls back up first, since the search below only moves down and would miss a box above
        // the current position.
        app.run("wheel " + kList + " 100");
        for (int step = 0; step < 80; ++step) {
            // A miss is the normal case while scrolling, so the driver is called directly; run()
            // would fail the test at the first one.
            if (app.driver().run("tap-path " + quoted(boxPath(section, weapon, camo))).ok) {
                app.run("frames 2");
                return;
            }
            app.run("wheel " + kList + " -1");
            app.run("frames 2");
        }
        ADD_FAILURE() << "never on screen: " << weapon << " " << camo;
    }

    std::string box(const std::string& section, const std::string& weapon,
                    const std::string& camo) {
        // Gives "<missing>" when there is no such label, so a wrong path shows up in the
        // comparison instead of crashing.
        return app.labelText(boxPath(section, weapon, camo) + "/Face/Step/Value");
    }
    std::string progress(const std::string& section) {
        return app.labelText(kSections + section + "/Progress");
    }
    // Slides the slider of the game on show.
    void slide(int value) {
        // MW has a slider of its own; Cold War and Warzone share the other one. The game is looked
        // up at each call, so the helper follows a change of game within a test.
        const bool mw = AppController::SelectedGame() == "MW";
        app.run("slide " + kArea + (mw ? "CamoProgressSlider " : "CWCamoProgressSlider ") +
                std::to_string(value));
    }

    // The saved data as the file holds it now.
    SavedData onDisk() {
        // Reads and decodes the file anew at each call, so the result shows what was really
        // written and not what the app holds in memory. A failed decode is recorded as a failure
        // and gives empty data, so the test can go on.
        zv::Storage storage(app.dataDir());
        auto bytes = storage.read(SavedDataFile::kFileName);
        EXPECT_TRUE(bytes.ok());
        auto decoded = SavedDataFile::decode(bytes.ok() ? bytes.value() : std::string());
        EXPECT_TRUE(decoded.ok()) << decoded.error();
        return decoded.ok() ? decoded.value() : SavedData{};
    }
    // A record is identified by weapon, game and mode together: Varga AR can have one for mode 1
    // (multiplayer) and another for mode 2 (zombies), while MW uses -1. The result points into
    // `data`, so that object has to outlive it.
    static const SavedCamo* record(const SavedData& data, const std::string& weapon,
                                   const std::string& game, int mode) {
        for (const SavedCamo& c : data.savedCamos) {
            if (c.camo.WeaponName == weapon && c.codGame == game && c.nGameMode == mode) {
                return &c;
            }
        }
        return nullptr;
    }
    // Returns a copy, so it can be called on a temporary such as onDisk(). "<no record>" means
    // that the weapon has no entry at all, "?" that the entry gives no value for this camo.
    static std::string step(const SavedData& data, const std::string& weapon,
                            const std::string& game, int mode, const std::string& camo) {
        const SavedCamo* c = record(data, weapon, game, mode);
        return c != nullptr ? std::string(c->operator[](camo).value_or("?")) : "<no record>";
    }

    // Every completion line and counted box value of the tracker on show, in order (also of
    // the rows resting far outside the view).
    static std::vector<std::string> trackerState() {
        std::vector<std::string> out;
        // Works on the screen on show, so call it while the tracker is open; on another screen the
        // result is empty.
        auto* view = zv::Navigator::current()->currentScreen()->getComponent<CamosView>();
        if (view == nullptr) {
            return out;
        }
        const auto sections = view->gameObject().getComponentsInChildren<CamosWeaponClass>();
        for (auto* section : sections) {
            out.push_back(section->progressText->text());
        }
        // Goes through the rows and boxes that each section holds, because a walk of the tree
        // would pass over those of resting rows.
        for (auto* section : sections) {
            for (const auto& row : section->_camosWeaponRows) {
                for (const auto& box : row->camoWeaponBoxes) {
                    out.push_back(box->camoValue->text());
                }
            }
        }
        return out;
    }
    // The home cards: title and box values.
    std::vector<std::string> cards() {
        std::vector<std::string> out;
        zv::GameObject* container = app.driver().find(kCards);
        for (auto* card : container->getComponentsInChildren<CamosQuickAccess>()) {
            std::string line = card->weaponNameTitle->text() + ":";
            for (const auto& b : card->camoWeaponBoxes) {
                line += " " + b->camoValue->text();
            }
            out.push_back(line);
        }
        return out;
    }
};

// A ladder of the demo content (Woodland of Talvek 9 and Dorrow 8).
const std::vector<std::string> kTalvekWoodland{"0", "25", "50", "75", "100", "150"};

TEST(CamoTracker, EachGameHasItsSliderCountedBoxesAndModeButtons) {
    struct Case {
        const char* gameButton;
        const char* slider;
        float max; // the most positions the slider may have, less one
        int boxesShown;
        bool modeButtons;
        const char* remaining; // the assault rifles' completion line with nothing done
    };
    // The remaining counts are four rifles times the boxes that count: 4 x 10 = 40, and 4 x 7 = 28
    // in Cold War.
    const Case cases[] = {
        {"MW", "CamoProgressSlider", 9, 10, false, "0%  COMPLETED  /  40  REMAINING"},
        // Seven count in Cold War: Stripes, Reptile and Skulls are left out.
        {"COLD WAR", "CWCamoProgressSlider", 5, 7, true, "0%  COMPLETED  /  28  REMAINING"},
        // Warzone reads the Cold War list and counts all ten.
        {"WARZONE", "CWCamoProgressSlider", 5, 10, false, "0%  COMPLETED  /  40  REMAINING"},
    };
    CamoApp demo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameButton);
        demo.openTracker(c.gameButton);
        EXPECT_EQ(demo.progress("Assault Rifle"), c.remaining);
        zv::GameObject* cwBox = demo.app.driver().find("Canvas/Camos/CWBox");
        EXPECT_EQ(cwBox->activeSelf(), c.modeButtons);
        // Warzone works on the Cold War list, so both of these games open a Cold War weapon.
        const std::string weapon = std::string(c.gameButton) == "MW" ? "Talvek 9" : "Varga AR";
        demo.openBox("Assault Rifle", weapon, "SprayPaint");
        zv::GameObject* slider = demo.app.driver().find(kArea + c.slider);
        ASSERT_NE(slider, nullptr);
        EXPECT_TRUE(slider->activeInHierarchy());
        // One position per step of the challenge, each step's label under its position.
        auto* view = demo.app.driver().find("Canvas/Camos")->getComponent<CamosView>();
        const auto& labels =
            std::string(c.slider) == "CamoProgressSlider" ? view->stepLabels : view->cwStepLabels;
        // The view has a fixed set of labels and leaves the surplus ones empty, so the labels with
        // text give the number of steps.
        int steps = 0;
        for (const auto& label : labels) {
            steps += label->text().empty() ? 0 : 1;
        }
        const float last = slider->getComponent<zv::Slider>()->maxValue();
        // Positions count from zero: six steps make a maximum of 5.
        EXPECT_EQ(last, static_cast<float>(steps - 1));
        EXPECT_LE(last, static_cast<float>(c.max));
        for (int p = 0; p < steps; ++p) {
            // The label's anchor is its share of the slider's length: with six steps the third
            // label (p = 2) sits at 2 / 5 = 0.4. This needs a challenge of at least two steps, as
            // `last` is the divisor.
            EXPECT_FLOAT_EQ(labels[static_cast<std::size_t>(p)]->gameObject().rect.anchorMin.x,
                            static_cast<float>(p) / last)
                << p;
        }
        int shown = 0;
        for (zv::GameObject* box :
             demo.app.driver()
                 .find(kSections + "Assault Rifle/CamoWeaponsContainer/" + weapon + "/Boxes")
                 ->children()) {
            // Looks at the box's own flag and not at its parents, so the count does not depend on
            // whether the row is shown.
            shown += box->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.boxesShown);
        demo.app.run("tap BACK");
    }
}

TEST(CamoTracker, TheSliderStoresStepsAndTheSectionCountsCompleteBoxes) {
    CamoApp demo;
    demo.openTracker("MW");
    // Three shotguns of ten boxes each.
    demo.openBox("Shotgun", "Dorrow 8", "Woodland");
    // The doubled backslash hands the driver a backslash and an n, not a real line break.
    demo.app.run("expect-text " + quoted("Dorrow 8 // Woodland Camo\\nGet 150 kills while aiming "
                                         "down sights"));
    const std::vector<std::string>& ladder = kTalvekWoodland;
    auto* view = demo.app.driver().find("Canvas/Camos")->getComponent<CamosView>();
    // Woodland has six steps, so labels 0 to 5 carry them and any further label has to be empty.
    for (std::size_t p = 0; p < view->stepLabels.size(); ++p) {
        EXPECT_EQ(view->stepLabels[p]->text(), p < ladder.size() ? ladder[p] : "") << p;
    }

    struct Step {
        int position;
        const char* box;
        const char* stored;
        const char* line;
    };
    // Only a box on its last step counts. One of the 30 boxes is 3.33% with 29 remaining; a box on
    // step 25 adds nothing to the line.
    const Step steps[] = {
        {5, "X", "150", "3.33%  COMPLETED  /  29  REMAINING"},
        // Back below the last step: no X, no count.
        {1, "25", "25", "0%  COMPLETED  /  30  REMAINING"},
        // Dragged past the end: the last step.
        {8, "X", "150", "3.33%  COMPLETED  /  29  REMAINING"},
    };
    // Each position is checked in three places: the box, the file and the section's line. Nothing
    // is tapped between the slide and the file check, so the slide itself has to save.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.position);
        demo.slide(s.position);
        EXPECT_EQ(demo.box("Shotgun", "Dorrow 8", "Woodland"), s.box);
        EXPECT_EQ(demo.step(demo.onDisk(), "Dorrow 8", "MW", -1, "Woodland"), s.stored);
        EXPECT_EQ(demo.progress("Shotgun"), s.line);
    }

    // Completes the ten boxes of the opened weapon, not the whole section: 10 of 30 gives 33.33%.
    // Each camo gets the last step of its own ladder, hence 10 for Skulls but 150 for Woodland.
    demo.app.run("tap \"MARK ALL COMPLETE\"");
    EXPECT_EQ(demo.progress("Shotgun"), "33.33%  COMPLETED  /  20  REMAINING");
    const SavedData saved = demo.onDisk();
    EXPECT_EQ(demo.step(saved, "Dorrow 8", "MW", -1, "Skulls"), "10");
    EXPECT_EQ(demo.step(saved, "Dorrow 8", "MW", -1, "Woodland"), "150");

    // CLOSE puts the instructions back.
    demo.app.run("tap-path Canvas/Camos/ProgressPanel/CamoProgressArea/Actions/Close");
    demo.app.run("expect-text \"TRACK YOUR CAMOS\"");
    demo.app.run("expect-no-text \"MARK ALL COMPLETE\"");
    EXPECT_EQ(view->currentCamoBox.get(), nullptr);
}

// Rows far outside the list's view rest (their name and boxes leave the tree's walks); the box
// opened last keeps taking the slider while its row rests, and shows its step when back in view.
TEST(CamoTracker, TheOpenedBoxTakesTheSliderWhileItsRowRestsFarFromTheView) {
    CamoApp demo;
    demo.openTracker("MW");
    const std::string row = kSections + "Assault Rifle/CamoWeaponsContainer/Talvek 9";
    demo.openBox("Assault Rifle", "Talvek 9", "Woodland");
    demo.app.run("wheel " + kList + " -100");
    demo.app.run("settle");
    // The path lookup also finds an object that is switched off. The row is only resting and not
    // destroyed, so this pointer is used again after scrolling back.
    zv::GameObject* name = demo.app.driver().find(row + "/WeaponName");
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->activeSelf()) << "the row rests";

    // No box is tapped after the scrolling, so the slider has to write to the one opened before.
    // Step 25 is short of the last one, 150, and the completion line stays at 0%.
    demo.slide(1);
    EXPECT_EQ(demo.step(demo.onDisk(), "Talvek 9", "MW", -1, "Woodland"), "25");
    EXPECT_EQ(demo.progress("Assault Rifle"), "0%  COMPLETED  /  40  REMAINING");
    demo.app.run("tap \"MARK ALL COMPLETE\"");
    // Ten of the section's 40 boxes are complete, although their row is still out of view.
    EXPECT_EQ(demo.progress("Assault Rifle"), "25%  COMPLETED  /  30  REMAINING");

    demo.app.run("wheel " + kList + " 100");
    demo.app.run("settle");
    EXPECT_TRUE(name->activeSelf());
    EXPECT_EQ(demo.box("Assault Rifle", "Talvek 9", "Woodland"), "X");
    EXPECT_TRUE(demo.app.driver().run("tap-path " + quoted(row + "/Boxes/Woodland")).ok);
}

TEST(CamoTracker, CompletionLineRoundsToTwoDecimals) {
    struct Case {
        float fraction;
        int remaining;
        const char* line;
    };
    // Zeros at the end are dropped: an eighth reads 12.5% and not 12.50%, while two thirds is
    // rounded up to 66.67%.
    const Case cases[] = {
        {0.0f, 0, "0%  COMPLETED  /  0  REMAINING"}, // a class without records
        {1.0f / 30, 29, "3.33%  COMPLETED  /  29  REMAINING"},
        {2.0f / 3, 1, "66.67%  COMPLETED  /  1  REMAINING"},
        {1.0f / 8, 7, "12.5%  COMPLETED  /  7  REMAINING"},
        {1.0f, 0, "100%  COMPLETED  /  0  REMAINING"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CamosWeaponClass::ProgressLine(c.fraction, c.remaining), c.line);
    }
}

TEST(CamoTracker, WarzoneWritesColdWarMultiplayerAndZombiesAreSeparate) {
    CamoApp demo;
    demo.openTracker("WARZONE");
    demo.openBox("Assault Rifle", "Varga AR", "Woodland");
    demo.slide(2);
    SavedData saved = demo.onDisk();
    // Position 2 is stored as a Cold War multiplayer record. The next check makes sure that no
    // second record appears under "WZ", which would let the two games drift apart.
    EXPECT_EQ(demo.step(saved, "Varga AR", "CW", 1, "Woodland"), "50");
    EXPECT_EQ(demo.record(saved, "Varga AR", "WZ", 1), nullptr);
    demo.app.run("tap BACK");

    demo.openTracker("COLD WAR");
    // Cold War reads the record that was just written from Warzone.
    EXPECT_EQ(demo.box("Assault Rifle", "Varga AR", "Woodland"), "50");
    // This text and "Infection" tell the two modes apart: the first shows in multiplayer only, the
    // second in zombies only.
    demo.app.run("expect-text Psychadelic");
    demo.app.run("tap ZOMBIES");
    demo.app.run("settle");
    demo.app.run("expect-text Infection");
    demo.app.run("expect-no-text Psychadelic");
    // Zombies has its own record, so the 50 from multiplayer must not show here.
    EXPECT_EQ(demo.box("Assault Rifle", "Varga AR", "Woodland"), "0");
    demo.openBox("Assault Rifle", "Varga AR", "Woodland");
    demo.app.run("expect-text " + quoted("Varga AR // Liquid Camo"));
    demo.slide(1);
    saved = demo.onDisk();
    EXPECT_EQ(demo.step(saved, "Varga AR", "CW", 2, "Woodland"), "5");
    // Writing the zombies step must leave the multiplayer record of the same weapon alone.
    EXPECT_EQ(demo.step(saved, "Varga AR", "CW", 1, "Woodland"), "50");
    demo.app.run("tap BACK");

    // Left in zombies, the tracker still shows Warzone the multiplayer challenges it writes.
    demo.openTracker("WARZONE");
    EXPECT_EQ(demo.box("Assault Rifle", "Varga AR", "Woodland"), "50");
    demo.app.run("expect-no-text Infection");
}

TEST(CamoTracker, StepsOffTheLadderAndRecordsOfGoneWeaponsAreKept) {
    // Not started yet: the file has to be in the folder before the app loads its data.
    CamoApp demo(false);
    {
        SavedData seeded;
        SavedCamo talvek;
        talvek.camo.WeaponName = "Talvek 9";
        talvek.codGame = "MW";
        talvek.nGameMode = -1;
        talvek.ID = "00000000-0000-4000-8000-000000000001";
        for (const char* camo : {"SprayPaint", "Woodland", "Digital", "Dragon", "Splinter", "Topo",
                                 "Tiger", "Stripes", "Reptile", "Skulls"}) {
            talvek.set(camo, "0");
        }
        talvek.Woodland = "77"; // a step of an older ladder
        talvek.Splinter = "77";
        // The copy takes over the ten steps and then needs its own name and ID, so that the file
        // holds two separate records.
        SavedCamo gone = talvek;
        gone.camo.WeaponName = "Retired Gun";
        gone.ID = "00000000-0000-4000-8000-000000000002";
        seeded.savedCamos = {talvek, gone};
        ASSERT_TRUE(SavedDataFile::save(zv::Storage(demo.app.dataDir()), seeded));
    }
    ASSERT_TRUE(demo.app.start());
    demo.openTracker("MW");
    // The ladder is 0, 25, 50, 75, 100, 150, so 77 has no position on it. The box shows a dash and
    // the slider rests at 0, but only the display falls back; the stored 77 stays.
    EXPECT_EQ(demo.box("Assault Rifle", "Talvek 9", "Woodland"), "\u2013") << "not started";
    demo.openBox("Assault Rifle", "Talvek 9", "Woodland");
    auto* view = demo.app.driver().find("Canvas/Camos")->getComponent<CamosView>();
    EXPECT_EQ(view->currentSlider->value(), 0.0f);
    // Another change saves the file: the old step and the gone weapon's record stay.
    demo.openBox("Assault Rifle", "Talvek 9", "Digital");
    demo.slide(2);
    SavedData saved = demo.onDisk();
    EXPECT_EQ(demo.step(saved, "Talvek 9", "MW", -1, "Woodland"), "77");
    EXPECT_EQ(demo.step(saved, "Retired Gun", "MW", -1, "SprayPaint"), "0");
    // Moving the slider replaces it; so does lifting it on its lowest step.
    demo.openBox("Assault Rifle", "Talvek 9", "Woodland");
    demo.slide(1);
    demo.openBox("Assault Rifle", "Talvek 9", "Splinter");
    // The slider already stands at 0, so its value does not change here. Letting go of it still
    // stores "0", which replaces the 77.
    demo.slide(0);
    saved = demo.onDisk();
    EXPECT_EQ(demo.step(saved, "Talvek 9", "MW", -1, "Woodland"), kTalvekWoodland[1]);
    EXPECT_EQ(demo.step(saved, "Talvek 9", "MW", -1, "Splinter"), "0");
    EXPECT_EQ(demo.box("Assault Rifle", "Talvek 9", "Splinter"), "0");
    // The record without a weapon in the content has survived every save made above.
    EXPECT_NE(demo.record(saved, "Retired Gun", "MW", -1), nullptr);
}

TEST(CamoQuickAccess, FavouritesShowAsCardsWhoseSliderStoresAtOnce) {
    CamoApp demo;
    // Favourites: an MW weapon, a CW zombies one and a CW multiplayer one.
    demo.openTracker("MW");
    demo.openBox("Assault Rifle", "Talvek 9", "Dragon");
    demo.app.run("tap FAVOURITE");
    demo.app.run("tap BACK");
    demo.openTracker("COLD WAR");
    // Cold War opens in multiplayer, so this favourite is taken before switching to zombies. The
    // order also matters for the cards: Varga AR is added later and has to come first.
    demo.openBox("Assault Rifle", "Holm 21", "SprayPaint");
    demo.app.run("tap FAVOURITE");
    demo.app.run("tap ZOMBIES");
    demo.app.run("settle");
    demo.openBox("Assault Rifle", "Varga AR", "SprayPaint");
    demo.app.run("tap FAVOURITE");
    demo.app.run("tap BACK");

    struct Case {
        const char* gameButton;
        std::vector<std::string> titles; // newest first
        std::vector<std::size_t> boxes;
        std::vector<bool> zombiesMarker;
    };
    // Cold War shows favourites of both modes and marks the zombies one. Warzone shows only the
    // multiplayer one, with seven boxes like in Cold War, although its tracker counts ten.
    const Case cases[] = {
        {"COLD WAR", {"Varga AR CAMOS", "Holm 21 CAMOS"}, {7, 7}, {true, false}},
        {"WARZONE", {"Holm 21 CAMOS"}, {7}, {false}},
        {"MW", {"Talvek 9 CAMOS"}, {10}, {false}},
    };
    // MW comes last, so its card is the one on show for the steps after the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameButton);
        demo.app.run("tap " + quoted(c.gameButton));
        demo.app.run("settle");
        auto cards = demo.app.driver().find(kCards)->getComponentsInChildren<CamosQuickAccess>();
        ASSERT_EQ(cards.size(), c.titles.size());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i]->weaponNameTitle->text(), c.titles[i]);
            EXPECT_EQ(cards[i]->camoWeaponBoxes.size(), c.boxes[i]);
            EXPECT_EQ(cards[i]->modeTitle->activeSelf(), c.zombiesMarker[i]);
        }
    }

    // MW card: Dragon's ladder has five steps.
    demo.app.run("wheel Canvas/Home/Body/QuickAccess/QuickAccessScroll -20");
    demo.app.run("settle");
    // MW has just one favourite here, so the path can name only this card.
    demo.app.run("tap-path " + kCards + "/CamosQuickAccess/Boxes/Dragon");
    demo.app.run("expect-text " + quoted("Talvek 9 // Dragon Camo"));
    MainMenu* menu = MainMenu::Instance();
    auto* tracker = menu->quickAccessInfo->getComponentInChildren<TrackerSlider>();
    EXPECT_EQ(tracker->slider->maxValue(), 4.0f);
    const zv::Rect container = zv::localRect(*tracker->labelsContainer);
    const float width = container.width;
    // Five labels sit at even quarters of the container. Each is a fifth of it wide and centred on
    // its position, so the outer two reach half a label past the edges: in a width of 500 the
    // first spans -50 to 50.
    const std::vector<float> at{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    ASSERT_EQ(tracker->labelsContainer->childCount(), at.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        const zv::GameObject& label = *tracker->labelsContainer->child(i);
        const zv::Rect r = zv::rectInParent(label);
        // The container's own left edge is added because its local rectangle need not begin at
        // zero.
        EXPECT_NEAR(r.center().x, container.x + at[i] * width, 0.01f) << i;
        EXPECT_NEAR(r.width, width / 5, 0.01f) << i;
    }
    demo.app.run("slide \"Canvas/Home/QuickAccessInfoBox/QuickAccessInfo/Figures/TrackerSlider/"
                 "Slider\" 3");
    // Position 3 of Dragon's ladder is 50 and its last step is 100, which the info view shows as
    // "50 out of 100". The file is read right after the slide, with no other action between.
    EXPECT_EQ(demo.step(demo.onDisk(), "Talvek 9", "MW", -1, "Dragon"), "50") << "at once";
    EXPECT_EQ(menu->quickAccessInfo->getComponent<QuickAccessInfoView>()->progress->text(),
              "50\n<size=50%>out of\n<size=100%>100");
    // Dragon is the fourth box, and the card behind the info view has to show the new step as
    // well.
    EXPECT_EQ(demo.cards(), std::vector<std::string>{"Talvek 9 CAMOS: 0 0 0 50 0 0 0 0 0 0"});

    demo.app.run("tap \"STOP TRACKING\"");
    demo.app.run("settle");
    EXPECT_TRUE(demo.cards().empty());
    EXPECT_FALSE(menu->quickAccessInfoBox->activeSelf());
    const SavedData saved = demo.onDisk();
    // Stopping only clears the favourite mark. The record has to stay, because it also holds the
    // progress.
    EXPECT_FALSE(demo.record(saved, "Talvek 9", "MW", -1)->isFavorite);
    EXPECT_EQ(demo.step(saved, "Talvek 9", "MW", -1, "Dragon"), "50") << "progress kept";

    // A ladder of 100,000 steps (an imported record) takes every step on the slider and labels
    // eleven of them, the first and the last included.
    std::vector<std::string> long_ladder;
    for (int i = 0; i < 100000; ++i) {
        long_ladder.push_back(std::to_string(i));
    }
    // Hands the ladder straight to the slider, without a record or a card in between.
    tracker->Initialize(long_ladder);
    demo.app.run("frames 1");
    EXPECT_EQ(tracker->slider->maxValue(), 99999.0f);
    ASSERT_EQ(tracker->labelsContainer->childCount(),
              static_cast<std::size_t>(TrackerSlider::kMaxLabels));
    auto labelText = [&](std::size_t i) {
        return tracker->labelsContainer->child(i)->getComponentInChildren<zv::Label>(true)->text();
    };
    // The labels are spread evenly over the steps: label 5 of 0 to 10 falls on 99999 x 5 / 10 =
    // 49999.5, which is rounded up to 50000.
    EXPECT_EQ(labelText(0), "0");
    EXPECT_EQ(labelText(5), "50000");
    EXPECT_EQ(labelText(10), "99999");
    // Up to eleven steps, each one gets a label. With twelve, label i lands on i x 11 / 10
    // rounded: 4.4 gives 4 and 5.5 gives 6, so step 5 is the one left out. With 21 steps every
    // second one is labelled.
    const std::pair<int, std::vector<int>> spreads[] = {
        {0, {}},
        {1, {0}},
        {3, {0, 1, 2}},
        {11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {12, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}},
        {21, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
    };
    for (const auto& [n, steps] : spreads) {
        EXPECT_EQ(TrackerSlider::LabelledSteps(n), steps) << n;
    }
}

TEST(CamoEndToEnd, ProgressFavouritesAndCardsSurviveARestart) {
    CamoApp demo;
    // Mixes partly done boxes, a completed weapon, favourites and both modes, so that the restart
    // has something of each kind to restore.
    demo.openTracker("MW");
    demo.openBox("Assault Rifle", "Talvek 9", "Woodland");
    demo.slide(2);
    demo.app.run("tap FAVOURITE");
    demo.openBox("Sub-Machine Gun", "Pell 38", "Digital");
    demo.slide(1);
    demo.openBox("Shotgun", "Dorrow 8", "Topo");
    demo.slide(3);
    demo.openBox("Assault Rifle", "Korsa-5", "Tiger");
    demo.app.run("tap \"MARK ALL COMPLETE\"");
    demo.app.run("tap FAVOURITE");
    // Taken before BACK, since the helper reads the screen on show. It holds copies of the texts,
    // so it can still be compared after the host has been closed.
    const std::vector<std::string> mw = CamoApp::trackerState();
    demo.app.run("tap BACK");

    demo.openTracker("COLD WAR");
    demo.app.run("tap ZOMBIES");
    demo.app.run("settle");
    demo.openBox("Assault Rifle", "Varga AR", "SprayPaint");
    demo.slide(1);
    demo.openBox("Tactical Rifle", "Kessen T3", "Tiger");
    demo.slide(4);
    const std::vector<std::string> zombies = CamoApp::trackerState();
    demo.app.run("tap BACK");
    demo.app.run("tap MW");
    demo.app.run("settle");
    const std::vector<std::string> cards = demo.cards();
    // Talvek 9 and Korsa-5 are the two MW favourites.
    EXPECT_EQ(cards.size(), 2u);
    // Makes sure that the snapshot holds real content, as two empty ones would also compare equal
    // after the restart. Korsa-5 is complete, which is 10 of the 40 rifle boxes.
    EXPECT_NE(std::find(mw.begin(), mw.end(), "25%  COMPLETED  /  30  REMAINING"), mw.end());

    demo.app.stop();
    ASSERT_TRUE(demo.app.start());
    // Compared before any tap, so the selected game and the cards both have to come from the
    // folder.
    EXPECT_EQ(demo.cards(), cards);
    demo.openTracker("MW");
    EXPECT_EQ(CamoApp::trackerState(), mw);
    demo.app.run("tap BACK");
    demo.openTracker("COLD WAR");
    // The snapshot was taken in zombies, so the same mode has to be on show for the comparison.
    demo.app.run("tap ZOMBIES");
    demo.app.run("settle");
    EXPECT_EQ(CamoApp::trackerState(), zombies);
}

} // namespace
} // namespace zorvik::test
