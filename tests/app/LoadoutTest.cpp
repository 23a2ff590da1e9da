// Attachments and loadouts on the stat card, driven by taps on the demo content: the limit,
// built-in attachments, saving, renaming, loading and deleting, and saved loadouts surviving a
// restart with the same numbers as the card tool prints.

#include "app/WeaponStatController.h"
#include "content/DataController.h"
#include "content/SavedDataFile.h"
#include "engine/ui/Label.h"
#include "engine/ui/Navigator.h"
#include "screens/weapons/LoadoutRow.h"
#include "screens/weapons/SingleStat.h"
#include "screens/weapons/WeaponStatAttachmentBox.h"
#include "screens/weapons/WeaponStatAttachmentsGroup.h"
#include "screens/weapons/WeaponStatsContainer.h"
#include "stats/AttachmentSummary.h"
#include "stats/StatCard.h"
#include "tests/app/AppHarness.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zorvik::test {
namespace {

// The tests that run the program point it at this folder before starting it, open a weapon and
// then compare up to three views of the same state: the texts on the card, the controllers'
// memory, and the saved-data file decoded by savedLoadouts. Card supplies the lookups and taps
// they share, and toolLines gets the expected numbers from the command-line tool. Stopping and
// starting the same harness keeps its data folder, which is how persistence is tested. The last
// test needs no program and calls AttachmentSummary directly.
constexpr const char* kDemo = ZV_SOURCE_DIR "/demo/content";
// Ends in a slash so that an object name such as Slot3 can be appended directly.
constexpr const char* kSlots = "Canvas/WeaponStatCard/Attachments/AttachmentSlots/";

// Reads and taps the stat card of whichever weapon is open. It keeps only the harness and looks
// objects up anew on each call, so one Card stays usable across a change of weapon or a restart.
// The harness must outlive it.
struct Card {
    AppHarness& app;

    // The lookups are dereferenced directly, so this may be called only while the program runs
    // with the card in its scene.
    WeaponStatAttachmentsGroup& group() {
        return *app.driver()
                    .find("Canvas/WeaponStatCard/Attachments")
                    ->getComponent<WeaponStatAttachmentsGroup>();
    }
    std::string heading() { return group().label->text(); }
    // Slots count from 1 as on screen while the vector counts from 0: slot 3 reads index 2. The
    // slot must therefore be at least 1.
    std::string slotText(int slot) {
        return group().slotAttachments[static_cast<std::size_t>(slot - 1)]->attachmentName->text();
    }
    // Gives all eight slots in order, with TAP TO ADD for an empty one, so a comparison of the
    // whole list also catches an attachment left over from before.
    std::vector<std::string> slotTexts() {
        std::vector<std::string> out;
        for (int slot = 1; slot <= 8; ++slot) {
            out.push_back(slotText(slot));
        }
        return out;
    }
    bool paneOpen() {
        zv::GameObject* pane =
            app.driver().find("Canvas/WeaponStatCard/Panes/AttachmentsScrollView");
        // A pane that does not exist counts as closed.
        return pane != nullptr && pane->activeInHierarchy();
    }
    // Does not check that a list opens, since some tests tap a slot that must stay shut and look
    // at paneOpen() afterwards.
    void tapSlot(int slot) {
        app.run("tap-path " + std::string(kSlots) + "Slot" + std::to_string(slot));
    }
    // Opens a slot's list and taps the row of `attachment` (scrolling the list as needed).
    void choose(int slot, const std::string& attachment) {
        tapSlot(slot);
        // Taps first and scrolls only when the tap fails, so a row already in view costs no
        // scrolling. The driver is asked directly here because a failed tap is an expected result,
        // read from its ok flag. The bound of 30 tries ends the search when the name is not in the
        // list.
        for (int step = 0; step < 30; ++step) {
            if (app.driver().run("tap \"" + attachment + "\"").ok) {
                return;
            }
            app.run("wheel Canvas/WeaponStatCard/Panes/AttachmentsScrollView -2");
            // Lets the scroll take effect before the next try.
            app.run("frames 2");
        }
        // Records the failure without leaving the test, so the checks after this call still run.
        ADD_FAILURE() << "no row " << attachment;
    }
    std::size_t attachments() {
        // Built-in attachments are part of this count: a variant with nothing chosen already gives
        // 1.
        return WeaponStatController::Instance()->currentLoadout->Attachments.size();
    }
};

TEST(Attachments, FiveInMwWithTheBuiltInCountedAndEightInCw) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    Card card{app};
    app.openWeapon("MW", "Talvek 9");
    EXPECT_EQ(card.heading(), "ATTACHMENTS");
    card.choose(1, "Hush Suppressor");
    card.choose(2, "Twin Beam");
    card.choose(6, "Bipod");
    // The slots are filled out of order, 1, 2, 6, 4 and then 5, because the limit counts
    // attachments and not slot positions. This is the fourth, so the heading stays as it was.
    card.choose(4, "Thermal Lens");
    EXPECT_EQ(card.heading(), "ATTACHMENTS");
    card.choose(5, "Folding Stock");
    EXPECT_EQ(card.heading(), "ATTACHMENTS FULL");
    EXPECT_EQ(card.attachments(), 5u);
    // An empty slot does nothing now; an occupied one opens, and emptying it frees a place.
    card.tapSlot(7);
    EXPECT_FALSE(card.paneOpen());
    card.tapSlot(2);
    EXPECT_TRUE(card.paneOpen());
    app.run("tap \"No attachment\"");
    // Four attachments remain, so the heading has to drop FULL again.
    EXPECT_EQ(card.heading(), "ATTACHMENTS");
    EXPECT_EQ(card.slotText(2), "TAP TO ADD");

    // A variant's built-in attachment holds its slot and counts towards the five.
    app.run("tap BACK");
    // The first BACK leaves the card for the weapon list and the second returns to the home
    // screen, from where the next weapon is opened.
    app.run("tap BACK");
    app.openWeapon("MW", "Talvek 9 Stub");
    EXPECT_EQ(card.slotText(3), "Stub Barrel");
    EXPECT_EQ(card.attachments(), 1u);
    // The driver is asked directly, as the tap is meant to be refused.
    EXPECT_FALSE(app.driver().run("tap-path " + std::string(kSlots) + "Slot3").ok)
        << "the built-in attachment cannot be changed";
    EXPECT_FALSE(card.paneOpen());
    card.choose(1, "Flash Guard");
    card.choose(2, "Twin Beam");
    card.choose(4, "Thermal Lens");
    // The built-in barrel and three chosen parts make four, so there is still room. The next
    // choice is the fourth by hand but the fifth in all.
    EXPECT_EQ(card.heading(), "ATTACHMENTS");
    card.choose(5, "Wire Stock");
    EXPECT_EQ(card.heading(), "ATTACHMENTS FULL");
    app.run("tap CLEAR");
    EXPECT_EQ(card.attachments(), 1u) << "clearing keeps the built-in attachment";
    EXPECT_EQ(card.slotText(3), "Stub Barrel");

    // Cold War has no limit.
    app.run("tap BACK");
    app.run("tap BACK");
    app.openWeapon("COLD WAR", "Holm 21");
    const auto slots = WeaponStatController::Instance()->currentWeapon;
    int chosen = 0;
    for (int slot = 1; slot <= 8; ++slot) {
        card.tapSlot(slot);
        // A slot whose list does not open is skipped and not counted, so the test does not depend
        // on the weapon offering something for all eight.
        if (!card.paneOpen()) {
            continue;
        }
        // The first attachment of the slot: the row after "No attachment".
        app.run("tap-path Canvas/WeaponStatCard/Panes/AttachmentsScrollView/Content/AttachmentRow/"
                "Button");
        ++chosen;
    }
    EXPECT_EQ(card.attachments(), static_cast<std::size_t>(chosen));
    // Without more than five chosen, a limit wrongly applied to this game could go unnoticed.
    EXPECT_GT(chosen, 5);
    EXPECT_EQ(card.heading(), "ATTACHMENTS");
}

// The loadouts of the data folder's saved-data file, read as a file.
std::vector<Loadout> savedLoadouts(AppHarness& app) {
    // A file that does not decode gives an empty list, the same as a file without loadouts.
    auto read = SavedDataFile::decode(app.dir().read("data/saveddata.data"));
    return read.ok() ? read.value().Loadouts : std::vector<Loadout>{};
}

nlohmann::json toolLines(const std::vector<std::string>& attachments) {
    std::string args;
    for (const std::string& a : attachments) {
        args += " --attachment \"" + a + "\"";
    }
    // Each argument has the form slot=name, quoted for the spaces in names. Error output is
    // discarded so that only the JSON is left to parse.
    zv::test::ProgramRun run = zv::test::runProgram(
        std::string(ZV_BINARY_DIR) + "/zorvik card --content " + kDemo +
        "/ZorvikV2.json --game MW --weapon \"Talvek 9\"" + args + " --json 2>/dev/null");
    // Parsing is told not to throw. Output that is not JSON becomes a null value, the caller's
    // loop then adds nothing, and its check for an empty list reports the failure.
    nlohmann::json card = nlohmann::json::parse(run.out, nullptr, false);
    return card.is_discarded() ? nlohmann::json() : card["statLines"];
}

TEST(Loadouts, SaveRenameRestartReopenDeleteRestart) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    // Every stat shown, as the card tool prints it.
    WeaponStatController* stats = WeaponStatController::Instance();
    const StatCardSelection everything = StatCardSelection::Everything();
    stats->statOptionStats = everything.statOptionStats;
    stats->selectedStats = everything.selectedStats;
    stats->selectedBodyOptions = everything.selectedBodyOptions;
    // The comparison with the tool comes after a restart, so the selection has to be saved and not
    // merely set in memory. The stats pointer is not used again after the stop.
    stats->Save();
    Card card{app};
    app.openWeapon("MW", "Talvek 9");
    // Saving with nothing chosen does nothing.
    app.run("tap SAVE");
    EXPECT_TRUE(savedLoadouts(app).empty());
    EXPECT_FALSE(app.driver().find("Canvas/WeaponStatCard/Panes/LoadoutView")->activeSelf());

    card.choose(1, "Hush Suppressor");
    card.choose(7, "Long Mag");
    app.run("tap SAVE");
    std::vector<Loadout> saved = savedLoadouts(app);
    // Stops the test here if nothing was saved, since the next lines index the first entry.
    ASSERT_EQ(saved.size(), 1u) << "in the file at once";
    EXPECT_EQ(saved[0].LoadoutName, "Give me a good name");
    EXPECT_EQ(saved[0].LoadoutID.size(), 36u);
    app.run("expect-text \"MY LOADOUTS\"");
    app.run("type Canvas/WeaponStatCard/Panes/LoadoutView/Content/LoadoutRow/Body/NameInput "
            "\"Long range\"");
    // No second SAVE is tapped: typing the name has to write the file by itself, and it must
    // replace the default name and not add to it.
    EXPECT_EQ(savedLoadouts(app)[0].LoadoutName, "Long range");

    // After the restart the loadout can only come from the data folder, as the memory of the first
    // run is gone.
    app.stop();
    ASSERT_TRUE(app.start());
    app.openWeapon("MW", "Talvek 9");
    app.run("tap \"MY LOADOUTS\"");
    app.run("expect-text \"Long range\"");
    app.run("tap-path Canvas/WeaponStatCard/Panes/LoadoutView/Content/LoadoutRow/Body/Open");
    EXPECT_EQ(card.slotText(1), "Hush Suppressor");
    EXPECT_EQ(card.slotText(7), "Long Mag");
    EXPECT_EQ(card.attachments(), 2u);
    // The same change lines as the card tool with the same attachments.
    WeaponStatsContainer* container = app.driver()
                                          .find("Canvas/WeaponStatCard/Panes/StatsScrollView/"
                                                "WeaponStatsContainer")
                                          ->getComponent<WeaponStatsContainer>();
    // Each stat line becomes one string of value and change. Arrays are compared in order, so a
    // missing, extra or misplaced line fails as well as a wrong number.
    nlohmann::json shown = nlohmann::json::array();
    for (zv::GameObject* child : container->gameObject().children()) {
        // Stat lines (the notes have no change label).
        if (auto* line = child->getComponent<SingleStat>(); line != nullptr && line->statChange) {
            shown.push_back(line->statValue->text() + " " + line->statChange->text());
        }
    }
    nlohmann::json printed = nlohmann::json::array();
    // The same parts in the same slots, 1 and 7, as in the loadout opened above.
    for (const auto& line : toolLines({"1=Hush Suppressor", "7=Long Mag"})) {
        printed.push_back(line["value"].get<std::string>() + " " +
                          line["change"].get<std::string>());
    }
    // Two empty lists would be equal, so the comparison below means something only if the tool
    // printed lines.
    EXPECT_FALSE(printed.empty());
    EXPECT_EQ(shown, printed);

    app.run("tap \"MY LOADOUTS\"");
    app.run("tap DELETE");
    EXPECT_TRUE(savedLoadouts(app).empty());
    // The file is already empty; the second restart shows that the deleted loadout does not come
    // back in the list either.
    app.stop();
    ASSERT_TRUE(app.start());
    app.openWeapon("MW", "Talvek 9");
    app.run("tap \"MY LOADOUTS\"");
    app.run("expect-no-text \"Long range\"");
}

TEST(Loadouts, TheCardNamesTheLoadoutItShowsAndSaysWhenItWasChanged) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    Card card{app};
    const std::string caption = "Canvas/WeaponStatCard/Header/Names/LoadoutName";
    app.openWeapon("MW", "Talvek 9");
    EXPECT_FALSE(app.driver().find(caption)->activeSelf()) << "a new card shows no loadout";
    card.choose(1, "Hush Suppressor");
    app.run("tap SAVE");
    app.run("type Canvas/WeaponStatCard/Panes/LoadoutView/Content/LoadoutRow/Body/NameInput "
            "\"Night Raid\"");
    app.run("tap-path Canvas/WeaponStatCard/Panes/LoadoutView/Content/LoadoutRow/Body/Open");
    // Opening the saved loadout puts its name in the caption, and the name is the typed one.
    EXPECT_EQ(app.labelText(caption), "Night Raid");
    card.choose(7, "Long Mag");
    // The saved name stays in view, followed by a middle dot and the mark, because slot 7 now
    // differs from what was saved.
    EXPECT_EQ(app.labelText(caption), "Night Raid \u00b7 changed");
    // Another weapon, then the loadout from the home screen's quick access.
    app.run("tap BACK");
    app.run("settle");
    app.run("tap \"Korsa-5\"");
    app.run("settle");
    // The caption must be cleared for the next weapon and not carried over from the loadout shown
    // before.
    EXPECT_FALSE(app.driver().find(caption)->activeSelf());
    app.run("tap BACK");
    app.run("tap BACK");
    app.run("settle");
    app.run("tap \"Night Raid\"");
    app.run("settle");
    // Long Mag was chosen after saving and never saved itself, so the reopened loadout shows
    // without the mark.
    EXPECT_EQ(app.labelText(caption), "Night Raid");
    app.run("expect-text \"Night Raid\"");
}

TEST(Loadouts, RowsAreNumberedPerWeaponAndRenumberedAfterADelete) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    app.openWeapon("MW", "Talvek 9");
    DataController* data = DataController::Instance();
    // Builds a loadout with invented parts: with a count of 2 it holds Type1 Part1 in slot 1 and
    // Type2 Part2 in slot 2. The ID is derived from the name, so names must differ for the IDs to
    // differ.
    auto make = [](const std::string& tag, const std::string& name, int attachments) {
        Loadout l;
        l.WeaponTag = tag;
        l.LoadoutName = name;
        l.LoadoutID = name + "-id";
        for (int i = 1; i <= attachments; ++i) {
            Attachment a;
            a.AttachmentType = "Type" + std::to_string(i);
            a.AttachmentName = "Part" + std::to_string(i);
            a.Slot = std::to_string(i);
            l.Attachments.push_back(a);
        }
        return l;
    };
    // Another weapon's loadout with the same attachment names never shows.
    data->savedData.Loadouts = {make("TALVEK9", "First", 5), make("BRENNAAR", "Other", 2),
                                make("TALVEK9", "Second", 1), make("TALVEK9", "Third", 2)};
    // The loadouts were placed in memory only. Opening the list after that is what makes the rows
    // show them.
    app.run("tap \"MY LOADOUTS\"");
    // Looks the rows up on each call, because deleting and undoing change which rows exist and
    // what numbers they carry.
    auto rows = [&] {
        std::vector<std::string> out;
        for (auto* row : app.driver()
                             .find("Canvas/WeaponStatCard/Panes/LoadoutView/Content")
                             ->getComponentsInChildren<LoadoutRow>()) {
            out.push_back(row->loadoutNumber->text() + " " + row->loadoutName->text());
        }
        return out;
    };
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 First", "2 Second", "3 Third"}));
    // Five attachments: 1, 3 and 5 in the first column, 2 and 4 in the second.
    auto* first = app.driver()
                      .find("Canvas/WeaponStatCard/Panes/LoadoutView/Content/LoadoutRow")
                      ->getComponent<LoadoutRow>();
    const std::string column1 = first->attachments1->plainText();
    const std::string column2 = first->attachments2->plainText();
    EXPECT_EQ(column1, "Type1 Part1\nType3 Part3\nType5 Part5\n");
    EXPECT_EQ(column2, "Type2 Part2\nType4 Part4\n");
    // Taps the second DELETE, which belongs to Second. Third moves up from number 3 to 2, and of
    // the four stored loadouts three remain, the other weapon's among them.
    app.run("tap DELETE #2");
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 First", "2 Third"}));
    EXPECT_EQ(data->savedData.Loadouts.size(), 3u);
    // UNDO puts it back as it was, where it was; deleted again, it stays deleted.
    ASSERT_TRUE(app.driver().run("tap UNDO").ok);
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 First", "2 Second", "3 Third"}));
    ASSERT_EQ(data->savedData.Loadouts.size(), 4u);
    // Row number and stored position differ: the other weapon's loadout sits at index 1, so Second
    // is row 2 but index 2. Undo has to put it back there and not at the end.
    EXPECT_EQ(std::string_view(data->savedData.Loadouts[2].LoadoutID), "Second-id");
    EXPECT_EQ(data->savedData.Loadouts[2].Attachments.size(), 1u);
    app.run("tap DELETE #2");
    // Enough frames for the message with UNDO to run out.
    app.run("frames 400");
    EXPECT_FALSE(app.driver().run("tap UNDO").ok) << "the message has gone";
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 First", "2 Third"}));

    // Loading two over four leaves exactly the two names (a tap on the name edits it; the row's
    // attachments open it).
    app.run("wheel Canvas/WeaponStatCard/Panes/LoadoutView -10");
    // Gives the list time to stop moving, so that the tap below lands on the row.
    app.run("frames 120");
    app.run(
        "tap-path \"Canvas/WeaponStatCard/Panes/LoadoutView/Content/LoadoutRow (2)/Body/Open\"");
    Card card{app};
    // The opened row is that of Third, which has two attachments. They fill slots 1 and 2, and the
    // other six have to read as empty.
    EXPECT_EQ(card.slotTexts(),
              (std::vector<std::string>{"Part1", "Part2", "TAP TO ADD", "TAP TO ADD", "TAP TO ADD",
                                        "TAP TO ADD", "TAP TO ADD", "TAP TO ADD"}));
}

TEST(Loadouts, ADamagedSlotLoadsWithoutThatAttachmentAndLeavesTheFileAlone) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    app.openWeapon("MW", "Talvek 9");
    DataController* data = DataController::Instance();
    Loadout damaged;
    damaged.WeaponTag = "TALVEK9";
    damaged.LoadoutName = "Damaged";
    damaged.LoadoutID = "damaged-id";
    Attachment good;
    good.AttachmentName = "Hush Suppressor";
    good.AttachmentType = "Muzzle";
    good.Slot = "1";
    // Starts as a copy of the good attachment and differs only in its name and in a slot that is
    // not a number.
    Attachment bad = good;
    bad.AttachmentName = "Lost Part";
    bad.Slot = "two";
    damaged.Attachments = {good, bad};
    // Has the same attachments but a weapon tag and ID of its own, so it stands for a loadout
    // whose weapon cannot be found.
    Loadout orphan = damaged;
    orphan.WeaponTag = "GONE";
    orphan.LoadoutID = "orphan-id";
    data->savedData.Loadouts = {damaged, orphan};
    ASSERT_TRUE(data->Save().ok());
    // Taken after the save and before the first tap, so any later write that alters the file shows
    // up in the comparison at the end.
    const std::string before = app.dir().read("data/saveddata.data");

    app.run("tap \"MY LOADOUTS\"");
    app.run("tap-path Canvas/WeaponStatCard/Panes/LoadoutView/Content/LoadoutRow/Body/Open");
    Card card{app};
    EXPECT_EQ(card.slotText(1), "Hush Suppressor");
    // The loadout holds two attachments and the card takes one: the entry with the unreadable slot
    // is dropped, and the good one beside it still loads.
    EXPECT_EQ(card.attachments(), 1u);
    EXPECT_EQ(app.dir().read("data/saveddata.data"), before)
        << "neither the damaged nor the orphaned loadout is rewritten";
}

TEST(AttachmentSummary, GoodAndBadLinesInTableOrder) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> stats;
        const char* good;
        const char* bad;
    };
    // Values are factors given as text, and the line shows the change in percent: 0.95 gives -5%,
    // 1.1 gives +10% and 0.875 gives -12.5%. Whether a change is good depends on the stat, so a
    // factor below 1 is bad for RPM but good for ADSSpeed.
    const Case cases[] = {
        // A slower fire rate is bad, a longer ADS time too; "x" and empty texts say nothing.
        {{{"RPM", "0.95"}, {"ADSSpeed", "1.1"}, {"Damage", "x"}},
         "<color=#117722>",
         "<color=#FE6043>-5% Fire Rate \n+10% ADS Time \n"},
        // A factor of exactly 1 is a 0% line, bad for a stat that is good when higher.
        {{{"RPM", "1"}}, "<color=#117722>", "<color=#FE6043>0% Fire Rate \n"},
        // Faster ADS is good.
        {{{"ADSSpeed", "0.875"}}, "<color=#117722>-12.5% ADS Time \n", "<color=#FE6043>"},
    };
    for (const Case& c : cases) {
        Attachment a;
        // The field table turns a tag such as RPM into a pointer to that text field of the
        // attachment, so the tags in the cases must be ones it knows.
        for (const auto& [tag, value] : c.stats) {
            *Attachment::fieldTable().text(a, tag) = value;
        }
        const AttachmentSummary s = AttachmentSummary::Of(a, "MW");
        // The whole text is compared, so a side without lines must still hold its opening colour
        // and nothing more.
        EXPECT_EQ(s.good, c.good);
        EXPECT_EQ(s.bad, c.bad);
    }
}

} // namespace
} // namespace zorvik::test
