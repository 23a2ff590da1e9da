// The weapons screens of the running app, headless at 1080 x 1920: the stat card (opened with
// every stat group, stat and body option selected, laid out and drawn; rebuilt after one
// settings change; a steady frame) for a demo weapon and for the weapon with the most damage
// bands of the large content fixture, and the weapon list of the fixture's largest game (built,
// and scrolled one frame).
//
//   bench_screens_weapons                 Google Benchmark run
//   bench_screens_weapons --run=WHAT:N    sets WHAT up, runs it N times and exits, printing the
//                                         interface counters per run; run it under callgrind
//                                         with N=0 and N=20 and divide the difference of the
//                                         instruction counts by 20. WHAT is one of
//                                         card-open-demo, card-open-bands, card-rebuild-demo,
//                                         card-rebuild-bands, card-steady-demo,
//                                         card-steady-bands, list-build,
//                                         list-open (the build and its first frame),
//                                         list-scroll; with --no-draw the frames leave the
//                                         drawing out.

#include "app/AppController.h"
#include "app/WeaponStatController.h"
#include "app/ZorvikController.h"
#include "bench/stats_fixture.h"
#include "content/DataAccess.h"
#include "content/DataController.h"
#include "engine/driver/Driver.h"
#include "engine/driver/Host.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiCounters.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneSettings.h"
#include "screens/weapons/WeaponStatCard.h"
#include "screens/weapons/WeaponStatsContainer.h"
#include "screens/weapons/WeaponStatsList.h"
#include "stats/StatCard.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using zorvik::bench::fixturePath;

constexpr const char* kDemoContent = ZV_SOURCE_DIR "/demo/content";
// A demo weapon with several bands per mode.
constexpr const char* kDemoGame = "MW";
constexpr const char* kDemoWeapon = "Korsa-5";

// The app, headless, on a data folder of its own, started on the demo content.
class App {
public:
    App() {
        m_dir = std::filesystem::temp_directory_path() /
                ("zv_bench_screens_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir / "data");
        zv::Log::setStderrEnabled(false);
        zorvik::SceneSettings settings;
        settings.baseUrl = settings.betaUrl = std::string("file://") + kDemoContent;
        zv::HostOptions o;
        o.headless = true;
        o.width = 1080;
        o.height = 1920;
        o.runtime = zv::RuntimeOptions::fixed((m_dir / "data").string(), ZV_SOURCE_DIR "/assets");
        o.registerScenes = [settings](zv::Scene& scene) {
            zorvik::registerAppScenes(scene, settings);
        };
        m_host = std::make_unique<zv::Host>(o);
        if (!m_host->open() || !m_host->scene().loadScene(zorvik::ZorvikController::kV2SceneName)) {
            std::fprintf(stderr, "the app did not start\n");
            std::exit(1);
        }
        m_driver = std::make_unique<zv::Driver>(*m_host);
        if (!m_driver->run("settle 10").ok) {
            std::fprintf(stderr, "the app did not settle\n");
            std::exit(1);
        }
        // Every stat group, stat and body option shown (what the card tool prints).
        auto* stats = zorvik::WeaponStatController::Instance();
        const auto everything = zorvik::StatCardSelection::Everything();
        stats->statOptionStats = everything.statOptionStats;
        stats->selectedStats = everything.selectedStats;
        stats->selectedBodyOptions = everything.selectedBodyOptions;
        stats->Save();
    }
    ~App() {
        m_driver.reset();
        m_host.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
        zv::Log::setStderrEnabled(true);
    }

    zv::Host& host() { return *m_host; }
    // Whether frames draw; without drawing a frame is the host's frame less its drawing (the
    // layout, the engine's frame, the layout again), which leaves the renderer's share out.
    bool drawing = true;
    void frame() {
        if (drawing) {
            m_host->frame();
            return;
        }
        m_host->layout();
        m_host->runtime().tick();
        m_host->layout();
    }

    // Puts the large content fixture on display; false when there is none.
    bool loadFixture() {
        const std::string path = fixturePath();
        if (path.empty()) {
            return false;
        }
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        auto parsed = zorvik::ContentFeed::parseContent(bytes.str());
        if (!parsed) {
            return false;
        }
        zorvik::DataController::Instance()->ReplaceContent(std::move(parsed).value());
        return true;
    }

    // Selects a game and a mode of its list ("MP", "CDL", "ZOMBIES"; multiplayer by default)
    // and the game's health.
    void selectGame(const std::string& game, const std::string& mode = "MP") {
        zorvik::AppController::Instance()->codGame = game;
        auto* stats = zorvik::WeaponStatController::Instance();
        stats->mwGameMode =
            mode == "CDL" ? zorvik::MWGameMode::CDL : zorvik::MWGameMode::Multiplayer;
        stats->cwGameMode =
            mode == "ZOMBIES" ? zorvik::CWGameMode::CW_Zombies : zorvik::CWGameMode::Multiplayer;
        stats->currentHealth = zorvik::StatTool::DefaultHealth(game);
    }

    zv::GameObject& object(const char* path) {
        zv::GameObject* o = m_driver->find(path);
        if (o == nullptr) {
            std::fprintf(stderr, "no object %s\n", path);
            std::exit(1);
        }
        return *o;
    }
    zorvik::WeaponStatCard& card() {
        return *object("Canvas/WeaponStatCard").getComponent<zorvik::WeaponStatCard>();
    }
    zorvik::WeaponStatsList& list() {
        return *object("Canvas/Weapons").getComponent<zorvik::WeaponStatsList>();
    }

    // Opens the card of `weapon` of the selected game as a tap in the list does, and draws
    // the first frame.
    void openCard(const std::string& weapon) {
        card().Initialize(weapon);
        zv::Navigator* navigator = zv::Navigator::current();
        if (navigator->currentName() != "Card") {
            navigator->show("Weapons", "Card");
        }
        frame();
    }

    // One settings change (the health, as the options panel sets it), which the open card
    // follows, and the card drawn.
    void rebuildCard() {
        auto* stats = zorvik::WeaponStatController::Instance();
        stats->currentHealth = stats->currentHealth == 100 ? 150 : 100;
        stats->SettingsChanged();
        frame();
    }

    // Shows the weapon list of the selected game (built on entry) and draws it.
    void openList() {
        zv::Navigator::current()->show("Main", "WEAPONS");
        frame();
    }

private:
    std::filesystem::path m_dir;
    std::unique_ptr<zv::Host> m_host;
    std::unique_ptr<zv::Driver> m_driver;
};

std::unique_ptr<App>& appHolder() {
    static std::unique_ptr<App> instance;
    return instance;
}

App& app() {
    if (!appHolder()) {
        appHolder() = std::make_unique<App>();
    }
    return *appHolder();
}

// The game, list mode and name of the fixture weapon whose card has the most damage-table
// columns.
struct Pick {
    std::string game;
    std::string mode;
    std::string weapon;
    std::size_t bands = 0;
};

Pick mostBands() {
    Pick best;
    const zorvik::LocalData& data = zorvik::DataController::Instance()->data;
    auto scan = [&](const std::vector<zorvik::Weapon>& weapons, const char* game,
                    const char* mode) {
        zorvik::StatContext context;
        context.codGame = game;
        context.gameModeCode = mode;
        context.currentHealth = zorvik::StatTool::DefaultHealth(game);
        for (const zorvik::Weapon& weapon : weapons) {
            if (!zorvik::DataAccess::IsAvailableInMode(weapon, context.gameModeCode)) {
                continue;
            }
            context.currentWeapon = &weapon;
            std::size_t bands = zorvik::StatCard::TableColumns(weapon, context).size();
            if (bands > best.bands) {
                best = {game, mode, std::string(weapon.WeaponName), bands};
            }
        }
    };
    // The modes the lists offer.
    scan(data.MW_Weapons, "MW", "MP");
    scan(data.MW_Weapons, "MW", "CDL");
    scan(data.CW_Weapons, "CW", "MP");
    scan(data.CW_Weapons, "CW", "ZOMBIES");
    scan(data.WZ_Weapons, "WZ", "");
    return best;
}

// The fixture game whose list shows the most weapons.
std::string largestGame(std::size_t* count) {
    std::string best;
    *count = 0;
    for (const char* game : {"MW", "CW", "WZ"}) {
        app().selectGame(game);
        std::size_t n = zorvik::DataAccess::GetAllWeapons().size();
        if (n > *count) {
            *count = n;
            best = game;
        }
    }
    return best;
}

// What the runs act on: the demo content first, the fixture once a fixture run asks for it.
struct Setup {
    bool fixture = false;
    Pick bands;
    std::string listGame;
    std::size_t listWeapons = 0;
};

Setup& setup() {
    static Setup s;
    return s;
}

bool useFixture() {
    Setup& s = setup();
    if (s.fixture) {
        return true;
    }
    app();
    if (!app().loadFixture()) {
        return false;
    }
    s.fixture = true;
    s.bands = mostBands();
    s.listGame = largestGame(&s.listWeapons);
    std::fprintf(stderr, "fixture: %s (%s %s) has %zu bands; the %s list has %zu weapons\n",
                 s.bands.weapon.c_str(), s.bands.game.c_str(), s.bands.mode.c_str(), s.bands.bands,
                 s.listGame.c_str(), s.listWeapons);
    return true;
}

// The game and mode of the card's weapon.
void selectCardGame(bool fixture) {
    if (fixture) {
        app().selectGame(setup().bands.game, setup().bands.mode);
    } else {
        app().selectGame(kDemoGame);
    }
}

// The interface counters of the runs, per run.
void reportCounters(benchmark::State& state, const zv::UiCounters& before) {
    const zv::UiCounters used = zv::UiCounters::totals() - before;
    const auto perRun = [&](std::uint64_t n) {
        return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
    };
    state.counters["layouts"] = perRun(used.layoutPasses);
    state.counters["measures"] = perRun(used.labelMeasures);
    state.counters["renders"] = perRun(used.labelRenders);
}

// Opening the card of the demo weapon (or of the fixture's) over and over.
void cardOpen(benchmark::State& state, bool fixture) {
    if (fixture && !useFixture()) {
        state.SkipWithError("no content fixture (set ZV_FIXTURES)");
        return;
    }
    const std::string weapon = fixture ? setup().bands.weapon : kDemoWeapon;
    selectCardGame(fixture);
    app().openCard(weapon);
    app().frame();
    const zv::UiCounters before = zv::UiCounters::totals();
    for (auto _ : state) {
        app().openCard(weapon);
    }
    reportCounters(state, before);
}

void cardRebuild(benchmark::State& state, bool fixture) {
    if (fixture && !useFixture()) {
        state.SkipWithError("no content fixture (set ZV_FIXTURES)");
        return;
    }
    selectCardGame(fixture);
    app().openCard(fixture ? setup().bands.weapon : kDemoWeapon);
    app().frame();
    const zv::UiCounters before = zv::UiCounters::totals();
    for (auto _ : state) {
        app().rebuildCard();
    }
    reportCounters(state, before);
}

void cardSteady(benchmark::State& state, bool fixture) {
    if (fixture && !useFixture()) {
        state.SkipWithError("no content fixture (set ZV_FIXTURES)");
        return;
    }
    selectCardGame(fixture);
    app().openCard(fixture ? setup().bands.weapon : kDemoWeapon);
    for (int i = 0; i < 5; ++i) {
        app().frame();
    }
    const zv::UiCounters before = zv::UiCounters::totals();
    for (auto _ : state) {
        app().frame();
    }
    reportCounters(state, before);
}

// Every benchmark runs with drawing (draw:1) and without (draw:0).
void drawArg(benchmark::internal::Benchmark* b) {
    b->ArgName("draw")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
}

// Sets drawing from the benchmark's argument for as long as it runs.
struct Drawing {
    explicit Drawing(const benchmark::State& state) { app().drawing = state.range(0) != 0; }
    ~Drawing() { app().drawing = true; }
};

void BM_CardOpen_Demo(benchmark::State& state) {
    Drawing d(state);
    cardOpen(state, false);
}
void BM_CardOpen_MostBands(benchmark::State& state) {
    Drawing d(state);
    cardOpen(state, true);
}
void BM_CardRebuild_Demo(benchmark::State& state) {
    Drawing d(state);
    cardRebuild(state, false);
}
void BM_CardRebuild_MostBands(benchmark::State& state) {
    Drawing d(state);
    cardRebuild(state, true);
}
void BM_CardSteadyFrame_Demo(benchmark::State& state) {
    Drawing d(state);
    cardSteady(state, false);
}
void BM_CardSteadyFrame_MostBands(benchmark::State& state) {
    Drawing d(state);
    cardSteady(state, true);
}
BENCHMARK(BM_CardOpen_Demo)->Apply(drawArg);
BENCHMARK(BM_CardOpen_MostBands)->Apply(drawArg);
BENCHMARK(BM_CardRebuild_Demo)->Apply(drawArg);
BENCHMARK(BM_CardRebuild_MostBands)->Apply(drawArg);
BENCHMARK(BM_CardSteadyFrame_Demo)->Apply(drawArg);
BENCHMARK(BM_CardSteadyFrame_MostBands)->Apply(drawArg);

// WeaponStatsList::Initialize alone (the screen shown, laid out and drawn before) for the
// fixture's largest game.
void BM_ListBuild(benchmark::State& state) {
    Drawing d(state);
    if (!useFixture()) {
        state.SkipWithError("no content fixture (set ZV_FIXTURES)");
        return;
    }
    app().selectGame(setup().listGame);
    app().openList();
    app().frame();
    zorvik::WeaponStatsList& list = app().list();
    const zv::UiCounters before = zv::UiCounters::totals();
    for (auto _ : state) {
        list.Initialize(setup().listGame);
        state.PauseTiming();
        app().frame(); // frees the rows it replaced
        state.ResumeTiming();
    }
    reportCounters(state, before);
    state.counters["weapons"] = static_cast<double>(setup().listWeapons);
}
BENCHMARK(BM_ListBuild)->Apply(drawArg);

// The first frame after the build (layout and drawing of the new list).
void BM_ListFirstFrame(benchmark::State& state) {
    Drawing d(state);
    if (!useFixture()) {
        state.SkipWithError("no content fixture (set ZV_FIXTURES)");
        return;
    }
    app().selectGame(setup().listGame);
    app().openList();
    zorvik::WeaponStatsList& list = app().list();
    for (auto _ : state) {
        state.PauseTiming();
        list.Initialize(setup().listGame);
        state.ResumeTiming();
        app().frame();
    }
}
BENCHMARK(BM_ListFirstFrame)->Apply(drawArg);

// Moves the list by `step` canvas units, back to the top at the end.
void scrollList(zv::ScrollRect& scroll, float step) {
    zv::GameObject* content = scroll.content.get();
    zv::GameObject& view = scroll.viewport ? *scroll.viewport.get() : scroll.gameObject();
    const float range = zv::rectSize(*content).y - zv::rectSize(view).y;
    if (range <= 0.0f) {
        return;
    }
    float position = scroll.normalizedPosition().y - step / range;
    if (position < 0.0f) {
        position = 1.0f;
    }
    scroll.setVerticalNormalizedPosition(position);
}

// One frame of the fixture's largest list moved by 40 canvas units (a brisk drag).
void BM_ListScrollFrame(benchmark::State& state) {
    Drawing d(state);
    if (!useFixture()) {
        state.SkipWithError("no content fixture (set ZV_FIXTURES)");
        return;
    }
    app().selectGame(setup().listGame);
    app().openList();
    for (int i = 0; i < 30; ++i) {
        app().frame(); // the pictures' loads finish
    }
    auto& scroll = *app().object("Canvas/Weapons/List").getComponent<zv::ScrollRect>();
    const zv::UiCounters before = zv::UiCounters::totals();
    for (auto _ : state) {
        scrollList(scroll, 40.0f);
        app().frame();
    }
    reportCounters(state, before);
}
BENCHMARK(BM_ListScrollFrame)->Apply(drawArg);

// --run=WHAT:N for callgrind.
int runForProfile(const std::string& what, long n, bool draw) {
    app().drawing = draw;
    const bool fixture = what.ends_with("-bands") || what.starts_with("list-");
    if (fixture && !useFixture()) {
        std::fprintf(stderr, "no content fixture (set ZV_FIXTURES)\n");
        return 1;
    }
    const std::string weapon = fixture ? setup().bands.weapon : kDemoWeapon;
    std::function<void()> run;
    if (what.starts_with("card-")) {
        selectCardGame(fixture);
        app().openCard(weapon);
        app().frame();
        if (what.starts_with("card-open-")) {
            run = [&] { app().openCard(weapon); };
        } else if (what.starts_with("card-rebuild-")) {
            run = [] { app().rebuildCard(); };
        } else if (what.starts_with("card-steady-")) {
            run = [] { app().frame(); };
        }
    } else if (what == "list-build" || what == "list-open" || what == "list-scroll") {
        app().selectGame(setup().listGame);
        app().openList();
        for (int i = 0; i < 30; ++i) {
            app().frame();
        }
        if (what == "list-build") {
            run = [] { app().list().Initialize(setup().listGame); };
        } else if (what == "list-open") {
            run = [] {
                app().list().Initialize(setup().listGame);
                app().frame();
            };
        } else {
            auto* scroll = app().object("Canvas/Weapons/List").getComponent<zv::ScrollRect>();
            run = [scroll] {
                scrollList(*scroll, 40.0f);
                app().frame();
            };
        }
    }
    if (!run) {
        std::fprintf(stderr, "unknown run %s\n", what.c_str());
        return 2;
    }
    const zv::UiCounters before = zv::UiCounters::totals();
    for (long i = 0; i < n; ++i) {
        run();
    }
    const zv::UiCounters used = zv::UiCounters::totals() - before;
    const double runs = n > 0 ? static_cast<double>(n) : 1.0;
    std::printf("%s x%ld: %.1f layout passes, %.1f label measures, %.1f label renders a run\n",
                what.c_str(), n, static_cast<double>(used.layoutPasses) / runs,
                static_cast<double>(used.labelMeasures) / runs,
                static_cast<double>(used.labelRenders) / runs);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bool draw = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-draw") == 0) {
            draw = false;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--run=", 6) == 0) {
            std::string request = argv[i] + 6;
            std::size_t colon = request.rfind(':');
            long n = colon == std::string::npos
                         ? 1
                         : std::strtol(request.c_str() + colon + 1, nullptr, 10);
            int status = runForProfile(request.substr(0, colon), n, draw);
            std::fflush(stdout);
            // The app's objects go with the process.
            std::_Exit(status);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    appHolder().reset();
    return 0;
}
