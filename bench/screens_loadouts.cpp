// The stat card's loadout work: choosing an attachment (the card's stats and tables rebuilt,
// laid out and drawn with every stat and body option shown), and saving the saved-data file with
// 1,000 saved loadouts.
#include "app/WeaponStatController.h"
#include "bench/bench_app.h"
#include "content/DataAccess.h"
#include "content/DataController.h"
#include "content/Loadout.h"
#include "engine/driver/Host.h"
#include "engine/platform/Log.h"
#include "engine/platform/Uuid.h"
#include "engine/scene/Scene.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneSettings.h"
#include "screens/weapons/WeaponStatAttachmentsGroup.h"
#include "screens/weapons/WeaponStatCard.h"
#include "stats/StatCard.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The app headless on the demo content, with the stat card of a weapon open.
struct App : zorvik::bench::BenchApp {

    // A failed start ends the process, because a constructor has no benchmark state to report an
    // error through and the benchmarks use the app right after making it.
    App() {
        if (!start("loadouts")) {
            std::abort();
        }
    }

    // Looks an object up by a slash-separated path below the scene's Canvas, one findChild per
    // segment. An empty path gives the Canvas itself; a missing Canvas or segment ends the
    // process, so callers can use the reference unchecked.
    zv::GameObject& find(const std::string& path) {
        zv::GameObject* o = host->scene().root().findChild("Canvas");
        std::string rest = path;
        while (o != nullptr && !rest.empty()) {
            const auto slash = rest.find('/');
            o = o->findChild(rest.substr(0, slash));
            // For "A/B", the first pass looks up "A" and leaves "B"; the second finds no slash,
            // looks up "B" and leaves an empty rest, which ends the loop.
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        }
        if (o == nullptr) {
            std::abort();
        }
        return *o;
    }
};

void BM_ChooseAttachmentRebuildsTheCard(benchmark::State& state) {
    App app;
    auto* stats = zorvik::WeaponStatController::Instance();
    const zorvik::StatCardSelection everything = zorvik::StatCardSelection::Everything();
    stats->statOptionStats = everything.statOptionStats;
    stats->selectedStats = everything.selectedStats;
    stats->selectedBodyOptions = everything.selectedBodyOptions;
    zv::GameObject& cardObject = app.find("WeaponStatCard");
    cardObject.setActive(true);
    auto* card = cardObject.getComponent<zorvik::WeaponStatCard>();
    card->Initialize("Talvek 9");
    // The opening frame runs before the timed loop, so the measurement starts from a card that has
    // already been through one.
    app.host->frame();
    auto* group = card->weaponStatAttachmentsGroup.get();
    const auto barrels = zorvik::DataAccess::GetAttachmentsBySlot(*stats->currentWeapon, 3);
    std::size_t next = 0;
    for (auto _ : state) {
        // Cycles through the slot's attachments: with three of them the indexes run 0, 1, 2, 0, so
        // successive passes choose different entries whenever there is more than one. The modulo
        // needs a list that isn't empty.
        group->SelectAttachment(barrels[next++ % barrels.size()], 3);
        app.host->frame();
    }
    state.SetLabel("SelectAttachment + one frame (layout and drawing), all stats and bodies");
}
BENCHMARK(BM_ChooseAttachmentRebuildsTheCard)->Unit(benchmark::kMillisecond);

// The loadouts are built in memory before the loop, so only Save is timed.
void BM_SaveWith1000Loadouts(benchmark::State& state) {
    App app;
    auto* data = zorvik::DataController::Instance();
    const zorvik::Weapon* weapon = zorvik::DataAccess::GetWeaponByName("Talvek 9");
    for (int i = 0; i < 1000; ++i) {
        zorvik::Loadout loadout;
        loadout.LoadoutID = zv::Uuid::v4();
        loadout.WeaponTag = weapon->WeaponTag;
        loadout.LoadoutName = "Loadout number " + std::to_string(i);
        // Each loadout takes a copy of the first attachment of slots 1 to 5, which makes 5,000
        // attachments over the 1,000 loadouts. Every one of these slots must offer at least one,
        // since front() on an empty list is undefined.
        for (int slot = 1; slot <= 5; ++slot) {
            loadout.Attachments.push_back(
                *zorvik::DataAccess::GetAttachmentsBySlot(*weapon, slot).front());
        }
        data->savedData.Loadouts.push_back(std::move(loadout));
    }
    for (auto _ : state) {
        if (!data->Save()) {
            state.SkipWithError("save failed");
        }
    }
    state.SetLabel("1,000 loadouts of 5 attachments, atomic replace with fsync");
}
BENCHMARK(BM_SaveWith1000Loadouts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
