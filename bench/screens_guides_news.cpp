// The news page with 50 stories with pictures from a local server (time until every picture
// shows, next to one curl command line fetching the same files, and the longest frame while they
// download), and a map with 500 markers (placing them, and a frame of a wheel zoom).
#include "bench/bench_app.h"
#include "engine/driver/Host.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Uuid.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Navigator.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneSettings.h"
#include "screens/guides/GuidesMenuData.h"
#include "screens/guides/MapGuideBox.h"
#include "screens/guides/WarzoneMapView.h"
#include "screens/home/MainMenu.h"
#include "screens/news/NewsPageView.h"
#include "screens/news/NewsPicture.h"
#include "screens/news/OtherNewsStory.h"
#include "widgets/PinchableScrollRect.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kStories = 50;
constexpr int kMarkers = 500;

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The content documents and pictures in a folder, served over HTTP.
struct Server {
    fs::path dir;
    httplib::Server http;
    std::thread thread;
    int port = -1;

    Server() {
        dir = fs::temp_directory_path() / ("zv_bench_news_" + zv::Uuid::v4());
        const std::string picture = readFile(ZV_SOURCE_DIR "/demo/content/news/update-6.png");
        std::string guides;
        for (int i = 0; i < kStories; ++i) {
            writeFile(dir / "pics" / ("p" + std::to_string(i) + ".png"), picture);
            guides += std::string(guides.empty() ? "" : ",") + R"({"MenuID":"AppUpdates","ID":")" +
                      std::to_string(1000 + i) + R"(","Title":"Story )" + std::to_string(i) +
                      R"(","SubTitle":"Day","TextArea1":"Text of the story.","ImageLink":"pics/p)" +
                      std::to_string(i) + R"(.png"})";
        }
        guides += R"(,{"MenuID":"MAP-1","ID":"m","Title":"Every spot","RelatedMap":"Spots"})";
        std::string spots;
        for (int i = 0; i < kMarkers; ++i) {
            spots += std::string(spots.empty() ? "" : ",") + R"({"RelatedMap":"Spots","X":")" +
                     std::to_string((i * 37) % 512) + R"(","Y":")" +
                     std::to_string((i * 91) % 512) + R"(","MapText":"green )" + std::to_string(i) +
                     R"(","TextArea1":"Spot"})";
        }
        const std::string version = R"({"VersionNumber":"bench","PublishDate":"today"})";
        writeFile(dir / "Version.json", version);
        writeFile(dir / "ZorvikV2.json",
                  R"({"version":)" + version + R"(,"Guides":[)" + guides +
                      R"(],"Menu":[{"Game":"ALL","Menu":"Guides","ID":"MAP-1","Category":"Maps",)"
                      R"("SubCategory":"Spots","Prefab":"MapBlue1","MapImage":"Harrowgate"}],)"
                      R"("MapGuides":[)" +
                      spots +
                      R"(],"MW_Weapons":[],"CW_Weapons":[],"WZ_Weapons":[],"Trackers":[],)"
                      R"("MW_Camos":[],"CW_Camos":[],"CW_CamosZM":[]})");
        // The app asks for every picture at once, one connection each; a real picture server
        // serves them side by side, so give the test server a worker per connection instead of
        // letting idle keep-alive connections hold its few workers.
        http.new_task_queue = [] { return new httplib::ThreadPool(2 * kStories + 8); };
        http.set_mount_point("/", dir.string());
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        for (int i = 0; i < 500 && !http.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~Server() {
        http.stop();
        thread.join();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
};

Server& server() {
    static Server s;
    return s;
}

// The app headless, its content from the server.
struct App : zorvik::bench::BenchApp {

    App() {
        if (!start("guides", server().url(), 3000)) {
            std::abort();
        }
    }
};

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

int picturesShown(zorvik::NewsPageView& page) {
    int shown = page.videoImage->showsPicture() ? 1 : 0;
    for (zv::GameObject* child : page.otherNewsContainer->children()) {
        shown += child->getComponent<zorvik::OtherNewsStory>()->videoImage->showsPicture() ? 1 : 0;
    }
    return shown;
}

bool everyPictureShows(zorvik::NewsPageView& page) {
    return picturesShown(page) == 1 + static_cast<int>(page.otherNewsContainer->children().size());
}

void BM_NewsWith50PicturesUntilEveryPictureShows(benchmark::State& state) {
    App app;
    double longestFrameMs = 0.0;
    // The longest of the frames in which pictures came on screen (decoded, set, made into
    // textures and drawn), apart from the first frame, which also lays out the new page and
    // starts its downloads.
    double longestArrivalFrameMs = 0.0;
    int totalFrames = 0;
    // The frame right after the page opens (it lays the page out and starts the downloads), in
    // wall time and in the main thread's processor time (which other programs on the machine
    // do not stretch).
    double openingFramesMs = 0.0;
    double openingFramesCpuMs = 0.0;
    for (auto _ : state) {
        zorvik::MainMenu::Instance()->OpenNews();
        auto& page =
            *zorvik::MainMenu::Instance()->newsPageView->getComponent<zorvik::NewsPageView>();
        int frames = 0;
        // Bounded by time, not frames: an unchanged frame costs next to nothing, so thousands of
        // them pass while the pictures are still on their way.
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        int shown = picturesShown(page);
        while (!everyPictureShows(page) && Clock::now() < deadline) {
            const auto start = Clock::now();
            const double cpuStart = threadCpuMs();
            app.host->frame();
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (frames == 0) {
                openingFramesMs += ms;
                openingFramesCpuMs += threadCpuMs() - cpuStart;
            }
            longestFrameMs = std::max(longestFrameMs, ms);
            const int nowShown = picturesShown(page);
            if (frames > 0 && nowShown > shown) {
                longestArrivalFrameMs = std::max(longestArrivalFrameMs, ms);
            }
            shown = nowShown;
            ++frames;
        }
        totalFrames += frames;
        if (!everyPictureShows(page)) {
            state.SkipWithError("not every picture arrived");
            break;
        }
        zv::Navigator::current()->back();
    }
    state.counters["longest_frame_ms"] = longestFrameMs;
    state.counters["opening_frame_ms"] = openingFramesMs / 5.0;
    state.counters["opening_frame_cpu_ms"] = openingFramesCpuMs / 5.0;
    state.counters["longest_arrival_frame_ms"] = longestArrivalFrameMs;
    // At 60 frames per second on a device that draws in well under a frame, the wait is this
    // many frames.
    state.counters["frames"] = static_cast<double>(totalFrames) / 5.0;
    state.SetLabel("open the page, frames until the main and 50 list pictures show");
}
BENCHMARK(BM_NewsWith50PicturesUntilEveryPictureShows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// One curl command line fetching the 50 pictures one after another.
void BM_News50PicturesCurlCommandLine(benchmark::State& state) {
    std::string cmd = "curl -s";
    for (int i = 0; i < kStories; ++i) {
        cmd += " -o /dev/null '" + server().url("/pics/p" + std::to_string(i) + ".png") + "'";
    }
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("curl failed");
            break;
        }
    }
}
BENCHMARK(BM_News50PicturesCurlCommandLine)->Unit(benchmark::kMillisecond)->UseRealTime();

struct MapApp {
    App app;
    zorvik::WarzoneMapView* view = nullptr;
    zorvik::Guide guide;

    MapApp() {
        auto* nav = zv::Navigator::current();
        nav->show("Main", "GUIDES");
        app.host->frame();
        auto* menu = nav->currentScreen()->getComponent<zorvik::GuidesMenuData>();
        zorvik::Menus entry;
        entry.ID = "MAP-1";
        entry.SubCategory = "Spots";
        entry.MapImage = "Harrowgate";
        menu->OpenMap(entry);
        for (int i = 0; i < 5; ++i) {
            app.host->frame();
        }
        view = nav->currentScreen()->getComponent<zorvik::WarzoneMapView>();
        guide.MenuID = "MAP-1";
        guide.Title = "Every spot";
        guide.RelatedMap = "Spots";
    }
};

void BM_MapWith500MarkersBuild(benchmark::State& state) {
    MapApp map;
    for (auto _ : state) {
        map.view->mapGuideBox->ChooseGuide(map.guide);
        map.app.host->frame();
    }
    state.SetLabel("place 500 markers + one frame (layout and drawing)");
}
BENCHMARK(BM_MapWith500MarkersBuild)->Unit(benchmark::kMillisecond);

void BM_MapWith500MarkersZoomFrame(benchmark::State& state) {
    MapApp map;
    map.view->mapGuideBox->ChooseGuide(map.guide);
    map.app.host->frame();
    zorvik::PinchableScrollRect& scroll = *map.view->mapScroll;
    const zv::Vec2 centre =
        zv::Canvas::rootCanvas(scroll.gameObject())->canvasToScreen({540, 1000});
    bool in = true;
    for (auto _ : state) {
        // A wheel step every 30 frames, in and out in turn; every frame scales the content.
        if (state.iterations() % 30 == 0) {
            scroll.ZoomByWheel(in ? 0.3f : -0.3f, centre);
            in = !in;
        }
        map.app.host->frame();
    }
    state.SetLabel("one frame while the map with 500 markers zooms");
}
BENCHMARK(BM_MapWith500MarkersZoomFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
