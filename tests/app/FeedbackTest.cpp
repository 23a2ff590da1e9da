// What the player is told after an action, through the driver on the demo content: the short
// confirmation after a save that goes away by itself and lets taps through, and a save into a
// read-only data folder that says so in words and is written by the next save.

#include "content/DataController.h"
#include "content/SavedDataFile.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "tests/app/AppHarness.h"
#include "tests/support/ReadOnlyFolder.h"
#include "widgets/Toast.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace zorvik::test {
namespace {

constexpr const char* kDemo = ZV_SOURCE_DIR "/demo/content";
constexpr const char* kSlots = "Canvas/WeaponStatCard/Attachments/AttachmentSlots/";
constexpr const char* kReadOnly = "Your loadouts could not be saved: the data folder is read-only.";

Toast& toastOf(AppHarness& app) {
    return *app.driver().find("Canvas/Toast")->getComponent<Toast>();
}

void openTalvek(AppHarness& app) {
    app.run("tap MW");
    app.run("tap WEAPONS");
    app.run("settle");
    app.run("tap \"Talvek 9\"");
    app.run("settle");
}

void choose(AppHarness& app, int slot, const std::string& attachment) {
    app.run("tap-path " + std::string(kSlots) + "Slot" + std::to_string(slot));
    for (int step = 0; step < 30; ++step) {
        if (app.driver().run("tap \"" + attachment + "\"").ok) {
            return;
        }
        app.run("wheel Canvas/WeaponStatCard/Panes/AttachmentsScrollView -2");
        app.run("frames 2");
    }
    ADD_FAILURE() << "no row " << attachment;
}

std::size_t loadoutsInFile(AppHarness& app) {
    auto read = SavedDataFile::decode(app.dir().read("data/saveddata.data"));
    return read.ok() ? read.value().Loadouts.size() : 0u;
}

TEST(Feedback, ASaveIsConfirmedByAMessageThatGoesAwayByItselfAndLetsTapsThrough) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    openTalvek(app);
    choose(app, 1, "Hush Suppressor");
    app.run("tap SAVE");
    app.run("settle");
    app.run("expect-text \"Loadout saved.\"");
    Toast& toast = toastOf(app);
    ASSERT_TRUE(toast.IsShown());
    // Nothing of the band but its button takes a tap: the screen below still does.
    zv::GameObject& panel = *toast.panel.get();
    const zv::Canvas* canvas = zv::Canvas::rootCanvas(panel);
    zv::GameObject* hit = zv::Raycaster::raycast(
        app.host().scene(), canvas->canvasToScreen(zv::rectOnCanvas(panel).center()));
    EXPECT_TRUE(hit == nullptr || !hit->isChildOf(panel)) << hit->path();
    app.run("audit");

    app.run("frames 240");
    EXPECT_FALSE(toast.IsShown());
    app.run("expect-no-text \"Loadout saved.\"");

    // A rename and a saved chart are confirmed alike.
    app.run("type Canvas/WeaponStatCard/Panes/LoadoutView/Content/LoadoutRow/Body/NameInput "
            "\"Night Raid\"");
    app.run("expect-text \"Loadout renamed.\"");
    app.run("tap BACK");
    app.run("settle");
    app.run("tap CHARTS");
    app.run("settle");
    app.run("tap \"Fire Rate\"");
    app.run("tap \"CREATE CHART\"");
    app.run("settle");
    app.run("tap \"SAVE CHART\"");
    app.run("settle");
    app.run("expect-text \"Chart saved. Tap its name to rename it.\"");
}

TEST(Feedback, ASaveIntoAReadOnlyFolderSaysSoAndTheNextSaveKeepsEverything) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    openTalvek(app);
    choose(app, 1, "Hush Suppressor");
    zv::test::ReadOnlyFolder folder(app.dataDir());
    if (!folder.makeReadOnly()) {
        GTEST_SKIP() << folder.problem();
    }
    app.run("tap SAVE");
    app.run("settle");
    app.run(std::string("expect-text \"") + kReadOnly + "\"");
    Toast& toast = toastOf(app);
    // A failure stays until the player closes it.
    app.run("frames 600");
    EXPECT_TRUE(toast.IsShown());
    app.run("audit");
    // A confirmation does not cover it.
    toast.Show("Loadout renamed.");
    app.run(std::string("expect-text \"") + kReadOnly + "\"");
    EXPECT_EQ(DataController::Instance()->savedData.Loadouts.size(), 1u) << "kept in memory";
    EXPECT_EQ(loadoutsInFile(app), 0u);
    app.run("tap-path Canvas/Toast/Panel/Action");
    EXPECT_FALSE(toast.IsShown());

    ASSERT_TRUE(folder.makeWritable());
    app.run("tap BACK");
    app.run("settle");
    app.run("tap \"Talvek 9\"");
    choose(app, 7, "Long Mag");
    app.run("tap SAVE");
    app.run("expect-text \"Loadout saved.\"");
    EXPECT_EQ(loadoutsInFile(app), 2u) << "the earlier loadout is written with the new one";
}

TEST(Feedback, SaveFailuresReadAsSentences) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {std::string("Writing /d/saveddata.data failed: ") + std::strerror(EROFS), kReadOnly},
        {std::string("Writing /d/saveddata.data failed: ") + std::strerror(EACCES), kReadOnly},
        {std::string("Writing /d/saveddata.data failed: ") + std::strerror(ENOSPC),
         "Your loadouts could not be saved: the data folder is full."},
    };
    for (const auto& [error, sentence] : cases) {
        const std::string text = DataController::SaveFailureText(error);
        EXPECT_EQ(text.rfind(sentence, 0), 0u) << text;
    }
    // Anything else keeps the system's words after the player's.
    const std::string other = DataController::SaveFailureText("Renaming over x failed: odd");
    EXPECT_NE(other.find("could not be saved"), std::string::npos);
    EXPECT_NE(other.find("odd"), std::string::npos);
}

} // namespace
} // namespace zorvik::test
